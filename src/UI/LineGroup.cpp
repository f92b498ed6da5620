/*
 * Switches nine lines on and off by row and index, flattened to one array position.
 */
#include "UI/LineGroup.h"

#include "engine/core/Node.h"

void LineGroup::ShowRow(int row, int index) {
  const int line = index + 3 * row;
  // Row 2, index 1 gives 1 + 3 * 2 = 7; a result outside 0 to 8 is ignored.
  if (line < 0 || line >= 9) return;
  if (lines[static_cast<size_t>(line)]) lines[static_cast<size_t>(line)]->SetActive(true);
}

void LineGroup::HideRow(int row) {
  for (int i = 0; i < 3; ++i) {
    const int line = i + 3 * row;
    if (line >= 0 && line < 9 && lines[static_cast<size_t>(line)])
      lines[static_cast<size_t>(line)]->SetActive(false);
  }
}

void LineGroup::HideAll() {
  for (auto& line : lines)
    if (line) line->SetActive(false);
}

bool LineGroup::IsShown(int row, int index) const {
  const int line = index + 3 * row;
  if (line < 0 || line >= 9 || !lines[static_cast<size_t>(line)]) return false;
  // Reads the line's own flag, so a hidden parent does not count.
  return lines[static_cast<size_t>(line)]->IsActiveSelf();
}
