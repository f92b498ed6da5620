/*
 * Tells the story page by page: ShowPage puts up the page in `index`, HandleNext moves it on, and
 * after the last page the scene changes. Normally a routine types the text out; with a screen
 * reader active the whole page is set and spoken at once, without its tags.
 */
#include "UI/IntroScreen.h"

#include <algorithm>

#include "Data/SaveData.h"
#include "Data/SaveJson.h"
#include "States/SceneExit.h"
#include "UI/Animation.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/Utils.h"
#include "engine/access/ScreenReader.h"

std::string IntroScreen::PageText(int page) {
  switch (page) {
    case 1:
      return CardUtils::Translate("INTRO_1");
    case 2:
      return CardUtils::Translate("INTRO_2");
    case 3:
      return CardUtils::TranslateTemplate("{INTRO_3}");
    case 4:
      return CardUtils::TranslateTemplate("{INTRO_4}");
    default:
      return {};
  }
}

void IntroScreen::Start() {
  if (saveData) {
    // Stored with the next save, like every hint seen.
    auto& tutorials = saveData->settings.tutorials;
    SaveJson::AddOnce(tutorials, "story", "seen hints");
  }
  Display::OnClick(nextButton, [this] { HandleNext(); });
  ShowPage();
}

void IntroScreen::ShowPage() {
  // Pages count from one and pictures from zero, so picture 0 belongs to page 1.
  for (size_t i = 0; i < pictures.size(); ++i) Display::Show(pictures[i], static_cast<int>(i) + 1 == index);
  if (engine::ScreenReader::Get().IsActive()) {
    const std::string page = Utils::StripTags(PageText(index));
    Display::SetText(text, page);
    engine::ScreenReader::Get().Speak(page, true);
    return;
  }
  Display::SetText(text, "");
  animation_ = StartRoutine(AnimateText());
}

engine::Routine IntroScreen::AnimateText() {
  if (index == 1) co_await engine::Wait(1);
  co_await Animation::Text(text.Get(), PageText(index));
}

void IntroScreen::HandleNext() {
  if (leaving_) return;
  // The old routine must end before `index` changes: it reads `index` after its wait and writes
  // the same label as the next page's routine.
  StopRoutine(animation_);
  if (index == kPages) {
    leaving_ = true;
    Display::SetInteractable(nextButton, false);
    SceneExit::Exit(GetWorld(), "NewsScene");
    return;
  }
  ++index;
  ShowPage();
}
