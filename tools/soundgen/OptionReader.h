#pragma once

#include <set>
#include <string>
#include <string_view>

#include "artgen/EntryList.h"

namespace soundgen {

// A value that may move from `from` to `to` over a sound ("1200>300"); most stay put.
struct Span {
  double from = 0;
  double to = 0;
  bool Moves() const { return from != to; }
  double At(double k) const { return from + (to - from) * k; }
};

// Reads the key=value words of one data line. A bad value or a key nobody asks for is logged with
// the file and line, so a typing error stops the build instead of going unheard.
class OptionReader {
 public:
  explicit OptionReader(const artgen::Entry& entry) : entry_(entry) {}

  bool Has(std::string_view key) const { return entry_.options.count(std::string(key)) != 0; }
  double Number(std::string_view key, double fallback, double min, double max);
  int Integer(std::string_view key, int fallback, int min, int max);
  Span NumberSpan(std::string_view key, Span fallback, double min, double max);
  // Hz or note names: "A4", "880>220".
  Span FrequencySpan(std::string_view key, Span fallback);
  std::string Text(std::string_view key, std::string_view fallback = {});
  void Fail(std::string_view message);
  // Logs the keys that were never read; true when the whole line was good.
  bool Finish();

  const artgen::Entry& GetEntry() const { return entry_; }

 private:
  const std::string* Take(std::string_view key);

  const artgen::Entry& entry_;
  std::set<std::string, std::less<>> used_;
  bool ok_ = true;
};

}  // namespace soundgen
