/*
 * Runs one fighter's slot in a battle, for a hero or an enemy. An Init fills the slot from a crew
 * member or enemy record and builds its effects; the On... methods then offer each battle event to
 * those effects and mostly to the weapon card's as well. What concerns the whole battle is passed
 * to the Field, and most such methods do nothing or return a neutral value without one. Death is
 * split into DeathStart and, 0.2 seconds later, DeathEnd. A hero's counters are written straight
 * into the crew member given to Init.
 */
#include "Battler/Battler.h"

#include <algorithm>
#include <cmath>

#include "AudioManager/AudioManager.h"
#include "Battler/BattlerHealthView.h"
#include "Battler/BattlerXP.h"
#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "Player/PlayerHand.h"
#include "Settings/MotionSettings.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "UI/UniveralTooltip.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "engine/access/AccessibleElement.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

// A fighter's own effects in list order, then its weapon card's. Effects may change the lists
// while they run, so entries are read one at a time.
template <typename F>
void ForEachEffect(Battler& battler, bool withWeapon, F f) {
  ::Battle* battle = battler.GetFieldBattle();
  // Outside a battle no effect runs, so an Init there fills the slot without summon effects.
  if (!battle) return;
  // The size is read again on each pass: an effect that adds another has it run in the same event,
  // and a list cleared halfway ends the loop. Iterators would not survive such a change.
  for (size_t i = 0; i < battler.effects.size(); ++i) {
    // A local copy of the pointer, so the entry in use does not depend on the list staying as it
    // is.
    CardEffectPtr effect = battler.effects[i];
    if (effect) f(*effect, *battle);
  }
  if (!withWeapon || !battler.battlerWeapon || !battler.battlerWeapon->cardData) return;
  // Looked up only after the fighter's own effects have run, as one of them may have removed the
  // weapon. The local pointer holds on to the card while its effects run.
  CardDataPtr card = battler.battlerWeapon->cardData;
  for (const auto& effect : card->GetEffects())
    if (effect) f(*effect, *battle);
}

bool ScreenReaderActive() {
  return engine::ScreenReader::Get().IsActive();
}

}  // namespace

bool Battler::IsAlive() const {
  // Health alone is not enough: RemoveCrewData leaves the number untouched, and the data test is
  // what makes a freed slot count as not alive.
  return battlerHealth && battlerHealth->health > 0 && (crewData || enemyData);
}

bool Battler::IsShown() const {
  return GetNode().IsActiveInHierarchy();
}

bool Battler::IsClickable() const {
  return Display::CanClick(accessibleButton.Get());
}

TargetSlot Battler::GetTargetSlot() const {
  TargetSlot slot;
  slot.isHero = isHero;
  // A borrowed pointer: the slot must not be used after the weapon has let go of its card.
  slot.weapon = battlerWeapon && battlerWeapon->cardData ? battlerWeapon->cardData.get() : nullptr;
  return slot;
}

// Gives -1 without a field; callers that need a position clamp it to 0.
int Battler::GetIndex() const {
  const Field* field = GetField();
  return field ? field->RowOf(*this) : -1;
}

std::string Battler::GetName() const {
  if (crewData) return crewData->GetName();
  if (enemyData) return enemyData->GetName();
  return {};
}

void Battler::Init(CrewMember& member) {
  AudioManager::PlaySound("Place");
  // A hero already in the slot is handed back first, while crewMember still points to that hero.
  if (Field* field = GetField(); crewMember && crewData && field) field->ReturnHero(*crewMember);
  // The member is kept by address and written to during the battle, so it must outlive its stay in
  // this slot.
  crewMember = &member;
  crewData =
      CollectionManager::instance ? CollectionManager::instance->GetCrewData(member.crewName) : nullptr;
  // Rebuilt from the member's implants. Names the collection does not know are left out, so an
  // index into effects need not be the same index into implants.
  effects.clear();
  if (CollectionManager::instance) {
    for (const auto& implant : member.implants)
      if (auto effect = CollectionManager::instance->GetImplant(implant)) effects.push_back(effect);
  }
  Display::SetSprite(portrait, crewData ? crewData->GetPortrait() : std::string());
  EmptyState(false);
  if (battlerHealth) battlerHealth->Init(member.health, member.maxHealth);
  battlerXP->Init(member);
  isHero = true;
  UpdateImplantBoxes();
  // Comes after the effects, health and side are set, since summon effects are given this fighter
  // to work on.
  OnSummon();
  RefreshReadingOrder();
  Display::PunchScale(content, {0.1f, 0.1f, 0}, 0.2f, 10, 1);
}

