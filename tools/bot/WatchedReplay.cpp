#include "bot/WatchedReplay.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "CrewScreen/CrewScreen.h"
#include "Scenes/GameServices.h"
#include "Settings/MotionSettings.h"
#include "Utils/SaveSystem.h"
#include "bot/Pace.h"
#include "bot/RunPolicy.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopPlatform.h"

namespace bot {

namespace {

constexpr std::array<const char*, 4> kDifficulties{"NORMAL", "HARD", "EXPERT", "NIGHTMARE"};

std::string Where(const std::filesystem::path& file, int line) {
  return "Replay " + file.string() + " line " + std::to_string(line);
}

std::string Named(const std::filesystem::path& file, const WatchedReplay::Recorded& recorded) {
  return Where(file, recorded.line) + " (seed " + std::to_string(recorded.run.seed) + ", " +
         recorded.run.difficulty + ")";
}

// Which decision of the run the file's numbers stopped fitting: the replay stops at once, before the
// safe answer the replay policy gives in its place has led the run far.
struct Departure {
  bool departed = false;
  int decision = 0;    // counted from 1
  std::string what;    // the kind of decision
  size_t number = 0;   // the first of the file's numbers it read, counted from 0
  size_t numbers = 0;  // how many the file holds
};

class WatchedPolicy : public ReplayPolicy {
 public:
  WatchedPolicy(const RunOutcome& recorded, Departure& departure)
      : ReplayPolicy(recorded.policy, recorded.decisions),
        numbers_(recorded.decisions.size()),
        departure_(departure) {}

 protected:
  template <typename Decide>
  auto Watch(const char* what, Decide decide) {
    ++decision_;
    // The numbers of the earlier decisions are noted by now: this one reads on from there.
    const size_t first = Decisions().size();
    auto answer = decide();
    if (Departed() && !departure_.departed) departure_ = Departure{true, decision_, what, first, numbers_};
    return answer;
  }

  size_t DecideAction(const std::vector<TurnAction>& actions) override {
    return Watch("an action of the turn", [&] { return ReplayPolicy::DecideAction(actions); });
  }
  std::vector<int> DecideCrew(int available) override {
    return Watch("the crew", [&] { return ReplayPolicy::DecideCrew(available); });
  }
  std::vector<int> DecideCrewOrder(int count) override {
    return Watch("the crew's places", [&] { return ReplayPolicy::DecideCrewOrder(count); });
  }
  size_t DecideOffer(const std::vector<Offer>& offers) override {
    return Watch("a choice among offers", [&] { return ReplayPolicy::DecideOffer(offers); });
  }
  int DecidePurchase(const std::vector<Offer>& shelf, int credits, int weapons, int missing) override {
    return Watch("a purchase",
                 [&] { return ReplayPolicy::DecidePurchase(shelf, credits, weapons, missing); });
  }
  bool DecideRestock(int credits, int restocks) override {
    return Watch("a restock", [&] { return ReplayPolicy::DecideRestock(credits, restocks); });
  }
  std::vector<int> DecidePicks(const std::vector<Offer>& cards, int most, EditAction action) override {
    return Watch("the deck editor's picks", [&] { return ReplayPolicy::DecidePicks(cards, most, action); });
  }
  bool DecideHit(int score) override {
    return Watch("a blackjack card", [&] { return ReplayPolicy::DecideHit(score); });
  }

 private:
  int decision_ = 0;
  size_t numbers_;
  Departure& departure_;
};

// The headless player's own steps, each handed to the game's frame with how long it is to stay on
// screen: the run's frames are those it was recorded on, whatever the watcher's speed.
class WatchedPace : public Pace {
 public:
  WatchedPace(engine::World& world, const WatchedReplay::Frame& frame, const Departure& departure,
              double speed)
      : Pace(world), frame_(frame), departure_(departure), speed_(speed) {}

