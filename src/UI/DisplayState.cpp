/*
 * Keeps at most one routine per channel: Animate kills the channel's old routine first and starts
 * nothing while the behaviour is inactive.
 */
#include "UI/DisplayState.h"

void DisplayState::Animate(Channel channel, engine::Routine routine) {
  Kill(channel);
  if (!IsActiveAndEnabled()) return;
  running_[channel] = StartRoutine(std::move(routine));
}

void DisplayState::Kill(Channel channel) {
  if (running_[channel]) StopRoutine(running_[channel]);
  running_[channel] = {};
}

void DisplayState::KillAll() {
  for (int i = 0; i < CHANNELS; ++i) Kill(static_cast<Channel>(i));
}