void Battler::TakeBattleContent(SaveData& save, CollectionManager* catalog) {
  saveData = &save;
  if (!catalog) return;
  battlerWeapon->defaultMeleeAnimation = catalog->GetAnimation("Melee");
  battlerWeapon->defaultRangedAnimation = catalog->GetAnimation("Ranged");
  battlerHealth->burnAnimation = catalog->GetAnimation("Burn");
  // Depends on isHero, so the side must be settled before this call. Loot is only given out in the
  // enemy branch of DeathEnd.
  if (!isHero) battlerHealth->lootCard = catalog->GetCardData("Loot");
}

void Battler::Init(const EnemyDataPtr& enemy, int health) {
  GetNode().SetActive(true);
  enemyData = enemy;
  Display::SetSprite(portrait, enemy ? enemy->GetPortrait() : std::string());
  EmptyState(false);
  // An enemy starts at full health: the one number is both its current and its maximum health.
  if (battlerHealth) battlerHealth->Init(health, health);
  // The list is copied, so effects added to this fighter later do not end up in the enemy's
  // record.
  effects = enemy ? enemy->GetEffects() : std::vector<CardEffectPtr>();
  isHero = false;
  isBoss = enemy && enemy->IsBoss();
  if (isBoss) {
    Display::SetSprite(healthIcon, bossHealth);
    Display::SetSprite(frame, bossFrame);
    if (frame) frame->sizeDelta = {90, 54};
    Display::SetSprite(accessibleButton, bossFrameYellow);
  }
  UpdateImplantBoxes();
  RefreshReadingOrder();
  OnSummon();
}

// Swaps the slot between its free-slot button (true) and the fighter's group (false). Only the
// display changes; the data is left to the caller.
void Battler::EmptyState(bool active) {
  Display::Show(emptyButton, active);
  // An empty slot is read as its free-slot button alone.
  if (accessibleButton) engine::AccessibleElement::Of(*accessibleButton).ignored = active;
  Display::Show(fighterGroup, !active);
  if (active && emptyButton) {
    const int index = std::max(GetIndex(), 0);
    Display::SetText(emptyButton,
                     CardUtils::GetPositionText(index) + " " + CardUtils::Translate("FREE_SLOT"));
  }
}

void Battler::RemoveCrewData() {
  // Has to come before the pointers are cleared, because the field needs the member that is
  // returned.
  if (Field* field = GetField(); crewMember && field) field->ReturnHero(*crewMember);
  crewData = nullptr;
  crewMember = nullptr;
  // The XP part holds its own pointer to the member and would otherwise go on pointing to the hero
  // who left.
  battlerXP->crewMember = nullptr;
  EmptyState(true);
  effects.clear();
  UpdateImplantBoxes();
}

void Battler::AddEffect(CardEffectPtr effect) {
  effects.push_back(std::move(effect));
  UpdateImplantBoxes();
}

void Battler::OnTurnStart() {
  if (IsAlive()) {
    if (battlerHealth) battlerHealth->OnTurnStart();
    if (battlerWeapon) battlerWeapon->OnTurnStart();
    ForEachEffect(*this, true,
                  [this](const CardEffect& e, ::Battle& battle) { e.OnTurnStart(battle, *this); });
  } else if (CardUtils::HasTag("LIFE_LINK", *this)) {
    turnsDead += 1;
    Display::Show(deathImage, true);
    Display::SetSprite(deathImage, hourGlass);
    if (turnsDead == 2) {
      if (battlerHealth) battlerHealth->Revive();
      Display::SetSprite(deathImage, skull);
      turnsDead = 0;
    }
  }
  UpdateCardCount(0);
}

