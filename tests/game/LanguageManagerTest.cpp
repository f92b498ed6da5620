/*
 * Follows a text from its CSV source to the label that shows it: lines are split into fields,
 * checked for faults and stored per language, then looked up by key, filled into templates and
 * written to labels in a font that suits the language. The manager reads settings.locale from the
 * SaveData it was built with at each lookup, so a test changes language by assigning that field.
 * Only the first living manager loads its files and becomes LanguageManager::instance, so one
 * test's manager has to be gone before the next is built.
 */
#include <gtest/gtest.h>

#include "Data/SaveData.h"
#include "Language/CsvReader.h"
#include "Language/LanguageManager.h"
#include "Language/TranslateObject.h"
#include "Language/TranslateText.h"
#include "engine/core/World.h"
#include "support/DataFixtures.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvReader, Fields) {
  // Each input is paired with the exact rows it must give. Blanks around a field are trimmed, even
  // inside quotes, and a leading UTF-8 byte order mark is dropped; otherwise it would become part
  // of the first key.
  const std::pair<const char*, Rows> cases[] = {
      {"a,b,c\n", {{"a", "b", "c"}}},
      {"KEY, spaced out ,\tx\r\nNEXT,y\r\n", {{"KEY", "spaced out", "x"}, {"NEXT", "y"}}},
      {"K,\"one, two\",z\n", {{"K", "one, two", "z"}}},
      {"K,\"say \"\"hi\"\"\"\n", {{"K", "say hi"}}},  // quotes only toggle: a doubled one is nothing
      {"K,,b\n", {{"K", "", "b"}}},                   // an empty field before a comma counts
      {"K,a,\n", {{"K", "a"}}},                       // an empty last field does not
      {"\n\n  \nK,a", {{"K", "a"}}},                  // blank rows are skipped; no final line end needed
      {",en,de\n", {{"", "en", "de"}}},
      {"\xEF\xBB\xBFK,caf\xC3\xA9,\xE4\xB8\xAD\n", {{"K", "caf\xC3\xA9", "\xE4\xB8\xAD"}}},
      {"K,\"  trimmed  \"\n", {{"K", "trimmed"}}},
  };
  for (const auto& [text, rows] : cases) {
    const auto result = CsvReader::Parse(text);
    EXPECT_EQ(result.rows, rows) << text;
    EXPECT_TRUE(result.warnings.empty()) << text;
  }
  // A row never spans lines: an open quote ends with its line.
  const auto open = CsvReader::Parse("K,\"never, closed\nL,x");
  // The line end closes the quote, so the comma stays inside the field and L still starts a row of
  // its own; the fault costs one warning, not the rest of the file.
  EXPECT_EQ(open.rows, (Rows{{"K", "never, closed"}, {"L", "x"}}));
  EXPECT_EQ(open.warnings.size(), 1u);
}

// What would show wrong texts is named by file and line, and logged once as it is read.
TEST(LanguageFiles, FaultsAreNamedByFileAndLine) {
  struct Case {
    // The contents of one.csv and, where a second string is given, of two.csv.
    std::vector<std::string> files;
    const char* expected;  // file: line N: message
  };
  const Case cases[] = {
      {{",en,de\nA,a,b\nB,\"open,x\n"}, "one.csv: line 3: a quote opened on this line is never closed"},
      {{",en,de\n\nC,one, two,zwei\n"}, "one.csv: line 3: the key C has 3 texts for 2 languages"},
      {{"A,a\nB,b\n,en\n"}, "one.csv: line 1: the key A comes before any header row"},
      {{",\n"}, "one.csv: line 1: the header row names no languages"},
      {{",en,de\n", "\n,de,en\nA,a,b\n"},
       "two.csv: line 2: the columns are de, en, not en, de as in the first file"},
      {{",en\nA,a\n", ",en\nB,b\nA,c\n"},
       "two.csv: line 3: the key A is defined again (first in one.csv line 2)"},
      {{",en\nA,a\nB,b\nA,c\n"}, "one.csv: line 4: the key A is defined again (first in one.csv line 2)"},
  };
  for (const auto& c : cases) {
    SaveData saveData;
    // The capture has to exist before the manager, which reads its files and logs their faults
    // while it is being built.
    datatest::LogCapture log;
    LanguageManager language(saveData, c.files, {"one.csv", "two.csv"});
    ASSERT_EQ(language.GetFileProblems().size(), 1u) << c.expected;
    // Found at position 0 means the report begins with the expected words; more may follow them.
    EXPECT_EQ(language.GetFileProblems()[0].ToString().find(c.expected), 0u)
        << language.GetFileProblems()[0].ToString();
    EXPECT_EQ(log.Lines().size(), 1u) << c.expected;
  }
  // Rows with fewer texts than languages are allowed: the other languages miss the key.
  SaveData saveData;
  LanguageManager fine(saveData, {",en,de\nA,a\nB,b,c\n"});
  EXPECT_TRUE(fine.GetFileProblems().empty());
}

