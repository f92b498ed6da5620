#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Language/LanguageGroup.h"
#include "engine/content/ContentProblems.h"

class SaveData;

// Every shown or spoken text is a key looked up here, in the language of `settings.locale`. The
// tables are read once from comma-separated language files: a header row (first field empty) names
// the locale of each column, every other row is a key and its texts. The first service made
// becomes `instance` and reads the files; a later one does nothing.
class LanguageManager {
 public:
  static LanguageManager* instance;
  // The current language's code ("en" before a language service exists), for casing a text by
  // its rules.
  static std::string CurrentLocale();

  // `languageFiles` holds the files' texts, read in order; `names` (optional) names them in logs.
  LanguageManager(SaveData& saveData, const std::vector<std::string>& languageFiles,
                  const std::vector<std::string>& names = {});
  ~LanguageManager();
  LanguageManager(const LanguageManager&) = delete;
  LanguageManager& operator=(const LanguageManager&) = delete;

  // The texts of every ".csv" file of `folder`, in file name order, and their names.
  static void ReadFolder(const std::filesystem::path& folder, std::vector<std::string>& texts,
                         std::vector<std::string>& names);

  // The key's text in the current language; empty (and "Missing key: " logged) when it has none.
  std::string GetTranslation(std::string_view key) const;
  // Replaces every "{KEY}" by its translation; "{KEY:ARG}" also puts ARG (a number as written, or
  // the translation of a key) in place of each "#" of the translated text.
  std::string TranslateTemplate(std::string_view text) const;
  // The keys a template looks up: each placeholder's key, and its argument when that is not a number.
  static std::vector<std::string> TemplateKeys(std::string_view text);
  // The font a label of font `font` uses in the current language.
  std::string GetFont(std::string_view font) const;
  // Whether `key` has a text in `locale` (the content check uses it).
  bool HasTranslation(std::string_view locale, std::string_view key) const;

  const std::vector<LanguageGroup>& GetLanguages() const { return languages; }
  // What was wrong in the language files, each with its file and line ("line 12"); every one was
  // logged once when it was read.
  const std::vector<engine::ContentProblem>& GetFileProblems() const { return fileProblems_; }

  SaveData* saveData;
  std::string chineseFont = "wqy-zenhei";
  std::string japeneseFont = "wqy-zenhei";
  std::string displayFont = "unifont";
  std::string latinDisplayFont = "unifont";
  std::vector<LanguageGroup> languages;
  std::vector<std::string> latinLocales = {"de", "es", "pr"};

 private:
  void Read(const std::string& text, const std::string& name);
  void Fault(const std::string& name, int line, std::string message);

  std::vector<engine::ContentProblem> fileProblems_;
  // Where each key was first defined ("Glossary.csv line 26"): a key has one text per language.
  std::unordered_map<std::string, std::string> keyPlaces_;
  const LanguageGroup* Current() const;
};
