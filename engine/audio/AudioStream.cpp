/*
 * Feeds vorbisfile from a byte array in memory through its callback interface and turns its frames
 * into positions within a clip. Probe and Open share one opening step that checks the stream and
 * works out the clip's stretch; Probe closes the file again, while Open hands it to the stream's
 * State. After that Read and Seek share position_, counted from the clip's first frame, and
 * broken_, which stops reading after a failure until a Seek succeeds.
 */
#include "engine/audio/AudioStream.h"

#include <strings.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// vorbisfile reads through these from bytes in memory.
struct Memory {
  std::span<const uint8_t> bytes;
  size_t position = 0;
};

// Hands over whole items only, like fread: with 10 bytes left and a size of 4 it gives 2 items and
// leaves 2 bytes unread. The subtraction relies on position never passing the size, which
// SeekMemory ensures.
size_t ReadMemory(void* into, size_t size, size_t count, void* source) {
  auto& memory = *static_cast<Memory*>(source);
  if (size == 0) return 0;
  const size_t items = std::min(count, (memory.bytes.size() - memory.position) / size);
  if (items == 0) return 0;
  std::memcpy(into, memory.bytes.data() + memory.position, items * size);
  memory.position += items * size;
  return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& memory = *static_cast<Memory*>(source);
  const auto size = static_cast<ogg_int64_t>(memory.bytes.size());
  ogg_int64_t to = offset;
  if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(memory.position);
  if (whence == SEEK_END) to += size;
  // The end itself is a valid target, since vorbisfile seeks there to learn the length. A refused
  // seek leaves the position as it was.
  if (to < 0 || to > size) return -1;
  memory.position = static_cast<size_t>(to);
  return 0;
}

long TellMemory(void* source) {
  return static_cast<long>(static_cast<Memory*>(source)->position);
}

// There is no close callback, so ov_clear frees only the decoder's state and the bytes stay with
// their owner.
const ov_callbacks kMemoryCallbacks{ReadMemory, SeekMemory, nullptr, TellMemory};

// The number after "KEY=" among the stream's comments.
std::optional<size_t> CommentNumber(OggVorbis_File& file, const char* key) {
  const vorbis_comment* comment = ov_comment(&file, -1);
  if (comment == nullptr) return std::nullopt;
  const size_t keyLength = std::strlen(key);
  for (int i = 0; i < comment->comments; ++i) {
    const char* text = comment->user_comments[i];
    const auto length = static_cast<size_t>(comment->comment_lengths[i]);
    // The length test comes first so that text[keyLength] lies within the comment. Case is ignored
    // in the key.
    if (length <= keyLength || text[keyLength] != '=' || strncasecmp(text, key, keyLength) != 0) continue;
    size_t value = 0;
    const char* end = text + length;
    const auto [at, error] = std::from_chars(text + keyLength + 1, end, value);
    // The number must reach the end of the comment: "LOOPSTART=12a" or an empty value is passed
    // over, and a later comment with the same key can still count.
    if (error == std::errc() && at == end) return value;
  }
  return std::nullopt;
}

// Opens the stream and reads its shape; the file is left open for the caller, closed on failure.
std::optional<AudioStream::Info> OpenFile(OggVorbis_File& file, Memory& memory, std::string_view source) {
  // A failed open has already cleared the file, so this path alone returns without ov_clear.
  if (const int status = ov_open_callbacks(&memory, &file, nullptr, 0, kMemoryCallbacks); status != 0) {
    Log::Error(source, ": not an Ogg Vorbis stream (", status, ")");
    return std::nullopt;
  }
  const vorbis_info* info = ov_info(&file, -1);
  const ogg_int64_t total = ov_pcm_total(&file, -1);
  // A stream that cannot seek gives a negative total. Chained streams are refused because each
  // link may have its own channels and rate, while one Info has to hold for the whole clip.
  if (info == nullptr || total < 0 || ov_streams(&file) != 1) {
    Log::Error(source, ": only a single seekable Ogg Vorbis stream can be played");
    ov_clear(&file);
    return std::nullopt;
  }
  if (info->channels != 1 && info->channels != 2) {
    Log::Error(source, ": only mono and stereo can be played (", info->channels, " channels)");
    ov_clear(&file);
    return std::nullopt;
  }
  AudioStream::Info shape{info->channels, static_cast<int>(info->rate), 0, static_cast<size_t>(total)};
  const auto loopStart = CommentNumber(file, "LOOPSTART");
  const auto loopLength = CommentNumber(file, "LOOPLENGTH");
  if (loopStart || loopLength) {
    shape.begin = loopStart.value_or(0);
    // A start without a length runs to the stream's end: 1000 frames with LOOPSTART=100 give 900.
    // A start at or past the end gives 0 frames, which the check below refuses.
    shape.frames = loopLength.value_or(shape.frames > shape.begin ? shape.frames - shape.begin : 0);
    if (shape.begin + shape.frames > static_cast<size_t>(total) || shape.frames == 0) {
      Log::Error(source, ": its loop marks (", shape.begin, ", ", shape.frames, " frames) lie outside its ",
                 total, " frames");
      ov_clear(&file);
      return std::nullopt;
    }
  }
  return shape;
}

}  // namespace

