// The window's screen reader speaks through a real speech-dispatcher: a private server whose
// output module writes what it hears to a file, reached the way the game reaches one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "Accessible/AccessibleUtils.h"
#include "engine/access/AccessibleElement.h"
#include "support/FrontFixture.h"
#include "support/SdlDevices.h"
#include "support/SpeechServer.h"

namespace {

using ::testing::Contains;

// libspeechd reads the server's address from the environment, as it does for the game.
struct SpeechAddress {
  explicit SpeechAddress(const std::string& address) { setenv("SPEECHD_ADDRESS", address.c_str(), 1); }
  ~SpeechAddress() { unsetenv("SPEECHD_ADDRESS"); }
};

TEST(Speech, F8OnTheStartScreenIsHeardByTheServerInThePlayersLanguage) {
  SpeechServer server;
  ASSERT_TRUE(server.Start()) << server.GetError();
  SpeechAddress address(server.GetAddress());
  FrontFixture f;
  SaveData stored;
  stored.settings.locale = "de";
  f.Store(stored);
  AccessibleUtils::InstallSpeechReader();
  f.Open("StartScene");
  SdlDevices keys(f.world);
  ASSERT_TRUE(keys.IsReady());

  keys.Press(SDL_SCANCODE_F8);
  ASSERT_TRUE(engine::ScreenReader::Get().IsActive());
  EXPECT_THAT(server.WaitFor("Bildschirmleser"), Contains("de|Bildschirmleser: An"));
  // The reader's focus is read out as it moves.
  keys.Press(SDL_SCANCODE_DOWN);
  const std::string newGame = engine::AccessibleElement::SpokenTextOf(f.Find("Canvas/Menu/NewGame"));
  ASSERT_FALSE(newGame.empty());
  EXPECT_THAT(server.WaitFor(newGame), Contains("de|" + newGame));
  // Faster speech is still heard, in the same language.
  keys.Press(SDL_SCANCODE_P, SDL_SCANCODE_LALT);
  EXPECT_EQ(engine::ScreenReader::Get().GetSpeechRate(), 60);
  keys.Press(SDL_SCANCODE_F8);
  EXPECT_THAT(server.WaitFor("Aus"), Contains("de|Bildschirmleser: Aus"));
}

}  // namespace