void Battler::OnTurnEnd() {
  ForEachEffect(*this, true, [this](const CardEffect& e, ::Battle& battle) { e.OnTurnEnd(battle, *this); });
}

void Battler::OnBlock() {
  ForEachEffect(*this, true, [this](const CardEffect& e, ::Battle& battle) { e.OnBlock(battle, *this); });
}

// Only the fighter's own effects hear of the summoning; the weapon card's are left out.
void Battler::OnSummon() {
  ForEachEffect(*this, false, [this](const CardEffect& e, ::Battle& battle) { e.OnSummon(battle, *this); });
}

void Battler::OnCardPlayed(CardCore& card) {
  ForEachEffect(*this, true, [this, &card](const CardEffect& e, ::Battle& battle) {
    e.OnCardPlayed(battle, *this, card);
  });
  const Field* field = GetField();
  const int played = field ? field->PlayedThisTurn() : 0;
  // The extra 1 stands for the card being played, on top of the number the field reports.
  UpdateCardCount(played + 1);
}

bool Battler::OnCardDiscarded(CardCore& card) {
  bool result = true;
  ForEachEffect(*this, true, [this, &card, &result](const CardEffect& e, ::Battle& battle) {
    // The effect is called on the left of the &&, so each one runs even after an earlier one
    // returned false. One false makes the whole result false, and with no effects it stays true.
    result = e.OnCardDiscarded(battle, *this, card) && result;
  });
  return result;
}

void Battler::OnCardCreated(CardCore& card) {
  ForEachEffect(*this, true, [this, &card](const CardEffect& e, ::Battle& battle) {
    e.OnCardCreated(battle, *this, card);
  });
}

void Battler::OnColorChange(CardData::COLOR lastColor) {
  ForEachEffect(*this, true, [this, lastColor](const CardEffect& e, ::Battle& battle) {
    e.OnColorChange(battle, *this, lastColor);
  });
}

void Battler::OnMove() {
  // A fallen fighter can be moved too, when its side is reordered; that triggers neither effects
  // nor burn.
  if (!IsAlive()) return;
  RefreshReadingOrder();
  ForEachEffect(*this, true, [this](const CardEffect& e, ::Battle& battle) { e.OnMove(battle, *this); });
  // Burn runs after the move effects, so it works with whatever they changed.
  if (battlerHealth) battlerHealth->RunBurn();
}

void Battler::OnWeaponBreak() {
  ForEachEffect(*this, true,
                [this](const CardEffect& e, ::Battle& battle) { e.OnWeaponBreak(battle, *this); });
}

void Battler::OnDamageTaken(Battler* source, int damage) {
  ForEachEffect(*this, true, [this, source, damage](const CardEffect& e, ::Battle& battle) {
    e.OnDamageTaken(battle, *this, source, damage);
  });
}

void Battler::OnDeath() {
  ForEachEffect(*this, true, [this](const CardEffect& e, ::Battle& battle) { e.OnDeath(battle, *this); });
}

void Battler::HandleClick() {
  if (Field* field = GetField()) field->SlotClicked(*this);
}

// Meant for the whole side during a choice: the chosen hero gets true and moves forward, the
// others get false and are dimmed. Both lose their button until CancelSelected.
void Battler::SetSelected(bool selected) {
  selected_ = selected;
  Display::SetAlpha(content, selected ? 1.0f : 0.5f);
  Display::SetInteractable(accessibleButton, false);
  // Reduced motion: the selected hero stays in place; the dimmed others show the choice.
  const bool still = MotionSettings::IsReduced();
  Display::MoveX(content, selected && !still ? 10.0f : 0.0f, still ? 0.0f : 0.2f);
  if (UniveralTooltip::instance) UniveralTooltip::instance->Hide();
}

void Battler::CancelSelected(bool wasSelected) {
  Display::SetAlpha(content, 1);
  Display::SetInteractable(accessibleButton, true);
  // Only the hero that was moved forward is moved back; the others have just their alpha and
  // button restored.
  if (wasSelected) Display::MoveX(content, 0, MotionSettings::IsReduced() ? 0.0f : 0.2f);
  selected_ = false;
}

