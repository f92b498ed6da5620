#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class Component;

// The points of a frame where engine systems (input, tweens, scene loading, drawing) do their work.
enum class FramePhase { Input, Tween, Late, Draw };

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void OnFrame(FramePhase phase) = 0;
};

// A per-world service created on first use (`world.GetService<TweenManager>()`); it lives as long
// as the world and survives scene changes. T is constructed from the world.
class WorldService {
 public:
  virtual ~WorldService() = default;
};

// Owns every scene, runs the frame loop and the timed sequences. One frame:
//   input systems, pending Starts, fixed steps (FixedUpdate, then sequences waiting on a fixed step),
//   Update, sequences that are due, tweens, LateUpdate, late systems, drawing, end-of-frame sequences,
//   deferred destruction.
class World {
 public:
  explicit World(Vec2 canvasSize = {576, 324});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The world that game code reaches through Time:: and friends: the most recently created one alive.
  static World* Current() { return current_; }

  const TimeState& GetTime() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  // How fast game time runs when it runs: it multiplies the time scale instead of replacing it,
  // so a pause (time scale 0) holds at any speed. Real-time waits and tweens ignore it.
  void SetSpeed(float speed) { time_.speed = speed > 0 ? speed : 1; }
  Vec2 GetCanvasSize() const { return canvasSize_; }
  void SetCanvasSize(Vec2 size) { canvasSize_ = size; }

  // --- frames
  // Runs one frame of `seconds` (unscaled).
  void Step(double seconds);
  // Runs frames of `frameLength` until `seconds` have passed (the last frame may be shorter).
  void Advance(double seconds, double frameLength = 1.0 / 60.0);
  // Runs one frame measured on `clock` since the previous call (the first call runs a zero frame).
  void StepWithClock(const Clock& clock, double maxFrame = 0.25);

  // --- scenes and nodes
  // A scene not yet active: build into it, then ActivateScene.
  Scene& CreateScene(std::string name);
  void ActivateScene(Scene& scene);
  // Destroys every root of the scene at the end of the frame, then the scene itself.
  void UnloadScene(Scene& scene);
  Scene& GetPersistentScene() { return *persistent_; }
  // The scene new root nodes go into: the one being built, else the newest active one.
  Scene* GetActiveScene() const;
  void SetBuildScene(Scene* scene) { buildScene_ = scene; }
  size_t GetSceneCount() const { return scenes_.size(); }
  Scene& GetScene(size_t index) const { return *scenes_[index]; }
  Scene* FindScene(std::string_view name) const;

  Node& CreateNode(std::string name, Node* parent = nullptr);
  // Keeps a root node alive across scene changes.
  void DontDestroyOnLoad(Node& root);
  // A copy of `original` and everything under it, its components copied, and handles that pointed
  // into the original pointing into the copy. Placed under `parent` (or at the root of the active
  // scene) and woken there like any new node.
  Node& Instantiate(const Node& original, Node* parent = nullptr);
  void Destroy(Node& node);
  void Destroy(Component& component);
  // A node anywhere by "Root/Child/..." path, searching the active scenes then the persistent one.
  Node* Find(std::string_view path) const;

  // --- sequences
  RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
  void StopRoutine(const Behaviour& owner, RoutineHandle handle);
  void StopAllRoutines(const Behaviour& owner);
  bool IsRoutineRunning(RoutineHandle handle) const;
  size_t GetRoutineCount() const { return liveTasks_; }

  // --- systems and services
  void AddSystem(FramePhase phase, FrameSystem& system);
  void RemoveSystem(FrameSystem& system);
  template <typename T>
  T& GetService();
  template <typename T>
  T* FindService() const;

  // Internal hooks used by Node, Component and Routine.
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void SuspendTask(RoutineTask& task, const WaitAwaiter& wait, std::coroutine_handle<> current);
  int64_t GetStartCount() const { return startCount_; }
  // A fresh number each call, never 0: marks a node's newly worked-out place (Node::Place).
  uint64_t NextPlacementStamp() { return ++placementStamp_; }

 private:
  friend class Node;
  void RunPendingStarts();
  void ResumeTasks(WaitKind pass);
  bool MayWake(WaitKind pass) const;
  void WakeTasks(WaitKind pass);
  void CompactTasks();
  void ResumeTask(RoutineTask& task);
  void FreeTask(RoutineTask& task);
  RoutineTask* FindTask(uint64_t id) const;
  void RunSystems(FramePhase phase);
  void ProcessDestroyQueue();
  void DestroyNodeNow(Node& node);
  void DestroyComponentNow(Component& component);
  enum Hook { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kHookCount };
  void RunHook(Hook hook);
  void CompactActive();
  void WakeTree(Node& node);

  static World* current_;
  World* previous_;
  Vec2 canvasSize_;
  TimeState time_;
  double fixedAccumulator_ = 0;
  double lastClock_ = -1;
  uint64_t pass_ = 0;
  uint64_t placementStamp_ = 0;
  int64_t startCount_ = 0;

  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* buildScene_ = nullptr;

  // Enabled components in activation order, one list per per-frame hook; a component whose hook
  // turned out to be the idle default leaves that list. Removal leaves a hole until the frame ends.
  std::vector<Component*> hooks_[kHookCount];
  bool activeHoles_ = false;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Node>> destroyNodes_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<Scene*> unloadScenes_;

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::vector<std::unique_ptr<RoutineTask>> freeTasks_;
  size_t liveTasks_ = 0;
  // Suspended sequences by what they wait on, and the earliest end of their scaled waits (a lower
  // bound), so the passes of a frame that can wake nobody skip the walk over every sequence.
  int waiting_[8] = {};
  double nextScaledDue_ = 0;
  bool taskHoles_ = false;
  uint64_t nextTaskId_ = 1;
  RoutineTask* running_ = nullptr;

  std::vector<std::pair<FramePhase, FrameSystem*>> systems_;
  std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services_;
  std::vector<WorldService*> serviceOrder_;
  // The same services by a small number per type, so the many lookups a frame skip hashing.
  std::vector<WorldService*> serviceById_;
  template <typename T>
  static uint32_t ServiceId();
  static uint32_t NewServiceId();
};

template <typename T>
uint32_t World::ServiceId() {
  static const uint32_t id = NewServiceId();
  return id;
}

template <typename T>
T& World::GetService() {
  const uint32_t id = ServiceId<T>();
  if (id < serviceById_.size() && serviceById_[id]) return static_cast<T&>(*serviceById_[id]);
  auto it = services_.find(typeid(T));
  if (it != services_.end()) return static_cast<T&>(*it->second);
  auto service = std::make_unique<T>(*this);
  T& ref = *service;
  serviceOrder_.push_back(service.get());
  services_.emplace(typeid(T), std::move(service));
  if (id >= serviceById_.size()) serviceById_.resize(id + 1, nullptr);
  serviceById_[id] = &ref;
  return ref;
}

template <typename T>
T* World::FindService() const {
  const uint32_t id = ServiceId<T>();
  if (id < serviceById_.size() && serviceById_[id]) return static_cast<T*>(serviceById_[id]);
  auto it = services_.find(typeid(T));
  return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace engine
