#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Utils/SaveSystem.h"

#include "engine/core/Ref.h"

class PlayerState;
class PersitentData;
class SaveData;

namespace bot {

// One purchase, as the run stood before it: once the shop has taken it, a card paid for must be in
// the deck and its slot sold, or the purchase was lost on the way.
class PurchaseCheck {
 public:
  PurchaseCheck(const PersitentData& run, std::string name, bool voucher);
  bool Paid(const PersitentData& run) const;
  // The run's credits as they stood: nothing paid and nothing given back.
  bool CreditsUnchanged(const PersitentData& run) const;
  std::optional<std::string> Landed(const PersitentData& run, bool slotSold) const;

 private:
  std::string name_;
  bool voucher_;
  int credits_;
  long copies_;
};

// What must hold at every step of a run, whatever the player does. Each check gives the first
// thing found wrong, or nothing.
class RunChecks {
 public:
  // A run begins: forget the last one's save file and battle.
  void Reset(std::filesystem::path saveFile);

  // Credits never below 0, and, in a battle: every fighter's health within 0 and its maximum,
  // the energy never below 0 and its maximum fixed, each card of the hand there once, and no more cards of
  // the battle deck (in the pile, the hand and the heroes' weapons) than the run's deck brought in and the
  // choosers added.
  std::optional<std::string> Check(const SaveData& save);
  // A chooser that puts `count` cards of the deck into play has been answered.
  void AddedToDeck(int count) { allowance_ += count; }
  // When the save file has been written since the last look: it must decode and hold the run in
  // memory.
  std::optional<std::string> CheckSaved(const SaveData& save);
  // A save written as `fileText` (a save point of a run played with no file): it must decode and
  // hold the run in memory.
  std::optional<std::string> CheckSavedText(const std::string& fileText, const SaveData& save);
  // The file SaveGame would write for `save` now (a run played with no file): it must decode and
  // hold the run.
  std::optional<std::string> CheckWrittenNow(const SaveData& save);
  // The run as a save point wrote it, held against the run in memory once the step that saved is
  // over: what changed since was not saved.
  std::optional<std::string> CheckSavedRun(const PersitentData& saved, const SaveData& save);
  int SavesChecked() const { return savesChecked_; }

 private:
  std::filesystem::path saveFile_;
  std::filesystem::file_time_type lastWrite_{};
  engine::Ref<PlayerState> battle_;  // the battle whose deck is counted
  int allowance_ = 0;
  int maxEnergy_ = -1;
  int savesChecked_ = 0;
  SaveSystem system_;
};

}  // namespace bot
