// The battle object that effects receive.
#include <gtest/gtest.h>

#include <string>

#include "Cards/Effects/Block.h"
#include "Cards/Effects/Damage.h"
#include "Cards/Effects/DrawCards.h"
#include "Cards/Effects/GainEnergy.h"
#include "Scenes/HeadlessBattle.h"
#include "support/EffectFixture.h"

using effecttest::EffectFixture;
using effecttest::Make;

// A second battle in the same world is the one the scene's components find as the running one;
// an effect handed the first must change the first and leave the second as it was.
TEST(Battle, EffectsActOnTheBattleTheyAreGivenNotTheRunningOne) {
  EffectFixture f;
  SaveData otherSave;
  Battle& other = HeadlessBattle::Build(f.world, otherSave, f.catalog.get());
  for (int i = 0; i < 3; ++i) {
    HeadlessBattle::PlaceHero(*other.Player()->battlers[static_cast<size_t>(i)], std::make_shared<CrewData>(),
                              20);
    HeadlessBattle::PlaceEnemy(*other.Enemy()->Slots()[static_cast<size_t>(i)], std::make_shared<EnemyData>(),
                               30);
  }
  other.Mana()->energy = 4;
  const CardDataPtr filler = EffectFixture::Card("Filler");
  f.hand->deck = {filler};
  other.Hand()->deck = {filler};
  ASSERT_EQ(PlayerState::Current(), &other);

  Make<Damage>([](Damage& e) {
    e.target = Damage::TARGET::ALL;
    e.damage = 2;
  })->OnPlayed(*f.battle, nullptr, nullptr);
  Make<Block>([](Block& e) {
    e.type = Block::TYPE::ALL;
    e.block = 3;
  })->OnPlayed(*f.battle, nullptr, nullptr);
  Make<GainEnergy>([](GainEnergy& e) { e.energy = 2; })->OnPlayed(*f.battle, nullptr, nullptr);
  Make<DrawCards>([](DrawCards& e) { e.totalDraws = 1; })->OnPlayed(*f.battle, nullptr, nullptr);

  EXPECT_EQ(f.Health(f.Hero(1)), 18);
  EXPECT_EQ(f.Health(f.Foe(1)), 28);
  EXPECT_EQ(f.Block(f.Hero(1)), 3);
  EXPECT_EQ(f.mana->energy, 6);
  EXPECT_EQ(f.HandSize(), 1);
  Battler& otherHero = *other.Player()->battlers[1];
  Battler& otherFoe = *other.Enemy()->Slots()[1];
  EXPECT_EQ(otherHero.battlerHealth->health, 20);
  EXPECT_EQ(otherFoe.battlerHealth->health, 30);
  EXPECT_EQ(otherHero.battlerHealth->block, 0);
  EXPECT_EQ(other.Mana()->energy, 4);
  EXPECT_EQ(other.Hand()->HandSize(), 0u);
}

// What a battle nobody sees defers runs in the order the scene's beats would have run it: a death's
// aftermath (0.2 s) and the targets it refreshes (0.2 s later) before the enemies' turn (1.5 s),
// even when the turn was deferred first.
TEST(Battle, WhatIsDeferredSettlesSoonestBeatFirst) {
  EffectFixture f;
  std::string order;
  f.battle->Defer(1.5, [&] { order += "turn "; });
  f.battle->Defer(0.2, [&] {
    order += "death ";
    f.battle->Defer(0.2, [&] { order += "targets "; });
  });
  f.battle->Defer(0.2, [&] { order += "second-death "; });
  EXPECT_TRUE(f.battle->Unsettled());
  f.battle->Settle();
  EXPECT_EQ(order, "death second-death targets turn ");
  EXPECT_FALSE(f.battle->Unsettled());
}
