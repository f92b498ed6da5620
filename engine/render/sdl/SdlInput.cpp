/*
 * Routes each SDL event through one switch that turns it into a call on the current sink. Mouse
 * and finger positions pass through the stored viewport to become canvas units, so SetViewport has
 * to be up to date before events are handled. Keys, buttons and axes go through static translators
 * that hold no state and answer with an empty optional for anything without a counterpart, which
 * is then dropped. Controllers are opened and closed by the add and remove events, and the pad
 * list owns their handles in between.
 */
#include "engine/render/sdl/SdlInput.h"

#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Every button other than right and middle is reported as Left, so the result is always a valid
// PointerButton.
PointerButton MouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_RIGHT:
      return PointerButton::Right;
    case SDL_BUTTON_MIDDLE:
      return PointerButton::Middle;
    default:
      return PointerButton::Left;
  }
}

}  // namespace

// The sink is borrowed, not owned: it has to outlive this object or be replaced through SetSink
// first.
SdlInput::SdlInput(InputSink& sink) : sink_(&sink) {}

// Closes the pads still open without telling the sink, so no OnGamepadRemoved comes from here.
// SDL's controller subsystem has to be running still, as the handles belong to it.
SdlInput::~SdlInput() {
  for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

// The three values must describe the same output: the mouse path uses pixelsPerPoint and the
// finger path uses outputPixels, and both results then go through the one viewport. Call again
// when the window or its output changes size, or positions are worked out from the old one.
void SdlInput::SetViewport(const CanvasViewport& viewport, Vec2 pixelsPerPoint, Vec2 outputPixels) {
  viewport_ = viewport;
  pixelsPerPoint_ = pixelsPerPoint;
  outputPixels_ = outputPixels;
}

int SdlInput::LoadMappings(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code overload keeps a failed lookup from throwing; a folder or a path that cannot be
  // examined counts as no file, and 0 is returned without a log line.
  if (!std::filesystem::is_regular_file(file, error)) return 0;
  const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
  if (added < 0) {
    Log::Error("Cannot read the controller mappings in ", file.string(), ": ", SDL_GetError());
  } else {
    Log::Info("Controller mappings added from ", file.string(), ": ", added);
  }
  return added;
}

// Goes from window points to output pixels, then to canvas units with y turned upwards. With 2
// pixels per point, a viewport scale of 2 and no offset, point (288, 81) is pixel (576, 162) and
// canvas (288, 324 - 81) = (288, 243).
Vec2 SdlInput::FromWindow(int x, int y) const {
  return viewport_.ToCanvas(
      {static_cast<float>(x) * pixelsPerPoint_.x, static_cast<float>(y) * pixelsPerPoint_.y});
}

// True means the event belongs to input, even when nothing was passed on, as for an unnamed key or
// a mouse event made from a touch. False leaves it for the caller to deal with.
bool SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // Touches also arrive as mouse events; they are passed on once, as touches.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      sink_->OnPointerMoved(PointerKind::Mouse, 0, FromWindow(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      const Vec2 at = FromWindow(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        sink_->OnPointerDown(PointerKind::Mouse, 0, MouseButton(event.button.button), at);
      } else {
        sink_->OnPointerUp(PointerKind::Mouse, 0, MouseButton(event.button.button), at);
      }
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
        // Where the pointer was as the wheel turned, which the event carries since SDL 2.26 (events
        // pushed by a test or a soak move no state of SDL's own).
#if SDL_VERSION_ATLEAST(2, 26, 0)
      const int x = event.wheel.mouseX, y = event.wheel.mouseY;
