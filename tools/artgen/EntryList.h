#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

// One line of a name list such as data/enemies.txt: "MERCER gang boss coat=wine".
struct Entry {
  std::vector<std::string> words;                           // the plain words, in order
  std::map<std::string, std::string, std::less<>> options;  // key=value words
  std::string origin;
  int line = 0;

  const std::string& Word(size_t i) const;
  bool Has(std::string_view word) const;  // any plain word after the first two
  std::string Option(std::string_view key, std::string_view fallback = {}) const;
};

// Whitespace-separated lines; "#" starts a comment line. Each line needs at least `minWords` plain
// words; shorter lines are logged and skipped.
class EntryList {
 public:
  bool Parse(std::string_view text, std::string_view origin, size_t minWords);
  bool Load(const std::string& path, size_t minWords);
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace artgen
