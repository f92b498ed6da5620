#pragma once

#include "engine/core/Node.h"

class AudioManager;
class SaveData;

// The scene's sound player and screen-reader shortcuts under `canvas`, and the program's music
// player the first time a scene asks for it (it then survives every scene change).
class SceneAudio {
 public:
  static AudioManager& Build(engine::Node& canvas, SaveData& saveData);
};
