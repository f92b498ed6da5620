/*
 * Reads a tree of JSON records into a list sorted by path and answers lookups on it that ignore
 * letter case. Read resolves the folder, gathers the file paths, parses and checks each file, then
 * sorts the list and builds the lower-case path map over it. Select and Find bring their argument
 * to the same form as the stored paths before comparing. Both return pointers into the index's own
 * list, which must not be used after the index is gone.
 */
#include "engine/content/ContentIndex.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

// Splits at either kind of slash and drops empty parts, so "/Items//Swords\" gives "Items" and
// "Swords".
std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

std::string Normalised(std::string_view path) {
  std::string result;
  for (const auto& part : SplitPath(path)) result += (result.empty() ? "" : "/") + part;
  return result;
}

}  // namespace

// Changes only the letters A to Z, whatever the locale; bytes of other characters stay as they
// are.
std::string ContentIndex::Lower(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return result;
}

// Walks down from root one component at a time, preferring the exact spelling and listing the
// directory only when that does not exist. An empty relative path gives root itself; a component
// without a match gives an empty path.
std::filesystem::path ContentIndex::ResolveIgnoringCase(const std::filesystem::path& root,
                                                        std::string_view relative) {
  std::filesystem::path current = root;
  for (const auto& part : SplitPath(relative)) {
    std::error_code error;
    if (std::filesystem::exists(current / part, error)) {
      current /= part;
      continue;
    }
    const std::string wanted = Lower(part);
    std::filesystem::path match;
    for (std::filesystem::directory_iterator it(current, error), end; !error && it != end;
         it.increment(error)) {
      const std::string candidate = it->path().filename().string();
      // Several spellings of one name: take the first in byte order so the choice never varies.
      if (Lower(candidate) == wanted && (match.empty() || candidate < match.filename().string()))
        match = it->path();
    }
    if (match.empty()) return {};
    current = match;
  }
  return current;
}

ContentIndex ContentIndex::Read(const std::filesystem::path& root, std::string_view folder,
                                ContentProblems& problems) {
  ContentIndex index;
  const std::filesystem::path start = ResolveIgnoringCase(root, folder);
  std::error_code error;
  // A folder that is not there gives an empty index and no problem entry.
  if (start.empty() || !std::filesystem::is_directory(start, error)) return index;

  std::vector<std::filesystem::path> paths;
  const auto options = std::filesystem::directory_options::skip_permission_denied;
  for (std::filesystem::recursive_directory_iterator it(start, options, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    if (Lower(it->path().extension().string()) != ".json") continue;
    paths.push_back(it->path());
  }
  // A failed listing ends the loop early, but the files found before it are still read below.
  if (error) problems.Add(start.string(), "", "cannot list the folder: " + error.message());

  for (const auto& file : paths) {
    ContentFile entry;
    entry.file = file;
    // With root "data", the file "data/Items/Sword.json" gets the path "Items/Sword" and the name
    // "Sword".
    std::filesystem::path relative = file.lexically_relative(root);
    relative.replace_extension();
    entry.path = relative.generic_string();
    entry.name = file.stem().string();

    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
      problems.Add(file.string(), "", "cannot be opened");
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
      entry.json = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
      problems.Add(file.string(), "", std::string("not valid JSON: ") + e.what());
      continue;
    }
    if (!entry.json.is_object()) {
      problems.Add(file.string(), "", "a record must be a JSON object");
      continue;
    }
    auto kind = entry.json.find("kind");
    // The string test must come before get_ref, which throws on another type. An empty kind is
    // refused too, since Select takes it to mean every kind.
    if (kind == entry.json.end() || !kind->is_string() || kind->get_ref<const std::string&>().empty()) {
      problems.Add(file.string(), "kind", "missing: every record names its kind");
      continue;
    }
    entry.kind = kind->get<std::string>();
    index.files_.push_back(std::move(entry));
  }

  // Directory listings come in no fixed order. Sorting must also precede the map, which stores
  // positions in this list.
  std::sort(index.files_.begin(), index.files_.end(),
            [](const ContentFile& a, const ContentFile& b) { return a.path < b.path; });
  for (std::size_t i = 0; i < index.files_.size(); ++i) {
    const std::string key = Lower(index.files_[i].path);
    // The first entry keeps the key: of "Items/Sword" and "items/sword", Find returns the former,
    // as capitals sort first. The other stays in the list and Select still returns it.
    if (!index.byLowerPath_.emplace(key, i).second)
      problems.Add(index.files_[i].file.string(), "", "another file has the same path in other letter case");
  }
  return index;
}

std::vector<const ContentFile*> ContentIndex::Select(std::string_view folder, std::string_view kind) const {
  const std::string prefix = Lower(Normalised(folder));
  std::vector<const ContentFile*> result;
  for (const auto& file : files_) {
    if (!kind.empty() && file.kind != kind) continue;
    const std::string path = Lower(file.path);
    // The slash after the prefix keeps "items" from matching "itemsold/axe". The length test comes
    // first so that the character after the prefix exists. An empty prefix lets every path
    // through.
    if (!prefix.empty() && !(path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
                             path[prefix.size()] == '/'))
      continue;
    result.push_back(&file);
  }
  return result;
}

const ContentFile* ContentIndex::Find(std::string_view path) const {
  auto it = byLowerPath_.find(Lower(Normalised(path)));
  return it == byLowerPath_.end() ? nullptr : &files_[it->second];
}

}  // namespace engine