void Battler::SetTargetable(bool targetable) {
  canTarget = targetable;
  Display::SetAlpha(content, targetable ? 1.0f : 0.5f);
  Display::SetInteractable(accessibleButton, targetable);
  Display::SetInteractable(emptyButton, targetable);
  for (auto& box : implantBoxes) {
    Display::SetInteractable(box, false);
    if (ScreenReaderActive()) Display::Show(box, false);
  }
  // With the reader on, slots that cannot be chosen are switched off so that it walks only the
  // possible targets. The flag is set only for nodes that were active, so a slot hidden for
  // another reason is not brought back later.
  if (ScreenReaderActive() && !targetable && GetNode().IsActiveSelf()) {
    GetNode().SetActive(false);
    hiddenForReader_ = true;
  }
}

void Battler::RestoreHidden() {
  // Asks the flag and not the reader, so a slot hidden here comes back even if the reader was
  // switched off meanwhile.
  if (!hiddenForReader_) return;
  hiddenForReader_ = false;
  GetNode().SetActive(true);
}

void Battler::CancelTargetable() {
  // The slot is made active again before its parts are reset.
  RestoreHidden();
  canTarget = true;
  Display::SetAlpha(content, 1);
  Display::SetInteractable(accessibleButton, true);
  Display::SetInteractable(emptyButton, true);
  for (size_t i = 0; i < implantBoxes.size(); ++i) {
    Display::SetInteractable(implantBoxes[i], true);
    if (ScreenReaderActive()) Display::Show(implantBoxes[i], i < effects.size());
  }
}

void Battler::UpdateCardCount(int cardsPlayed) {
  if (!CardUtils::HasTag("THREE_CARD_LIMIT", *this) || CanvasManager::IsMobile()) return;
  // Saves setting the same text again, but only while the box is visible; a hidden box is shown
  // again even for an unchanged count.
  if (cardsPlayed == shownCardCount_ && Display::IsShown(numberBox)) return;
  shownCardCount_ = cardsPlayed;
  Display::Show(numberBox, true);
  const std::string n = std::to_string(cardsPlayed);
  // Counts below 3 are plain and 3 or more are coloured, marking that the limit is reached.
  Display::SetText(numberText, cardsPlayed >= 3 ? std::string("<color=#e40058>") + n + "</color>" : n);
}

// Brings the boxes in line with the effects list: box i shows effect i, and boxes past the end are
// hidden. Call it after each change of effects; the number box and status text are refreshed along
// with it.
void Battler::UpdateImplantBoxes() {
  for (size_t i = 0; i < implantBoxes.size(); ++i) {
    const bool has = i < effects.size() && effects[i];
    Display::Show(implantBoxes[i], has);
    if (!has) continue;
    Display::SetSprite(implantIcons[i], effects[i]->GetIcon());
    if (implantBoxes[i]) {
      auto& element = engine::AccessibleElement::Of(*implantBoxes[i]);
      element.text = CardUtils::TranslateTemplate(effects[i]->GetDescription());
      element.readOwnLabel = false;
    }
  }
  if (CardUtils::HasTag("THREE_CARD_LIMIT", *this)) {
    // No real count is -1, so the call below does not take its early return and draws the 0.
    shownCardCount_ = -1;
    UpdateCardCount(0);
  } else if (!CardUtils::HasTag("TURN_LIMIT", *this)) {
    Display::Show(numberBox, false);
  }
  if (battlerHealthView) battlerHealthView->UpdateStatusText();
}

void Battler::RefreshReadingOrder() {
  const int index = std::max(GetIndex(), 0);
  // Heroes in rows 0 to 2 get 0, 2 and 4, enemies 6, 8 and 10, so the crew is read before the
  // enemies.
  readingOrder = isHero ? 2 * index : 2 * (index + 3);
  // The slots of a side are siblings: the reader walks them by their places on the field, and in
  // each slot the fighter comes before its effect boxes.
  auto& order = engine::AccessibleElement::Of(GetNode());
  order.readingOrder = readingOrder;
  order.readOwnLabel = false;  // the slot only orders; its button speaks for the fighter
  if (ScreenReaderActive()) engine::ScreenReader::Get().RecomputeReadingOrder();
}

