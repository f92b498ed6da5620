/*
 * Drives the whole game with random input, one planned step per frame. Frame takes the last step
 * of plan_, asking Plan for a new gesture when none is left; Send turns it into an SDL event or a
 * change of the virtual pad, and the queue is drained into input_ before the world steps. While a
 * Monkey lives, a wrapping platform gives the game a virtual clock and counts quits and links.
 * Observe watches the active scene after each step and keeps the figures Report prints. The order
 * of draws from state_ is part of what a seed means.
 */
#include "Utils/Monkey.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/sdl/CanvasViewport.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace {

// SDL reads the variable when its video part starts, so it is set before SdlLibrary is made. The
// final 0 lets a value already in the environment win.
std::unique_ptr<engine::SdlLibrary> StartSdl() {
  // Headless there is no display: SDL's dummy video driver still runs the event queue and the
  // virtual joystick.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  return std::make_unique<engine::SdlLibrary>(true);
}

// The keys the controls file binds, and a few it does not.
constexpr SDL_Scancode kKeys[] = {
    SDL_SCANCODE_UP,     SDL_SCANCODE_DOWN,  SDL_SCANCODE_LEFT,        SDL_SCANCODE_RIGHT,
    SDL_SCANCODE_UP,     SDL_SCANCODE_DOWN,  SDL_SCANCODE_LEFT,        SDL_SCANCODE_RIGHT,
    SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN,      SDL_SCANCODE_KP_ENTER,
    SDL_SCANCODE_ESCAPE, SDL_SCANCODE_TAB,   SDL_SCANCODE_BACKSPACE,   SDL_SCANCODE_F,
    SDL_SCANCODE_E,      SDL_SCANCODE_D,     SDL_SCANCODE_L,           SDL_SCANCODE_M,
    SDL_SCANCODE_O,      SDL_SCANCODE_P,     SDL_SCANCODE_R,           SDL_SCANCODE_Y,
    SDL_SCANCODE_F8,     SDL_SCANCODE_LALT,  SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET,
    SDL_SCANCODE_1,      SDL_SCANCODE_7,     SDL_SCANCODE_A,           SDL_SCANCODE_LSHIFT,
    SDL_SCANCODE_F11,    SDL_SCANCODE_DELETE};

// Plan picks an index into this table and Send copies the entry into a text event. Besides short
// numbers it has a letter, a sign, a two-byte character, a number too large for 32 bits and a
// blank.
constexpr const char* kTexts[] = {"1", "42", "7", "a", "-", "\xC3\xA9", "999999999999", " "};

}  // namespace

// Passes questions about the machine on to the wrapped platform, but answers for itself where the
// real answer would vary between walks or would end or leave the walk.
class Monkey::WalkPlatform : public engine::Platform {
 public:
  explicit WalkPlatform(engine::Platform& inner) : inner_(inner) {}
  engine::PlatformKind GetKind() const override { return inner_.GetKind(); }
  std::string GetSystemLanguage() const override { return inner_.GetSystemLanguage(); }
  engine::Vec2 GetScreenSize() const override { return inner_.GetScreenSize(); }
  float GetDpi() const override { return inner_.GetDpi(); }
  engine::Rect GetSafeArea() const override { return inner_.GetSafeArea(); }
  bool HasTouchScreen() const override { return inner_.HasTouchScreen(); }
  // A fixed date and time, so that nothing read from the calendar differs between two walks of one
  // seed.
  engine::LocalDateTime GetLocalTime() const override { return {2031, 5, 17, 9, 30, 5, 6}; }
  // Milliseconds of virtual time. Frame sets `seconds` after the world has stepped, so a step sees
  // the time at which the previous one ended: with frames of 1/60 s, the second frame reads 16.
  uint64_t GetTickCount() const override { return static_cast<uint64_t>(seconds * 1000); }
  std::filesystem::path GetDataFolder() const override { return inner_.GetDataFolder(); }
  bool OpenUrl(std::string_view) override {
    ++links;
    return true;
  }
  void Quit() override { ++quits; }
  // Stays false even after Quit, so a pressed Quit is counted and the walk goes on.
  bool IsQuitRequested() const override { return false; }

