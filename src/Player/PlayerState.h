#pragma once

#include <string>
#include <vector>

#include <memory>

#include "Battler/Battler.h"
#include "Cards/CardData.h"
#include "Cards/CardTag.h"
#include "Controller/PlayerControls.h"
#include "Data/EnemyData.h"
#include "Utils/State.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class Battle;
class Battler;
class CardCore;
class CardTarget;
class PlayerHand;
class PlayerHandView;
class PlayerMana;
class PlayerManaView;
class PlayerCrewHand;
class EnemyState;
class StateMachine;
class SaveData;
class TutorialPopup;
class Banner;
class OptionsOverlay;
class InputGroup;

// The player's turn, and the battle's hub: the crew slots, the per-turn counters, the selection
// and the turn counter.
class PlayerState final : public State, public Battler::Field {
 public:
  static PlayerState* instance;

  // The enemies' side as the player's turn, the battle and the fighters ask it (EnemyState
  // answers), so none of them reaches the enemies' turn, with its waits and banners, or the
  // victory it leads to.
  class Enemies {
   public:
    // The three enemy slots, empty ones included.
    virtual const std::vector<engine::Ref<Battler>>& Slots() const = 0;
    // The living enemies in slot order.
    virtual std::vector<Battler*> GetAll() const = 0;
    virtual bool AnyLivingHasTag(CardTag tag) const = 0;
    virtual int IndexOf(const Battler& b) const = 0;
    virtual int DamageMultiplier() const = 0;
    virtual Battler* SpawnEnemy(const EnemyDataPtr& record) = 0;
    virtual void KillAll() = 0;
    virtual void RefreshTargets() = 0;
    virtual void UpdatePositions() = 0;
    virtual void MoveToTop(Battler& b) = 0;
    virtual void MoveToBottom(Battler& b) = 0;
    virtual void MoveUp(Battler& b) = 0;
    virtual void MoveDown(Battler& b) = 0;
    // The enemies' turn, which the player's turn hands over to.
    virtual State& Turn() = 0;
    // Whether a victory watches the battle (none in one nobody sees), and its check: true when
    // the battle is won and over.
    virtual bool WatchesVictory() const = 0;
    virtual bool CheckVictory() = 0;

   protected:
    ~Enemies() = default;
  };

  PlayerState();
  ~PlayerState() override;

  // The battle this turn is part of, the one argument of every effect hook. The turn holds it
  // until the turns themselves move into it; the scene's components reach it from here.
  Battle& GetBattle() { return *battle_; }
  // The running battle, or none outside one (or once its scene is being torn down).
  static Battle* Current() { return instance ? instance->battle_.get() : nullptr; }

  std::vector<engine::Ref<Battler>> battlers;
  // The battle's hand (never null), and the view that shows it, if the scene has one.
  PlayerHand* playerHand = nullptr;
  engine::Ref<PlayerHandView> playerHandView;
  engine::Ref<PlayerManaView> playerManaView;
  engine::Ref<PlayerCrewHand> playerCrewHand;
  engine::Ref<EnemyState> enemyState;  // set through SetEnemyState
  engine::Ref<StateMachine> stateMachine;
  SaveData* saveData = nullptr;
  int turn = 0;
  double turnStart = 0;
  int turnsLimit = -1;
  // Played cards are kept until the list is emptied, so effects can still read them.
  std::vector<CardCore*> cardsPlayedThisTurn;
  engine::Ref<engine::Node> playedParent;
  int damageDealtThisTurn = 0;
  int damageTakenThisTurn = 0;
  int killsThisTurn = 0;
  int movedThisTurn = 0;
  std::vector<CardData::COLOR> disabledColors;
  int ongoingRedBuff = 0;
  int ongoingBlueBuff = 0;
  int tempCostBuff = 0;
  engine::RefBase activeCardHandle;  // a CardView or an ActorCard
  engine::Ref<Battler> activeTarget;
  engine::Ref<Battler> activeBattler;

  // Its own instance of the input actions, on while the turn takes input; made when the scene
  // gives an input system.
  engine::InputSystem* inputSystem = nullptr;
  std::shared_ptr<const engine::InputActionAsset> controlsAsset;
  std::unique_ptr<PlayerControls> controls;

  engine::Ref<engine::Node> endTurnButton;
  engine::Ref<engine::Node> drawCardButton;
  engine::Ref<engine::Node> optionButton;
  engine::Ref<engine::Node> cancelOverlay;
  engine::Ref<engine::Node> selectOverlay;
  engine::Ref<engine::Node> bottomGroup;
  engine::Ref<engine::Node> topGroup;
  engine::Ref<Banner> banner;
  engine::Ref<engine::Node> creditsText;
  engine::Ref<engine::Node> cardsText;
  engine::Ref<OptionsOverlay> optionsOverlay;
  // The battle's own input group: while an overlay freezes it the turn's actions are off.
  engine::Ref<InputGroup> inputGroup;
  engine::Ref<TutorialPopup> energyTutorial;
  engine::Ref<TutorialPopup> drawCardTutorial;
  engine::Ref<TutorialPopup> enemyAttackTutorial;

