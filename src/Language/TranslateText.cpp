/*
 * Keeps a label's first text as its key and writes the translation over it each time UpdateText
 * runs.
 */
#include "Language/TranslateText.h"

#include "Language/LanguageManager.h"
#include "engine/core/World.h"

void TranslateText::Start() {
  text = GetComponent<engine::Text>();
  if (text) {
    // The key must be taken before UpdateText overwrites the label, or a translation would be
    // looked up as a key.
    key = text->GetText();
    font = text->GetFont();
  }
  started_ = true;
  UpdateText();
}

void TranslateText::UpdateText() {
  if (!started_ || !GetNode().IsActiveInHierarchy() || !text || !LanguageManager::instance) return;
  const LanguageManager& language = *LanguageManager::instance;
  // Starts from the label's original font, so leaving a locale with its own font brings the
  // original back.
  const std::string wanted = language.GetFont(font);
  if (wanted != text->GetFont()) text->SetFont(wanted);
  if (autoTranslate) text->SetText(language.GetTranslation(key));
}

void TranslateText::UpdateAll(engine::World& world) {
  std::vector<TranslateText*> labels;
  auto collect = [&labels](const engine::Scene& scene) {
    for (size_t i = 0; i < scene.GetRootCount(); ++i) scene.GetRoot(i).GetComponentsInChildren(labels, true);
  };
  for (size_t i = 0; i < world.GetSceneCount(); ++i) collect(world.GetScene(i));
  collect(world.GetPersistentScene());
  for (TranslateText* label : labels) label->UpdateText();
}
