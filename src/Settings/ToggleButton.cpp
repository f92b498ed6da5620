/*
 * Shows a switch's state as label, colour and optional picture; UpdateState also speaks it, so it
 * suits a press, while ShowState suits a screen being set up.
 */
#include "Settings/ToggleButton.h"

#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "engine/access/ScreenReader.h"

void ToggleButton::UpdateState(bool on) {
  ShowState(on);
  engine::ScreenReader::Get().Speak(CardUtils::Translate(on ? "ON" : "OFF"), true);
}

void ToggleButton::ShowState(bool on) {
  on_ = on;
  Display::SetText(text, CardUtils::Translate(on ? "ON" : "OFF"));
  Display::SetColor(text, on ? onColor : offColor);
  if (image) Display::SetSprite(image, on ? onSprite : offSprite);
}
