/*
 * Records requests in place of speaking them. Speak and a notified SetActive append to `spoken_`
 * whether the reader is on or off, while `history_` takes spoken text and focus labels only when
 * it is on.
 */
#include "engine/access/RecordingScreenReader.h"

#include <algorithm>
#include <utility>

#include "engine/access/AccessibleElement.h"
#include "engine/core/Node.h"

namespace engine {

void RecordingScreenReader::SetActive(bool active, bool notify) {
  active_ = active;
  if (!notify) return;
  // Kept as interrupting, and put in the history for both directions, so switching off is
  // remembered too.
  spoken_.push_back({active ? onText_ : offText_, true});
  history_.Add(spoken_.back().text);
}

void RecordingScreenReader::SetNotificationTexts(std::string on, std::string off) {
  onText_ = std::move(on);
  offText_ = std::move(off);
}

void RecordingScreenReader::Speak(std::string_view text, bool interrupt) {
  spoken_.push_back({std::string(text), interrupt});
  if (active_) history_.Add(text);
}

void RecordingScreenReader::SetFocus(Node* node) {
  focus_ = Ref<Node>(node);
  // A real reader reads the element the focus came to; the history keeps it the same way.
  if (active_ && node) history_.Add(AccessibleElement::SpokenTextOf(node));
}

Node* RecordingScreenReader::GetFocus() const {
  return focus_.Get();
}

void RecordingScreenReader::SetSpeechRate(int rate) {
  rate_ = std::clamp(rate, 1, 100);
}

}  // namespace engine
