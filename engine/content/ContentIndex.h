#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentProblems.h"

namespace engine {

// One parsed content file.
struct ContentFile {
  std::string path;            // relative to the content root, "/"-separated, without ".json"
  std::filesystem::path file;  // where it was read from
  std::string name;            // the record's name: the file name without ".json"
  std::string kind;            // the record kind named in the file ("kind")
  nlohmann::json json;
};

// Every content record of a folder tree, parsed once and kept in path order, so that every load
// returns records in the same order (seeded runs depend on it). Folders are matched ignoring case.
class ContentIndex {
 public:
  // Reads every ".json" file under `root`/`folder` and below. A file that cannot be read or parsed,
  // or that names no kind, is reported and left out; the others are still read.
  static ContentIndex Read(const std::filesystem::path& root, std::string_view folder,
                           ContentProblems& problems);

  const std::vector<ContentFile>& Files() const { return files_; }
  // The files in `folder` and below (ignoring case), of `kind` when it is not empty, in path order.
  std::vector<const ContentFile*> Select(std::string_view folder, std::string_view kind = {}) const;
  // The file at `path` (relative to the root, without ".json"), ignoring case; null when none.
  const ContentFile* Find(std::string_view path) const;

  // Finds an existing path under `root` whose components equal `relative`'s ignoring case.
  static std::filesystem::path ResolveIgnoringCase(const std::filesystem::path& root,
                                                   std::string_view relative);
  static std::string Lower(std::string_view text);

 private:
  std::vector<ContentFile> files_;
  std::unordered_map<std::string, std::size_t> byLowerPath_;
};

}  // namespace engine
