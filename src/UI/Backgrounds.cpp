/*
 * Shows the picture at the saved index, or the first without a save, and scales the backdrop to
 * the canvas.
 */
#include "UI/Backgrounds.h"

#include "Data/SaveData.h"
#include "UI/Display.h"

void Backgrounds::Start() {
  const int index = saveData ? saveData->GetData().bgIndex : 0;
  for (size_t i = 0; i < backgrounds.size(); ++i) Display::Show(backgrounds[i], static_cast<int>(i) == index);
  if (canvasRect && rectTransform) {
    // A canvas 648 high gives 648 / 324 + 0.2 = 2.2.
    const float scale = ScaleFor(canvasRect->GetSize().y);
    rectTransform->localScale = {scale, scale, 1};
  }
}
