/*
 * Fills the glossary once at Start from a generated template, then shows and hides it by switching
 * its own node on and off.
 */
#include "Settings/KeywordOverlay.h"

#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "engine/access/ScreenReader.h"

void KeywordOverlay::Start() {
  const bool reader = engine::ScreenReader::Get().IsActive();
  Display::SetText(text, CardUtils::TranslateTemplate(Template(reader)));
  Display::OnClick(closeButton, [this] { Close(); });
}

std::string KeywordOverlay::Template(bool plain) {
  std::string out;
  for (const Keyword& keyword : kKeywords) {
    if (!out.empty()) out += "\n";
    // Braces mark translation keys: the plain line for BURN is "{BURN}: {BURN_DESCRIPTION}", which
    // Start passes to TranslateTemplate.
    const std::string name = std::string("{") + keyword.name + "}";
    out += (plain ? name : "<color=#ff6b96>" + name + "</color>") + ": {" + keyword.text + "}";
  }
  return out;
}

void KeywordOverlay::Open() {
  GetNode().SetActive(true);
}

void KeywordOverlay::Close() {
  GetNode().SetActive(false);
}

bool KeywordOverlay::IsOpen() const {
  return GetNode().IsActiveInHierarchy();
}
