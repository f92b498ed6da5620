#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Behaviour;
class World;
struct RoutineTask;

// A timed sequence: a coroutine owned by a Behaviour. Write it as a member function returning
// Routine and start it with Behaviour::StartRoutine; inside, co_await Wait(s), WaitRealtime(s),
// NextFrame(), FixedStep(), EndOfFrame(), WaitUntil(predicate), WaitFor(handle), or another Routine
// (which then runs as part of this one).
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a Routine runs it in place until it finishes.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class World;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  Handle handle_;
};

// Identifies a started sequence; stays valid (and harmless) after the sequence ends.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind : uint8_t { None, Scaled, Realtime, NextFrame, FixedStep, EndOfFrame, Until, Task };

// Suspends the sequence until the world resumes it for `kind`.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate;
  uint64_t taskId = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle);
  void await_resume() const noexcept {}
};

// Resumes in the first frame whose scaled time is at least `seconds` later.
inline WaitAwaiter Wait(double seconds) {
  return {WaitKind::Scaled, seconds, {}, 0};
}
// Like Wait, in unscaled time: it runs on while the time scale is 0.
inline WaitAwaiter WaitRealtime(double seconds) {
  return {WaitKind::Realtime, seconds, {}, 0};
}
inline WaitAwaiter NextFrame() {
  return {WaitKind::NextFrame, 0, {}, 0};
}
// Resumes right after the next fixed step.
inline WaitAwaiter FixedStep() {
  return {WaitKind::FixedStep, 0, {}, 0};
}
// Resumes after this frame is drawn.
inline WaitAwaiter EndOfFrame() {
  return {WaitKind::EndOfFrame, 0, {}, 0};
}
// Resumes in the first frame (after Update) where `predicate` is true.
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {WaitKind::Until, 0, std::move(predicate), 0};
}
// Resumes once the sequence `handle` has ended.
inline WaitAwaiter WaitFor(RoutineHandle handle) {
  return {WaitKind::Task, 0, {}, handle.id};
}

struct RoutineTask {
  World* world = nullptr;
  Behaviour* owner = nullptr;
  uint64_t id = 0;
  Routine::Handle root;
  std::coroutine_handle<> current;
  WaitKind kind = WaitKind::None;
  double until = 0;
  int64_t suspendFrame = 0;
  uint64_t suspendPass = 0;
  uint64_t awaitedTask = 0;
  std::function<bool()> predicate;
  bool finished = false;
  bool stopRequested = false;
  bool running = false;
  size_t slot = 0;  // index in the world's task list
};

}  // namespace engine
