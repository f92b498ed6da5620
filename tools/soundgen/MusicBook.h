#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "soundgen/ThemeData.h"

namespace soundgen {

// The instruments, drum kits, drum patterns and themes of a data file (see the README).
class MusicBook {
 public:
  // Themes point at the book's instruments, so a book is moved, never copied.
  MusicBook() = default;
  MusicBook(const MusicBook&) = delete;
  MusicBook& operator=(const MusicBook&) = delete;
  MusicBook(MusicBook&&) = default;
  MusicBook& operator=(MusicBook&&) = default;

  bool Load(const std::string& path);
  bool Parse(std::string_view text, std::string_view origin);

  const ThemeData* Find(std::string_view clip) const;
  const std::vector<ThemeData>& Themes() const { return themes_; }
  const KitSpec* Kit(std::string_view name) const;
  const DrumPattern* Pattern(std::string_view name) const;

 private:
  bool ReadThemeLine(const artgen::Entry& entry, ThemeData& theme);
  bool Resolve(ThemeData& theme);

  std::map<std::string, VoiceSpec, std::less<>> instruments_;
  std::map<std::string, KitSpec, std::less<>> kits_;
  std::map<std::string, DrumPattern, std::less<>> patterns_;
  std::vector<ThemeData> themes_;
};

}  // namespace soundgen