class LanguageTest : public ::testing::Test {
 protected:
  // HELLO is defined in both files on purpose. The fault is recorded but loading goes on, so the
  // tests see the later row's texts for en and de and the first file's texts for the other
  // languages.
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
                  // Its second row defines a key again, a fault the content check refuses.
                  ",de,en\n"
                  "LATE,first column,second column\n"
                  "HELLO,Hi,Hallo\n"},
                 {"one.csv", "two.csv"}) {
    saveData.settings.locale = "en";
  }
  // Declared before language because members are built in this order and the manager's constructor
  // is handed saveData.
  SaveData saveData;
  LanguageManager language;
};

TEST_F(LanguageTest, LooksUpTheCurrentLanguage) {
  EXPECT_EQ(LanguageManager::instance, &language);
  EXPECT_EQ(language.GetTranslation("LIST"), "red, green, blue");
  EXPECT_EQ(language.GetTranslation("LATE"), "first column");
  EXPECT_EQ(language.GetTranslation("HELLO"), "Hi");  // a later row replaces an earlier one
  saveData.settings.locale = "de";
  // The second file's header calls this column en, but cells are matched by position to the first
  // file's order en, de, so the second cell is German.
  EXPECT_EQ(language.GetTranslation("LATE"), "second column");
  saveData.settings.locale = "cn";
  // The later HELLO row has only two texts, so it leaves the Chinese one from the first file in
  // place.
  EXPECT_EQ(language.GetTranslation("HELLO"), "你好");
}

TEST_F(LanguageTest, MissingKeysAreLoggedAndEmpty) {
  for (const char* locale : {"de", "cn", "jp", "pr", "es"}) {
    saveData.settings.locale = locale;
    // A fresh capture for each locale, so that a line logged for an earlier one cannot satisfy the
    // check.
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

// The parts after a key's colon replace the # in its text. A part that is itself a key, like RED,
// is translated first, while a number goes in as written; with a single # in DEAL, the 9 of
// {DEAL:3:9} is dropped.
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
  // Arguments are listed only when they can be keys: RED is, the number 3 is not.
  EXPECT_EQ(LanguageManager::TemplateKeys("{DEAL:3} {WHO:RED}{HELLO}"),
            (std::vector<std::string>{"DEAL", "WHO", "RED", "HELLO"}));
}

// German, Spanish and Portuguese swap only the display font and leave others alone, English swaps
// nothing, and Chinese and Japanese get wqy-zenhei whichever of the two fonts is asked for.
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

// The world belongs to the derived class, so it and its labels are destroyed before the manager
// and save data of the base.
class LanguageComponentTest : public LanguageTest {
 protected:
  engine::World world;
};

TEST_F(LanguageComponentTest, KeyLabelsFollowTheLanguageAndObjectsTheLocale) {
  language.displayFont = "display";
  language.latinDisplayFont = "latin-display";
  engine::Node& shown = world.CreateNode("Shown");
  auto& label = shown.AddComponent<engine::Text>();
  label.SetText("HELLO");
  label.SetFont("display");
  // No key is set here: the component takes the label's text, HELLO, as its key when it starts.
  auto& key = shown.AddComponent<TranslateText>();
  engine::Node& hidden = world.CreateNode("Hidden");
  hidden.SetActive(false);
  hidden.AddComponent<engine::Text>().SetText("RED");
  hidden.AddComponent<TranslateText>();
  engine::Node& written = world.CreateNode("Written");
  written.AddComponent<engine::Text>().SetText("42");
  written.AddComponent<TranslateText>().autoTranslate = false;

  auto& flags = world.CreateNode("Flags").AddComponent<TranslateObject>();
  flags.saveData = &saveData;
  engine::Node* flag[2] = {&world.CreateNode("En"), &world.CreateNode("De")};
  flags.enObj = flag[0];
  flags.deObj = flag[1];
  saveData.settings.locale = "de";
  // The first step starts the active components, so the locale must be set before it for the
  // labels to begin in German.
  world.Step(0);

  EXPECT_EQ(key.key, "HELLO");
  EXPECT_EQ(label.GetText(), "Hallo");
  EXPECT_EQ(label.GetFont(), "latin-display");
  EXPECT_EQ(written.GetComponent<engine::Text>()->GetText(), "42") << "code writes this one";
  EXPECT_FALSE(flag[0]->IsActiveSelf());
  EXPECT_TRUE(flag[1]->IsActiveSelf());

  saveData.settings.locale = "en";
  TranslateText::UpdateAll(world);
  EXPECT_EQ(label.GetText(), "Hi");
  // The font is worked out from the one the label had at first. Mapping the current latin-display
  // again would never lead back to display.
  EXPECT_EQ(label.GetFont(), "display") << "back to the label's own font";
  EXPECT_EQ(hidden.GetComponent<engine::Text>()->GetText(), "RED") << "an inactive label waits for its start";
  // Activation lets the label start in the next step, and only then does it read RED as its key.
  hidden.SetActive(true);
  world.Step(0);
  EXPECT_EQ(hidden.GetComponent<engine::Text>()->GetText(), "Red");
}
