/*
 * Speaks through speech-dispatcher over a connection opened at the first utterance. Announcements,
 * focus changes and toggles all end in Say, which records the text, gets the connection from
 * Connect, cancels current speech if asked and then speaks. Language and rate are stored first and
 * sent at once only if a connection exists; otherwise Connect applies them when it opens one. Any
 * failed call goes to Fail, which drops the connection and sets `failed_`, after which Connect
 * gives null and the reader is silent.
 */
#include "engine/access/SpeechDispatcherScreenReader.h"

#include <speech-dispatcher/libspeechd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/access/AccessibleElement.h"
#include "engine/access/ReadingOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

namespace {
struct LanguageEntry {
  std::string_view name;
  std::string_view code;
};
// "japenese" is how the game's settings spell it.
constexpr std::array<LanguageEntry, 6> kLanguages = {{
    {"english", "en"},
    {"chinese", "zh"},
    {"japenese", "ja"},
    {"german", "de"},
    {"spanish", "es"},
    {"portuguese", "pt"},
}};

// Owns the libspeechd handle it is given and closes it on destruction. It turns the library's
// integer results into the true or false that the reader expects.
class LibspeechdConnection : public SpeechDispatcherScreenReader::Connection {
 public:
  explicit LibspeechdConnection(SPDConnection* connection) : connection_(connection) {}
  ~LibspeechdConnection() override { spd_close(connection_); }

  bool Say(std::string_view text) override {
    const std::string copy(text);  // libspeechd wants a terminated string
    return spd_say(connection_, SPD_TEXT, copy.c_str()) >= 0;
  }
  bool Cancel() override { return spd_cancel(connection_) == 0; }
  bool SetLanguage(std::string_view code) override {
    const std::string copy(code);
    return spd_set_language(connection_, copy.c_str()) == 0;
  }
  bool SetRate(int rate) override { return spd_set_voice_rate(connection_, rate) == 0; }

 private:
  SPDConnection* connection_;
};

// Nothing is opened here: the returned function keeps the client name and the autospawn choice and
// connects when Connect calls it.
SpeechDispatcherScreenReader::ConnectionFactory LibspeechdFactory(std::string clientName, bool autospawn) {
  return [clientName = std::move(clientName), autospawn](std::string& error) {
    char* message = nullptr;
    // Single-threaded mode: no callbacks, nothing runs behind the frame loop's back.
    SPDConnection* connection =
        spd_open2(clientName.c_str(), "main", nullptr, SPD_MODE_SINGLE, nullptr, autospawn ? 1 : 0, &message);
    // The message is allocated by libspeechd and has to be freed by the caller, so it is copied
    // out first.
    if (message != nullptr) {
      error = message;
      std::free(message);
    }
    if (connection == nullptr) {
      // Gives the caller's log line a reason even when the library supplied none.
      if (error.empty()) error = "no answer";
      return std::unique_ptr<SpeechDispatcherScreenReader::Connection>();
    }
    return std::unique_ptr<SpeechDispatcherScreenReader::Connection>(
        std::make_unique<LibspeechdConnection>(connection));
  };
}
}  // namespace

SpeechDispatcherScreenReader::SpeechDispatcherScreenReader(std::string clientName, bool autospawn)
    : factory_(LibspeechdFactory(std::move(clientName), autospawn)) {}

SpeechDispatcherScreenReader::SpeechDispatcherScreenReader(ConnectionFactory factory)
    : factory_(std::move(factory)) {}

SpeechDispatcherScreenReader::~SpeechDispatcherScreenReader() = default;

void SpeechDispatcherScreenReader::SetActive(bool active, bool notify) {
  if (active) {
    active_ = true;
    if (notify) Say(onText_, true);
    return;
  }
  // Off is still said aloud when asked; otherwise whatever was being read stops.
  if (notify) {
    // Say does not look at `active_`, so the farewell goes out although the reader is being
    // switched off. It may even open the first connection.
    Say(offText_, true);
  } else if (connection_ && !connection_->Cancel()) {
    Fail("stopping speech");
  }
  active_ = false;
}

void SpeechDispatcherScreenReader::Speak(std::string_view text, bool interrupt) {
  // While the reader is off, the text is neither spoken nor added to the history.
  if (active_) Say(text, interrupt);
}

