/*
 * Runs the player's side of a battle: the turn's start and end, playing cards, choosing targets,
 * the order of the crew's slots, and credits. StateEnter resets the turn's tallies, then starts
 * energy, heroes and hand in that order; StateExit records the turn and drops any choice. A choice
 * is opened by ShowClickTargets or SetActiveBattler, carried out by SlotClicked and ended by
 * ClearTargets. The battle object made in the constructor holds the hand and the energy. Later
 * methods answer questions about both sides, and give an empty, zero, false or -1 result when
 * there are no enemies.
 */
#include "Player/PlayerState.h"

#include <algorithm>

#include "AudioManager/AudioManager.h"
#include "Battler/Battler.h"
#include "Battler/BattlerHealthView.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardCore.h"
#include "Cards/CardTarget.h"
#include "Cards/CardView.h"
#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "Player/ActorCard.h"
#include "Player/PlayerCrewHand.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerHandView.h"
#include "Player/PlayerMana.h"
#include "Player/PlayerManaView.h"
#include "Settings/OptionsOverlay.h"
#include "States/Battle.h"
#include "States/DefeatState.h"
#include "States/StartState.h"
#include "UI/Banner.h"
#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "UI/PlayRefusal.h"
#include "UI/TutorialPopup.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/IListExtensions.h"
#include "Utils/StateMachine.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

PlayerState* PlayerState::instance = nullptr;

// The battle must exist before its hand can be fetched; playerHand is a shortcut to that same
// hand.
PlayerState::PlayerState() : battle_(std::make_unique<Battle>(*this)) {
  playerHand = battle_->Hand();
}

// Defined here, where Battle is a complete type, because the unique pointer needs one to delete
// it.
PlayerState::~PlayerState() = default;

namespace {

bool ReaderActive() {
  return engine::ScreenReader::Get().IsActive();
}

// A voucher that cannot be looked up, or a missing collection, counts as not having the tag.
bool VoucherHas(const std::string& name, CardTag tag) {
  if (!CollectionManager::instance) return false;
  CardDataPtr voucher = CollectionManager::instance->GetVoucher(name);
  return voucher && CardUtils::HasTag(tag, voucher->GetEffects());
}

}  // namespace

void PlayerState::Awake() {
  instance = this;
  if (inputSystem) {
    controls = std::make_unique<PlayerControls>(*inputSystem, controlsAsset);
    // The keys stay off until StateEnter turns them on for the player's turn.
    controls->Disable();
  }
}

void PlayerState::Update() {
  // A pad opens the menu with its own button, so the gear goes while one is plugged in.
  Display::Show(optionButton, !InputGroup::HasController(GetWorld()) || CanvasManager::IsMobile());
  if (!controls || !controls->IsEnabled()) return;
  // Read once, so a cancel press is judged by the overlay as it stood before this frame's other
  // keys acted. Ending the turn, for one, hides the overlay through ClearTargets.
  const bool selecting = Display::IsShown(selectOverlay);
  if (controls->UI.Secondary.WasPerformedThisFrame() && !selecting && playerHand) playerHand->DrawAtCost();
  if (controls->UI.Tertiary.WasPerformedThisFrame() && !selecting) EndTurn();
  if (controls->UI.Cancel.WasPerformedThisFrame()) {
    // Escape backs out of a choice first; with nothing chosen it opens the menu, except in the
    // frame the menu was closed by that same press.
    if (selecting || GetActiveCard() || activeBattler) {
      ClearTargets();
    } else if (optionsOverlay && thawedFrame_ != GetWorld().GetTime().frameCount) {
      optionsOverlay->Open();
    }
  }
  if (controls->UI.Read.WasPerformedThisFrame() && playerManaView) playerManaView->ReadText();
}

void PlayerState::OnDestroy() {
  // A newer object may already have taken over as the instance, so this one clears the pointer
  // only if it is still its own.
  if (instance == this) instance = nullptr;
  // The slots find no battle once its turn is gone, as they found none through `instance`.
  for (auto& b : battlers)
    if (b) b->ClearField();
  if (const Enemies* enemies = GetEnemies())
    for (auto& b : enemies->Slots())
      if (b) b->ClearField();
}

