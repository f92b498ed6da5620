#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Data/GameSettings.h"
#include "Data/PersitentData.h"

// The save file's top-level object. A fresh envelope has none of its parts; a part that is absent
// is written with that record's defaults, so the file never holds null.
class StoredData {
 public:
  std::optional<PersitentData> standardData;
  std::optional<PersitentData> questData;
  std::optional<GameSettings> settings;

  nlohmann::ordered_json ToJson() const;
  // The JSON text of the save file: keys in declaration order, no white space.
  std::string ToText() const;
  // Parses the save file's JSON text; none (with `error` set) when it is not a valid envelope.
  static std::optional<StoredData> FromText(std::string_view text, std::string& error);
  static std::optional<StoredData> FromJson(const nlohmann::ordered_json& json, std::string& error);

  bool operator==(const StoredData&) const = default;
};
