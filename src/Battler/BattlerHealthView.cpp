/*
 * Turns the health events of one fighter into text, status boxes, sounds and effects. Attach
 * subscribes the view, OnHealthEvent picks the reaction to each kind of event, and the update
 * methods read the current numbers from BattlerHealth rather than from the event. The dead look
 * runs apart from the numbers: a Died event only refreshes the text, ShowDeath later dims the
 * fighter and sets deadShown_, and a placing, cloning, heal or revival takes the look away again.
 */
#include "Battler/BattlerHealthView.h"

#include "AudioManager/AudioManager.h"
#include "Battler/AnimationRunner.h"
#include "Battler/Battler.h"
#include "UI/CameraShake.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "UI/FxGroup.h"

using Kind = BattlerHealthEvent::Kind;

void BattlerHealthView::Attach(Battler& owner) {
  // A view given a new fighter has to leave the old one first, or it would go on reacting to both.
  if (battler_ && battler_->battlerHealth) battler_->battlerHealth->Unsubscribe(*this);
  battler_ = &owner;
  owner.battlerHealthView = this;
  // Subscribing draws nothing by itself; text and boxes change with the next event.
  if (owner.battlerHealth) owner.battlerHealth->Subscribe(*this);
}

// BattlerHealth holds a plain pointer to this view, which must be gone from its list before the
// view is.
void BattlerHealthView::OnDestroy() {
  if (battler_ && battler_->battlerHealth) battler_->battlerHealth->Unsubscribe(*this);
}

void BattlerHealthView::OnHealthEvent(const BattlerHealthEvent& event) {
  Battler* self = battler_.Get();
  switch (event.kind) {
    case Kind::Placed:
      if (deadShown_) ClearDeadLook();
      UpdateText();
      break;
    case Kind::Cloned:
      ClearDeadLook();
      UpdateText();
      // Burn is copied along with health, so the boxes need refreshing as well as the text.
      UpdateStatusText();
      break;
    case Kind::HealthChanged:
    case Kind::Died:
      UpdateText();
      break;
    case Kind::Damaged: {
      // Amount is what got past block: a hit of 12 on a block of 5 arrives as 7 and leaves the
      // camera still.
      if (event.amount >= 10 && CameraShake::instance) CameraShake::instance->Shake();
      const bool hero = self && self->isHero;
      // Plays for a fully blocked hit too, where amount is 0 and the portrait does not shake.
      if (event.animation)
        AnimationRunner::Run(event.animation, true, hero, self ? self->portrait.Get() : nullptr);
      // The portrait shakes, not the fighter's whole content: a shake returns to where it began,
      // and the content may be mid-lunge when the hit lands.
      if (event.amount > 0 && self) Display::Shake(self->portrait, 0.3f, 0.2f, 10, 90);
      UpdateText();
      break;
    }
    case Kind::StatusChanged:
      UpdateStatusText();
      break;
    case Kind::BlockGained:
      AudioManager::PlaySound("Shield");
      UpdateStatusText();
      break;
    case Kind::BurnAdded:
      // Burn plays mirrored on the enemy side, the reverse of a hit.
      if (event.animation && self)
        AnimationRunner::Run(event.animation, true, !self->isHero, self->portrait.Get());
      UpdateStatusText();
      break;
    case Kind::BurnCleared:
      SpawnHeal();
      UpdateStatusText();
      break;
    case Kind::Healed:
      SpawnHeal();
      if (deadShown_) ClearDeadLook();
      UpdateText();
      break;
    case Kind::Revived:
      ClearDeadLook();
      SpawnHeal();
      UpdateText();
      break;
  }
}

// Undoes all of ShowDeath's lasting changes: the overlay, the flag, the lost click and the
// dimming.
void BattlerHealthView::ClearDeadLook() {
  Display::Show(deadOverlay, false);
  deadShown_ = false;
  SetClickable(true);
}

void BattlerHealthView::SpawnHeal() {
  if (battler_) FxGroup::SpawnAt(greenPlus, battler_->portrait.Get());
  AudioManager::PlaySound("Heal");
}

void BattlerHealthView::SetClickable(bool clickable) {
  if (!battler_) return;
  Display::SetInteractable(battler_->accessibleButton, clickable);
  Display::SetAlpha(battler_->content, clickable ? 1.0f : 0.5f);
}

void BattlerHealthView::ShowDeath() {
  if (battler_) FxGroup::SpawnAt(poofFx, battler_->portrait.Get());
  AudioManager::PlaySound("Death");
  Display::Show(deadOverlay, true);
  deadShown_ = true;
  SetClickable(false);
}

void BattlerHealthView::UpdateText() {
  const BattlerHealth* health = battler_ ? battler_->battlerHealth.get() : nullptr;
  if (!health) return;
  Display::SetText(healthText, std::to_string(health->health) + "/" + std::to_string(health->maxHealth));
}

// Boxes are hidden and then filled from the first one on, so a status at zero leaves no gap: with
// no implant box, no block, burn 3 and freeze 1, burn takes the first box and freeze the second.
void BattlerHealthView::UpdateStatusText() {
  const BattlerHealth* health = battler_ ? battler_->battlerHealth.get() : nullptr;
  for (auto& box : statusBoxes) Display::Show(box, false);
  if (!health) return;
  size_t next = 0;
  auto fill = [this, &next](const std::string& sprite, const std::string& value) {
    // Implant, block, burn and freeze together fill exactly the four boxes; a fifth kind would be
    // dropped here.
    if (next >= statusBoxes.size()) return;
    engine::Ref<engine::Node>& box = statusBoxes[next++];
    Display::Show(box, true);
    Display::SetSprite(box, sprite);
    if (box) Display::SetText(engine::Ref<engine::Node>(box->FindChild("Value")), value);
  };
  if (CanvasManager::IsMobile() && !battler_->effects.empty()) fill(implantSprite, "");
  if (health->block > 0) fill(blockSprite, std::to_string(health->block));
  if (battler_->isHero) Display::SetSprite(battler_->frame, health->block != 0 ? blueFrame : whiteFrame);
  if (health->burn > 0) fill(burnSprite, std::to_string(health->burn));
  // Pending freeze is counted in, so freeze shows as soon as it is added and not only from the
  // next turn start.
  if (health->freeze + health->pendingFreeze > 0)
    fill(freezeSprite, std::to_string(health->freeze + health->pendingFreeze));
}
