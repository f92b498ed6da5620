/*
 * Collects a seed as a string of digits from on-screen buttons and the keyboard, both ending in
 * Type and Erase, which refresh the shown text. Open has to come first, as it names the screen
 * that Done reports to and loads that screen's current seed.
 */
#include "CrewScreen/SeedOverlay.h"

#include "Controller/InputGroup.h"
#include "CrewScreen/CrewScreen.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/input/Keyboard.h"

void SeedOverlay::Start() {
  // Open calls Start as well, so the flag keeps the click handlers from being attached twice.
  if (wired_) return;
  wired_ = true;
  for (std::size_t d = 0; d < digitButtons.size(); ++d)
    Display::OnClick(digitButtons[d], [this, d] { Type(static_cast<int>(d)); });
  Display::OnClick(eraseButton, [this] { Erase(); });
  Display::OnClick(doneButton, [this] { Done(); });
}

void SeedOverlay::Update() {
  if (!inputGroup || !inputGroup->IsActive()) return;
  engine::InputSystem& input =
      inputSystem ? *inputSystem : GetWorld().GetService<engine::InputService>().GetInput();
  const engine::Keyboard& keyboard = input.GetKeyboard();
  // A key counts once when it goes down: digits on the row and the keypad, and Backspace.
  for (std::size_t i = 0; i < held_.size(); ++i) {
    // Slots 0 to 9 are the digit row, 10 to 19 the keypad and 20 is Backspace. Slot 13 reads
    // Numpad0 + 3 and types 13 % 10 = 3.
    engine::Key key = engine::Key::Backspace;
    if (i < 10)
      key = static_cast<engine::Key>(static_cast<int>(engine::Key::Digit0) + static_cast<int>(i));
    else if (i < 20)
      key = static_cast<engine::Key>(static_cast<int>(engine::Key::Numpad0) + static_cast<int>(i - 10));
    const bool down = keyboard.IsPressed(key);
    if (down && !held_[i]) {
      if (i < 20) {
        Type(static_cast<int>(i % 10));
      } else {
        Erase();
      }
    }
    // Stored on every pass, so releasing a key arms it for the next press.
    held_[i] = down;
  }
}

void SeedOverlay::Open(CrewScreen& screen) {
  Start();
  crewScreen = &screen;
  digits = screen.seed > 0 ? std::to_string(screen.seed) : std::string();
  // Keys held when the pad opens do not type.
  held_.fill(true);
  Refresh();
  GetNode().SetActive(true);
}

void SeedOverlay::Type(int digit) {
  // Input beyond the limit is dropped, leaving the digits as they are.
  if (digit < 0 || digit > 9 || digits.size() >= kMaxDigits) return;
  // Leading zeros add nothing to the seed.
  if (digits.empty() && digit == 0) return;
  digits += static_cast<char>('0' + digit);
  Refresh();
}

void SeedOverlay::Erase() {
  if (!digits.empty()) digits.pop_back();
  Refresh();
}

void SeedOverlay::Done() {
  if (crewScreen) crewScreen->SetSeed(GetValue());
  if (inputGroup) {
    inputGroup->Close();
  } else {
    GetNode().SetActive(false);
  }
}

int SeedOverlay::GetValue() const {
  // std::stoi throws on an empty string, hence the test. Nine digits give at most 999999999, which
  // fits a 32-bit int.
  return digits.empty() ? 0 : std::stoi(digits);
}

void SeedOverlay::Refresh() {
  Display::SetText(valueText, digits.empty() ? CardUtils::Translate("RANDOM_SEED") : digits);
}
