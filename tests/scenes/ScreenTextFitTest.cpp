#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Cards/CardData.h"
#include "Cards/CardView.h"
#include "Scenes/DevEntry.h"
#include "Shop/ShopCard.h"
#include "States/EnemyState.h"
#include "UI/TextFit.h"
#include "UI/Tooltip.h"
#include "UI/UniveralTooltip.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/TtfFontProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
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

// Every text of the run's screens, in every language: the sector news, the shop with its deck and
// crew views, and a battle under way with its hand, fighters and moves. Texts on buttons and
// everywhere else, whole and inside their boxes.
// Hidden dialogs and overlays are walked too: their texts are in place before they open.
void CollectEveryCut(const engine::Node& node, const std::string& where, std::vector<std::string>& cut,
                     int& seen) {
  // Labels only the screen reader reads are never drawn.
  if (const auto* group = node.GetComponent<engine::CanvasGroup>(); group && group->alpha == 0) return;
  if (const auto* text = node.GetComponent<engine::Text>()) {
    if (!text->GetText().empty() && text->color.a > 0) {
      ++seen;
      if (!TextFit::Fits(*text)) cut.push_back(where + "/" + node.name + ": \"" + text->GetText() + "\"");
    }
  }
  for (size_t i = 0; i < node.GetChildCount(); ++i)
    CollectEveryCut(node.GetChild(i), where + "/" + node.name, cut, seen);
}

TEST(ScreenTextFitTest, EveryTextOfTheNewsShopAndBattleFitsInEveryLanguage) {
  engine::TtfFontProvider fonts;
  ASSERT_TRUE(fonts.LoadGameFonts(std::string(VEX_TEST_RESOURCES) + "/Fonts"));
  std::vector<std::string> cut;
  // The system languages that choose the game's six.
  for (const char* system : {"en", "de", "zh", "ja", "pt", "es"}) {
    for (const char* scene : {"NewsScene", "ShopScene", "BattleScene"}) {
      MenuFixture f(false);
      f.platform.Get().systemLanguage = system;
      auto& ui = f.world.GetService<engine::UIContext>();
      ui.SetFontProvider(&fonts);
      ui.SetDefaultFont("unifont");
      ASSERT_TRUE(f.world.GetService<DevEntry>().StartNewRun("NORMAL", VEX_TEST_RESOURCES, 3, scene));
      f.Frames(2);
      const engine::Scene* active = f.world.GetActiveScene();
      ASSERT_NE(active, nullptr);
      ASSERT_EQ(active->GetName(), scene);
      const std::string where = std::string(system) + " " + scene;
      if (std::string(scene) == "BattleScene") {
        // The set-up first, its hero cards dealt; then the opening of the first turn.
        f.Advance(2);
        int seen = 0;
        for (size_t i = 0; i < active->GetRootCount(); ++i)
          CollectEveryCut(active->GetRoot(i), where + " set-up", cut, seen);
        f.world.GetService<DevEntry>().PlayOpening();
      }
      f.Advance(3);
      // Each view in turn, and the dialogs their buttons open, whose texts are set on opening.
      std::vector<std::string> views = {""};
      if (std::string(scene) == "NewsScene") views = {"", "Canvas/Top/BossInfo"};
      if (std::string(scene) == "ShopScene")
        views = {"", "Canvas/Desktop/Top/DeckButton", "Canvas/Desktop/Top/CrewButton",
                 "Canvas/CrewView/Container/Viewport/Content/Member0/View", "Canvas/Desktop/Top/BossButton"};
      for (const std::string& view : views) {
        if (!view.empty()) {
          // Pressed as --click presses it: an open dialog may lie over the next button.
          engine::Node* node = f.Find(view);
          auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
          ASSERT_NE(button, nullptr) << where << " " << view;
          button->Press();
          f.Advance(0.5);
        }
        int seen = 0;
        for (size_t i = 0; i < active->GetRootCount(); ++i)
          CollectEveryCut(active->GetRoot(i), where + (view.empty() ? "" : " after " + view), cut, seen);
        EXPECT_GT(seen, 10) << where << " " << view;
      }
      if (std::string(scene) != "BattleScene") {
        ui.SetFontProvider(nullptr);
        continue;
      }
      // The won battle's panel: each reward on one line, level with its amount.
      for (const auto& foe : EnemyState::instance->battlers)
        if (foe && foe->battlerHealth) foe->battlerHealth->ApplyDamage(9999, nullptr, nullptr);
      f.Advance(4);
      engine::Node* lines = f.Find("Canvas/Victory/Group/Lines");
      engine::Node* values = f.Find("Canvas/Victory/Group/Values");
      ASSERT_TRUE(lines && values && lines->IsActiveInHierarchy()) << where << ": no victory panel";
      const auto& label = *lines->GetComponent<engine::Text>();
      EXPECT_EQ(label.GetLineCount(), values->GetComponent<engine::Text>()->GetLineCount())
          << where << ": " << label.GetText();
      int seen = 0;
      for (size_t i = 0; i < active->GetRootCount(); ++i)
        CollectEveryCut(active->GetRoot(i), where + " won", cut, seen);
      ui.SetFontProvider(nullptr);
    }
  }
  std::string all;
  for (const auto& line : cut) all += line + "\n";
  EXPECT_TRUE(cut.empty()) << cut.size() << " cut:\n" << all;
}

