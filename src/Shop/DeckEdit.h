#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Cards/Effects/PurchaseAction.h"

class CollectionManager;
class SaveData;

// One editing of the run's deck that a purchase opened: the saved names on offer (drawn when it
// opens), the player's picks, and the action applied to the deck for each pick. Where the offer
// comes from follows the action: the cards for sale to add one (SELECT_A_CARD), items to add one
// (SELECT_AN_ITEM), else the deck itself, shuffled, keeping the entries the action suits.
class DeckEdit {
 public:
  using TYPE = PurchaseAction;
  // Told once, when the edit closes: `applied` when the picks changed the deck.
  using Closed = std::function<void(const DeckEdit& edit, bool applied)>;

  // Draws the offer at once: `selectable` picks (0: no limit) among at most `total` names.
  DeckEdit(SaveData& saveData, CollectionManager& catalog, TYPE action, int selectable, int total,
           Closed closed = {});

  // What the picks will do.
  TYPE Action() const { return action_; }
  // How many may be picked at once (0: no limit).
  int Selectable() const { return selectable_; }
  // The saved names offered, in offer order.
  const std::vector<std::string>& Offered() const { return offered_; }
  // The offered indices picked, oldest first.
  const std::vector<std::size_t>& Picks() const { return picks_; }
  bool IsPicked(std::size_t index) const;
  bool IsOpen() const { return open_; }

  // Toggles the offered name at `index`: picked again it is unpicked; over the limit the oldest
  // pick goes. False for an index off the offer or a closed edit.
  bool Pick(std::size_t index);
  // Applies the action to the deck for each pick, oldest first, and closes. True when any pick
  // was applied (the owner then saves).
  bool Apply();
  // Closes with the deck unchanged.
  void Skip();

  // The deck entries a deck offer shows, walking `shuffledDeck` in order: those that suit the
  // action, at most `total` (at least one entry is looked at).
  static std::vector<std::string> SuitableEntries(CollectionManager& catalog,
                                                  const std::vector<std::string>& shuffledDeck, TYPE action,
                                                  int total);
  // Changes `deck` for one chosen name as the action says.
  static void ApplyTo(std::vector<std::string>& deck, TYPE action, const std::string& savedCardName);

 private:
  SaveData& saveData_;
  TYPE action_;
  int selectable_;
  std::vector<std::string> offered_;
  std::vector<std::size_t> picks_;
  Closed closed_;
  bool open_ = true;
};
