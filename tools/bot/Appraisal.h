#pragma once

#include <memory>

class CardData;
class CardEffect;

namespace bot {

// What a card, an implant or a voucher is worth to the crew, read from what its effects do, in
// points of damage: a point of damage is 1, a point of health healed 1.5 (lost health stays lost
// from battle to battle), a point blocked 0.8, an energy 3, a card drawn 2.5. Heroes fight about
// four turns a battle, so an effect of every turn counts four times. The scores only order offers
// against each other; they are no exact forecast.
namespace appraisal {

// An energy is worth three points of damage.
constexpr double kEnergy = 3;

// A card as played: a weapon by the damage of its charges, anything by its effects, less the energy
// it costs.
double CardWorth(const CardData& card);
// One effect of a card as it is played.
double EffectWorth(const CardEffect& effect);
// An implant on a hero, for the rest of the run.
double ImplantWorth(const CardEffect& implant);
// A voucher bought now, `missing` the health the living heroes lack.
double VoucherWorth(const CardData& voucher, int missing);

}  // namespace appraisal
}  // namespace bot
