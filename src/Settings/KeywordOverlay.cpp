/*
 * Fills the glossary text once at start, with or without colour tags, then opens and closes by
 * switching its own node.
 */
#include "Settings/KeywordOverlay.h"

#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "engine/access/ScreenReader.h"

void KeywordOverlay::Start() {
  const bool reader = engine::ScreenReader::Get().IsActive();
  Display::SetText(text, CardUtils::TranslateTemplate(reader ? kPlainTemplate : kTemplate));
  Display::OnClick(closeButton, [this] { Close(); });
}

void KeywordOverlay::Open() {
  GetNode().SetActive(true);
}

void KeywordOverlay::Close() {
  GetNode().SetActive(false);
}

bool KeywordOverlay::IsOpen() const {
  // Also false while a parent node is hidden.
  return GetNode().IsActiveInHierarchy();
}