  double seconds = 0;
  int quits = 0;
  int links = 0;

 private:
  engine::Platform& inner_;
};

// Members start in the order they are declared, so SDL is up before sink_ and input_ are built.
// ready_ ends true only when both SDL and the virtual pad are there; after a failure the wrapping
// platform still stays installed until the destructor.
Monkey::Monkey(engine::World& world, uint32_t seed)
    : world_(world), state_(0x9E3779B97F4A7C15ull ^ seed), sdl_(StartSdl()), sink_(world), input_(sink_) {
  auto platform = std::make_unique<WalkPlatform>(engine::Platform::Get());
  // Taken before ownership moves into Install: Frame sets the clock through it and Report reads
  // its counts.
  platform_ = platform.get();
  outer_ = engine::Platform::Install(std::move(platform));
  ready_ = sdl_->IsReady();
  if (!ready_) return;
  // Drops what SDL queued while starting. It comes before PlugPad, so events from plugging in the
  // pad stay queued for the first frame.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  PlugPad(true);
  ready_ = pad_ != nullptr;
}

// The pad is closed here while SDL is still up, since sdl_ is destroyed only after this body has
// run.
Monkey::~Monkey() {
  PlugPad(false);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  engine::Platform::Install(std::move(outer_));
}

uint32_t Monkey::Next() {
  // splitmix64: the walk's own draws, apart from the game's generator.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  // Returns the upper half of the mixed value. state_ itself moves by a fixed step, so the n-th
  // draw depends on the seed and n alone; one more draw anywhere, Draw included, shifts all that
  // follow.
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// Does nothing when the pad is already in the wanted state. Plugging in spends a draw, so each new
// pad can be of the other make.
void Monkey::PlugPad(bool in) {
  if (in && !pad_) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // An Xbox pad or a Nintendo one, whose confirm button is the other one.
    const bool nintendo = Below(4) == 0;
    // One pad in four gets the Nintendo ids. SDL tells the make of a pad from its vendor and
    // product ids.
    desc.vendor_id = nintendo ? 0x057e : 0x045e;
    desc.product_id = nintendo ? 0x2009 : 0x02ea;
    desc.name = "Monkey Pad";
    // Attaching gives a device index, negative on failure; opening it gives the handle that button
    // and axis calls need. On failure pad_ stays null, which the constructor reads as not ready
    // and a later PadPlug step takes as a reason to try again.
    padIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    if (padIndex_ >= 0) pad_ = SDL_JoystickOpen(padIndex_);
    if (!pad_) std::fprintf(stderr, "monkey: no virtual pad: %s\n", SDL_GetError());
  } else if (!in && pad_) {
    SDL_JoystickClose(pad_);
    pad_ = nullptr;
    SDL_JoystickDetachVirtual(padIndex_);
    padIndex_ = -1;
  }
}

// Returns a point in canvas units with y up. An aimed pick spends one of its tries when the
// control is off or inactive, or when the point drawn on it falls outside the canvas.
engine::Vec2 Monkey::PickPoint(bool aimed) {
  const engine::Vec2 canvas = world_.GetCanvasSize();
  if (aimed) {
    const auto& all = world_.GetService<engine::EventSystem>().GetSelectables();
    // A few tries for one that is on and can be operated; then anywhere.
    for (int tries = 0; tries < 4 && !all.empty(); ++tries) {
      engine::Selectable* pick = all[static_cast<size_t>(Below(static_cast<int>(all.size())))];
      if (!pick->IsInteractable() || !pick->GetNode().IsActiveInHierarchy()) continue;
      const engine::Node& node = pick->GetNode();
      const engine::Rect rect = node.GetLocalRect();
      // Keeps to the middle 80% of each side, away from the edges: a control 200 wide is hit
      // between 20 and 180 from its left. The braces fix the order of the two draws, x before y,
      // which a repeatable walk needs.
      const engine::Vec2 at = node.LocalToWorld({rect.min.x + rect.size.x * (0.1f + 0.8f * Unit()),
                                                 rect.min.y + rect.size.y * (0.1f + 0.8f * Unit())});
      if (at.x >= 0 && at.y >= 0 && at.x < canvas.x && at.y < canvas.y) return at;
    }
  }
  return {Unit() * canvas.x, Unit() * canvas.y};
}

