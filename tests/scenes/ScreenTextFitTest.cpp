#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UI/TextFit.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/TtfFontProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIContext.h"
#include "support/MenuFixture.h"

namespace {

// Every label on a button of the menu screens, in every language, in the game's own fonts: whole,
// inside its box.
void CollectCut(const engine::Node& node, bool onButton, const std::string& where,
                std::vector<std::string>& cut, std::vector<std::string>& seen) {
  if (!node.IsActiveSelf()) return;
  onButton = onButton || node.GetComponent<engine::Button>() != nullptr;
  if (onButton) {
    if (const auto* text = node.GetComponent<engine::Text>()) {
      if (!text->GetText().empty()) seen.push_back(text->GetText());
      if (!text->GetText().empty() && text->color.a > 0 && !TextFit::Fits(*text))
        cut.push_back(where + "/" + node.name + ": \"" + text->GetText() + "\"");
    }
  }
  for (size_t i = 0; i < node.GetChildCount(); ++i)
    CollectCut(node.GetChild(i), onButton, where + "/" + node.name, cut, seen);
}

TEST(ScreenTextFitTest, EveryButtonLabelOfTheMenusFitsInEveryLanguage) {
  engine::TtfFontProvider fonts;
  ASSERT_TRUE(fonts.LoadGameFonts(std::string(VEX_TEST_RESOURCES) + "/Fonts"));
  std::vector<std::string> cut;
  std::vector<std::string> seen;
  for (const char* locale : {"en", "de", "cn", "jp", "pr", "es"}) {
    for (const char* scene : {"StartScene", "SettingsScene", "CrewScene", "QuestScene"}) {
      MenuFixture f;
      auto& ui = f.world.GetService<engine::UIContext>();
      ui.SetFontProvider(&fonts);
      ui.SetDefaultFont("unifont");
      f.save().settings.locale = locale;
      f.Open(scene);
      f.Advance(0.5);
      const engine::Scene* active = f.world.GetActiveScene();
      ASSERT_NE(active, nullptr);
      for (size_t i = 0; i < active->GetRootCount(); ++i)
        CollectCut(active->GetRoot(i), false, std::string(locale) + " " + scene, cut, seen);
      ui.SetFontProvider(nullptr);
    }
  }
  // The walk reached the labels, in the languages asked for.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Schwer"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "继续"), seen.end());
  std::string all;
  for (const auto& line : cut) all += line + "\n";
  EXPECT_TRUE(cut.empty()) << cut.size() << " cut:\n" << all;
}

}  // namespace
