/*
 * Puts a fighter's weapon on screen and into sound and speech. Attach subscribes to the weapon,
 * and from then on OnWeaponEvent answers its reports, reading the current card, damage, charges
 * and uses back from the weapon. Two paths run outside those reports: Update polls the damage
 * while its text is shown, and PlayEnemyAttack drives the rules itself, calling the weapon's move
 * and attack steps with waits between them. Those calls report back through OnWeaponEvent, so the
 * routine draws nothing of its own.
 */
#include "Battler/BattlerWeaponView.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Battler/AnimationRunner.h"
#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Data/SaveData.h"
#include "Player/PlayerState.h"
#include "Settings/MotionSettings.h"
#include "UI/Display.h"
#include "UI/FxGroup.h"
#include "UI/LineGroup.h"
#include "Utils/CardUtils.h"
#include "engine/core/World.h"

using Kind = BattlerWeaponEvent::Kind;

// The old weapon is left while battler_ still names its fighter; once battler_ is replaced there
// is no way back to it, and it would go on reporting here. Attaching the same fighter twice leaves
// one subscription.
void BattlerWeaponView::Attach(Battler& owner) {
  if (battler_ && battler_->battlerWeapon) battler_->battlerWeapon->Unsubscribe(*this);
  battler_ = &owner;
  owner.battlerWeaponView = this;
  if (owner.battlerWeapon) owner.battlerWeapon->Subscribe(*this);
}

// The weapon keeps a plain pointer to its listener, so the view has to leave the list before it is
// gone.
void BattlerWeaponView::OnDestroy() {
  if (battler_ && battler_->battlerWeapon) battler_->battlerWeapon->Unsubscribe(*this);
}

// Null before Attach and for a fighter without a weapon, so callers test the result before reading
// it.
const BattlerWeapon* BattlerWeaponView::Model() const {
  return battler_ ? battler_->battlerWeapon.get() : nullptr;
}

int BattlerWeaponView::Row() const {
  return battler_ ? battler_->GetIndex() : -1;
}

namespace {
// Without a player or save data the answer is false, which gives the full sentence.
bool BriefAnnouncements() {
  const PlayerState* player = PlayerState::instance;
  return player && player->saveData && player->saveData->settings.briefAnnouncements;
}

// A fighter as the reader names it in combat: an enemy by its slot too, since a wave may bring
// two of a kind.
std::string SpokenName(const Battler& battler) {
  // A hero slot with no crew data yields an empty name.
  if (battler.isHero)
    return battler.crewData ? CardUtils::Translate(battler.crewData->GetName()) : std::string();
  static const char* const enemyWords[] = {"TOP_ENEMY", "MIDDLE_ENEMY", "BOTTOM_ENEMY"};
  // Clamped to keep the table read in range: an index of -1 is spoken as the top enemy, 3 as the
  // bottom one.
  const int index = std::clamp(battler.GetIndex(), 0, 2);
  return CardUtils::Translate(enemyWords[index]) + " " + battler.GetName();
}
}  // namespace

std::string BattlerWeaponView::HitAnnouncement(const Battler& attacker, const Battler& target, int dealt,
                                               bool brief) {
  const BattlerHealth* health = target.battlerHealth.get();
  // Health is read as it stands now, so the blow must already have been applied. A target without
  // a health object is not called defeated, and its health is left out.
  const bool killed = health && health->health <= 0;
  std::string text;
  if (brief) {
    text = SpokenName(target) + " " + CardUtils::Signed('-', dealt);
  } else {
    text = CardUtils::Translate("DAMAGE_DEALT");
    text = CardUtils::ReplaceAll(text, "{ENEMY}", SpokenName(attacker));
    text = CardUtils::ReplaceAll(text, "{DAMAGE}", std::to_string(dealt));
    text = CardUtils::ReplaceAll(text, "{TARGET}", SpokenName(target));
    // With 4 of 10 health left this adds the word for health and "4/10". A kill skips it, as the
    // word for defeated follows instead.
    if (health && !killed)
      text += ", " + CardUtils::Translate("HEALTH") + " " + std::to_string(health->health) + "/" +
              std::to_string(health->maxHealth);
  }
  if (killed) text += ", " + CardUtils::Translate("DEFEATED");
  return text;
}