// Every card's rules text, every move's and every effect's, in every language, in the tooltips that
// show them: the hand card's, the shop card's and the battle's own beside a fighter. A tooltip grows
// with its lines, so a text is cut only by a line wider than its box or a word broken in two.
TEST(ScreenTextFitTest, EveryTooltipTextFitsItsTooltipInEveryLanguage) {
  engine::TtfFontProvider fonts;
  ASSERT_TRUE(fonts.LoadGameFonts(std::string(VEX_TEST_RESOURCES) + "/Fonts"));
  std::vector<std::string> cut;
  int checked = 0;
  for (const char* system : {"en", "de", "zh", "ja", "pt", "es"}) {
    for (const char* scene : {"BattleScene", "ShopScene"}) {
      MenuFixture f(false);
      f.platform.Get().systemLanguage = system;
      auto& ui = f.world.GetService<engine::UIContext>();
      ui.SetFontProvider(&fonts);
      ui.SetDefaultFont("unifont");
      ASSERT_TRUE(f.world.GetService<DevEntry>().StartNewRun("NORMAL", VEX_TEST_RESOURCES, 3, scene));
      f.Frames(2);
      if (std::string(scene) == "BattleScene") f.world.GetService<DevEntry>().PlayOpening();
      f.Advance(3);
      SaveData& save = f.save();
      // The tooltips of the scene, each with the text it shows laid out as it would be.
      CardView* card = nullptr;
      Tooltip* shown = nullptr;
      const engine::Scene& active = *f.world.GetActiveScene();
      if (std::string(scene) == "BattleScene") {
        std::vector<CardView*> hand;
        if (engine::Node* node = f.Find("Canvas/Bottom/Hand")) node->GetComponentsInChildren(hand, false);
        for (CardView* held : hand) {
          if (card || !held->tooltip) continue;
          card = held;
          shown = held->tooltip.Get();
        }
      } else {
        std::vector<ShopCard*> slots;
        for (size_t i = 0; i < active.GetRootCount(); ++i)
          active.GetRoot(i).GetComponentsInChildren(slots, true);
        for (ShopCard* slot : slots) {
          if (card || !slot->cardCore || !slot->tooltip) continue;
          card = slot->cardCore.Get();
          shown = slot->tooltip.Get();
        }
      }
      ASSERT_TRUE(card && shown) << scene;
      auto check = [&](engine::Node& box, engine::Node& textNode, float padding, const std::string& message,
                       const std::string& what) {
        auto* label = textNode.GetComponent<engine::Text>();
        label->SetText(message);
        box.sizeDelta.y = Tooltip::HeightFor(&textNode, padding);
        ++checked;
        const engine::Vec2 room{textNode.GetSize().x, std::max(textNode.GetSize().y, box.GetSize().y)};
        if (!TextFit::Fits(*label, room))
          cut.push_back(std::string(system) + " " + what + ": \"" + message + "\"");
      };
      const auto cards = CollectionManager::instance->GetLibrary().LoadCards("Data");
      ASSERT_GT(cards.size(), 100u);
      if (std::string(scene) == "BattleScene") {
        UniveralTooltip* universal = UniveralTooltip::instance;
        ASSERT_NE(universal, nullptr);
        for (const auto& record : cards) {
          const std::string text = CardUtils::GetDescription(
              *record, record->GetDamage(), record->GetCharges(), true, record->GetColor(), false);
          check(universal->GetNode(), *universal->text, universal->verticalPadding, text,
                "beside a fighter " + record->GetName());
        }
        for (const auto& effect : CollectionManager::instance->GetLibrary().LoadEffects("Data"))
          check(universal->GetNode(), *universal->text, universal->verticalPadding,
                CardUtils::TranslateTemplate(effect->GetDescription()),
                "beside a fighter " + effect->GetName());
      }
      Tooltip& tip = *shown;
      for (const auto& record : cards) {
        if (record->GetName().empty()) continue;
        card->Init(record, CardCore::SOURCE::OTHER, &save);
        check(tip.GetNode(), *tip.text, tip.verticalPadding, card->GetDescription(),
              std::string(scene) + " card " + record->GetName());
      }
      ui.SetFontProvider(nullptr);
    }
  }
  EXPECT_GT(checked, 3000);
  std::string all;
  for (const auto& line : cut) all += line + "\n";
  EXPECT_TRUE(cut.empty()) << cut.size() << " cut:\n" << all;
}

}  // namespace

