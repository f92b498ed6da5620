/*
 * Plays a seeded battle to its end by one fixed way of playing and boils it down to a record.
 * PlayTurn serves two kinds of battle: one in a scene, where Wait advances the world's clock, and
 * an unseen one, where Wait settles the battle at once. The member unseen_ tells them apart and is
 * set only while an unseen battle is played. Either way a battle is started, PlayTurn is repeated
 * until it returns false or the turn limit is reached, and Finish reads the result. Finish also
 * draws a random number, so it has to come last.
 */
#include "bot/BattlePolicy.h"

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardTarget.h"
#include "Cards/CardView.h"
#include "Data/DifficultySettings.h"
#include "Data/SaveData.h"
#include "Player/ActorCard.h"
#include "Player/PlayerCrewHand.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerMana.h"
#include "Player/PlayerState.h"
#include "Scenes/DevEntry.h"
#include "Scenes/GameServices.h"
#include "Scenes/HeadlessBattle.h"
#include "States/Battle.h"
#include "States/DefeatState.h"
#include "States/EnemyState.h"
#include "States/StartState.h"
#include "States/StatsState.h"
#include "States/VictoryState.h"
#include "Utils/CollectionManager.h"
#include "Utils/StateMachine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace bot {

// The ordered type keeps the keys as inserted here, so equal records give equal text. A key
// renamed here has to be renamed in FromJson too, which reads each of them by name.
nlohmann::ordered_json BattleRecord::ToJson() const {
  nlohmann::ordered_json json;
  json["difficulty"] = difficulty;
  json["seed"] = seed;
  json["zone"] = zone;
  json["battle"] = battle;
  json["result"] = result;
  json["turns"] = turns;
  json["cardsPlayed"] = cardsPlayed;
  json["credits"] = credits;
  json["crewHealth"] = crewHealth;
  json["enemyHealth"] = enemyHealth;
  json["randomAfter"] = randomAfter;
  return json;
}

// A missing key and a value of the wrong type both throw a json exception, so one catch turns
// either into a logged nothing. Keys that are not read here are ignored.
std::optional<BattleRecord> BattleRecord::FromJson(const nlohmann::json& json, const std::string& source) {
  BattleRecord record;
  try {
    record.difficulty = json.at("difficulty").get<std::string>();
    record.seed = json.at("seed").get<uint32_t>();
    record.zone = json.at("zone").get<int>();
    record.battle = json.at("battle").get<int>();
    record.result = json.at("result").get<std::string>();
    record.turns = json.at("turns").get<int>();
    record.cardsPlayed = json.at("cardsPlayed").get<int>();
    record.credits = json.at("credits").get<int>();
    record.crewHealth = json.at("crewHealth").get<std::vector<int>>();
    record.enemyHealth = json.at("enemyHealth").get<std::vector<int>>();
    record.randomAfter = json.at("randomAfter").get<uint32_t>();
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error(source, ": not a battle record: ", error.what());
    return std::nullopt;
  }
  return record;
}

// For an unseen battle the length does not matter: any wait settles it. In a scene, 0.5 game
// seconds at speed 2 advance the world by 0.25 real seconds.
void BattlePolicy::Wait(engine::World& world, double gameSeconds) {
  if (unseen_) {
    unseen_->Settle();
    // The scene's battle ends as the last death's aftermath runs, which is what Settle ran.
    const auto any = [](const Battler&) { return true; };
    const int heroes = unseen_->CountFighters(any, false);
    // The first count is the heroes, the second both sides together. With 3 heroes and 2 enemies
    // the counts are 3 and 5 and the battle goes on; with the enemies gone they are 3 and 3 and it
    // is over. Once set, the flag stays set until the next unseen battle starts.
    ended_ = ended_ || heroes == 0 || unseen_->CountFighters(any, true) == heroes;
    return;
  }
  // The policy waits for what the battle shows, which takes less real time at a faster game speed;
  // the frames keep their real length, so a fast game moves on further in each.
  world.Advance(gameSeconds / world.GetTime().speed, frame_);
}

