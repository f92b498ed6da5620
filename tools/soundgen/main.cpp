// vex-soundgen: makes the game's sound effects and music from the data folder into the build's
// resources, and shows what it made. Any logged error (bad data, a clip nothing makes, an unwritable
// file) makes the exit status 1, so the build stops on it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "artgen/LogCounter.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "soundgen/ClipList.h"
#include "soundgen/ClipStats.h"
#include "soundgen/SoundGenerator.h"
#include "soundgen/SoundWriter.h"
#include "soundgen/Spectrogram.h"

namespace fs = std::filesystem;

namespace {

const char* const kUsage =
    "usage: vex-soundgen --records AUDIO_RECORDS --out RESOURCES [--data DATA] [--drawn DRAWN_RESOURCES]\n"
    "       vex-soundgen report FOLDER|FILE.wav|FILE.ogg ...  length, peak, loudness and loop seam of each "
    "clip\n"
    "       vex-soundgen spectrogram FILE.wav|FILE.ogg OUT.png [WIDTH]\n"
    "       vex-soundgen score CLIP [--data DATA]             a theme's notes, bar by bar\n";

// Note names for reading a score.
std::string NoteName(int midi) {
  static const char* const kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  // Adding 12 and taking the remainder again keeps the index within 0 to 11 for negative numbers.
  // 60 gives index 0 and octave 60 / 12 - 1 = 4, so "C4"; 69 gives "A4".
  return std::string(kNames[((midi % 12) + 12) % 12]) + std::to_string(midi / 12 - 1);
}

// Prints the composed notes and hits, and also renders the whole theme once, because the part
// levels are known only after the mix. Returns 1 when the data does not load or no theme has that
// name.
int PrintScore(const std::string& clip, const std::string& data) {
  soundgen::SoundGenerator generator;
  if (!generator.Load(data)) return 1;
  const auto score = generator.Compose(clip);
  const soundgen::ThemeData* theme = generator.Music().Find(clip);
  if (!score || !theme) {
    std::fprintf(stderr, "no theme %s\n", clip.c_str());
    return 1;
  }
  // Indexed by Part, with the drums after the last part as in Levels. A new part needs its name
  // here at the same position.
  static const char* const kParts[] = {"bass", "pad", "arp", "lead", "harmony", "stab", "drums"};
  soundgen::ThemeRenderer::Levels levels{};
  if (generator.MakeTheme(clip, levels)) {
    std::printf("levels (dB RMS in the mix):");
    // A silent part has a level of 0, whose logarithm is minus infinity, so it is left out. A
    // level of 0.1 prints as -20.0.
    for (size_t p = 0; p < levels.size(); ++p)
      if (levels[p] > 0) std::printf(" %s %.1f", kParts[p], 20.0 * std::log10(levels[p]));
    std::printf("\n");
  }
  // Indexed by the numeric value of Drum, so the order must follow that enumeration.
  static const char* const kDrums[] = {"kick", "snare", "clap", "hat", "open", "tom", "crash"};
  // Sixteen steps make a bar: at 120 beats a minute a step is 60 / 120 / 4 = 0.125 s and a bar 2
  // s.
  const double bar = theme->StepSeconds() * 16;
  for (int b = 0; b < theme->Bars(); ++b) {
    std::printf("bar %d\n", b + 1);
    for (size_t p = 0; p < soundgen::kPartCount; ++p) {
      std::string line;
      for (const auto& note : score->notes) {
        // Start times are sums of floating-point steps, so a note on a bar line may fall a hair
        // before it. The same slack at both ends moves it into the bar it opens and keeps it out
        // of the one before.
        if (static_cast<size_t>(note.part) != p || note.start < b * bar - 1e-6 ||
            note.start >= (b + 1) * bar - 1e-6)
          continue;
        // Start and gate are shown in steps: at 120 beats a minute a C4 at 2.5 s held for 0.25 s
        // prints under bar 2 as "C4@4/2.0".
        const double step = (note.start - b * bar) / theme->StepSeconds();
        char at[48];
        std::snprintf(at, sizeof at, " %s@%.0f/%.1f", NoteName(note.midi).c_str(), step,
                      note.gate / theme->StepSeconds());
        line += at;
      }
      if (!line.empty()) std::printf("  %-8s%s\n", kParts[p], line.c_str());
    }
    std::string drums[std::size(kDrums)];
    for (const auto& hit : score->hits) {
      if (hit.start < b * bar - 1e-6 || hit.start >= (b + 1) * bar - 1e-6) continue;
      // Appended piece by piece: GCC 12 at -O3 takes " " + std::string for overlapping copies.
      std::string& line = drums[static_cast<size_t>(hit.drum)];
      line += ' ';
      line += std::to_string(static_cast<int>(std::lround((hit.start - b * bar) / theme->StepSeconds())));
    }
    for (size_t d = 0; d < std::size(kDrums); ++d)
      if (!drums[d].empty()) std::printf("  %-8s%s\n", kDrums[d], drums[d].c_str());
  }
  return 0;
}

int Report(const std::vector<std::string>& targets) {
  std::vector<fs::path> files;
  for (const std::string& target : targets) {
    if (fs::is_directory(target)) {
      for (const auto& item : fs::recursive_directory_iterator(target))
        if (item.path().extension() == ".wav" || item.path().extension() == ".ogg")
          files.push_back(item.path());
    } else {
      // A target that is not a folder is taken whatever its extension is.
      files.emplace_back(target);
    }
  }
  // Folder iteration has no fixed order; sorting makes two reports comparable line by line.
  std::sort(files.begin(), files.end());
  double seconds = 0;
  uintmax_t bytes = 0;
  for (const fs::path& file : files) {
    // A compressed clip is measured as the game hears it: decoded, its loop from its marks.
    const auto loaded = engine::AudioClip::Load(file);
    const auto clip = loaded ? loaded->Decoded() : nullptr;
    if (!clip) continue;
    const soundgen::ClipStats stats = soundgen::ClipStats::Measure(*clip);
    std::printf("%-32s %s\n", file.lexically_relative(targets.size() == 1 ? targets[0] : "").string().c_str(),
                stats.Describe().c_str());
    seconds += stats.seconds;
    bytes += fs::file_size(file);
  }
  std::printf("%zu clips, %.1f s, %.1f MB\n", files.size(), seconds, static_cast<double>(bytes) / 1e6);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The counter is made before any mode runs, since the exit status of a report or a build rests
  // on the errors it has counted.
  artgen::LogCounter counter;
  if (argc >= 2 && std::strcmp(argv[1], "report") == 0) {
    Report(std::vector<std::string>(argv + 2, argv + argc));
    return counter.Errors() == 0 ? 0 : 1;
  }
  if (argc >= 4 && std::strcmp(argv[1], "spectrogram") == 0) {
    const auto loaded = engine::AudioClip::Load(argv[2]);
    const auto clip = loaded ? loaded->Decoded() : nullptr;
    const int width = argc >= 5 ? std::atoi(argv[4]) : 1200;
    return clip && soundgen::Spectrogram::Write(*clip, argv[3], width) ? 0 : 1;
  }
  if (argc >= 3 && std::strcmp(argv[1], "score") == 0) {
    const bool hasData = argc >= 5 && std::strcmp(argv[3], "--data") == 0;
    return PrintScore(argv[2], hasData ? argv[4] : VEX_SOUNDGEN_DATA);
  }
  std::string data = VEX_SOUNDGEN_DATA, records, out, drawn;
  for (int i = 1; i < argc; ++i) {
    // An option that stands last without its value matches none of the branches and ends as an
    // unknown argument with status 2.
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--data") == 0 && hasValue) {
      data = argv[++i];
    } else if (std::strcmp(argv[i], "--records") == 0 && hasValue) {
      records = argv[++i];
    } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "--drawn") == 0 && hasValue) {
      drawn = argv[++i];
    } else {
      std::fprintf(stderr, "vex-soundgen: unknown argument %s\n%s", argv[i], kUsage);
      return 2;
    }
  }
  if (out.empty() || records.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  soundgen::SoundGenerator generator;
  soundgen::ClipList clips;
  // The records are read even when the data failed to load, so one run shows the faults of both.
  const bool loaded = generator.Load(data);
  clips.Load(records);
  // Bad data stops here, before any file is touched.
  if (!loaded || counter.Errors() > 0) return 1;
  soundgen::SoundWriter::WriteAll(generator, clips, out, drawn);
  engine::Log::Info("Made the ", clips.Clips().size(), " clips of ", records, " into ", out);
  return counter.Errors() == 0 ? 0 : 1;
}
