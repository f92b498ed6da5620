/*
 * Runs the sector's news screen: Start wires the buttons, fills the battle boxes and, before the
 * sector's first battle, starts the News routine. News shows the report in timed steps, and Next
 * can cut it short at any of them and move on to the boss preview. Both share newsBox and the
 * typing_ handle. saveData must be set before Start for the sector text, boxes and report to
 * appear.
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
  if (saveData)
    Display::SetText(sectorText,
                     CardUtils::Translate("SECTOR") + ":" + std::to_string(saveData->GetData().zone + 1));
  RenderBoxes();
  Display::Show(newsBox, false);
  if (saveData && saveData->GetData().battle == 0) StartRoutine(News());
}

void NewsScreen::RenderBoxes() {
  if (!saveData) return;
  for (size_t i = 0; i < battleBoxes.size(); ++i)
    if (BattleBox* box = battleBoxes[i].Get()) box->Init(*saveData, static_cast<int>(i));
}

void NewsScreen::Next() {
  // Stops News even in the middle of a wait, so it cannot bring up the anchor once the report is
  // closed.
  StopAllRoutines();
  if (typing_) StopRoutine(typing_);
  typing_ = {};
  Display::Show(newsBox, false);
  if (bossOverlay) bossOverlay->Open();
}

std::string NewsScreen::GetNewsText(const SaveData& saveData) {
  const std::string boss = saveData.GetCurrentBoss();
  std::string text = CardUtils::Translate("BOSS_SPOTTED");
  text = CardUtils::ReplaceAll(text, "{BOSS}", "<color=#f8b800>" + CardUtils::Translate(boss) + "</color>");
  // zone counts from 0 while the player sees sectors from 1.
  text = CardUtils::ReplaceAll(text, "{SECTOR}", std::to_string(saveData.GetData().zone + 1));
  text += "\n\n" + CardUtils::Translate(boss + "_DESCRIPTION");
  if (boss != "THE_PHANTOM") text += "\n\n" + CardUtils::Translate("STAY_TUNED");
  return text;
}

engine::Routine NewsScreen::News() {
  Display::Show(newsBox, true);
  if (anchorAnimation) anchorAnimation->GetNode().SetActive(false);
  // With a screen reader the delay, typing and picture are skipped, and the whole text is set at
  // once without its colour tags.
  const bool reader = engine::ScreenReader::Get().IsActive();
  if (!reader) co_await engine::Wait(0.2);
  const std::string text = saveData ? GetNewsText(*saveData) : std::string();
  if (!reader) {
    typing_ = StartRoutine(Animation::Text(newsText.Get(), text));
    if (ImageAnimation* picture = newsAnimation.Get()) {
      picture->Play();
      // Waits for one pass of the picture: 12 sprites at 6 fps take 2 seconds. An fps of 0 counts
      // as 1, which avoids dividing by zero.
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
