#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

// The art check of the scene tests: every sprite the world's UI asked for must exist among the
// built sprites. An image registers its sprite the moment it is given it; the state sprites of the
// live scenes' buttons and the frames of their animations are added here, since they are only
// asked for once shown. The registry logs each missing name ("Missing sprite: ").
namespace spritecheck {

// The names asked for that the built art lacks, leaving out art that the records under
// `standInContent` name (a test's own content, which has no pictures); every name without it.
std::vector<std::string> Missing(engine::World& world, const std::filesystem::path& standInContent = {});

// Fails the running test for each missing name, whether a draw logged it before (`logged`, the
// fixture's log lines) or the check finds it now. Called by the scene fixtures as they close.
void ExpectNoneMissing(engine::World& world, const std::vector<std::string>& logged,
                       const std::filesystem::path& standInContent = {});

}  // namespace spritecheck