bool BattlePolicy::StartBattle(engine::World& world, const std::string& difficulty,
                               const std::filesystem::path& resources, int seed, int zone, int battle) {
  cardsPlayed_ = 0;
  if (!world.GetService<DevEntry>().StartNewRun(difficulty, resources, seed, "BattleScene", zone, battle))
    return false;
  // 1.35 game seconds for the scene to come up. The instances tested next exist only if it did,
  // and the code after them dereferences the player.
  Wait(world, 0.05 + 0.3 * 4 + 0.1);
  if (!PlayerState::instance || !StartState::instance) {
    engine::Log::Error("The battle of seed ", seed, " did not start");
    return false;
  }
  PlayerState& player = *PlayerState::instance;
  // The front card is taken on every pass, which counts on a placed card leaving the crew hand. A
  // hand of fewer than three cards ends the loop early.
  for (size_t i = 0; i < 3 && !player.playerCrewHand->cards.empty(); ++i) {
    ActorCard& card = *player.playerCrewHand->cards[0];
    // OnDragEnd takes no target, so the slot has to be set before it is called.
    player.activeTarget = player.battlers[i];
    card.OnDragEnd();
  }
  StartState::instance->FinishSelection();
  Wait(world, 0.5 + 0.3 * 6);
  return true;
}

// False for a scene's battle whatever ended_ holds; there the end shows as a player who is no
// longer active.
bool BattlePolicy::Over() const {
  return unseen_ && ended_;
}

bool BattlePolicy::PlayTurn(engine::World& world) {
  PlayerState& player = *PlayerState::instance;
  if (!player.IsActive() || Over()) return false;
  PlayerHand& hand = *player.playerHand;
  // Playing a card changes the hand, so the loop walks a copy. It is a single pass: cards drawn on
  // the way wait for a later turn, and a card passed over for its cost is not tried again.
  for (CardCore* card : hand.GetHandCopy()) {
    if (!player.IsActive()) return false;
    if (!card->cardData || card->GetCost() > player.GetBattle().Mana()->energy) continue;
    const auto& rule = card->cardData->GetTarget();
    Battler* target = nullptr;
    if (rule && rule->TargetRequired()) {
      for (Battler* fighter : player.GetAllBattlers()) {
        const bool weapon = card->cardData->GetCardType() == CardData::TYPE::WEAPON;
        if (weapon && fighter->battlerWeapon->HasWeapon()) continue;
        if (rule->CanTarget(fighter->GetTargetSlot())) {
          target = fighter;
          break;
        }
      }
      // A card that needs a target and finds none stays in the hand.
      if (!target) continue;
    }
    if (player.CanPlayCard(*card)) {
      player.PlayCard(*card, target);
      ++cardsPlayed_;
    }
  }
  for (Battler* hero : player.GetCrew()) {
    // Asked again for each hero, since the attack before may have ended the battle.
    if (!player.IsActive() || Over()) return false;
    if (!hero->battlerWeapon->CanAttack()) continue;
    for (size_t i = 0; i < player.enemyState->battlers.size(); ++i) {
      Battler* enemy = player.enemyState->battlers[i].Get();
      // The index is the enemy's slot, which CanHit asks for, so empty slots are skipped without
      // renumbering the others. The first living enemy within reach is attacked.
      if (enemy && enemy->IsAlive() && hero->battlerWeapon->CanHit(static_cast<int>(i))) {
        hero->battlerWeapon->RunHeroAttack(*enemy);
        Wait(world, 0.25);
        break;
      }
    }
  }
  if (!player.IsActive() || Over()) return false;
  player.EndTurn();
  // The enemies' turn: 1.5 s, then up to three moves of 0.4 s and 0.5 s each, then the draw.
  for (int i = 0; i < 400 && !player.IsActive(); ++i) {
    // At most 400 waits of 0.05, or 20 game seconds, so a turn that never comes back cannot hang
    // the run. The loop also stops once the state machine has left the enemies' state, as it does
    // when the battle ends.
    Wait(world, 0.05);
    if (player.stateMachine->currentState.Get() != player.enemyState.Get()) break;
  }
  return player.IsActive() && !Over();
}

// The result starts as "unfinished" and is replaced only when an ending is found, so a battle that
// fails to start or hits the turn limit keeps it.
BattleRecord BattlePolicy::Unfinished(const std::string& difficulty, int seed, int zone, int battle) {
  BattleRecord record;
  record.difficulty = difficulty;
  record.seed = static_cast<uint32_t>(seed);
  record.zone = zone;
  record.battle = battle;
  record.result = "unfinished";
  return record;
}

