/*
 * Pages through the four battle boxes. The buttons move index one step, held within 0 to 3, and
 * ShowBox then redraws boxes, markers and buttons from it, so it must follow every change of
 * index.
 */
#include "NewsScreen/BattleBoxCarousel.h"

#include <algorithm>

#include "Data/SaveData.h"
#include "NewsScreen/BattleBox.h"
#include "UI/Display.h"

void BattleBoxCarousel::Start() {
  Display::OnClick(previousButton, [this] { LastBox(); });
  Display::OnClick(nextButton, [this] { NextBox(); });
  index = saveData ? std::clamp(saveData->GetData().battle, 0, 3) : 0;
  // Battles before the current one are won: with battle 2, icons 0 and 1 are checked.
  for (size_t i = 0; i < checkIcons.size(); ++i) Display::Show(checkIcons[i], static_cast<int>(i) < index);
  ShowBox();
}

void BattleBoxCarousel::NextBox() {
  index = std::min(index + 1, 3);
  ShowBox();
}

void BattleBoxCarousel::LastBox() {
  index = std::max(index - 1, 0);
  ShowBox();
}

void BattleBoxCarousel::ShowBox() {
  for (size_t i = 0; i < boxes.size(); ++i) {
    const bool shown = static_cast<int>(i) == index;
    if (BattleBox* box = boxes[i].Get()) box->GetNode().SetActive(shown);
    Display::Show(selected[i], shown);
  }
  Display::SetInteractable(previousButton, index > 0);
  Display::SetInteractable(nextButton, index < 3);
}
