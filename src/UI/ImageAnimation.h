#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// Flips through sprites at a frame rate; removes its object at the end unless it loops.
class ImageAnimation : public engine::Behaviour {
 public:
  std::vector<std::string> sprites;
  engine::Node* image = nullptr;  // the node showing the frames; this node when unset
  int fps = 10;
  bool loop = false;
  bool autoStart = true;
  int loopedFrame = 0;
  bool destroyOnEnd = true;

  void OnEnable() override;
  void OnDisable() override;
  void Play();
  void Stop();
  int GetFrame() const { return frame_; }

 private:
  engine::Routine Animate();
  void ShowFrame(int index);
  engine::RoutineHandle running_;
  int frame_ = 0;
};
