#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The last announcements a reader made, newest first, for a player who missed one: the review
// keys say the newest again or step back and forth through the older ones. Replaying one does
// not add it again, so stepping back walks what was really said.
class SpeechHistory {
 public:
  static constexpr std::size_t kCapacity = 50;

  // Remembers `text` (nothing for empty text or while a replay is being said) and puts the
  // review cursor back on it.
  void Add(std::string_view text);
  std::size_t Size() const { return size_; }
  // The announcement `back` steps before the newest (0 is the newest); empty past the oldest.
  const std::string& At(std::size_t back) const;
  // The newest announcement, and the cursor on it; null for an empty history.
  const std::string* Newest();
  // Moves the cursor `steps` toward older announcements (negative: newer), stopping at either
  // end, and gives the one it is on; null for an empty history.
  const std::string* Step(int steps);
  std::size_t GetCursor() const { return cursor_; }
  void Clear();

  // While one lives, what is said is a replay and is not remembered.
  class Replay {
   public:
    explicit Replay(SpeechHistory& history) : history_(history) { history_.replaying_ = true; }
    ~Replay() { history_.replaying_ = false; }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

   private:
    SpeechHistory& history_;
  };

 private:
  // A ring: entries keep their storage, so a full history reuses it.
  std::array<std::string, kCapacity> entries_;
  std::size_t newest_ = 0;  // index of the newest entry
  std::size_t size_ = 0;
  std::size_t cursor_ = 0;  // steps back from the newest
  bool replaying_ = false;
};

}  // namespace engine
