#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "soundgen/ClipList.h"
#include "soundgen/ClipStats.h"
#include "soundgen/Composer.h"
#include "soundgen/EffectBook.h"
#include "soundgen/MusicBook.h"
#include "soundgen/Pitch.h"
#include "soundgen/Scale.h"
#include "soundgen/SoundGenerator.h"
#include "soundgen/SoundWriter.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// Collects error messages for as long as it lives and then puts the earlier sink back. The sink
// holds a pointer to this object, so it has to stay where it was built, and messages do not reach
// the earlier sink meanwhile.
class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
  }
  ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
  std::vector<std::string> errors;

 private:
  engine::Log::Sink previous_;
};

// Loads the data on the first call and hands the same generator to every later one. A failed load
// is therefore reported in whichever test asks first, and the later tests carry on with that same
// generator.
const SoundGenerator& Generator() {
  static const SoundGenerator generator = [] {
    SoundGenerator g;
    EXPECT_TRUE(g.Load(VEX_SOUNDGEN_DATA));
    return g;
  }();
  return generator;
}

std::vector<ClipList::Use> RecordedClips() {
  ClipList clips;
  EXPECT_TRUE(clips.Load(VEX_SOUNDGEN_RECORDS));
  return clips.Clips();
}

// A built clip read the way the game reads it.
std::shared_ptr<engine::AudioClip> Built(const std::string& clip) {
  const fs::path file = engine::AudioClip::FindFile(VEX_SOUNDGEN_BUILT, clip);
  return file.empty() ? nullptr : engine::AudioClip::Load(file);
}

// The build's clips: music compressed and streamed, effects as samples, all within their levels.
TEST(Soundgen, EveryClipTheRecordsNameIsBuiltReadableWithASaneLengthAndHeadroom) {
  const auto clips = RecordedClips();
  ASSERT_GE(clips.size(), 50u);
  for (const auto& use : clips) {
    SCOPED_TRACE(use.clip);
    const auto built = Built(use.clip);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->IsStreamed(), Generator().IsMusic(use.clip));
    const auto clip = built->Decoded();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetChannels(), 1);
    const ClipStats stats = ClipStats::Measure(*clip);
    if (Generator().IsMusic(use.clip)) {
      EXPECT_EQ(clip->GetSampleRate(), 22050);
      EXPECT_GE(stats.seconds, 20.0);
      EXPECT_LE(stats.seconds, 42.0);
    } else {
      EXPECT_EQ(clip->GetSampleRate(), 44100);
      EXPECT_GE(stats.seconds, 0.05);
      EXPECT_LE(stats.seconds, 1.5);
    }
    // Loud enough to be heard, never at full scale.
    EXPECT_LT(stats.peak, 0.95);
    EXPECT_GT(stats.peak, 0.2);
    EXPECT_GT(stats.rms, 0.01);
  }
}

TEST(Soundgen, ThemesLoopWithoutAClickAtTheSeam) {
  // The measure itself: a tone cut off mid-swing clicks where it comes round again.
  std::vector<int16_t> cut(2205);
  for (size_t i = 0; i < cut.size(); ++i) cut[i] = static_cast<int16_t>(12000 * std::sin(i * 0.0237));
  const ClipStats clicking = ClipStats::Measure(engine::AudioClip("cut", 1, 22050, cut));
  EXPECT_GT(clicking.seam, 2 * clicking.nearSeam);

  // Each theme as the game plays it: decoded through its loop point, the last frames of the loop
  // and then its first, which must join as neighbouring samples do.
  std::set<std::string> themes;
  for (const auto& use : RecordedClips()) {
    if (!Generator().IsMusic(use.clip) || !themes.insert(use.clip).second) continue;
    SCOPED_TRACE(use.clip);
    const auto clip = Built(use.clip);
    ASSERT_TRUE(clip && clip->IsStreamed());
    auto stream = clip->OpenStream();
    ASSERT_TRUE(stream && stream->Seek(clip->GetFrameCount() - 32));
    std::vector<int16_t> window(64);
    ASSERT_EQ(stream->Read(window, true), window.size());
    std::vector<int16_t> end(window.begin(), window.begin() + 32), start(window.begin() + 32, window.end());
    std::vector<int16_t> joined = start;
    joined.insert(joined.end(), end.begin(), end.end());  // a ring: start, ..., end, wrapping to start
    const ClipStats stats = ClipStats::Measure(engine::AudioClip("seam", 1, clip->GetSampleRate(), joined));
    // The step across the seam is no bigger than the steps around it.
    EXPECT_LE(stats.seam, stats.nearSeam * 1.2 + 0.005);
  }
  EXPECT_GE(themes.size(), 20u);

  // And the decoded seam is the seam that was made, not merely a smooth one.
  const auto made = Generator().Make("Music/Shop02");
  const auto clip = Built("Music/Shop02");
  ASSERT_TRUE(made && clip);
  const auto decoded = clip->Decoded();
  ASSERT_NE(decoded, nullptr);
  const auto samples = decoded->GetSamples();
  ASSERT_EQ(samples.size(), made->Size());
  double worst = 0;
  for (size_t i = 0; i < 64; ++i) {
    worst = std::max(worst, std::fabs(samples[i] / 32768.0 - made->Samples()[i]));
    const size_t last = samples.size() - 1 - i;
    worst = std::max(worst, std::fabs(samples[last] / 32768.0 - made->Samples()[last]));
  }
  EXPECT_LT(worst, 0.05);
}

