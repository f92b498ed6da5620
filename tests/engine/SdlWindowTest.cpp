/*
 * Checks how SdlWindow reacts to fullscreen keys and size changes, using events built by hand and
 * passed straight to Handle. TakeChanged reads and clears the change flag, so each step takes it
 * before the next one begins.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/sdl/SdlLibrary.h"
#include "engine/render/sdl/SdlWindow.h"

namespace {

// Sets the scancode but leaves the keycode at zero, so the window has to recognise keys by
// scancode.
SDL_Event Key(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = code;
  event.key.keysym.mod = mod;
  return event;
}

SDL_Event Resized(int width, int height) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  event.window.data1 = width;
  event.window.data2 = height;
  return event;
}

// The window says when the player changed it at the window itself, so the game can keep the choice.
TEST(SdlWindow, TheFullscreenKeysAndResizingAreReportedOnce) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::SdlLibrary sdl(true);
  ASSERT_TRUE(sdl.IsReady());
  auto window = engine::SdlWindow::Open({"Vexlane", 800, 450, false});
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->TakeChanged()) << "opening is not a change";
  EXPECT_EQ(window->GetWindowedWidth(), 800);

  EXPECT_TRUE(window->Handle(Resized(1000, 562)));
  EXPECT_TRUE(window->TakeChanged());
  EXPECT_FALSE(window->TakeChanged()) << "reported once";
  EXPECT_EQ(window->GetWindowedWidth(), 1000);
  EXPECT_EQ(window->GetWindowedHeight(), 562);

  struct Case {
    SDL_Scancode code;
    Uint16 mod;
    bool toggles;
  };
  // The order matters: three toggles from a windowed start end in fullscreen, and plain Return
  // leaves it so. The check after the loop needs that, so another toggling row would break it.
  const Case cases[] = {{SDL_SCANCODE_F11, KMOD_NONE, true},
                        {SDL_SCANCODE_RETURN, KMOD_LALT, true},
                        {SDL_SCANCODE_KP_ENTER, KMOD_RALT, true},
                        {SDL_SCANCODE_RETURN, KMOD_NONE, false}};
  for (const Case& c : cases) {
    const bool before = window->IsFullscreen();
    EXPECT_EQ(window->Handle(Key(c.code, c.mod)), c.toggles) << c.code;
    EXPECT_EQ(window->IsFullscreen(), c.toggles ? !before : before) << c.code;
    EXPECT_EQ(window->TakeChanged(), c.toggles) << c.code;
  }
  // A size while fullscreen is the screen's, not the player's window.
  ASSERT_TRUE(window->IsFullscreen());
  window->Handle(Resized(1920, 1080));
  EXPECT_FALSE(window->TakeChanged());
  // Still the width from before fullscreen, so leaving fullscreen can restore the player's own
  // size.
  EXPECT_EQ(window->GetWindowedWidth(), 1000);
}

}  // namespace
