/*
 * Converts the high score to JSON and back under the same three keys. FromJson limits each number
 * to 0 to SaveJson::maxCount and stops at the first that fails.
 */
#include "Data/HiScore.h"

#include "Data/SaveJson.h"

nlohmann::ordered_json HiScore::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["day"] = day;
  json["score"] = score;
  json["streak"] = streak;
  return json;
}

bool HiScore::FromJson(const nlohmann::ordered_json& json, const std::string& path, std::string& error) {
  return SaveJson::Read(json, "day", day, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "score", score, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "streak", streak, path, error, 0, SaveJson::maxCount);
}
