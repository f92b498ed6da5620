/*
 * Keeps the game's save in one file: StoredData becomes text, is enciphered and then written as
 * Base64, and loading undoes these steps in reverse. Write makes sure the text would load again,
 * then goes through a temporary file and a rename. LoadGame sorts failures in two: a damaged file
 * is renamed by KeepAside, while one that cannot be accessed stays put, and MayReplace stops Write
 * from replacing it. The object holds only the folder and the key, so each call starts from what
 * is on disk.
 */
#include "Utils/SaveSystem.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Data/SaveData.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#ifndef VEXLANE_SAVE_KEY
#error "VEXLANE_SAVE_KEY must be set by the build"
#endif

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A real save is about 7 kB and its lists are capped (SaveJson); a larger file is not read.
constexpr std::uintmax_t kMaxFileSize = 1u << 20;

// Lets each early return in Cipher free the context.
struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Runs AES-256-CBC with a zero IV over `input`; none when the cipher refuses (wrong key or padding).
std::optional<std::string> Cipher(std::string_view input, const std::string& key, bool encrypt) {
  // The cipher is given a bare pointer and reads 32 bytes from it, so a shorter key must be turned
  // away first.
  if (key.size() != 32) return std::nullopt;
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) return std::nullopt;
  const unsigned char iv[16] = {};
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                        reinterpret_cast<const unsigned char*>(key.data()), iv, encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // The cipher counts in int, and the output with its 32 spare bytes has to fit as well.
  if (input.size() > static_cast<std::size_t>(INT32_MAX - 32)) return std::nullopt;
  // Enciphering pads to the next full block of 16, adding 1 to 16 bytes: 16 bytes become 32, and
  // an empty input becomes 16. The spare bytes cover that.
  std::string output(input.size() + 32, '\0');
  int written = 0, last = 0;
  if (EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1)
    return std::nullopt;
  // Writes the last block behind what the update produced. When deciphering, wrong padding shows
  // up here.
  if (EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(output.data()) + written, &last) !=
      1)
    return std::nullopt;
  output.resize(static_cast<std::size_t>(written + last));
  return output;
}

// Reads errno as it stands, so nothing that may change it can come between the failing call and
// this one.
std::string Errno() {
  return std::strerror(errno);
}

}  // namespace

SaveSystem::SaveSystem() : SaveSystem(engine::Platform::Get().GetDataFolder(), VEXLANE_SAVE_KEY) {}

SaveSystem::SaveSystem(std::filesystem::path folder, std::string secret)
    : folder_(std::move(folder)), secret_(std::move(secret)) {}

// Takes three bytes, 24 bits, at a time and writes them as four characters of 6 bits each: "Man"
// becomes "TWFu". The casts to unsigned char keep bytes above 127 from turning negative and
// filling the upper bits.
std::string SaveSystem::ToBase64(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups: 7 bytes need 3 groups, 12 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One byte left fills two characters, the second with four zero bits at its end: "M" becomes
  // "TQ==".
  if (i + 1 == bytes.size()) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    // Two bytes left fill three characters, the last with two zero bits at its end: "Ma" becomes
    // "TWE=".
    const unsigned v =
        (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

// Accepts only what ToBase64 writes, apart from blanks and line ends after it. Empty text is valid
// and gives an empty string, not a failure.
std::optional<std::string> SaveSystem::FromBase64(std::string_view text) {
  // A text editor may have added a line end; nothing else outside the alphabet is accepted.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.remove_suffix(1);
  if (text.size() % 4 != 0) return std::nullopt;
  // The alphabet's values by character; -1 for one outside it.
  static const std::array<int8_t, 256> kValues = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return values;
  }();
  const std::size_t groups = text.size() / 4;
  std::string out(groups * 3, '\0');
  std::size_t length = 0;
  for (std::size_t g = 0; g < groups; ++g) {
    const std::size_t i = g * 4;
    const bool lastGroup = g + 1 == groups;
    int v[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + static_cast<std::size_t>(k)];
      // '=' is padding only in the last two places of the last group. Anywhere else it falls
      // through to the table, where it has no value and is refused.
      if (c == '=' && lastGroup && k >= 2) {
        v[k] = 0;
        ++padding;
        continue;
      }
      if (padding > 0) return std::nullopt;  // data after padding
      v[k] = kValues[static_cast<unsigned char>(c)];
      if (v[k] < 0) return std::nullopt;
    }
    // The unused low bits of a padded group must be zero: one text per save, so that a changed
    // last character is a damaged file and not the same one.
    if ((padding == 2 && (v[1] & 0x0F) != 0) || (padding == 1 && (v[2] & 0x03) != 0)) return std::nullopt;
    const unsigned bits = (static_cast<unsigned>(v[0]) << 18) | (static_cast<unsigned>(v[1]) << 12) |
                          (static_cast<unsigned>(v[2]) << 6) | static_cast<unsigned>(v[3]);
    out[length++] = static_cast<char>((bits >> 16) & 0xFF);
    // Each '=' takes one byte off the group: "TWE=" gives two bytes and "TQ==" one.
    if (padding < 2) out[length++] = static_cast<char>((bits >> 8) & 0xFF);
    if (padding < 1) out[length++] = static_cast<char>(bits & 0xFF);
  }
  out.resize(length);
  return out;
}