void PlayerState::Start() {
  UpdateCreditsText();
  Display::OnClick(endTurnButton, [this] { EndTurn(); });
  Display::OnClick(cancelOverlay, [this] { ClearTargets(); });
  Display::OnClick(optionButton, [this] {
    if (optionsOverlay) optionsOverlay->Open();
  });
  ReadChallenges();
  Display::SetInteractable(endTurnButton, false);
  UpdateCardText();
  if (inputGroup) {
    inputGroup->AddFreezeListener([this] {
      if (controls) controls->Disable();
    });
    // The frame is noted for the cancel key in Update. Selection goes back to the element last
    // used if it can still take it, otherwise to the hand. The keys come back only in the player's
    // own turn, as a thaw can also happen outside it.
    inputGroup->AddThawListener([this](engine::Node* last) {
      thawedFrame_ = GetWorld().GetTime().frameCount;
      if (InputGroup::IsSelectable(last)) {
        InputGroup::SelectButton(last);
      } else {
        SelectMiddleCard();
      }
      if (controls && IsActive()) controls->Enable();
    });
  }
}

void PlayerState::ReadChallenges() {
  if (saveData)
    for (const auto& voucher : saveData->GetData().vouchers)
      if (VoucherHas(voucher, "TURN_LIMIT_CHALLENGE")) turnsLimit = 6;
}

bool PlayerState::IsActive() const {
  return stateMachine && stateMachine->IsCurrent(this);
}

// Removes the views that the hand view kept hidden for played cards. This waits until the next
// turn starts, so the list can still be read through the end of the turn and the enemies' turn.
void PlayerState::ClearPlayedCards() {
  for (CardCore* card : cardsPlayedThisTurn)
    if (CardView* view = CardView::Of(*card)) GetWorld().Destroy(view->GetNode());
  cardsPlayedThisTurn.clear();
}

void PlayerState::StateEnter() {
  CardUtils::Speak(CardUtils::Translate("YOUR_TURN"));
  // Raised before the counter is written and before the hand's OnTurnStart, as both use the new
  // number.
  turn += 1;
  if (saveData) saveData->GetData().totalTurns += 1;
  turnStart = engine::Time::time();
  damageDealtThisTurn = 0;
  ClearPlayedCards();
  killsThisTurn = 0;
  movedThisTurn = 0;
  damageTakenThisTurn = 0;
  UpdateCardText();
  // Energy is assigned, not added: a maximum of 4 with 2 promised gives 6. It therefore comes
  // before the heroes' hooks, or energy that a hook grants would be overwritten.
  battle_->Mana()->OnTurnStart();
  for (Battler* hero : GetCrew()) hero->OnTurnStart();
  if (playerHand) playerHand->OnTurnStart(turn);
  Display::SetInteractable(endTurnButton, true);
  if (banner) banner->Show(CardUtils::Translate("YOUR_TURN"));
  if (saveData && saveData->GetData().battle == 0) {
    if (energyTutorial && IsActiveAndEnabled()) StartRoutine(OpenLater(energyTutorial, 2.0));
  } else if (enemyAttackTutorial) {
    enemyAttackTutorial->Open();
  }
  // A hint opened above stops the turn's keys until it closes.
  if (controls && (!inputGroup || inputGroup->IsActive())) controls->Enable();
  if (saveData) {
    // A copy, because a used voucher is erased from the live list inside the loop, which would
    // break an iteration over it.
    const std::vector<std::string> vouchers = saveData->GetData().vouchers;
    for (const auto& voucher : vouchers) {
      if (!VoucherHas(voucher, "REVIVE_ON_FALLEN")) continue;
      Battler* fallen = nullptr;
      // Only a hero who fell counts: an empty slot is not alive either.
      for (auto& slot : battlers)
        if (slot && slot->crewData && !slot->IsAlive()) {
          fallen = slot.Get();
          break;
        }
      // With nobody left to revive the remaining vouchers are kept. Each voucher revives one hero,
      // the first fallen in slot order, and the next voucher searches afresh.
      if (!fallen) break;
      auto& list = saveData->GetData().vouchers;
      auto it = std::find(list.begin(), list.end(), voucher);
      // Erases a single entry, so a second voucher of the same name stays for another hero.
      if (it != list.end()) list.erase(it);
      if (fallen->battlerHealth) fallen->battlerHealth->Revive();
    }
  }
}

