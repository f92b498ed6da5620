#pragma once

#include <string>

#include "Battler/BattlerWeapon.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class Battler;
class LineGroup;

// Shows one fighter's weapon: its face, damage and charge texts, the attack animations and lunge,
// an enemy's target lines and spoken moves, as the fighter's BattlerWeapon reports them.
class BattlerWeaponView : public engine::Behaviour, public BattlerWeapon::Listener {
 public:
  engine::Ref<LineGroup> lineGroup;
  engine::Ref<engine::Node> weaponGroup;
  engine::Ref<engine::Node> image;
  engine::Ref<engine::Node> damageText;
  engine::Ref<engine::Node> damageIcon;
  engine::Ref<engine::Node> chargeText;
  engine::Ref<engine::Node> greenPlus;   // template
  engine::Ref<engine::Node> redMinus;    // template
  engine::Ref<engine::Node> rechargeFx;  // template

  // Starts showing the fighter's weapon and everything that happens to it.
  void Attach(Battler& owner);
  void OnWeaponEvent(const BattlerWeaponEvent& event) override;

  // The weapon card's rules text with what the icon shows: the damage of the next attack (no
  // target yet) and the charges left.
  std::string GetDescription() const;
  // The fighter's move in the enemy turn, with the turn's beats: 0.3 s after a special move that
  // did something, 0.2 s of lunge before an attack lands.
  engine::Routine PlayEnemyAttack();
  // What the screen reader says of a blow that landed: in full who struck whom for how much and
  // the health left; with brief announcements only the target and its loss. A kill is said too.
  static std::string HitAnnouncement(const Battler& attacker, const Battler& target, int dealt, bool brief);

  void Update() override;
  void OnDestroy() override;

 private:
  const BattlerWeapon* Model() const;
  int Row() const;
  void RefreshTexts();
  void ShowDamage(bool shown);
  void ShowFace();
  void Feedback(const engine::Ref<engine::Node>& fx, const char* sound);
  void Lunge(bool ranged);
  engine::Ref<Battler> battler_;
  int shownDamage_ = -1000;
  // Where the portrait rests between lunges, and the lunge still out: one begun before the last
  // came back returns to that rest, so the portrait never drifts off its slot.
  float lungeRestX_ = 0;
  engine::Tween lunge_;
};
