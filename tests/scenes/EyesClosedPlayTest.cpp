// A battle played as a player who cannot see the screen plays it: keys through SDL and the
// window's input path, and nothing but what the speech-dispatcher reader said to decide by. The
// reader is the game's own; only its connection to the speech server is a recorder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/access/SpeechDispatcherScreenReader.h"
#include "support/BattleFixture.h"
#include "support/SdlDevices.h"

namespace {

using Reader = engine::SpeechDispatcherScreenReader;

// The speech server's side: every text it was given, in order.
class Heard : public Reader::Connection {
 public:
  explicit Heard(std::vector<std::string>& lines) : lines_(lines) {}
  bool Say(std::string_view text) override {
    lines_.emplace_back(text);
    return true;
  }
  bool Cancel() override { return true; }
  bool SetLanguage(std::string_view) override { return true; }
  bool SetRate(int) override { return true; }

 private:
  std::vector<std::string>& lines_;
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class EyesClosedPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.run.crew.emplace_back("ACE");
    f.run.deck = {"Knife", "Knife", "Spark", "Knife", "Spark", "Knife", "Knife", "Spark"};
    f.Wave("OneGrunt");
    f.world.GetService<engine::SceneManager>().Register("StartScene", [](engine::Scene&) {});
    engine::ScreenReader::Install(std::make_unique<Reader>([this](std::string&) {
      return std::unique_ptr<Reader::Connection>(std::make_unique<Heard>(heard));
    }));
    ASSERT_TRUE(keys.IsReady());
  }
  void TearDown() override { engine::ScreenReader::Install(nullptr); }

  std::string Last() const { return heard.empty() ? std::string() : heard.back(); }
  bool HeardSince(size_t from, const std::string& part) const {
    for (size_t i = from; i < heard.size(); ++i)
      if (Has(heard[i], part)) return true;
    return false;
  }
  // Tabs until the reader reads out something `wanted` accepts; false after a whole round.
  bool TabUntil(const std::function<bool(const std::string&)>& wanted) {
    for (int i = 0; i < 30; ++i) {
      keys.Press(SDL_SCANCODE_TAB);
      if (wanted(Last())) return true;
    }
    return false;
  }
  std::string Dump() const {
    std::string all;
    for (const std::string& line : heard) all += "\n  " + line;
    return all;
  }

  std::vector<std::string> heard;
  BattleFixture f;
  SdlDevices keys{f.world};
};

TEST_F(EyesClosedPlayTest, ABattleIsWonByKeysAndWhatTheReaderSaid) {
  f.Start();
  keys.Press(SDL_SCANCODE_F8);
  ASSERT_TRUE(Has(Last(), "SCREEN_READER")) << Dump();

  // Set-up: the hero card, then the first crew slot the reader moves on to, then the finish button.
  ASSERT_TRUE(TabUntil([](const std::string& s) { return Has(s, "ACE") && Has(s, "XP_TILL"); })) << Dump();
  keys.Press(SDL_SCANCODE_RETURN);
  keys.Press(SDL_SCANCODE_RETURN);
  f.Advance(0.4);
  ASSERT_TRUE(TabUntil([](const std::string& s) { return Has(s, "TOP_CREW, ACE"); })) << "placed" << Dump();
  ASSERT_TRUE(TabUntil([](const std::string& s) { return Has(s, "FINISH"); })) << Dump();
  keys.Press(SDL_SCANCODE_RETURN);
  f.Advance(3);
  ASSERT_TRUE(HeardSince(0, "YOUR_TURN")) << Dump();

  bool won = false;
  for (int turn = 1; turn <= 6 && !won; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    const size_t turnStart = heard.size();
    // An unarmed hero equips the first weapon card read out; a spare card that needs no target
    // is played too.
    ASSERT_TRUE(TabUntil([](const std::string& s) { return Has(s, "TOP_CREW, ACE"); })) << Dump();
    if (!Has(Last(), "CAN_ATTACK")) {
      ASSERT_TRUE(TabUntil([](const std::string& s) { return Has(s, "Knife"); })) << Dump();
      keys.Press(SDL_SCANCODE_RETURN);
      ASSERT_TRUE(Has(Last(), "TOP_CREW, ACE")) << "the reader moved on to the target" << Dump();
      keys.Press(SDL_SCANCODE_RETURN);
      f.Advance(0.4);
    }
    if (TabUntil([](const std::string& s) { return Has(s, "Spark"); })) {
      keys.Press(SDL_SCANCODE_RETURN);
      f.Advance(0.4);
    }
    // Attack: the armed hero, then the enemy the reader moves on to.
    ASSERT_TRUE(TabUntil([](const std::string& s) {
      return Has(s, "TOP_CREW, ACE") && Has(s, "CAN_ATTACK");
    })) << Dump();
    keys.Press(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(Has(Last(), "TOP_ENEMY")) << Dump();
    keys.Press(SDL_SCANCODE_RETURN);
    f.Advance(0.5);
    ASSERT_TRUE(HeardSince(turnStart, "DAMAGE_DEALT")) << "the hit is announced" << Dump();
    if (HeardSince(turnStart, "DEFEATED")) {
      won = true;
      break;
    }
    // E ends the turn; the enemy's blow is announced and the next turn begins.
    const size_t before = heard.size();
    keys.Press(SDL_SCANCODE_E);
    f.Advance(1.5 + 3 * (0.4 + 0.3 + 0.5) + 0.5 + 0.5 + 0.3 * 7);
    ASSERT_TRUE(HeardSince(before, "ENEMY_TURN")) << Dump();
    ASSERT_TRUE(HeardSince(before, "YOUR_TURN")) << Dump();
  }
  ASSERT_TRUE(won) << Dump();
  const size_t won_at = heard.size();
  f.Advance(2.5);
  ASSERT_TRUE(f.InState(VictoryState::instance));
  EXPECT_TRUE(HeardSince(won_at, "VICTORY")) << "the victory is read out" << Dump();
  EXPECT_TRUE(HeardSince(won_at, "TOTAL_CREDITS")) << Dump();
  // The reader waits on the button that goes on; Return leaves for the shop.
  keys.Press(SDL_SCANCODE_RETURN);
  f.Advance(0.4);
  EXPECT_EQ(f.run.battle, 1);
}

}  // namespace
