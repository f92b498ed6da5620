#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/content/JsonReader.h"

// One card of the blackjack deck. An ace is authored with the value 11.
class PlayingCardData {
 public:
  enum class SUIT { HEARTS = 0, SPADES = 1, CLUBS = 2, DIAMONDS = 3 };
  static const std::array<engine::EnumName<SUIT>, 4> suitNames;

  const std::string& GetName() const { return name; }
  SUIT GetSuit() const { return suit; }
  int GetValue() const { return value; }
  const std::string& GetSprite() const { return sprite; }

  std::string name;
  SUIT suit = SUIT::HEARTS;
  int value = 0;
  std::string sprite;
};

using PlayingCardDataPtr = std::shared_ptr<const PlayingCardData>;
