/*
 * Keeps recent announcements in a fixed ring, with a cursor counted back from the newest. Add
 * resets that cursor, and Step and Newest move it and read through At.
 */
#include "engine/access/SpeechHistory.h"

#include <algorithm>

namespace engine {

namespace {
const std::string kNothing;
}

void SpeechHistory::Add(std::string_view text) {
  if (text.empty() || replaying_) return;
  newest_ = size_ == 0 ? 0 : (newest_ + 1) % kCapacity;
  entries_[newest_].assign(text);
  size_ = std::min(size_ + 1, kCapacity);
  cursor_ = 0;
}

const std::string& SpeechHistory::At(std::size_t back) const {
  if (back >= size_) return kNothing;
  // The capacity is added first to keep the unsigned index from going below zero: newest 2 and
  // back 5 give 47.
  return entries_[(newest_ + kCapacity - back) % kCapacity];
}

const std::string* SpeechHistory::Newest() {
  if (size_ == 0) return nullptr;
  cursor_ = 0;
  return &At(0);
}

const std::string* SpeechHistory::Step(int steps) {
  if (size_ == 0) return nullptr;
  // Signed, so stepping newer than the newest goes negative and is clamped to 0.
  const long moved = static_cast<long>(cursor_) + steps;
  cursor_ = static_cast<std::size_t>(std::clamp(moved, 0L, static_cast<long>(size_) - 1));
  return &At(cursor_);
}

void SpeechHistory::Clear() {
  size_ = 0;
  newest_ = 0;
  cursor_ = 0;
}

}  // namespace engine
