#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// In-place list helpers used across the game. Shuffle draws from the program's one generator, one
// draw per step in index order, so seeded runs stay reproducible.
class IListExtensions {
 public:
  template <typename T>
  static void Shuffle(std::vector<T>& ts) {
    const int count = static_cast<int>(ts.size());
    for (int i = 0; i + 1 < count; ++i) {
      const int j = engine::Random::Range(i, count);
      if (i != j) std::swap(ts[i], ts[j]);
    }
  }
  // The same shuffle drawing from another stream (a view's: `engine::Random::Presentation()`).
  template <typename T>
  static void Shuffle(std::vector<T>& ts, engine::RandomStream& stream) {
    const int count = static_cast<int>(ts.size());
    for (int i = 0; i + 1 < count; ++i) {
      const int j = stream.Range(i, count);
      if (i != j) std::swap(ts[i], ts[j]);
    }
  }

  // Takes the element at oldIndex out and inserts it at newIndex (an index of the shortened list).
  template <typename T>
  static void Move(std::vector<T>& list, std::size_t oldIndex, std::size_t newIndex) {
    if (oldIndex >= list.size()) return;
    T item = std::move(list[oldIndex]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(oldIndex));
    if (newIndex > list.size()) newIndex = list.size();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(newIndex), std::move(item));
  }

  template <typename T>
  static void MoveToTop(std::vector<T>& list, std::size_t index) {
    Move(list, index, 0);
  }

  template <typename T>
  static void MoveToBottom(std::vector<T>& list, std::size_t index) {
    if (index < list.size()) Move(list, index, list.size() - 1);
  }

  // The element with the greatest projection; ties keep the earliest. Throws on an empty list.
  template <typename T, typename Projection>
  static T& FindMax(std::vector<T>& list, Projection projection) {
    if (list.empty()) throw std::out_of_range("Empty list");
    long long best = -1;
    std::size_t chosen = 0;
    bool found = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const long long value = static_cast<long long>(projection(list[i]));
      if (value > best) best = value, chosen = i, found = true;
    }
    // Projections are counts and never negative; should one be, the first element is still chosen.
    return list[found ? chosen : 0];
  }
};
