#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/HiScore.h"

// The player's settings and meta-progress, shared by both modes.
class GameSettings {
 public:
  std::string locale;
  bool crtOn = true;
  bool colorBlindLabels = false;
  int musicVolume = 5;
  int sfxVolume = 5;
  int coins = 0;
  std::string mode = "standard";
  HiScore highScore;
  std::vector<std::string> tutorials;
  std::vector<std::string> unlockedClasses = {"Sharpshooter", "Warrior",    "Tactician",
                                              "Assassin",     "Pyromancer", "Berserker"};
  std::vector<std::string> unlockedCrew = {"NOVA", "RYDER", "RUSH", "KONO", "ARIES", "FLYNN"};
  std::vector<std::string> defaultPortraits;
  std::vector<std::string> hardVictories;
  std::vector<std::string> normalVictories;
  std::vector<std::string> expertVictories;
  std::vector<std::string> nightmareVictories;
  // The window: fullscreen or not, and its size in window points when not (0: the default size).
  bool fullscreen = false;
  int windowWidth = 0;
  int windowHeight = 0;
  // How fast animations and waits run, in percent: 100, 150, 200 or 300. Saves from before the
  // setting lack it and play at 100.
  int gameSpeed = 100;
  // No shaking, swaying, tilting or flashing; things fade in place instead of sliding.
  bool reducedMotion = false;
  // The screen reader's combat announcements: brief ones say only who lost how much; full ones
  // say who did it and the health left. Saves from before the setting lack it and speak in full.
  bool briefAnnouncements = false;
  // The player's own controls, each "Map/Action|the file's control|the chosen control" (see
  // InputBindings); empty for the file's own.
  std::vector<std::string> bindings;

  nlohmann::ordered_json ToJson() const;
  bool FromJson(const nlohmann::ordered_json& json, const std::string& path, std::string& error);

  bool operator==(const GameSettings&) const = default;
};
