#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "soundgen/Signal.h"

namespace soundgen {

// Encodes a signal as Ogg Vorbis, the way the game keeps its music. The same signal always gives
// the same bytes: fixed quality, a fixed stream serial, no clock or random number in the stream.
// A looping signal is encoded with a little of its end before its start and of its start after
// its end, and comments mark the loop itself (LOOPSTART, LOOPLENGTH in frames), so the decoder
// meets the loop point in the middle of continuous sound and the seam joins without a click.
class OggEncoder {
 public:
  static constexpr float kQuality = 0.3f;     // about 45 kbit/s for a 22050 Hz mono theme
  static constexpr int kSerial = 0x56584c4e;  // "VXLN"
  static constexpr size_t kLoopPad = 4096;    // frames of lead-in and lead-out round a loop
  // Coding a sound moves its samples a little, its peaks up as often as down: a clip that decodes
  // louder than kPeakLimit is turned down to decode at about kPeakAim, and encoded again.
  static constexpr float kPeakLimit = 0.92f, kPeakAim = 0.9f;

  // Nothing (logged) when the encoder refuses the signal.
  static std::optional<std::vector<uint8_t>> Encode(const Signal& signal);
  // The largest sample of the encoded bytes, decoded as the game decodes them (full scale 1).
  static std::optional<float> DecodedPeak(const std::vector<uint8_t>& bytes);
  // Encodes and writes the file (aside, then moved over the old one); false (logged) when it cannot.
  static bool Write(const Signal& signal, const std::filesystem::path& file);

 private:
  static std::optional<std::vector<uint8_t>> EncodeAt(const Signal& signal, float gain);
};

}  // namespace soundgen
