#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Data/GameSettings.h"
#include "Data/StoredData.h"

class SaveData;

// Keeps the whole persistent state in one file: the JSON of a StoredData, enciphered with
// AES-256-CBC (PKCS#7 padding, zero IV) and written as one line of Base64.
//
// Writes never destroy the last good save: the text goes to a temporary file of its own in the same
// folder ("vexlane.sav.<unique>.tmp", so two instances never share one), is flushed to disk and
// then renamed over the old file; temporaries left by a killed save are removed when the game
// loads. A damaged file counts as no save, but is first moved aside
// ("vexlane.sav.<time>.bad") so that the next save does not overwrite the only copy. A file the
// player may not open, or a folder that cannot be searched, is no damage: it is reported, left
// where it is, and never saved over.
class SaveSystem {
 public:
  static constexpr const char* fileName = "vexlane.sav";

  // The platform's data folder and the key of the build.
  SaveSystem();
  SaveSystem(std::filesystem::path folder, std::string secret);

  // Writes both runs and the settings; false (logged) when the file could not be written.
  bool SaveGame(const SaveData& saveData) const;
  // What SaveGame writes: both runs and the settings.
  static StoredData Stored(const SaveData& saveData);
  // Replaces only the settings part of the file, keeping the runs stored there.
  bool SaveSettings(const GameSettings& settings) const;
  std::optional<StoredData> LoadGame() const;

  std::string EncryptString(std::string_view text) const;
  // None (with `error` set) for text that is not Base64, a wrong key, broken padding.
  std::optional<std::string> DecryptString(std::string_view text, std::string* error = nullptr) const;
  // The decoding of a whole save file's text into records; none when any step fails.
  std::optional<StoredData> Decode(std::string_view fileText, std::string* error = nullptr) const;
  std::string Encode(const StoredData& data) const;

  bool Write(const StoredData& data) const;
  std::filesystem::path GetPath() const { return folder_ / fileName; }

  static std::string ToBase64(std::string_view bytes);
  static std::optional<std::string> FromBase64(std::string_view text);

 private:
  void KeepAside(const std::string& reason) const;
  void RemoveStaleTemporaries() const;
  // False, with the reason, when a file stands at the save's place that cannot be read.
  bool MayReplace(std::string& reason) const;

  std::filesystem::path folder_;
  std::string secret_;
};
