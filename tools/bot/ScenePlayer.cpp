/*
 * Plays a whole run through the game's own screens: it finds buttons, cards and slots in the
 * active scene, points and presses at them, and lets game time pass, while a RunPolicy makes the
 * choices. Play prepares the run and then calls Act over and over; Act hands over to the handler
 * for the active scene, which takes a step and answers Acted, Waiting or Ended. The handlers keep
 * their place between calls in members such as typedSeed_, battle_ and shop_, so a step can be
 * left and taken up again on a later look. Click, Drag and Wait add to clock_, against which the
 * run, stuck and deal limits are measured. What happened collects in a RunOutcome, which can be
 * printed, stored as JSON and compared.
 */
#include "bot/ScenePlayer.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "Battler/Battler.h"
#include "Battler/BattlerHealth.h"
#include "Battler/BattlerWeapon.h"
#include "Cards/CardTarget.h"
#include "Cards/CardView.h"
#include "Controller/GroupController.h"
#include "Controller/InputGroup.h"
#include "CrewScreen/ClassSelectOverlay.h"
#include "CrewScreen/CrewScreen.h"
#include "CrewScreen/PickCrewBox.h"
#include "CrewScreen/SeedOverlay.h"
#include "Data/SaveData.h"
#include "Player/ActorCard.h"
#include "Player/PlayerCrewHand.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerMana.h"
#include "Player/PlayerState.h"
#include "Scenes/GameServices.h"
#include "Shop/BlackJackOverlay.h"
#include "Shop/MultiSelectOverlay.h"
#include "Shop/SelectableCard.h"
#include "Shop/ShopCard.h"
#include "Shop/ShopState.h"
#include "Shop/SureOverlay.h"
#include "States/Battle.h"
#include "States/DefeatState.h"
#include "States/EnemyState.h"
#include "States/StartState.h"
#include "States/StatsState.h"
#include "States/VictoryState.h"
#include "UI/ChooseImplantOverlay.h"
#include "UI/ChooseOverlay.h"
#include "UI/Display.h"
#include "UI/SceneTransition.h"
#include "Utils/CollectionManager.h"
#include "Utils/StateMachine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIContext.h"