// The turn may end or the pop-up may vanish during the wait, so both are checked again before it
// opens.
engine::Routine PlayerState::OpenLater(engine::Ref<TutorialPopup> popup, double seconds) {
  co_await engine::Wait(seconds);
  if (popup && IsActive()) popup->Open();
}

// The turn is recorded and the current choice dropped before the end-of-turn hooks run.
// ClearTargets follows the hand's end of turn and may select a card again, which is why the
// selection is emptied last.
void PlayerState::StateExit() {
  if (controls) controls->Disable();
  Display::SetInteractable(endTurnButton, false);
  disabledColors.clear();
  RecordTurn();
  activeBattler = nullptr;
  SetActiveCard(nullptr);
  activeTarget = nullptr;
  for (Battler* hero : GetCrew()) hero->OnTurnEnd();
  if (playerHand) playerHand->OnTurnEnd();
  ClearTargets();
  GetWorld().GetService<engine::EventSystem>().SetSelected(nullptr);
}

void PlayerState::RecordTurn() {
  // Keeps the larger value, so recording the same turn twice changes nothing: a best of 12 stays
  // 12 after a turn of 9.
  battle_->maxDamageOneTurn = std::max(battle_->maxDamageOneTurn, damageDealtThisTurn);
  battle_->maxKillsOneTurn = std::max(battle_->maxKillsOneTurn, killsThisTurn);
}

// With energy left and the draw hint not yet recorded as seen, the press is spent on the hint and
// the turn goes on. Otherwise victory is checked first, so that a battle already won does not pass
// to the enemies.
void PlayerState::EndTurn() {
  if (!IsActive()) return;
  if (battle_->Mana()->energy > 0 && saveData) {
    auto& tutorials = saveData->settings.tutorials;
    if (std::find(tutorials.begin(), tutorials.end(), "drawCard") == tutorials.end()) {
      // Without its pop-up the hint still counts as shown, so the turn can always end.
      if (drawCardTutorial) {
        drawCardTutorial->Open();
      } else {
        tutorials.push_back("drawCard");
      }
      return;
    }
  }
  Enemies* enemies = GetEnemies();
  if (enemies && enemies->CheckVictory()) return;
  if (stateMachine && enemies) stateMachine->ChangeState(&enemies->Turn());
}

// Unlike EndTurn, this skips both the hint and the victory check and goes straight to the enemies'
// turn.
void PlayerState::ForceEndTurn() {
  if (Enemies* enemies = GetEnemies(); IsActive() && stateMachine && enemies)
    stateMachine->ChangeState(&enemies->Turn());
}

void PlayerState::UpdateCardText() {
  // A battle with no counter on screen has nothing to write.
  if (!cardsText) return;
  // A negative limit means the battle has no turn limit, and the counter shows cards played
  // instead.
  if (turnsLimit < 0) {
    const Enemies* enemies = GetEnemies();
    // The colour changes once three cards have been played, the count at which CanPlayCard starts
    // to refuse.
    const bool limited =
        enemies && enemies->AnyLivingHasTag("THREE_CARD_LIMIT") && cardsPlayedThisTurn.size() > 2;
    Display::SetText(cardsText,
                     CardUtils::Format("<color={0}>{1}: {2}</color>",
                                       {limited ? "#e40058" : "#fff", CardUtils::Translate("CARDS_PLAYED"),
                                        std::to_string(cardsPlayedThisTurn.size())}));
  } else {
    // The current turn counts as one of those left: with a limit of 6, turn 1 shows 6 and turn 6
    // shows 1.
    Display::SetText(cardsText, CardUtils::Format("{0}: {1}", {CardUtils::Translate("TURNS_LEFT"),
                                                               std::to_string(turnsLimit - turn + 1)}));
  }
}