#else
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
#endif
      // With a flipped (natural) direction SDL reports both axes with the opposite sign; undoing
      // that keeps y > 0 meaning up for the sink.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      sink_->OnScroll(FromWindow(x, y), Vec2{event.wheel.preciseX, event.wheel.preciseY} * flip);
      return true;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const Vec2 at =
          viewport_.ToCanvas({event.tfinger.x * outputPixels_.x, event.tfinger.y * outputPixels_.y});
      // A finger keeps the same id from down to up, which lets the sink tell several touches
      // apart.
      const int64_t finger = static_cast<int64_t>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERMOTION) {
        sink_->OnPointerMoved(PointerKind::Touch, finger, at);
      } else if (event.type == SDL_FINGERDOWN) {
        sink_->OnPointerDown(PointerKind::Touch, finger, PointerButton::Left, at);
      } else {
        sink_->OnPointerUp(PointerKind::Touch, finger, PointerButton::Left, at);
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The scancode names the key's place on the keyboard, unlike the keycode, which follows the
      // user's layout; bindings therefore stay put on an AZERTY keyboard.
      const std::optional<Key> key = TranslateKey(event.key.keysym.scancode);
      if (!key) return true;  // a key the game has no name for
      const uint8_t modifiers = TranslateModifiers(event.key.keysym.mod);
      if (event.type == SDL_KEYDOWN) {
        sink_->OnKeyDown(*key, modifiers, event.key.repeat != 0);
      } else {
        sink_->OnKeyUp(*key, modifiers);
      }
      return true;
    }
    case SDL_WINDOWEVENT:
      // The window handles the rest of its events.
      if (event.window.event != SDL_WINDOWEVENT_LEAVE) return false;
      sink_->OnPointerLeave();
      return true;
    case SDL_TEXTINPUT:
      // The text lies in the event's own buffer, so the sink must copy it if it wants to keep it
      // after the call.
      sink_->OnText(event.text.text);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is an index into SDL's current device list, while in the
      // removed, button and axis events it is the instance id. The two must not be mixed up.
      AddPad(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemovePad(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto button = TranslateButton(event.cbutton.button)) {
        sink_->OnGamepadButton(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (auto axis = TranslateAxis(event.caxis.axis)) {
        sink_->OnGamepadAxis(event.caxis.which, *axis, AxisValue(*axis, event.caxis.value));
      }
      return true;
    default:
      return false;
  }
}

void SdlInput::AddPad(int deviceIndex) {
  // The index can shift as devices come and go, so the instance id is what identifies the pad from
  // here on. It can be read before the device is opened.
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (const Pad& pad : pads_) {
    if (pad.instance == instance) return;  // SDL announces pads present at start-up once more
  }
  // SDL counts opens of the same controller, so the check above also keeps each pad to one open,
  // matched by the one close in RemovePad or the destructor.
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Error("Cannot open game controller ", deviceIndex, ": ", SDL_GetError());
    return;
  }
  pads_.push_back({instance, controller});
  const char* name = SDL_GameControllerName(controller);
  const DeviceLayout layout = TranslateLayout(SDL_GameControllerGetType(controller));
  Log::Info("Game controller connected: ", name ? name : "(unnamed)", " (", LayoutName(layout), ")");
  // SDL may have no name for the pad, and a string_view must not be built from null, hence the
  // empty string.
  sink_->OnGamepadAdded(instance, layout, name ? name : "");
}

// An id that is not in the list, such as a pad that failed to open, is ignored and the sink hears
// nothing.
void SdlInput::RemovePad(SDL_JoystickID instance) {
  for (size_t i = 0; i < pads_.size(); ++i) {
    if (pads_[i].instance != instance) continue;
    SDL_GameControllerClose(pads_[i].controller);
    pads_.erase(pads_.begin() + static_cast<std::ptrdiff_t>(i));
    Log::Info("Game controller disconnected");
    // Sent after the erase, so GetGamepadCount already leaves this pad out when the sink is
    // called.
    sink_->OnGamepadRemoved(instance);
    return;
  }
}

