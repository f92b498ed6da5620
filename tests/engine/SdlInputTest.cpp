/*
 * Feeds SDL events into SdlInput and checks which calls reach the input sink, in what order and
 * with what values. Recorder turns those calls into strings and keeps pointer positions apart,
 * because the strings are compared exactly and the positions with a tolerance. The first two tests
 * fill SDL_Event structs by hand, while the pad test starts SDL and drains its real event queue.
 * The pointer test sets the viewport first, since its positions are expected in canvas units.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/sdl/SdlInput.h"
#include "engine/render/sdl/SdlLibrary.h"

namespace {

using engine::DeviceLayout;
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Key;
using engine::PointerKind;
using engine::SdlInput;
using engine::Vec2;

// A sink call that is not overridden here leaves no entry, so an exact match of the events says
// nothing about such calls.
struct Recorder : engine::NullInputSink {
  std::vector<std::string> events;
  // Filled by moves, presses and scrolls but not by "leave", so an index here can differ from the
  // one in events.
  std::vector<Vec2> positions;
  void OnPointerMoved(PointerKind kind, int64_t pointer, Vec2 at) override {
    events.push_back(std::string(kind == PointerKind::Touch ? "touch" : "mouse") + " move " +
                     std::to_string(pointer));
    positions.push_back(at);
  }
  void OnPointerDown(PointerKind kind, int64_t, engine::PointerButton button, Vec2 at) override {
    events.push_back(std::string(kind == PointerKind::Touch ? "touch" : "mouse") + " down " +
                     std::to_string(static_cast<int>(button)));
    positions.push_back(at);
  }
  void OnPointerLeave() override { events.push_back("leave"); }
  void OnScroll(Vec2 at, Vec2 delta) override {
    // The cast cuts off the fraction: a wheel step of 0.5 would read "scroll 0".
    events.push_back("scroll " + std::to_string(static_cast<int>(delta.y)));
    positions.push_back(at);
  }
  void OnKeyDown(Key key, uint8_t modifiers, bool repeat) override {
    events.push_back("key " + std::string(engine::KeyName(key)) + " " + std::to_string(modifiers) +
                     (repeat ? " repeat" : ""));
  }
  void OnGamepadAdded(int, DeviceLayout layout, std::string_view) override {
    events.push_back("pad added " + std::string(engine::LayoutName(layout)));
  }
  void OnGamepadRemoved(int) override { events.push_back("pad removed"); }
  void OnGamepadButton(int, GamepadButton button, bool down) override {
    events.push_back("button " + std::to_string(static_cast<int>(button)) + (down ? " down" : " up"));
  }
  void OnGamepadAxis(int, GamepadAxis axis, float value) override {
    events.push_back("axis " + std::to_string(static_cast<int>(axis)) + " " + std::to_string(value));
  }
};

TEST(SdlInput, PointersArriveInCanvasUnitsThroughTheLetterbox) {
  Recorder sink;
  SdlInput input(sink);
  // A 1000 x 1000 window of points, doubled pixels: the canvas is 2000 x 1125 pixels, 437 down.
  const auto viewport = engine::CanvasViewport::Fit({576, 324}, 2000, 2000);
  // Mouse events come in window points, hence the factor 2 to pixels. Point 500 is pixel 1000, and
  // at 2000 / 576 = 3.472 pixels a unit that gives x = 288 and y = (1000 - 437) / 3.472, about
  // 162.
  input.SetViewport(viewport, {2, 2}, {2000, 2000});
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 500;
  e.motion.y = 500;
  EXPECT_TRUE(input.Handle(e));
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch: passed on once, as the touch
  e.button.button = SDL_BUTTON_LEFT;
  input.Handle(e);
  // SDL_Event is a union, so it is cleared before another kind of event is filled in; otherwise
  // bytes of the last kind would show through as field values.
  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 3;
  // SDL gives finger positions as fractions of the window, not points: 0.5 of 2000 pixels is row
  // 1000, the same height as the mouse above.
  e.tfinger.x = 0;
  e.tfinger.y = 0.5f;
  input.Handle(e);
  // The mouse leaving the window is passed on; the window's other events are not input.
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_RESIZED;
  EXPECT_FALSE(input.Handle(e));
  e.window.event = SDL_WINDOWEVENT_LEAVE;
  EXPECT_TRUE(input.Handle(e));
  // The wheel turns where the event says the pointer is, not where SDL last saw a real mouse.
  e = {};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = -2;
  e.wheel.mouseX = 250;
  e.wheel.mouseY = 500;
  EXPECT_TRUE(input.Handle(e));
  // An ASSERT, because the lines below index positions and would read past its end if an event
  // were missing.
  ASSERT_EQ(sink.events, (std::vector<std::string>{"mouse move 0", "touch down 0", "leave", "scroll -2"}));
  EXPECT_NEAR(sink.positions[0].x, 288, 0.01f);
  EXPECT_NEAR(sink.positions[0].y, 162, 0.3f);  // the bars are whole pixels
  EXPECT_NEAR(sink.positions[1].x, 0, 0.01f);
  EXPECT_NEAR(sink.positions[1].y, 162, 0.3f);
  // 250 points are 500 pixels, and 500 / 3.472 = 144 units.
  EXPECT_NEAR(sink.positions[2].x, 144, 0.01f);
  EXPECT_NEAR(sink.positions[2].y, 162, 0.3f);
}

TEST(SdlInput, KeysModifiersButtonsAndAxesTranslate) {
  Recorder sink;
  SdlInput input(sink);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_D;
  e.key.keysym.mod = KMOD_LALT | KMOD_RSHIFT;
  e.key.repeat = 1;
  input.Handle(e);
  e.key.keysym.scancode = SDL_SCANCODE_APPLICATION;  // no name in the game: dropped
  input.Handle(e);
  e = {};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  input.Handle(e);
  e = {};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL counts down as positive and the sink expects up as positive, so the sign flips. The result
  // must be exactly 1: a bare division by 32767 would print 1.000031.
  e.caxis.value = -32768;  // pushed up
  input.Handle(e);
  EXPECT_EQ(sink.events,
            (std::vector<std::string>{"key " + std::string(engine::KeyName(Key::D)) + " 5 repeat",
                                      "button 1 down", "axis 1 1.000000"}));

  EXPECT_EQ(SdlInput::TranslateKey(SDL_SCANCODE_0), Key::Digit0);
  EXPECT_EQ(SdlInput::TranslateKey(SDL_SCANCODE_RIGHTBRACKET), Key::RightBracket);
  EXPECT_EQ(SdlInput::TranslateKey(SDL_SCANCODE_F11), Key::F11);
  EXPECT_EQ(SdlInput::AxisValue(GamepadAxis::RightTrigger, 32767), 1.0f);
  // A trigger rests at 0 and has no negative half, so a slightly negative reading becomes 0.
  EXPECT_EQ(SdlInput::AxisValue(GamepadAxis::LeftTrigger, -5), 0.0f);
  const std::pair<SDL_GameControllerType, DeviceLayout> layouts[] = {
      {SDL_CONTROLLER_TYPE_XBOXONE, DeviceLayout::XInputController},
      {SDL_CONTROLLER_TYPE_PS5, DeviceLayout::DualShockGamepad},
      {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, DeviceLayout::SwitchProControllerHID},
      {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT, DeviceLayout::NPad},
      {SDL_CONTROLLER_TYPE_UNKNOWN, DeviceLayout::Gamepad}};
  for (auto [type, layout] : layouts) EXPECT_EQ(SdlInput::TranslateLayout(type), layout) << type;
}

TEST(SdlInput, PadsArePluggedInAndOutAndMappingFilesAreRead) {
  // Must come before SDL starts, as that is when the driver is chosen. The last argument 0 keeps a
  // driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::SdlLibrary sdl(true);
  ASSERT_TRUE(sdl.IsReady());
  Recorder sink;
  SdlInput input(sink);

  const auto file =
      std::filesystem::temp_directory_path() / ("vexlane-pads-" + std::to_string(getpid()) + ".txt");
  EXPECT_EQ(input.LoadMappings(file), 0);  // none there
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(file) << "03000000de2800000000000000000000,Test Pad,a:b0,b:b1,x:b2,y:b3,platform:Linux,\n";
  EXPECT_EQ(input.LoadMappings(file), 1);
  std::filesystem::remove(file);

  // A virtual pad stands in for a real one plugged in.
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  // Device index 0 is valid; SDL reports failure with a negative number.
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Event e;
  while (SDL_PollEvent(&e)) input.Handle(e);
  EXPECT_EQ(input.GetGamepadCount(), 1u);
  // Detaching only queues the removal, so the queue is drained again before the count is checked.
  SDL_JoystickDetachVirtual(device);
  while (SDL_PollEvent(&e)) input.Handle(e);
  EXPECT_EQ(input.GetGamepadCount(), 0u);
  EXPECT_EQ(sink.events, (std::vector<std::string>{"pad added Gamepad", "pad removed"}));
}

}  // namespace
