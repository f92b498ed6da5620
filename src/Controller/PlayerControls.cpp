/*
 * Loads the action asset and binds its actions by name to the handles that the controller's users
 * read. Names are resolved once, at construction, through Find, which logs an unknown action and
 * still returns its handle, so a gap in the asset does not stop the instance from being made.
 */
#include "Controller/PlayerControls.h"

#include "engine/core/Log.h"

namespace {
engine::InputAction Find(engine::InputActionSet& set, std::string_view map, std::string_view action) {
  engine::InputAction found = set.FindAction(map, action);
  // A missing asset was logged when it failed to load.
  if (!found.IsValid() && set.GetAsset() != nullptr)
    engine::Log::Error("PlayerControls has no action ", map, "/", action);
  return found;
}
}  // namespace

std::shared_ptr<const engine::InputActionAsset> PlayerControls::LoadAsset(
    const std::filesystem::path& resources) {
  return engine::InputActionAsset::Load(resources / kFileName);
}

// The set is built first because it is declared first, and each later lookup reads it. The two
// brace lists fill their structs by position: the order must match the member order in the header,
// since all handles share one type and a swapped pair would still compile. Names must match the
// asset exactly, including the space in "Right Bumper".
PlayerControls::PlayerControls(engine::InputSystem& input,
                               std::shared_ptr<const engine::InputActionAsset> asset)
    : set_(input, std::move(asset)),
      UI{set_.FindMap("UI"),
         Find(set_, "UI", "Primary"),
         Find(set_, "UI", "Secondary"),
         Find(set_, "UI", "Cancel"),
         Find(set_, "UI", "Tertiary"),
         Find(set_, "UI", "Navigate"),
         Find(set_, "UI", "Point"),
         Find(set_, "UI", "Click"),
         Find(set_, "UI", "ScrollWheel"),
         Find(set_, "UI", "MiddleClick"),
         Find(set_, "UI", "RightClick"),
         Find(set_, "UI", "TrackedDevicePosition"),
         Find(set_, "UI", "TrackedDeviceOrientation"),
         Find(set_, "UI", "Option"),
         Find(set_, "UI", "Read"),
         Find(set_, "UI", "Right Bumper"),
         Find(set_, "UI", "Left Bumper"),
         Find(set_, "UI", "Hurry")},
      Accessibility{set_.FindMap("Accessibility"),
                    Find(set_, "Accessibility", "Toggle"),
                    Find(set_, "Accessibility", "IncreaseSpeechRate"),
                    Find(set_, "Accessibility", "ReduceSpeechRate"),
                    Find(set_, "Accessibility", "Help"),
                    Find(set_, "Accessibility", "Repeat"),
                    Find(set_, "Accessibility", "PreviousAnnouncement"),
                    Find(set_, "Accessibility", "NextAnnouncement"),
                    Find(set_, "Accessibility", "Details")} {}