void BattlerWeaponView::OnWeaponEvent(const BattlerWeaponEvent& event) {
  const BattlerWeapon* weapon = Model();
  // Past this test battler_ is known to be set, which is why the cases below use it unchecked.
  if (!weapon) return;
  switch (event.kind) {
    case Kind::Equipping:
      AudioManager::PlaySound("ArmWeapon");
      break;
    case Kind::Equipped:
      ShowFace();
      ShowDamage(true);
      Display::Show(chargeText, true);
      // Comes after the card is in hand, so both texts take the new weapon's numbers.
      RefreshTexts();
      break;
    case Kind::Unequipped:
      Display::Show(weaponGroup, false);
      Display::Show(image, false);
      break;
    case Kind::Broken:
      break;
    case Kind::DamageRaised:
      Feedback(greenPlus, "PowerUp");
      RefreshTexts();
      break;
    case Kind::DamageLowered:
      Feedback(redMinus, "Error");
      RefreshTexts();
      break;
    case Kind::ChargesGained:
      Feedback(rechargeFx, "Lightning");
      RefreshTexts();
      break;
    case Kind::ChargesChanged:
      RefreshTexts();
      break;
    case Kind::UsesGained:
      // Undoes the dimming that Attacked applies when the uses run out.
      Display::SetAlpha(image, 1);
      Feedback(rechargeFx, "Lightning");
      break;
    case Kind::Readied:
      Display::SetAlpha(image, 1);
      break;
    case Kind::Attacking:
      AnimationRunner::Run(event.animation, false, event.flag, battler_->portrait.Get());
      break;
    case Kind::Hit:
      // An enemy's blow, said as it lands.
      if (event.flag && event.fighter)
        CardUtils::Speak(HitAnnouncement(*battler_, *event.fighter, event.amount, BriefAnnouncements()));
      break;
    case Kind::Attacked:
      // Flagged blows are spoken at Hit and unflagged ones here, which keeps one blow from being
      // announced twice.
      if (!event.flag) {
        // A hero's blow, said before the hooks it sets off; its weapon dims once it has no use
        // left this turn.
        if (event.fighter)
          CardUtils::Speak(HitAnnouncement(*battler_, *event.fighter, event.amount, BriefAnnouncements()));
        // One use left keeps the image at full strength; none left dims it to half until Readied,
        // UsesGained or a newly shown face restores it.
        Display::SetAlpha(image, weapon->uses > 0 ? 1.0f : 0.5f);
      }
      break;
    case Kind::MoveChosen:
      ShowFace();
      Display::Show(chargeText, false);
      ShowDamage(event.flag);
      // A move without a damage leaves the old number in the hidden text. Update skips hidden text
      // too, so the number is rewritten when a later event shows it.
      if (event.flag) RefreshTexts();
      break;
    case Kind::MoveCopied:
      if (weapon->cardData) Display::SetSprite(image, weapon->cardData->GetIcon());
      ShowDamage(true);
      // This also writes the charge text but does not show it, so a charge text hidden by
      // MoveChosen stays hidden.
      RefreshTexts();
      Feedback(rechargeFx, "Lightning");
      break;
    case Kind::LinesHidden:
      if (lineGroup) lineGroup->HideRow(Row());
      break;
    case Kind::LineShown:
      // The row is this fighter's own position; the amount is the crew slot at the other end of
      // the line.
      if (lineGroup) lineGroup->ShowRow(Row(), event.amount);
      break;
    case Kind::Lunged:
      Lunge(event.flag);
      break;
    case Kind::RobotRepaired:
    case Kind::RobotBoosted: {
      std::string text =
          CardUtils::Translate(event.kind == Kind::RobotRepaired ? "BOOST_HEALTH" : "BOOST_ATTACK");
      text = CardUtils::ReplaceAll(text, "{ENEMY}", battler_->GetName());
      CardUtils::Speak(CardUtils::ReplaceAll(text, "{TARGET}", "Robot"));
      break;
    }
  }
}

void BattlerWeaponView::ShowFace() {
  const BattlerWeapon* weapon = Model();
  Display::Show(weaponGroup, true);
  Display::Show(image, true);
  // The image may still be dimmed from the previous weapon's last use, so its strength is reset
  // with the new face.
  Display::SetAlpha(image, 1);
  if (weapon && weapon->cardData) Display::SetSprite(image, weapon->cardData->GetIcon());
}

