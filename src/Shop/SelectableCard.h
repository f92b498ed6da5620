#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

class CardView;
class MultiSelectOverlay;
class Tooltip;

// One card of the deck-editing grid: it animates in, grows under the pointer or focus, shows its
// rules text above or below itself, and toggles its check mark through the overlay when clicked.
class SelectableCard : public engine::Behaviour,
                       public engine::PointerEnterHandler,
                       public engine::PointerExitHandler,
                       public engine::SelectHandler,
                       public engine::DeselectHandler {
 public:
  engine::Ref<engine::Node> canvasGroup;
  engine::Ref<engine::Node> rect;
  engine::Ref<Tooltip> topTooltip;
  engine::Ref<Tooltip> bottomToooltip;
  engine::Ref<CardView> cardCore;
  engine::Ref<engine::Node> button;
  engine::Ref<engine::Node> accessibleLabel;
  engine::Ref<engine::Node> checkIcon;
  std::string savedCardName;  // the deck entry, or the record name, this view stands for
  engine::Ref<MultiSelectOverlay> multiSelectOverlay;
  float transitionTime = 0.2f;
  std::function<void(SelectableCard&)> callback;
  engine::Tween fadeTween;
  engine::Tween scaleTween;
  engine::Tween punchTween;
  bool selected = false;
  bool visible = false;
  int column = 0;  // the grid column, for the tooltip's side
  int columns = 1;

  void Start() override;
  void Update() override;

  void AnimateIn(float delay);
  void ShowSelected(bool isSelected);
  void HandleClick();
  void HideTooltips();

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

 private:
  engine::Routine BecomeVisible();
  void Highlight();
  void Shrink();
  std::string lastLabel_;
};
