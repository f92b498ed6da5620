#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class World;

// A set of root nodes built and shown together. Nothing in a scene wakes up before the scene is
// activated, so a builder can create and wire every node first.
class Scene {
 public:
  Scene(World& world, std::string name, bool persistent)
      : world_(&world), name_(std::move(name)), persistent_(persistent) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& GetName() const { return name_; }
  bool IsActivated() const { return activated_; }
  bool IsPersistent() const { return persistent_; }
  World& GetWorld() const { return *world_; }
  size_t GetRootCount() const { return roots_.size(); }
  Node& GetRoot(size_t index) const { return *roots_[index]; }
  Node* FindRoot(std::string_view name) const;
  // A node anywhere in the scene by a "/"-separated path starting at a root ("Canvas/Panel").
  Node* Find(std::string_view path) const;

 private:
  friend class World;
  friend class Node;
  World* world_;
  std::string name_;
  bool persistent_;
  bool activated_ = false;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine
