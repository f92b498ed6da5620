// Whole battles played headless on the shipped content, one after another in one world: the scene
// is built, the crew placed and a simple policy plays to the end (equip weapons, play what it can, attack,
// end the turn). A second benchmark counts heap allocations per frame while a battle stands still in the
// player's turn.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardCore.h"
#include "Cards/CardTarget.h"
#include "Language/LanguageManager.h"
#include "Player/ActorCard.h"
#include "Player/PlayerCrewHand.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerMana.h"
#include "Player/PlayerState.h"
#include "Scenes/DevEntry.h"
#include "States/EnemyState.h"
#include "States/StartState.h"
#include "States/VictoryState.h"
#include "Utils/CollectionManager.h"
#include "Utils/StateMachine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIContext.h"

#include "bench/support/AllocationCounter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The catalog and the language tables load once for the whole program, as in the game.
struct Content {
  Content() {
    engine::Log::SetSink([](engine::LogLevel level, std::string_view) { (void)level; });
    catalog = std::make_unique<CollectionManager>(VEX_BENCH_RESOURCES);
    std::vector<std::string> texts, names;
    LanguageManager::ReadFolder(std::filesystem::path(VEX_BENCH_RESOURCES) / "Language", texts, names);
    settings.settings.locale = "en";
    language = std::make_unique<LanguageManager>(settings, texts, names);
  }
  SaveData settings;
  std::unique_ptr<CollectionManager> catalog;
  std::unique_ptr<LanguageManager> language;
};

Content& GetContent() {
  static Content content;
  return content;
}

// `frame` is the length of the played frames. The rules wait on game time, not on frames, so a
// simulation may step ten frames a second and play the same battle as the sixty of the screen.
void StartBattle(engine::World& world, int seed, double frame) {
  GetContent();
  world.GetService<DevEntry>().StartNewRun("NORMAL", VEX_BENCH_RESOURCES, seed);
  world.Advance(0.05 + 0.3 * 4 + 0.1, frame);
  PlayerState& player = *PlayerState::instance;
  for (size_t i = 0; i < 3 && !player.playerCrewHand->cards.empty(); ++i) {
    ActorCard& card = *player.playerCrewHand->cards[0];
    player.activeTarget = player.battlers[i];
    card.OnDragEnd();
  }
  StartState::instance->FinishSelection();
  world.Advance(0.5 + 0.3 * 6, frame);
}

// One player turn of the policy. Returns false once the battle has ended.
bool PlayTurn(engine::World& world, double frame) {
  PlayerState& player = *PlayerState::instance;
  if (!player.IsActive()) return false;
  PlayerHand& hand = *player.playerHand;
  for (CardCore* card : hand.GetHandCopy()) {
    if (!player.IsActive()) return false;
    if (!card->cardData || card->GetCost() > player.playerMana->energy) continue;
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
      if (!target) continue;
    }
    if (player.CanPlayCard(*card)) player.PlayCard(*card, target);
  }
  for (Battler* hero : player.GetCrew()) {
    if (!player.IsActive()) return false;
    if (!hero->battlerWeapon->CanAttack()) continue;
    for (size_t i = 0; i < player.enemyState->battlers.size(); ++i) {
      Battler* enemy = player.enemyState->battlers[i].Get();
      if (enemy && enemy->IsAlive() && hero->battlerWeapon->CanHit(static_cast<int>(i))) {
        hero->battlerWeapon->RunHeroAttack(*enemy);
        world.Advance(0.25, frame);
        break;
      }
    }
  }
  if (!player.IsActive()) return false;
  player.EndTurn();
  // The enemies' turn: 1.5 s, then up to three moves of 0.4 s and 0.5 s each, then the draw.
  for (int i = 0; i < 400 && !player.IsActive(); ++i) {
    world.Advance(0.05, frame);
    if (player.stateMachine->currentState.Get() != player.enemyState.Get()) break;
  }
  return player.IsActive();
}

void BM_HeadlessBattle(benchmark::State& state) {
  const double frame = 1.0 / static_cast<double>(state.range(0));
  int seed = 1;
  int turns = 0;
  int won = 0;
  // One world for every battle, as in the game and in a simulation: the program's services, sounds
  // and sprites load once, and each battle is a fresh scene with a fresh run.
  engine::World world;
  for (auto _ : state) {
    StartBattle(world, seed++, frame);
    int turn = 0;
    while (turn < 40 && PlayTurn(world, frame)) ++turn;
    turns += turn;
    won += VictoryState::instance &&
           PlayerState::instance->stateMachine->currentState.Get() == VictoryState::instance;
    benchmark::DoNotOptimize(turn);
  }
  state.counters["battles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["turns/battle"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
  state.counters["won"] = static_cast<double>(won) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessBattle)->ArgName("fps")->Arg(60)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BattleFrame(benchmark::State& state) {
  engine::World world;
  StartBattle(world, 7, kFrame);
  // Let the deal and every tween of the first turn settle.
  world.Advance(2.0, kFrame);
  long long allocations = 0;
  long long frames = 0;
  for (auto _ : state) {
    const long long before = static_cast<long long>(benchsupport::AllocationCount());
    world.Step(kFrame);
    allocations += static_cast<long long>(benchsupport::AllocationCount()) - before;
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the battle's draw list built, as the game does before drawing.
void BM_BattleFrameWithDrawList(benchmark::State& state) {
  engine::World world;
  StartBattle(world, 7, kFrame);
  world.Advance(2.0, kFrame);
  engine::DrawList list;
  auto& ui = world.GetService<engine::UIContext>();
  for (int i = 0; i < 3; ++i) {
    world.Step(kFrame);
    ui.BuildDrawList(list);
  }
  long long allocations = 0;
  long long frames = 0;
  for (auto _ : state) {
    const long long before = static_cast<long long>(benchsupport::AllocationCount());
    world.Step(kFrame);
    ui.BuildDrawList(list);
    allocations += static_cast<long long>(benchsupport::AllocationCount()) - before;
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_BattleFrameWithDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