TEST(Soundgen, MakingAClipTwiceGivesTheSameSamples) {
  for (const char* clip : {"Sounds/Cheer", "Sounds/Explosion", "Music/Shop02"}) {
    SCOPED_TRACE(clip);
    // Both calls go to the same generator, so anything one call left behind that changes the next
    // would show up as differing samples.
    const auto first = Generator().Make(clip);
    const auto second = Generator().Make(clip);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Samples(), second->Samples());
  }
}

// Every theme is music, not random notes: all its notes are in its key, the tune sits on chord
// tones on the beat, the bass plays the chords' roots on the bar, and it loops in 20 to 40 seconds.
TEST(Soundgen, ThemesKeepToTheirKeyAndTheirChords) {
  for (const ThemeData& theme : Generator().Music().Themes()) {
    SCOPED_TRACE(theme.clip);
    EXPECT_GE(theme.LoopSeconds(), 20.0);
    EXPECT_LE(theme.LoopSeconds(), 40.0);
    const Scale scale = *Scale::Named(theme.scale, theme.key);
    std::set<int> inKey;
    // Taking notes modulo 12 drops the octave, so 60 and 72 both become 0 and a note can be looked
    // up wherever it is played.
    for (int step = 0; step < 7; ++step) inKey.insert(scale.Midi(step, 0) % 12);
    const auto score = Generator().Compose(theme.clip);
    ASSERT_TRUE(score);
    // The chord of each bar, as pitch classes, from the progression.
    // The chord at each step as pitch classes, and with the seventh a pad may add to every chord.
    std::vector<std::vector<int>> chords, padChords;
    // The progression is repeated until every step of the theme has a chord, at 16 steps to the
    // bar. The last round may run past the end, which does no harm because the lists are only
    // indexed by step. The loop relies on the progression having steps to add.
    while (static_cast<int>(chords.size()) < theme.Bars() * 16)
      for (const ChordStep& c : theme.chords)
        for (int i = 0; i < c.steps; ++i) {
          std::vector<int> tones;
          // Chords are stacked by taking every second degree of the scale: degree 0 gives 0, 2, 4
          // and 6, which are root, third, fifth and seventh. The seventh comes last so that
          // pop_back can drop it for plain chords.
          for (int t = 0; t < 4; ++t) tones.push_back(scale.Midi(c.degree + 2 * t, 0) % 12);
          padChords.push_back(tones);
          if (!c.seventh) tones.pop_back();
          chords.push_back(tones);
        }
    size_t lead = 0, onChord = 0;
    for (const Score::Note& note : score->notes) {
      EXPECT_TRUE(inKey.count(note.midi % 12)) << "note " << note.midi << " at " << note.start;
      // Turns the start time back into a step number. Only notes within a hundredth of a whole
      // step, and on a step divisible by 4, go on to the chord checks; the others need only be in
      // key. The size test keeps the index inside the chord lists.
      const double steps = note.start / theme.StepSeconds();
      const auto step = static_cast<size_t>(std::lround(steps));
      if (std::fabs(steps - std::round(steps)) > 0.01 || step % 4 != 0 || step >= chords.size()) continue;
      const auto& tones =
          note.part == Part::Pad && theme.Get(Part::Pad).seventh ? padChords[step] : chords[step];
      const bool chordTone = std::find(tones.begin(), tones.end(), note.midi % 12) != tones.end();
      if (note.part == Part::Lead) {
        ++lead;
        onChord += chordTone;
      }
      // The bass is checked only on the first step of a bar, so it may move freely within the key
      // after that.
      if (note.part == Part::Bass && step % 16 == 0) {
        EXPECT_TRUE(chordTone) << "bass at bar " << step / 16;
      }
      if (note.part == Part::Pad) {
        EXPECT_TRUE(chordTone);
      }
    }
    // Comparing onChord with lead would also hold for a theme with no lead notes on the beat, so
    // more than ten are required first.
    EXPECT_GT(lead, 10u);
    EXPECT_EQ(onChord, lead);
    EXPECT_FALSE(score->hits.empty());
  }
}

