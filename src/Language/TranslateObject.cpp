/*
 * Compares the locale with six fixed codes once, at start; with no save or an unknown locale,
 * every object that is set gets hidden.
 */
#include "Language/TranslateObject.h"

#include "Data/SaveData.h"

void TranslateObject::Start() {
  const std::string locale = saveData ? saveData->settings.locale : std::string();
  const std::pair<const engine::Ref<engine::Node>*, const char*> objects[] = {
      {&enObj, "en"}, {&deObj, "de"}, {&cnObj, "cn"}, {&jpObj, "jp"}, {&prObj, "pr"}, {&esObj, "es"}};
  for (const auto& [object, code] : objects) {
    if (*object) (*object)->SetActive(locale == code);
  }
}
