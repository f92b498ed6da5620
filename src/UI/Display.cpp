/*
 * Turns requests about a node into calls on its components or on the tween manager of its world.
 * Setters for text, sprite, opacity, input and clicks add the component they need when it is
 * missing; the getters, the colour and the raycast setter leave the node's components as they are.
 * Moves, fades, scales and size changes share one rule: with zero or fewer seconds the end value
 * is applied at once and an empty tween comes back. No state is kept here, so everything read back
 * comes from the node.
 */
#include "UI/Display.h"
#include "Settings/MotionSettings.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Takes a reference because the world is reached through the node; callers check for an absent
// node first.
engine::TweenManager& Tweens(engine::Node& node) {
  return node.GetWorld().GetService<engine::TweenManager>();
}

}  // namespace

// Compares the node's own flag, not its visibility. Under a hidden parent the node is invisible
// either way, and testing visibility would skip a request to hide it, letting it appear once the
// parent is shown.
void Display::Show(const engine::Ref<engine::Node>& node, bool shown) {
  if (node && node->IsActiveSelf() != shown) node->SetActive(shown);
}

// Asks about the whole hierarchy, so this can be false right after Show(node, true) if a parent is
// hidden.
bool Display::IsShown(const engine::Ref<engine::Node>& node) {
  return node && node->IsActiveInHierarchy();
}

void Display::SetText(const engine::Ref<engine::Node>& node, std::string_view text) {
  if (!node) return;
  auto* label = node->GetComponent<engine::Text>();
  if (!label) {
    label = &node->AddComponent<engine::Text>();
    // A label made here only shows text and leaves the pointer to what lies beneath.
    label->raycastTarget = false;
  }
  // Setting the same text again is skipped, so callers can refresh freely.
  if (label->GetText() != text) label->SetText(text);
}

std::string Display::GetText(const engine::Ref<engine::Node>& node) {
  if (!node) return {};
  auto* label = node->GetComponent<engine::Text>();
  return label ? label->GetText() : std::string();
}

void Display::SetSprite(const engine::Ref<engine::Node>& node, std::string_view sprite) {
  if (!node) return;
  auto* image = node->GetComponent<engine::Image>();
  if (!image) {
    // An image made here only shows something; it never takes the pointer from what lies below.
    image = &node->AddComponent<engine::Image>();
    image->raycastTarget = false;
  }
  if (image->GetSprite() != sprite) image->SetSprite(sprite);
}

std::string Display::GetSprite(const engine::Ref<engine::Node>& node) {
  if (!node) return {};
  auto* image = node->GetComponent<engine::Image>();
  return image ? image->GetSprite() : std::string();
}

// The group is tried before the graphic, in the same order as GetAlpha, so a value set here is the
// one read back. A node with neither gets a group, which later calls then find.
void Display::SetAlpha(const engine::Ref<engine::Node>& node, float alpha) {
  if (!node) return;
  if (auto* group = node->GetComponent<engine::CanvasGroup>()) {
    group->alpha = alpha;
  } else if (auto* graphic = node->GetComponent<engine::Graphic>()) {
    graphic->SetAlpha(alpha);
  } else {
    node->AddComponent<engine::CanvasGroup>().alpha = alpha;
  }
}

float Display::GetAlpha(const engine::Ref<engine::Node>& node) {
  if (!node) return 1;
  if (auto* group = node->GetComponent<engine::CanvasGroup>()) return group->alpha;
  if (auto* graphic = node->GetComponent<engine::Graphic>()) return graphic->GetAlpha();
  // With nothing to carry an opacity, the node counts as fully opaque.
  return 1;
}

void Display::SetColor(const engine::Ref<engine::Node>& node, engine::Color color) {
  if (!node) return;
  if (auto* graphic = node->GetComponent<engine::Graphic>()) graphic->color = color;
}

void Display::SetInteractable(const engine::Ref<engine::Node>& node, bool interactable) {
  if (!node) return;
  // A selectable node uses its own switch and returns early, so a canvas group on the same node is
  // left alone.
  if (auto* button = node->GetComponent<engine::Selectable>()) {
    button->SetInteractable(interactable);
    return;
  }
  auto* group = node->GetComponent<engine::CanvasGroup>();
  if (!group) group = &node->AddComponent<engine::CanvasGroup>();
  // Both flags change together: the first stops input for the controls below, and the second lets
  // the pointer pass through to what lies behind.
  group->interactable = interactable;
  group->blocksRaycasts = interactable;
}

// An absent node is not interactable, but a present node with neither a selectable nor a group is,
// since nothing has switched it off.
bool Display::IsInteractable(const engine::Ref<engine::Node>& node) {
  if (!node) return false;
  if (auto* button = node->GetComponent<engine::Selectable>()) return button->GetInteractable();
  if (auto* group = node->GetComponent<engine::CanvasGroup>()) return group->interactable;
  return true;
}

void Display::SetRaycastTarget(const engine::Ref<engine::Node>& node, bool target) {
  if (!node) return;
  if (auto* graphic = node->GetComponent<engine::Graphic>()) graphic->raycastTarget = target;
}

