/*
 * Holds the state of a silent reader in plain fields that a caller can read back through the
 * accessors. Two records run side by side: `spoken_` lists the requests themselves, and the
 * inherited history lists what a reader would have read out.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/access/ScreenReader.h"
#include "engine/core/Ref.h"

namespace engine {

// A screen reader without speech: it keeps what it was asked to say, for tests and headless runs.
class RecordingScreenReader : public ScreenReader {
 public:
  // One request to speak, with the interrupt flag it came with.
  struct Utterance {
    std::string text;
    bool interrupt = false;
  };

  bool IsActive() const override { return active_; }
  void SetActive(bool active, bool notify) override;
  void Speak(std::string_view text, bool interrupt) override;
  void SetFocus(Node* node) override;
  Node* GetFocus() const override;
  // Kept exactly as given, with no check against the known language names.
  void SetLanguage(std::string_view language) override { language_ = language; }
  int GetSpeechRate() const override { return rate_; }
  void SetSpeechRate(int rate) override;
  // Only counted; the focus stays where it is.
  void RecomputeReadingOrder() override { ++recomputeCount_; }
  void SetDetectSystemReader(bool detect) override { detectSystemReader_ = detect; }
  void SetNotificationTexts(std::string on, std::string off) override;

  const std::vector<Utterance>& Spoken() const { return spoken_; }
  // Empties the request list alone; the inherited history keeps its entries.
  void ClearSpoken() { spoken_.clear(); }
  const std::string& Language() const { return language_; }
  int RecomputeCount() const { return recomputeCount_; }
  bool DetectsSystemReader() const { return detectSystemReader_; }

 private:
  bool active_ = false;
  int rate_ = 50;
  int recomputeCount_ = 0;
  bool detectSystemReader_ = false;
  std::string language_ = "english";
  std::string onText_ = "Screen reader on";
  std::string offText_ = "Screen reader off";
  Ref<Node> focus_;
  std::vector<Utterance> spoken_;
};

}  // namespace engine