// Checks energy, then colour, then the card limit, and reports just the first reason that applies.
// Energy equal to the cost is enough. PlayCard does not repeat these checks.
bool PlayerState::CanPlayCard(CardCore& card) {
  // A refusal is said aloud and shown above the hand.
  auto refuse = [](const std::string& why) {
    CardUtils::Speak(why);
    if (PlayRefusal::instance) PlayRefusal::instance->Show(why);
    return false;
  };
  const int energy = battle_->Mana()->energy;
  if (energy < card.GetCost()) return refuse(CardUtils::Translate("NOT_ENOUGH_ENERGY"));
  if (std::find(disabledColors.begin(), disabledColors.end(), card.color) != disabledColors.end()) {
    return refuse(CardUtils::ReplaceAll(CardUtils::Translate("COLOR_DISABLED"), "#",
                                        CardUtils::Translate(CardData::ColorName(card.color))));
  }
  // The card in question is not yet in the list, so three may be played and the fourth is refused.
  if (AnyFighterHasTag("THREE_CARD_LIMIT") && cardsPlayedThisTurn.size() >= 3)
    return refuse(CardUtils::Translate("THREE_LIMIT_REACHED"));
  return true;
}

// Plays a card in a fixed order: pay, take its colour, leave the hand, settle where its record
// goes, run its effects, tell the fighters, equip a weapon, count it, and tell the cards still in
// hand. A card without a record does nothing. The target is held by a reference and read again for
// each effect, since an earlier effect may have removed it.
void PlayerState::PlayCard(CardCore& card, Battler* target) {
  if (!card.cardData) return;
  CardCore* handle = &card;
  engine::Ref<Battler> targetRef(target);
  CardDataPtr record = card.cardData;
  // Read before tempCostBuff is cleared and before the colour hooks run, so neither can alter what
  // is paid for this card.
  const int cost = card.GetCost();
  tempCostBuff = 0;
  battle_->Mana()->ReduceMana(cost);
  battle_->Mana()->UpdateColor(card.color);
  // The played card leaves the hand but is kept for the turn's effects to read.
  playerHand->RemoveCard(card, true);
  const auto type = record->GetCardType();
  // Only cards that came from the deck affect it. A standard card's record returns to the pile,
  // while an item is used up and one entry of its name leaves the saved deck. Cards made during
  // the battle do neither.
  if (type == CardData::TYPE::STANDARD && card.source == CardCore::SOURCE::DECK && playerHand) {
    playerHand->AddToDeck(record);
  } else if (type == CardData::TYPE::ITEM && card.source == CardCore::SOURCE::DECK && saveData) {
    auto& deck = saveData->GetData().deck;
    auto it = std::find(deck.begin(), deck.end(), record->GetSaveDataName());
    if (it != deck.end()) deck.erase(it);
  }
  for (const auto& effect : record->GetEffects())
    if (effect) effect->OnPlayed(*battle_, record, targetRef.Get());
  // The list is built after the effects have run, so a fighter they killed is not told of the
  // card.
  for (Battler* fighter : GetAllBattlers()) fighter->OnCardPlayed(*handle);
  if (type == CardData::TYPE::WEAPON && targetRef && targetRef->battlerWeapon)
    targetRef->battlerWeapon->AddWeapon(*handle);
  // Added after the effects and hooks, so while they run the list holds earlier cards only: for
  // the third card of a turn its size is still 2.
  cardsPlayedThisTurn.push_back(handle);
  if (saveData) saveData->GetData().totalCards += 1;
  UpdateCardText();
  // Works on a copy, since a card's hook may change the hand. The played card was removed earlier
  // and does not hear of itself.
  for (CardCore* other : playerHand->GetHandCopy()) other->OnCardPlayed(*handle);
  ClearTargets();
}

// Opens a choice of target for a clicked card: marks each slot the rule accepts, then moves the
// focus to a fitting one. Crew slots come before enemy slots, so a card that fits both sides
// starts on the crew.
void PlayerState::ShowClickTargets(engine::Object& card, const CardTarget& rule) {
  ShowSelectOverlay(true);
  SetActiveCard(&card);
  std::vector<Battler*> slots;
  for (auto& b : battlers)
    if (b) slots.push_back(b.Get());
  if (const Enemies* enemies = GetEnemies())
    for (auto& b : enemies->Slots())
      if (b) slots.push_back(b.Get());
  Battler* focus = nullptr;
  Battler* firstEmpty = nullptr;
  for (Battler* slot : slots) {
    const bool can = rule.CanTarget(slot->GetTargetSlot());
    slot->SetTargetable(can);
    if (can && !focus) focus = slot;
    if (can && !firstEmpty && !slot->crewData) firstEmpty = slot;
  }
  // In the player's turn the first valid slot is taken. Outside it, as when heroes are being
  // placed, a slot without a hero is preferred, and an occupied one is used if there is none.
  Battler* chosen = IsActive() ? focus : (firstEmpty ? firstEmpty : focus);
  if (chosen) {
    // An occupied slot and an empty one have different buttons, and the focus must land on the one
    // in use.
    engine::Node* node =
        chosen->crewData || chosen->enemyData ? chosen->accessibleButton.Get() : chosen->emptyButton.Get();
    if (node && ReaderActive()) engine::ScreenReader::Get().SetFocus(node);
    if (node && node->GetComponent<engine::Selectable>())
      GetWorld().GetService<engine::EventSystem>().SetSelected(node);
  }
}