void Battler::UpdateAccessibleLabel() {
  static const char* const crewWords[] = {"TOP_CREW", "MIDDLE_CREW", "BOTTOM_CREW"};
  static const char* const enemyWords[] = {"TOP_ENEMY", "MIDDLE_ENEMY", "BOTTOM_ENEMY"};
  // The word tables have three entries, so a missing row (-1) is read as the top one instead of
  // indexing outside them.
  const int index = std::clamp(GetIndex(), 0, 2);
  const BattlerHealth* h = battlerHealth.get();
  const BattlerWeapon* w = battlerWeapon.get();
  // Without a health part the previous label stays.
  if (!h) return;
  std::string label;
  if (isHero && !crewData) {
    // A free slot during the set-up: where it is and that a hero can go there.
    label = CardUtils::Translate(crewWords[index]) + ", " + CardUtils::Translate("EMPTY_SLOT");
  } else if (isHero) {
    label = CardUtils::Translate(crewWords[index]) + ", " +
            (crewData ? CardUtils::Translate(crewData->GetName()) : "") + ", " +
            CardUtils::Format("{0} {1}/{2} ", {CardUtils::Translate("HEALTH"), std::to_string(h->health),
                                               std::to_string(h->maxHealth)});
    // Block, burn and freeze are named only when above 0, which keeps the spoken label short.
    if (h->block > 0)
      label += CardUtils::Format(", {0} {1}", {CardUtils::Translate("BLOCK"), std::to_string(h->block)});
    if (h->burn > 0)
      label += CardUtils::Format(", {0} {1}", {CardUtils::Translate("BURN"), std::to_string(h->burn)});
    if (h->freeze > 0)
      label += CardUtils::Format(", {0} {1}", {CardUtils::Translate("FROZEN"), std::to_string(h->freeze)});
    if (w && w->cardData) {
      label += CardUtils::GetWeaponAudioDescription(*w->cardData, w->GetDamage(nullptr), w->charges);
      label += std::string(", ") + CardUtils::Translate(w->canTarget ? "CAN_ATTACK" : "CANNOT_ATTACK");
    }
  } else {
    label = CardUtils::Translate(enemyWords[index]) + ", " + GetName() + ", " +
            CardUtils::Format("{0} {1}/{2}, ", {CardUtils::Translate("HEALTH"), std::to_string(h->health),
                                                std::to_string(h->maxHealth)});
    if (w && w->cardData) {
      const auto type = w->cardData->GetWeaponType();
      if (type == CardData::WEAPON_TYPE::ARMOUR) {
        label += CardUtils::Format("{0} {1}, ", {CardUtils::Translate("BLOCK"), std::to_string(h->block)});
      } else if (type == CardData::WEAPON_TYPE::OTHER) {
        label += CardUtils::GetDescription(w->cardData->GetEffects());
      } else {
        label += CardUtils::GetWeaponAudioDescription(*w->cardData, w->GetDamage(nullptr), -1);
        // A negative target means none is chosen, and the label then says nothing about it.
        if (w->target >= 0)
          label += std::string(", ") + CardUtils::Translate("TARGET") + " " +
                   CardUtils::Translate(crewWords[std::clamp(w->target, 0, 2)]);
      }
    }
  }
  accessibleLabel = label;
  Display::SetText(accessibleButton, label);
}

