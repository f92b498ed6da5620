/*
 * Looks up nodes by name: the part before the first slash picks a root, and that root's own Find
 * resolves the rest.
 */
#include "engine/core/Scene.h"

#include "engine/core/Node.h"

namespace engine {

Scene::~Scene() = default;

Node* Scene::FindRoot(std::string_view name) const {
  for (const auto& root : roots_) {
    if (root->name == name) return root.get();
  }
  return nullptr;
}

Node* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  Node* root = FindRoot(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

}  // namespace engine
