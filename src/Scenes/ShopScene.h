#pragma once

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

class SaveData;
class ShopState;

// Builds the shop between battles on the 576 x 324 canvas: the top bar with the credits and the
// shop, deck and crew view buttons, the shelves of six cards and four vouchers, restock and leave,
// the leave question, the deck-editing overlay and the blackjack table, and the shop's two hints,
// with the shop view as the default state of the scene's state machine.
class ShopScene {
 public:
  static constexpr const char* kName = "ShopScene";

  struct Options {
    std::string saveFolder;        // where the shop saves; empty: the platform's data folder
    bool controllerInUse = false;  // a game controller is connected
    // The input actions of the shop and its dialogs (PlayerControls.json), when there is input.
    engine::InputSystem* input = nullptr;
    std::shared_ptr<const engine::InputActionAsset> controls;
  };

  static void Register(engine::SceneManager& scenes, SaveData& saveData, Options options);
  // The shop view's state, for wiring what other parts of the game build (its overlay hooks and
  // the deck and crew views).
  static ShopState& Build(engine::Scene& scene, SaveData& saveData, const Options& options);
};