// Lives on the heap and stays put, because vorbisfile keeps a pointer to `memory` between calls.
// `bytes` keeps alive the data that `memory` views, and the destructor closes the file before
// either goes.
struct AudioStream::State {
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  Memory memory;
  OggVorbis_File file{};
  // Set only once OpenFile has succeeded, as a failed one leaves nothing to close.
  bool open = false;
  ~State() {
    if (open) ov_clear(&file);
  }
};

std::optional<AudioStream::Info> AudioStream::Probe(std::span<const uint8_t> bytes, std::string_view source) {
  Memory memory{bytes, 0};
  OggVorbis_File file{};
  std::optional<Info> info = OpenFile(file, memory, source);
  if (info) ov_clear(&file);
  return info;
}

std::unique_ptr<AudioStream> AudioStream::Open(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                               std::string name) {
  if (!bytes) return nullptr;
  auto state = std::make_unique<State>();
  state->bytes = std::move(bytes);
  state->memory.bytes = *state->bytes;
  const std::optional<Info> info = OpenFile(state->file, state->memory, name);
  if (!info) return nullptr;  // closed already
  state->open = true;
  std::unique_ptr<AudioStream> stream(new AudioStream(std::move(state), *info, std::move(name)));
  // A fresh file stands at stream frame 0, so a clip that begins later needs this move before its
  // first Read.
  if (info->begin > 0 && !stream->Seek(0)) return nullptr;
  return stream;
}

AudioStream::AudioStream(std::unique_ptr<State> state, Info info, std::string name)
    : state_(std::move(state)), info_(info), name_(std::move(name)) {}

AudioStream::~AudioStream() = default;

size_t AudioStream::Read(std::span<int16_t> out, bool loop) {
  const auto channels = static_cast<size_t>(info_.channels);
  const size_t wanted = out.size() / channels;
  size_t written = 0;
  while (written < wanted && !broken_) {
    if (position_ >= info_.frames) {
      // With 100 frames left of a looping clip and 300 wanted, the first pass reads up to 100,
      // this goes back to the start, and later passes read the other 200.
      if (!loop || !Seek(0)) break;
    }
    // Capped at the clip's end so that stream frames beyond the loop stretch are not given out.
    const size_t frames = std::min(wanted - written, info_.frames - position_);
    int section = 0;
    // Asks for little-endian, 16-bit, signed samples. ov_read may give less than asked, which is
    // why the loop goes on until `wanted` is met.
    const long bytes = ov_read(&state_->file, reinterpret_cast<char*>(out.data() + written * channels),
                               static_cast<int>(frames * channels * sizeof(int16_t)), 0, 2, 1, &section);
    if (bytes == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
    if (bytes <= 0) {
      Log::Error(name_, ": the sound breaks off at frame ", position_, " of ", info_.frames);
      // Frames written before the break are still returned; later calls give 0 until a Seek
      // succeeds.
      broken_ = true;
      break;
    }
    const size_t got = static_cast<size_t>(bytes) / (channels * sizeof(int16_t));
    written += got;
    position_ += got;
  }
  return written;
}

bool AudioStream::Seek(size_t frame) {
  // `frame` may equal the clip's length: the next Read then ends at once or, when looping, starts
  // over.
  if (frame > info_.frames ||
      ov_pcm_seek(&state_->file, static_cast<ogg_int64_t>(info_.begin + frame)) != 0) {
    Log::Error(name_, ": cannot move to frame ", frame, " of ", info_.frames);
    broken_ = true;
    return false;
  }
  position_ = frame;
  broken_ = false;
  return true;
}

}  // namespace engine