  void Awake() override;
  void Start() override;
  // The battle's rules the run's challenge vouchers set (the turn limit), read as the battle
  // begins: by Start on screen, by HeadlessBattle::Begin with nobody watching.
  void ReadChallenges();
  void OnDestroy() override;
  void Update() override;

  void StateEnter() override;
  void StateExit() override;
  bool IsActive() const;

  void EndTurn();
  // The turn's damage and kills into the battle's best turn, as the turn ends.
  void RecordTurn();
  void ForceEndTurn() override;
  bool CanPlayCard(CardCore& card);
  void PlayCard(CardCore& card, Battler* target);
  void UpdateCardText() override;

  // `card` is a CardView or an ActorCard.
  void ShowClickTargets(engine::Object& card, const CardTarget& rule);
  void HighlightTargets(const CardTarget& rule);
  void SetActiveBattler(Battler& hero);
  void ClearTargets() override;
  void ShowSelectOverlay(bool show);
  void SelectMiddleCard();
  engine::Object* GetActiveCard() const { return activeCardHandle.GetObject(); }
  void SetActiveCard(engine::Object* card) { activeCardHandle = engine::RefBase(card); }

  std::vector<Battler*> GetCrew() const override;
  std::vector<Battler*> GetAllBattlers() const override;
  bool AnyLivingHeroHasTag(CardTag tag) const;
  bool AnyFighterHasTag(CardTag tag) const;
  void UpdatePositions();
  void MoveToTop(Battler& b);
  void MoveToBottom(Battler& b);
  void MoveUp(Battler& b);
  void MoveDown(Battler& b);
  int IndexOf(const Battler& b) const;

  void AddCredits(int n);
  void RemoveCredits(int n);
  void AddCoins(int n);
  void UpdateCreditsText();

  static constexpr float slotHeights[3] = {-6, -62, -118};

  // The battle around the slots, as a slot asks it.
  ::Battle* FieldBattle() override { return battle_.get(); }
  bool FieldShown() override;
  void FieldDefer(double beat, std::function<void()> then) override;
  int RowOf(const Battler& slot) const override;
  std::vector<Battler*> LivingEnemies() const override;
  Battler* CrewSlot(int row) const override;
  bool AnyLivingEnemyHasTag(CardTag tag) const override;
  void ReturnHero(CrewMember& member) override;
  int PlayedThisTurn() const override { return static_cast<int>(cardsPlayedThisTurn.size()); }
  void SlotClicked(Battler& slot) override;
  bool TurnRunning() const override { return IsActive(); }
  double TurnStartTime() const override { return turnStart; }
  int TurnNumber() const override { return turn; }
  void CountHit(bool onHero, int total, bool killed) override;
  SaveData* RunSave() const override { return saveData; }
  PlayerHand* FieldHand() const override { return playerHand; }
  void ReorderSide(const Battler& slot) override;
  void MoveSlotToBottom(Battler& slot) override;
  void KillAllEnemies() override;
  void RefreshEnemyTargets() override;
  int EnemyDamageRow() const override;
  void SummonEnemy(const EnemyDataPtr& record) override;
  void HeroFell() override;
  bool EnemyFell() override;

  // Wires the enemies' turn and side (whoever builds the battle knows EnemyState; the turn does
  // not).
  template <typename T>
  void SetEnemyState(T& enemies) {
    enemyState = &enemies;
    enemies_ = &enemies;
    enemySlots_ = &enemies_->Slots();
  }
  // The enemies' side; null when none is wired or its component is gone.
  Enemies* GetEnemies() const { return enemyState.GetObject() ? enemies_ : nullptr; }
  // Its slots, kept from the wiring for the lists the rules ask for around every card and hit.
  const std::vector<engine::Ref<Battler>>* EnemySlots() const {
    return enemyState.GetObject() ? enemySlots_ : nullptr;
  }

 private:
  engine::Routine OpenLater(engine::Ref<TutorialPopup> popup, double seconds);
  void Reorder(std::vector<engine::Ref<Battler>>& list);
  void ClearPlayedCards();
  std::unique_ptr<Battle> battle_;
  Enemies* enemies_ = nullptr;
  const std::vector<engine::Ref<Battler>>* enemySlots_ = nullptr;
  // The frame the turn's group was last thawed: a Cancel that closed the layer above is spent.
  int64_t thawedFrame_ = -1;
};
