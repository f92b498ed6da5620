#pragma once

#include <array>
#include <memory>

#include "Controller/PlayerControls.h"
#include "engine/core/World.h"

class GameSettings;

// How the game moves: its pace (the chosen speed, three times that while the hurry key is held) and
// whether the player asked for reduced motion. A world service shared by every scene; the loaded
// save, the settings screen and the in-run options give it the stored choice (Apply). The rules do
// not read it: they happen in the same order at any pace; only the animations and waits that show
// them run faster.
class MotionSettings : public engine::WorldService, public engine::FrameSystem {
 public:
  // The speeds on offer, in percent, in the order the speed button steps through them.
  static constexpr std::array<int, 4> kSpeeds{100, 150, 200, 300};
  static constexpr float kHurryFactor = 3;

  explicit MotionSettings(engine::World& world);
  ~MotionSettings() override;
  MotionSettings(const MotionSettings&) = delete;
  MotionSettings& operator=(const MotionSettings&) = delete;

  // Takes the stored speed and reduced-motion choice. A speed that is not on offer (an edited file)
  // is logged and played at 1×; the settings keep it until the player picks another.
  void Apply(const GameSettings& settings);
  // The chosen speed as a factor (1, 1.5, 2 or 3), without the hurry key.
  float GetSpeed() const { return speed_; }
  bool IsReducedMotion() const { return reducedMotion_; }
  // Held hurry key (or pad trigger): the game runs kHurryFactor times faster while it is held.
  void SetHurry(bool hurry);
  bool IsHurrying() const { return hurry_; }

  // The current world's reduced-motion choice; false in a world that has made none.
  static bool IsReduced();
  static bool IsOffered(int percent);
  // The speed `percent` plays at: itself when offered, else 100.
  static int Played(int percent);
  // The speed after `percent` on the button, wrapping from the fastest back to 1×.
  static int NextSpeed(int percent);
  // "1×", "1.5×", "2×", "3×".
  static std::string Label(int percent);

  // Reads the hurry key at the start of each frame.
  void OnFrame(engine::FramePhase phase) override;

 private:
  void UpdateWorld();

  engine::World& world_;
  float speed_ = 1;
  bool reducedMotion_ = false;
  bool hurry_ = false;
  bool controlsTried_ = false;
  std::unique_ptr<PlayerControls> controls_;
};
