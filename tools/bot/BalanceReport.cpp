/*
 * Turns recorded bot runs into a balance report: a Markdown page of tables and the SVG charts it
 * shows. PlayedRun::FromJson reads a run back from JSON, and the report keeps the runs it is
 * given, the card names to count and the command to quote. Charts and Markdown both work from
 * those runs, tallying them afresh per difficulty in the order Difficulties gives, with
 * WinInterval supplying rates and their uncertainty. Neither changes the report, so they can be
 * called in either order, but a change to how one tallies must be repeated in the other.
 */
#include "bot/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace bot {

// The Wilson score interval at 95 % (z = 1.96). Unlike the plain p ± z·error form it keeps a
// useful width when no run or every run is won: 0 wins of 10 gives 0 to about 0.28, and 5 of 10
// gives about 0.24 to 0.76.
Interval WinInterval(int wins, int runs) {
  // Without runs there is no rate, and the divisions by n below would fail.
  if (runs <= 0) return {};
  const double n = runs, p = wins / n, z = 1.96;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  // Rounding can push a bound slightly past 0 or 1, so both are cut to the range of a share.
  return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// All nine keys are required: at() throws on a missing key and get() on a value of the wrong kind,
// and either one rejects the whole run rather than leaving it half filled.
std::optional<PlayedRun> PlayedRun::FromJson(const nlohmann::json& json) {
  PlayedRun run;
  try {
    run.seed = json.at("seed").get<uint32_t>();
    run.difficulty = json.at("difficulty").get<std::string>();
    run.result = json.at("result").get<std::string>();
    run.zone = json.at("zone").get<int>();
    run.battle = json.at("battle").get<int>();
    run.classes = json.at("classes").get<std::vector<std::string>>();
    run.waves = json.at("waves").get<std::vector<std::string>>();
    run.picked = json.at("picked").get<std::vector<std::string>>();
    run.passed = json.at("passed").get<std::vector<std::string>>();
  } catch (const nlohmann::json::exception&) {
    // Only JSON errors become an empty result; other exceptions, such as running out of memory,
    // pass through to the caller.
    return std::nullopt;
  }
  return run;
}

namespace {

// The order of the difficulties in tables and charts. A name's index here also picks its colour
// from kColours, so the two arrays must keep the same length and order.
constexpr const char* kOrder[] = {"NORMAL", "HARD", "EXPERT", "NIGHTMARE"};
constexpr const char* kColours[] = {"#3a7bd5", "#e0a800", "#d9534f", "#6f42c1"};

// Takes a share, not a percentage: 0.125 gives "12.5 %".
std::string Percent(double fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", 100 * fraction);
  return text;
}

// Makes text fit to stand between SVG tags. Quotes pass through unchanged, so the result does not
// suit an attribute value.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

// One bar of a chart: a share from 0 to 1, with an interval when it has one.
struct Bar {
  std::string label;
  double value = 0;
  std::optional<Interval> interval;
  std::string colour = kColours[0];
  std::string note;  // written after the bar
  // Adds 10 pixels above the bar, to set groups of bars apart.
  bool gapBefore = false;
};

// A horizontal bar chart on a 0-100 % axis, plain SVG.
std::string BarChart(const std::string& title, const std::vector<Bar>& bars) {
  const int labelWidth = 190, plotWidth = 420, noteWidth = 150, rowHeight = 20, top = 40;
  // Gaps are counted first because the height must be written before any bar is. Three bars with
  // one gap give 40 + 60 + 10 + 30 = 140 pixels, the last 30 being room for the axis labels.
  int gaps = 0;
  for (const Bar& bar : bars) gaps += bar.gapBefore;
  const int height = top + static_cast<int>(bars.size()) * rowHeight + gaps * 10 + 30;
  const int width = labelWidth + plotWidth + noteWidth;
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << ' ' << height << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << "<text x=\"10\" y=\"22\" font-size=\"15\" font-weight=\"bold\">" << Escape(title) << "</text>\n";
  const int bottom = height - 30;
  for (int tick = 0; tick <= 100; tick += 20) {
    // Ticks and bars share one scale, 420 pixels for 100 %, starting at labelWidth: the 20 % line
    // falls at 190 + 84 = 274.
    const int x = labelWidth + plotWidth * tick / 100;
    svg << "<line x1=\"" << x << "\" y1=\"" << top - 4 << "\" x2=\"" << x << "\" y2=\"" << bottom
        << "\" stroke=\"#ddd\"/>\n<text x=\"" << x << "\" y=\"" << bottom + 14
        << "\" text-anchor=\"middle\" fill=\"#555\">" << tick << " %</text>\n";
  }
  int y = top;
  for (const Bar& bar : bars) {
    if (bar.gapBefore) y += 10;
    // Clamped so that a bar stays within the plot; the percentage written after it comes from the
    // unclamped value.
    const double value = std::clamp(bar.value, 0.0, 1.0);
    svg << "<text x=\"" << labelWidth - 6 << "\" y=\"" << y + 14 << "\" text-anchor=\"end\">"
        << Escape(bar.label) << "</text>\n<rect x=\"" << labelWidth << "\" y=\"" << y + 3 << "\" width=\""
        << static_cast<int>(std::lround(plotWidth * value)) << "\" height=\"" << rowHeight - 6 << "\" fill=\""
        << bar.colour << "\"/>\n";
    if (bar.interval) {
      // The interval is drawn as a whisker over the bar: a line from low to high at the row's
      // middle, with an 8 pixel cap at both ends.
      const int low = labelWidth + static_cast<int>(std::lround(plotWidth * bar.interval->low));
      const int high = labelWidth + static_cast<int>(std::lround(plotWidth * bar.interval->high));
      const int mid = y + rowHeight / 2;
      svg << "<path d=\"M" << low << ' ' << mid << "H" << high << "M" << low << ' ' << mid - 4 << "v8M"
          << high << ' ' << mid - 4 << "v8\" stroke=\"black\" fill=\"none\"/>\n";
    }
    svg << "<text x=\"" << labelWidth + plotWidth + 6 << "\" y=\"" << y + 14 << "\">"
        << Escape(bar.note.empty() ? Percent(bar.value) : bar.note) << "</text>\n";
    y += rowHeight;
  }
  svg << "</svg>\n";
  return svg.str();
}

// Zone and battle count from 0 but are shown from 1, so (1, 3) reads "sector 2, battle 4 (boss)".
// The clamp keeps the lookup inside the four kinds; a battle past the fourth is also called boss.
std::string Where(int zone, int battle) {
  static const char* kinds[] = {"opening", "wave", "wave", "boss"};
  return "sector " + std::to_string(zone + 1) + ", battle " + std::to_string(battle + 1) + " (" +
         kinds[std::clamp(battle, 0, 3)] + ")";
}

}  // namespace

BalanceReport::BalanceReport(std::vector<PlayedRun> runs, std::set<std::string> cards, std::string command)
    : runs_(std::move(runs)), cards_(std::move(cards)), command_(std::move(command)) {}

// Names only the difficulties that have runs, which keeps empty rows and bars out of the report. A
// run whose difficulty is not in kOrder appears in no table or chart per difficulty, though its
// cards still count in CardLines.
std::vector<std::string> BalanceReport::Difficulties() const {
  std::vector<std::string> found;
  for (const char* name : kOrder)
    if (std::any_of(runs_.begin(), runs_.end(), [&](const PlayedRun& run) { return run.difficulty == name; }))
      found.push_back(name);
  return found;
}

// Tallies cards over all difficulties, most taken first. Names outside cards_ are skipped, and a
// card that was neither picked nor passed has no line.
std::vector<BalanceReport::CardLine> BalanceReport::CardLines() const {
  std::map<std::string, CardLine> lines;
  for (const PlayedRun& run : runs_) {
    // Holds a run's cards once each, so that copies raise taken but not runs or wins: a won run
    // that picked a card twice adds 2 to taken, 1 to runs and 1 to wins.
    std::set<std::string> took;
    for (const auto& name : run.picked) {
      if (!cards_.count(name)) continue;
      lines[name].taken++;
      took.insert(name);
    }
    for (const auto& name : run.passed)
      if (cards_.count(name)) lines[name].passed++;
    for (const auto& name : took) {
      lines[name].runs++;
      lines[name].wins += run.Won();
    }
  }
  std::vector<CardLine> out;
  for (auto& [name, line] : lines) {
    line.name = name;
    out.push_back(line);
  }
  // The map yields the lines by name, and the stable sort keeps that order among cards taken
  // equally often, so the same runs give the same page.
  std::stable_sort(out.begin(), out.end(),
                   [](const CardLine& a, const CardLine& b) { return a.taken > b.taken; });
  return out;
}

// The keys are file names that the image links in Markdown repeat, so a chart must be renamed in
// both places.
std::map<std::string, std::string> BalanceReport::Charts() const {
  std::map<std::string, std::string> charts;
  const std::vector<std::string> difficulties = Difficulties();
  std::vector<Bar> bars;
  for (size_t i = 0; i < difficulties.size(); ++i) {
    int wins = 0, count = 0;
    for (const PlayedRun& run : runs_)
      if (run.difficulty == difficulties[i]) wins += run.Won(), ++count;
    const Interval interval = WinInterval(wins, count);
    // Colour goes by place in kOrder, not by i, so a difficulty keeps its colour when an earlier
    // one has no runs.
    const size_t colour = static_cast<size_t>(
        std::find(std::begin(kOrder), std::end(kOrder), difficulties[i]) - std::begin(kOrder));
    bars.push_back({difficulties[i], interval.rate, interval, kColours[colour % 4],
                    Percent(interval.rate) + " of " + std::to_string(count), false});
  }
  charts["win-rate.svg"] = BarChart("Win rate per difficulty (95 % interval)", bars);

  bars.clear();
  for (size_t i = 0; i < difficulties.size(); ++i) {
    // Wins and runs per class. A run adds to every class in its crew, so the counts of a
    // difficulty add up to more than its runs.
    std::map<std::string, std::pair<int, int>> byClass;
    for (const PlayedRun& run : runs_)
      if (run.difficulty == difficulties[i])
        for (const auto& name : run.classes) byClass[name].first += run.Won(), byClass[name].second++;
    // Marks the first bar of a difficulty, which gets a gap above it except at the top of the
    // chart.
    bool first = true;
    const size_t colour = static_cast<size_t>(
        std::find(std::begin(kOrder), std::end(kOrder), difficulties[i]) - std::begin(kOrder));
    for (const auto& [name, count] : byClass) {
      const Interval interval = WinInterval(count.first, count.second);
      bars.push_back({difficulties[i] + "  " + name, interval.rate, interval, kColours[colour % 4],
                      Percent(interval.rate) + " of " + std::to_string(count.second), first && i > 0});
      first = false;
    }
  }
  charts["class-win-rate.svg"] = BarChart("Win rate per starting class (runs whose crew held it)", bars);

  bars.clear();
  for (size_t i = 0; i < difficulties.size(); ++i) {
    // Keyed by zone, then battle, so the map lists the ends in the order they come in a run.
    std::map<std::pair<int, int>, int> ends;
    int count = 0;
    for (const PlayedRun& run : runs_) {
      if (run.difficulty != difficulties[i]) continue;
      ++count;
      if (!run.Won()) ends[{run.zone, run.battle}]++;
    }
    bool first = true;
    const size_t colour = static_cast<size_t>(
        std::find(std::begin(kOrder), std::end(kOrder), difficulties[i]) - std::begin(kOrder));
    for (const auto& [where, lost] : ends) {
      // Divided by all runs of the difficulty, won ones included: 10 runs lost at one battle out
      // of 200 is 5 %, and the bars together show the share not won.
      const double share = count ? static_cast<double>(lost) / count : 0;
      bars.push_back({difficulties[i] + "  S" + std::to_string(where.first + 1) + " B" +
                          std::to_string(where.second + 1),
                      share, std::nullopt, kColours[colour % 4],
                      std::to_string(lost) + " runs, " + Percent(share), first && i > 0});
      first = false;
    }
  }
  charts["run-ends.svg"] = BarChart("Where lost runs end (share of all runs; S sector, B battle)", bars);
  return charts;
}

std::string BalanceReport::Markdown() const {
  std::ostringstream page;
  const std::vector<std::string> difficulties = Difficulties();
  page << "# Balance report\n\n"
       << "Whole runs played by the reasoned bot (with no scene: the same runs as through the scenes, seed "
          "for seed). Made with:\n\n```\n"
       << command_ << "\n```\n\n"
       << "Targets: NORMAL 50-70 %, HARD 30-45 %, EXPERT 15-30 %, NIGHTMARE 5-15 %; on NORMAL no starting "
          "class more than 15 points from the mean.\n\n";

  page << "## Win rate per difficulty\n\n![Win rate per difficulty](win-rate.svg)\n\n"
       << "| Difficulty | Runs | Won | Win rate | 95 % interval | Faults |\n|---|---:|---:|---:|---|---:|\n";
  for (const auto& difficulty : difficulties) {
    // Faulted runs are also part of count, so they weigh on the win rate as well as having their
    // own column.
    int wins = 0, count = 0, faults = 0;
    for (const PlayedRun& run : runs_)
      if (run.difficulty == difficulty) wins += run.Won(), ++count, faults += run.result == "fault";
    const Interval interval = WinInterval(wins, count);
    page << "| " << difficulty << " | " << count << " | " << wins << " | " << Percent(interval.rate) << " | "
         << Percent(interval.low) << " - " << Percent(interval.high) << " | " << faults << " |\n";
  }

  page
      << "\n## Win rate per starting class\n\n"
      << "A run counts for each of its crew's three classes.\n\n![Win rate per class](class-win-rate.svg)\n\n"
      << "| Difficulty | Class | Runs | Win rate | 95 % interval | From the mean "
         "|\n|---|---|---:|---:|---|---:|\n";
  for (const auto& difficulty : difficulties) {
    std::map<std::string, std::pair<int, int>> byClass;
    int wins = 0, count = 0;
    for (const PlayedRun& run : runs_) {
      if (run.difficulty != difficulty) continue;
      wins += run.Won(), ++count;
      for (const auto& name : run.classes) byClass[name].first += run.Won(), byClass[name].second++;
    }
    // The share of this difficulty's runs that were won, not the average of the class rates, so a
    // class held by few crews does not sway it.
    const double mean = count ? static_cast<double>(wins) / count : 0;
    for (const auto& [name, tally] : byClass) {
      const Interval interval = WinInterval(tally.first, tally.second);
      char from[32];
      // The difference is in percentage points with its sign: a class at 60 % against a mean of 52
      // % prints "+8.0".
      std::snprintf(from, sizeof from, "%+.1f", 100 * (interval.rate - mean));
      page << "| " << difficulty << " | " << name << " | " << tally.second << " | " << Percent(interval.rate)
           << " | " << Percent(interval.low) << " - " << Percent(interval.high) << " | " << from << " |\n";
    }
  }

  page << "\n## Where runs end\n\n![Where runs end](run-ends.svg)\n\n"
       << "| Difficulty | Where | Runs lost there | Share of runs |\n|---|---|---:|---:|\n";
  for (const auto& difficulty : difficulties) {
    std::map<std::pair<int, int>, int> ends;
    int count = 0;
    for (const PlayedRun& run : runs_) {
      if (run.difficulty != difficulty) continue;
      ++count;
      if (!run.Won()) ends[{run.zone, run.battle}]++;
    }
    for (const auto& [where, lost] : ends)
      page << "| " << difficulty << " | " << Where(where.first, where.second) << " | " << lost << " | "
           << Percent(count ? static_cast<double>(lost) / count : 0) << " |\n";
  }

  page << "\n## The battles that end most runs\n\n"
       << "Per difficulty, the waves most often lost among those fought at least 20 times: how often a fight "
          "with the wave ends the run.\n\n"
       << "| Difficulty | Wave | Fought | Runs ended | Ended |\n|---|---|---:|---:|---:|\n";
  for (const auto& difficulty : difficulties) {
    std::map<std::string, std::pair<int, int>> waves;  // fought, ended
    for (const PlayedRun& run : runs_) {
      if (run.difficulty != difficulty) continue;
      for (const auto& wave : run.waves) waves[wave].first++;
      // The last wave in the list is taken as the one that ended the run. The check for an empty
      // list is needed because back() has no meaning on one.
      if (!run.Won() && !run.waves.empty()) waves[run.waves.back()].second++;
    }
    std::vector<std::pair<std::string, std::pair<int, int>>> rows(waves.begin(), waves.end());
    // Drops waves with too few fights to judge. It also ensures that the divisor in the table
    // below is not zero.
    std::erase_if(rows, [](const auto& row) { return row.second.first < 20; });
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      // Compares ended / fought by cross-multiplying, which stays in whole numbers: 5 of 20 comes
      // before 6 of 30 because 5 * 30 = 150 exceeds 6 * 20 = 120.
      return a.second.second * b.second.first > b.second.second * a.second.first;
    });
    if (rows.size() > 6) rows.resize(6);
    for (const auto& [wave, tally] : rows)
      page << "| " << difficulty << " | " << wave << " | " << tally.first << " | " << tally.second << " | "
           << Percent(static_cast<double>(tally.second) / tally.first) << " |\n";
  }

  const std::vector<CardLine> lines = CardLines();
  auto table = [&page](const std::vector<CardLine>& rows) {
    page
        << "| Card | Taken | Passed over | Runs that took it | Their win rate |\n|---|---:|---:|---:|---:|\n";
    // A card that was only passed over has no runs, so its win rate is shown as "-" instead of
    // dividing by zero.
    for (const CardLine& line : rows)
      page << "| " << line.name << " | " << line.taken << " | " << line.passed << " | " << line.runs << " | "
           << (line.runs ? Percent(static_cast<double>(line.wins) / line.runs) : std::string("-")) << " |\n";
  };
  // Keeps the iterators below within the list when it holds fewer than 12 cards. With fewer than
  // 24, some cards appear in both tables.
  const size_t shown = std::min<size_t>(12, lines.size());
  page << "\n## Most taken cards\n\nCards taken from a reward or a discovery, or bought, over all "
          "difficulties; "
          "passed over counts a reward or discovery offer left for another.\n\n";
  table(std::vector<CardLine>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(shown)));
  page << "\n## Least taken cards\n\nAmong the cards offered at least once.\n\n";
  // Reads the same sorted list from its end, so the least taken come first and ties run in reverse
  // order of name.
  table(std::vector<CardLine>(lines.rbegin(), lines.rbegin() + static_cast<std::ptrdiff_t>(shown)));
  return page.str();
}

}  // namespace bot
