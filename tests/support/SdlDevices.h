#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/sdl/SdlInput.h"
#include "engine/render/sdl/SdlLibrary.h"
#include "engine/render/sdl/WorldInputSink.h"

namespace engine {
class Node;
class World;
}  // namespace engine

// What a player holds, fed to a world the way the game's window feeds it: a virtual pad that SDL
// itself reports, and keys and mouse events pushed into SDL's own queue, all read back with
// SDL_PollEvent and handed through SdlInput and WorldInputSink. Each press takes a frame down and
// a frame up on the world's virtual clock.
//
//   SdlDevices devices(world);
//   devices.PlugInPad();
//   devices.Press(SDL_CONTROLLER_BUTTON_A);
class SdlDevices {
 public:
  explicit SdlDevices(engine::World& world);
  ~SdlDevices();
  SdlDevices(const SdlDevices&) = delete;
  SdlDevices& operator=(const SdlDevices&) = delete;

  bool IsReady() const { return sdl_->IsReady(); }

  // An Xbox pad unless told otherwise; false when SDL would not attach it.
  bool PlugInPad(Uint16 vendor = 0x045e, Uint16 product = 0x02ea);
  void UnplugPad();
  bool HasPad() const { return pad_ != nullptr; }

  void Press(SDL_GameControllerButton button);
  // Pulls a trigger (SDL_CONTROLLER_AXIS_TRIGGERLEFT or ...RIGHT) all the way for a frame, then lets it go.
  void Pull(SDL_GameControllerAxis trigger);
  // Holds the pad's left stick down by `amount` (0 to 1) for a frame; 0 lets it go.
  void TiltLeftStick(float down);
  // `key`, with `held` (Alt, say) held down around it.
  void Press(SDL_Scancode key, SDL_Scancode held = SDL_SCANCODE_UNKNOWN);
  // A left click at a canvas position (576 x 324, y up).
  void Click(engine::Vec2 at);
  void MoveMouse(engine::Vec2 at);

  // Steers the UI's focus to `target` the way a player does, a step at a time toward it: the
  // d-pad when `pad`, else the arrow keys. False when it did not get there in a few steps.
  bool SteerTo(const engine::Node* target, bool pad);

  // Hands SDL's pending events on, then runs one frame.
  void Frame();
  void Frames(int count);

 private:
  void Pump();
  void PushMouse(Uint32 type, engine::Vec2 at);
  void PushKey(Uint32 type, SDL_Scancode key, Uint16 modifiers);

  engine::World& world_;
  std::unique_ptr<engine::SdlLibrary> sdl_;
  engine::WorldInputSink sink_;
  engine::SdlInput input_;
  int padIndex_ = -1;
  SDL_Joystick* pad_ = nullptr;
};
