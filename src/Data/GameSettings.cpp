/*
 * Converts the player's settings and progress to JSON and back. ToJson and FromJson use the same
 * keys in the same order, so a new setting needs a line in both. The nested high score is handed
 * to its own conversion instead of being spelled out here.
 */
#include "Data/GameSettings.h"

#include "Data/SaveJson.h"

nlohmann::ordered_json GameSettings::ToJson() const {
  // Starting from an object of the ordered type keeps the keys in the order they are assigned
  // below, so the written settings have a steady layout.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["locale"] = locale;
  json["crtOn"] = crtOn;
  json["colorBlindLabels"] = colorBlindLabels;
  json["musicVolume"] = musicVolume;
  json["sfxVolume"] = sfxVolume;
  json["coins"] = coins;
  json["mode"] = mode;
  // The high score becomes a nested object with its own keys, which is why FromJson reads it with
  // ReadRecord and not Read.
  json["highScore"] = highScore.ToJson();
  // The string lists become JSON arrays in their current order, and an empty list becomes an empty
  // array.
  json["tutorials"] = tutorials;
  json["unlockedClasses"] = unlockedClasses;
  json["unlockedCrew"] = unlockedCrew;
  json["defaultPortraits"] = defaultPortraits;
  json["hardVictories"] = hardVictories;
  json["normalVictories"] = normalVictories;
  json["expertVictories"] = expertVictories;
  json["nightmareVictories"] = nightmareVictories;
  json["fullscreen"] = fullscreen;
  json["windowWidth"] = windowWidth;
  json["windowHeight"] = windowHeight;
  json["gameSpeed"] = gameSpeed;
  json["reducedMotion"] = reducedMotion;
  json["briefAnnouncements"] = briefAnnouncements;
  json["bindings"] = bindings;
  return json;
}

bool GameSettings::FromJson(const nlohmann::ordered_json& json, const std::string& path, std::string& error) {
  // Fields are read directly into this object and the chain ends at the first failure, so after a
  // false result some settings may be new and the rest unchanged. The volumes are limited to 0 to
  // 10, and coins to 0 to SaveJson::maxCount.
  return SaveJson::Read(json, "locale", locale, path, error) &&
         SaveJson::Read(json, "crtOn", crtOn, path, error) &&
         SaveJson::Read(json, "colorBlindLabels", colorBlindLabels, path, error) &&
         SaveJson::Read(json, "musicVolume", musicVolume, path, error, 0, 10) &&
         SaveJson::Read(json, "sfxVolume", sfxVolume, path, error, 0, 10) &&
         SaveJson::Read(json, "coins", coins, path, error, 0, SaveJson::maxCount) &&
         SaveJson::Read(json, "mode", mode, path, error) &&
         SaveJson::ReadRecord(json, "highScore", highScore, path, error) &&
         SaveJson::Read(json, "tutorials", tutorials, path, error) &&
         SaveJson::Read(json, "unlockedClasses", unlockedClasses, path, error) &&
         SaveJson::Read(json, "unlockedCrew", unlockedCrew, path, error) &&
         SaveJson::Read(json, "defaultPortraits", defaultPortraits, path, error) &&
         SaveJson::Read(json, "hardVictories", hardVictories, path, error) &&
         SaveJson::Read(json, "normalVictories", normalVictories, path, error) &&
         SaveJson::Read(json, "expertVictories", expertVictories, path, error) &&
         SaveJson::Read(json, "nightmareVictories", nightmareVictories, path, error) &&
         SaveJson::Read(json, "fullscreen", fullscreen, path, error) &&
         SaveJson::Read(json, "windowWidth", windowWidth, path, error) &&
         SaveJson::Read(json, "windowHeight", windowHeight, path, error) &&
         SaveJson::Read(json, "gameSpeed", gameSpeed, path, error) &&
         SaveJson::Read(json, "reducedMotion", reducedMotion, path, error) &&
         SaveJson::Read(json, "briefAnnouncements", briefAnnouncements, path, error) &&
         SaveJson::Read(json, "bindings", bindings, path, error);
}
