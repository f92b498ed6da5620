#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class PersitentData;

namespace bot {

// What a run was made of, for the balance report: the crew's classes, the wave of every battle
// fought and the offers taken and passed over. The policy writes here as it decides; `run` gives the
// run in memory at that moment (none before the crew screen has made it).
class RunNotes {
 public:
  explicit RunNotes(std::function<const PersitentData*()> run = {}) : run_(std::move(run)) {}

  std::vector<std::string> classes;  // the three heroes' classes, title case, in crew order
  std::vector<std::string> waves;    // the wave of each battle fought, in order (the last is where it ended)
  std::vector<std::string> picked;   // offers taken: chooser cards, implants, shop buys
  std::vector<std::string> passed;   // chooser offers not taken

  // Before a decision in battle: the crew once, and the wave of a battle not yet noted.
  void Watch();
  void Offered(const std::vector<std::string>& names, size_t taken);
  void Bought(const std::string& name);
  void Clear();

  nlohmann::ordered_json ToJson() const;
  static std::optional<RunNotes> FromJson(const nlohmann::json& json);

 private:
  std::function<const PersitentData*()> run_;
};

}  // namespace bot