// A typing error in the data stops the build with the file and line, instead of going unheard.
TEST(Soundgen, BadDataIsReportedWithItsLine) {
  const std::vector<std::string> effects = {
      "sound Sounds/A\n  layer sine atack=0.1\n",                      // misspelt key
      "sound Sounds/A\n  layer hum freq=440\n",                        // no such wave
      "sound Sounds/A\n  layer sine freq=Q9\n",                        // not a note
      "sound Sounds/A\n  layer sine decay=-1\n",                       // out of range
      "layer sine\n",                                                  // no sound above
      "sound Sounds/A\n",                                              // no layers
      "sound Sounds/A\n  layer sine\nsound Sounds/A\n  layer sine\n",  // twice
  };
  for (const std::string& text : effects) {
    SCOPED_TRACE(text);
    // A fresh capture for each text keeps errors from earlier texts out of the count. The later
    // ASSERT leaves the test before front() could be called on an empty list.
    LogCapture log;
    EffectBook book;
    EXPECT_FALSE(book.Parse(text, "effects.txt"));
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.front().find("effects.txt:"), std::string::npos) << log.errors.front();
  }
  // A valid kit, pattern and instrument are put before most of the texts, so that the fault under
  // test lies in the theme. The kick line has 16 characters, one for each step of a bar.
  const std::string kit = "kit k\npattern p\n  kick X...............\ninstrument I wave=saw\n";
  const std::vector<std::string> music = {
      kit + "theme T\n  form a\n  chords i\n  drums main=p kit=k\n  lead sound=Nope\n",  // no such instrument
      kit + "theme T\n  form a\n  chords i\n  drums main=nothing kit=k\n",               // no such pattern
      kit + "theme T\n  form a b c\n  chords i\n  drums main=p kit=k\n",                 // bad section
      kit + "theme T\n  form a\n  chords i IX\n  drums main=p kit=k\n",                  // bad chord
      kit + "theme T\n  form a\n  chords i\n  drums main=p kit=k\n  bass sound=I pattern=R.R\n",  // short
                                                                                                  // rhythm
      kit + "theme T\n  form a\n  chords i\n  key H minor\n  drums main=p kit=k\n",               // bad key
      "pattern p\n  kick X..x\n",  // short drum line
  };
  for (const std::string& text : music) {
    SCOPED_TRACE(text);
    LogCapture log;
    MusicBook book;
    EXPECT_FALSE(book.Parse(text, "music.txt"));
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.front().find("music.txt:"), std::string::npos) << log.errors.front();
  }
}

TEST(Soundgen, NotesAndFrequenciesReadAsWritten) {
  // The octave number belongs to the letter and the accidental is applied afterwards, so Cb4 is 60
  // - 1 = 59 and B#3 is 59 + 1 = 60, across the octave line in both cases.
  EXPECT_EQ(Pitch::ParseNote("A4"), 69);
  EXPECT_EQ(Pitch::ParseNote("C4"), 60);
  EXPECT_EQ(Pitch::ParseNote("C#5"), 73);
  EXPECT_EQ(Pitch::ParseNote("Cb4"), 59);
  EXPECT_EQ(Pitch::ParseNote("B#3"), 60);
  EXPECT_EQ(Pitch::ParseNote("H2"), std::nullopt);
  EXPECT_NEAR(*Pitch::ParseFrequency("A4"), 440.0, 1e-9);
  EXPECT_NEAR(*Pitch::ParseFrequency("97.5"), 97.5, 1e-9);
  EXPECT_EQ(Pitch::ParseFrequency("-3"), std::nullopt);
  // The key is given in semitones above C, so 9 is A. Degrees outside 0 to 6 move into the
  // neighbouring octaves: degree 7 is the root again, 69 + 12 = 81, and degree -1 is the scale
  // note just below it.
  const Scale minor = *Scale::Named("minor", 9);
  EXPECT_EQ(minor.Midi(0, 60), 69);   // A4
  EXPECT_EQ(minor.Midi(2, 60), 72);   // C5
  EXPECT_EQ(minor.Midi(-1, 60), 67);  // G4
  EXPECT_EQ(minor.Midi(7, 60), 81);   // A5
}

class SoundWriterTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folders.
  // Clearing the folder first removes anything left by an earlier run that had the same id.
  SoundWriterTest() : root(fs::temp_directory_path() / ("soundwriter-" + std::to_string(::getpid()))) {
    fs::remove_all(root);
    fs::create_directories(root / "records");
    fs::create_directories(root / "drawn" / "Sounds");
  }
  ~SoundWriterTest() override { fs::remove_all(root); }

  void Records(const std::string& sounds) {
    // Each call replaces the whole list. The stream is a temporary that closes at the end of the
    // statement, so the file is complete before Write reads it.
    std::ofstream(root / "records" / "List.json") << R"({"kind": "AudioData", "sounds": [)" << sounds << "]}";
  }
  bool Write() {
    ClipList clips;
    clips.Load((root / "records").string());
    return SoundWriter::WriteAll(Generator(), clips, (root / "out").string(), (root / "drawn").string());
  }
  fs::path Out(const std::string& clip) const { return root / "out" / (clip + ".wav"); }

  fs::path root;
};

TEST_F(SoundWriterTest, MadeFilesWinAndClipsNoLongerNamedAreRemoved) {
  Records(R"({"name": "A", "clip": "Sounds/Button"}, {"name": "B", "clip": "Sounds/Place"})");
  ASSERT_TRUE(Write());
  EXPECT_TRUE(fs::exists(Out("Sounds/Button")));
  EXPECT_TRUE(fs::exists(Out("Sounds/Place")));

  // A made Place is left to the resources copy, and Button, named no more, goes.
  std::ofstream(root / "drawn" / "Sounds" / "Place.wav") << "made by hand";
  // The test does the resources copy itself, so the second Write finds the handmade file already
  // in the output folder and must leave its content alone.
  fs::copy_file(root / "drawn" / "Sounds" / "Place.wav", Out("Sounds/Place"),
                fs::copy_options::overwrite_existing);
  Records(R"({"name": "B", "clip": "Sounds/Place"})");
  ASSERT_TRUE(Write());
  EXPECT_FALSE(fs::exists(Out("Sounds/Button")));
  std::ifstream kept(Out("Sounds/Place"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "made by hand");
}

TEST_F(SoundWriterTest, MusicIsCompressedAndAMadeWaveOfItWinsUntilItIsTakenAway) {
  Records(R"({"name": "S", "clip": "Music/Shop02"})");
  const fs::path compressed = root / "out" / "Music" / "Shop02.ogg";
  ASSERT_TRUE(Write());
  EXPECT_TRUE(fs::exists(compressed));
  EXPECT_FALSE(fs::exists(Out("Music/Shop02")));

  // A made wave is the clip's only file: the compressed twin goes rather than linger beside it.
  fs::create_directories(root / "drawn" / "Music");
  std::ofstream(root / "drawn" / "Music" / "Shop02.wav") << "made by hand";
  fs::copy_file(root / "drawn" / "Music" / "Shop02.wav", Out("Music/Shop02"));
  ASSERT_TRUE(Write());
  EXPECT_FALSE(fs::exists(compressed));
  EXPECT_TRUE(fs::exists(Out("Music/Shop02")));

  // Taken away, the generated clip comes back and the copy of the made one left in the build goes.
  fs::remove(root / "drawn" / "Music" / "Shop02.wav");
  ASSERT_TRUE(Write());
  EXPECT_TRUE(fs::exists(compressed));
  EXPECT_FALSE(fs::exists(Out("Music/Shop02")));
  EXPECT_EQ(engine::AudioClip::FindFile(root / "out", "Music/Shop02"), compressed);
}

TEST_F(SoundWriterTest, AClipNothingMakesOrThatLeavesTheResourcesFails) {
  for (const char* clip : {"Sounds/Nothing", "../Escape", "/etc/Root"}) {
    SCOPED_TRACE(clip);
    LogCapture log;
    Records(std::string(R"({"name": "X", "clip": ")") + clip + "\"}");
    EXPECT_FALSE(Write());
    EXPECT_FALSE(log.errors.empty());
  }
  // From the out folder, "../Escape" would land directly in root, which is where a stray file is
  // looked for.
  EXPECT_FALSE(fs::exists(root / "Escape.wav"));
}

}  // namespace
