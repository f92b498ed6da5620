/*
 * Builds the language picker as a dimming layer over the canvas with a panel of flag buttons, and
 * gives each button to the LanguagePicker component on the layer. LanguageButton makes a single
 * button; Build places six of them, sets the first focus and hides the whole tree last. Showing
 * the picker is left to the caller.
 */
#include "Scenes/LanguagePickerBuilder.h"

#include "Controller/InputGroup.h"
#include "Language/LanguagePicker.h"
#include "Scenes/MenuKit.h"
#include "engine/ui/CanvasGroup.h"

using engine::Node;
using engine::Vec2;

namespace {

// A language's button: its flag and its name as its own speakers write it, in a font that has the
// script (the name is not translated).
Node& LanguageButton(Node& panel, const char* locale, const char* name, const char* font, Vec2 position) {
  // The empty key stops AddButton from adding a translated label, so the "Label" made below is the
  // only one. The locale names both node and picture: "de" gives "Language_de" and "Flags/de", so
  // a new locale needs a flag image of that name.
  Node& button = MenuKit::AddButton(panel, std::string("Language_") + locale, {0.5f, 0.5f}, position,
                                    {96, 22}, "Default", "");
  Node& flag = SceneKit::Place(button, "Flag", {0, 0.5f}, {14, 0}, {18, 12});
  SceneKit::AddImage(flag, (std::string("Flags/") + locale).c_str());
  Node& label = SceneKit::Place(button, "Label", {0, 0.5f}, {28, 0}, {64, 16}, {0, 0.5f});
  SceneKit::AddText(label, name, 8, engine::TextAnchor::MiddleLeft).SetFont(font);
  return button;
}

}  // namespace

LanguagePicker& LanguagePickerBuilder::Build(Node& canvas, SaveData& saveData) {
  Node& root = canvas.CreateChild("LanguagePicker");
  root.FillParent();
  // The layer fills the canvas and takes the pointer, so presses beside the panel do not reach the
  // screen below.
  SceneKit::AddImage(root, nullptr, engine::Color{0, 0, 0, 0.6f}, true);
  auto& picker = root.AddComponent<LanguagePicker>();
  picker.saveData = &saveData;
  auto& group = root.AddComponent<InputGroup>();
  group.canvasGroup = &root.AddComponent<engine::CanvasGroup>();

  Node& panel = SceneKit::Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, {228, 124});
  SceneKit::Sliced(SceneKit::AddImage(panel, "UI/Panel/Dark", engine::Color::White(), true), 6);
  // The globe says what the panel is for before any language is chosen.
  Node& globe = SceneKit::Place(panel, "Globe", {0.5f, 1}, {-44, -15}, {12, 12});
  SceneKit::AddImage(globe, "Icons/Globe");
  Node& title = SceneKit::Place(panel, "Title", {0.5f, 1}, {-34, -15}, {120, 14}, {0, 0.5f});
  MenuKit::AddKeyText(title, "LANGUAGE", 10, engine::TextAnchor::MiddleLeft, SceneKit::Hex("#f8b800"));

  const char* latin = "unifont";
  const char* cjk = "wqy-zenhei";
  // Two columns at x -52 and 52, three rows 28 apart; buttons of 96 by 22 leave 8 between columns
  // and 6 between rows.
  picker.englishButton = &LanguageButton(panel, "en", "English", latin, {-52, 22});
  picker.germanButton = &LanguageButton(panel, "de", "Deutsch", latin, {52, 22});
  picker.spanishButton = &LanguageButton(panel, "es", "Español", latin, {-52, -6});
  picker.portugueseButton = &LanguageButton(panel, "pr", "Português", latin, {52, -6});
  picker.chineseButton = &LanguageButton(panel, "cn", "中文", cjk, {-52, -34});
  picker.japeneseButton = &LanguageButton(panel, "jp", "日本語", cjk, {52, -34});
  // Focus starts on English, whatever language is in use.
  group.firstButton = picker.englishButton;
  root.SetActive(false);
  return picker;
}
