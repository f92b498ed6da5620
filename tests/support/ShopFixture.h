#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/SaveData.h"
#include "Data/StoredData.h"
#include "Scenes/ShopScene.h"
#include "Shop/BlackJackOverlay.h"
#include "Shop/MultiSelectOverlay.h"
#include "Shop/Shop.h"
#include "Shop/ShopCard.h"
#include "Shop/ShopState.h"
#include "Utils/CollectionManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"

// Plays the shop scene headless over a small catalog (tests/support/ShopContent: six cards for
// sale, four vouchers, items, three implants, three bosses, a few playing cards), as a script:
// clicks go through the real event system, time passes on the virtual clock, and the scene saves
// into a folder of its own. The boss preview is stood in for by a counter; the implant chooser's
// openings are counted and the scene's own chooser opens.
//
//   ShopFixture f;
//   f.run.credits = 15;
//   f.Start();                       // builds the scene; the shelves are stocked and saved
//   f.Click(f.CardSlot(0).buyButton.Get());
class ShopFixture {
 public:
  // With `worldInput` the scene listens to the world's own input, as the game's does: for devices
  // fed through the window's path (SdlDevices).
  explicit ShopFixture(bool worldInput = false);
  ~ShopFixture();

  static std::filesystem::path ContentFolder();

  SaveData save;
  PersitentData& run;
  engine::World world;
  engine::InputSystem input;
  std::filesystem::path saveFolder;
  std::vector<std::string> Logged;
  int bossPreviews = 0;
  int implantChoosers = 0;

  // Builds the shop (again, after a Leave, for a continued run) and lets it open.
  void Start();
  void Advance(double seconds) { world.Advance(seconds); }
  void Frames(int count = 1);
  engine::Node* Find(const std::string& path) const { return world.Find(path); }
  // Moves the pointer over the node's centre and clicks; false when the click reached nothing
  // that handles it there.
  bool Click(engine::Node* node);
  void Hover(engine::Node* node);
  // Presses and releases a key over two frames, through the scene's own input actions.
  void PressKey(engine::Key key);

  ShopState& Shop() const { return *ShopState::instance; }
  // The shop's rules under the scene.
  ::Shop& Rules() const { return *Shop().GetShop(); }
  MultiSelectOverlay& Editor() const;
  BlackJackOverlay& Table() const;
  ShopCard& CardSlot(size_t index) const { return *Shop().cards.at(index); }
  ShopCard& VoucherSlot(size_t index) const { return *Shop().vouchers.at(index); }
  // The slot that shows the voucher or card of that name; null when none does.
  ShopCard* SlotOf(const std::string& name) const;
  // A voucher made in code with these effects (price 10, always for sale).
  static CardDataPtr Voucher(const std::string& name, std::vector<CardEffectPtr> effects, int price = 10);
  // What the save file in `saveFolder` holds now.
  std::optional<StoredData> Saved() const;
  // The name of the newest active scene.
  std::string SceneName();

 private:
  std::unique_ptr<CollectionManager> catalog_;
};