void Monkey::Push(const Step& step) {
  plan_.push_back(step);
}

void Monkey::PlanPointer(Step::Kind down, Step::Kind move, Step::Kind up, int button, bool drag) {
  // Planned in reverse: the plan is taken from its back.
  const engine::Vec2 from = PickPoint(Below(2) == 0);
  // A drag's end is aimed at a control two times in three. A click ends where it began, and no
  // draw is spent on it.
  const engine::Vec2 to = drag ? PickPoint(Below(3) != 0) : from;
  const int moves = drag ? 2 + Below(10) : 0;
  Push({up, button, 0, to});
  // Counts down so that the moves play forwards: with 4 moves the pointer goes a quarter, half,
  // three quarters and then all of the way. A click has 0 moves, so the loop and its division are
  // skipped.
  for (int i = moves; i >= 1; --i) {
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    Push({move, button, 0, from + (to - from) * t});
  }
  // Now and then the press is held a while before it moves or lets go.
  for (int held = Below(4) == 0 ? Below(40) : 0; held > 0; --held) Push({Step::Kind::Idle});
  Push({down, button, 0, from});
  // Pushed last and so played first: the mouse travels to the point before the press, while a
  // finger has no position until it touches.
  if (move == Step::Kind::MouseMove) Push({move, button, 0, from});
}

// One roll from 0 to 99 picks the gesture. The bounds add up, so a gesture's share is the gap to
// the bound before it: rolls 0 to 29 click, 30 to 41 drag, 50 to 69 press a key. Each branch must
// push at least one step, because Frame takes plan_.back() right after this.
void Monkey::Plan() {
  const int roll = Below(100);
  if (roll < 30) {
    PlanPointer(Step::Kind::MouseDown, Step::Kind::MouseMove, Step::Kind::MouseUp,
                Below(10) == 0 ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT, false);
  } else if (roll < 42) {
    PlanPointer(Step::Kind::MouseDown, Step::Kind::MouseMove, Step::Kind::MouseUp, SDL_BUTTON_LEFT, true);
  } else if (roll < 47) {
    PlanPointer(Step::Kind::FingerDown, Step::Kind::FingerMove, Step::Kind::FingerUp, 0, Below(2) == 0);
  } else if (roll < 49) {
    // One to three notches either way, and never 0.
    Push({Step::Kind::Wheel, Below(2) ? 1 + Below(3) : -1 - Below(3)});
  } else if (roll < 50) {
    Push({Step::Kind::Leave});
  } else if (roll < 70) {
    // The arrow keys and Return stand in the table twice, so they come up twice as often as the
    // other keys.
    const int key = static_cast<int>(kKeys[Below(static_cast<int>(std::size(kKeys)))]);
    Push({Step::Kind::KeyUp, key});
    // One key in six may be held, for up to 59 frames; the rest are released in the frame after
    // the press.
    for (int held = Below(6) == 0 ? Below(60) : 0; held > 0; --held) Push({Step::Kind::Idle});
    Push({Step::Kind::KeyDown, key});
  } else if (roll < 71) {
    Push({Step::Kind::Text, Below(static_cast<int>(std::size(kTexts)))});
  } else if (roll < 85) {
    const int button = Below(SDL_CONTROLLER_BUTTON_MAX);
    Push({Step::Kind::PadUp, button});
    for (int held = Below(6) == 0 ? Below(60) : 0; held > 0; --held) Push({Step::Kind::Idle});
    Push({Step::Kind::PadDown, button});
  } else if (roll < 92) {
    // A stick or trigger pushed for a while, then let go.
    const int axis = Below(SDL_CONTROLLER_AXIS_MAX);
    // Axes from TRIGGERLEFT up are triggers and get 0 to 32767. A stick goes either fully to 32767
    // or to somewhere from -32768 to -16385, so it is pushed at least halfway.
    const int value = axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? Below(32768)
                      : Below(2)                              ? 32767
                                                              : -32768 + Below(16384);
    Push({Step::Kind::PadAxis, axis, 0});
    for (int held = 1 + Below(40); held > 0; --held) Push({Step::Kind::Idle});
    Push({Step::Kind::PadAxis, axis, value});
  } else if (roll < 93) {
    Push({Step::Kind::PadPlug});
  } else {
    // Time for the game: animations, transitions and timers run out.
    for (int idle = Below(8) == 0 ? 60 + Below(240) : 1 + Below(20); idle > 0; --idle)
      Push({Step::Kind::Idle});
  }
}

