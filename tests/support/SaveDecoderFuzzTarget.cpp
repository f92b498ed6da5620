/*
 * Puts arbitrary bytes through the save codec and checks that what comes out survives the way
 * back. Each input is tried as an enciphered save and as plain save text, then is itself
 * enciphered and Base64-coded. Input that does not decode is accepted silently, while a broken
 * round trip aborts the process. Codec and silenced log are set up on the first call and shared by
 * later ones.
 */
#include "support/SaveDecoderFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Data/StoredData.h"
#include "Utils/SaveSystem.h"
#include "engine/core/Log.h"

namespace datatest {

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "save decoder fuzz: %s\n", what);
  std::abort();
}

// Compares texts made by ToText, not the original input, which may be written differently and
// still mean the same save.
void CheckRoundTrip(const SaveSystem& codec, const StoredData& data) {
  const std::string text = data.ToText();
  std::string error;
  auto again = StoredData::FromText(text, error);
  Require(again.has_value(), "a decoded save does not read back");
  Require(again->ToText() == text, "a decoded save reads back differently");
  auto deciphered = codec.Decode(codec.Encode(data), &error);
  Require(deciphered.has_value() && deciphered->ToText() == text,
          "an enciphered save does not decode to itself");
}

}  // namespace

int FuzzSaveDecoder(const uint8_t* data, std::size_t size) {
  static const SaveSystem codec("", VEXLANE_SAVE_KEY);
  // Decoding failures are expected here; their log lines would only slow the run down.
  static const bool quiet = (engine::Log::SetSink([](engine::LogLevel, std::string_view) {}), true);
  (void)quiet;
  // The explicit size keeps zero bytes inside the input.
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string error;

  if (auto stored = codec.Decode(input, &error)) CheckRoundTrip(codec, *stored);
  if (auto stored = StoredData::FromText(input, error)) CheckRoundTrip(codec, *stored);

  const std::string cipher = codec.EncryptString(input);
  auto plain = codec.DecryptString(cipher, &error);
  Require(plain.has_value(), "an enciphered text does not decipher");
  // Deciphering drops a leading UTF-8 byte order mark: EF BB BF 41 must come back as 41, while
  // other input returns unchanged.
  const bool bom = input.substr(0, 3) == "\xEF\xBB\xBF";
  Require(*plain == (bom ? input.substr(3) : input), "an enciphered text deciphers differently");

  auto bytes = SaveSystem::FromBase64(SaveSystem::ToBase64(input));
  Require(bytes.has_value() && *bytes == input, "Base64 does not round-trip");
  return 0;
}

}  // namespace datatest
