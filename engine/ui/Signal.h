#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// What AddListener hands back, to remove that one listener later.
struct ListenerHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// A list of listeners called in the order they were added. Listeners may add or remove listeners
// while it is being invoked: removed ones are not called again, added ones wait for the next call.
// A copy starts empty: listeners capture the objects that wired them, and a copied button (a card
// made from a template) is wired again by whoever owns the copy.
template <typename... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  ListenerHandle AddListener(std::function<void(Args...)> listener) {
    if (!listener) return {};
    entries_.push_back(std::make_unique<Entry>(Entry{nextId_, std::move(listener)}));
    return {nextId_++};
  }
  void RemoveListener(ListenerHandle handle) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i]->id != handle.id || handle.id == 0) continue;
      if (invoking_ > 0) {
        entries_[i]->id = 0;  // dropped after the call in progress
        holes_ = true;
      } else {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }
  void RemoveAllListeners() {
    if (invoking_ > 0) {
      for (auto& entry : entries_) entry->id = 0;
      holes_ = true;
    } else {
      entries_.clear();
    }
  }
  size_t GetListenerCount() const {
    size_t count = 0;
    for (const auto& entry : entries_) count += entry->id != 0;
    return count;
  }

  void Invoke(Args... args) {
    const size_t count = entries_.size();
    ++invoking_;
    for (size_t i = 0; i < count; ++i) {
      // Entries live on the heap, so a listener that adds listeners does not move itself.
      Entry& entry = *entries_[i];
      if (entry.id != 0) entry.listener(args...);
    }
    if (--invoking_ == 0 && holes_) {
      std::erase_if(entries_, [](const auto& entry) { return entry->id == 0; });
      holes_ = false;
    }
  }

 private:
  struct Entry {
    uint64_t id;
    std::function<void(Args...)> listener;
  };
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  int invoking_ = 0;
  bool holes_ = false;
};

}  // namespace engine
