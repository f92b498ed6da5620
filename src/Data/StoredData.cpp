/*
 * Converts the whole save between text and its three parts. Reading goes from FromText to FromJson
 * to each part's own FromJson; writing runs the other way through ToJson. Any error rejects the
 * whole save, so a caller never receives a partly read one.
 */
#include "Data/StoredData.h"

#include "Data/SaveJson.h"

nlohmann::ordered_json StoredData::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // A missing part is written as a default record, so after saving and loading it is present
  // rather than empty.
  json["standardData"] = standardData.value_or(PersitentData{}).ToJson();
  json["questData"] = questData.value_or(PersitentData{}).ToJson();
  json["settings"] = settings.value_or(GameSettings{}).ToJson();
  return json;
}

std::string StoredData::ToText() const {
  // Every text we hold is valid UTF-8; replacing guards the writer against any that is not.
  return ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<StoredData> StoredData::FromJson(const nlohmann::ordered_json& json, std::string& error) {
  if (!json.is_object()) {
    error = "the save is not a JSON object";
    return std::nullopt;
  }
  StoredData result;
  // Generic over the part's type, so runs and settings share it. An absent key leaves the optional
  // empty and counts as success, while null is refused as not an object.
  auto readPart = [&](std::string_view key, auto& part) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_object()) {
      error = std::string(key) + ": expected an object";
      return false;
    }
    // Creates the record with its defaults first; FromJson then overwrites only the keys that are
    // present.
    part.emplace();
    return part->FromJson(*it, std::string(key), error);
  };
  if (!readPart("standardData", result.standardData) || !readPart("questData", result.questData) ||
      !readPart("settings", result.settings))
    return std::nullopt;
  return result;
}

std::optional<StoredData> StoredData::FromText(std::string_view text, std::string& error) {
  nlohmann::ordered_json json;
  // The parser reports bad text by throwing; it is turned into the same none-and-`error` result as
  // the other failures.
  try {
    json = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = std::string("not valid JSON: ") + e.what();
    return std::nullopt;
  }
  return FromJson(json, error);
}
