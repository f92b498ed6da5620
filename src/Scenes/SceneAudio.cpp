/*
 * Gives a scene its sound player and screen-reader shortcuts on a node under the canvas, and
 * starts the music player if none exists yet. Sounds and music lists come from the
 * CollectionManager; without one, both players are still created, but without audio data.
 */
#include "Scenes/SceneAudio.h"

#include "Accessible/AccessibleUtils.h"
#include "engine/input/InputService.h"

#include "AudioManager/AudioManager.h"
#include "AudioManager/ThemeManager.h"
#include "Utils/CollectionManager.h"
#include "engine/core/World.h"

AudioManager& SceneAudio::Build(engine::Node& canvas, SaveData& saveData) {
  CollectionManager* catalog = CollectionManager::instance;
  engine::Node& audio = canvas.CreateChild("Audio");
  auto& sounds = audio.AddComponent<AudioManager>();
  sounds.audioData = catalog ? catalog->GetAudio("SoundEffects") : nullptr;
  sounds.saveData = &saveData;
  // Later scenes skip this block while the instance is set, so lists missing the first time are
  // not added afterwards.
  if (!ThemeManager::instance) {
    engine::World& world = canvas.GetWorld();
    // Created in the world, not under the canvas, so that it does not go away with the scene's
    // nodes.
    engine::Node& music = world.CreateNode("Music");
    auto& themes = music.AddComponent<ThemeManager>();
    themes.saveData = &saveData;
    if (catalog) {
      for (const char* list : {"Music", "BattleThemes", "BossThemes", "ShopThemes"})
        if (auto data = catalog->GetAudio(list)) themes.audioDataSets.push_back(data);
    }
    world.DontDestroyOnLoad(music);
  }
  // Every scene answers the screen reader's shortcuts, listening to the world's input when the
  // program has given it its actions.
  auto& shortcuts = audio.AddComponent<AccessibleUtils>();
  auto& input = canvas.GetWorld().GetService<engine::InputService>();
  if (!input.GetResourcesFolder().empty()) {
    shortcuts.inputSystem = &input.GetInput();
    shortcuts.controlsAsset = input.GetControlsAsset();
  }
  return sounds;
}
