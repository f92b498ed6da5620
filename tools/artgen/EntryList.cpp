/*
 * Reads name lists into Entry records. Load takes in a whole file and passes it to Parse, which
 * appends to entries_, so repeated calls accumulate. A short line makes the result false, but the
 * good lines around it are still kept.
 */
#include "artgen/EntryList.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace artgen {

// Past the end this returns a static empty string, so the reference stays valid.
const std::string& Entry::Word(size_t i) const {
  static const std::string kNone;
  return i < words.size() ? words[i] : kNone;
}

bool Entry::Has(std::string_view word) const {
  // The min keeps the start iterator in range when an entry has fewer than two words.
  return std::find(words.begin() + std::min<size_t>(words.size(), 2), words.end(), word) != words.end();
}

std::string Entry::Option(std::string_view key, std::string_view fallback) const {
  const auto it = options.find(key);
  return it == options.end() ? std::string(fallback) : it->second;
}

bool EntryList::Parse(std::string_view text, std::string_view origin, size_t minWords) {
  bool ok = true;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    Entry entry;
    entry.origin = std::string(origin);
    entry.line = number;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      const auto eq = word.find('=');
      if (eq == std::string::npos) {
        entry.words.push_back(word);
      } else {
        // Splits at the first '=', so "a=b=c" stores "b=c" under "a"; a repeated key keeps its
        // last value.
        entry.options[word.substr(0, eq)] = word.substr(eq + 1);
      }
    }
    if (entry.words.size() < minWords) {
      engine::Log::Error(origin, ":", number, ": expected at least ", minWords, " words, got \"", line, "\"");
      ok = false;
      continue;
    }
    entries_.push_back(std::move(entry));
  }
  return ok;
}

bool EntryList::Load(const std::string& path, size_t minWords) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("Cannot read ", path);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path, minWords);
}

}  // namespace artgen
