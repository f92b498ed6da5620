#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/access/SpeechHistory.h"

namespace engine {

class Node;

// What the game asks of a screen reader. The back end in use is installed once at start-up
// (speech-dispatcher in the game, a recording reader in tests and headless runs).
class ScreenReader {
 public:
  virtual ~ScreenReader() = default;

  virtual bool IsActive() const = 0;
  // Switches the reader on or off; with `notify` it says so aloud.
  virtual void SetActive(bool active, bool notify) = 0;
  // Speaks `text`; with `interrupt` it cuts off whatever is being read.
  virtual void Speak(std::string_view text, bool interrupt) = 0;
  // Moves the reader's focus to `node` (null clears the focus).
  virtual void SetFocus(Node* node) = 0;
  virtual Node* GetFocus() const = 0;
  // Language by name: "english", "chinese", "japenese", "german", "spanish", "portuguese".
  virtual void SetLanguage(std::string_view language) = 0;
  // Speech rate, kept within 1 to 100.
  virtual int GetSpeechRate() const = 0;
  virtual void SetSpeechRate(int rate) = 0;
  virtual void RecomputeReadingOrder() = 0;
  // Turns the reader on when the system's own reader is found, and keeps watching for it.
  virtual void SetDetectSystemReader(bool detect) = 0;
  // What switching on and off with a notification says, in the game's language.
  virtual void SetNotificationTexts(std::string on, std::string off) = 0;

  // What the reader has said lately (announcements and the elements it read as the focus came
  // to them); each back end adds what it speaks while it is on.
  SpeechHistory& GetHistory() { return history_; }
  const SpeechHistory& GetHistory() const { return history_; }

  // The reader in use; a recording reader until another is installed.
  static ScreenReader& Get();
  // Installs `reader` and returns the previous one (null restores the recording reader).
  static std::unique_ptr<ScreenReader> Install(std::unique_ptr<ScreenReader> reader);

 protected:
  SpeechHistory history_;
};

}  // namespace engine
