#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardCore.h"
#include "Cards/CardData.h"
#include "Cards/CardEffect.h"
#include "Data/SaveData.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerMana.h"
#include "Player/PlayerState.h"
#include "States/Battle.h"
#include "States/EnemyState.h"
#include "UI/ChooseOverlay.h"
#include "Utils/CollectionManager.h"
#include "engine/core/World.h"

namespace effecttest {

// A small battle with nothing to show it (HeadlessBattle): three heroes (20 health) and three
// enemies (30 health) made from records, over the data tests' small catalog. Cards are played
// through PlayerState.PlayCard, so every effect sees the real order of a play; the pointers below
// are the battle's own parts, kept for the tests' convenience.
class EffectFixture {
 public:
  EffectFixture();
  ~EffectFixture();
  EffectFixture(const EffectFixture&) = delete;
  EffectFixture& operator=(const EffectFixture&) = delete;

  engine::World world;
  std::unique_ptr<CollectionManager> catalog;
  SaveData save;
  Battle* battle = nullptr;
  PlayerState* player = nullptr;
  PlayerHand* hand = nullptr;
  PlayerMana* mana = nullptr;
  EnemyState* enemies = nullptr;
  // The battle's card chooser, and the view that shows it.
  CardChooser* chooser = nullptr;
  ChooseOverlay* chooserView = nullptr;
  std::vector<Battler*> heroes;
  std::vector<Battler*> foes;

  Battler* Hero(int i) const { return heroes[static_cast<size_t>(i)]; }
  Battler* Foe(int i) const { return foes[static_cast<size_t>(i)]; }

  // A card record made in code.
  static CardDataPtr Card(std::string name, CardData::TYPE type = CardData::TYPE::STANDARD,
                          CardData::COLOR color = CardData::COLOR::NONE, int cost = 0,
                          std::vector<CardEffectPtr> effects = {});
  static CardDataPtr Weapon(std::string name, CardData::WEAPON_TYPE kind, int damage, int charges,
                            std::vector<CardEffectPtr> effects = {},
                            CardData::COLOR color = CardData::COLOR::NONE);
  CardDataPtr Catalog(const std::string& name) const { return catalog->GetCardData(name); }

  CardCore* AddToHand(const CardDataPtr& record, CardCore::SOURCE source = CardCore::SOURCE::DECK);
  // `count` colourless standard cards of cost 1, named "Filler".
  void FillHand(int count, CardData::COLOR color = CardData::COLOR::NONE);
  void Equip(Battler* battler, const CardDataPtr& weapon) { battler->battlerWeapon->AddWeapon(weapon); }
  // Plays the card (paying its cost; energy is topped up first so every play goes through).
  void Play(CardCore* card, Battler* target = nullptr);
  // Makes a free colourless card carrying `effect`, puts it in the hand and plays it.
  void PlayEffect(CardEffectPtr effect, Battler* target = nullptr,
                  CardData::COLOR color = CardData::COLOR::NONE);
  // Plays `count` free cards of `color` first, so they count as played earlier this turn.
  void PlayFillers(int count, CardData::COLOR color = CardData::COLOR::NONE);
  // Gives a fighter slot an implant (its own effect list).
  void Implant(Battler* battler, CardEffectPtr effect) { battler->AddEffect(std::move(effect)); }

  int HandSize() const { return static_cast<int>(hand->HandSize()); }
  CardCore* HandCard(int i) const { return hand->GetCard(static_cast<size_t>(i)); }
  int Health(const Battler* b) const { return b->battlerHealth->health; }
  int Block(const Battler* b) const { return b->battlerHealth->block; }
  int Burn(const Battler* b) const { return b->battlerHealth->burn; }
  int Damage(const Battler* b) const { return b->battlerWeapon->damage; }
  int Charges(const Battler* b) const { return b->battlerWeapon->charges; }
  bool Armed(const Battler* b) const { return b->battlerWeapon->HasWeapon(); }
  // Runs the frames that pending sequences (death, discards) need.
  void Settle(double seconds = 1.0) { world.Advance(seconds); }
};

// Effect records made in code: `Make<Block>(Block::TYPE::ALL, [](Block& e) { e.block = 3; })`.
template <typename T, typename Setup>
std::shared_ptr<const T> Make(Setup setup) {
  auto effect = std::make_shared<T>();
  setup(*effect);
  return effect;
}

// The (class, value) pairs the effect tests have a case for; the coverage check compares them
// with the registry. A class without an enumeration is marked with the value "".
class EffectCoverage {
 public:
  static std::set<std::pair<std::string, std::string>>& Marked();
  static bool Mark(const std::string& className, const std::vector<std::string>& values);
};

// One row of an effect's table: the enumeration value (or "" for a class without one) and a run
// against a fresh battle.
struct EffectCase {
  std::string value;
  std::function<void(EffectFixture&)> run;
};
std::vector<std::string> CaseValues(const std::vector<EffectCase>& cases);
// Each case in its own fresh battle, named in any failure.
void RunCases(const std::vector<EffectCase>& cases);

}  // namespace effecttest

// Declares the case table of one effect class, marks its values as covered, and runs it as the
// test Effect<Class>.EveryValue. The table follows as the body of <Class>Cases().
#define EFFECT_CASES(Class)                                                             \
  const std::vector<effecttest::EffectCase>& Class##Cases();                            \
  [[maybe_unused]] static const bool Class##Marked =                                    \
      effecttest::EffectCoverage::Mark(#Class, effecttest::CaseValues(Class##Cases())); \
  TEST(Effect##Class, EveryValue) {                                                     \
    effecttest::RunCases(Class##Cases());                                               \
  }                                                                                     \
  const std::vector<effecttest::EffectCase>& Class##Cases()
