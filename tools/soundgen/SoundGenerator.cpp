/*
 * Finds the recipe or theme behind a clip name and hands it to the matching renderer. Load fills
 * the two books that the other methods search, so it comes first. A theme is composed into a score
 * and then rendered, and nothing is cached: each call does the work again.
 */
#include "soundgen/SoundGenerator.h"

#include "engine/core/Log.h"
#include "soundgen/Composer.h"
#include "soundgen/EffectSynth.h"
#include "soundgen/ThemeRenderer.h"

namespace soundgen {

bool SoundGenerator::Load(const std::string& dataFolder) {
  // Both files are read before the results are joined, so errors in one do not hide those in the
  // other.
  const bool effects = effects_.Load(dataFolder + "/effects.txt");
  const bool music = music_.Load(dataFolder + "/music.txt");
  return effects && music;
}

std::optional<Score> SoundGenerator::Compose(std::string_view clip) const {
  const ThemeData* theme = music_.Find(clip);
  if (!theme) return std::nullopt;
  return Composer(*theme, music_).Compose();
}

std::optional<Signal> SoundGenerator::MakeTheme(std::string_view clip, ThemeRenderer::Levels& levels) const {
  const ThemeData* theme = music_.Find(clip);
  // Rendering needs the drum kit and the main pattern; Compose asks only for the theme.
  if (!theme || !music_.Kit(theme->drums.kit) || !music_.Pattern(theme->drums.main)) return std::nullopt;
  return ThemeRenderer::Render(*theme, music_, Composer(*theme, music_).Compose(), &levels);
}

std::optional<Signal> SoundGenerator::Make(std::string_view clip) const {
  // Effects are searched first, so an effect hides a theme of the same name.
  if (const EffectRecipe* recipe = effects_.Find(clip)) return EffectSynth::Render(*recipe);
  if (const ThemeData* theme = music_.Find(clip)) {
    // A theme whose data did not resolve (logged when it was read) is not played.
    if (!music_.Kit(theme->drums.kit) || !music_.Pattern(theme->drums.main)) return std::nullopt;
    return ThemeRenderer::Render(*theme, music_, Composer(*theme, music_).Compose());
  }
  engine::Log::Error("No sound recipe or theme makes the clip \"", clip,
                     "\": describe it in the sound generator's effects.txt or music.txt");
  return std::nullopt;
}

}  // namespace soundgen
