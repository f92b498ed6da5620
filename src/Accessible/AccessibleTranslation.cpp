/*
 * Translates the template once and writes the result to the label and the button, skipping an
 * unset node and turning off its own label.
 */
#include "Accessible/AccessibleTranslation.h"

#include "Utils/CardUtils.h"
#include "engine/access/AccessibleElement.h"

void AccessibleTranslation::Start() {
  const std::string spoken = CardUtils::TranslateTemplate(templateText);
  for (const auto* target : {&accessibleLabel, &accessibleButton}) {
    if (!*target) continue;
    auto& element = engine::AccessibleElement::Of(**target);
    element.text = spoken;
    element.readOwnLabel = false;
  }
}