BattleRecord BattlePolicy::PlayBattle(engine::World& world, const std::string& difficulty,
                                      const std::filesystem::path& resources, int seed, int zone,
                                      int battle) {
  BattleRecord record = Unfinished(difficulty, seed, zone, battle);
  if (!StartBattle(world, difficulty, resources, seed, zone, battle)) return record;
  int turn = 0;
  while (turn < kTurnLimit && PlayTurn(world)) ++turn;
  PlayerState& player = *PlayerState::instance;
  const State* state = player.stateMachine->currentState.Get();
  // The instance is tested first, since a missing instance and a missing current state would
  // otherwise compare equal.
  if (VictoryState::instance && state == VictoryState::instance) record.result = "victory";
  if (DefeatState::instance && state == DefeatState::instance) record.result = "defeat";
  // The final boss's victory goes on to the run's statistics.
  if (VictoryState::instance && VictoryState::instance->statsState &&
      state == VictoryState::instance->statsState.Get())
    record.result = "victory";
  Finish(record, player, world.GetService<GameServices>().GetSaveData());
  return record;
}

// Slots are written in order and none is left out, so a position in the health lists is always the
// same slot. A fighter without a health component gives -1, as an empty slot does.
void BattlePolicy::Finish(BattleRecord& record, const PlayerState& player, const SaveData& run) const {
  record.turns = player.turn;
  record.cardsPlayed = cardsPlayed_;
  record.credits = run.GetData().credits;
  auto health = [](const std::vector<engine::Ref<Battler>>& slots, std::vector<int>& out) {
    for (const auto& slot : slots) {
      const Battler* fighter = slot.Get();
      out.push_back(fighter && fighter->battlerHealth ? fighter->battlerHealth->health : -1);
    }
  };
  health(player.battlers, record.crewHealth);
  health(player.enemyState->battlers, record.enemyHealth);
  // This draw moves the generator on, so it comes after everything else. Battles that used up a
  // different number of draws will nearly always differ here, even with equal health and credits.
  record.randomAfter = engine::Random::NextU32();
}

std::optional<SaveData> BattlePolicy::NewRun(const std::string& difficulty, int seed, int zone, int battle) {
  const std::optional<DifficultySettings> settings = DifficultySettings::Preset(difficulty);
  if (!settings || !CollectionManager::instance) {
    engine::Log::Error("A run needs a known difficulty and the catalog: ", difficulty);
    return std::nullopt;
  }
  // As a development run is made, so the battle is the scene's from the same seed.
  std::optional<SaveData> save(std::in_place);
  // The save is filled in place and handed out only if the run could be made.
  if (!DevEntry::MakeSeededRun(*save, *settings, seed, zone, battle)) return std::nullopt;
  return save;
}

BattleRecord BattlePolicy::PlayUnseenBattle(engine::World& world, const std::string& difficulty, int seed,
                                            int zone, int battle) {
  BattleRecord record = Unfinished(difficulty, seed, zone, battle);
  std::optional<SaveData> run = NewRun(difficulty, seed, zone, battle);
  if (!run) return record;
  return PlayUnseenBattle(world, *run, std::move(record));
}

// Takes the run by reference and plays on it, so the caller's save holds what the battle did to
// it.
BattleRecord BattlePolicy::PlayUnseenBattle(engine::World& world, SaveData& run, BattleRecord record) {
  cardsPlayed_ = 0;
  ended_ = false;
  Battle& unseen = HeadlessBattle::Build(world, run, CollectionManager::instance, false);
  // Set before the first turn, because Wait and Over go by it.
  unseen_ = &unseen;
  if (HeadlessBattle::Begin(unseen, run)) {
    int turn = 0;
    while (turn < kTurnLimit && PlayTurn(world)) ++turn;
  }
  if (unseen.Enemies().empty()) record.result = "victory";
  // Tested after the victory, so a battle that leaves both sides empty counts as a defeat.
  if (unseen.Crew().empty()) record.result = "defeat";
  Finish(record, *unseen.Player(), run);
  // Cleared so that the policy does not keep a pointer to a battle of this world, and a scene
  // battle played next waits on the clock again.
  unseen_ = nullptr;
  return record;
}

}  // namespace bot
