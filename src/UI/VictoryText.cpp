/*
 * Hides and shrinks the letters at once, then reveals them in turn.
 */
#include "UI/VictoryText.h"

#include "UI/Display.h"

// This name hides the Display helper inside the class, hence the leading :: in its calls.
void VictoryText::Display() {
  for (auto& letter : letters) {
    ::Display::SetAlpha(letter, 0);
    if (letter) letter->localScale = {0, 0, 1};
  }
  if (IsActiveAndEnabled()) StartRoutine(Animate());
}

engine::Routine VictoryText::Animate() {
  // Letter i starts 0.1 s after letter i - 1.
  for (size_t i = 0; i < letters.size(); ++i) {
    ::Display::ScaleTo(letters[i], 0.75f, 0.2f);
    ::Display::FadeTo(letters[i], 1, 0.1f);
    co_await engine::Wait(0.1);
  }
}
