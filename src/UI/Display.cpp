#include "UI/Display.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// Each timed change runs frame by frame on the node's own state, so it ends with the node.
engine::Routine MoveRoutine(engine::Node* node, engine::Vec2 from, engine::Vec2 to, float seconds) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    const float t = std::min(elapsed / seconds, 1.0f);
    node->anchoredPosition = {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
  }
  node->anchoredPosition = to;
}

engine::Routine FadeRoutine(DisplayState* state, float from, float to, float seconds) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    state->alpha = Lerp(from, to, std::min(elapsed / seconds, 1.0f));
  }
  state->alpha = to;
}

engine::Routine ScaleRoutine(engine::Node* node, float from, float to, float seconds) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    const float s = Lerp(from, to, std::min(elapsed / seconds, 1.0f));
    node->localScale = {s, s, 1};
  }
  node->localScale = {to, to, 1};
}

engine::Routine SizeRoutine(engine::Node* node, engine::Vec2 from, engine::Vec2 to, float seconds) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    const float t = std::min(elapsed / seconds, 1.0f);
    node->sizeDelta = {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
  }
  node->sizeDelta = to;
}

engine::Routine ShakeRoutine(engine::Node* node, engine::Vec2 rest, float seconds, float strength) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    const float fade = 1 - std::min(elapsed / seconds, 1.0f);
    node->anchoredPosition = {rest.x + engine::Random::Range(-strength, strength) * fade,
                              rest.y + engine::Random::Range(-strength, strength) * fade};
  }
  node->anchoredPosition = rest;
}

engine::Routine PunchRotationRoutine(engine::Node* node, float degrees, float seconds) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    const float t = std::min(elapsed / seconds, 1.0f);
    node->localEulerAngles.z = degrees * (1 - t) * std::sin(t * 20 * 3.14159265f);
  }
  node->localEulerAngles.z = 0;
}

engine::Routine PunchScaleRoutine(engine::Node* node, float amount, float seconds) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    const float t = std::min(elapsed / seconds, 1.0f);
    const float s = 1 + amount * (1 - t) * std::sin(t * 10 * 3.14159265f);
    node->localScale = {s, s, 1};
  }
  node->localScale = {1, 1, 1};
}

}  // namespace

DisplayState* Display::Get(const engine::Node* node) {
  return node ? node->GetComponent<DisplayState>() : nullptr;
}

DisplayState& Display::Of(engine::Node& node) {
  if (DisplayState* state = node.GetComponent<DisplayState>()) return *state;
  return node.AddComponent<DisplayState>();
}

