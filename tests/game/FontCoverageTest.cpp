// The built fonts are cut down to the characters the game uses: every character of every text, in
// every language, must still be drawn by the very font a label of that language asks for (a glyph
// taken from the other font would look out of place beside its neighbours).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/SaveData.h"
#include "Language/LanguageManager.h"
#include "engine/render/TtfFontProvider.h"
#include "engine/ui/RichText.h"

namespace {

TEST(FontCoverage, EveryCharacterOfEveryTextHasAGlyph) {
  engine::TtfFontProvider fonts;
  ASSERT_TRUE(fonts.LoadGameFonts(VEX_TEST_RESOURCES "/Fonts"));
  std::vector<std::string> texts, names;
  LanguageManager::ReadFolder(VEX_TEST_RESOURCES "/Language", texts, names);
  ASSERT_FALSE(texts.empty());
  SaveData save;
  LanguageManager language(save, texts, names);
  ASSERT_EQ(language.GetLanguages().size(), 6u);

  for (const LanguageGroup& group : language.GetLanguages()) {
    save.settings.locale = group.locale;
    // Labels are in the body font or the display font; both map through the language's rule.
    for (const std::string& own : {language.displayFont, std::string("unifont")}) {
      const int font = fonts.FindFont(language.GetFont(own));
      ASSERT_GE(font, 0) << group.locale;
      std::vector<std::string> missing;
      for (const auto& [key, text] : group.values) {
        for (size_t at = 0; at < text.size();) {
          const char32_t c = engine::RichText::DecodeUtf8(text, at);
          if (c < 0x20) continue;
          if (fonts.ResolveGlyph(font, c) != font) missing.push_back(key + " U+" + std::to_string(c));
        }
      }
      EXPECT_TRUE(missing.empty()) << group.locale << ": " << missing.size()
                                   << " characters without a glyph, "
                                   << "first " << (missing.empty() ? std::string() : missing.front());
    }
  }
}

}  // namespace
