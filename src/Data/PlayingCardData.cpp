/*
 * Pairs each suit's text name with its enum value.
 */
#include "Data/PlayingCardData.h"

const std::array<engine::EnumName<PlayingCardData::SUIT>, 4> PlayingCardData::suitNames = {{
    {"HEARTS", SUIT::HEARTS},
    {"SPADES", SUIT::SPADES},
    {"CLUBS", SUIT::CLUBS},
    {"DIAMONDS", SUIT::DIAMONDS},
}};
