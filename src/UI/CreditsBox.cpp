/*
 * Fills one credits box with its picture, title and line of text.
 */
#include "UI/CreditsBox.h"

#include "UI/Display.h"

void CreditsBox::Init(std::string_view sprite, std::string_view titleText, std::string_view subText) {
  Display::SetSprite(image, sprite);
  Display::SetText(title, titleText);
  Display::SetText(text, subText);
}
