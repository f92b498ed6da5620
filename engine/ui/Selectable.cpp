/*
 * Keeps a control's visual state in step with pointer, selection and interactability, and finds
 * the next control for a navigation step. Event handlers update the pointer flags and call
 * ApplyState, which computes one state and shows it as a tint, a sprite override or both. The
 * selection itself lives in the world's EventSystem, which also holds the list of enabled
 * selectables that directional search walks. OnEnabled and OnDisabled keep that list current.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

// Copies the settings only. Hover, press, the shown state and the cached EventSystem are not taken
// from the source, so a copy does not inherit another control's interaction.
Selectable::Selectable(const Selectable& other)
    : UIComponent(other),
      PointerEnterHandler(other),
      PointerExitHandler(other),
      PointerDownHandler(other),
      PointerUpHandler(other),
      SelectHandler(other),
      DeselectHandler(other),
      MoveHandler(other),
      targetGraphic(other.targetGraphic),
      colorTint(other.colorTint),
      spriteSwap(other.spriteSwap),
      colors(other.colors),
      spriteState(other.spriteState),
      navigation(other.navigation),
      interactable_(other.interactable_) {}

EventSystem& Selectable::GetEventSystem() const {
  if (!events_) events_ = &GetWorld().GetService<EventSystem>();
  return *events_;
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  // Stored before the deselection, so that an ApplyState run from OnDeselect already computes
  // Disabled.
  interactable_ = interactable;
  // A control switched off gives up the focus.
  if (!interactable_ && IsSelected()) GetEventSystem().SetSelected(nullptr);
  ApplyState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::Resolve(GetNode()).interactable;
}

bool Selectable::IsSelected() const {
  return GetEventSystem().GetSelected() == &GetNode();
}

// The order of the tests is the priority. A control that is both hovered and selected shows
// Selected, and a held one shows Pressed although the press may also have selected it.
Selectable::State Selectable::ComputeState(bool groupsInteractable) const {
  if (!interactable_ || !groupsInteractable) return State::Disabled;
  if (pointerDown_) return State::Pressed;
  if (IsSelected()) return State::Selected;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

Selectable::State Selectable::GetCurrentState() const {
  return ComputeState(CanvasGroup::Resolve(GetNode()).interactable);
}

void Selectable::ApplyState() {
  ShowState(GetCurrentState());
}

// Takes the groups' answer from the caller instead of resolving it again, and repaints only on a
// change or when nothing has been shown since enabling. ApplyState, by contrast, repaints on each
// call.
void Selectable::RefreshState(bool groupsInteractable) {
  const State state = ComputeState(groupsInteractable);
  if (!shown_ || state != shownState_) ShowState(state);
}

void Selectable::ShowState(State state) {
  // The graphic may be added after the button, so it is looked for when first needed.
  if (!targetGraphic) targetGraphic = GetNode().GetComponent<Graphic>();
  Graphic* graphic = targetGraphic.Get();
  // Leaves shown_ as it was, so after enabling, RefreshState keeps trying until a graphic turns
  // up.
  if (!graphic) return;
  shown_ = true;
  shownState_ = state;
  if (colorTint) {
    Color tint = colors.normalColor;
    switch (state) {
      case State::Normal:
        break;
      case State::Highlighted:
        tint = colors.highlightedColor;
        break;
      case State::Pressed:
        tint = colors.pressedColor;
        break;
      case State::Selected:
        tint = colors.selectedColor;
        break;
      case State::Disabled:
        tint = colors.disabledColor;
        break;
    }
    // The multiplier scales alpha as well as the colour channels, with no clamping here: 0.4 with
    // a multiplier of 2 becomes 0.8.
    const float m = colors.colorMultiplier;
    graphic->SetTint({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
  }
  if (spriteSwap) {
    if (auto* image = dynamic_cast<Image*>(graphic)) {
      const std::string* sprite = nullptr;
      switch (state) {
        case State::Normal:
          break;
        case State::Highlighted:
          sprite = &spriteState.highlightedSprite;
          break;
        case State::Pressed:
          sprite = &spriteState.pressedSprite;
          break;
        case State::Selected:
          sprite = &spriteState.selectedSprite;
          break;
        case State::Disabled:
          sprite = &spriteState.disabledSprite;
          break;
      }
      // Normal has no sprite of its own, so it passes an empty name, which clears the override and
      // brings back the image's own sprite. A state whose name is empty does the same.
      image->SetOverrideSprite(sprite ? std::string_view(*sprite) : std::string_view{});
    }
  }
}

void Selectable::Select() {
  GetEventSystem().SetSelected(&GetNode());
}

Vec2 Selectable::GetCanvasCenter() const {
  const Node& node = GetNode();
  return node.LocalToWorld(node.GetLocalRect().center());
}

Vec2 Selectable::DirectionVector(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left:
      return {-1, 0};
    case MoveDirection::Right:
      return {1, 0};
    case MoveDirection::Up:
      return {0, 1};
    case MoveDirection::Down:
      return {0, -1};
    case MoveDirection::None:
      break;
  }
  return {};
}

namespace {
bool CanNavigateTo(const Selectable* selectable) {
  return selectable && selectable->IsActiveAndEnabled() &&
         selectable->navigation.mode != Selectable::Navigation::Mode::None && selectable->IsInteractable();
}
}  // namespace

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
  using Mode = Navigation::Mode;
  if (navigation.mode == Mode::None || direction == MoveDirection::None) return nullptr;
  const Ref<Selectable>* link = nullptr;
  switch (direction) {
    case MoveDirection::Up:
      link = &navigation.selectOnUp;
      break;
    case MoveDirection::Down:
      link = &navigation.selectOnDown;
      break;
    case MoveDirection::Left:
      link = &navigation.selectOnLeft;
      break;
    case MoveDirection::Right:
      link = &navigation.selectOnRight;
      break;
    case MoveDirection::None:
      break;
  }
  // A usable link wins in every mode but None, even across the mode's axis: a Horizontal control
  // with selectOnUp set still moves up. An unusable link ends the step in Explicit mode, while the
  // other modes may go on to search.
  if (link && CanNavigateTo(link->Get())) return link->Get();
  if (navigation.mode == Mode::Explicit) return nullptr;
  const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
  if (navigation.mode == Mode::Horizontal && !horizontal) return nullptr;
  if (navigation.mode == Mode::Vertical && horizontal) return nullptr;
  return FindSelectable(DirectionVector(direction));
}

// Scores each usable control by its direction and distance from this one's centre. Going right, a
// control at offset (100, 0) scores 100 / 10000 = 0.01, and one at (60, 60) scores 60 / 7200,
// about 0.0083, so the first wins although it is further away. On equal scores the earlier one in
// the list stays.
Selectable* Selectable::FindSelectable(Vec2 direction) const {
  const float length = direction.Length();
  if (length <= 0) return nullptr;
  direction = direction / length;
  const Vec2 from = GetCanvasCenter();
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* candidate : GetEventSystem().GetSelectables()) {
    if (candidate == this || !CanNavigateTo(candidate)) continue;
    const Vec2 offset = candidate->GetCanvasCenter() - from;
    const float along = direction.x * offset.x + direction.y * offset.y;
    // Drops controls behind, exactly sideways or at the same centre, which also keeps the divisor
    // below from being zero.
    if (along <= 0) continue;
    // cos(angle) / distance: straight ahead and near wins.
    const float score = along / (offset.x * offset.x + offset.y * offset.y);
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

// With no control to move to, the selection stays where it is.
void Selectable::Navigate(MoveDirection direction) {
  if (Selectable* next = FindSelectable(direction)) GetEventSystem().SetSelected(&next->GetNode());
}

void Selectable::OnEnabled() {
  GetEventSystem().AddSelectable(*this);
  // Makes the next RefreshState repaint even if the state equals the one last shown.
  shown_ = false;
}

void Selectable::OnDisabled() {
  GetEventSystem().RemoveSelectable(*this);
  // Forgets hover and press, so a control enabled again does not come back Pressed or Highlighted
  // from before.
  pointerInside_ = pointerDown_ = false;
  shown_ = false;
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  pointerInside_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  pointerInside_ = false;
  ApplyState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  // Selection comes before pointerDown_ is set, and the final ApplyState then shows Pressed over
  // Selected. A control that can't be interacted with takes no selection, and though its flag is
  // set, ComputeState still gives Disabled.
  if (navigation.mode != Navigation::Mode::None && IsInteractable())
    GetEventSystem().SetSelectedByPointer(&GetNode());
  pointerDown_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  // With the press gone, the state falls back to Selected if this node holds the selection,
  // otherwise to Highlighted or Normal.
  pointerDown_ = false;
  ApplyState();
}

void Selectable::OnSelect() {
  ApplyState();
}

void Selectable::OnDeselect() {
  ApplyState();
}

void Selectable::OnMove(MoveDirection direction) {
  Navigate(direction);
}

}  // namespace engine