void BattlerWeaponView::Lunge(bool ranged) {
  if (!battler_ || !battler_->content || MotionSettings::IsReduced()) return;
  // The rest position is read only when no lunge is running; read midway, it would be a displaced
  // one. With a rest of 100 a ranged lunge goes to 120, and a second one begun at 112 still
  // returns to 100.
  if (!lunge_.IsActive()) lungeRestX_ = battler_->content->anchoredPosition.x;
  const float restX = lungeRestX_;
  // The tween can finish after the view is gone, so the callback holds references and tests the
  // view before storing the way back. Keeping the return in lunge_ makes it count as part of the
  // running lunge.
  engine::Ref<BattlerWeaponView> self(this);
  engine::Ref<engine::Node> content = battler_->content;
  lunge_ =
      Display::MoveX(content, restX + (ranged ? 20.0f : -10.0f), 0.2f).OnComplete([self, content, restX] {
        if (self) self->lunge_ = Display::MoveX(content, restX, 0.2f);
      });
}

engine::Routine BattlerWeaponView::PlayEnemyAttack() {
  // Held in the routine itself: after a wait the code goes through this reference and touches no
  // member of the view.
  engine::Ref<Battler> owner = battler_;
  if (!owner || !owner->battlerWeapon || !owner->battlerWeapon->HasWeapon()) co_return;
  if (owner->battlerWeapon->IsSpecialMove()) {
    // The move has already applied when the call returns; the result decides just whether the turn
    // pauses.
    if (owner->battlerWeapon->RunEnemyMove()) co_await engine::Wait(0.3);
    co_return;
  }
  // With nothing to hit the routine ends here, without the wait and without RunEnemyAttack, which
  // relies on the target committed by this step.
  if (!owner->battlerWeapon->StartEnemyAttack()) co_return;
  co_await engine::Wait(0.2);
  // The fighter is tested again because 0.2 s have passed since the last look.
  if (owner) owner->battlerWeapon->RunEnemyAttack();
}

void BattlerWeaponView::Feedback(const engine::Ref<engine::Node>& fx, const char* sound) {
  FxGroup::SpawnAt(fx, image.Get());
  AudioManager::PlaySound(sound);
}

// Empty without a card. Damage is asked for with no target, as in RefreshTexts, so the text and
// the icon agree.
std::string BattlerWeaponView::GetDescription() const {
  const BattlerWeapon* weapon = Model();
  if (!weapon || !weapon->cardData) return {};
  const CardData& card = *weapon->cardData;
  // An enemy's armour or special move shows no damage on its icon, so neither does its text.
  const auto kind = card.GetWeaponType();
  const bool showDamage =
      battler_->isHero || (kind != CardData::WEAPON_TYPE::ARMOUR && kind != CardData::WEAPON_TYPE::OTHER);
  // A move is made once and never wears out: its charges would always read 0. Its damage is
  // compared with what it was chosen with, not with its record's 0.
  return CardUtils::GetDescription(card, weapon->GetDamage(nullptr), weapon->charges, showDamage,
                                   card.GetColor(), false, battler_->isHero,
                                   battler_->isHero ? std::nullopt : std::optional<int>(weapon->moveDamage));
}

void BattlerWeaponView::ShowDamage(bool shown) {
  Display::Show(damageText, shown);
  Display::Show(damageIcon, shown);
}

void BattlerWeaponView::RefreshTexts() {
  const BattlerWeapon* weapon = Model();
  if (!weapon) return;
  // Remembered so that Update can tell a later change from what is already written.
  shownDamage_ = weapon->GetDamage(nullptr);
  Display::SetText(damageText, std::to_string(shownDamage_));
  Display::SetText(chargeText, std::to_string(weapon->charges));
}

void BattlerWeaponView::Update() {
  // Bonuses from other fighters move the damage without the weapon hearing of it.
  const BattlerWeapon* weapon = Model();
  // Hidden damage is not polled.
  if (!weapon || !weapon->cardData || !Display::IsShown(damageText)) return;
  // If the text says 4 and another fighter's bonus makes it 6, the text is written once and then
  // left alone until the value moves again. Charges are not polled; they change on screen through
  // events.
  const int shown = weapon->GetDamage(nullptr);
  if (shown != shownDamage_) {
    shownDamage_ = shown;
    Display::SetText(damageText, std::to_string(shown));
  }
}
