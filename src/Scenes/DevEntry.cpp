#include "Scenes/DevEntry.h"

#include <algorithm>

#include "Accessible/AccessibleUtils.h"
#include "Battler/Battler.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardTarget.h"
#include "Cards/CardView.h"
#include "Data/DifficultySettings.h"
#include "Data/SaveJson.h"
#include "Player/ActorCard.h"
#include "Player/PlayerCrewHand.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerState.h"
#include "Scenes/CreditsScene.h"
#include "Scenes/GameServices.h"
#include "Scenes/ShopScene.h"
#include "Settings/CRTToggle.h"
#include "Settings/FullscreenToggle.h"
#include "States/StartState.h"
#include "UI/StartScreen.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIContext.h"

namespace {

// The scripted opening: it lives on a node of the battle scene, so it ends with the battle.
class OpeningPlay : public engine::Behaviour {
 public:
  void Start() override { StartRoutine(Play()); }

 private:
  // Being static, the routine holds no pointer to its component and reaches the battle only
  // through the static state instances.
  static engine::Routine Play() {
    // Polls until both states exist and the crew hand holds at least three cards. With fewer cards
    // it keeps waiting and plays nothing.
    co_await engine::WaitUntil([] {
      return PlayerState::instance && StartState::instance && PlayerState::instance->playerCrewHand &&
             PlayerState::instance->playerCrewHand->cards.size() >= 3;
    });
    co_await engine::Wait(1.4);
    PlayerState& player = *PlayerState::instance;
    // The slot is passed through activeTarget, so it must be set before OnDragEnd, which takes no
    // argument. Index 0 is used each time because the hand is expected to shrink as cards are
    // placed; the test for an empty hand ends the loop when there are more slots than cards.
    for (size_t i = 0; i < player.battlers.size() && !player.playerCrewHand->cards.empty(); ++i) {
      player.activeTarget = player.battlers[i];
      player.playerCrewHand->cards[0]->OnDragEnd();
    }
    StartState::instance->FinishSelection();
    co_await engine::WaitUntil([] { return PlayerState::instance && PlayerState::instance->IsActive(); });
    // The hand is dealt a card every 0.3 s.
    co_await engine::Wait(2.3);
    PlayerState& turn = *PlayerState::instance;
    // Cards are tried in hand order, and for each weapon the heroes in crew order. At most one
    // play is attempted, as the first pair that fits ends the routine. Without such a pair it ends
    // with nothing played.
    for (CardCore* card : turn.playerHand->GetHandCopy()) {
      if (!card->cardData || card->cardData->GetCardType() != CardData::TYPE::WEAPON) continue;
      for (Battler* hero : turn.GetCrew()) {
        const auto& rule = card->cardData->GetTarget();
        // Passes over a hero who already holds a weapon. A card without a target rule fits any
        // other hero.
        if (hero->battlerWeapon->HasWeapon() || (rule && !rule->CanTarget(hero->GetTargetSlot()))) continue;
        if (turn.CanPlayCard(*card)) turn.PlayCard(*card, hero);
        co_return;
      }
    }
  }
};

}  // namespace

DevEntry::DevEntry(engine::World& world) : world_(world) {}

DevEntry::~DevEntry() = default;

SaveData& DevEntry::GetSaveData() {
  return world_.GetService<GameServices>().GetSaveData();
}

bool DevEntry::StartNewRun(const std::string& difficulty) {
  // The mask clears the top bit, so the seed is never negative as an int: 0xffffffff becomes
  // 0x7fffffff, which is 2147483647.
  return StartNewRun(difficulty, engine::UIContext::FindResourcesFolder(),
                     static_cast<int>(engine::Random::NextU32() & 0x7fffffff));
}

bool DevEntry::ContinueRun(const std::filesystem::path& resources, const std::string& scene) {
  auto& services = world_.GetService<GameServices>();
  if (!services.Load(resources)) return false;
  services.LoadStoredData();
  SaveData& saveData = services.GetSaveData();
  if (saveData.settings.locale.empty()) saveData.settings.locale = "en";
  // A zone below 0 stands for no run, so -1 stops here while 0, the first sector, goes on. The
  // stored data stays loaded either way.
  if (saveData.GetData().zone < 0) {
    engine::Log::Info("The saved game holds no run");
    return false;
  }
  services.RegisterScenes();
  return world_.GetService<engine::SceneManager>().Load(scene) != nullptr;
}

bool DevEntry::MakeSeededRun(SaveData& saveData, const DifficultySettings& settings, int seed, int zone,
                             int battle) {
  // The default crew: the first three heroes the player starts with.
  std::vector<CrewDataPtr> crew;
  for (const auto& name : saveData.settings.unlockedCrew) {
    if (crew.size() == 3) break;
    if (auto member = CollectionManager::instance->GetCrewData(name)) crew.push_back(member);
  }
  // As from the crew screen, with the seed typed: the history offers the run again with that seed.
  if (!saveData.NewStandardRun(crew, settings, seed, true)) return false;
  const int battles = static_cast<int>(saveData.GetData().zones.size());
  if (zone < 0 || battle < 0 || battle > 3 || zone * 4 + battle >= battles) {
    engine::Log::Error("The run has no battle ", battle, " in sector ", zone, " (", battles, " battles)");
    return false;
  }
  saveData.GetData().zone = zone;
  saveData.GetData().battle = battle;
  // The development run skips the hints a first-time player sees. Each once: a bot plays run after
  // run in one world, and a list grown past what a save may hold would make the file unreadable.
  auto& seen = saveData.settings.tutorials;
  for (const char* key : {"start", "energy", "drawCard", "enemyAttack", "shop", "implant"})
    SaveJson::AddOnce(seen, key, "seen hints");
  return true;
}

bool DevEntry::StartNewRun(const std::string& difficulty, const std::filesystem::path& resources, int seed,
                           const std::string& scene, int zone, int battle) {
  std::optional<DifficultySettings> settings = DifficultySettings::Preset(difficulty);
  if (!settings) {
    engine::Log::Error("Unknown difficulty: ", difficulty);
    return false;
  }
  auto& services = world_.GetService<GameServices>();
  if (!services.Load(resources)) return false;
  SaveData& saveData = services.GetSaveData();
  // The system's language (LANGUAGE=de for a German picture), else English.
  saveData.settings.locale = StartScreen::GetSystemLanguage();
  if (saveData.settings.locale.empty()) saveData.settings.locale = "en";
  // A new run made under a live screen (the bot plays battle after battle) takes that screen down
  // first: its views point into the old run's crew, and their sequences would otherwise wake once
  // more, before the screen goes at the end of the frame, and read the replaced records.
  if (engine::Scene* current = world_.GetService<engine::SceneManager>().GetActiveScene()) {
    for (size_t i = 0; i < current->GetRootCount(); ++i) current->GetRoot(i).SetActive(false);
  }
  if (!MakeSeededRun(saveData, *settings, seed, zone, battle)) return false;
  if (scene == ShopScene::kName) {
    // Into the shop as after a won first battle: the battle counter moved on, and the credits of a
    // typical first win to spend.
    saveData.GetData().battle = 1;
    saveData.GetData().credits = 60;
  }
  if (scene == CreditsScene::kName) FinishRun();
  return Load(scene);
}

bool DevEntry::OpenScene(const std::string& scene, const std::filesystem::path& resources) {
  auto& services = world_.GetService<GameServices>();
  if (!services.Load(resources)) return false;
  services.LoadStoredData();
  SaveData& saveData = services.GetSaveData();
  // A player who never chose a language reads the system's here, else English; the start screen
  // would ask.
  if (saveData.settings.locale.empty()) saveData.settings.locale = StartScreen::GetSystemLanguage();
  if (saveData.settings.locale.empty()) saveData.settings.locale = "en";
  CRTToggle::Apply(world_, saveData.settings.crtOn);
  FullscreenToggle::Apply(world_, saveData);
  AccessibleUtils::UpdateReaderLanguage(saveData);
  return Load(scene);
}

void DevEntry::FinishRun() {
  PersitentData& run = GetSaveData().GetData();
  // The run keeps four zone entries per sector: 12 entries make 3 sectors, so the zone becomes 2
  // and the battle 3, the last of each when counted from 0. A run must be laid out already, as an
  // empty list would give zone -1.
  const int sectors = static_cast<int>(run.zones.size() / 4);
  run.zone = sectors - 1;
  run.battle = 3;
  run.totalTurns = engine::Random::Range(45, 90);
  // The draws follow crew order with four for each member, so adding or moving one changes the
  // later numbers for the same seed.
  for (CrewMember& member : run.crew) {
    member.totalKills = engine::Random::Range(3, 18);
    member.damageDealt = engine::Random::Range(40, 240);
    member.totalDeaths = engine::Random::Range(0, 4);
    member.totalAttacks = engine::Random::Range(12, 60);
  }
}

// Scenes are loaded by name, so they are registered first; repeating that is harmless because
// registered names are skipped. A null scene from the manager becomes false.
bool DevEntry::Load(const std::string& scene) {
  world_.GetService<GameServices>().RegisterScenes();
  return world_.GetService<engine::SceneManager>().Load(scene) != nullptr;
}

// Returns at once, and the moves follow on later frames. The scene has to be loaded before this
// call.
void DevEntry::PlayOpening() {
  if (!world_.GetActiveScene()) {
    engine::Log::Error("No battle to play the opening of");
    return;
  }
  world_.CreateNode("OpeningPlay").AddComponent<OpeningPlay>();
}
