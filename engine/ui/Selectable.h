#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIComponent.h"

namespace engine {

class EventSystem;
class Graphic;

// Something the player can focus and operate: buttons and sliders. It shows its state (normal,
// highlighted, pressed, selected, disabled) by tinting its target graphic and, optionally, by
// swapping the target image's sprite; and it knows its neighbours for pad and keyboard navigation.
class Selectable : public UIComponent,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  struct Navigation {
    // Automatic: the nearest element in the pressed direction; Horizontal and Vertical: the same,
    // along that axis only; Explicit: only the links below. A link that is set and can be
    // selected wins over the automatic choice in every mode but None.
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
  };
  struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1;
  };
  // Sprites by name; an empty name keeps the image's own sprite in that state.
  struct SpriteState {
    std::string highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
  };

  Ref<Graphic> targetGraphic;  // the graphic on the same node when left empty
  bool colorTint = true;
  bool spriteSwap = false;  // needs an Image as target graphic
  ColorBlock colors;
  SpriteState spriteState;
  Navigation navigation;
  // What is drawn inside it (its label, its icon) fades to this while it is disabled, so a
  // disabled button reads as one.
  float disabledContentAlpha = 1;

  // Its own switch only.
  bool GetInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own switch and every canvas group above it.
  bool IsInteractable() const;
  State GetCurrentState() const;
  // Whether the draw walk last showed it disabled.
  bool IsShownDisabled() const { return shown_ && shownState_ == State::Disabled; }
  bool IsSelected() const;

  // Makes this the event system's selection.
  void Select();
  // The neighbour a move in `direction` goes to; null when there is none.
  Selectable* FindSelectable(MoveDirection direction) const;
  // The nearest selectable whose centre lies in `direction` (a unit vector, y up) from this one's.
  Selectable* FindSelectable(Vec2 direction) const;
  // The centre of the node's rect in canvas units.
  Vec2 GetCanvasCenter() const;

  // Called each frame by the draw walk with whether the canvas groups above allow interaction.
  void RefreshState(bool groupsInteractable);

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnMove(MoveDirection direction) override;

 protected:
  Selectable() : UIComponent(kSelectable) {}
  Selectable(const Selectable& other);
  EventSystem& GetEventSystem() const;
  void Navigate(MoveDirection direction);
  // Shows the current state on the target graphic.
  void ApplyState();

 private:
  State ComputeState(bool groupsInteractable) const;
  void ShowState(State state);
  static Vec2 DirectionVector(MoveDirection direction);

  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool shown_ = false;
  State shownState_ = State::Normal;
  mutable EventSystem* events_ = nullptr;  // the world's, found on first use
};

}  // namespace engine