// The ranges are mapped by offset, which needs Key to list A to Z, Digit1 to Digit9, F1 to F12 and
// Numpad1 to Numpad9 consecutively in SDL's order. Scancode C is 2 past A, so it becomes Key::A +
// 2.
std::optional<Key> SdlInput::TranslateKey(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
  }
  // SDL orders the digit row 1..9, 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (scancode - SDL_SCANCODE_F1));
  }
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    return static_cast<Key>(static_cast<int>(Key::Numpad1) + (scancode - SDL_SCANCODE_KP_1));
  }
  // Both zeros are handled here because SDL places them after their 9, outside the offset ranges
  // above.
  switch (scancode) {
    case SDL_SCANCODE_0:
      return Key::Digit0;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_RETURN:
      return Key::Enter;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_DELETE:
      return Key::Delete;
    case SDL_SCANCODE_INSERT:
      return Key::Insert;
    case SDL_SCANCODE_HOME:
      return Key::Home;
    case SDL_SCANCODE_END:
      return Key::End;
    case SDL_SCANCODE_PAGEUP:
      return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return Key::PageDown;
    case SDL_SCANCODE_LEFT:
      return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return Key::RightArrow;
    case SDL_SCANCODE_UP:
      return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
      return Key::DownArrow;
    case SDL_SCANCODE_MINUS:
      return Key::Minus;
    case SDL_SCANCODE_EQUALS:
      return Key::Equals;
    case SDL_SCANCODE_LEFTBRACKET:
      return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
      return Key::RightBracket;
    case SDL_SCANCODE_BACKSLASH:
      return Key::Backslash;
    case SDL_SCANCODE_SEMICOLON:
      return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
      return Key::Quote;
    case SDL_SCANCODE_GRAVE:
      return Key::Backquote;
    case SDL_SCANCODE_COMMA:
      return Key::Comma;
    case SDL_SCANCODE_PERIOD:
      return Key::Period;
    case SDL_SCANCODE_SLASH:
      return Key::Slash;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightCtrl;
    case SDL_SCANCODE_LALT:
      return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::RightAlt;
    case SDL_SCANCODE_LGUI:
      return Key::LeftMeta;
    case SDL_SCANCODE_RGUI:
      return Key::RightMeta;
    case SDL_SCANCODE_CAPSLOCK:
      return Key::CapsLock;
    case SDL_SCANCODE_KP_ENTER:
      return Key::NumpadEnter;
    case SDL_SCANCODE_KP_0:
      return Key::Numpad0;
    case SDL_SCANCODE_KP_PLUS:
      return Key::NumpadPlus;
    case SDL_SCANCODE_KP_MINUS:
      return Key::NumpadMinus;
    case SDL_SCANCODE_KP_MULTIPLY:
      return Key::NumpadMultiply;
    case SDL_SCANCODE_KP_DIVIDE:
      return Key::NumpadDivide;
    case SDL_SCANCODE_KP_PERIOD:
      return Key::NumpadPeriod;
    default:
      return std::nullopt;
  }
}

// Each KMOD mask covers the left and right key, so either side sets the same bit. Lock states such
// as Caps Lock are left out.
uint8_t SdlInput::TranslateModifiers(Uint16 modifiers) {
  uint8_t out = kModNone;
  if (modifiers & KMOD_SHIFT) out |= kModShift;
  if (modifiers & KMOD_CTRL) out |= kModCtrl;
  if (modifiers & KMOD_ALT) out |= kModAlt;
  if (modifiers & KMOD_GUI) out |= kModMeta;
  return out;
}

DeviceLayout SdlInput::TranslateLayout(SDL_GameControllerType type) {
  switch (type) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
      return DeviceLayout::XInputController;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return DeviceLayout::DualShockGamepad;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
      return DeviceLayout::SwitchProControllerHID;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
      return DeviceLayout::NPad;
    // Unknown and unlisted types still work as a plain gamepad, so a pad is never turned away for
    // its type.
    default:
      return DeviceLayout::Gamepad;
  }
}

std::optional<GamepadButton> SdlInput::TranslateButton(Uint8 button) {
  // With button labels off (SdlLibrary sets the hint), SDL's A is the south button on every pad.
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Select;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStickPress;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DpadRight;
    // Buttons without a positional name here, such as the guide button, come back empty and Handle
    // drops them.
    default:
      return std::nullopt;
  }
}

std::optional<GamepadAxis> SdlInput::TranslateAxis(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadAxis::RightTrigger;
    default:
      return std::nullopt;
  }
}

float SdlInput::AxisValue(GamepadAxis axis, Sint16 value) {
  if (axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger) {
    // SDL's triggers rest at 0 and reach 32767, so a reading of 16384 gives about 0.5.
    return std::clamp(static_cast<float>(value) / 32767.0f, 0.0f, 1.0f);
  }
  // The raw range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it back to
  // exactly -1. For a Y axis that full upward push then becomes 1. No dead zone is applied, so
  // small drift around the centre reaches the sink.
  float v = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
  // SDL's sticks read positive downwards; ours read positive upwards, like the canvas.
  if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) v = -v;
  return v;
}

}  // namespace engine
