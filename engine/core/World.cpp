/*
 * Runs the game frame by frame: Step advances the clocks, calls systems, component hooks and timed
 * sequences in a fixed order, and ends by carrying out queued destruction. Components sit in one
 * list per hook and sequences in a task list; both give up entries by leaving empty slots that are
 * closed later, so loops over them survive changes made by the code they call. Destroy only marks
 * and queues, which keeps its target alive until ProcessDestroyQueue runs. Instantiate copies a
 * node tree and redirects the handles inside it to the copy.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace engine {

World* World::current_ = nullptr;

namespace {
// Slack for time comparisons, so that a sum of frame lengths that rounds to just under a due time
// still counts as having reached it.
constexpr double kTimeEpsilon = 1e-6;
}

// Copies a node tree, then points the copied handles at the copies of their targets.
class Instantiation {
 public:
  explicit Instantiation(World& world) : world_(world) {
    // Saved so that an instantiation running inside another one hands the recording back to the
    // outer one.
    previous_ = RefRemap::active_;
    RefRemap::active_ = &remap_;
  }
  ~Instantiation() { RefRemap::active_ = previous_; }

  std::unique_ptr<Node> Copy(const Node& original, Scene* scene) {
    auto copy = std::make_unique<Node>(Node::Key{}, world_, scene, original.name);
    copy->anchorMin = original.anchorMin;
    copy->anchorMax = original.anchorMax;
    copy->pivot = original.pivot;
    copy->anchoredPosition = original.anchoredPosition;
    copy->sizeDelta = original.sizeDelta;
    copy->localScale = original.localScale;
    copy->localEulerAngles = original.localEulerAngles;
    copy->activeSelf_ = original.activeSelf_;
    // The copy starts asleep whatever state the original is in, so nothing in it counts as active
    // while the tree is half built and its handles still point into the original.
    copy->activeInHierarchy_ = false;
    map_[&original] = copy.get();
    for (const auto& component : original.components_) {
      std::unique_ptr<Component> clone = component->cloner_ ? component->cloner_(*component) : nullptr;
      if (!clone) {
        Log::Error("Cannot copy a component of node ", original.name, ": it is not copyable");
        // A skipped component gets no map entry, so handles to it in the copy keep pointing at the
        // original's component.
        continue;
      }
      clone->cloner_ = component->cloner_;
      clone->type_ = component->type_;
      clone->node_ = copy.get();
      map_[component.get()] = clone.get();
      copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : original.children_) {
      std::unique_ptr<Node> childCopy = Copy(*child, scene);
      childCopy->parent_ = copy.get();
      copy->children_.push_back(std::move(childCopy));
    }
    return copy;
  }

  void Remap() {
    // Recording ends before the loop: Retarget destroys a temporary handle, which would otherwise
    // search the very list being walked here.
    RefRemap::active_ = previous_;
    for (RefBase* ref : remap_.copied_) {
      // Null handles and handles to targets outside the copied tree have no entry and stay as they
      // are.
      auto it = map_.find(ref->GetObject());
      if (it != map_.end()) ref->Retarget(it->second);
    }
    remap_.copied_.clear();
  }

 private:
  World& world_;
  RefRemap remap_;
  RefRemap* previous_;
  std::unordered_map<const Object*, Object*> map_;
};

World::World(Vec2 canvasSize) : previous_(current_), canvasSize_(canvasSize) {
  current_ = this;
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", true);
  persistent_->activated_ = true;
}

World::~World() {
  for (auto& scene : scenes_) {
    while (!scene->roots_.empty()) DestroyNodeNow(*scene->roots_.back());
  }
  while (!persistent_->roots_.empty()) DestroyNodeNow(*persistent_->roots_.back());
  // OnDisable and OnDestroy hooks run by the loops above may have queued more destruction.
  ProcessDestroyQueue();
  for (auto& task : tasks_) {
    if (task) FreeTask(*task);
  }
  serviceById_.clear();
  services_.clear();
  // Done last, so the hooks and coroutine destructors run above still see this world as the
  // current one. If a newer world is current, it stays so.
  if (current_ == this) current_ = previous_;
}

uint32_t World::NewServiceId() {
  // One counter serves all worlds in the process, so an id means the same service in each of them.
  static uint32_t next = 0;
  return next++;
}

// ---------------------------------------------------------------- frames

void World::Step(double seconds) {
  if (seconds < 0) seconds = 0;
  TimeState& t = time_;
  ++t.frameCount;
  t.unscaledDeltaTime = static_cast<float>(seconds);
  t.unscaledTime += seconds;
  // With timeScale 1 and speed 2, a 0.02 s step moves scaled time on by 0.04 s. With timeScale 0
  // scaled time stands still and only the unscaled clock advances.
  const double scale = static_cast<double>(t.timeScale) * t.speed;
  t.deltaTime = static_cast<float>(seconds * scale);
  t.time += seconds * scale;

  RunSystems(FramePhase::Input);
  // Runs before any hook of the frame, because RunHook skips components that have not had Start.
  RunPendingStarts();

  fixedAccumulator_ += seconds * scale;
  // Spends scaled time in equal slices and carries the rest over: 0.05 s with a slice of 0.02
  // gives two fixed steps and leaves 0.01 for the next frame. The slack may leave the accumulator
  // just below zero, which the next frame evens out. The loop needs a positive fixedDeltaTime to
  // end.
  while (fixedAccumulator_ + kTimeEpsilon >= t.fixedDeltaTime) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    RunHook(kFixedUpdateHook);
    // Cleared before sequences and starts run, so they read the frame's deltaTime and not the
    // fixed one.
    t.inFixedStep = false;
    ResumeTasks(WaitKind::FixedStep);
    RunPendingStarts();
  }

  RunHook(kUpdateHook);
  ResumeTasks(WaitKind::Scaled);
  RunSystems(FramePhase::Tween);
  RunHook(kLateUpdateHook);
  RunSystems(FramePhase::Late);
  RunSystems(FramePhase::Draw);
  ResumeTasks(WaitKind::EndOfFrame);
  // Destruction comes after drawing and the end-of-frame sequences, so pointers held by hooks
  // earlier in the frame stay good. Compaction follows it to close the slots that destroyed
  // components leave.
  ProcessDestroyQueue();
  CompactActive();
}

void World::Advance(double seconds, double frameLength) {
  if (frameLength <= 0) frameLength = 1.0 / 60.0;
  // Counting whole frames keeps long runs free of drift.
  const double frames = seconds / frameLength;
  // The slack guards the truncation: 0.3 / 0.1 comes out just below 3 in doubles and would
  // otherwise give two frames plus a remainder instead of three frames.
  const int64_t whole = static_cast<int64_t>(frames + kTimeEpsilon);
  for (int64_t i = 0; i < whole; ++i) Step(frameLength);
  const double rest = seconds - static_cast<double>(whole) * frameLength;
  if (rest > kTimeEpsilon) Step(rest);
}

void World::StepWithClock(const Clock& clock, double maxFrame) {
  const double now = clock.Now();
  // The first call, with `lastClock_` still negative, steps by 0. Later steps are capped at
  // `maxFrame`; time beyond the cap is dropped, not caught up, because `lastClock_` moves to `now`
  // regardless.
  const double elapsed = lastClock_ < 0 ? 0 : std::min(now - lastClock_, maxFrame);
  lastClock_ = now;
  Step(elapsed);
}

void World::RunSystems(FramePhase phase) {
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].first == phase && systems_[i].second) systems_[i].second->OnFrame(phase);
  }
}

void World::AddSystem(FramePhase phase, FrameSystem& system) {
  systems_.emplace_back(phase, &system);
}

void World::RemoveSystem(FrameSystem& system) {
  // A system may be registered for several phases; all its entries go at once.
  std::erase_if(systems_, [&](const auto& entry) { return entry.second == &system; });
}

// ---------------------------------------------------------------- lifecycle

void World::ActivateComponent(Component& c) {
  if (c.destroyPending_) return;
  // Awake runs once in a component's life, and even if the component itself is disabled.
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Checked after Awake, which may have disabled or destroyed the component or switched its node
  // off.
  if (c.enabled_ && !c.enabledNow_ && c.node_->activeInHierarchy_ && !c.destroyPending_) {
    c.enabledNow_ = true;
    for (int hook = 0; hook < kHookCount; ++hook) {
      // A hook marked idle is not listed again on later enables; RunHook drops it from the list
      // after a call that leaves the mark set.
      if (c.idleHooks_ & (1 << hook)) continue;
      c.hookIndex_[hook] = static_cast<int>(hooks_[hook].size());
      hooks_[hook].push_back(&c);
    }
    c.OnEnable();
    // OnEnable may have disabled the component again, in which case Start waits for a later
    // enable.
    if (!c.started_ && !c.startQueued_ && c.enabledNow_) {
      c.startQueued_ = true;
      pendingStart_.emplace_back(&c);
    }
  }
}

void World::DeactivateComponent(Component& c) {
  if (!c.enabledNow_) return;
  c.enabledNow_ = false;
  for (int hook = 0; hook < kHookCount; ++hook) {
    if (c.hookIndex_[hook] < 0) continue;
    // The slot is emptied, not erased, so that a RunHook loop in progress keeps its place and the
    // `hookIndex_` of other components stays right until CompactActive.
    hooks_[hook][static_cast<size_t>(c.hookIndex_[hook])] = nullptr;
    c.hookIndex_[hook] = -1;
    activeHoles_ = true;
  }
  c.OnDisable();
  c.AfterDisable();
}

void World::RunPendingStarts() {
  // Indexed because Start may enable further components; they join the queue and start in this
  // same pass. Entries are weak handles, so a component destroyed meanwhile reads as null.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].Get();
    if (!c) continue;
    c->startQueued_ = false;
    // A component disabled before its first frame starts when it is next enabled.
    if (!c->enabledNow_ || c->started_) continue;
    c->started_ = true;
    ++startCount_;
    c->Start();
  }
  pendingStart_.clear();
}

void World::RunHook(Hook hook) {
  // Indexed, not iterated: a hook may enable components, which join the end of the list.
  std::vector<Component*>& list = hooks_[hook];
  const auto idle = static_cast<uint8_t>(1 << hook);
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c || !c->started_) continue;
    switch (hook) {
      case kFixedUpdateHook:
        c->FixedUpdate();
        break;
      case kUpdateHook:
        c->Update();
        break;
      default:
        c->LateUpdate();
        break;
    }
    // Destruction waits for the frame's end, so `c` is still alive here.
    if ((c->idleHooks_ & idle) && list[i] == c) {
      list[i] = nullptr;
      c->hookIndex_[hook] = -1;
      activeHoles_ = true;
    }
  }
}

// Slides the remaining components down in order and rewrites each `hookIndex_` to match. It must
// not run during RunHook, whose loop index would then point at a different component.
void World::CompactActive() {
  if (!activeHoles_) return;
  for (int hook = 0; hook < kHookCount; ++hook) {
    std::vector<Component*>& list = hooks_[hook];
    size_t out = 0;
    for (Component* c : list) {
      if (!c) continue;
      c->hookIndex_[hook] = static_cast<int>(out);
      list[out++] = c;
    }
    list.resize(out);
  }
  activeHoles_ = false;
}

// ---------------------------------------------------------------- scenes and nodes

Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), false));
  return *scenes_.back();
}

void World::ActivateScene(Scene& scene) {
  if (scene.activated_) return;
  scene.activated_ = true;
  if (buildScene_ == &scene) buildScene_ = nullptr;
  // Indexed because an Awake may add roots to the scene while it is being woken.
  for (size_t i = 0; i < scene.roots_.size(); ++i) WakeTree(*scene.roots_[i]);
}

void World::WakeTree(Node& node) {
  node.RefreshActive(node.parent_ ? node.parent_->activeInHierarchy_ : true);
}

void World::UnloadScene(Scene& scene) {
  if (scene.persistent_) return;
  // A scene is listed once, however often unloading is requested. It stays in `scenes_` until
  // ProcessDestroyQueue finds it without roots, but GetActiveScene passes over it from now on.
  if (std::find(unloadScenes_.begin(), unloadScenes_.end(), &scene) != unloadScenes_.end()) return;
  for (auto& root : scene.roots_) Destroy(*root);
  unloadScenes_.push_back(&scene);
  if (buildScene_ == &scene) buildScene_ = nullptr;
}

Scene* World::GetActiveScene() const {
  // While `buildScene_` is set it wins even though it is not activated, so nodes created without a
  // parent land in it. Otherwise the newest activated scene that is not unloading is taken, and
  // the persistent scene when there is none.
  if (buildScene_) return buildScene_;
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
    if ((*it)->activated_ &&
        std::find(unloadScenes_.begin(), unloadScenes_.end(), it->get()) == unloadScenes_.end()) {
      return it->get();
    }
  }
  return persistent_.get();
}

// Also finds scenes that are not activated or are being unloaded, but not the persistent one. With
// equal names the oldest scene wins.
Scene* World::FindScene(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (scene->name_ == name) return scene.get();
  }
  return nullptr;
}

Node& World::CreateNode(std::string name, Node* parent) {
  if (parent) return parent->CreateChild(std::move(name));
  Scene* scene = GetActiveScene();
  return Node::Adopt(std::make_unique<Node>(Node::Key{}, *this, scene, std::move(name)), nullptr, scene, -1);
}

void World::DontDestroyOnLoad(Node& root) {
  if (root.parent_) {
    Log::Warning("Only a root node survives scene changes; ", root.name, " has a parent");
    return;
  }
  if (root.scene_ == persistent_.get()) return;
  Node::Adopt(root.DetachFromParent(), nullptr, persistent_.get(), -1);
}

Node& World::Instantiate(const Node& original, Node* parent) {
  Scene* scene = parent ? parent->scene_ : GetActiveScene();
  Instantiation copier(*this);
  std::unique_ptr<Node> copy = copier.Copy(original, scene);
  // Remapping comes before adoption, so a component that wakes on joining the tree already sees
  // handles into its own copy.
  copier.Remap();
  return Node::Adopt(std::move(copy), parent, scene, -1);
}

void World::Destroy(Node& node) {
  // The mark keeps a node from being queued twice, and ActivateComponent refuses components that
  // carry theirs.
  if (node.destroyPending_) return;
  node.destroyPending_ = true;
  destroyNodes_.emplace_back(&node);
}

void World::Destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  destroyComponents_.emplace_back(&component);
}

Node* World::Find(std::string_view path) const {
  // Newest scene first, so with equal paths a later scene hides an earlier one; persistent nodes
  // are tried last.
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
    if (!(*it)->activated_) continue;
    if (Node* node = (*it)->Find(path)) return node;
  }
  return persistent_->Find(path);
}

void World::ProcessDestroyQueue() {
  // Destruction hooks may destroy more; keep going until nothing is left.
  while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
    for (size_t i = 0; i < destroyComponents_.size(); ++i) {
      // The queue holds weak handles: a component that already went with its node, or a node that
      // went with its parent, reads as null and is skipped.
      if (Component* c = destroyComponents_[i].Get()) DestroyComponentNow(*c);
    }
    destroyComponents_.clear();
    for (size_t i = 0; i < destroyNodes_.size(); ++i) {
      if (Node* n = destroyNodes_[i].Get()) DestroyNodeNow(*n);
    }
    destroyNodes_.clear();
  }
  // A scene goes once its roots are gone; one that gained nodes while unloading waits a frame.
  std::erase_if(unloadScenes_, [this](Scene* scene) {
    if (!scene->roots_.empty()) {
      // Only queues the roots, and the loop above has already ended, so they go in the next call.
      for (auto& root : scene->roots_) Destroy(*root);
      return false;
    }
    std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
    return true;
  });
}

namespace {
// Lists parents before their children, so DestroyNodeNow runs hooks from the top of the tree down.
void CollectTree(Node& node, std::vector<Node*>& out) {
  out.push_back(&node);
  for (size_t i = 0; i < node.GetChildCount(); ++i) CollectTree(node.GetChild(i), out);
}
}  // namespace

void World::DestroyNodeNow(Node& node) {
  node.destroyPending_ = true;
  std::vector<Node*> tree;
  CollectTree(node, tree);
  // Two passes: the whole tree is disabled before the first OnDestroy runs, so no OnDestroy meets
  // a component of the tree that is still enabled.
  for (Node* n : tree) {
    n->destroyPending_ = true;
    n->activeInHierarchy_ = false;
    for (size_t i = 0; i < n->components_.size(); ++i) DeactivateComponent(*n->components_[i]);
  }
  for (Node* n : tree) {
    for (size_t i = 0; i < n->components_.size(); ++i) {
      Component& c = *n->components_[i];
      c.destroyPending_ = true;
      // A component that never woke up gets no OnDestroy, which keeps Awake and OnDestroy paired.
      if (c.awoken_) c.OnDestroy();
      if (auto* b = c.As<Behaviour>(); b && b->routineCount_ > 0) StopAllRoutines(*b);
    }
  }
  // Takes ownership out of the tree; the node, its components and its children are freed when this
  // goes out of scope.
  std::unique_ptr<Node> owned = node.DetachFromParent();
}

void World::DestroyComponentNow(Component& component) {
  DeactivateComponent(component);
  if (component.awoken_) component.OnDestroy();
  if (auto* b = component.As<Behaviour>(); b && b->routineCount_ > 0) StopAllRoutines(*b);
  auto& list = component.node_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (it != list.end()) {
    // Moved out and erased first, so the component's destructor runs when the list no longer
    // contains it.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
  }
}

// ---------------------------------------------------------------- sequences

RoutineHandle World::StartRoutine(Behaviour& owner, Routine routine) {
  if (!routine.Valid()) return {};
  if (!owner.IsActiveAndEnabled()) {
    Log::Warning("Cannot start a timed sequence on the inactive node ",
                 owner.node_ ? owner.GetNode().name : std::string("(none)"));
    return {};
  }
  std::unique_ptr<RoutineTask> slot;
  if (!freeTasks_.empty()) {
    slot = std::move(freeTasks_.back());
    freeTasks_.pop_back();
    *slot = RoutineTask{};
  } else {
    slot = std::make_unique<RoutineTask>();
  }
  RoutineTask& task = *slot;
  task.world = this;
  task.owner = &owner;
  task.id = nextTaskId_++;
  task.root = routine.Release();
  task.root.promise().task = &task;
  task.current = task.root;
  task.slot = tasks_.size();
  tasks_.push_back(std::move(slot));
  ++owner.routineCount_;
  ++liveTasks_;
  // Copied out before the sequence runs, since it may end at once and its record may be taken by
  // another sequence.
  const RoutineHandle handle{task.id};
  // The sequence runs up to its first wait inside this call, not in the next frame.
  ResumeTask(task);
  return handle;
}

// `current` is the coroutine that is actually waiting, which may be a Routine awaited by the root,
// so resuming continues at the innermost point.
void World::SuspendTask(RoutineTask& task, const WaitAwaiter& wait, std::coroutine_handle<> current) {
  task.current = current;
  task.kind = wait.kind;
  // Matched by one decrement in ResumeTask or FreeTask. MayWake relies on these counts to skip
  // whole passes.
  ++waiting_[static_cast<int>(wait.kind)];
  task.suspendFrame = time_.frameCount;
  task.suspendPass = pass_;
  switch (wait.kind) {
    case WaitKind::Scaled:
      // Counted from the frame's scaled time: a wait of 1.5 begun at time 2.0 is due at 3.5.
      task.until = time_.time + wait.seconds;
      nextScaledDue_ = std::min(nextScaledDue_, task.until);
      break;
    case WaitKind::Realtime:
      task.until = time_.unscaledTime + wait.seconds;
      break;
    case WaitKind::Until:
      task.predicate = wait.predicate;
      break;
    case WaitKind::Task:
      task.awaitedTask = wait.taskId;
      break;
    default:
      break;
  }
}

void World::ResumeTask(RoutineTask& task) {
  // Resuming nests when a sequence starts another one, so the outer task is put back afterwards.
  RoutineTask* previous = running_;
  running_ = &task;
  task.running = true;
  if (task.kind != WaitKind::None) --waiting_[static_cast<int>(task.kind)];
  task.kind = WaitKind::None;
  task.predicate = nullptr;
  task.current.resume();
  task.running = false;
  running_ = previous;
  // Covers a stop requested while the sequence was running, which FreeTask could only note down.
  if (task.finished || task.stopRequested) FreeTask(task);
}

// A cheap test before the scan over all tasks. `nextScaledDue_` may be too early after a stop,
// which costs one needless scan, but it is not later than a pending scaled wait.
bool World::MayWake(WaitKind pass) const {
  auto waiting = [this](WaitKind kind) { return waiting_[static_cast<int>(kind)] > 0; };
  switch (pass) {
    case WaitKind::FixedStep:
    case WaitKind::EndOfFrame:
      return waiting(pass);
    default:
      return waiting(WaitKind::Realtime) || waiting(WaitKind::NextFrame) || waiting(WaitKind::Until) ||
             waiting(WaitKind::Task) ||
             (waiting(WaitKind::Scaled) && time_.time + kTimeEpsilon >= nextScaledDue_);
  }
}

void World::ResumeTasks(WaitKind pass) {
  // Counted even if nothing wakes, so a FixedStep or EndOfFrame wait begun between two passes is
  // due in the next one.
  ++pass_;
  if (MayWake(pass)) WakeTasks(pass);
  if (taskHoles_) CompactTasks();
}

void World::WakeTasks(WaitKind pass) {
  const int64_t frame = time_.frameCount;
  // Worked out again from the scaled waits that stay asleep (and those that begin) in this pass.
  if (pass == WaitKind::Scaled) nextScaledDue_ = std::numeric_limits<double>::infinity();
  // Sequences started during the pass are appended and visited too; the frame and pass checks keep
  // their timed waits from ending at once.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask* task = tasks_[i].get();
    if (!task || task->running || task->finished || task->stopRequested) continue;
    bool due = false;
    switch (task->kind) {
      case WaitKind::FixedStep:
        // Compares passes, not frames, so a sequence can resume after each of several fixed steps
        // in one frame.
        due = pass == WaitKind::FixedStep && task->suspendPass < pass_;
        break;
      case WaitKind::EndOfFrame:
        due = pass == WaitKind::EndOfFrame && task->suspendPass < pass_;
        break;
      case WaitKind::Scaled:
        due = pass == WaitKind::Scaled && frame > task->suspendFrame &&
              time_.time + kTimeEpsilon >= task->until;
        break;
      case WaitKind::Realtime:
        due = pass == WaitKind::Scaled && frame > task->suspendFrame &&
              time_.unscaledTime + kTimeEpsilon >= task->until;
        break;
      case WaitKind::NextFrame:
        due = pass == WaitKind::Scaled && frame > task->suspendFrame;
        break;
      case WaitKind::Until:
        due = pass == WaitKind::Scaled && frame > task->suspendFrame && task->predicate && task->predicate();
        break;
      case WaitKind::Task:
        // Has no frame check: a waiter placed after the awaited sequence in the list resumes in
        // the pass where that one ends, a waiter placed before it one frame later.
        due = pass == WaitKind::Scaled && !IsRoutineRunning(RoutineHandle{task->awaitedTask});
        break;
      case WaitKind::None:
        break;
    }
    // The predicate may have stopped this very task.
    if (due && tasks_[i].get() == task && !task->stopRequested) {
      ResumeTask(*task);
    } else if (pass == WaitKind::Scaled && task->kind == WaitKind::Scaled) {
      // With waits due at 3.0 and 5.0, the pass at 3.0 resumes the first and leaves 5.0 as the
      // next due time.
      nextScaledDue_ = std::min(nextScaledDue_, task->until);
    }
  }
}

void World::CompactTasks() {
  // Drop the empty slots left by ended sequences.
  taskHoles_ = false;
  size_t out = 0;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    if (!tasks_[i]) continue;
    // FreeTask finds a task's entry through `slot`, so it must follow every move.
    tasks_[i]->slot = out;
    if (out != i) tasks_[out] = std::move(tasks_[i]);
    ++out;
  }
  tasks_.resize(out);
}

void World::FreeTask(RoutineTask& task) {
  // A coroutine that is executing cannot be destroyed; ResumeTask frees it once control returns.
  if (task.running) {
    task.stopRequested = true;
    return;
  }
  Routine::Handle root = task.root;
  task.root = {};
  task.finished = true;
  if (task.kind != WaitKind::None) --waiting_[static_cast<int>(task.kind)];
  task.kind = WaitKind::None;
  taskHoles_ = true;
  if (task.owner) --task.owner->routineCount_;
  task.owner = nullptr;
  --liveTasks_;
  // The record leaves the list before the coroutine is destroyed and joins the free pool only
  // after, so destructors that stop or start sequences neither find this one nor reuse its record.
  std::unique_ptr<RoutineTask> slot = std::move(tasks_[task.slot]);
  // Destroying the frame runs its destructors, which may stop or start other sequences.
  if (root) root.destroy();
  slot->predicate = nullptr;
  freeTasks_.push_back(std::move(slot));
}

RoutineTask* World::FindTask(uint64_t id) const {
  // 0 is the id of an empty handle and matches no sequence.
  if (id == 0) return nullptr;
  for (const auto& task : tasks_) {
    if (task && task->id == id && !task->finished) return task.get();
  }
  return nullptr;
}

bool World::IsRoutineRunning(RoutineHandle handle) const {
  return FindTask(handle.id) != nullptr;
}

void World::StopRoutine(const Behaviour& owner, RoutineHandle handle) {
  RoutineTask* task = FindTask(handle.id);
  // Only the owner can stop a sequence; a handle from another behaviour or an ended sequence does
  // nothing.
  if (task && task->owner == &owner) FreeTask(*task);
}

void World::StopAllRoutines(const Behaviour& owner) {
  // Freeing empties slots without moving the others, so the index stays right while entries go.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask* task = tasks_[i].get();
    if (task && task->owner == &owner && !task->finished) FreeTask(*task);
  }
}

}  // namespace engine
