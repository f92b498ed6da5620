#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "Cards/CardData.h"
#include "Cards/Effects/PurchaseAction.h"

class BlackJack;
class CollectionManager;
class DeckEdit;
class SaveData;

// What the shop did, for whoever shows it (sounds, refreshed shelves, the dialogs to open).
struct ShopEvent {
  enum class Kind {
    Opened,            // the shelves are stocked (drawn or restored)
    Bought,            // `card` paid for and on its way into the run; `slot` on `voucher` shelf, or -1
    Restocked,         // a paid restock drew new shelves
    Stocked,           // one slot was laid out by hand (`Stock`)
    Left,              // the stock is cleared and the run saved: on to the next battle
    DeckEditOpened,    // `Editing()` waits for the player's picks
    DeckEditApplied,   // the picks changed the deck (and it was saved)
    DeckEditSkipped,   // the edit closed without a change
    TableOpened,       // `Table()` waits for a bet
    TableSettled,      // the round's credits are in the run (and saved)
    ImplantChoiceDue,  // the run is owed one implant chosen from three
    BossRerolled,      // the sector's boss was drawn again
    CrewHealed,        // `amount` health to every living crew member
    CrewLevelled,      // every crew member below the top level rose one
    CoinsAdded,        // `amount` coins to the player's purse
  };
  Kind kind;
  CardDataPtr card;
  int slot = -1;
  bool voucher = false;
  int amount = 0;
};

// The shop's rules between two battles, over the run record and the catalog: six card and four
// voucher slots for credits, a paid restock, leaving, and the services bought vouchers call. It
// owns no view; whoever shows it listens to its `ShopEvent`s. A purchase that needs the player's
// choice leaves it open on the shop (a deck edit, a blackjack table, an implant owed) until the
// player (or a bot) answers it. Every rule draw happens inside one of these operations, so the same
// operations give the same run whether a scene shows them or not.
class Shop {
 public:
  static constexpr int kRerollCost = 5;
  static constexpr std::size_t kCardSlots = 6;
  static constexpr std::size_t kVoucherSlots = 4;

  enum class Shelf { CARDS, VOUCHERS };
  struct Slot {
    CardDataPtr card;  // none for an empty slot
    bool sold = false;
  };
  // Writes the run somewhere lasting; false when it could not. None: the shop is not saved.
  using Saver = std::function<bool(const SaveData&)>;
  using Listener = std::function<void(const ShopEvent&)>;

  Shop(SaveData& saveData, CollectionManager& catalog, Saver saver = {});
  ~Shop();
  Shop(const Shop&) = delete;
  Shop& operator=(const Shop&) = delete;

  // The one listener of the shop's events (the view); replaces any before it.
  void SetListener(Listener listener) { listener_ = std::move(listener); }

  // Seeds the generator for this visit (`SaveData::ShopSeed`), then draws a fresh stock, or
  // restores the one the run was left with; then saves.
  void Open();
  // The slots of a shelf, in shelf order.
  const std::array<Slot, kCardSlots>& Cards() const { return cards_; }
  const std::array<Slot, kVoucherSlots>& Vouchers() const { return vouchers_; }
  // One slot; an empty one for an index past the shelf.
  const Slot& SlotAt(Shelf shelf, std::size_t slot) const;
  // Whether the run can pay for `card` and the card may be bought now.
  bool CanBuy(const CardData& card) const;
  // Whether the slot holds an unsold card the run can buy.
  bool CanBuy(Shelf shelf, std::size_t slot) const;
  // Buys the card in the slot: its price, the deck (not for a voucher), "SOLD" in the saved
  // stock, then the record's purchase effects, then saves. False (nothing changed) when it cannot.
  bool Buy(Shelf shelf, std::size_t slot);
  // Buys a record whether or not a shelf shows it (a slot that shows it unsold is sold too), with
  // no check that the run can pay: for tools and tests that hand the shop a card of their own.
  void Buy(const CardDataPtr& card);
  // Pays 5 credits for new shelves and saves. False when the run has less than 5.
  bool ReRoll();
  // Clears the stock (the next shop draws afresh) and saves.
  void Leave();
  // Puts `card` on a slot, unsold, in the saved stock too: how a test or a tool lays out a shelf.
  void Stock(Shelf shelf, std::size_t slot, CardDataPtr card);
  // Saves through the owner's saver; false when there is none or it failed.
  bool Save() const;

  // What a purchase left waiting for the player's choice.
  // The deck edit waiting for picks; null once closed (it lives on until the next edit opens).
  DeckEdit* Editing() const;
  // The blackjack round waiting for a bet or a move; null once decided (the round itself lives on
  // until the next table opens, so a pointer taken before stays good).
  BlackJack* Table() const;
  // How many implant choices the run is owed; the chooser takes one with `ImplantChoiceTaken`.
  int ImplantChoicesDue() const { return implantChoicesDue_; }
  void ImplantChoiceTaken();
  // The open edit and round, shared with a view that shows them.
  std::shared_ptr<DeckEdit> SharedEditing() const;
  std::shared_ptr<BlackJack> SharedTable() const { return table_; }

  // Services of the purchase effects.
  // Opens a deck edit for `action`: `selectable` picks among `total` offered.
  void OpenDeckEdit(PurchaseAction action, int selectable, int total);
  // Opens a new blackjack round on a full deck.
  void OpenBlackJack();
  // Owes the run one implant choice.
  void ChooseImplant();
  // Every crew member below the top of the level table rises one level (+2 health and maximum).
  void LevelUpCrew();
  // Heals every living crew member by `heal`, up to its maximum.
  void HealCrew(int heal);
  // Draws the sector's boss again.
  void ReRollBoss();
  // Adds coins to the player's purse (kept across runs).
  void AddCoins(int increment);

  // The run and the catalog the shop sells from.
  SaveData& GetSaveData() const { return saveData_; }
  CollectionManager& GetCatalog() const { return catalog_; }

 private:
  void DrawStock();
  void RestoreStock();
  void Purchase(const CardDataPtr& card, Slot* slot, std::vector<std::string>* stock, std::size_t index);
  void Report(ShopEvent event) const;

  SaveData& saveData_;
  CollectionManager& catalog_;
  Saver saver_;
  Listener listener_;
  std::array<Slot, kCardSlots> cards_;
  std::array<Slot, kVoucherSlots> vouchers_;
  std::shared_ptr<DeckEdit> editing_;
  std::shared_ptr<BlackJack> table_;
  int implantChoicesDue_ = 0;
};