// An empty result means the cipher failed. It cannot be mistaken for a success, since even empty
// text enciphers to a full block; Write relies on this.
std::string SaveSystem::EncryptString(std::string_view text) const {
  auto cipher = Cipher(text, secret_, true);
  return cipher ? ToBase64(*cipher) : std::string();
}

std::optional<std::string> SaveSystem::DecryptString(std::string_view text, std::string* error) const {
  auto bytes = FromBase64(text);
  if (!bytes) {
    if (error) *error = "the save file is not Base64 text";
    return std::nullopt;
  }
  // An empty file gets past Base64 but fails here, because the padding block is missing.
  auto plain = Cipher(*bytes, secret_, false);
  if (!plain) {
    if (error) *error = "the save file cannot be deciphered (wrong key or damaged data)";
    return std::nullopt;
  }
  // Drops a UTF-8 byte order mark, so the parser starts at the text itself.
  if (plain->compare(0, 3, "\xEF\xBB\xBF") == 0) plain->erase(0, 3);
  return plain;
}

// `message` comes from whichever stage failed, deciphering or parsing. `error` may be null and is
// left alone on success.
std::optional<StoredData> SaveSystem::Decode(std::string_view fileText, std::string* error) const {
  std::string message;
  auto plain = DecryptString(fileText, &message);
  std::optional<StoredData> data;
  if (plain) data = StoredData::FromText(*plain, message);
  if (!data && error) *error = message;
  return data;
}

std::string SaveSystem::Encode(const StoredData& data) const {
  return EncryptString(data.ToText());
}

// True when there is no save yet, or when it is a regular file that opens for reading. A rename
// asks only for rights on the folder, so without this check Write could replace a save that the
// player is merely not allowed to read.
bool SaveSystem::MayReplace(std::string& reason) const {
  struct stat info;
  if (::stat(GetPath().c_str(), &info) != 0) {
    if (errno == ENOENT) return true;
    reason = Errno();
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = "it is not a file";
    return false;
  }
  const int fd = ::open(GetPath().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    reason = Errno();
    return false;
  }
  ::close(fd);
  return true;
}

