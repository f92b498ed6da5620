#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Cards/CardView.h"
#include "Cards/Effects/StandardEffects.h"
#include "Data/SaveData.h"
#include "Language/LanguageManager.h"
#include "Scenes/CardFaceBuilder.h"
#include "Settings/KeywordOverlay.h"
#include "UI/TextFit.h"
#include "Utils/CollectionManager.h"
#include "engine/core/World.h"
#include "engine/render/TtfFontProvider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIContext.h"

namespace {

// The game's own fonts and texts, measured as the window measures them.
class TextFitTest : public ::testing::Test {
 protected:
  TextFitTest() {
    auto& ui = world.GetService<engine::UIContext>();
    loaded = fonts.LoadGameFonts(std::string(VEX_TEST_RESOURCES) + "/Fonts");
    ui.SetFontProvider(&fonts);
    ui.SetDefaultFont("unifont");
  }
  ~TextFitTest() override { world.GetService<engine::UIContext>().SetFontProvider(nullptr); }

  engine::Text& Label(engine::Vec2 size) {
    engine::Node& node = world.CreateNode("Label");
    node.sizeDelta = size;
    auto& text = node.AddComponent<engine::Text>();
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
  }

  engine::World world;
  engine::TtfFontProvider fonts;
  bool loaded = false;
};

TEST_F(TextFitTest, ShrinksThenWrapsBetweenWordsAndSaysWhenNothingFits) {
  ASSERT_TRUE(loaded);
  struct Case {
    const char* text;
    float width;
    bool fits;
    bool wrapped;
  };
  const Case cases[] = {
      {"Knife", 36, true, false},                // already fits at full size
      {"Marker Pistol", 36, true, false},        // shrinks onto one line
      {"Sniper's Nest Deluxe", 36, true, true},  // too long for one line at the least size: two lines
      {"攻城ハンマー改", 36, true, false},       // CJK shrinks the same way
      {"Unbreakablewordthatneverends", 36, false, true},  // cannot fit without cutting the word
  };
  for (const Case& c : cases) {
    engine::Text& text = Label({c.width, 10});
    text.SetText(c.text);
    EXPECT_EQ(TextFit::Fit(text, TextFit::kNameSize, TextFit::kNameMinSize), c.fits) << c.text;
    EXPECT_EQ(text.GetLineCount() > 1, c.wrapped) << c.text;
    EXPECT_GE(text.GetFontSize(), TextFit::kNameMinSize) << c.text;
    if (c.fits) {
      EXPECT_TRUE(TextFit::Fits(text)) << c.text;
    }
  }
}

// Every card's name in every language fits its name plate, clear of the cost badge, and whole.
TEST_F(TextFitTest, EveryCardNameOfEveryLanguageFitsItsCardFace) {
  ASSERT_TRUE(loaded);
  SaveData save;
  std::vector<std::string> texts, names;
  LanguageManager::ReadFolder(std::string(VEX_TEST_RESOURCES) + "/Language", texts, names);
  LanguageManager language(save, texts, names);
  CollectionManager catalog(VEX_TEST_RESOURCES, StandardEffects::Registry());
  const auto cards = catalog.GetLibrary().LoadCards("Data");
  ASSERT_GT(cards.size(), 100u);

  engine::Node& face = world.CreateNode("Face");
  face.sizeDelta = {48, 66};
  auto& core = face.AddComponent<CardView>();
  CardFaceBuilder::Build(face, core);
  engine::Node* name = face.FindChild("Name");
  engine::Node* badge = face.FindChild("Energy");
  ASSERT_TRUE(name && badge);
  auto* label = name->GetComponent<engine::Text>();
  ASSERT_NE(label, nullptr);
  const float badgeRight = badge->anchoredPosition.x + badge->sizeDelta.x / 2;
  // The name's box, and so every line in it, lies on the top plate beside the badge.
  const float plateRight = CardFaceBuilder::kPlateRight;
  EXPECT_LE(name->anchoredPosition.x + name->sizeDelta.x / 2, plateRight);
  EXPECT_GE(name->anchoredPosition.x - name->sizeDelta.x / 2, badgeRight);

  ASSERT_EQ(language.GetLanguages().size(), 6u);
  int checked = 0;
  for (const LanguageGroup& group : language.GetLanguages()) {
    save.settings.locale = group.locale;
    for (const auto& card : cards) {
      core.Init(card, CardCore::SOURCE::OTHER, &save);
      ++checked;
      const std::string shown = label->GetText();
      if (shown.empty()) continue;  // a move of an enemy, never shown on a face
      EXPECT_TRUE(TextFit::Fits(*label)) << group.locale << " " << card->GetName() << ": " << shown;
      // The lines sit inside the box, and the box beside the badge and inside the face.
      float widest = 0;
      for (const auto& line : label->GetLayout().GetLines()) widest = std::max(widest, line.width);
      const float left = name->anchoredPosition.x - widest / 2;
      EXPECT_GE(left, badgeRight - 0.01f) << group.locale << " " << shown << " runs under the badge";
      EXPECT_LE(name->anchoredPosition.x + widest / 2, plateRight) << group.locale << " " << shown;
      EXPECT_GE(label->GetFontSize(), TextFit::kNameMinSize) << group.locale << " " << shown;
    }
  }
  EXPECT_GT(checked, 600);
}

// The glossary names every keyword in every language and its page holds them all.
TEST_F(TextFitTest, TheGlossaryIsWholeAndFitsItsPageInEveryLanguage) {
  ASSERT_TRUE(loaded);
  SaveData save;
  std::vector<std::string> texts, names;
  LanguageManager::ReadFolder(std::string(VEX_TEST_RESOURCES) + "/Language", texts, names);
  LanguageManager language(save, texts, names);
  // The page of the options menu's glossary.
  engine::Text& page = Label(KeywordOverlay::kPageSize);
  page.SetAlignment(engine::TextAnchor::UpperLeft);
  page.SetFontSize(KeywordOverlay::kTextSize);
  for (const LanguageGroup& group : language.GetLanguages()) {
    save.settings.locale = group.locale;
    for (const auto& keyword : KeywordOverlay::kKeywords) {
      EXPECT_FALSE(language.GetTranslation(keyword.name).empty()) << group.locale << " " << keyword.name;
      EXPECT_FALSE(language.GetTranslation(keyword.text).empty()) << group.locale << " " << keyword.text;
    }
    for (bool plain : {false, true}) {
      page.SetText(language.TranslateTemplate(KeywordOverlay::Template(plain)));
      EXPECT_TRUE(TextFit::Fits(page))
          << group.locale << (plain ? " for the reader" : "") << ": " << page.GetLineCount() << " lines, "
          << page.GetPreferredHeight() << " high";
    }
  }
}

}  // namespace