// For crew slots the fallen and empty ones are included, leaving it to the rule to accept them.
// The highlight is an optional callback, so slots without one are passed over.
void PlayerState::HighlightTargets(const CardTarget& rule) {
  for (auto& b : battlers)
    if (b && b->showDropTarget) b->showDropTarget(rule.TargetRequired(), rule.CanTarget(b->GetTargetSlot()));
  if (const Enemies* enemies = GetEnemies())
    for (Battler* b : enemies->GetAll())
      if (b->showDropTarget) b->showDropTarget(rule.TargetRequired(), rule.CanTarget(b->GetTargetSlot()));
}

void PlayerState::SetActiveBattler(Battler& hero) {
  // A pad or keyboard player steers by a focus, which moves on to the first target; a mouse player
  // has none, and giving one here would make the hand's middle card pop up after the attack.
  engine::EventSystem& events = GetWorld().GetService<engine::EventSystem>();
  // Read before the overlay and the selection change, so it reflects how the player was steering
  // when the hero was picked.
  const bool steering = InputGroup::HasController(GetWorld()) || events.HasSteeringFocus();
  activeBattler = &hero;
  ShowSelectOverlay(true);
  for (Battler* b : GetCrew()) b->SetSelected(b == &hero);
  Battler* first = nullptr;
  if (const Enemies* enemies = GetEnemies()) {
    // The slot's index is the row the weapon's reach is tested against, so a missing slot is
    // skipped without shifting the others: with slot 0 missing, the next enemy is still tested as
    // row 1.
    for (size_t i = 0; i < enemies->Slots().size(); ++i) {
      Battler* enemy = enemies->Slots()[i].Get();
      if (!enemy) continue;
      const bool can =
          enemy->IsAlive() && hero.battlerWeapon && hero.battlerWeapon->CanHit(static_cast<int>(i));
      enemy->SetTargetable(can);
      if (can && !first) first = enemy;
    }
  }
  if (first && first->accessibleButton) {
    if (ReaderActive()) engine::ScreenReader::Get().SetFocus(first->accessibleButton.Get());
    if (steering && first->accessibleButton->GetComponent<engine::Selectable>())
      events.SetSelected(first->accessibleButton.Get());
  }
}

// Ends whatever choice is open and returns every slot to its resting look. It can be called with
// nothing chosen, as StateExit and PlayCard may do.
void PlayerState::ClearTargets() {
  activeTarget = nullptr;
  SetActiveCard(nullptr);
  auto clear = [](Battler* b) {
    if (!b) return;
    if (b->IsAlive()) {
      b->CancelSelected(b->IsSelected());
      b->CancelTargetable();
    } else {
      // Fallen and empty slots are reset by hand: choosing targets may have dimmed or blocked
      // them, and they must be open again for the next choice.
      b->canTarget = true;
      Display::SetInteractable(b->emptyButton, true);
      Display::SetAlpha(b->content, 1);
      if (b->battlerHealthView) b->battlerHealthView->ShowDeadLook();
      b->RestoreHidden();
    }
    if (b->clearDropTarget) b->clearDropTarget();
  };
  for (auto& b : battlers) clear(b.Get());
  if (const Enemies* enemies = GetEnemies())
    for (auto& b : enemies->Slots()) clear(b.Get());
  activeBattler = nullptr;
  // The overlay goes first, so the bottom group is usable again before the selection moves to the
  // hand.
  ShowSelectOverlay(false);
  SelectMiddleCard();
}

