/*
 * Reads a battle from the scene's nodes instead of the fighters' own numbers. Fighter queries go
 * through Part to a node below the fighter, then through Display to its text or sprite; Line and
 * Text start from the world. Most treat a hidden node as empty, while Health and Text don't check
 * visibility.
 */
#include "BattleView.h"

#include "UI/Display.h"

namespace {

engine::Node* Part(const Battler& fighter, const std::string& path) {
  return fighter.GetNode().Find("Content/Fighter/" + path);
}

// A label's text while it shows, "" otherwise.
std::string ShownText(engine::Node* node) {
  return Display::IsShown(engine::Ref<engine::Node>(node)) ? Display::GetText(engine::Ref<engine::Node>(node))
                                                           : std::string();
}

}  // namespace

namespace BattleView {

std::string Health(const Battler& fighter) {
  return Display::GetText(engine::Ref<engine::Node>(Part(fighter, "Health")));
}

// The first active box with the sprite decides. An empty value reads as 0, just like a missing
// box, and text that doesn't start with a number makes stoi throw.
int Status(const Battler& fighter, const std::string& sprite) {
  for (int i = 0; i < 4; ++i) {
    engine::Node* box = Part(fighter, "Status" + std::to_string(i));
    if (!box || !box->IsActiveSelf() || Display::GetSprite(engine::Ref<engine::Node>(box)) != sprite)
      continue;
    const std::string value = Display::GetText(engine::Ref<engine::Node>(box->FindChild("Value")));
    return value.empty() ? 0 : std::stoi(value);
  }
  return 0;
}

std::string MoveIcon(const Battler& fighter) {
  engine::Node* icon = Part(fighter, "Weapon/Icon");
  return Display::IsShown(engine::Ref<engine::Node>(icon))
             ? Display::GetSprite(engine::Ref<engine::Node>(icon))
             : std::string();
}

std::string Damage(const Battler& fighter) {
  return ShownText(Part(fighter, "Weapon/Damage"));
}

std::string Counter(const Battler& fighter) {
  return ShownText(Part(fighter, "Counter/Number"));
}

// Visibility is judged on the box, the sprite read from its "Icon" child.
std::string EffectIcon(const Battler& fighter, int box) {
  engine::Node* node = Part(fighter, "Effect" + std::to_string(box));
  if (!node || !node->IsActiveSelf()) return {};
  return Display::GetSprite(engine::Ref<engine::Node>(node->FindChild("Icon")));
}

// Lines are numbered three to a row: row 1, slot 2 is Line5. Slot must stay within 0 to 2, or it
// names a line of another row.
bool Line(const engine::World& world, int row, int slot) {
  engine::Node* line = world.Find("Canvas/Field/Lines/Line" + std::to_string(3 * row + slot));
  return line && line->IsActiveSelf();
}

std::string Text(const engine::World& world, const std::string& path) {
  return Display::GetText(engine::Ref<engine::Node>(world.Find(path)));
}

}  // namespace BattleView
