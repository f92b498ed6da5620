/*
 * Passes control between nested coroutines and the world that schedules them. Awaiting a Routine
 * jumps straight into the child, and the child's end jumps back to its parent. A timed wait
 * instead hands the innermost coroutine to the world through the shared RoutineTask.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  const bool stopped = promise.task && promise.task->stopRequested;
  // After a stop request or an exception the parent is not resumed; control returns to
  // World::ResumeTask, which frees the whole task.
  if (promise.continuation && !stopped) return promise.continuation;
  if (promise.task && !promise.continuation) promise.task->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  Log::Error("A timed sequence stopped on an exception");
  if (task) task->stopRequested = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  handle_.promise().task = parent.promise().task;
  handle_.promise().continuation = parent;
  return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle handle) {
  RoutineTask* task = handle.promise().task;
  task->world->SuspendTask(*task, *this, handle);
}

}  // namespace engine
