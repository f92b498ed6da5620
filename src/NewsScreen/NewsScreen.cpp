/*
 * Wires the news screen's buttons, fills the battle boxes and, while the sector's first battle is
 * still to come, plays a report about the boss. News is a routine that starts a second one for the
 * typing, whose handle stays in typing_ so that Next can end the report before the boss overlay
 * opens. With a screen reader active the report appears at once, without typing or waits.
 */
#include "NewsScreen/NewsScreen.h"

#include "Data/SaveData.h"
#include "NewsScreen/BattleBox.h"
#include "NewsScreen/BossOverlay.h"
#include "UI/Animation.h"
#include "UI/Display.h"
#include "UI/ImageAnimation.h"
#include "Utils/CardUtils.h"
#include "Utils/Utils.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/Log.h"

void NewsScreen::Start() {
  Display::OnClick(nextButton, [this] { Next(); });
  Display::OnClick(optionsButton, [this] {
    if (optionsOverlay) optionsOverlay();
  });
  Display::OnClick(bossInfoButton, [this] {
    if (bossOverlay) bossOverlay->Open();
  });
  Display::OnClick(acceptButton, [this] {
    if (bossOverlay) bossOverlay->Close();
  });
  if (saveData) Display::SetText(sectorText, CardUtils::Translate("SECTOR") + ":" + SectorNumber(*saveData));
  RenderBoxes();
  Display::Show(newsBox, false);
  if (saveData && saveData->GetData().battle == 0) {
    // A report about nobody would read "Breaking news:  has been sighted".
    if (saveData->GetCurrentBoss().empty())
      engine::Log::Error("No boss in sector ", SectorNumber(*saveData), " of the run; no news report");
    else
      StartRoutine(News());
  }
}

void NewsScreen::RenderBoxes() {
  if (!saveData) return;
  for (size_t i = 0; i < battleBoxes.size(); ++i)
    if (BattleBox* box = battleBoxes[i].Get()) box->Init(*saveData, static_cast<int>(i));
}

void NewsScreen::Next() {
  StopAllRoutines();
  if (typing_) StopRoutine(typing_);
  typing_ = {};
  Display::Show(newsBox, false);
  if (bossOverlay) bossOverlay->Open();
}

std::string NewsScreen::SectorNumber(const SaveData& saveData) {
  // Widened before the addition, so the sum can't overflow an int; zone 0 reads "1".
  return std::to_string(static_cast<long long>(saveData.GetData().zone) + 1);
}

std::string NewsScreen::GetNewsText(const SaveData& saveData) {
  const std::string boss = saveData.GetCurrentBoss();
  std::string text = CardUtils::Translate("BOSS_SPOTTED");
  // The boss is a translation key, used here and again with "_DESCRIPTION" added. The colour tags
  // are meant for the label; News strips them for a screen reader.
  text = CardUtils::ReplaceAll(text, "{BOSS}", "<color=#f8b800>" + CardUtils::Translate(boss) + "</color>");
  text = CardUtils::ReplaceAll(text, "{SECTOR}", SectorNumber(saveData));
  text += "\n\n" + CardUtils::Translate(boss + "_DESCRIPTION");
  if (boss != "THE_PHANTOM") text += "\n\n" + CardUtils::Translate("STAY_TUNED");
  return text;
}

engine::Routine NewsScreen::News() {
  Display::Show(newsBox, true);
  if (anchorAnimation) anchorAnimation->GetNode().SetActive(false);
  const bool reader = engine::ScreenReader::Get().IsActive();
  if (!reader) co_await engine::Wait(0.2);
  const std::string text = saveData ? GetNewsText(*saveData) : std::string();
  if (!reader) {
    typing_ = StartRoutine(Animation::Text(newsText.Get(), text));
    if (ImageAnimation* picture = newsAnimation.Get()) {
      picture->Play();
      // Lasts one pass of the picture while the text goes on typing: 12 sprites at 8 fps take 1.5
      // seconds. An fps of zero or less counts as 1, which avoids a division by zero.
      co_await engine::Wait(static_cast<double>(picture->sprites.size()) / std::max(picture->fps, 1));
    }
  } else {
    Display::SetText(newsText, Utils::StripTags(text));
  }
  if (ImageAnimation* anchor = anchorAnimation.Get()) {
    anchor->GetNode().SetActive(true);
    anchor->Play();
  }
}
