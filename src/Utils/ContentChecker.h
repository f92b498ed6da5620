#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/ContentProblems.h"
#include "engine/input/InputActionAsset.h"

class CollectionManager;
class LanguageManager;

// Checks everything the game reads from one resources folder, once, when it starts: every record
// under Data/ is built (each reference resolved, each number in the range the game shows and uses),
// the language files are read line by line and the input actions file is read and holds every
// action the screens bind. The game runs it at start and the content tool runs it first, so both
// find the same faults. Each fault is logged once, with its file and field or line, where it is
// found; the result lists them all.
class ContentChecker {
 public:
  // Reads the input actions file; the game passes its input service's one load of it.
  using LoadControls = std::function<std::shared_ptr<const engine::InputActionAsset>()>;

  struct Result {
    std::vector<engine::ContentProblem> problems;
    std::size_t records = 0;  // records built whole
  };

  // `catalog` and `language` were made from `resources`; `loadControls` reads
  // `resources`/PlayerControls.json.
  static Result Check(CollectionManager& catalog, const LanguageManager& language,
                      const std::filesystem::path& resources, const LoadControls& loadControls);
};