void PlayerState::ShowSelectOverlay(bool show) {
  Display::Show(selectOverlay, show);
  // For a screen reader the groups behind the overlay are hidden outright; otherwise the bottom
  // one merely stops responding and stays in view.
  if (ReaderActive()) {
    Display::Show(bottomGroup, !show);
    Display::Show(topGroup, !show);
  } else {
    Display::SetInteractable(bottomGroup, !show);
  }
}

// Picks the card at half the hand's size, rounded down: index 2 for four or five cards, 0 for one.
// An empty hand falls back to the first crew card, then to the first slot. If the hand has cards
// but the middle one has no view, nothing is selected.
void PlayerState::SelectMiddleCard() {
  if (!Display::IsShown(engine::Ref<engine::Node>(&GetNode()))) return;
  if (inputGroup && !inputGroup->IsActive()) return;
  engine::EventSystem& events = GetWorld().GetService<engine::EventSystem>();
  engine::Node* target = nullptr;
  if (playerHand->HandSize() > 0) {
    CardView* middle = playerHandView ? playerHandView->CardAt(playerHand->HandSize() / 2) : nullptr;
    if (middle) target = &middle->GetNode();
  } else if (playerCrewHand && !playerCrewHand->cards.empty() && playerCrewHand->cards[0]) {
    target = &playerCrewHand->cards[0]->GetNode();
  } else if (!battlers.empty() && battlers[0]) {
    target = battlers[0]->accessibleButton.Get();
  }
  // Only a controller user has a visible selection; with a mouse it would just be noise.
  if (target && target->GetComponent<engine::Selectable>() && CanvasManager::IsMobile() == false &&
      (InputGroup::HasController(GetWorld()) || events.HasSteeringFocus()))
    events.SetSelected(target);
}

// Returns the living heroes in row order as a separate list, so callers can run hooks that reorder
// the slots while they walk it.
std::vector<Battler*> PlayerState::GetCrew() const {
  std::vector<Battler*> crew;
  crew.reserve(battlers.size());
  for (const auto& b : battlers)
    if (b && b->IsAlive()) crew.push_back(b.Get());
  return crew;
}

std::vector<Battler*> PlayerState::GetAllBattlers() const {
  // One list made at once: the rules ask for it around every card and hit.
  std::vector<Battler*> all;
  const std::vector<engine::Ref<Battler>>* enemies = EnemySlots();
  all.reserve(battlers.size() + (enemies ? enemies->size() : 0));
  for (const auto& b : battlers)
    if (b && b->IsAlive()) all.push_back(b.Get());
  if (enemies)
    for (const auto& b : *enemies)
      if (b && b->IsAlive()) all.push_back(b.Get());
  return all;
}

bool PlayerState::AnyLivingHeroHasTag(CardTag tag) const {
  for (const auto& b : battlers)
    if (b && b->IsAlive() && CardUtils::HasTag(tag, *b)) return true;
  return false;
}

bool PlayerState::AnyFighterHasTag(CardTag tag) const {
  const Enemies* enemies = GetEnemies();
  return AnyLivingHeroHasTag(tag) || (enemies && enemies->AnyLivingHasTag(tag));
}

int PlayerState::IndexOf(const Battler& b) const {
  for (size_t i = 0; i < battlers.size(); ++i)
    if (battlers[i].Get() == &b) return static_cast<int>(i);
  return -1;
}

// Living fighters come first, then shown slots that are fallen or empty, then hidden or missing
// ones. The sort is stable, so the order within each group holds: fallen, A, hidden, B becomes A,
// B, fallen, hidden.
void PlayerState::Reorder(std::vector<engine::Ref<Battler>>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const engine::Ref<Battler>& a, const engine::Ref<Battler>& b) {
                     auto rank = [](const engine::Ref<Battler>& x) {
                       return !x || !x->IsShown() ? 2 : x->IsAlive() ? 0 : 1;
                     };
                     return rank(a) < rank(b);
                   });
}

