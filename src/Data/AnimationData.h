#pragma once

#include <memory>
#include <string>

// A pair of one-shot visual effects for an attack or status, with the sound of the hit. The visual
// templates are named; an empty name means no template.
class AnimationData {
 public:
  const std::string& GetName() const { return name; }
  const std::string& GetSourceAnimation() const { return sourceAnimation; }
  const std::string& GetTargetAnimation() const { return targetAnimation; }
  const std::string& GetSoundEffect() const { return soundEffect; }

  std::string name;
  std::string sourceAnimation;
  std::string targetAnimation;
  std::string soundEffect;
};

using AnimationDataPtr = std::shared_ptr<const AnimationData>;
