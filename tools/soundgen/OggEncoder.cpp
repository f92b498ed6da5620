/*
 * Turns a signal into Ogg Vorbis bytes or a file, checking the loudness by decoding its own
 * result. Write calls Encode, which runs EncodeAt and DecodedPeak in turn and lowers the gain
 * until the decoded peak is acceptable or the attempts run out. EncodeAt makes a fresh Encoder on
 * each attempt, so attempts share nothing but the gain. Within one, the headers must be out before
 * the first samples go in, and a zero-length write must close the stream.
 */
#include "soundgen/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace soundgen {

namespace {

// The page points into the stream's own buffers, which later calls reuse, so its bytes are copied
// at once.
void Append(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// The libraries' state, cleared in the reverse order of its making.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Set once dsp and block are initialised; an early return before that must not clear them.
  bool analysing = false;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    ogg_stream_init(&stream, OggEncoder::kSerial);
  }
  ~Encoder() {
    ogg_stream_clear(&stream);
    if (analysing) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

}  // namespace

std::optional<std::vector<uint8_t>> OggEncoder::Encode(const Signal& signal) {
  float gain = 1;
  for (int attempt = 0;; ++attempt) {
    std::optional<std::vector<uint8_t>> bytes = EncodeAt(signal, gain);
    if (!bytes) return std::nullopt;
    const std::optional<float> peak = DecodedPeak(*bytes);
    if (!peak) return std::nullopt;
    // The third encoding is returned whatever its peak. A first peak of 0.96 gives a gain of 0.9 /
    // 0.96 = 0.9375; silence passes at once, so the division never meets zero.
    if (*peak <= kPeakLimit || attempt == 2) return bytes;
    gain *= kPeakAim / *peak;
  }
}

std::optional<float> OggEncoder::DecodedPeak(const std::vector<uint8_t>& bytes) {
  const auto clip = engine::AudioClip::DecodeOgg(bytes, "encoded", "the encoded sound");
  const auto decoded = clip ? clip->Decoded() : nullptr;
  if (!decoded) return std::nullopt;
  int peak = 0;
  for (int16_t sample : decoded->GetSamples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return static_cast<float>(peak) / 32768.0f;
}

std::optional<std::vector<uint8_t>> OggEncoder::EncodeAt(const Signal& signal, float gain) {
  const std::vector<float>& samples = signal.Samples();
  if (samples.empty()) {
    engine::Log::Error("An empty sound cannot be encoded");
    return std::nullopt;
  }
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, signal.Rate(), kQuality) != 0) {
    engine::Log::Error("The Vorbis encoder refuses ", signal.Rate(), " Hz");
    return std::nullopt;
  }
  // A loop goes round: its last frames lead in, its first frames lead out.
  const size_t size = samples.size();
  // A loop shorter than kLoopPad is padded by its own length, which keeps the index in sampleAt
  // from going below zero.
  const size_t pad = signal.IsLoop() ? std::min(kLoopPad, size) : 0;
  if (signal.IsLoop()) {
    vorbis_comment_add_tag(&e.comment, "LOOPSTART", std::to_string(pad).c_str());
    vorbis_comment_add_tag(&e.comment, "LOOPLENGTH", std::to_string(size).c_str());
  }
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  e.analysing = true;

  std::vector<uint8_t> out;
  ogg_packet identification, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &identification, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &identification);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  // Flushing ends the header pages here, so audio starts on a new page as Ogg Vorbis requires.
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) Append(out, page);

  const size_t total = size + 2 * pad;
  auto sampleAt = [&](size_t i) {
    // With size 10000 and pad 4096, i = 0 reads frame 5904, i = 4096 reads frame 0 and i = 14096
    // reads frame 0 again.
    const size_t index = (i + size - pad) % size;
    return std::clamp(samples[index] * gain, -1.0f, 1.0f);
  };
  constexpr size_t kChunk = 4096;
  bool ended = false;
  for (size_t from = 0; !ended;) {
    // A total of 10000 goes in as 4096, 4096, 1808 and then 0.
    const size_t count = std::min(kChunk, total - from);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
      for (size_t i = 0; i < count; ++i) buffer[0][i] = sampleAt(from + i);
      from += count;
    }
    // Zero frames written says the signal is over.
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
    ended = count == 0;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) Append(out, page);
      }
    }
  }
  while (ogg_stream_flush(&e.stream, &page) != 0) Append(out, page);
  return out;
}

bool OggEncoder::Write(const Signal& signal, const std::filesystem::path& file) {
  const std::optional<std::vector<uint8_t>> bytes = Encode(signal);
  if (!bytes) return false;
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  // Closing flushes the last bytes, so a failed write shows in the stream before the old file is
  // replaced.
  stream.close();
  std::error_code error;
  if (stream) std::filesystem::rename(temporary, file, error);
  if (!stream || error) {
    engine::Log::Error("Cannot write sound file ", file.string());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace soundgen
