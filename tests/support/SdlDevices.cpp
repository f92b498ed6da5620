/*
 * Plays a person's hands for a test: pad states and pushed events go into SDL's queue, and Frame
 * drains that queue into the input code before it steps the world by 1/60 s. A virtual pad's new
 * state turns into events only when SDL is polled, so a press and its release need a Frame between
 * them to be seen as two changes. Input methods run their own frames, so a test can look at the
 * result right after the call.
 */
#include "support/SdlDevices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace {

// The variable must be set before SDL starts; the last argument, 0, keeps a driver already chosen
// in the environment.
std::unique_ptr<engine::SdlLibrary> StartSdl() {
  // No display here: SDL's dummy video driver still runs the event queue and the joysticks.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  return std::make_unique<engine::SdlLibrary>(true);
}

}  // namespace

SdlDevices::SdlDevices(engine::World& world) : world_(world), sdl_(StartSdl()), sink_(world), input_(sink_) {
  // The canvas fills a window of its own size, so window points are canvas units with y down.
  input_.SetViewport(engine::CanvasViewport::Fit({576, 324}, 576, 324), {1, 1}, {576, 324});
  // Drops what SDL queued while starting, so the first frame handles only what comes after it.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

SdlDevices::~SdlDevices() {
  // Runs while SDL is still up, and steps the world once if a pad is plugged in, so the world must
  // outlive this object.
  UnplugPad();
}

// With a pad already plugged in this returns true at once and ignores the ids passed.
bool SdlDevices::PlugInPad(Uint16 vendor, Uint16 product) {
  if (pad_) return true;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.vendor_id = vendor;
  desc.product_id = product;
  desc.name = "Virtual Pad";
  padIndex_ = SDL_JoystickAttachVirtualEx(&desc);
  EXPECT_GE(padIndex_, 0) << SDL_GetError();
  if (padIndex_ < 0) return false;
  pad_ = SDL_JoystickOpen(padIndex_);
  EXPECT_NE(pad_, nullptr) << SDL_GetError();
  Frame();
  return pad_ != nullptr;
}

void SdlDevices::UnplugPad() {
  if (!pad_) return;
  SDL_JoystickClose(pad_);
  pad_ = nullptr;
  SDL_JoystickDetachVirtual(padIndex_);
  padIndex_ = -1;
  Frame();
}

void SdlDevices::Press(SDL_GameControllerButton button) {
  ASSERT_NE(pad_, nullptr) << "no pad plugged in";
  SDL_JoystickSetVirtualButton(pad_, button, SDL_PRESSED);
  Frame();
  SDL_JoystickSetVirtualButton(pad_, button, SDL_RELEASED);
  Frame();
}

void SdlDevices::Pull(SDL_GameControllerAxis trigger) {
  ASSERT_NE(pad_, nullptr) << "no pad plugged in";
  SDL_JoystickSetVirtualAxis(pad_, trigger, 32767);
  Frame();
  // SDL reads a virtual pad's trigger over the axis' whole range: let go is its lowest value.
  SDL_JoystickSetVirtualAxis(pad_, trigger, -32768);
  Frame();
}

// The stick stays where it is put until the next call: 0.5 gives 16383, and 0 centres it.
void SdlDevices::TiltLeftStick(float down) {
  ASSERT_NE(pad_, nullptr) << "no pad plugged in";
  // SDL's y axis grows downward.
  SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(down * 32767));
  Frame();
}

void SdlDevices::PushKey(Uint32 type, SDL_Scancode key, Uint16 modifiers) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = key;
  e.key.keysym.sym = SDL_GetKeyFromScancode(key);
  e.key.keysym.mod = modifiers;
  SDL_PushEvent(&e);
}

// The held key goes down first and comes up last, as on a real keyboard. Pushed events do not
// change SDL's own modifier state, so each one carries its modifiers; only left Alt, Shift and
// Ctrl map to one.
void SdlDevices::Press(SDL_Scancode key, SDL_Scancode held) {
  Uint16 modifiers = KMOD_NONE;
  if (held != SDL_SCANCODE_UNKNOWN) {
    modifiers = held == SDL_SCANCODE_LALT     ? KMOD_LALT
                : held == SDL_SCANCODE_LSHIFT ? KMOD_LSHIFT
                : held == SDL_SCANCODE_LCTRL  ? KMOD_LCTRL
                                              : KMOD_NONE;
    PushKey(SDL_KEYDOWN, held, modifiers);
  }
  PushKey(SDL_KEYDOWN, key, modifiers);
  Frame();
  PushKey(SDL_KEYUP, key, modifiers);
  if (held != SDL_SCANCODE_UNKNOWN) PushKey(SDL_KEYUP, held, KMOD_NONE);
  Frame();
}

void SdlDevices::PushMouse(Uint32 type, engine::Vec2 at) {
  SDL_Event e{};
  e.type = type;
  const int x = static_cast<int>(at.x);
  // Turns the canvas's upward y into the window's downward one: 300 becomes 24.
  const int y = static_cast<int>(324 - at.y);
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void SdlDevices::MoveMouse(engine::Vec2 at) {
  PushMouse(SDL_MOUSEMOTION, at);
  Frame();
}

// Button down and up are handled in the same frame, after a frame of its own for the move.
void SdlDevices::Click(engine::Vec2 at) {
  MoveMouse(at);
  PushMouse(SDL_MOUSEBUTTONDOWN, at);
  PushMouse(SDL_MOUSEBUTTONUP, at);
  Frame();
}

// Presses along the longer of the two distances, a tie counting as vertical: from (100, 160) to
// (300, 100) the difference is (200, -60), so right. With nothing selected it presses down. It
// gives up after 24 presses, so a layout that leads the focus in circles still ends, and a null
// target gives false without a press.
bool SdlDevices::SteerTo(const engine::Node* target, bool pad) {
  auto& events = world_.GetService<engine::EventSystem>();
  auto centre = [](const engine::Node& node) { return node.LocalToWorld(node.GetLocalRect().center()); };
  auto step = [&](SDL_GameControllerButton button, SDL_Scancode key) { pad ? Press(button) : Press(key); };
  for (int i = 0; i < 24 && target && events.GetSelected() != target; ++i) {
    const engine::Node* at = events.GetSelected();
    const engine::Vec2 d = at ? centre(*target) - centre(*at) : engine::Vec2{0, -1};
    if (std::abs(d.x) > std::abs(d.y)) {
      d.x > 0 ? step(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_SCANCODE_RIGHT)
              : step(SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_SCANCODE_LEFT);
    } else {
      d.y > 0 ? step(SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_SCANCODE_UP)
              : step(SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_SCANCODE_DOWN);
    }
  }
  return target && events.GetSelected() == target;
}

void SdlDevices::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) input_.Handle(event);
}

void SdlDevices::Frame() {
  Pump();
  world_.Step(1.0 / 60.0);
}

void SdlDevices::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}
