/*
 * Covers the bounded list of spoken lines with its review cursor, and the screen reader that fills
 * it. Index 0 is the newest line; positive steps go back in time and negative ones forward.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/access/RecordingScreenReader.h"
#include "engine/access/SpeechHistory.h"

namespace {

using engine::SpeechHistory;

TEST(SpeechHistory, KeepsTheLastFiftyNewestFirstAndStepsStopAtTheEnds) {
  SpeechHistory history;
  EXPECT_EQ(history.Newest(), nullptr);
  EXPECT_EQ(history.Step(1), nullptr);
  for (int i = 1; i <= 55; ++i) history.Add("line " + std::to_string(i));
  history.Add("");  // nothing said, nothing kept
  ASSERT_EQ(history.Size(), SpeechHistory::kCapacity);
  EXPECT_EQ(history.At(0), "line 55");
  EXPECT_EQ(history.At(49), "line 6") << "the five oldest went";
  EXPECT_EQ(history.At(50), "");

  EXPECT_EQ(*history.Step(1), "line 54");
  EXPECT_EQ(*history.Step(100), "line 6") << "stepping back stops at the oldest";
  EXPECT_EQ(*history.Step(-3), "line 9");
  EXPECT_EQ(*history.Step(-100), "line 55") << "and forward at the newest";
  history.Step(5);
  history.Add("line 56");
  EXPECT_EQ(history.GetCursor(), 0u) << "something new puts the review back on it";
  EXPECT_EQ(*history.Step(1), "line 55");
}

TEST(SpeechHistory, AReaderKeepsWhatItSaidWhileOnAndNotWhatItReplays) {
  engine::RecordingScreenReader reader;
  reader.Speak("unheard", true);
  EXPECT_EQ(reader.GetHistory().Size(), 0u) << "a reader that is off says nothing";
  reader.SetActive(true, true);
  reader.Speak("Your turn", true);
  {
    // Lines spoken while this guard lives are not stored. The braces end its life before the
    // history is checked.
    SpeechHistory::Replay replay(reader.GetHistory());
    reader.Speak("Your turn", true);
  }
  // Two entries: switching the reader on announced itself, then came the first "Your turn".
  ASSERT_EQ(reader.GetHistory().Size(), 2u);
  EXPECT_EQ(reader.GetHistory().At(0), "Your turn");
  EXPECT_EQ(reader.GetHistory().At(1), "Screen reader on");
}

}  // namespace
