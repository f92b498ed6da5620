/*
 * Finds sprite names that have no picture, from two sources: the world's sprite registry and log
 * lines collected earlier. AskFor walks the node trees and makes the registry learn names not yet
 * shown, after which Missing goes through all the registry's ids. ExpectNoneMissing merges that
 * result with the logged names and fails the test once with the full list. Names found by NamedBy
 * in a test's own records are left out of both.
 */
#include "support/SpriteCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "UI/ImageAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIContext.h"

namespace spritecheck {

namespace {

// Has to match the start of the registry's log line exactly, since the rest of the line is taken
// as the name.
constexpr std::string_view kMissing = "Missing sprite: ";

// Walks the node and everything below it. GetId is called for its side effect of registering the
// name; the id itself is not needed.
void AskFor(engine::SpriteRegistry& sprites, const engine::Node& node) {
  for (size_t i = 0; i < node.GetComponentCount(); ++i) {
    engine::Component& component = node.GetComponentAt(i);
    if (auto* button = component.As<engine::Selectable>(); button && button->spriteSwap) {
      const auto& states = button->spriteState;
      for (const std::string* name :
           {&states.highlightedSprite, &states.pressedSprite, &states.selectedSprite, &states.disabledSprite})
        sprites.GetId(*name);
    }
    if (auto* animation = component.As<ImageAnimation>())
      for (const std::string& name : animation->sprites) sprites.GetId(name);
  }
  for (size_t i = 0; i < node.GetChildCount(); ++i) AskFor(sprites, node.GetChild(i));
}

void AskFor(engine::SpriteRegistry& sprites, const engine::Scene& scene) {
  for (size_t i = 0; i < scene.GetRootCount(); ++i) AskFor(sprites, scene.GetRoot(i));
}

// Every text value with a folder in it ("Cards/Art/Spark") of the records under `folder`.
std::set<std::string, std::less<>> NamedBy(const std::filesystem::path& folder) {
  std::set<std::string, std::less<>> names;
  // Without a folder nothing is exempt.
  if (folder.empty()) return names;
  // At least one slash is required: "Implants/Eye" in quotes matches, "Eye" does not. Group 1 is
  // the whole path without its quotes.
  static const std::regex path("\"([A-Za-z0-9_ ]+(/[A-Za-z0-9_ ]+)+)\"");
  std::error_code error;
  // The error_code forms end the loop on a missing or unreadable folder instead of throwing, so
  // the names gathered up to then are returned.
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    std::ifstream file(it->path());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator m(text.begin(), text.end(), path), last; m != last; ++m) names.insert((*m)[1]);
  }
  return names;
}

}  // namespace

std::vector<std::string> Missing(engine::World& world, const std::filesystem::path& standInContent) {
  const auto exempt = NamedBy(standInContent);
  engine::SpriteRegistry& sprites = world.GetService<engine::UIContext>().GetSprites();
  for (size_t i = 0; i < world.GetSceneCount(); ++i) AskFor(sprites, world.GetScene(i));
  // The persistent scene is asked for separately from the indexed ones.
  AskFor(sprites, world.GetPersistentScene());
  std::vector<std::string> missing;
  for (size_t id = 0; id < sprites.GetCount(); ++id) {
    const std::string& name = sprites.GetName(static_cast<int>(id));
    if (exempt.contains(name)) continue;
    if (!sprites.Exists(static_cast<int>(id))) missing.push_back(name);
  }
  return missing;
}

void ExpectNoneMissing(engine::World& world, const std::vector<std::string>& logged,
                       const std::filesystem::path& standInContent) {
  const auto exempt = NamedBy(standInContent);
  std::set<std::string> missing;
  // Read to the end before Missing is called below: its GetId calls can log further names, and
  // `logged` may be the very vector that the log sink appends to.
  for (const std::string& line : logged) {
    if (!line.starts_with(kMissing)) continue;
    std::string name = line.substr(kMissing.size());
    if (!exempt.contains(name)) missing.insert(std::move(name));
  }
  for (std::string& name : Missing(world, standInContent)) missing.insert(std::move(name));
  if (missing.empty()) return;
  std::ostringstream list;
  for (const std::string& name : missing) list << "\n  " << name;
  // One failure carries all the names; the set has sorted them and dropped those found both ways.
  ADD_FAILURE() << "Missing sprites:" << list.str();
}

}  // namespace spritecheck