void Battler::Update() {
  Field* field = GetField();
  if (CardUtils::HasTag("TURN_LIMIT", *this)) {
    if (field && field->TurnRunning()) {
      Display::Show(numberBox, true);
      const double elapsed = engine::Time::time() - field->TurnStartTime();
      // Counts down from 30 in rounded seconds: at 24.6 seconds elapsed rounds to 25 and leaves 5,
      // which is below 6 and coloured. Because of the rounding, 0 is reached at about 29.5
      // seconds.
      const int remaining = 30 - static_cast<int>(std::nearbyint(elapsed));
      // Runs every frame, but the text is only set when the shown second changes.
      if (remaining != shownRemaining_) {
        shownRemaining_ = remaining;
        const std::string n = std::to_string(remaining);
        std::string text;
        if (CanvasManager::IsMobile()) {
          text = remaining < 6 ? CardUtils::Translate("TIME") + ": <color=#e40058>" + n + "</color>"
                               : CardUtils::Translate("TIME") + ": " + n;
        } else {
          text = remaining < 6 ? std::string("<color=#e40058>") + n + "</color>" : n;
        }
        Display::SetText(numberText, text);
      }
      if (remaining <= 0) field->ForceEndTurn();
    } else {
      Display::Show(numberBox, false);
      // A value the countdown does not show, so the next turn sets its text even if it starts on
      // the number last seen.
      shownRemaining_ = -1000;
    }
  }
  // Rebuilt every frame while the reader is on, so the label follows health, weapon and target
  // without those having to report changes.
  if (ScreenReaderActive()) UpdateAccessibleLabel();
}

bool Battler::HasTag(CardTag tag) const {
  return CardUtils::HasTag(tag, *this);
}

::Battle* Battler::HookBattle() const {
  return GetFieldBattle();
}

void Battler::RecordHealth(int health, int maxHealth) {
  if (!isHero || !crewMember) return;
  // The saved maximum is capped like every counter; health never exceeds it.
  crewMember->maxHealth = std::clamp(maxHealth, 1, SaveJson::maxCount);
  crewMember->health = std::clamp(health, 0, crewMember->maxHealth);
}

void Battler::RecordStats(const BattlerHealth& hit, Battler* source, int total) {
  Field* field = GetField();
  if (!field) return;
  // Relies on the health already being lowered by this hit.
  const bool killed = hit.health == 0;
  field->CountHit(isHero, total, killed);
  if (isHero) {
    if (crewMember) {
      SaveJson::AddCount(crewMember->damageTaken, total);
      if (killed) SaveJson::AddCount(crewMember->totalDeaths, 1);
    }
    return;
  }
  if (source && source->crewMember) {
    SaveJson::AddCount(source->crewMember->damageDealt, total);
    // Damage to a clone counts for the hero who dealt it, but killing one adds no kill.
    if (killed && !hit.isClone) SaveJson::AddCount(source->crewMember->totalKills, 1);
  }
}

void Battler::Blocked() {
  OnBlock();
  if (Field* field = GetField(); field && field->FieldHand()) field->FieldHand()->OnBlock();
}

void Battler::DamageTaken(Battler* source, int damage) {
  // For a hero the hand hears of the damage before the fighter's own effects do.
  if (Field* field = GetField(); isHero && field && field->FieldHand())
    field->FieldHand()->OnDamageTaken(damage);
  OnDamageTaken(source, damage);
}

void Battler::AwardKill(Battler* source) {
  const Field* field = GetField();
  if (!field) return;
  const SaveData* save = field->RunSave();
  // An index of 3 gives 40 XP, and without a save the award is 10.
  const int award = (save ? save->GetTotalIndex() : 0) * 10 + 10;
  if (source && source->isHero) {
    source->battlerXP->AddXp(award);
  } else if (!source) {
    const std::vector<Battler*> crew = field->GetCrew();
    if (crew.empty()) return;
    const int share = award / static_cast<int>(crew.size());
    for (Battler* hero : crew) hero->battlerXP->AddXp(share);
  }
}

void Battler::KillAll() {
  if (Field* field = GetField()) field->KillAllEnemies();
}

void Battler::Died() {
  OnDeath();
}

void Battler::StartDeath(bool reorder) {
  // A hidden slot has no death to play out; its health is already 0.
  if (!IsActiveAndEnabled()) return;
  Field* field = GetField();
  // While the battle's field is not shown, the field's own deferral takes the place of the
  // routine. Both ways run DeathStart at once and DeathEnd after 0.2 seconds, so a change to one
  // belongs in the other.
  if (field && GetFieldBattle() && !field->FieldShown()) {
    DeathStart();
    // The fighter may be destroyed during the delay; the reference is tested before DeathEnd is
    // called on it.
    engine::Ref<Battler> self = this;
    field->FieldDefer(0.2, [self, reorder] {
      if (self) self->DeathEnd(reorder);
    });
    return;
  }
  StartRoutine(DeathSequence(reorder));
}