// Most kinds fill in one event, which is pushed at the end. Pad steps return early because they
// change the joystick's state instead, and an Idle step sends nothing and is not counted in
// inputs_.
void Monkey::Send(const Step& step) {
  const engine::Vec2 canvas = world_.GetCanvasSize();
  // Window points are canvas units with y down.
  const int x = static_cast<int>(step.at.x);
  // On a canvas 1080 high, a point at y 1000 becomes window y 80.
  const int y = static_cast<int>(canvas.y - step.at.y);
  SDL_Event e{};
  switch (step.kind) {
    case Step::Kind::Idle:
      return;
    case Step::Kind::MouseMove:
      e.type = SDL_MOUSEMOTION;
      // The position is remembered for wheel steps, which carry no point of their own.
      e.motion.x = mouse_.x = x;
      e.motion.y = mouse_.y = y;
      // SDL_BUTTON shifts by the number less one, so 0 must not reach it.
      e.motion.state = step.a ? SDL_BUTTON(step.a) : 0;
      ++pointer_;
      break;
    case Step::Kind::MouseDown:
    case Step::Kind::MouseUp:
      e.type = step.kind == Step::Kind::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = static_cast<Uint8>(step.a);
      e.button.state = step.kind == Step::Kind::MouseDown ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
      ++pointer_;
      break;
    case Step::Kind::Wheel:
      e.type = SDL_MOUSEWHEEL;
      e.wheel.mouseX = mouse_.x;
      e.wheel.mouseY = mouse_.y;
      e.wheel.y = step.a;
      e.wheel.preciseY = static_cast<float>(step.a);
      e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
      ++pointer_;
      break;
    case Step::Kind::FingerDown:
    case Step::Kind::FingerMove:
    case Step::Kind::FingerUp:
      e.type = step.kind == Step::Kind::FingerDown   ? SDL_FINGERDOWN
               : step.kind == Step::Kind::FingerMove ? SDL_FINGERMOTION
                                                     : SDL_FINGERUP;
      e.tfinger.touchId = 1;
      e.tfinger.fingerId = 1;
      // SDL gives finger positions as fractions of the window, measured from the top: a point 270
      // up a canvas 1080 high has y 0.75.
      e.tfinger.x = step.at.x / canvas.x;
      e.tfinger.y = 1 - step.at.y / canvas.y;
      e.tfinger.pressure = 1;
      ++touches_;
      break;
    case Step::Kind::Leave:
      e.type = SDL_WINDOWEVENT;
      e.window.event = SDL_WINDOWEVENT_LEAVE;
      ++pointer_;
      break;
    case Step::Kind::KeyDown:
    case Step::Kind::KeyUp:
      e.type = step.kind == Step::Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.state = step.kind == Step::Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.scancode = static_cast<SDL_Scancode>(step.a);
      e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
      ++keys_;
      break;
    case Step::Kind::Text:
      e.type = SDL_TEXTINPUT;
      // The event was zeroed above, so copying at most one byte less than the array holds leaves
      // the text terminated.
      std::strncpy(e.text.text, kTexts[step.a], sizeof e.text.text - 1);
      ++texts_;
      break;
    case Step::Kind::PadDown:
    case Step::Kind::PadUp:
      // The pad's own state: SDL makes the controller events from it.
      if (pad_) SDL_JoystickSetVirtualButton(pad_, step.a, step.kind == Step::Kind::PadDown);
      ++padInputs_;
      ++inputs_;
      return;
    case Step::Kind::PadAxis:
      if (pad_) SDL_JoystickSetVirtualAxis(pad_, step.a, static_cast<Sint16>(step.b));
      ++padInputs_;
      ++inputs_;
      return;
    case Step::Kind::PadPlug:
      PlugPad(!pad_);
      ++padInputs_;
      ++inputs_;
      return;
  }
  SDL_PushEvent(&e);
  ++inputs_;
}

