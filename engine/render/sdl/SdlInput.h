#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/sdl/CanvasViewport.h"
#include "engine/render/sdl/InputSink.h"

namespace engine {

// Turns SDL's events into InputSink calls: mouse and touch positions in canvas units, keys by
// place, game controllers (opened as they are plugged in, closed as they go) with positional
// button names. SDL reads SDL_GAMECONTROLLERCONFIG itself; LoadMappings adds a mappings file.
class SdlInput {
 public:
  explicit SdlInput(InputSink& sink);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void SetSink(InputSink& sink) { sink_ = &sink; }
  // Where the canvas is on the output, and output pixels per window point (high-DPI windows).
  void SetViewport(const CanvasViewport& viewport, Vec2 pixelsPerPoint, Vec2 outputPixels);
  // Adds the controller mappings of a file in SDL's mapping format; the number added, -1 when the
  // file exists but cannot be read (logged), 0 when there is none.
  int LoadMappings(const std::filesystem::path& file);
  // True when the event was an input event.
  bool Handle(const SDL_Event& event);
  size_t GetGamepadCount() const { return pads_.size(); }

  static std::optional<Key> TranslateKey(SDL_Scancode scancode);
  static uint8_t TranslateModifiers(Uint16 modifiers);
  static DeviceLayout TranslateLayout(SDL_GameControllerType type);
  static std::optional<GamepadButton> TranslateButton(Uint8 button);
  static std::optional<GamepadAxis> TranslateAxis(Uint8 axis);
  // An SDL axis reading as a stick in [-1, 1] with y up, or a trigger in [0, 1].
  static float AxisValue(GamepadAxis axis, Sint16 value);

 private:
  Vec2 FromWindow(int x, int y) const;
  void AddPad(int deviceIndex);
  void RemovePad(SDL_JoystickID instance);

  InputSink* sink_;
  CanvasViewport viewport_;
  Vec2 pixelsPerPoint_{1, 1};
  Vec2 outputPixels_{576, 324};
  struct Pad {
    SDL_JoystickID instance;
    SDL_GameController* controller;
  };
  std::vector<Pad> pads_;
};

}  // namespace engine
