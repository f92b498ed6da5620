#include "Settings/ScreenReaderToggle.h"

#include "Settings/ToggleButton.h"
#include "UI/Display.h"
#include "engine/access/ScreenReader.h"

void ScreenReaderToggle::Start() {
  if (!toggleButton) return;
  toggleButton->ShowState(engine::ScreenReader::Get().IsActive());
  Display::OnClick(engine::Ref<engine::Node>(&toggleButton->GetNode()), [this] { Toggle(); });
}

void ScreenReaderToggle::Toggle() {
  engine::ScreenReader& reader = engine::ScreenReader::Get();
  // The switch itself is the announcement: the reader says "On" or "Off" below, nothing more.
  reader.SetActive(!reader.IsActive(), false);
  if (toggleButton) toggleButton->UpdateState(reader.IsActive());
}
