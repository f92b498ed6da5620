/*
 * Turns pointer, scroll and navigation input into handler calls on nodes. Each pointer call
 * refreshes the hover by raycast, takes a snapshot of the state as an event, then calls the
 * matching handlers on the nearest node upwards that has them. PointerMoved must come before a
 * press or a scroll, which are ignored without a pointer position. Each button keeps its own press
 * record from down to up, and PointerMoved turns it into a drag. Navigation goes to the selected
 * node alone, and selection changes asked for by select handlers are queued.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIContext.h"

namespace engine {

namespace {

// A disabled component does not count, so the search goes on to the parent when a node's only
// handler is switched off.
template <typename Handler>
bool HasHandler(const Node& node) {
  for (size_t i = 0; i < node.GetComponentCount(); ++i) {
    Component& component = node.GetComponentAt(i);
    if (component.IsActiveAndEnabled() && component.template As<Handler>()) return true;
  }
  return false;
}

// The nearest node from `from` upwards with an enabled handler.
template <typename Handler>
Node* FindHandlerNode(Node* from) {
  for (Node* node = from; node; node = node->GetParent()) {
    if (HasHandler<Handler>(*node)) return node;
  }
  return nullptr;
}

// Calls every enabled handler on `node`; a handler may add components as it runs.
template <typename Handler, typename Call>
void Execute(Node* node, Call&& call) {
  if (!node) return;
  // The count is read again on each pass and no iterator is held, so the component list may grow
  // during a call. The enabled check comes right before each call, so a component switched off by
  // an earlier handler is skipped.
  for (size_t i = 0; i < node->GetComponentCount(); ++i) {
    Component& component = node->GetComponentAt(i);
    if (!component.IsActiveAndEnabled()) continue;
    if (auto* handler = component.template As<Handler>()) call(*handler);
  }
}

// Stops at the first node with an enabled handler and returns it, or null if there is none;
// PointerDown keeps the result as the pressed node.
template <typename Handler, typename Call>
Node* ExecuteHierarchy(Node* from, Call&& call) {
  Node* node = FindHandlerNode<Handler>(from);
  Execute<Handler>(node, call);
  return node;
}

size_t Index(PointerButton button) {
  return static_cast<size_t>(button);
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
  entered_.reserve(32);
  selectables_.reserve(64);
  world_.AddSystem(FramePhase::Input, *this);
}

EventSystem::~EventSystem() {
  world_.RemoveSystem(*this);
}

// The event is a copy: later changes to the press do not reach it, so callers build a new one
// after changing state that handlers should see.
PointerEvent EventSystem::MakeEvent(PointerButton button) const {
  const Press& press = presses_[Index(button)];
  PointerEvent event;
  event.position = position_;
  event.delta = delta_;
  event.pressPosition = press.pressPosition;
  event.button = button;
  event.hovered = hovered_.Get();
  event.pointerPress = press.press.Get();
  event.pointerDrag = press.drag.Get();
  event.dragging = press.dragging;
  return event;
}

// ---------------------------------------------------------------- pointer

void EventSystem::UpdateHover() {
  Node* hit = hasPointer_ ? world_.GetService<UIContext>().Raycast(position_) : nullptr;
  // A destroyed hit reads as null and can equal a null new hit, so entered_ is checked too;
  // otherwise surviving ancestors would miss their exit.
  if (hit == hovered_.Get() &&
      (hit ? !entered_.empty() && entered_.front().Get() == hit : entered_.empty())) {
    return;
  }
  hovered_ = hit;
  const PointerEvent event = MakeEvent(PointerButton::Left);
  // Exits first, from the old hit upwards, for every node the pointer is no longer over.
  for (const Ref<Node>& ref : entered_) {
    Node* node = ref.Get();
    // Moving from one child to its sibling exits the first child but not their parent, since the
    // new hit is still beneath it.
    if (!node || (hit && (node == hit || hit->IsChildOf(*node)))) continue;
    Execute<PointerExitHandler>(node, [&](PointerExitHandler& h) { h.OnPointerExit(event); });
  }
  // Then enters, from the new hit upwards, for every node it was not over before.
  for (Node* node = hit; node; node = node->GetParent()) {
    const bool before =
        std::any_of(entered_.begin(), entered_.end(), [node](const Ref<Node>& r) { return r.Get() == node; });
    if (!before) Execute<PointerEnterHandler>(node, [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
  }
  // Rebuilt only now because the enter check above needs the old list. The hit goes in first,
  // which the early return relies on.
  entered_.clear();
  for (Node* node = hit; node; node = node->GetParent()) entered_.emplace_back(node);
}

void EventSystem::PointerMoved(Vec2 position) {
  // The first move after the pointer arrives has no delta, so re-entering elsewhere does not look
  // like a jump.
  delta_ = hasPointer_ ? position - position_ : Vec2{};
  position_ = position;
  hasPointer_ = true;
  UpdateHover();
  for (size_t i = 0; i < presses_.size(); ++i) {
    if (presses_[i].down) ProcessDrag(static_cast<PointerButton>(i));
  }
}

void EventSystem::ProcessDrag(PointerButton button) {
  Press& press = presses_[Index(button)];
  Node* drag = press.drag.Get();
  if (!drag) return;
  if (!press.dragging) {
    const float moved = (position_ - press.pressPosition).Length();
    // Measured straight from the press position: with a threshold of 10, a distance of 9 waits and
    // 10 starts the drag. Once started, moving back does not stop it.
    if (press.useDragThreshold && moved < dragThreshold) return;
    press.dragging = true;
    press.eligibleForClick = false;  // a drag is never a click
    const PointerEvent begin = MakeEvent(button);
    Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(begin); });
    // The pressed control lets go when something else (a scroll view around it) takes the drag.
    if (Node* pressed = press.press.Get(); pressed && pressed != drag) {
      const PointerEvent up = MakeEvent(button);
      Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(up); });
      // Cleared so that the release does not send this node a second OnPointerUp.
      press.press = nullptr;
    }
  }
  const PointerEvent event = MakeEvent(button);
  // Read again from the press because a begin handler may have destroyed the node; Execute ignores
  // null.
  Execute<DragHandler>(press.drag.Get(), [&](DragHandler& h) { h.OnDrag(event); });
}

void EventSystem::PointerDown(PointerButton button) {
  if (!hasPointer_) return;  // a press needs a place: the back end moves the pointer first
  Press& press = presses_[Index(button)];
  // A second down without an up first finishes the old press, so its handlers still get their up
  // and end of drag.
  if (press.down) PointerUp(button);
  UpdateHover();
  Node* hit = hovered_.Get();
  press = Press{};
  press.down = true;
  press.eligibleForClick = true;
  press.pressPosition = position_;
  delta_ = {};

  // A left press away from the selected control clears the selection.
  if (button == PointerButton::Left && FindHandlerNode<SelectHandler>(hit) != selected_.Get()) {
    SetSelected(nullptr);
  }
  // Built before the targets are found, so pointerPress and pointerDrag are still null in
  // OnPointerDown.
  const PointerEvent event = MakeEvent(button);
  Node* pressed =
      ExecuteHierarchy<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
  Node* click = FindHandlerNode<PointerClickHandler>(hit);
  // Without a down handler the click node counts as pressed, so it can still receive OnPointerUp.
  press.press = pressed ? pressed : click;
  press.click = click;
  press.drag = FindHandlerNode<DragHandler>(hit);
  if (Node* drag = press.drag.Get()) {
    PointerEvent potential = MakeEvent(button);
    Execute<InitializePotentialDragHandler>(
        drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(potential); });
    // A handler may clear the flag on the event, and the next move then starts the drag whatever
    // its distance.
    press.useDragThreshold = potential.useDragThreshold;
  }
}

void EventSystem::PointerUp(PointerButton button) {
  Press& press = presses_[Index(button)];
  if (!press.down) return;
  UpdateHover();
  Node* hit = hovered_.Get();
  const PointerEvent event = MakeEvent(button);
  // Cleared before any handler runs, so a nested PointerUp for this button returns at once. The
  // event above keeps the press and drag for the calls below.
  press.down = false;
  Execute<PointerUpHandler>(press.press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(event); });
  Node* click = FindHandlerNode<PointerClickHandler>(hit);
  // Compares handler nodes, not hits: pressing a button's label and releasing on its background
  // still clicks.
  if (press.eligibleForClick && click && press.click.Get() == click) {
    Execute<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
  }
  if (press.dragging) {
    ExecuteHierarchy<DropHandler>(hit, [&](DropHandler& h) { h.OnDrop(event); });
    Execute<EndDragHandler>(press.drag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(event); });
  }
  press = Press{};
}

// Held presses survive leaving; a later release still reaches the pressed node but cannot click,
// as nothing is hit.
void EventSystem::PointerLeave() {
  hasPointer_ = false;
  UpdateHover();
}

void EventSystem::Scroll(Vec2 delta) {
  if (!hasPointer_) return;
  UpdateHover();
  PointerEvent event = MakeEvent(PointerButton::Left);
  event.scrollDelta = delta;
  ExecuteHierarchy<ScrollHandler>(hovered_.Get(), [&](ScrollHandler& h) { h.OnScroll(event); });
}

bool EventSystem::IsPointerDown(PointerButton button) const {
  return presses_[Index(button)].down;
}

bool EventSystem::IsDragging(PointerButton button) const {
  return presses_[Index(button)].dragging;
}

Node* EventSystem::GetDragged(PointerButton button) const {
  const Press& press = presses_[Index(button)];
  return press.dragging ? press.drag.Get() : nullptr;
}

// ---------------------------------------------------------------- navigation

MoveDirection EventSystem::DirectionFromVector(Vec2 value, float deadZone) {
  if (std::max(std::fabs(value.x), std::fabs(value.y)) < deadZone) return MoveDirection::None;
  // The larger axis wins and a tie goes to horizontal: with a dead zone of 0.5, (0.4, -0.8) gives
  // Down and (0.7, 0.7) gives Right.
  if (std::fabs(value.x) >= std::fabs(value.y))
    return value.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return value.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

void EventSystem::Navigate(MoveDirection direction) {
  if (!sendNavigationEvents || direction == MoveDirection::None) return;
  Execute<MoveHandler>(selected_.Get(), [&](MoveHandler& h) { h.OnMove(direction); });
}

void EventSystem::SetNavigateVector(Vec2 value) {
  const MoveDirection direction = DirectionFromVector(value);
  // An unchanged direction neither moves again nor postpones the repeat, so this can be called
  // every frame.
  if (direction == heldDirection_) return;
  heldDirection_ = direction;
  if (direction == MoveDirection::None) return;
  Navigate(direction);
  nextRepeat_ = world_.GetTime().unscaledTime + repeatDelay;
}

void EventSystem::Submit() {
  if (!sendNavigationEvents) return;
  Execute<SubmitHandler>(selected_.Get(), [](SubmitHandler& h) { h.OnSubmit(); });
}

void EventSystem::Cancel() {
  if (!sendNavigationEvents) return;
  Execute<CancelHandler>(selected_.Get(), [](CancelHandler& h) { h.OnCancel(); });
}

void EventSystem::OnFrame(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  // Runs even without pointer movement, so nodes moving under a still pointer get their enters and
  // exits.
  UpdateHover();
  if (heldDirection_ != MoveDirection::None) {
    const double now = world_.GetTime().unscaledTime;
    if (now + 1e-9 >= nextRepeat_) {
      // Counted from now, so a slow frame gives one repeat, not a burst. With a delay of 0.5 and a
      // rate of 0.1, a push at 2.0 moves then, at about 2.5 and at about 2.6.
      nextRepeat_ = now + repeatRate;
      Navigate(heldDirection_);
    }
  }
}

// ---------------------------------------------------------------- selection

Selectable* EventSystem::GetSelectedSelectable() const {
  Node* node = selected_.Get();
  return node ? node->GetComponent<Selectable>() : nullptr;
}

void EventSystem::SetSelectedByPointer(Node* node) {
  SetSelected(node);
  // Set after SetSelected, which clears it, and only if the node really ended up selected; a
  // handler may have redirected the selection.
  selectedByPointer_ = selected_.Get() == node && node;
}

void EventSystem::SetSelected(Node* node) {
  selectedByPointer_ = false;
  // Called from inside a select or deselect handler, this only records the request, the latest one
  // winning. The outer call applies it once both sets of handlers have run.
  if (selecting_ > 0) {
    pendingSelection_ = node;
    selectionPending_ = true;
    return;
  }
  ApplySelection(node);
  // Bounded because two controls that select each other would otherwise keep this loop going
  // forever.
  for (int guard = 0; selectionPending_ && guard < 8; ++guard) {
    selectionPending_ = false;
    Node* next = pendingSelection_.Get();
    pendingSelection_ = nullptr;
    ApplySelection(next);
  }
  if (selectionPending_) {
    Log::Warning("Select handlers keep moving the selection; it stays on ",
                 selected_ ? selected_->name : std::string("nothing"));
    selectionPending_ = false;
    pendingSelection_ = nullptr;
  }
}

void EventSystem::ApplySelection(Node* node) {
  Node* old = selected_.Get();
  if (old == node) return;
  ++selecting_;
  // Changed before the handlers run, so deselect handlers already see the new selection.
  selected_ = node;
  Execute<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
  Execute<SelectHandler>(node, [](SelectHandler& h) { h.OnSelect(); });
  --selecting_;
}

// Stores a bare pointer, at most once per control, so a control must be removed before it is
// destroyed.
void EventSystem::AddSelectable(Selectable& selectable) {
  if (std::find(selectables_.begin(), selectables_.end(), &selectable) == selectables_.end()) {
    selectables_.push_back(&selectable);
  }
}

void EventSystem::RemoveSelectable(Selectable& selectable) {
  std::erase(selectables_, &selectable);
}

}  // namespace engine
