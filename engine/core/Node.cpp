/*
 * Keeps a tree in which each node owns its children and components, while parent, scene and world
 * are plain pointers. Reparenting detaches a node and adopts it elsewhere, which brings its scene
 * and active state in line with the new place. RefreshActive carries activity down the subtree and
 * has the world activate or deactivate the components. Layout is worked out on demand from the
 * anchors and the parent's rect, and Place caches the result by comparing its inputs.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Node::Node(Key, World& world, Scene* scene, std::string nodeName)
    : name(std::move(nodeName)), world_(&world), scene_(scene) {}

Node::~Node() {
  // Children and components go first, while this node is still whole.
  children_.clear();
  components_.clear();
}

// Looks at direct children only, inactive ones included; among equal names the first in sibling
// order wins.
Node* Node::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
  }
  return nullptr;
}

// An empty path gives this node itself. "Panel/Title" looks up "Panel" here, then "Title" in it; a
// missing step gives null.
Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  while (node && !path.empty()) {
    const size_t slash = path.find('/');
    node = node->FindChild(path.substr(0, slash));
    // The last name has no slash, and npos + 1 would wrap to 0 and repeat the same name forever.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(node);
}

Node& Node::CreateChild(std::string childName) {
  return Adopt(std::make_unique<Node>(Key{}, *world_, scene_, std::move(childName)), this, scene_, -1);
}

// Takes ownership and links the node in at `index`; a negative or too large index appends. With a
// null parent the node becomes a root, so `scene` must then be set.
Node& Node::Adopt(std::unique_ptr<Node> child, Node* parent, Scene* scene, int index) {
  Node& node = *child;
  auto& siblings = parent ? parent->children_ : scene->roots_;
  if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
  siblings.insert(siblings.begin() + index, std::move(child));
  node.parent_ = parent;
  // The scene must be set before RefreshActive, which reads whether it is activated.
  if (node.scene_ != scene) node.SetScene(scene);
  node.RefreshActive(parent ? parent->activeInHierarchy_ : true);
  return node;
}

// The caller receives the only owner, so dropping the result destroys the subtree. The scene
// pointer is left as it was.
std::unique_ptr<Node> Node::DetachFromParent() {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void Node::SetScene(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetScene(scene);
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  if (parent == parent_ && (parent || scene_)) return;
  // Such a move would make the subtree own itself. IsChildOf is false for the node itself, hence
  // the separate test.
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("Cannot put node ", name, " under its own descendant ", parent->name);
    return;
  }
  // Read before the move, because afterwards the matrix follows the new parent. Only the pivot's
  // position is kept, not the world turn or scale.
  const Vec2 worldPosition = GetWorldPosition();
  Scene* scene = parent ? parent->scene_ : scene_;
  Adopt(DetachFromParent(), parent, scene, -1);
  if (worldPositionStays) SetWorldPosition(worldPosition);
}

int Node::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

// `index` is the place after the move: putting A of [A, B, C] at 2 first leaves [B, C], then gives
// [B, C, A].
void Node::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  const int current = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (current == index) return;
  // Ownership is moved out first, so that erase drops an empty pointer and not the node.
  std::unique_ptr<Node> self = std::move(siblings[current]);
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + index, std::move(self));
}

void Node::SetAsLastSibling() {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_) {
    if (n == &ancestor) return true;
  }
  return false;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // An inactive parent keeps the node inactive in the hierarchy whatever its own flag says.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::RefreshActive(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  // Being active in the hierarchy is not enough for components to run: the scene must be activated
  // and the node not awaiting destruction.
  const bool on = activeInHierarchy_ && scene_ && scene_->activated_ && !destroyPending_;
  // Hooks may add components or children; indices keep the walk valid.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (on) {
      world_->ActivateComponent(c);
    } else {
      world_->DeactivateComponent(c);
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
  // Set before activation, since hooks reach their node and world through this pointer.
  component->node_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy_ && scene_ && scene_->activated_ && !destroyPending_) {
    world_->ActivateComponent(*components_.back());
  }
}

Rect Node::GetParentRect() const {
  if (parent_) return parent_->GetLocalRect();
  return {{0, 0}, world_->GetCanvasSize()};
}

// Equal anchors give sizeDelta itself; anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give
// 180.
Vec2 Node::GetSize() const {
  const Vec2 parentSize = GetParentRect().size;
  return Vec2::Scale(anchorMax - anchorMin, parentSize) + sizeDelta;
}

Vec2 Node::GetLocalPosition() const {
  const Rect parent = GetParentRect();
  const Vec2 anchor = anchorMin + Vec2::Scale(anchorMax - anchorMin, pivot);
  return parent.min + Vec2::Scale(parent.size, anchor) + anchoredPosition;
}

Affine2 Node::LocalMatrixAt(Vec2 localPosition) const {
  // Tilts about x and y have no depth here: they foreshorten the other axis. cos(±0) is exactly 1.
  const float sx = localScale.x * (localEulerAngles.y == 0 ? 1.0f : std::cos(localEulerAngles.y * kDegToRad));
  const float sy = localScale.y * (localEulerAngles.x == 0 ? 1.0f : std::cos(localEulerAngles.x * kDegToRad));
  const float z = localEulerAngles.z;
  // Scales that are not finite take the full product, where infinity times zero gives NaN.
  if (z == 0 && !std::signbit(z) && std::isfinite(sx) && std::isfinite(sy)) {
    // Most nodes are not turned. These are the values the product below gives for a turn of +0,
    // zeros' signs included: every term it adds to an entry is +0 or a finite number times 0.
    return {sx + 0.0f, 0.0f, 0.0f, sy + 0.0f, localPosition.x + 0.0f, localPosition.y + 0.0f};
  }
  // Applied from right to left: scale, turn, then move.
  return Affine2::Translate(localPosition) * Affine2::Rotate(z) * Affine2::Scale({sx, sy});
}

namespace {

// Unlike ==, this tells +0 from -0 and lets a NaN match itself, so a NaN result does not count as
// changed on every call.
template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Appends the bits of `v`'s floats at `out`.
template <typename V>
uint32_t* PutBits(uint32_t* out, const V& v) {
  static_assert(sizeof(V) % sizeof(uint32_t) == 0);
  std::memcpy(out, &v, sizeof(V));
  return out + sizeof(V) / sizeof(uint32_t);
}

}  // namespace

const Node::Placement& Node::Place() const {
  // The parent is brought up to date first, all the way from the root, so its stamp can be trusted
  // below.
  const Placement* above = parent_ ? &parent_->Place() : nullptr;
  // Five Vec2 and two Vec3 hold 5 * 2 + 2 * 3 = 16 floats.
  uint32_t transform[16];
  static_assert(sizeof transform == 5 * sizeof(Vec2) + 2 * sizeof(Vec3));
  uint32_t* at = transform;
  at = PutBits(at, anchorMin);
  at = PutBits(at, anchorMax);
  at = PutBits(at, pivot);
  at = PutBits(at, anchoredPosition);
  at = PutBits(at, sizeDelta);
  at = PutBits(at, localScale);
  PutBits(at, localEulerAngles);
  Placement& p = placement_;
  uint32_t changed = 0;
  // One differing bit anywhere leaves `changed` nonzero.
  for (size_t i = 0; i < 16; ++i) changed |= transform[i] ^ p.transform[i];
  if (changed == 0 && p.stamp != 0 && p.parent == parent_ &&
      (above ? p.parentStamp == above->stamp : SameBits(p.canvas, world_->GetCanvasSize()))) {
    return p;
  }
  // The sums of GetLocalPosition, GetLocalMatrix and GetSize, with the parent's rect handed down.
  const Vec2 canvas = world_->GetCanvasSize();
  const Rect parentRect = above ? above->rect : Rect{{0, 0}, canvas};
  const Vec2 span = anchorMax - anchorMin;
  const Vec2 anchor = anchorMin + Vec2::Scale(span, pivot);
  const Vec2 position = parentRect.min + Vec2::Scale(parentRect.size, anchor) + anchoredPosition;
  const Affine2 local = LocalMatrixAt(position);
  const Affine2 world = above ? above->world * local : local;
  const Vec2 size = Vec2::Scale(span, parentRect.size) + sizeDelta;
  const Rect rect{Vec2::Scale(-size, pivot), size};
  // The stamp is renewed only when the result differs, so children keep their caches otherwise. A
  // root anchored at (0, 0) with unchanged fields keeps its stamp when the canvas grows. The
  // comparison needs the old values, so it precedes the writes below.
  if (p.stamp == 0 || !SameBits(p.world, world) || !SameBits(p.rect.min, rect.min) ||
      !SameBits(p.rect.size, rect.size)) {
    p.stamp = world_->NextPlacementStamp();
  }
  p.world = world;
  p.rect = rect;
  std::memcpy(p.transform, transform, sizeof transform);
  p.parent = parent_;
  p.parentStamp = above ? above->stamp : 0;
  p.canvas = canvas;
  return p;
}

Affine2 Node::GetWorldMatrix() const {
  return Place().world;
}

// anchoredPosition is a plain term of the local position, so adding the missing difference lands
// on the target. Under a parent scaled to nothing the inverse is all zeros and the node goes to
// the parent's origin.
void Node::SetWorldPosition(Vec2 position) {
  const Affine2 parentMatrix = parent_ ? parent_->GetWorldMatrix() : Affine2{};
  const Vec2 wanted = parentMatrix.Inverse().Apply(position);
  anchoredPosition += wanted - GetLocalPosition();
}

bool Node::ContainsWorldPoint(Vec2 point) const {
  // A node scaled to nothing (a card popping in from scale 0) covers no point at all.
  const Affine2 matrix = GetWorldMatrix();
  // The all-zero inverse would map every point to (0, 0), which lies inside the rect for a usual
  // pivot.
  if (std::fabs(matrix.Determinant()) < 1e-12f) return false;
  return GetLocalRect().Contains(matrix.Inverse().Apply(point));
}

// Solves GetSize for sizeDelta: anchors 0 to 0.5 in a parent 200 wide and a wanted 150 give 150 -
// 100 = 50. Any axis but 0 means y.
void Node::SetSizeWithCurrentAnchors(int axis, float size) {
  const Vec2 parentSize = GetParentRect().size;
  if (axis == 0) {
    sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentSize.x;
  } else {
    sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentSize.y;
  }
}

// Pivot, scale and turn stay as they are, so only the unscaled, unturned rect matches the
// parent's.
void Node::FillParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

}  // namespace engine