namespace bot {

// The fixed-width columns let the lines of several runs stand under one another. The fault is
// joined on outside the buffer, on a line of its own, so a long message is kept whole, while
// snprintf would cut the summary itself at 255 characters.
std::string RunOutcome::Line() const {
  char text[256];
  std::snprintf(
      text, sizeof text,
      "%-9s %-8s seed %10u  %-10s sector %d battle %d  won %2d  turns %3d  cards %4d  credits %4d  saves %2d",
      difficulty.c_str(), policy.c_str(), seed, result.c_str(), zone, battle, battlesWon, turns, cardsPlayed,
      creditsEarned, savesChecked);
  return fault.empty() ? text : std::string(text) + "\n  " + fault;
}

// Keys come out in the order they are set here, since ordered_json keeps insertion order. FromJson
// asks for the same keys, so a field added to one must be added to the other.
nlohmann::ordered_json RunOutcome::ToJson() const {
  nlohmann::ordered_json json;
  json["difficulty"] = difficulty;
  json["policy"] = policy;
  json["seed"] = seed;
  json["result"] = result;
  json["zone"] = zone;
  json["battle"] = battle;
  json["battlesWon"] = battlesWon;
  json["turns"] = turns;
  json["cardsPlayed"] = cardsPlayed;
  json["creditsEarned"] = creditsEarned;
  json["savesChecked"] = savesChecked;
  json["gameSeconds"] = gameSeconds;
  json["fault"] = fault;
  // Set as an empty object first, so a run without steps writes {} rather than null, which
  // FromJson could not read as a map.
  json["steps"] = nlohmann::ordered_json::object();
  for (const auto& [name, count] : steps) json["steps"][name] = count;
  json["decisions"] = decisions;
  return json;
}

// The outcome of a run that could not start for want of a policy; it has the same shape as a
// played one, so callers need no second path.
RunOutcome RunOutcome::NoPolicy(const std::string& difficulty, const std::string& policy, uint32_t seed) {
  RunOutcome outcome;
  outcome.difficulty = difficulty;
  outcome.policy = policy;
  outcome.seed = seed;
  outcome.result = "fault";
  outcome.fault = "no policy \"" + policy + "\"";
  return outcome;
}

// Compares copies with the game time and the number of checked saves set to zero on both sides, so
// those two may differ. Everything else must match, the decisions and step counts included.
bool RunOutcome::SameRun(const RunOutcome& other) const {
  RunOutcome a = *this, b = other;
  a.gameSeconds = b.gameSeconds = 0;
  a.savesChecked = b.savesChecked = 0;
  return a == b;
}

// Every key is required: at() throws on a missing one and get() on one of the wrong type, and both
// end as nullopt, so a half-read outcome is not returned.
std::optional<RunOutcome> RunOutcome::FromJson(const nlohmann::json& json) {
  RunOutcome run;
  try {
    run.difficulty = json.at("difficulty").get<std::string>();
    run.policy = json.at("policy").get<std::string>();
    run.seed = json.at("seed").get<uint32_t>();
    run.result = json.at("result").get<std::string>();
    run.zone = json.at("zone").get<int>();
    run.battle = json.at("battle").get<int>();
    run.battlesWon = json.at("battlesWon").get<int>();
    run.turns = json.at("turns").get<int>();
    run.cardsPlayed = json.at("cardsPlayed").get<int>();
    run.creditsEarned = json.at("creditsEarned").get<int>();
    run.savesChecked = json.at("savesChecked").get<int>();
    run.gameSeconds = json.at("gameSeconds").get<double>();
    run.fault = json.at("fault").get<std::string>();
    run.decisions = json.at("decisions").get<std::vector<int>>();
    run.steps = json.at("steps").get<std::map<std::string, int>>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  return run;
}

namespace {

// A frame of a tenth of a second: the rules wait on game time, so the run plays the same as at
// sixty frames a second, six times faster.
constexpr double kFrame = 0.1;
// Pointer input is stepped at sixty frames a second, finer than kFrame, so that a move, a press
// and a release come close together in game time.
constexpr double kClickFrame = 1.0 / 60.0;

// Takes null, so the result of a lookup can be passed in untested.
bool Usable(const engine::Node* node) {
  return node && Display::CanClick(node);
}

bool Usable(const engine::Ref<engine::Node>& node) {
  return Usable(node.Get());
}

// A node of the active scenes by name, anywhere under their roots.
engine::Node* FindNamed(engine::Node& node, std::string_view name) {
  // Depth first, the node before its children, so of several nodes with one name the first in tree
  // order is found. Whether a node is active is not asked here; callers test that with Usable.
  if (node.name == name) return &node;
  for (size_t i = 0; i < node.GetChildCount(); ++i)
    if (engine::Node* found = FindNamed(node.GetChild(i), name)) return found;
  return nullptr;
}

// Searches the roots of the one active scene in order; null when there is no such scene or no such
// node.
engine::Node* FindNamed(engine::World& world, std::string_view name) {
  engine::Scene* scene = world.GetActiveScene();
  if (!scene) return nullptr;
  for (size_t i = 0; i < scene->GetRootCount(); ++i)
    if (engine::Node* found = FindNamed(scene->GetRoot(i), name)) return found;
  return nullptr;
}

// Gives the chooser only while it is open, so the battle and shop handlers can use the result both
// as the test and as the handle.
ChooseImplantOverlay* OpenImplantChooser(engine::World& world) {
  engine::Node* node = world.Find("Canvas/ChooseImplantOverlay");
  auto* chooser = node ? node->GetComponent<ChooseImplantOverlay>() : nullptr;
  return chooser && chooser->IsOpen() ? chooser : nullptr;
}

}  // namespace

// Without a pace of the caller's, the player runs on its own headless_. pace_ then points into
// this very object, so a copy would still point at the first one's.
ScenePlayer::ScenePlayer(engine::World& world, std::filesystem::path resources)
    : world_(world), resources_(std::move(resources)), headless_(world), pace_(&headless_) {}

// The caller's pace is kept by pointer and must outlive the player.
ScenePlayer::ScenePlayer(engine::World& world, std::filesystem::path resources, Pace& pace)
    : world_(world), resources_(std::move(resources)), headless_(world), pace_(&pace) {}

// One tap at the middle of the node, through the event system. It answers whether the node, or
// something inside it, was on top at that point: false means that something else covered it or
// nothing was hit. The press is sent either way, so whatever lies on top receives it.
bool ScenePlayer::Click(engine::Node* node) {
  if (!node) return false;
  auto& events = world_.GetService<engine::EventSystem>();
  const engine::Vec2 at = node->LocalToWorld(node->GetLocalRect().center());
  events.PointerMoved(at);
  pace_->Frame(kClickFrame);
  // Looked up after the move has had its frame but before the press, since the press may close or
  // move what is being hit.
  engine::Node* hit = world_.GetService<engine::UIContext>().Raycast(at);
  events.PointerDown();
  events.PointerUp();
  pace_->Frame(kClickFrame);
  // The finger lifts, as on a touch screen: nothing is pointed at until the next touch.
  events.PointerLeave();
  // Must match the two frames run above, or clock_ would drift from the game's time.
  clock_ += 2 * kClickFrame;
  pace_->AfterInput();
  return hit && (hit == node || hit->IsChildOf(*node));
}

// Presses at the middle of the node, moves to `to` in six even steps with a frame after each, and
// lets go. It does not say whether the drop was taken; callers compare the state before and after.
void ScenePlayer::Drag(engine::Node& node, engine::Vec2 to) {
  auto& events = world_.GetService<engine::EventSystem>();
  const engine::Vec2 from = node.LocalToWorld(node.GetLocalRect().center());
  events.PointerMoved(from);
  pace_->Frame(kClickFrame);
  events.PointerDown();
  pace_->Frame(kClickFrame);
  for (int i = 1; i <= 6; ++i) {
    events.PointerMoved(from + (to - from) * (static_cast<float>(i) / 6.0f));
    pace_->Frame(kClickFrame);
  }
  events.PointerUp();
  pace_->Frame(kClickFrame);
  pace_->Frame(kClickFrame);
  events.PointerLeave();
  // One frame for the move, one for the press, six on the way and two after the release make ten.
  clock_ += 10 * kClickFrame;
  pace_->AfterInput();
}

void ScenePlayer::Wait(double gameSeconds) {
  pace_->Wait(gameSeconds, kFrame);
  clock_ += gameSeconds;
}

// Where a fighter is to be pointed at: the portrait when a hero or enemy stands there, the empty
// slot's button otherwise. It may be null, which PlayTurn tests before using a place.
engine::Node* ScenePlayer::Spot(Battler& fighter) const {
  return fighter.crewData || fighter.enemyData ? fighter.portrait.Get() : fighter.emptyButton.Get();
}

// The first fault stands and later ones are dropped, as they often follow from it. The result
// becomes "fault" even if an ending was already written. scene_ must be up to date, since the
// message names it.
void ScenePlayer::Fail(const std::string& message) {
  if (!outcome_.fault.empty()) return;
  outcome_.result = "fault";
  outcome_.fault = "seed " + std::to_string(outcome_.seed) + " (" + outcome_.difficulty + ", " +
                   outcome_.policy + ") in " + scene_ + ": " + message;
}

// Only rises count as earned. If credits go from 10 to 25, 5 and then 12 on successive looks, 15
// and 7 are added, 22 in all. A gain and a spend between two looks show only as their net change.
void ScenePlayer::NoteCredits() {
  const int credits = world_.GetService<GameServices>().GetSaveData().standardData.credits;
  if (credits > lastCredits_) outcome_.creditsEarned += credits - lastCredits_;
  lastCredits_ = credits;
}

// Turns the policy's name into a policy seeded for this run. An unknown name gives a fault outcome
// without touching the game.
RunOutcome RunPlayer::Play(const std::string& difficulty, uint32_t seed, const std::string& policy) {
  auto made = RunPolicy::ForRun(policy, seed);
  return made ? Play(difficulty, seed, std::move(made)) : RunOutcome::NoPolicy(difficulty, policy, seed);
}

const PersitentData& ScenePlayer::Run() {
  return world_.GetService<GameServices>().GetSaveData().standardData;
}

RunOutcome ScenePlayer::Play(const std::string& difficulty, uint32_t seed,
                             std::unique_ptr<RunPolicy> policy) {
  // The player can be used for run after run, so the outcome, the clock and the marks of the last
  // run are cleared first. Clearing battle_ and shop_ also makes the handlers reset their own
  // per-battle and per-visit state on the first look.
  outcome_ = RunOutcome{};
  outcome_.difficulty = difficulty;
  outcome_.policy = policy->Name();
  difficulty_ = difficulty;
  outcome_.seed = seed;
  outcome_.result = "unfinished";
  scene_ = "the start";
  clock_ = 0;
  waitingSince_ = 0;
  turnSeen_ = -1;
  turnActions_ = 0;
  turnsBefore_ = 0;
  battle_ = {};
  shop_ = {};
  sawCredits_ = false;
  policy_ = std::move(policy);
  // Done before any early return and before stored data is loaded, so the save checks start afresh
  // for this run.
  checks_.Reset(engine::Platform::Get().GetDataFolder() / "vexlane.sav");
  // The seed is typed on the game's own pad, so one outside the pad's range is turned down here,
  // before content is loaded.
  if (seed < 1 || seed > static_cast<uint32_t>(CrewScreen::kMaxSeed)) {
    Fail("a typed seed runs from 1 to " + std::to_string(CrewScreen::kMaxSeed));
    return outcome_;
  }
  auto& services = world_.GetService<GameServices>();
  if (!services.Load(resources_)) {
    Fail("no content in " + resources_.string());
    return outcome_;
  }
  // Stored data comes in first and the seasoned settings are laid over it; the other way round,
  // loading could put the stored settings back.
  services.LoadStoredData();
  SaveData& save = services.GetSaveData();
  MakeSeasonedPlayer(save.settings);
  // A scene of the last run may still stand; the run starts where a player starts one. What lives
  // across scenes (the music, a label of the game's) stays.
  if (engine::Scene* current = world_.GetActiveScene(); current && current != &world_.GetPersistentScene())
    for (size_t i = 0; i < current->GetRootCount(); ++i) current->GetRoot(i).SetActive(false);
  services.RegisterScenes();
  if (!world_.GetService<engine::SceneManager>().Load("CrewScene")) {
    Fail("the crew screen did not open");
    return outcome_;
  }
  typedSeed_ = false;
  pickedDifficulty_ = false;
  pickedCrew_ = false;
  pace_->Frame(kClickFrame);
  pace_->Frame(kClickFrame);
  // The starting credits are the baseline, so they are not counted as earned.
  lastCredits_ = save.standardData.credits;
  // One step per turn of the loop. Leaving because the pace no longer goes on sets no fault, so
  // the result stays "unfinished"; a fault or an Ended step leaves before the checks below.
  while (clock_ < kRunLimit) {
    if (!pace_->Going()) break;
    const Step step = Act();
    if (!outcome_.fault.empty() || step == Step::Ended) break;
    // Only an action restarts the stuck timer. A handler that answers Waiting after a click
    // therefore lets the timer run on.
    if (step == Step::Acted) waitingSince_ = clock_;
    if (step == Step::Waiting) {
      Wait(kFrame);
      // Nothing on the screen to do for this long: the run is stuck, and the screen says where.
      if (clock_ - waitingSince_ > kStuckLimit)
        Fail("nothing to do for " + std::to_string(kStuckLimit) + " s: " + Describe());
    }
    // Both checks run after waiting steps too, since the game can change or save the run without
    // any input.
    if (auto problem = checks_.Check(save)) Fail(*problem);
    if (auto problem = checks_.CheckSaved(save)) Fail(*problem);
    if (!outcome_.fault.empty()) break;
    NoteCredits();
  }
  if (clock_ >= kRunLimit)
    Fail("the run was still going after " + std::to_string(kRunLimit) + " s of game time");
  // Asked once the run is over: a departed replay keeps answering, so the run may reach an ending
  // that is not the recorded one. An earlier fault keeps its message.
  if (policy_->Departed()) Fail("the screen offered what the recorded decisions do not fit");
  outcome_.gameSeconds = clock_;
  outcome_.decisions = policy_->Decisions();
  outcome_.savesChecked = checks_.SavesChecked();
  return outcome_;
}

// Text for a stuck run's fault, gathered from whatever battle, shop and overlays exist now. Each
// instance is tested before use, as this runs just when the screens are not in the expected state.
std::string ScenePlayer::Describe() const {
  std::string text;
  if (PlayerState* player = PlayerState::instance; player && player->stateMachine) {
    const State* state = player->stateMachine->currentState.Get();
    const char* name = !state                                                      ? "none"
                       : state == player                                           ? "player"
                       : StartState::instance && state == StartState::instance     ? "set-up"
                       : state == player->enemyState.Get()                         ? "enemies"
                       : VictoryState::instance && state == VictoryState::instance ? "victory"
                       : DefeatState::instance && state == DefeatState::instance   ? "defeat"
                                                                                   : "another";
    text += std::string("battle state ") + name;
    text += ", turn " + std::to_string(player->turn) + (player->IsActive() ? " (the player's)" : "");
    if (player->playerCrewHand)
      text += ", crew cards " + std::to_string(player->playerCrewHand->cards.size());
  }
  if (ShopState* shop = ShopState::instance; shop && shop->stateMachine) {
    const State* state = shop->stateMachine->currentState.Get();
    text += std::string("shop state ") + (state == shop ? "shelves" : "a view");
    text += std::string(", leave ") + (Usable(shop->leaveButton) ? "usable" : "not usable");
    if (shop->IsFrozen()) text += ", frozen";
    // The last active input group is named as the one holding the shop frozen.
    if (GroupController* groups = GroupController::instance; groups && !groups->activeGroups.empty())
      if (InputGroup* top = groups->activeGroups.back().Get()) text += " by " + top->GetNode().name;
  }
  // What stands open over the screen.
  if (engine::Node* canvas = world_.Find("Canvas")) {
    text += ", shown:";
    for (size_t i = 0; i < canvas->GetChildCount(); ++i)
      if (canvas->GetChild(i).IsActiveSelf()) text += " " + canvas->GetChild(i).name;
  }
  if (ChooseOverlay::instance && ChooseOverlay::instance->IsOpen()) text += ", card chooser open";
  if (OpenImplantChooser(world_)) text += ", implant chooser open";
  if (SceneTransition::instance && SceneTransition::instance->IsLeaving())
    text += ", leaving for " + SceneTransition::instance->GetDestination();
  return text.empty() ? "no battle or shop" : text;
}

// One look at the game and at most one handler. Only the scene's name decides which, so a scene
// without a branch here ends the run with a fault.
ScenePlayer::Step ScenePlayer::Act() {
  engine::Scene* scene = world_.GetActiveScene();
  if (!scene) {
    Fail("no scene is active");
    return Step::Ended;
  }
  scene_ = scene->GetName();
  // While one scene leaves for another, its buttons may still stand; nothing is pressed until the
  // next has come.
  if (SceneTransition::instance && SceneTransition::instance->IsLeaving()) return Step::Waiting;
  if (scene_ == "RunSummaryScene") {
    // The summary follows a win and a loss alike; having passed the credits is what tells them
    // apart.
    if (outcome_.result == "unfinished") outcome_.result = sawCredits_ ? "victory" : "defeat";
    return Step::Ended;
  }
  if (scene_ == "CreditsScene") {
    sawCredits_ = true;
    engine::Node* end = FindNamed(world_, "EndGame");
    if (Usable(end)) return Click(end) ? Step::Acted : Step::Waiting;
    return Step::Waiting;
  }
  if (scene_ == "CrewScene") return ActInCrew(difficulty_);
  if (scene_ == "NewsScene") return ActInNews();
  if (scene_ == "BattleScene") return ActInBattle();
  if (scene_ == "ShopScene") return ActInShop();
  Fail("the run reached a scene it has no way on from");
  return Step::Ended;
}

// Works in a fixed order over several looks: the seed, the difficulty, the crew, then start. Each
// part has a flag that lets the next look go on to the following one.
ScenePlayer::Step ScenePlayer::ActInCrew(const std::string& difficulty) {
  engine::Node* screenNode = world_.Find("Canvas/Screen");
  CrewScreen* screen = screenNode ? screenNode->GetComponent<CrewScreen>() : nullptr;
  if (!screen) return Step::Waiting;
  // The seed, typed digit by digit on the seed pad, as a player replaying a seed does.
  if (!typedSeed_) {
    SeedOverlay* pad = screen->seedOverlay.Get();
    if (!pad) return Step::Waiting;
    if (!pad->GetNode().IsActiveInHierarchy())
      return Usable(screen->seedButton) && Click(screen->seedButton.Get()) ? Step::Acted : Step::Waiting;
    // The digit's value is the index of its button: seed 407 presses digitButtons 4, 0 and 7, then
    // done. The screen's own seed is compared afterwards, so a missed or extra digit becomes a
    // fault instead of a run under another seed.
    for (char digit : std::to_string(outcome_.seed))
      Click(pad->digitButtons[static_cast<size_t>(digit - '0')].Get());
    Click(pad->doneButton.Get());
    typedSeed_ = true;
    if (screen->seed != static_cast<int>(outcome_.seed))
      Fail("the seed pad took " + std::to_string(screen->seed) + " for " + std::to_string(outcome_.seed));
    return Step::Acted;
  }
  if (!pickedDifficulty_) {
    pickedDifficulty_ = true;
    engine::Node* button = world_.Find("Canvas/Screen/Difficulty/Buttons/" + difficulty);
    if (!Usable(button) || !Click(button)) Fail("the difficulty " + difficulty + " cannot be chosen");
    return Step::Acted;
  }
  // The crew, ticked on the class grid: the policy's three of the open classes, in its order.
  if (!pickedCrew_) {
    ClassSelectOverlay* grid = screen->classSelectOverlay.Get();
    if (!grid) return Step::Waiting;
    if (!grid->IsOpen())
      return Usable(screen->selectButton) && Click(screen->selectButton.Get()) ? Step::Acted : Step::Waiting;
    // The policy's numbers index this list of open classes and not the whole grid. If only boxes
    // 0, 1, 4 and 6 are open, an answer of 2 means box 4.
    std::vector<PickCrewBox*> open;
    for (const auto& box : grid->pickCrewBoxes)
      if (box && box->unlocked && Usable(box->checkButton)) open.push_back(box.Get());
    // A crew needs three, and boxes may become usable later, so too few means waiting, with the
    // stuck limit as the way out.
    if (open.size() < 3) return Step::Waiting;
    pickedCrew_ = true;
    const std::vector<int> crew = policy_->ChooseCrew(static_cast<int>(open.size()));
    // What is already ticked is unticked first, so the crew is the policy's choice alone and is
    // ticked in its order.
    for (PickCrewBox* box : open)
      if (box->selected) Click(box->checkButton.Get());
    for (int index : crew) Click(open[static_cast<size_t>(index)]->checkButton.Get());
    if (!Usable(grid->doneButton) || !Click(grid->doneButton.Get()) || grid->IsOpen())
      Fail("the class grid did not take the crew of the policy");
    return Step::Acted;
  }
  if (Usable(screen->startButton)) return Click(screen->startButton.Get()) ? Step::Acted : Step::Waiting;
  return Step::Waiting;
}

// Panels lying over the map are closed first, the news before the boss preview. Only then is the
// box of the run's current battle pressed.
ScenePlayer::Step ScenePlayer::ActInNews() {
  for (const char* path : {"Canvas/News/Panel/Next", "Canvas/BossOverlay/Panel/Close"}) {
    engine::Node* node = world_.Find(path);
    if (node && node->IsActiveInHierarchy() && Usable(node)) return Click(node) ? Step::Acted : Step::Waiting;
  }
  const int battle = world_.GetService<GameServices>().GetSaveData().standardData.battle;
  engine::Node* box = world_.Find("Canvas/Boxes/Box" + std::to_string(battle) + "/Battle");
  if (Usable(box)) {
    Click(box);
    return Step::Acted;
  }
  return Step::Waiting;
}

// Looks first for a chooser standing open, then at the state of the battle. The choosers come
// first because they can open in different states and hold up what lies under them.
ScenePlayer::Step ScenePlayer::ActInBattle() {
  PlayerState* player = PlayerState::instance;
  if (!player || !player->stateMachine) return Step::Waiting;
  SaveData& save = world_.GetService<GameServices>().GetSaveData();
  // A new battle's PlayerState may take the place of the last one's: the handle tells them apart.
  if (battle_.Get() != player) {
    // All marks of a single battle are reset here; a new one belongs in this block, or it would
    // carry over from the battle before.
    battle_ = engine::Ref<PlayerState>(player);
    placed_ = false;
    crewDealt_ = 0;
    dealtSince_ = clock_;
    won_ = false;
    excluded_.clear();
    outcome_.zone = save.standardData.zone;
    outcome_.battle = save.standardData.battle;
  }
  if (ChooseOverlay* chooser = ChooseOverlay::instance; chooser && chooser->IsOpen()) {
    const CardChooser& model = *chooser->Model();
    std::vector<Offer> offers;
    std::vector<engine::Node*> buttons;
    // offers and buttons grow together and unusable entries are left out of both, so the policy's
    // index fits both lists even when it differs from the model's.
    for (size_t i = 0; i < model.cards.size() && i < chooser->buttons.size(); ++i) {
      if (!model.cards[i] || !Usable(chooser->buttons[i])) continue;
      offers.push_back(OfferOf(*model.cards[i], &save));
      buttons.push_back(chooser->buttons[i].Get());
    }
    if (offers.empty()) return Step::Waiting;
    // Read before the click, since `model` refers to the chooser's own data and the click may
    // close it.
    const bool discover = model.mode == CardChooser::MODE::DISCOVER;
    const int count = static_cast<int>(model.cards.size());
    if (!Click(buttons[policy_->ChooseOffer(offers)])) return Step::Waiting;
    ++outcome_.steps[discover ? "discover" : "loot"];
    // A discovered card joins the deck, and so do the ones passed over.
    if (discover && !chooser->IsOpen()) checks_.AddedToDeck(count);
    return Step::Acted;
  }
  if (ChooseImplantOverlay* chooser = OpenImplantChooser(world_)) {
    std::vector<Offer> offers;
    std::vector<engine::Node*> buttons;
    for (size_t i = 0; i < chooser->offers.size() && i < chooser->selectButtons.size(); ++i) {
      if (!Usable(chooser->selectButtons[i])) continue;
      // An implant goes in by name alone; the other fields keep their defaults.
      offers.push_back(Offer{chooser->offers[i]});
      buttons.push_back(chooser->selectButtons[i].Get());
    }
    if (offers.empty()) return Step::Waiting;
    ++outcome_.steps["implant chosen"];
    return Click(buttons[policy_->ChooseOffer(offers)]) ? Step::Acted : Step::Waiting;
  }
  const State* state = player->stateMachine->currentState.Get();
  // A won battle's turns are counted once, as it is won.
  if (!won_) outcome_.turns = turnsBefore_ + player->turn;
  // The final boss's fall goes to the run's statistics rather than the victory panel.
  const bool finalWin = VictoryState::instance && VictoryState::instance->statsState &&
                        state == VictoryState::instance->statsState.Get();
  // won_ is shared with the victory branch below, so a battle counts once whichever way its win is
  // seen and however many looks the screen stays.
  if (finalWin && !won_) {
    won_ = true;
    ++outcome_.battlesWon;
    turnsBefore_ += player->turn;
  }
  if (VictoryState::instance && state == VictoryState::instance) {
    if (!won_) {
      won_ = true;
      ++outcome_.battlesWon;
      turnsBefore_ += player->turn;
    }
    // A player moves on as soon as the screen lets them.
    if (Usable(VictoryState::instance->leaveButton))
      return Click(VictoryState::instance->leaveButton.Get()) ? Step::Acted : Step::Waiting;
    return Step::Waiting;
  }
  if (StartState::instance && state == StartState::instance) {
    if (placed_) {
      if (Usable(StartState::instance->finishSelectionButton))
        Click(StartState::instance->finishSelectionButton.Get());
      // Answers Waiting even after the click, so a button that leads nowhere runs into the stuck
      // limit rather than being pressed for ever.
      return Step::Waiting;
    }
    // The heroes are dealt one by one: the set-up waits until the deal has stood still.
    const int dealt = player->playerCrewHand ? static_cast<int>(player->playerCrewHand->cards.size()) : 0;
    // Each change in the number of cards restarts the 0.6 s, so a deal with shorter gaps between
    // its heroes is not taken as finished halfway.
    if (dealt != crewDealt_) crewDealt_ = dealt, dealtSince_ = clock_;
    if (dealt == 0 || clock_ - dealtSince_ < 0.6) return Step::Waiting;
    // Each hero card onto the first free slot of the policy's order that takes it; a card no slot
    // takes (a fallen hero) stays in the crew hand.
    const std::vector<int> order = policy_->CrewOrder(static_cast<int>(player->battlers.size()));
    // A copy of the handles, because a card that lands leaves the crew hand, which would upset a
    // loop over that hand.
    std::vector<engine::Ref<ActorCard>> cards;
    for (const auto& card : player->playerCrewHand->cards) cards.emplace_back(card.Get());
    for (const auto& card : cards) {
      for (int index : order) {
        Battler* slot = player->battlers[static_cast<size_t>(index)].Get();
        // Skipped when the card is gone, a hero already stands in the slot or its button cannot be
        // used. Cards placed earlier in this loop thus close their slots to later ones.
        if (!card || !slot || slot->crewData || !Usable(slot->emptyButton)) continue;
        const size_t before = player->playerCrewHand->cards.size();
        engine::Node& button = *slot->emptyButton;
        Drag(card->GetNode(), button.LocalToWorld(button.GetLocalRect().center()));
        Wait(0.35);
        // A shorter crew hand is the sign that the slot took the card; otherwise the same card
        // tries the next slot.
        if (player->playerCrewHand->cards.size() < before) break;
      }
    }
    placed_ = true;
    return Step::Acted;
  }
  if (player->IsActive()) {
    // Too long a battle is no fault: the run ends as "unfinished".
    if (player->turn > kTurnLimit) {
      outcome_.result = "unfinished";
      return Step::Ended;
    }
    return PlayTurn();
  }
  return Step::Waiting;
}

// Takes one action of the player's turn: wait for stillness, list what is legal, ask the policy,
// carry it out and see whether it took effect. An action without effect goes into excluded_, so
// the policy is not offered it again this turn.
ScenePlayer::Step ScenePlayer::PlayTurn() {
  PlayerState& player = *PlayerState::instance;
  PlayerHand& hand = *player.playerHand;
  // A player looks at the whole hand before playing from it, and waits for what moves (a fighter
  // taking a fallen one's place, a card on its way into the hand) to come to rest.
  if (hand.IsDealing()) return Step::Waiting;
  std::vector<engine::Vec2> places;
  for (Battler* fighter : player.GetAllBattlers())
    if (engine::Node* spot = Spot(*fighter))
      places.push_back(spot->LocalToWorld(spot->GetLocalRect().center()));
  for (CardCore* card : hand.cards)
    if (CardView* view = CardView::Of(*card)) places.push_back(view->GetNode().LocalToWorld({0, 0}));
  // Something is done only when two looks in a row find every fighter and card in the same place.
  // A card that comes or goes changes the list's length and so counts as movement too.
  if (places != restingPlaces_) {
    restingPlaces_ = std::move(places);
    return Step::Waiting;
  }
  if (player.turn != turnSeen_) {
    turnSeen_ = player.turn;
    turnActions_ = 0;
    excluded_.clear();
    // The turn's new card is still flying in from the pile: a player waits for it to land.
    Wait(0.35);
    return Step::Waiting;
  }
  // A turn that goes on this long is a loop of refused actions: the turn ends.
  TurnOptions options;
  // Past 80 choices the options stay empty, which leaves the end of the turn as the only action.
  if (turnActions_ < 80) {
    // What the screen allows on top of the rules: a card needs a place to be dropped on, an attack
    // a button to press, a draw its button in use.
    Reach reach;
    reach.dropOn = [this](Battler& fighter) { return Spot(fighter) != nullptr; };
    reach.pressOn = [](Battler& fighter) { return static_cast<bool>(fighter.accessibleButton); };
    reach.drawButton = Usable(player.drawCardButton);
    options = LegalActions(player, excluded_, reach);
  }
  std::vector<TurnAction>& actions = options.actions;
  std::vector<Subject>& subjects = options.subjects;
  // Checked before the policy is asked, so no decision is recorded for a turn that cannot be ended
  // yet. With the entry added below, the list is never empty.
  if (!Usable(player.endTurnButton)) return Step::Waiting;
  actions.push_back(TurnAction{});
  // Added to both lists at once: actions[i] and subjects[i] must speak of the same thing, since
  // the chosen index is looked up in subjects.
  subjects.push_back({nullptr, nullptr, nullptr, TurnAction::Kind::EndTurn});

  const size_t chosen = policy_->ChooseAction(actions);
  const Subject subject = subjects[chosen];
  ++turnActions_;
  switch (subject.kind) {
    case TurnAction::Kind::EndTurn:
      Click(player.endTurnButton.Get());
      Wait(0.5);
      return Step::Acted;
    case TurnAction::Kind::Draw: {
      const size_t before = hand.cards.size();
      Click(player.drawCardButton.Get());
      Wait(0.35);
      // A draw that leaves the hand at the same size counts as refused.
      if (hand.cards.size() == before) excluded_.insert(subject);
      return Step::Acted;
    }
    case TurnAction::Kind::Attack: {
      // Held by handle because the attacker may be gone once the blow has been dealt; the test
      // below then sees null.
      engine::Ref<Battler> hero(subject.hero);
      const int usesBefore = subject.hero->battlerWeapon->uses;
      // An attack is two taps, first the hero and then the target.
      Click(subject.hero->accessibleButton.Get());
      Click(subject.target->accessibleButton.Get());
      Wait(0.3);
      // An attack the screen did not take is not offered again this turn.
      if (hero && hero->battlerWeapon && hero->battlerWeapon->uses == usesBefore &&
          hero->battlerWeapon->CanAttack())
        excluded_.insert(subject);
      return Step::Acted;
    }
    case TurnAction::Kind::Card:
      break;
  }
  CardCore* handle = subject.card;
  CardView* view = CardView::Of(*handle);
  if (!view) return Step::Waiting;
  engine::Node& node = view->GetNode();
  const engine::Vec2 at = node.LocalToWorld(node.GetLocalRect().center());
  if (subject.target) {
    // Not null here: LegalActions was given dropOn, which asks for a Spot for the target.
    engine::Node* spot = Spot(*subject.target);
    Drag(node, spot->LocalToWorld(spot->GetLocalRect().center()));
  } else {
    // A card without a target is dragged 90 units from where it lies and let go there.
    Drag(node, at + engine::Vec2{0, 90});
  }
  Wait(0.35);
  // Still in the hand means that the drop was refused; only a card that has left it counts as
  // played.
  if (hand.IndexOf(*handle) >= 0) {
    excluded_.insert(subject);
  } else {
    ++outcome_.cardsPlayed;
  }
  return Step::Acted;
}

// Goes through what may lie over the shelves first, then the crew view, then implants, purchases,
// a restock and the way out. An overlay must be dealt with before what it covers, so the order of
// the blocks matters.
ScenePlayer::Step ScenePlayer::ActInShop() {
  ShopState* shop = ShopState::instance;
  // Until the shop has opened its shelves there is nothing on them to look at.
  if (!shop || !shop->stateMachine || !shop->GetShop()) return Step::Waiting;
  SaveData& save = world_.GetService<GameServices>().GetSaveData();
  PersitentData& run = save.standardData;
  // A new shop means a new visit, with its restocks, refusals and implant attempt all starting
  // over.
  if (shop_.Get() != shop) {
    shop_ = engine::Ref<ShopState>(shop);
    restocks_ = 0;
    shopDone_ = false;
    installTried_ = false;
    refused_.clear();
    editorPicked_ = false;
  }
  // The boss preview a new boss opens: read, then closed.
  if (engine::Node* close = world_.Find("Canvas/BossOverlay/Panel/Close");
      close && close->IsActiveInHierarchy() && Usable(close))
    return Click(close) ? Step::Acted : Step::Waiting;
  if (shop->sureOverlay && shop->sureOverlay->IsOpen()) {
    // Asked whether to leave with credits unspent: the bot has bought what it wanted.
    return Click(shop->sureOverlay->leaveButton.Get()) ? Step::Acted : Step::Waiting;
  }
  if (ChooseImplantOverlay* chooser = OpenImplantChooser(world_)) {
    std::vector<Offer> offers;
    std::vector<engine::Node*> buttons;
    for (size_t i = 0; i < chooser->offers.size() && i < chooser->selectButtons.size(); ++i) {
      if (!Usable(chooser->selectButtons[i])) continue;
      offers.push_back(Offer{chooser->offers[i]});
      buttons.push_back(chooser->selectButtons[i].Get());
    }
    if (offers.empty()) return Step::Waiting;
    ++outcome_.steps["implant chosen"];
    return Click(buttons[policy_->ChooseOffer(offers)]) ? Step::Acted : Step::Waiting;
  }
  if (MultiSelectOverlay* editor = shop->multiSelectOverlay.Get(); editor && editor->IsOpen()) {
    // The editor takes two looks: the picks are ticked on the first, and its button is pressed on
    // the next, when the ticks have had their effect.
    if (!editorPicked_) {
      std::vector<Offer> offers;
      std::vector<engine::Node*> buttons;
      for (const auto& view : editor->cards) {
        if (!view || !view->cardCore || !view->cardCore->Record() || !view->visible || !Usable(view->button))
          continue;
        offers.push_back(OfferOf(*view->cardCore->Record(), &save));
        buttons.push_back(view->button.Get());
      }
      // Cards that are there but not yet usable are waited for. An editor with no cards at all
      // goes on, with nothing to pick from.
      if (offers.empty() && !editor->cards.empty()) return Step::Waiting;
      ++outcome_.steps["deck edit"];
      for (int pick : policy_->PickCards(offers, editor->maxSelectable, editor->action))
        Click(buttons[static_cast<size_t>(pick)]);
      editorPicked_ = true;
      return Step::Acted;
    }
    editorPicked_ = false;
    // The action is preferred; skipping is the way out when the picks do not make the action
    // usable.
    if (Usable(editor->actionButton)) return Click(editor->actionButton.Get()) ? Step::Acted : Step::Waiting;
    if (Usable(editor->skipButton)) return Click(editor->skipButton.Get()) ? Step::Acted : Step::Waiting;
    return Step::Waiting;
  }
  if (BlackJackOverlay* table = shop->blackJackOverlay.Get(); table && table->IsOpen()) {
    // The confirm button is looked at before the round's own, and pressing it is what counts as a
    // game of blackjack.
    if (Usable(table->confirmButton)) {
      ++outcome_.steps["blackjack"];
      return Click(table->confirmButton.Get()) ? Step::Acted : Step::Waiting;
    }
    if (Usable(table->hitButton) && Usable(table->stickButton)) {
      // The score the table shows ("You: 17" in the player's language); the buttons are usable only
      // once every dealt card is on the felt, so it is the round's own.
      const int score = BlackJackOverlay::GetScore(table->playerHand);
      engine::Node* button = policy_->Hit(score) ? table->hitButton.Get() : table->stickButton.Get();
      return Click(button) ? Step::Acted : Step::Waiting;
    }
    if (Usable(table->leaveButton)) return Click(table->leaveButton.Get()) ? Step::Acted : Step::Waiting;
    return Step::Waiting;
  }
  if (world_.Find("Canvas/CrewOverlay") && world_.Find("Canvas/CrewOverlay")->IsActiveInHierarchy()) {
    const std::string details = "Canvas/CrewOverlay/Panel/Viewport/Content/";
    engine::Node* sure = world_.Find("Canvas/CrewOverlay/Sure/Panel/Install");
    // The number of waiting implants before the click. A smaller number afterwards shows that one
    // went in, whether by the first button or by the question that may follow it.
    const size_t waiting = run.implants.size();
    if (sure && sure->IsActiveInHierarchy() && Usable(sure)) {
      Click(sure);
      if (run.implants.size() < waiting) ++outcome_.steps["implant installed"];
      return Step::Acted;
    }
    // Pressed once for each opening from the crew view; after that the overlay is closed, even if
    // the implant did not go in.
    engine::Node* install = world_.Find(details + "Inventory/Implant0/Install");
    if (!run.implants.empty() && install && install->IsActiveInHierarchy() && Usable(install) &&
        !installClicked_) {
      installClicked_ = true;
      Click(install);
      if (run.implants.size() < waiting) ++outcome_.steps["implant installed"];
      return Step::Acted;
    }
    engine::Node* close = world_.Find("Canvas/CrewOverlay/Panel/Close");
    return Usable(close) && Click(close) ? Step::Acted : Step::Waiting;
  }
  if (!shop->stateMachine->IsCurrent(shop)) {
    // The crew view: install a waiting implant on a hero, once a visit, then back to the shelves.
    if (!run.implants.empty() && !installTried_ && shop->stateMachine->IsCurrent(shop->crewState.Get())) {
      // Set before the attempt, so one that fails is not repeated this visit and the next look
      // returns to the shelves.
      installTried_ = true;
      installClicked_ = false;
      // Three blank offers stand for the three crew members, and the index chosen is the member's
      // number: 0 opens Member0.
      const int member = static_cast<int>(policy_->ChooseOffer(std::vector<Offer>(3)));
      engine::Node* view =
          world_.Find("Canvas/CrewView/Container/Viewport/Content/Member" + std::to_string(member) + "/View");
      if (Usable(view)) return Click(view) ? Step::Acted : Step::Waiting;
    }
    return Usable(shop->shopButton) && Click(shop->shopButton.Get()) ? Step::Acted : Step::Waiting;
  }
  // An implant in hand is taken to the crew before anything is bought.
  if (!run.implants.empty() && !installTried_ && Usable(shop->crewButton))
    return Click(shop->crewButton.Get()) ? Step::Acted : Step::Waiting;
  if (!shopDone_) {
    // The shelves come in as the shop opens: a player looks once every card they could buy shows
    // its button.
    auto unready = [shop](const engine::Ref<ShopCard>& slot) {
      const CardDataPtr card = slot ? slot->GetCard() : nullptr;
      return card && !slot->sold && shop->CanBuy(*card) && !Usable(slot->buyButton);
    };
    if (std::any_of(shop->cards.begin(), shop->cards.end(), unready) ||
        std::any_of(shop->vouchers.begin(), shop->vouchers.end(), unready))
      return Step::Waiting;
    std::vector<Offer> shelf;
    std::vector<ShopCard*> slots;
    // Adds a slot to shelf and slots together, so an index into one fits the other. Slots that
    // refused a purchase stay out until a restock.
    auto stock = [&](ShopCard* slot, bool voucher) {
      if (!slot || slot->sold || refused_.count(slot)) return;
      CardDataPtr card = slot->GetCard();
      if (!card || !shop->CanBuy(*card) || !Usable(slot->buyButton)) return;
      shelf.push_back(ShelfOfferOf(*card, save, voucher));
      slots.push_back(slot);
    };
    for (const auto& slot : shop->cards) stock(slot.Get(), false);
    for (const auto& slot : shop->vouchers) stock(slot.Get(), true);
    // Worked out anew before each purchase, as the one before may have changed the deck, the
    // crew's health or the credits.
    const PurchaseNeeds needs = PurchaseNeeds::Of(run, *CollectionManager::instance);
    const int pick = policy_->ChoosePurchase(shelf, run.credits, needs.weapons, needs.missing);
    if (pick >= 0) {
      ShopCard* slot = slots[static_cast<size_t>(pick)];
      const Offer& offer = shelf[static_cast<size_t>(pick)];
      // Made before the click, since it must know the run as it was to judge what the purchase
      // did.
      const PurchaseCheck purchase(run, offer.name, offer.voucher);
      Click(slot->buyButton.Get());
      Wait(0.3);
      if (auto problem = purchase.Landed(run, slot->sold)) Fail(*problem);
      // Nothing paid and nothing sold means that the click had no effect, so the slot is set
      // aside; otherwise the policy could pick it for ever.
      if (purchase.CreditsUnchanged(run) && !slot->sold) {
        refused_.insert(slot);
      } else {
        ++outcome_.steps[slots[static_cast<size_t>(pick)] && shelf[static_cast<size_t>(pick)].voucher
                             ? "voucher bought"
                             : "card bought"];
      }
      return Step::Acted;
    }
    // The policy is asked before the button is tested, so its answer is recorded whether or not
    // the button can be used. Swapping the two would change the list of decisions a replay has to
    // follow.
    if (policy_->Restock(run.credits, restocks_) && Usable(shop->rerollButton)) {
      ++restocks_;
      // Refusals are kept by slot, and a slot may hold another card after the restock.
      refused_.clear();
      ++outcome_.steps["restock"];
      Click(shop->rerollButton.Get());
      Wait(0.5);
      return Step::Acted;
    }
    // From here on only leaving is tried, so the policy is not asked again while the leave button
    // or the question about unspent credits is awaited.
    shopDone_ = true;
  }
  if (Usable(shop->leaveButton)) return Click(shop->leaveButton.Get()) ? Step::Acted : Step::Waiting;
  return Step::Waiting;
}

}  // namespace bot