void SpeechDispatcherScreenReader::SetFocus(Node* node) {
  // The focus is stored even while the reader is off, so GetFocus and RecomputeReadingOrder keep
  // working.
  focus_ = Ref<Node>(node);
  // The newly focused element is read at once, cutting off what was being read.
  if (!active_ || !node) return;
  const std::string text = AccessibleElement::SpokenTextOf(node);
  if (!text.empty()) Say(text, true);
}

Node* SpeechDispatcherScreenReader::GetFocus() const {
  return focus_.Get();
}

void SpeechDispatcherScreenReader::RecomputeReadingOrder() {
  // The order itself is read from the scene at every step; a focus that left it (hidden with its
  // slot, say) is forgotten, so the next step starts again from the first control.
  Node* focus = focus_.Get();
  if (!focus) return;
  std::vector<Node*> order;
  ReadingOrder::Collect(focus->GetWorld(), order);
  if (std::find(order.begin(), order.end(), focus) == order.end()) focus_ = Ref<Node>();
}

void SpeechDispatcherScreenReader::SetLanguage(std::string_view language) {
  const std::optional<std::string_view> code = LanguageCode(language);
  if (!code) {
    // An unknown name changes nothing, neither the stored code nor the voice.
    Log::Warning("The screen reader has no language \"", language, "\"; it keeps speaking ", languageCode_);
    return;
  }
  languageCode_ = *code;
  // Without a connection the stored code is enough, since Connect sends it later.
  if (connection_ && !connection_->SetLanguage(languageCode_)) Fail("setting the language");
}

void SpeechDispatcherScreenReader::SetSpeechRate(int rate) {
  rate_ = std::clamp(rate, 1, 100);
  if (connection_ && !connection_->SetRate(ToDispatcherRate(rate_))) Fail("setting the speech rate");
}

void SpeechDispatcherScreenReader::SetNotificationTexts(std::string on, std::string off) {
  onText_ = std::move(on);
  offText_ = std::move(off);
}

std::optional<std::string_view> SpeechDispatcherScreenReader::LanguageCode(std::string_view language) {
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.name == language) return entry.code;
  }
  return std::nullopt;
}

// Maps 99 steps onto a span of 200: 1 gives -100, 100 gives 100, and the default 50 gives -100 +
// 49 * 200 / 99 = -1.01, rounded to -1.
int SpeechDispatcherScreenReader::ToDispatcherRate(int rate) {
  const int clamped = std::clamp(rate, 1, 100);
  return static_cast<int>(std::lround(-100.0 + (clamped - 1) * 200.0 / 99.0));
}

// Returns the open connection, opening it if needed, or null once an attempt or a later call has
// failed. `failed_` is not cleared again, so there is one attempt per reader and the warning is
// not repeated for each utterance.
SpeechDispatcherScreenReader::Connection* SpeechDispatcherScreenReader::Connect() {
  if (connection_ || failed_) return connection_.get();
  std::string error;
  // An empty factory counts as a failed connection.
  connection_ = factory_ ? factory_(error) : nullptr;
  if (!connection_) {
    failed_ = true;
    Log::Warning("No speech: speech-dispatcher cannot be reached (", error,
                 "); the screen reader stays silent");
    return nullptr;
  }
  // What was set before there was a connection applies now.
  if (!connection_->SetLanguage(languageCode_) || !connection_->SetRate(ToDispatcherRate(rate_))) {
    Fail("setting up the voice");
  }
  // Null if the setup above failed, because Fail has already released the connection.
  return connection_.get();
}

void SpeechDispatcherScreenReader::Say(std::string_view text, bool interrupt) {
  if (text.empty()) return;
  // Remembered even when nothing can be heard: the history is what the game said.
  history_.Add(text);
  Connection* connection = Connect();
  if (connection == nullptr) return;
  if (interrupt && !connection->Cancel()) {
    Fail("stopping speech");
    // Fail has destroyed the connection, so the local pointer must not be used past this point.
    return;
  }
  if (!connection->Say(text)) Fail("speaking");
}

void SpeechDispatcherScreenReader::Fail(std::string_view what) {
  Log::Warning("Speech stopped: speech-dispatcher failed while ", what, "; the screen reader stays silent");
  connection_.reset();
  failed_ = true;
}

}  // namespace engine
