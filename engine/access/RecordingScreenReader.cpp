#include "engine/access/RecordingScreenReader.h"

#include <algorithm>
#include <utility>

#include "engine/core/Node.h"

namespace engine {

void RecordingScreenReader::SetActive(bool active, bool notify) {
  active_ = active;
  if (notify) spoken_.push_back({active ? onText_ : offText_, true});
}

void RecordingScreenReader::SetNotificationTexts(std::string on, std::string off) {
  onText_ = std::move(on);
  offText_ = std::move(off);
}

void RecordingScreenReader::Speak(std::string_view text, bool interrupt) {
  spoken_.push_back({std::string(text), interrupt});
}

void RecordingScreenReader::SetFocus(Node* node) {
  focus_ = Ref<Node>(node);
}

Node* RecordingScreenReader::GetFocus() const {
  return focus_.Get();
}

void RecordingScreenReader::SetSpeechRate(int rate) {
  rate_ = std::clamp(rate, 1, 100);
}

}  // namespace engine