void Display::Show(const engine::Ref<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

bool Display::IsShown(const engine::Ref<engine::Node>& node) {
  return node && node->IsActiveInHierarchy();
}

void Display::SetText(const engine::Ref<engine::Node>& node, std::string_view text) {
  if (!node) return;
  DisplayState& state = Of(*node);
  if (state.text != text) state.text.assign(text);
}

std::string Display::GetText(const engine::Ref<engine::Node>& node) {
  DisplayState* state = Get(node.Get());
  return state ? state->text : std::string();
}

void Display::SetSprite(const engine::Ref<engine::Node>& node, std::string_view sprite) {
  if (!node) return;
  DisplayState& state = Of(*node);
  if (state.sprite != sprite) state.sprite.assign(sprite);
}

std::string Display::GetSprite(const engine::Ref<engine::Node>& node) {
  DisplayState* state = Get(node.Get());
  return state ? state->sprite : std::string();
}

void Display::SetAlpha(const engine::Ref<engine::Node>& node, float alpha) {
  if (!node) return;
  DisplayState& state = Of(*node);
  state.Kill(DisplayState::FADE);
  state.alpha = alpha;
}

float Display::GetAlpha(const engine::Ref<engine::Node>& node) {
  DisplayState* state = Get(node.Get());
  return state ? state->alpha : 1.0f;
}

void Display::SetColor(const engine::Ref<engine::Node>& node, engine::Color color) {
  if (node) Of(*node).color = color;
}

void Display::SetInteractable(const engine::Ref<engine::Node>& node, bool interactable) {
  if (node) Of(*node).interactable = interactable;
}

bool Display::IsInteractable(const engine::Ref<engine::Node>& node) {
  DisplayState* state = Get(node.Get());
  return !state || state->interactable;
}

void Display::SetRaycastTarget(const engine::Ref<engine::Node>& node, bool target) {
  if (node) Of(*node).raycastTarget = target;
}

void Display::OnClick(const engine::Ref<engine::Node>& node, std::function<void()> handler) {
  if (node) Of(*node).onClick = std::move(handler);
}

bool Display::CanClick(const engine::Node* node) {
  if (!node || !node->IsActiveInHierarchy()) return false;
  for (const engine::Node* n = node; n; n = n->GetParent()) {
    const DisplayState* state = Get(n);
    if (state && !state->interactable) return false;
  }
  return true;
}

bool Display::Click(engine::Node* node) {
  if (!CanClick(node)) return false;
  DisplayState* state = Get(node);
  if (!state || !state->onClick) return false;
  // The handler may destroy the node; keep our own copy while it runs.
  auto handler = state->onClick;
  handler();
  return true;
}

void Display::MoveTo(const engine::Ref<engine::Node>& node, engine::Vec2 position, float seconds) {
  if (!node) return;
  DisplayState& state = Of(*node);
  state.Kill(DisplayState::MOVE);
  if (seconds <= 0 || !node->IsActiveInHierarchy()) {
    node->anchoredPosition = position;
    return;
  }
  state.Animate(DisplayState::MOVE, MoveRoutine(node.Get(), node->anchoredPosition, position, seconds));
}

void Display::MoveX(const engine::Ref<engine::Node>& node, float x, float seconds) {
  if (node) MoveTo(node, {x, node->anchoredPosition.y}, seconds);
}

void Display::MoveY(const engine::Ref<engine::Node>& node, float y, float seconds) {
  if (node) MoveTo(node, {node->anchoredPosition.x, y}, seconds);
}

void Display::FadeTo(const engine::Ref<engine::Node>& node, float alpha, float seconds) {
  if (!node) return;
  DisplayState& state = Of(*node);
  state.Kill(DisplayState::FADE);
  if (seconds <= 0 || !node->IsActiveInHierarchy()) {
    state.alpha = alpha;
    return;
  }
  state.Animate(DisplayState::FADE, FadeRoutine(&state, state.alpha, alpha, seconds));
}

void Display::ScaleTo(const engine::Ref<engine::Node>& node, float scale, float seconds) {
  if (!node) return;
  DisplayState& state = Of(*node);
  state.Kill(DisplayState::SCALE);
  if (seconds <= 0 || !node->IsActiveInHierarchy()) {
    node->localScale = {scale, scale, 1};
    return;
  }
  state.Animate(DisplayState::SCALE, ScaleRoutine(node.Get(), node->localScale.x, scale, seconds));
}

void Display::SizeTo(const engine::Ref<engine::Node>& node, engine::Vec2 size, float seconds) {
  if (!node) return;
  DisplayState& state = Of(*node);
  state.Kill(DisplayState::SIZE);
  if (seconds <= 0 || !node->IsActiveInHierarchy()) {
    node->sizeDelta = size;
    return;
  }
  state.Animate(DisplayState::SIZE, SizeRoutine(node.Get(), node->sizeDelta, size, seconds));
}

void Display::Shake(const engine::Ref<engine::Node>& node, float seconds, float strength) {
  if (!node || !node->IsActiveInHierarchy()) return;
  DisplayState& state = Of(*node);
  if (state.GetRoutineCount() > 0) state.Kill(DisplayState::MOVE);
  state.Animate(DisplayState::MOVE, ShakeRoutine(node.Get(), node->anchoredPosition, seconds, strength));
}

void Display::PunchRotation(const engine::Ref<engine::Node>& node, float degrees, float seconds) {
  if (!node || !node->IsActiveInHierarchy()) return;
  Of(*node).Animate(DisplayState::ROTATE, PunchRotationRoutine(node.Get(), degrees, seconds));
}

void Display::PunchScale(const engine::Ref<engine::Node>& node, float amount, float seconds) {
  if (!node || !node->IsActiveInHierarchy()) return;
  Of(*node).Animate(DisplayState::SCALE, PunchScaleRoutine(node.Get(), amount, seconds));
}

void Display::KillAll(const engine::Ref<engine::Node>& node) {
  if (DisplayState* state = Get(node.Get())) state->KillAll();
}
