#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bot {

// Wilson's 95 % interval of `wins` in `runs`, as fractions: sound near 0 and 1 and for a few runs.
struct Interval {
  double rate = 0, low = 0, high = 0;
};
Interval WinInterval(int wins, int runs);

// One line of `run play --out`: a run's outcome and what it was made of.
struct PlayedRun {
  uint32_t seed = 0;
  std::string difficulty;
  std::string result;
  int zone = 0;
  int battle = 0;
  std::vector<std::string> classes;
  std::vector<std::string> waves;
  std::vector<std::string> picked;
  std::vector<std::string> passed;

  bool Won() const { return result == "victory"; }
  static std::optional<PlayedRun> FromJson(const nlohmann::json& json);
};

// The balance page: win rates per difficulty and per class with their intervals, where runs end,
// the battles that end most runs, and the most and least taken cards with the win rates of the
// runs that took them. Charts are SVG files of their own, linked from the Markdown page.
class BalanceReport {
 public:
  // `cards`: the names that count as cards (the sale pool and items); other offers (implants,
  // vouchers) are left out of the card tables. `command` is how the runs were made, quoted on the page.
  BalanceReport(std::vector<PlayedRun> runs, std::set<std::string> cards, std::string command);

  std::string Markdown() const;
  // File name to SVG text, the charts the page links to.
  std::map<std::string, std::string> Charts() const;

  struct CardLine {
    std::string name;
    int taken = 0;
    int passed = 0;
    int runs = 0;  // runs that took it at least once
    int wins = 0;  // of those, won
  };
  // Every card taken or passed over at least once, most taken first (ties by name).
  std::vector<CardLine> CardLines() const;

 private:
  std::vector<std::string> Difficulties() const;
  std::vector<PlayedRun> runs_;
  std::set<std::string> cards_;
  std::string command_;
};

}  // namespace bot