// The old save stays untouched until the rename, so each failure before it leaves the old file as
// it was. False means nothing was stored, and the reason is in the log.
bool SaveSystem::Write(const StoredData& data) const {
  const std::filesystem::path target = GetPath();
  // A save that would be refused when read back must not replace one that loads: the game keeps
  // its lists within the reader's caps, so this is the last guard against a fault elsewhere.
  const std::string plain = data.ToText();
  std::string refusal;
  if (!StoredData::FromText(plain, refusal)) {
    engine::Log::Error("Not saving to ", target.string(), ": the save would not load again (", refusal,
                       "); the previous save is kept");
    return false;
  }
  const std::string text = EncryptString(plain);
  if (text.empty()) {
    engine::Log::Error("Cannot encipher the save (the key must be 32 characters)");
    return false;
  }
  // Measured on the Base64 text, as LoadGame holds the file to the same cap. 1048576 characters
  // stand for 786432 enciphered bytes.
  if (text.size() > kMaxFileSize) {
    engine::Log::Error("Not saving to ", target.string(), ": the save would be too large to load again (",
                       text.size(), " bytes); the previous save is kept");
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::string unreadable;
  if (!MayReplace(unreadable)) {
    engine::Log::Error("The save ", target.string(), " cannot be read (", unreadable,
                       ") and is not saved over; this progress is not stored");
    return false;
  }

  // A name of its own (mkstemps makes it and opens it exclusively).
  std::string name = (folder_ / (std::string(fileName) + ".XXXXXX.tmp")).string();
  // The 4 is the length of ".tmp". The call writes the chosen letters over the Xs in `name`, so
  // `temporary` is taken from it only afterwards.
  const int fd = ::mkstemps(name.data(), 4);
  const std::filesystem::path temporary = name;
  if (fd < 0) {
    engine::Log::Error("Cannot write the save to ", target.string(), " (open ", temporary.string(), ": ",
                       Errno(), "); the previous save is kept");
    return false;
  }
  // As readable as any file the player makes; mkstemps makes it private to the owner.
  ::fchmod(fd, 0644);
  bool ok = true;
  std::string failure;
  std::size_t done = 0;
  // A write may take only part of the text, so the loop goes on from `done`, and one interrupted
  // by a signal is tried again.
  while (ok && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false, failure = "write: " + Errno();
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  // Flush, close and rename in this order: the new text must be on disk before it takes the save's
  // name, or a crash could leave an incomplete save there.
  if (ok && ::fsync(fd) != 0) ok = false, failure = "flush: " + Errno();
  if (::close(fd) != 0 && ok) ok = false, failure = "close: " + Errno();
  if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) ok = false, failure = "rename: " + Errno();
  if (!ok) {
    engine::Log::Error("Cannot write the save to ", target.string(), " (", failure,
                       "); the previous save is kept");
    ::unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new save is already in place, so failing to flush the folder does not turn the result into
  // a failure.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

StoredData SaveSystem::Stored(const SaveData& saveData) {
  StoredData data;
  data.standardData = saveData.standardData;
  data.questData = saveData.questData;
  data.settings = saveData.settings;
  return data;
}

bool SaveSystem::SaveGame(const SaveData& saveData) const {
  return Write(Stored(saveData));
}

// The file is written only as a whole, so the rest of the save is loaded and written back with the
// new settings. Without a save, or after a damaged one was set aside, the rest is a default
// StoredData. If the save cannot be accessed, LoadGame also returns nothing, but MayReplace then
// makes Write refuse, so the defaults do not replace it.
bool SaveSystem::SaveSettings(const GameSettings& settings) const {
  StoredData data = LoadGame().value_or(StoredData{});
  data.settings = settings;
  return Write(data);
}

// Returns nothing for a missing, inaccessible or damaged save alike; the caller cannot tell them
// apart, and only the last two are logged.
std::optional<StoredData> SaveSystem::LoadGame() const {
  RemoveStaleTemporaries();
  const std::filesystem::path path = GetPath();
  // Not being allowed to look is not damage: the file stays as it is, and Write will not replace
  // what it cannot read.
  const auto inaccessible = [&](const char* what) {
    engine::Log::Error("The save ", path.string(), " ", what, " (", Errno(),
                       "); it is left where it is and is not saved over until it can be read, so "
                       "the game starts afresh without storing progress");
    return std::nullopt;
  };
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return inaccessible("cannot be reached");
  }
  if (!S_ISREG(info.st_mode)) {
    engine::Log::Error("The save ", path.string(), " is not a file");
    return std::nullopt;
  }
  // Tested before reading, so an oversized file is not taken into memory.
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileSize) {
    KeepAside("it is far too large");
    return std::nullopt;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return inaccessible("cannot be opened");
  std::string text;
  // One byte more than the cap tells a file that grew since.
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // close may change errno, which `inaccessible` prints, so the value from the failed read is
      // put back.
      const int failure = errno;
      ::close(fd);
      errno = failure;
      return inaccessible("cannot be read");
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    // Leaves the loop at the first piece past the cap, so at most 16384 bytes more than that are
    // held.
    if (text.size() > kMaxFileSize) break;
  }
  ::close(fd);
  if (text.size() > kMaxFileSize) {
    KeepAside("it is far too large");
    return std::nullopt;
  }
  std::string error;
  auto data = Decode(text, &error);
  if (!data) {
    KeepAside(error);
    return std::nullopt;
  }
  return data;
}

void SaveSystem::RemoveStaleTemporaries() const {
  // A save takes milliseconds; a temporary this old was left by a save that was killed. A younger
  // one may be another instance's save in progress.
  const auto stale = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
  const std::string prefix = std::string(fileName) + ".";
  std::error_code ec;
  std::filesystem::directory_iterator entries(folder_, ec);
  if (ec) {
    // A missing folder is normal before the first save and needs no warning.
    if (ec != std::errc::no_such_file_or_directory)
      engine::Log::Warning("Cannot look for left-over temporary saves in ", folder_.string(), ": ",
                           ec.message());
    return;
  }
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    // Matches the names Write gives its temporaries. The save itself lacks the dot after its name,
    // and files set aside end in ".bad", so neither is touched. The 3 also lets a name through
    // whose one dot serves both prefix and suffix.
    if (name.size() < prefix.size() + 3 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
      continue;
    std::error_code entryError;
    // Leaves the file alone when its kind or age cannot be read. The error is tested last because
    // reading the time sets it.
    if (!entry.is_regular_file(entryError) || entry.last_write_time(entryError) > stale || entryError)
      continue;
    // False when the file is already gone, say removed by another instance; then nothing is
    // logged.
    if (std::filesystem::remove(entry.path(), entryError))
      engine::Log::Info("Removed ", entry.path().string(), ", left by a save that did not finish");
  }
}

// Renames the file instead of deleting it, so its contents stay available. Afterwards the save's
// own name is free, and MayReplace lets the next Write through.
void SaveSystem::KeepAside(const std::string& reason) const {
  const std::filesystem::path path = GetPath();
  const engine::LocalDateTime t = engine::Platform::Get().GetLocalTime();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  std::error_code ec;
  std::filesystem::path aside;
  // A second file set aside within the same second gets "-1" before ".bad", a third "-2", so an
  // earlier one is not overwritten.
  for (int n = 0; n < 1000; ++n) {
    std::string name = std::string(fileName) + "." + stamp;
    if (n) name += '-' + std::to_string(n);
    name += ".bad";
    aside = folder_ / name;
    if (!std::filesystem::exists(aside, ec)) break;
  }
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    engine::Log::Error("The save ", path.string(), " cannot be read (", reason,
                       ") nor kept aside: ", Errno());
    return;
  }
  engine::Log::Error("The save ", path.string(), " cannot be read (", reason, "); it was kept as ",
                     aside.string(), " and the game starts afresh");
}
