/*
 * Drives the speech-dispatcher screen reader against a fake connection and compares the exact
 * order of the calls that reach it. The reader gets a factory instead of a connection, and what
 * the factory makes writes into a record owned by the test, so calls and connection attempts can
 * still be read after the reader has dropped its connection. Log lines are caught through a
 * temporary sink to show that a failure is reported once. One test uses the real client with an
 * address where no server listens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/access/AccessibleElement.h"
#include "engine/access/SpeechDispatcherScreenReader.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using Reader = engine::SpeechDispatcherScreenReader;

// A connection that writes down what it is asked, and can be told to fail.
struct Wire {
  std::vector<std::string> calls;
  // Counts attempts, the refused ones included, so a retry shows up even when it fails.
  int connects = 0;
  bool refuse = false;    // no server
  bool breakSay = false;  // the server goes away
};

class FakeConnection : public Reader::Connection {
 public:
  explicit FakeConnection(Wire& wire) : wire_(wire) {}
  bool Say(std::string_view text) override {
    // Recorded before the result is decided, so a failing Say still appears in the calls.
    wire_.calls.push_back("say " + std::string(text));
    return !wire_.breakSay;
  }
  bool Cancel() override {
    wire_.calls.push_back("cancel");
    return true;
  }
  bool SetLanguage(std::string_view code) override {
    wire_.calls.push_back("language " + std::string(code));
    return true;
  }
  bool SetRate(int rate) override {
    wire_.calls.push_back("rate " + std::to_string(rate));
    return true;
  }

 private:
  Wire& wire_;
};

// The factory and its connections hold the Wire by reference, so a test must declare the Wire
// before the Reader that uses them.
Reader::ConnectionFactory FactoryFor(Wire& wire) {
  return [&wire](std::string& error) -> std::unique_ptr<Reader::Connection> {
    ++wire.connects;
    if (wire.refuse) {
      error = "connection refused";
      return nullptr;
    }
    return std::make_unique<FakeConnection>(wire);
  };
}

// The sink captures this object's address, so the object must stay in place while it is installed.
// The destructor puts the earlier sink back, even when an assertion leaves the test early.
struct Captured {
  Captured() {
    previous =
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~Captured() { engine::Log::SetSink(previous); }
  engine::Log::Sink previous;
  std::vector<std::string> lines;
};

TEST(SpeechDispatcher, ConnectsOnFirstSpeechWithTheVoiceSetBefore) {
  Wire wire;
  Reader reader(FactoryFor(wire));
  // This spelling is the key the reader knows; the usual one is not found, as the mapping test
  // checks.
  reader.SetLanguage("japenese");
  reader.SetSpeechRate(100);
  reader.Speak("ignored while off", false);
  // Setting the voice, or speaking while inactive, must not open a connection.
  EXPECT_EQ(wire.connects, 0);

  reader.SetActive(true, false);
  reader.Speak("SELECTED", true);
  reader.Speak("Turn 2", false);
  // The stored language and rate go out before the first words. "SELECTED" interrupts and so is
  // preceded by a cancel; "Turn 2" does not and follows directly.
  EXPECT_EQ(wire.calls,
            (std::vector<std::string>{"language ja", "rate 100", "cancel", "say SELECTED", "say Turn 2"}));

  wire.calls.clear();
  reader.SetLanguage("german");
  reader.SetSpeechRate(1);
  // With the connection open, a new voice is sent at once, and the same connection is kept.
  EXPECT_EQ(wire.calls, (std::vector<std::string>{"language de", "rate -100"}));
  EXPECT_EQ(wire.connects, 1);
}

TEST(SpeechDispatcher, TogglingSaysSoOnlyWhenAskedAndOffStopsSpeech) {
  Wire wire;
  Reader reader(FactoryFor(wire));
  reader.SetNotificationTexts("Lector activado", "Lector desactivado");
  reader.SetActive(true, true);
  reader.SetActive(false, true);
  EXPECT_FALSE(reader.IsActive());
  // With no voice set, "en" and -1 are sent, -1 being what a rate of 50 maps to. Both notices
  // interrupt, and the closing one is still spoken although the reader is switched off.
  EXPECT_EQ(wire.calls, (std::vector<std::string>{"language en", "rate -1", "cancel", "say Lector activado",
                                                  "cancel", "say Lector desactivado"}));
  wire.calls.clear();
  reader.SetActive(true, false);
  reader.SetActive(false, false);
  // Switching on without a notice sends nothing, since the voice went out earlier. Switching off
  // cancels speech even without a notice.
  EXPECT_EQ(wire.calls, std::vector<std::string>{"cancel"});
}

TEST(SpeechDispatcher, LanguagesAndRatesMapOntoSpeechDispatcher) {
  const std::pair<const char*, const char*> languages[] = {{"english", "en"},  {"chinese", "zh"},
                                                           {"japenese", "ja"}, {"german", "de"},
                                                           {"spanish", "es"},  {"portuguese", "pt"}};
  for (const auto& [name, code] : languages) EXPECT_EQ(Reader::LanguageCode(name), code) << name;
  EXPECT_FALSE(Reader::LanguageCode("japanese").has_value());

  EXPECT_EQ(Reader::ToDispatcherRate(1), -100);
  EXPECT_EQ(Reader::ToDispatcherRate(100), 100);
  EXPECT_EQ(Reader::ToDispatcherRate(-5), -100);
  EXPECT_EQ(Reader::ToDispatcherRate(150), 100);
  EXPECT_EQ(Reader::ToDispatcherRate(50), -1);

  Wire wire;
  Reader reader(FactoryFor(wire));
  Captured log;
  reader.SetLanguage("klingon");
  // An unknown language leaves the current one in place and logs one line. The rates below are
  // clamped when stored, not just when sent.
  EXPECT_EQ(reader.GetLanguageCode(), "en");
  EXPECT_EQ(log.lines.size(), 1u);
  reader.SetSpeechRate(-5);
  EXPECT_EQ(reader.GetSpeechRate(), 1);
  reader.SetSpeechRate(110);
  EXPECT_EQ(reader.GetSpeechRate(), 100);
}

TEST(SpeechDispatcher, WithoutAServerItLogsOnceAndStaysSilent) {
  Wire wire;
  wire.refuse = true;
  Reader reader(FactoryFor(wire));
  Captured log;
  // The notice is the first speech, so the connection attempt happens here. The two Speak calls
  // after it must not try again.
  reader.SetActive(true, true);
  reader.Speak("one", true);
  reader.Speak("two", false);
  // Active and failed are separate states: a failed connection does not switch the reader off.
  EXPECT_TRUE(reader.IsActive());
  EXPECT_TRUE(reader.HasFailed());
  EXPECT_EQ(wire.connects, 1) << "no retry every line";
  EXPECT_EQ(log.lines.size(), 1u);

  // A server that goes away mid-run is given up the same way.
  Wire lost;
  lost.breakSay = true;
  Reader dropped(FactoryFor(lost));
  dropped.SetActive(true, false);
  dropped.Speak("one", false);
  dropped.Speak("two", false);
  EXPECT_FALSE(dropped.IsConnected());
  // "one" reaches the wire and fails, which drops the connection, so "two" must not get that far.
  EXPECT_EQ(std::count(lost.calls.begin(), lost.calls.end(), "say two"), 0);
  // The sink is shared by both readers: one line for the refused connection and one for the lost
  // one.
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST(SpeechDispatcher, TheRealClientFailsSoftlyWhenNoServerListens) {
  // The last argument 1 replaces an address already in the environment, so a server running on
  // this machine is not reached.
  setenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/vexlane-speechd.sock", 1);
  Captured log;
  Reader reader("vexlane-test", false);
  // libspeechd leaks one small string when it cannot connect (reproduced outside the game); that
  // is not ours to report.
#ifdef __SANITIZE_ADDRESS__
  __lsan_disable();
#endif
  // The notice forces the connection attempt inside the stretch where leak tracking is off. The
  // disable and enable calls must stay paired around it.
  reader.SetActive(true, true);
#ifdef __SANITIZE_ADDRESS__
  __lsan_enable();
#endif
  reader.Speak("nobody hears this", true);
  unsetenv("SPEECHD_ADDRESS");
  EXPECT_TRUE(reader.HasFailed());
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SpeechDispatcher, FocusIsForgottenWithItsNode) {
  engine::World world;
  Wire wire;
  Reader reader(FactoryFor(wire));
  engine::Node& title = world.CreateNode("Title");
  reader.SetFocus(&title);
  EXPECT_EQ(reader.GetFocus(), &title);
  reader.SetFocus(nullptr);
  EXPECT_EQ(reader.GetFocus(), nullptr);
}

TEST(SpeechDispatcher, FocusReadsTheElementWhileActive) {
  engine::World world;
  Wire wire;
  Reader reader(FactoryFor(wire));
  engine::Node& button = world.CreateNode("Button");
  // The button has no text of its own; what is read comes from the child.
  button.CreateChild("Label").AddComponent<engine::Text>().SetText("Continue");
  reader.SetFocus(&button);
  EXPECT_TRUE(wire.calls.empty()) << "an inactive reader says nothing";

  reader.SetActive(true, false);
  // Focus set while inactive was not spoken, so the same node is focused again now that the reader
  // is on.
  reader.SetFocus(&button);
  engine::Node& rank = world.CreateNode("Rank");
  rank.AddComponent<engine::Text>().SetText("rank art");
  auto& element = engine::AccessibleElement::Of(rank);
  // With readOwnLabel off, "rank art" stays out of the speech, and the prefix goes before the
  // element's text: "Rank S".
  element.text = "S";
  element.readOwnLabel = false;
  element.prefix = "Rank";
  reader.SetFocus(&rank);
  EXPECT_EQ(std::count(wire.calls.begin(), wire.calls.end(), "say Continue"), 1);
  EXPECT_EQ(std::count(wire.calls.begin(), wire.calls.end(), "say Rank S"), 1)
      << "its own text, not the label";
}

}  // namespace
