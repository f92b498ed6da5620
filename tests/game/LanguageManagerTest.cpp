#include <gtest/gtest.h>

#include "Data/SaveData.h"
#include "Language/CsvReader.h"
#include "Language/LanguageManager.h"
#include "support/DataFixtures.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvReader, Fields) {
  const std::pair<const char*, Rows> cases[] = {
      {"a,b,c\n", {{"a", "b", "c"}}},
      {"KEY, spaced out ,\tx\r\nNEXT,y\r\n", {{"KEY", "spaced out", "x"}, {"NEXT", "y"}}},
      {"K,\"one, two\",\"say \"\"hi\"\"\"\n", {{"K", "one, two", "say \"hi\""}}},
      {"K,\"line one\r\nline two\",z\n", {{"K", "line one\nline two", "z"}}},
      {"K,,b\n", {{"K", "", "b"}}},   // an empty field before a comma counts
      {"K,a,\n", {{"K", "a"}}},       // an empty last field does not
      {"\n\n  \nK,a", {{"K", "a"}}},  // blank rows are skipped; no final line end needed
      {",en,de\n", {{"", "en", "de"}}},
      {"\xEF\xBB\xBFK,caf\xC3\xA9,\xE4\xB8\xAD\n", {{"K", "caf\xC3\xA9", "\xE4\xB8\xAD"}}},
      {"K,\"  kept  \"\n", {{"K", "  kept  "}}},
  };
  for (const auto& [text, rows] : cases) {
    const auto result = CsvReader::Parse(text);
    EXPECT_EQ(result.rows, rows) << text;
    EXPECT_TRUE(result.warnings.empty()) << text;
  }
  const auto open = CsvReader::Parse("K,\"never closed\nL,x");
  EXPECT_EQ(open.rows, (Rows{{"K", "never closed\nL,x"}}));
  EXPECT_EQ(open.warnings.size(), 1u);
}

class LanguageTest : public ::testing::Test {
 protected:
  LanguageTest()
      : language(saveData,
                 {",en,de,cn,jp,pr,es\n"
                  "HELLO,Hello,Hallo,你好,こんにちは,Olá,Hola\n"
                  "ONLY_EN,Just English\n"
                  "LIST,\"red, green, blue\",\"rot, grün, blau\"\n"
                  "DEAL,Deal # damage,Verursache # Schaden\n"
                  "RED,Red,Rot\n"
                  "WHO,It is #,Es ist #\n",
                  // A later file with its own (ignored) column order: read in the first file's order.
                  ",de,en\n"
                  "LATE,first column,second column\n"
                  "HELLO,Hi,Hallo\n"},
                 {"one.csv", "two.csv"}) {
    saveData.settings.locale = "en";
  }
  SaveData saveData;
  LanguageManager language;
};

TEST_F(LanguageTest, LooksUpTheCurrentLanguage) {
  EXPECT_EQ(LanguageManager::instance, &language);
  EXPECT_EQ(language.GetTranslation("LIST"), "red, green, blue");
  EXPECT_EQ(language.GetTranslation("LATE"), "first column");
  EXPECT_EQ(language.GetTranslation("HELLO"), "Hi");  // a later row replaces an earlier one
  saveData.settings.locale = "de";
  EXPECT_EQ(language.GetTranslation("LATE"), "second column");
  saveData.settings.locale = "cn";
  EXPECT_EQ(language.GetTranslation("HELLO"), "你好");
}

TEST_F(LanguageTest, MissingKeysAreLoggedAndEmpty) {
  for (const char* locale : {"de", "cn", "jp", "pr", "es"}) {
    saveData.settings.locale = locale;
    datatest::LogCapture log;
    EXPECT_EQ(language.GetTranslation("ONLY_EN"), "") << locale;
    EXPECT_TRUE(log.Contains("Missing key: ONLY_EN"));
  }
  saveData.settings.locale = "en";
  datatest::LogCapture log;
  EXPECT_EQ(language.GetTranslation("NOPE"), "");
  EXPECT_TRUE(log.Contains("Missing key: NOPE"));
  // Before a language is chosen nothing is missing: every text is simply empty.
  saveData.settings.locale = "";
  datatest::LogCapture quiet;
  EXPECT_EQ(language.GetTranslation("HELLO"), "");
  EXPECT_TRUE(quiet.Lines().empty());
}

TEST_F(LanguageTest, Templates) {
  const std::pair<const char*, const char*> cases[] = {
      {"{DEAL:3}", "Deal 3 damage"},
      {"{DEAL:1.5}", "Deal 1.5 damage"},
      {"{DEAL:-2}", "Deal -2 damage"},
      {"{WHO:RED}", "It is Red"},
      {"<color=#e40058>{HELLO}</color>!", "<color=#e40058>Hi</color>!"},
      {"{DEAL:3:9}. {HELLO}", "Deal 3 damage. Hi"},
      {"plain text", "plain text"},
  };
  for (auto [text, expected] : cases) EXPECT_EQ(language.TranslateTemplate(text), expected) << text;
  saveData.settings.locale = "de";
  EXPECT_EQ(language.TranslateTemplate("{WHO:RED}"), "Es ist Rot");
  EXPECT_EQ(LanguageManager::TemplateKeys("{DEAL:3} {WHO:RED}{HELLO}"),
            (std::vector<std::string>{"DEAL", "WHO", "RED", "HELLO"}));
}

TEST_F(LanguageTest, Fonts) {
  struct Case {
    const char* locale;
    const char* font;
    const char* expected;
  };
  language.displayFont = "display";
  language.latinDisplayFont = "latin-display";
  const Case cases[] = {
      {"en", "display", "display"},
      {"de", "display", "latin-display"},
      {"es", "display", "latin-display"},
      {"pr", "display", "latin-display"},
      {"de", "body", "body"},
      {"cn", "body", "wqy-zenhei"},
      {"jp", "display", "wqy-zenhei"},
      {"en", "body", "body"},
  };
  for (const auto& c : cases) {
    saveData.settings.locale = c.locale;
    EXPECT_EQ(language.GetFont(c.font), c.expected) << c.locale << " " << c.font;
  }
}

TEST_F(LanguageTest, OnlyTheFirstServiceReadsTheFiles) {
  SaveData other;
  LanguageManager second(other, {",en\nHELLO,Other\n"});
  EXPECT_EQ(LanguageManager::instance, &language);
  EXPECT_TRUE(second.GetLanguages().empty());
}

}  // namespace