// Sorts the slots, then moves those whose height no longer matches their row. Each moved slot
// counts separately, so two living heroes trading places add 2 to movedThisTurn. The new height is
// stored before OnMove runs, and slots already in place get no hook.
void PlayerState::UpdatePositions() {
  Reorder(battlers);
  for (size_t i = 0; i < battlers.size() && i < 3; ++i) {
    Battler* b = battlers[i].Get();
    if (!b || b->positionY == slotHeights[i]) continue;
    movedThisTurn += 1;
    b->positionY = slotHeights[i];
    Display::MoveY(engine::Ref<engine::Node>(&b->GetNode()), slotHeights[i], 0.2f);
    b->OnMove();
  }
  for (auto& b : battlers)
    if (b) b->RefreshReadingOrder();
  // Crew rows have changed, so what the enemies aim at has to be worked out again.
  if (Enemies* enemies = GetEnemies()) enemies->RefreshTargets();
}

void PlayerState::MoveToTop(Battler& b) {
  const int index = IndexOf(b);
  // Nothing happens for the top slot or for a fighter not in the crew, whose index is -1.
  if (index <= 0) return;
  IListExtensions::MoveToTop(battlers, static_cast<size_t>(index));
  UpdatePositions();
}

void PlayerState::MoveToBottom(Battler& b) {
  const int index = IndexOf(b);
  if (index < 0 || index == static_cast<int>(battlers.size()) - 1) return;
  IListExtensions::MoveToBottom(battlers, static_cast<size_t>(index));
  UpdatePositions();
}

void PlayerState::MoveUp(Battler& b) {
  const int index = IndexOf(b);
  if (index <= 0) return;
  std::swap(battlers[static_cast<size_t>(index)], battlers[static_cast<size_t>(index - 1)]);
  UpdatePositions();
}

// Trading places with a fallen hero has no lasting effect, because UpdatePositions sorts the
// living back above the fallen before it compares heights, so neither counts as moved.
void PlayerState::MoveDown(Battler& b) {
  const int index = IndexOf(b);
  if (index < 0 || index >= 2 || index + 1 >= static_cast<int>(battlers.size())) return;
  std::swap(battlers[static_cast<size_t>(index)], battlers[static_cast<size_t>(index + 1)]);
  UpdatePositions();
}

void PlayerState::AddCredits(int n) {
  AudioManager::PlaySound("Sell");
  // The floor of 0 matters for a negative amount: 3 credits and -5 leave 0.
  if (saveData) saveData->GetData().credits = std::max(saveData->GetData().credits + n, 0);
  UpdateCreditsText();
}

void PlayerState::RemoveCredits(int n) {
  AudioManager::PlaySound("Buy");
  // A price above the balance takes what there is and reports no shortfall, so a caller that needs
  // full payment has to compare first.
  if (saveData) saveData->GetData().credits = std::max(saveData->GetData().credits - n, 0);
  UpdateCreditsText();
}

void PlayerState::AddCoins(int n) {
  AudioManager::PlaySound("Buy");
  // Coins are kept with the settings, apart from the run's credits, and have no floor here.
  if (saveData) saveData->settings.coins += n;
}

void PlayerState::UpdateCreditsText() {
  const int credits = saveData ? saveData->GetData().credits : 0;
  Display::SetText(creditsText, CardUtils::Translate("CREDITS") + ": " + std::to_string(credits));
}

bool PlayerState::FieldShown() {
  return battle_->shown;
}

void PlayerState::FieldDefer(double beat, std::function<void()> then) {
  battle_->Defer(beat, std::move(then));
}

// Gives the row within the slot's own side, so a hero and an enemy can share a number. It is -1
// when the slot is not found or there are no enemies.
int PlayerState::RowOf(const Battler& slot) const {
  if (slot.isHero) return IndexOf(slot);
  const Enemies* enemies = GetEnemies();
  return enemies ? enemies->IndexOf(slot) : -1;
}

std::vector<Battler*> PlayerState::LivingEnemies() const {
  const Enemies* enemies = GetEnemies();
  return enemies ? enemies->GetAll() : std::vector<Battler*>();
}

// Null for a row outside the list as well as for a slot that is missing.
Battler* PlayerState::CrewSlot(int row) const {
  if (row < 0 || row >= static_cast<int>(battlers.size())) return nullptr;
  return battlers[static_cast<size_t>(row)].Get();
}

bool PlayerState::AnyLivingEnemyHasTag(CardTag tag) const {
  const Enemies* enemies = GetEnemies();
  return enemies && enemies->AnyLivingHasTag(tag);
}