  // A departed run still takes its frames until it stops, so the input under way lands whole.
  void Frame(double seconds) override { Show(seconds); }
  // As World::Advance steps it: whole frames, then the rest.
  void Wait(double gameSeconds, double frame) override {
    const double seconds = gameSeconds / world_.GetTime().speed;
    const double frames = seconds / frame;
    const int64_t whole = static_cast<int64_t>(frames + kEpsilon);
    for (int64_t i = 0; i < whole && Going(); ++i) Show(frame);
    const double rest = seconds - static_cast<double>(whole) * frame;
    if (rest > kEpsilon && Going()) Show(rest);
  }
  void AfterInput() override { Hold(WatchedReplay::kPause); }
  bool Going() const override { return !stopped_ && !departure_.departed; }
  bool IsStopped() const { return stopped_; }

  // The picture stands still for `seconds` of real time at 1x.
  void Hold(double seconds) {
    constexpr double kHoldFrame = 1.0 / 60.0;
    for (double held = 0; held < seconds / speed_ && !stopped_; held += kHoldFrame)
      if (!frame_(0, kHoldFrame)) stopped_ = true;
  }

 private:
  static constexpr double kEpsilon = 1e-6;  // World::Advance's own, so the frames come out the same
  void Show(double seconds) {
    if (!stopped_ && !frame_(seconds, seconds / speed_)) stopped_ = true;
  }

  const WatchedReplay::Frame& frame_;
  const Departure& departure_;
  double speed_;
  bool stopped_ = false;
};

// A data folder of the replay's own, holding a copy of the player's settings, in place of the
// player's for as long as it lives.
class ScratchProfile {
 public:
  explicit ScratchProfile(engine::DesktopPlatform& platform)
      : platform_(platform), own_(platform.GetDataFolder()) {
    // The player's file is read, never written: no temporary is cleared and a damaged file is not
    // moved aside, as a load by the game would.
    if (std::ifstream in(own_ / SaveSystem::fileName); in) {
      std::stringstream text;
      text << in.rdbuf();
      std::string error;
      if (auto stored = SaveSystem().Decode(text.str(), &error); stored && stored->settings)
        players_ = *stored->settings;
      else if (!stored)
        engine::Log::Warning("The replay plays with the default settings: ",
                             (own_ / SaveSystem::fileName).string(), " cannot be read (", error, ")");
    }
    // What only changes how the run looks and sounds. The game speed, reduced motion and the rest
    // stay as the bot recorded with, since they change when the scenes are ready for a decision.
    GameSettings settings;
    settings.locale = players_.locale;
    settings.crtOn = players_.crtOn;
    settings.colorBlindLabels = players_.colorBlindLabels;
    settings.musicVolume = players_.musicVolume;
    settings.sfxVolume = players_.sfxVolume;
    settings.fullscreen = players_.fullscreen;
    settings.windowWidth = players_.windowWidth;
    settings.windowHeight = players_.windowHeight;
    settings.briefAnnouncements = players_.briefAnnouncements;
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlane-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      engine::Log::Error("The replay has no scratch profile: ", std::strerror(errno));
      return;
    }
    folder_ = pattern;
    platform_.SetDataFolder(folder_);
    if (!SaveSystem().SaveSettings(settings)) {
      Restore();
      return;
    }
  }
  ~ScratchProfile() { Restore(); }
  ScratchProfile(const ScratchProfile&) = delete;
  ScratchProfile& operator=(const ScratchProfile&) = delete;

  bool IsReady() const { return !folder_.empty(); }
  const std::filesystem::path& GetFolder() const { return folder_; }
  // The player's own settings, defaults without a readable save.
  const GameSettings& GetPlayers() const { return players_; }

