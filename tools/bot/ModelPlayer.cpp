/*
 * Plays a whole run on the game's model, without a scene, with a RunPolicy making the decisions.
 * Play sets up the run and then alternates battles and shops until a battle ends the run or a
 * fault is noted. The run lives in save_, which battles and shops change directly, while each
 * battle gets a world of its own. After the steps Check holds the run against its rules and
 * against the last saved copy, and the first fault found stops the play. Choices are indices into
 * lists of offers built on the spot, so each such list has to stay in step with what it stands
 * for.
 */
#include "bot/ModelPlayer.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Battler/Battler.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardChooser.h"
#include "CrewScreen/CrewScreen.h"
#include "Data/ClassData.h"
#include "Data/DifficultySettings.h"
#include "Inventory/ImplantChoice.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerState.h"
#include "Scenes/CrewScene.h"
#include "Scenes/GameServices.h"
#include "Scenes/HeadlessBattle.h"
#include "Shop/BlackJack.h"
#include "Shop/DeckEdit.h"
#include "Shop/Shop.h"
#include "States/Battle.h"
#include "Utils/CollectionManager.h"
#include "engine/core/World.h"

namespace bot {

ModelPlayer::ModelPlayer(engine::World& world, std::filesystem::path resources)
    : world_(world), resources_(std::move(resources)) {}

// Only the first fault is kept: later ones are often its consequences. The message carries seed,
// difficulty and policy, so those fields have to be filled in before anything can fail.
void ModelPlayer::Fail(const std::string& message) {
  if (!outcome_.fault.empty()) return;
  outcome_.result = "fault";
  outcome_.fault = "seed " + std::to_string(outcome_.seed) + " (" + outcome_.difficulty + ", " +
                   outcome_.policy + ") through the model: " + message;
}

// Adds up the rises and ignores the falls: credits going 10, 15, 12, 14 earn 5 + 2 = 7. A gain and
// a spending between two calls would cancel out, so it has to be called often.
void ModelPlayer::NoteCredits() {
  const int credits = save_.standardData.credits;
  if (credits > lastCredits_) outcome_.creditsEarned += credits - lastCredits_;
  lastCredits_ = credits;
}

void ModelPlayer::Check() {
  if (auto problem = checks_.Check(save_)) Fail(*problem);
  CheckSaved();
  NoteCredits();
}

// Writes no file; it keeps a copy of the run for CheckSaved. A second save before the next check
// replaces the first copy.
bool ModelPlayer::SaveNow() {
  // What the file would hold; held against the run once the step that saved is over.
  saved_ = save_.standardData;
  return true;
}

// The copy is compared once and then dropped, so later changes to the run are not held against an
// old save. A step that changes the run after saving it shows up here as a difference.
void ModelPlayer::CheckSaved() {
  if (!saved_) return;
  if (auto problem = checks_.CheckSavedRun(*saved_, save_)) Fail(*problem);
  saved_.reset();
}

void ModelPlayer::CheckFile() {
  // The file the run would write as it ends: it decodes, and holds the run.
  if (auto problem = checks_.CheckWrittenNow(save_)) Fail(*problem);
}

// Everything left from an earlier run is reset first, so one player can play several runs in turn.
// The policy's name is read before the pointer is moved into the member.
RunOutcome ModelPlayer::Play(const std::string& difficulty, uint32_t seed,
                             std::unique_ptr<RunPolicy> policy) {
  outcome_ = RunOutcome{};
  outcome_.difficulty = difficulty;
  outcome_.policy = policy->Name();
  outcome_.seed = seed;
  outcome_.result = "unfinished";
  turnsBefore_ = 0;
  saved_.reset();
  policy_ = std::move(policy);
  checks_.Reset({});
  if (seed < 1 || seed > static_cast<uint32_t>(CrewScreen::kMaxSeed)) {
    Fail("a typed seed runs from 1 to " + std::to_string(CrewScreen::kMaxSeed));
    return outcome_;
  }
  if (!world_.GetService<GameServices>().Load(resources_) || !CollectionManager::instance) {
    Fail("no content in " + resources_.string());
    return outcome_;
  }
  // The fault is tested again after the battle, so that no shop is played on a run already found
  // faulty.
  if (StartRun(difficulty)) {
    while (outcome_.fault.empty() && PlayBattle() == Next::Shop && outcome_.fault.empty()) PlayShop();
  }
  if (outcome_.fault.empty() && outcome_.result != "unfinished") CheckFile();
  // Asked after the play, when the policy has met all the offers of the run. Fail keeps an earlier
  // fault if there is one.
  if (policy_->Departed()) Fail("the run offered what the recorded decisions do not fit");
  outcome_.decisions = policy_->Decisions();
  outcome_.savesChecked = checks_.SavesChecked();
  return outcome_;
}

bool ModelPlayer::StartRun(const std::string& difficulty) {
  GameSettings& settings = save_.settings;
  // Comes first, since the unlocked classes read below belong to these settings.
  MakeSeasonedPlayer(settings);
  const std::optional<DifficultySettings> level = DifficultySettings::Preset(difficulty);
  if (!level) {
    Fail("the difficulty " + difficulty + " cannot be chosen");
    return false;
  }
  // The crew as ticked on the class grid: of the open classes in the grid's order, each with the
  // hero its box shows.
  std::vector<ClassDataPtr> open;
  for (const ClassDataPtr& type : CrewScene::GridClasses())
    if (std::find(settings.unlockedClasses.begin(), settings.unlockedClasses.end(), type->GetName()) !=
        settings.unlockedClasses.end())
      open.push_back(type);
  if (open.size() < 3) {
    Fail("fewer than three classes are open");
    return false;
  }
  std::vector<CrewDataPtr> crew;
  // The policy answers with positions in the list of open classes, not in the whole grid.
  for (int index : policy_->ChooseCrew(static_cast<int>(open.size())))
    crew.push_back(open[static_cast<size_t>(index)]->GetPreSelectedCrew(save_));
  if (!save_.NewStandardRun(crew, *level, static_cast<int>(outcome_.seed), true)) {
    Fail("the run could not be made");
    return false;
  }
  // The starting credits become the baseline, so they do not count as earned.
  lastCredits_ = save_.standardData.credits;
  SaveNow();
  Check();
  return outcome_.fault.empty();
}

// The battle's world is local and goes when this returns; what carries over to the shop and the
// next battle is in save_ and the outcome.
ModelPlayer::Next ModelPlayer::PlayBattle() {
  engine::World world;
  Battle& battle = HeadlessBattle::Build(world, save_, CollectionManager::instance, false);
  PlayerState& player = *battle.Player();
  outcome_.zone = save_.standardData.zone;
  outcome_.battle = save_.standardData.battle;
  // No turn has this number, so the first action starts a fresh count and an empty list of refused
  // actions.
  turnSeen_ = -1;
  excluded_.clear();
  // The credits as the screen would show them between the battle's steps.
  battle.beforeStep = [this] { NoteCredits(); };
  const std::vector<int> order = policy_->CrewOrder(static_cast<int>(player.battlers.size()));
  if (!HeadlessBattle::Begin(battle, save_, order)) {
    Fail("the battle of sector " + std::to_string(outcome_.zone) + " battle " +
         std::to_string(outcome_.battle) + " did not begin");
    return Next::Ended;
  }
  for (;;) {
    Check();
    if (!outcome_.fault.empty()) return Next::Ended;
    // An open chooser is answered before the battle is tested for its end, so cards offered as the
    // battle is won are still picked.
    if (battle.Chooser()->IsOpen()) {
      AnswerChooser(battle);
      continue;
    }
    // Turns run on over the battles: after a first battle of 5 turns, turn 3 of the second gives
    // 8.
    outcome_.turns = turnsBefore_ + player.turn;
    if (battle.Crew().empty() || battle.lost) break;
    if (battle.won) break;
    // Each action is settled before the loop comes round, so with no chooser open and no winner it
    // has to be the player's turn.
    if (!player.IsActive()) {
      Fail("the player's turn did not come back");
      return Next::Ended;
    }
    if (player.turn > ScenePlayer::kTurnLimit) {
      outcome_.result = "unfinished";
      return Next::Ended;
    }
    Act(battle);
  }
  if (battle.Crew().empty() || battle.lost) {
    // The run is lost: what the defeat does to the run, without its history page.
    save_.Reset();
    SaveNow();
    Check();
    outcome_.result = "defeat";
    return Next::Ended;
  }
  ++outcome_.battlesWon;
  turnsBefore_ += player.turn;
  // The final boss ends the run here, before the save is moved on to a next battle.
  if (battle.finalBoss) {
    outcome_.result = "victory";
    return Next::Ended;
  }
  // Asked before MoveOn, while the save still stands at the battle just won.
  if (save_.BossImplantDue()) {
    ChooseImplant(ImplantChoice::OfferAfterBoss(save_, *CollectionManager::instance));
  }
  save_.MoveOn();
  Check();
  return Next::Shop;
}

// True only when an implant was chosen, which tells the shop whether there is something to save.
bool ModelPlayer::ChooseImplant(const std::vector<std::string>& names) {
  // Nothing left to offer: the chooser closes with nothing chosen, as on screen.
  if (names.empty()) return false;
  std::vector<Offer> offers;
  for (const std::string& name : names) offers.push_back(Offer{name});
  ++outcome_.steps["implant chosen"];
  ImplantChoice::Choose(save_, names[policy_->ChooseOffer(offers)]);
  return true;
}

void ModelPlayer::AnswerChooser(Battle& battle) {
  CardChooser& chooser = *battle.Chooser();
  std::vector<Offer> offers;
  // The chooser's slot behind each offer. With cards in slots 0 and 2 the list is 0, 2, so the
  // policy's pick of 1 chooses slot 2.
  std::vector<int> slots;
  for (size_t i = 0; i < chooser.cards.size() && i < 3; ++i) {
    if (!chooser.cards[i]) continue;
    offers.push_back(OfferOf(*chooser.cards[i], &save_));
    slots.push_back(static_cast<int>(i));
  }
  // Mode and card count are read before the choice, which may close the chooser or change what it
  // holds.
  const bool discover = chooser.mode == CardChooser::MODE::DISCOVER;
  const int count = static_cast<int>(chooser.cards.size());
  chooser.Choose(slots[policy_->ChooseOffer(offers)]);
  battle.Settle();
  ++outcome_.steps[discover ? "discover" : "loot"];
  if (discover && !chooser.IsOpen()) checks_.AddedToDeck(count);
}

// Does one action and settles the battle. An action that changed nothing is put in excluded_ and
// not offered again this turn, which keeps a policy from repeating it.
bool ModelPlayer::Act(Battle& battle) {
  PlayerState& player = *battle.Player();
  PlayerHand& hand = *player.playerHand;
  if (player.turn != turnSeen_) {
    turnSeen_ = player.turn;
    turnActions_ = 0;
    excluded_.clear();
  }
  // A turn that goes on this long is a loop of refused actions: the turn ends.
  TurnOptions options;
  // After 80 actions the list stays empty, so ending the turn is the only choice left.
  if (turnActions_ < 80) options = LegalActions(player, excluded_, Reach{});
  // Actions and subjects are parallel lists, so the end of the turn is added to both. It also
  // means the policy has at least one action to choose from.
  options.actions.push_back(TurnAction{});
  options.subjects.push_back({nullptr, nullptr, nullptr, TurnAction::Kind::EndTurn});
  const Subject subject = options.subjects[policy_->ChooseAction(options.actions)];
  ++turnActions_;
  switch (subject.kind) {
    case TurnAction::Kind::EndTurn:
      player.EndTurn();
      battle.Settle();
      return false;
    case TurnAction::Kind::Draw: {
      const size_t before = hand.cards.size();
      hand.DrawAtCost();
      battle.Settle();
      // A hand of the same size means that nothing was drawn.
      if (hand.cards.size() == before) excluded_.insert(subject);
      return true;
    }
    case TurnAction::Kind::Attack: {
      // The attack may remove the hero, so a Ref is held and tested after the settling instead of
      // the bare pointer.
      engine::Ref<Battler> hero(subject.hero);
      const int usesBefore = subject.hero->battlerWeapon->uses;
      subject.hero->battlerWeapon->RunHeroAttack(*subject.target);
      battle.Settle();
      // A weapon with as many uses as before that can still attack means the attack did not take
      // place.
      if (hero && hero->battlerWeapon && hero->battlerWeapon->uses == usesBefore &&
          hero->battlerWeapon->CanAttack())
        excluded_.insert(subject);
      return true;
    }
    case TurnAction::Kind::Card:
      break;
  }
  CardCore& card = *subject.card;
  if (player.CanPlayCard(card)) player.PlayCard(card, subject.target);
  battle.Settle();
  // Whether the card was played is read from the hand: one still there after the settling was
  // refused, one that is gone counts as played.
  if (hand.IndexOf(card) >= 0)
    excluded_.insert(subject);
  else
    ++outcome_.cardsPlayed;
  return true;
}

void ModelPlayer::PlayShop() {
  CollectionManager& catalog = *CollectionManager::instance;
  PersitentData& run = save_.standardData;
  // The shop saves through this callback, so its saves are compared with the run at the next
  // Check.
  Shop shop(save_, catalog, [this](const SaveData&) { return SaveNow(); });
  shop.Open();
  int restocks = 0;
  bool installTried = false;
  bool done = false;
  std::set<std::pair<Shop::Shelf, size_t>> refused;
  // Each pass answers what stands open first, as a player does on the screen: an implant owed,
  // the deck editor, the blackjack table, then the crew's waiting implant, then the shelves.
  while (outcome_.fault.empty()) {
    Check();
    if (shop.ImplantChoicesDue() > 0) {
      // Taken off the count before the choice, so that a voucher with nothing left to offer does
      // not come up again on every pass.
      shop.ImplantChoiceTaken();
      // Chosen from a voucher, the implant is saved at once.
      if (ChooseImplant(ImplantChoice::Offer(save_, catalog))) shop.Save();
      continue;
    }
    if (DeckEdit* edit = shop.Editing(); edit && edit->IsOpen()) {
      std::vector<Offer> offers;
      for (const std::string& name : edit->Offered())
        if (const CardDataPtr record = catalog.GetCardData(name)) offers.push_back(OfferOf(*record, &save_));
      ++outcome_.steps["deck edit"];
      bool picked = false;
      // Pick stands before the or, so it runs for each pick even after one has succeeded.
      for (int pick : policy_->PickCards(offers, edit->Selectable(), edit->Action()))
        picked = edit->Pick(static_cast<size_t>(pick)) || picked;
      // The editor's button works once a card was touched, whatever the picks came to.
      if (picked)
        edit->Apply();
      else
        edit->Skip();
      continue;
    }
    if (BlackJack* table = shop.Table(); table && !table->IsSettled()) {
      if (table->GetPhase() == BlackJack::Phase::BETTING) {
        ++outcome_.steps["blackjack"];
        table->Deal();
      } else if (policy_->Hit(table->PlayerScore())) {
        table->Hit();
      } else {
        table->Stick();
      }
      continue;
    }
    // The flag is set before the try, so an implant that cannot be installed does not hold up the
    // visit.
    if (!run.implants.empty() && !installTried) {
      // The crew view: the waiting implant onto the hero the policy picks, once a visit.
      installTried = true;
      // The three blank offers only ask for a number from 0 to 2, which is then held against the
      // real size of the crew.
      const auto member = static_cast<size_t>(policy_->ChooseOffer(std::vector<Offer>(3)));
      if (member < run.crew.size() && ImplantChoice::Install(save_, run.crew[member], run.implants.front())) {
        ++outcome_.steps["implant installed"];
        shop.Save();
      }
      continue;
    }
    // Tested after everything that may stand open, so the last pass still answers those before the
    // shop is left.
    if (done) break;
    std::vector<Offer> shelf;
    std::vector<std::pair<Shop::Shelf, size_t>> slots;
    // Offers a slot only if it is filled, unsold, not refused before and can be bought. Shelf and
    // slots grow together, so one index serves both.
    auto stock = [&](Shop::Shelf side, size_t index) {
      const Shop::Slot& slot = shop.SlotAt(side, index);
      if (!slot.card || slot.sold || refused.count({side, index}) || !shop.CanBuy(side, index)) return;
      shelf.push_back(ShelfOfferOf(*slot.card, save_, side == Shop::Shelf::VOUCHERS));
      slots.emplace_back(side, index);
    };
    for (size_t i = 0; i < Shop::kCardSlots; ++i) stock(Shop::Shelf::CARDS, i);
    for (size_t i = 0; i < Shop::kVoucherSlots; ++i) stock(Shop::Shelf::VOUCHERS, i);
    // Worked out anew on each pass, since the purchase before may have met a need.
    const PurchaseNeeds needs = PurchaseNeeds::Of(run, catalog);
    const int pick = policy_->ChoosePurchase(shelf, run.credits, needs.weapons, needs.missing);
    // A negative pick means that the policy wants nothing on the shelves.
    if (pick >= 0) {
      const auto [side, index] = slots[static_cast<size_t>(pick)];
      const Offer& offer = shelf[static_cast<size_t>(pick)];
      // Made before the purchase, so it can compare the run before and after. Landed is asked for
      // a refused purchase too.
      const PurchaseCheck purchase(run, offer.name, offer.voucher);
      const bool bought = shop.Buy(side, index);
      if (auto problem = purchase.Landed(run, shop.SlotAt(side, index).sold)) Fail(*problem);
      // A refused slot is not offered again until a restock, or the same pick could come back
      // without end.
      if (!bought)
        refused.insert({side, index});
      else
        ++outcome_.steps[offer.voucher ? "voucher bought" : "card bought"];
      continue;
    }
    if (policy_->Restock(run.credits, restocks) && run.credits >= Shop::kRerollCost) {
      ++restocks;
      // The shelves get new goods, so earlier refusals no longer apply to their slots.
      refused.clear();
      ++outcome_.steps["restock"];
      shop.ReRoll();
      continue;
    }
    done = true;
  }
  // Checked once more afterwards, so that what leaving does to the run is covered before the next
  // battle.
  shop.Leave();
  Check();
}

}  // namespace bot
