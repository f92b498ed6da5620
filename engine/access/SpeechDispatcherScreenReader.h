#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/access/ScreenReader.h"
#include "engine/core/Ref.h"

namespace engine {

// The screen reader on Linux desktops: speech through speech-dispatcher. The connection is opened
// the first time there is something to say; when no speech-dispatcher answers, that is logged once
// and the reader carries on silently (every other operation still works).
class SpeechDispatcherScreenReader : public ScreenReader {
 public:
  // What the reader needs of a speech-dispatcher connection.
  class Connection {
   public:
    virtual ~Connection() = default;
    // Each returns false when the connection failed.
    virtual bool Say(std::string_view text) = 0;
    virtual bool Cancel() = 0;
    virtual bool SetLanguage(std::string_view code) = 0;
    // speech-dispatcher's rate, -100 to 100.
    virtual bool SetRate(int rate) = 0;
  };
  // Makes a connection, or returns null and says why in `error`.
  using ConnectionFactory = std::function<std::unique_ptr<Connection>(std::string& error)>;

  static constexpr int kDefaultRate = 50;

  // Talks to speech-dispatcher through libspeechd; `autospawn` lets libspeechd start the server
  // when it is installed but not running.
  explicit SpeechDispatcherScreenReader(std::string clientName = "vexlane", bool autospawn = true);
  // Talks through connections made by `factory` (tests).
  explicit SpeechDispatcherScreenReader(ConnectionFactory factory);
  ~SpeechDispatcherScreenReader() override;

  bool IsActive() const override { return active_; }
  void SetActive(bool active, bool notify) override;
  void Speak(std::string_view text, bool interrupt) override;
  void SetFocus(Node* node) override;
  Node* GetFocus() const override;
  void SetLanguage(std::string_view language) override;
  int GetSpeechRate() const override { return rate_; }
  void SetSpeechRate(int rate) override;
  void RecomputeReadingOrder() override;
  void SetDetectSystemReader(bool detect) override { detectSystemReader_ = detect; }

  // What the toggle says (English until the game sets translated texts).
  void SetNotificationTexts(std::string on, std::string off) override;
  // True once a connection was tried and failed: the reader is silent from then on.
  bool HasFailed() const { return failed_; }
  bool IsConnected() const { return connection_ != nullptr; }
  const std::string& GetLanguageCode() const { return languageCode_; }
  bool DetectsSystemReader() const { return detectSystemReader_; }

  // The game's language names ("english", "chinese", "japenese", "german", "spanish",
  // "portuguese") as the codes speech-dispatcher takes; nothing for other names.
  static std::optional<std::string_view> LanguageCode(std::string_view language);
  // Our rate (1 to 100, kept within it) on speech-dispatcher's scale of -100 to 100.
  static int ToDispatcherRate(int rate);

 private:
  Connection* Connect();
  void Say(std::string_view text, bool interrupt);
  void Fail(std::string_view what);

  ConnectionFactory factory_;
  std::unique_ptr<Connection> connection_;
  bool failed_ = false;
  bool active_ = false;
  bool detectSystemReader_ = false;
  int rate_ = kDefaultRate;
  std::string languageCode_ = "en";
  std::string onText_ = "Screen reader on";
  std::string offText_ = "Screen reader off";
  Ref<Node> focus_;
};

}  // namespace engine