 private:
  void Restore() {
    if (folder_.empty()) return;
    platform_.SetDataFolder(own_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
  }

  engine::DesktopPlatform& platform_;
  std::filesystem::path own_;
  std::filesystem::path folder_;
  GameSettings players_;
};

}  // namespace

WatchedReplay::WatchedReplay(engine::World& world, engine::DesktopPlatform& platform,
                             std::filesystem::path resources, Frame frame)
    : world_(world), platform_(platform), resources_(std::move(resources)), frame_(std::move(frame)) {}

std::optional<std::vector<WatchedReplay::Recorded>> WatchedReplay::ReadRuns(
    const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    engine::Log::Error("Replay ", file.string(), " cannot be read: ", std::strerror(errno));
    return std::nullopt;
  }
  std::vector<Recorded> runs;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.empty()) continue;
    const auto run = RunOutcome::FromJson(nlohmann::json::parse(text, nullptr, false));
    std::string problem;
    if (!run) {
      problem = "is not a recorded run (a line of vexlane-tool run play --record)";
    } else if (std::find_if(kDifficulties.begin(), kDifficulties.end(), [&](const char* name) {
                 return run->difficulty == name;
               }) == kDifficulties.end()) {
      problem = "names the difficulty \"" + run->difficulty + "\", not NORMAL, HARD, EXPERT or NIGHTMARE";
    } else if (run->seed < 1 || run->seed > static_cast<uint32_t>(CrewScreen::kMaxSeed)) {
      problem = "has the seed " + std::to_string(run->seed) + ", which the crew screen does not take";
    } else if (run->decisions.empty()) {
      problem = "holds no decisions";
    }
    if (!problem.empty()) {
      engine::Log::Error(Where(file, line), " ", problem, "; the replay stops");
      return std::nullopt;
    }
    runs.push_back({line, *run});
  }
  if (in.bad()) {
    engine::Log::Error("Replay ", file.string(), " cannot be read to its end");
    return std::nullopt;
  }
  if (runs.empty()) {
    engine::Log::Error("Replay ", file.string(), " holds no recorded run");
    return std::nullopt;
  }
  return runs;
}

bool WatchedReplay::SameEnd(const RunOutcome& recorded, const RunOutcome& replayed) {
  return recorded.result == replayed.result && recorded.zone == replayed.zone &&
         recorded.battle == replayed.battle && recorded.battlesWon == replayed.battlesWon &&
         recorded.turns == replayed.turns && recorded.cardsPlayed == replayed.cardsPlayed &&
         recorded.creditsEarned == replayed.creditsEarned && recorded.decisions == replayed.decisions;
}

WatchedReplay::Result WatchedReplay::Play(const std::filesystem::path& file, std::optional<double> speed) {
  const auto runs = ReadRuns(file);
  if (!runs) return Result::Refused;
  ScratchProfile scratch(platform_);
  if (!scratch.IsReady()) return Result::Refused;
  const double pace = speed ? *speed : MotionSettings::Played(scratch.GetPlayers().gameSpeed) / 100.0;
  engine::Log::Info("Replaying ", runs->size(), runs->size() == 1 ? " run" : " runs", " of ", file.string(),
                    " at ", pace, "x in a scratch profile (", scratch.GetFolder().string(),
                    "): your own save and settings are left as they are");
  return PlayRuns(file, *runs, pace);
}

WatchedReplay::Result WatchedReplay::PlayRuns(const std::filesystem::path& file,
                                              const std::vector<Recorded>& runs, double speed) {
  Departure departure;
  WatchedPace pace(world_, frame_, departure, speed);
  ScenePlayer player(world_, resources_, pace);
  for (const Recorded& recorded : runs) {
    departure = Departure{};
    const RunOutcome again = player.Play(recorded.run.difficulty, recorded.run.seed,
                                         std::make_unique<WatchedPolicy>(recorded.run, departure));
    if (pace.IsStopped()) {
      engine::Log::Info(Named(file, recorded), ": the replay was stopped before the run ended");
      return Result::Stopped;
    }
    if (departure.departed) {
      const std::string numbers =
          departure.number < departure.numbers
              ? "the file's number " + std::to_string(departure.number + 1) + " of " +
                    std::to_string(departure.numbers) + " is not one the screen offers"
              : "the file's " + std::to_string(departure.numbers) + " numbers ran out";
      const engine::Scene* scene = world_.GetActiveScene();
      engine::Log::Error(Named(file, recorded), ": decision ", departure.decision, " (", departure.what,
                         scene ? " in " + scene->GetName() : std::string(), "): ", numbers,
                         "; the replay stops");
      return Result::Refused;
    }
    if (!SameEnd(recorded.run, again)) {
      engine::Log::Error(Named(file, recorded),
                         " ends otherwise than recorded; the replay stops\n  recorded ", recorded.run.Line(),
                         "\n  replayed ", again.Line());
      return Result::Refused;
    }
    engine::Log::Info(Named(file, recorded), " reached its recorded end: ", again.Line());
    // The run's end stays on screen a moment.
    pace.Hold(kEndHold);
    if (pace.IsStopped()) return Result::Stopped;
  }
  return Result::Reached;
}

}  // namespace bot