void Monkey::Frame(double seconds) {
  const engine::Vec2 canvas = world_.GetCanvasSize();
  // Fitted to a window of the canvas's own size, so window points and canvas units match one to
  // one, as Send assumes.
  input_.SetViewport(
      engine::CanvasViewport::Fit(canvas, static_cast<int>(canvas.x), static_cast<int>(canvas.y)), {1, 1},
      canvas);
  if (plan_.empty()) Plan();
  Send(plan_.back());
  plan_.pop_back();
  // The pad's changes become SDL events as the window's loop would pump them.
  SDL_JoystickUpdate();
  SDL_Event event;
  while (SDL_PollEvent(&event)) input_.Handle(event);
  // The queue is empty by now, so the game answers this frame's input within this frame. The
  // clocks move on afterwards, and before Observe, which dates a scene's entry by seconds_.
  world_.Step(seconds);
  seconds_ += seconds;
  platform_->seconds = seconds_;
  ++frames_;
  Observe();
}

// scene_ starts empty, so the first scene to appear counts as entered.
void Monkey::Observe() {
  const engine::Scene* scene = world_.GetService<engine::SceneManager>().GetActiveScene();
  if (!scene || scene->GetName() == scene_) {
    // Measured while the scene is still active, so a walk that never leaves a screen shows up too.
    if (seconds_ - entered_ > longestStay_) longestStay_ = seconds_ - entered_, longestScene_ = scene_;
    return;
  }
  entered_ = seconds_;
  const std::string& name = scene->GetName();
  // scene_ still names the scene just left, so this test must come before it is overwritten.
  if (name == "StartScene" && (scene_ == "BattleScene" || scene_ == "CreditsScene")) {
    ++runsEnded_;
    runEnded_ = true;
  }
  scene_ = name;
  ++scenes_[name];
}

// Reads and clears a single flag: two ends between calls are told once, while runsEnded_ holds the
// full count.
bool Monkey::TakeRunEnded() {
  const bool ended = runEnded_;
  runEnded_ = false;
  return ended;
}

// The casts fit %lld, as int64_t may be a plain long. The scene list can grow without limit, so it
// is appended to the string and not formatted into a buffer.
std::string Monkey::Report() const {
  char head[320];
  std::snprintf(
      head, sizeof head,
      "%lld frames (%.0f s of play), %lld inputs (pointer %lld, touch %lld, key %lld, text %lld, "
      "pad %lld), %d runs ended, %d runs started in a scene, Quit pressed %d times, %d links; scenes:",
      static_cast<long long>(frames_), seconds_, static_cast<long long>(inputs_),
      static_cast<long long>(pointer_), static_cast<long long>(touches_), static_cast<long long>(keys_),
      static_cast<long long>(texts_), static_cast<long long>(padInputs_), runsEnded_, restarts_,
      platform_->quits, platform_->links);
  std::string line = head;
  for (const auto& [name, count] : scenes_) line += " " + name + " " + std::to_string(count);
  char stay[160];
  std::snprintf(stay, sizeof stay, "; longest stay %.0f s of play in %s", longestStay_,
                longestScene_.c_str());
  return line + stay;
}
