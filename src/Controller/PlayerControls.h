#pragma once

#include <filesystem>
#include <memory>

#include "engine/input/InputActionSet.h"
#include "engine/input/InputSystem.h"

// The game's action set with its maps and actions by name. Each component that reacts to
// shortcuts makes its own instance from the one loaded asset, enables it while its screen is on
// top and lets it go with the component.
//
//   PlayerControls controls(input, asset);
//   controls.UI.Cancel.OnPerformed([this](const engine::InputCallbackContext&) { Cancel(); });
//   controls.Enable();
class PlayerControls {
 public:
  static constexpr const char* kFileName = "PlayerControls.json";

  // Reads resources/PlayerControls.json from `resources` (nothing, logged, when it cannot).
  static std::shared_ptr<const engine::InputActionAsset> LoadAsset(const std::filesystem::path& resources);

  // A null or incomplete asset logs each missing action; its handles do nothing.
  PlayerControls(engine::InputSystem& input, std::shared_ptr<const engine::InputActionAsset> asset);

  void Enable() { set_.Enable(); }
  void Disable() { set_.Disable(); }
  bool IsEnabled() const { return set_.IsEnabled(); }
  engine::InputActionSet& GetSet() { return set_; }

  struct UIActions {
    engine::InputActionMap map;
    engine::InputAction Primary, Secondary, Cancel, Tertiary, Navigate, Point, Click, ScrollWheel,
        MiddleClick, RightClick, TrackedDevicePosition, TrackedDeviceOrientation, Option, Read, RightBumper,
        LeftBumper, Hurry;
    void Enable() { map.Enable(); }
    void Disable() { map.Disable(); }
  };
  struct AccessibilityActions {
    engine::InputActionMap map;
    engine::InputAction Toggle, IncreaseSpeechRate, ReduceSpeechRate, Help, Repeat, PreviousAnnouncement,
        NextAnnouncement, Details;
    void Enable() { map.Enable(); }
    void Disable() { map.Disable(); }
  };

 private:
  engine::InputActionSet set_;

 public:
  // Declared after the set they point into.
  UIActions UI;
  AccessibilityActions Accessibility;
};
