/*
 * Previews the current boss, whose name comes from the save data and whose record comes from the
 * CollectionManager. Open fills in name, picture and effect text before it shows root, and Close
 * hides root again. The visibility of root is the only open state, so IsOpen asks the display and
 * no flag has to be kept in step.
 */
#include "NewsScreen/BossOverlay.h"

#include <vector>

#include "AudioManager/AudioManager.h"
#include "Data/SaveData.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "engine/core/Log.h"

namespace {

// Empty fields are kept, so positions stay fixed: "a||b" gives "a", "" and "b". Text without the
// separator comes back as one field.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> fields;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    fields.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return fields;
    from = at + 1;
  }
}

}  // namespace

void BossOverlay::Start() {
  Display::OnClick(closeButton, [this] { Close(); });
}

bool BossOverlay::IsOpen() const {
  return Display::IsShown(root);
}

std::string BossOverlay::GetEffectText(const SaveData& saveData) {
  CollectionManager* catalog = CollectionManager::instance;
  if (!catalog) return {};
  EnemyDataPtr boss = catalog->GetEnemyData(saveData.GetCurrentBoss());
  if (!boss) return {};
  if (!boss->GetEffects().empty()) {
    const auto& effect = boss->GetEffects().front();
    return effect ? CardUtils::TranslateTemplate(effect->GetDescription()) : std::string();
  }
  const auto& zones = saveData.GetData().zones;
  if (zones.empty()) return {};
  // Fields 1 and 3 of the last zone entry name the effects: "x|A|y|B" gives the text of A, then ".
  // ", then the text of B. A missing field counts as empty text.
  const std::vector<std::string> fields = Split(zones.back(), '|');
  auto describe = [catalog, &fields](size_t field) {
    if (field >= fields.size()) return std::string();
    CardEffectPtr effect = catalog->GetEnemyImplant(fields[field]);
    if (!effect) {
      engine::Log::Error("Cannot find boss effect ", fields[field]);
      return std::string();
    }
    return CardUtils::TranslateTemplate(effect->GetDescription());
  };
  return describe(1) + ". " + describe(3);
}

void BossOverlay::Open() {
  if (!saveData) return;
  const std::string name = saveData->GetCurrentBoss();
  EnemyDataPtr boss = CollectionManager::instance ? CollectionManager::instance->GetEnemyData(name) : nullptr;
  // An unknown boss returns before anything is touched, so the overlay keeps its earlier content
  // and visibility.
  if (!boss) {
    engine::Log::Error("Cannot find the boss ", name);
    return;
  }
  Display::SetText(bossName, CardUtils::Translate(boss->GetName()));
  Display::SetSprite(bossImage, boss->GetPortrait());
  Display::SetText(bossEffect, GetEffectText(*saveData));
  AudioManager::PlaySound("Popup");
  Display::Show(root, true);
}

void BossOverlay::Close() {
  Display::Show(root, false);
}