engine::Routine Battler::DeathSequence(bool reorder) {
  // Kept in the routine itself, so the test after the wait does not have to touch a fighter that
  // may be gone.
  engine::Ref<Battler> self = this;
  DeathStart();
  co_await engine::Wait(0.2);
  if (self) DeathEnd(reorder);
}

void Battler::DeathStart() {
  // The weapon goes first, so the card texts are updated for a fighter without it.
  if (battlerWeapon) battlerWeapon->RemoveWeapon();
  if (Field* field = GetField()) field->UpdateCardText();
  // A LIFE_LINK fighter keeps its effects through death, as OnTurnStart looks for the same tag to
  // revive it.
  if (!CardUtils::HasTag("LIFE_LINK", *this)) {
    effects.clear();
    UpdateImplantBoxes();
  }
}

void Battler::DeathEnd(bool reorder) {
  Field* field = GetField();
  if (reorder && field) field->ReorderSide(*this);
  if (battlerHealthView) battlerHealthView->ShowDeath();
  if (isHero) {
    if (field) field->HeroFell();
    return;
  }
  // The field is told of the fall first, because its answer decides on the loot: once the battle
  // has ended, no card is made.
  const bool ended = field && field->EnemyFell();
  bool lootDue = true;
  SaveData* save = field ? field->RunSave() : nullptr;
  // With disableLoot set, loot is not ruled out but left to chance: a draw below 5 still gives the
  // card. Without it no number is drawn.
  if (save && save->GetData().difficulty.disableLoot) lootDue = engine::Random::Range(0, 10) < 5;
  PlayerHand* hand = field ? field->FieldHand() : nullptr;
  if (!ended && battlerHealth && !battlerHealth->isClone && lootDue && battlerHealth->lootCard && hand)
    hand->CreateCard(battlerHealth->lootCard, CardCore::SOURCE::OTHER, true);
}

void Battler::Revived() {
  if (Field* field = GetField()) field->MoveSlotToBottom(*this);
}

void Battler::Healed() {
  // Only a hero's side is put in order again after healing; an enemy keeps its place.
  if (Field* field = GetField(); isHero && field) field->ReorderSide(*this);
}

bool Battler::BonusesDisabled() const {
  const Field* field = GetField();
  return field && field->AnyLivingEnemyHasTag("ONGOING_DISABLED");
}

void Battler::ReturnToDeck(const CardDataPtr& card) {
  if (Field* field = GetField(); field && field->FieldHand()) field->FieldHand()->AddToDeck(card);
}

void Battler::WeaponBroke() {
  Field* field = GetField();
  if (!field) return;
  // A break is an event for all the fighters the field lists, not just the one who held the
  // weapon.
  for (Battler* fighter : field->GetAllBattlers()) fighter->OnWeaponBreak();
}

void Battler::ClearTargets() {
  if (Field* field = GetField()) field->ClearTargets();
}

void Battler::CountAttack() {
  // Enemies have no crew member, so their attacks are not counted.
  if (crewMember) SaveJson::AddCount(crewMember->totalAttacks, 1);
}

int Battler::Turn() const {
  const Field* field = GetField();
  return field ? field->TurnNumber() : 0;
}

int Battler::DamageRow() const {
  const Field* field = GetField();
  return field ? field->EnemyDamageRow() : 0;
}

Battler* Battler::HeroAt(int slot) const {
  const Field* field = GetField();
  return field ? field->CrewSlot(slot) : nullptr;
}

std::vector<Battler*> Battler::Crew() const {
  const Field* field = GetField();
  return field ? field->GetCrew() : std::vector<Battler*>();
}

// Looks among the living only and returns the first whose name matches exactly, so of two enemies
// with one name the earlier in the field's order is found.
Battler* Battler::FindEnemy(std::string_view name) const {
  const Field* field = GetField();
  if (!field) return nullptr;
  for (Battler* enemy : field->LivingEnemies())
    if (enemy->GetName() == name) return enemy;
  return nullptr;
}

void Battler::Summon(const EnemyDataPtr& record) {
  if (Field* field = GetField()) field->SummonEnemy(record);
}