void PlayerState::ReturnHero(CrewMember& member) {
  if (playerCrewHand) playerCrewHand->CreateHero(member);
}

// Decides what a click means from the current state. While the starting crew is placed, it takes a
// hero off the slot and then drops the chosen one there. In the player's turn a chosen card goes
// first, then a click on a hero picks an attacker, and a click on an enemy sends that attacker
// against it. At other times the click is ignored.
void PlayerState::SlotClicked(Battler& slot) {
  if (StartState::instance && StartState::instance->IsActive()) {
    if (slot.isHero && slot.crewData) slot.RemoveCrewData();
    // The cast gives null both for another kind of card and for no card at all, so a plain click
    // only empties the slot.
    if (auto* hero = dynamic_cast<ActorCard*>(GetActiveCard())) {
      activeTarget = &slot;
      hero->OnDragEnd();
    }
    return;
  }
  if (!IsActive()) return;
  if (auto* card = dynamic_cast<CardView*>(GetActiveCard())) {
    // A click on a slot the card cannot target is swallowed: it neither cancels the card nor
    // starts an attack.
    if (slot.canTarget) PlayCard(card->Card(), &slot);
    return;
  }
  if (slot.isHero) {
    if (slot.battlerWeapon && slot.battlerWeapon->CanAttack() && slot.IsAlive()) SetActiveBattler(slot);
    return;
  }
  Battler* attacker = activeBattler.Get();
  if (attacker && slot.canTarget && slot.IsAlive() && attacker->battlerWeapon)
    attacker->battlerWeapon->RunHeroAttack(slot);
}

// Damage to a hero goes to the taken tally and stops there, so a hero's fall never counts as a
// kill.
void PlayerState::CountHit(bool onHero, int total, bool killed) {
  if (onHero) {
    damageTakenThisTurn += total;
    return;
  }
  damageDealtThisTurn += total;
  if (killed) killsThisTurn += 1;
}

void PlayerState::ReorderSide(const Battler& slot) {
  if (slot.isHero) {
    UpdatePositions();
  } else if (Enemies* enemies = GetEnemies()) {
    enemies->UpdatePositions();
  }
}

void PlayerState::MoveSlotToBottom(Battler& slot) {
  if (slot.isHero) {
    MoveToBottom(slot);
  } else if (Enemies* enemies = GetEnemies()) {
    enemies->MoveToBottom(slot);
  }
}

void PlayerState::KillAllEnemies() {
  if (Enemies* enemies = GetEnemies()) enemies->KillAll();
}

void PlayerState::RefreshEnemyTargets() {
  if (Enemies* enemies = GetEnemies()) enemies->RefreshTargets();
}

int PlayerState::EnemyDamageRow() const {
  const Enemies* enemies = GetEnemies();
  return enemies ? enemies->DamageMultiplier() : 0;
}

void PlayerState::SummonEnemy(const EnemyDataPtr& record) {
  if (Enemies* enemies = GetEnemies()) enemies->SpawnEnemy(record);
}

void PlayerState::HeroFell() {
  // Targets are refreshed before the defeat check, so the enemies no longer aim at the fallen hero
  // if the battle goes on.
  RefreshEnemyTargets();
  if (DefeatState::instance) DefeatState::instance->Check();
}

// Tells the caller whether the battle is over. Enemies that watch for victory decide it
// themselves; the rest applies to a battle that is not shown, and gives false while an enemy
// remains.
bool PlayerState::EnemyFell() {
  if (Enemies* enemies = GetEnemies(); enemies && enemies->WatchesVictory()) return enemies->CheckVictory();
  Battle& battle = *battle_;
  if (battle.shown || !battle.Enemies().empty()) return false;
  // A battle nobody sees ends here as the scene's would: won while a hero stands, its bonuses
  // paid once (the run's last battle goes to the statistics instead); lost with nobody standing.
  if (!battle.won && !battle.Crew().empty()) {
    // Set before the bonuses are paid, so a second call finds the battle already won and pays
    // nothing more.
    battle.won = true;
    // The scene's victory ends the player's turn first, which counts the turn.
    if (battle.Player()->IsActive()) battle.Player()->RecordTurn();
    if (!battle.finalBoss) battle.PayVictory();
  }
  // True for a loss or an earlier win as well, because no enemy is left in either case.
  return true;
}
