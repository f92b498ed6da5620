#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "soundgen/EffectBook.h"
#include "soundgen/MusicBook.h"
#include "soundgen/Score.h"
#include "soundgen/Signal.h"
#include "soundgen/ThemeRenderer.h"

namespace soundgen {

// Every sound of the game from the data folder: effects from effects.txt, themes from music.txt.
class SoundGenerator {
 public:
  // False (logged) when a data file is missing or has a bad line.
  bool Load(const std::string& dataFolder);
  bool Has(std::string_view clip) const { return effects_.Find(clip) || music_.Find(clip); }
  bool IsMusic(std::string_view clip) const { return music_.Find(clip) != nullptr; }
  // The clip's samples; nothing (logged) when no recipe or theme has that name.
  std::optional<Signal> Make(std::string_view clip) const;
  // A theme's score, for reading it.
  std::optional<Score> Compose(std::string_view clip) const;
  // A theme with the loudness of each of its parts, for balancing it.
  std::optional<Signal> MakeTheme(std::string_view clip, ThemeRenderer::Levels& levels) const;

  const EffectBook& Effects() const { return effects_; }
  const MusicBook& Music() const { return music_; }

 private:
  EffectBook effects_;
  MusicBook music_;
};

}  // namespace soundgen
