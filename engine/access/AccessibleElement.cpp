/*
 * Works out what is read for a node by joining the prefix to a body, which is the visible label
 * or, failing that, the element's own text. Nodes without an element fall back to their bare
 * label.
 */
#include "engine/access/AccessibleElement.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

std::string LabelOf(const Node& node) {
  const Text* label = node.GetComponent<Text>();
  // Children are searched only when the node has no Text itself; an empty one still counts.
  if (!label) label = node.GetComponentInChildren<Text>();
  return label ? label->GetText() : std::string();
}

std::string Join(const std::string& prefix, const std::string& text) {
  if (prefix.empty()) return text;
  if (text.empty()) return prefix;
  return prefix + " " + text;
}

}  // namespace

std::string AccessibleElement::GetSpokenText() const {
  std::string body;
  if (readOwnLabel) body = LabelOf(GetNode());
  if (body.empty()) body = text;
  return Join(prefix, body);
}

std::string AccessibleElement::SpokenTextOf(const Node* node) {
  if (!node) return {};
  if (const auto* element = node->GetComponent<AccessibleElement>()) return element->GetSpokenText();
  return LabelOf(*node);
}

AccessibleElement& AccessibleElement::Of(Node& node) {
  if (auto* element = node.GetComponent<AccessibleElement>()) return *element;
  return node.AddComponent<AccessibleElement>();
}

}  // namespace engine
