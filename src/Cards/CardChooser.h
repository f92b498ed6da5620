#pragma once

#include <functional>
#include <vector>

#include "Cards/CardData.h"

class CardCore;
class PlayerHand;

// What happened to the battle's card chooser.
struct CardChooserEvent {
  enum class Kind { Opened, Closed };
  Kind kind = Kind::Opened;
};

// The battle's card chooser: up to three cards on offer, one to take. Discover offers the top of
// the draw pile and returns the rest to its bottom; the reward offers random items (and, in a
// standard run, possibly a coin). It has no cancel: it stays open until a card is taken, so it never
// opens with nothing on offer. Plain rules; what it shows is its views' business.
class CardChooser {
 public:
  enum class MODE { DISCOVER = 0, REWARD = 1 };

  // The battle as the chooser sees it.
  class Battle {
   public:
    virtual ~Battle() = default;
    virtual PlayerHand& ChooserHand() = 0;
    // Up to `count` random items for a reward; empty without a catalog (said so).
    virtual std::vector<CardDataPtr> RewardItems(int count) = 0;
    virtual void AddCoin() = 0;
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnChooserEvent(const CardChooserEvent& event) = 0;
  };

  explicit CardChooser(Battle& battle) : battle_(&battle) {}
  CardChooser(const CardChooser&) = delete;
  CardChooser& operator=(const CardChooser&) = delete;

  MODE mode = MODE::DISCOVER;
  // On offer, in their slots.
  std::vector<CardDataPtr> cards;

  void Subscribe(Listener& listener);
  void Unsubscribe(Listener& listener);

  // `then` is called once with the card that entered the hand. An empty pile opens nothing.
  void Discover(std::function<void(CardCore*)> then);
  void Reward();
  // Takes the card of slot 0, 1 or 2 and closes; a slot with no card does nothing.
  void Choose(int index);
  bool IsOpen() const { return open_ && !cards.empty(); }

 private:
  void Open(MODE mMode);
  void Close();
  void Emit(CardChooserEvent::Kind kind);
  Battle* battle_;
  bool open_ = false;
  std::function<void(CardCore*)> callback_;
  std::vector<Listener*> listeners_;
};