void Display::OnClick(const engine::Ref<engine::Node>& node, std::function<void()> handler) {
  if (!node) return;
  auto* button = node->GetComponent<engine::Button>();
  if (!button) button = &node->AddComponent<engine::Button>();
  // Earlier listeners are removed first, so wiring a button again replaces its action instead of
  // adding a second one. CrewOverlay relies on this when it asks about one implant after another.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(handler));
}

bool Display::CanClick(const engine::Node* node) {
  if (!node || !node->IsActiveInHierarchy()) return false;
  auto* button = node->GetComponent<engine::Button>();
  // A button can be enabled and still not interactable, so both are checked.
  return button && button->IsActiveAndEnabled() && button->IsInteractable();
}

bool Display::Click(engine::Node* node) {
  if (!CanClick(node)) return false;
  // CanClick has already proved that the button exists, so the pointer needs no further test.
  node->GetComponent<engine::Button>()->Press();
  return true;
}

// The empty tween returned for an absent node or an instant move has nothing running behind it;
// the position is already final in the second case.
engine::Tween Display::MoveTo(const engine::Ref<engine::Node>& node, engine::Vec2 position, float seconds) {
  if (!node) return {};
  if (seconds <= 0) {
    node->anchoredPosition = position;
    return {};
  }
  return Tweens(*node).MoveAnchored(*node, position, seconds);
}

// Only x is touched, so y can be changed or animated separately at the same time.
engine::Tween Display::MoveX(const engine::Ref<engine::Node>& node, float x, float seconds) {
  if (!node) return {};
  if (seconds <= 0) {
    node->anchoredPosition.x = x;
    return {};
  }
  return Tweens(*node).MoveAnchoredX(*node, x, seconds);
}

engine::Tween Display::MoveY(const engine::Ref<engine::Node>& node, float y, float seconds) {
  if (!node) return {};
  if (seconds <= 0) {
    node->anchoredPosition.y = y;
    return {};
  }
  return Tweens(*node).MoveAnchoredY(*node, y, seconds);
}

engine::Tween Display::FadeTo(const engine::Ref<engine::Node>& node, float alpha, float seconds) {
  if (!node) return {};
  if (seconds <= 0) {
    SetAlpha(node, alpha);
    return {};
  }
  // Added before the tween starts, so the getter and setter below work on the same component from
  // the first step.
  if (!node->GetComponent<engine::CanvasGroup>() && !node->GetComponent<engine::Graphic>())
    node->AddComponent<engine::CanvasGroup>();
  // The lambdas outlive this call and hold a plain pointer, so they must not run after the node is
  // gone. Each step wraps it in a Ref again to go through GetAlpha and SetAlpha.
  engine::Node* target = node.Get();
  return Tweens(*node).To(
      *target, [target] { return GetAlpha(engine::Ref<engine::Node>(target)); },
      [target](float a) { SetAlpha(engine::Ref<engine::Node>(target), a); }, alpha, seconds);
}

// Scales x and y equally and holds z at 1, in both the instant and the timed case.
engine::Tween Display::ScaleTo(const engine::Ref<engine::Node>& node, float scale, float seconds) {
  if (!node) return {};
  if (seconds <= 0) {
    node->localScale = {scale, scale, 1};
    return {};
  }
  return Tweens(*node).ScaleTo(*node, engine::Vec3{scale, scale, 1}, seconds);
}

engine::Tween Display::SizeTo(const engine::Ref<engine::Node>& node, engine::Vec2 size, float seconds) {
  if (!node) return {};
  if (seconds <= 0) {
    node->sizeDelta = size;
    return {};
  }
  return Tweens(*node).SizeTo(*node, size, seconds);
}

engine::Tween Display::Shake(const engine::Ref<engine::Node>& node, float seconds, float strength,
                             int vibrato, float randomness) {
  // Reduced motion: nothing shakes.
  if (!node || MotionSettings::IsReduced()) return {};
  // A shake has no end value to apply at once, so there is no branch for zero seconds as in the
  // moves above.
  return Tweens(*node).ShakeAnchored(*node, seconds, strength, vibrato, randomness);
}

engine::Tween Display::PunchRotation(const engine::Ref<engine::Node>& node, float degrees, float seconds,
                                     int vibrato, float elasticity) {
  // Reduced motion: nothing wobbles about its centre.
  if (!node || MotionSettings::IsReduced()) return {};
  return Tweens(*node).PunchRotation(*node, degrees, seconds, vibrato, elasticity);
}

engine::Tween Display::PunchScale(const engine::Ref<engine::Node>& node, engine::Vec3 punch, float seconds,
                                  int vibrato, float elasticity) {
  // Reduced motion: no bounce either; a steady change of size (ScaleTo) still shows.
  if (!node || MotionSettings::IsReduced()) return {};
  return Tweens(*node).PunchScale(*node, punch, seconds, vibrato, elasticity);
}

// The node is checked first because the manager is looked up through it.
void Display::Kill(const engine::Ref<engine::Node>& node) {
  if (node) Tweens(*node).Kill(*node);
}