namespace {

// Where a label's glyphs, as the window rasterises them at `scale` pixels a unit, run into one
// another by more than a pixel: the layout measures at one reference size, the window draws at
// its own.
void CollectOverlaps(const engine::Node& node, engine::TtfFontProvider& fonts, float scale,
                     const std::string& where, std::vector<std::string>& overlaps) {
  if (!node.IsActiveSelf()) return;
  // Labels only the screen reader reads are never drawn.
  if (const auto* group = node.GetComponent<engine::CanvasGroup>(); group && group->alpha == 0) return;
  if (const auto* text = node.GetComponent<engine::Text>(); text && !text->GetText().empty()) {
    const float pixels = scale * node.GetWorldMatrix().a;
    float lastRight = -1e9f;
    int lastLine = -1;
    for (const auto& g : text->GetLayout().GetGlyphs()) {
      if (g.codepoint == ' ' || g.codepoint == '\n') continue;
      int font = fonts.ResolveGlyph(g.font, g.codepoint);
      if (font < 0) font = g.font;
      TTF_Font* raster = fonts.GetRasterFont(font, static_cast<int>(std::lround(g.size * pixels)));
      int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
      if (!raster || TTF_GlyphMetrics32(raster, g.codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        continue;
      const float left = g.position.x * pixels + static_cast<float>(minX);
      if (g.line == lastLine && left < lastRight - 1)
        overlaps.push_back(where + "/" + node.name + " at " + std::to_string(scale) + ": \"" +
                           text->GetText() + "\"");
      lastRight = g.position.x * pixels + static_cast<float>(maxX);
      lastLine = g.line;
    }
  }
  for (size_t i = 0; i < node.GetChildCount(); ++i)
    CollectOverlaps(node.GetChild(i), fonts, scale, where + "/" + node.name, overlaps);
}

// The battle's and the shop's texts, counters among them, drawn at the window sizes players use
// (768 x 432 to 2560 x 1440): no glyph runs into the next, in the scripts that mix full- and
// half-width glyphs and in the Latin ones.
TEST(ScreenTextFitTest, NoTwoGlyphsOfALabelOverlapAtAnyWindowSize) {
  engine::TtfFontProvider fonts;
  ASSERT_TRUE(fonts.LoadGameFonts(std::string(VEX_TEST_RESOURCES) + "/Fonts"));
  std::vector<std::string> overlaps;
  for (const char* system : {"ja", "zh", "de", "en"}) {
    for (const char* scene : {"BattleScene", "ShopScene"}) {
      MenuFixture f(false);
      f.platform.Get().systemLanguage = system;
      auto& ui = f.world.GetService<engine::UIContext>();
      ui.SetFontProvider(&fonts);
      ui.SetDefaultFont("unifont");
      ASSERT_TRUE(f.world.GetService<DevEntry>().StartNewRun("NORMAL", VEX_TEST_RESOURCES, 3, scene));
      f.Frames(2);
      if (std::string(scene) == "BattleScene") f.world.GetService<DevEntry>().PlayOpening();
      f.Advance(3);
      const engine::Scene& active = *f.world.GetActiveScene();
      for (float scale : {1.3333f, 1.6667f, 2.0f, 2.2222f, 2.3715f, 3.3333f, 4.4444f}) {
        for (size_t i = 0; i < active.GetRootCount(); ++i)
          CollectOverlaps(active.GetRoot(i), fonts, scale, std::string(system) + " " + scene, overlaps);
      }
      ui.SetFontProvider(nullptr);
    }
  }
  std::string all;
  for (const auto& line : overlaps) all += line + "\n";
  EXPECT_TRUE(overlaps.empty()) << overlaps.size() << " overlapping:\n" << all;
}

}  // namespace
