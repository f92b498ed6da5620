/*
 * Reads the language files into one table per locale and answers lookups from the table that
 * matches the locale in the save settings. The constructor passes each text through CsvReader and
 * merges its rows by column position, so the first header read fixes the columns for all files.
 * Problems in the files are collected and logged while reading goes on. Templates are cut into
 * plain text and placeholders, and each placeholder is resolved through GetTranslation.
 */
#include "Language/LanguageManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Data/SaveData.h"
#include "Language/CsvReader.h"
#include "engine/core/Log.h"

LanguageManager* LanguageManager::instance = nullptr;

// Falls back to "en" without a service, without save data, or while no locale is chosen. It does
// not check that the locale has a column.
std::string LanguageManager::CurrentLocale() {
  const LanguageManager* language = instance;
  if (!language || !language->saveData || language->saveData->settings.locale.empty()) return "en";
  return language->saveData->settings.locale;
}

namespace {

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// Ordinary decimal notation with an optional sign: "3", "-2", "1.5", ".5".
bool IsNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9')
      digits = true;
    else if (text[i] == '.' && !point)
      point = true;
    else
      return false;
  }
  // Requiring a digit turns away an empty text, a lone sign and a lone point; a second point was
  // refused above.
  return digits;
}

// Returns at least one part, even for empty text, so callers may read the first part unchecked.
// Neighbouring separators give empty parts.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

LanguageManager::LanguageManager(SaveData& data, const std::vector<std::string>& languageFiles,
                                 const std::vector<std::string>& names)
    : saveData(&data) {
  // A later service keeps empty tables, and its destructor leaves the registered one alone.
  if (instance) return;
  instance = this;
  for (std::size_t i = 0; i < languageFiles.size(); ++i)
    Read(languageFiles[i], i < names.size() ? names[i] : "language file " + std::to_string(i + 1));
}

LanguageManager::~LanguageManager() {
  if (instance == this) instance = nullptr;
}

void LanguageManager::ReadFolder(const std::filesystem::path& folder, std::vector<std::string>& texts,
                                 std::vector<std::string>& names) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // The error code overloads report a missing or unreadable folder through `error` instead of
  // throwing when the folder is opened or advanced.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".csv") files.push_back(it->path());
  if (error) engine::Log::Error("Cannot read the language folder ", folder.string(), ": ", error.message());
  // Directory order is unspecified. Sorting makes it repeatable which file sets the columns and
  // which row wins when a key is repeated.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
      engine::Log::Error("Cannot open the language file ", file.string());
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    texts.push_back(text.str());
    // Added only beside a text that was read, so both lists keep matching indexes when a file is
    // skipped.
    names.push_back(file.string());
  }
}

// Records the problem before logging it, so the log line and the entry in the problem list have
// the same wording.
void LanguageManager::Fault(const std::string& name, int line, std::string message) {
  fileProblems_.push_back({name, "line " + std::to_string(line), std::move(message)});
  engine::Log::Error(fileProblems_.back().ToString());
}

void LanguageManager::Read(const std::string& text, const std::string& name) {
  CsvReader::Result table = CsvReader::Parse(text);
  for (const auto& warning : table.warnings) Fault(name, warning.line, warning.message);
  auto locales = [](const std::vector<std::string>& codes) {
    std::string joined;
    for (const auto& code : codes) joined += (joined.empty() ? "" : ", ") + code;
    return joined;
  };
  // Limits the report to one per file, however many keys come before the header.
  bool keysBeforeHeader = false;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const auto& row = table.rows[r];
    const int line = table.lines[r];
    // Reading the first field is safe because the parser leaves out rows without fields. A row
    // such as ",en,de" has an empty first field and names two locales.
    if (row[0].empty()) {
      // A header row: only the first file's header sets the columns.
      std::vector<std::string> codes;
      for (std::size_t i = 1; i < row.size(); ++i) codes.push_back(Trim(row[i]));
      // The columns outlive this call, so a later file's header is only compared with them. A
      // header that names no languages leaves the list empty, and the next header can still set
      // it.
      if (languages.empty()) {
        for (const auto& code : codes) languages.push_back({code, {}});
        if (codes.empty()) Fault(name, line, "the header row names no languages");
        continue;
      }
      std::vector<std::string> known;
      for (const auto& group : languages) known.push_back(group.locale);
      // Its texts still go to the first file's columns, so they would show in the wrong language.
      if (codes != known)
        Fault(name, line,
              "the columns are " + locales(codes) + ", not " + locales(known) + " as in the first file");
      continue;
    }
    if (languages.empty()) {
      if (!keysBeforeHeader)
        Fault(name, line, "the key " + row[0] + " comes before any header row: it has no languages");
      keysBeforeHeader = true;
      continue;
    }
    // More texts than languages: most likely a comma outside quotes, which moves every later text.
    if (row.size() > languages.size() + 1)
      Fault(name, line,
            "the key " + row[0] + " has " + std::to_string(row.size() - 1) + " texts for " +
                std::to_string(languages.size()) + " languages (a comma outside quotes?)");
    // Two rows of one key would give it two texts, the one shown depending on the order the files
    // are read in; the later row still replaces the earlier, but the content check refuses it.
    const std::string place = name + " line " + std::to_string(line);
    // A repeated key leaves the stored place untouched, so a third definition is also reported
    // against the first.
    if (const auto [first, fresh] = keyPlaces_.emplace(row[0], place); !fresh)
      Fault(name, line, "the key " + row[0] + " is defined again (first in " + first->second + ")");
    // Field i belongs to language i - 1, since field 0 is the key. Surplus texts are dropped, and
    // a short row adds nothing for the remaining languages, where the key then counts as missing
    // unless an earlier row gave it a text.
    for (std::size_t i = 1; i < row.size() && i - 1 < languages.size(); ++i)
      languages[i - 1].values[row[0]] = row[i];
  }
}

// Searched on each call, so a changed locale setting takes effect at the next lookup. The result
// is null when no column has that locale.
const LanguageGroup* LanguageManager::Current() const {
  const std::string& locale = saveData->settings.locale;
  for (const auto& group : languages)
    if (group.locale == locale) return &group;
  return nullptr;
}

std::string LanguageManager::GetTranslation(std::string_view key) const {
  const LanguageGroup* group = Current();
  // Before a language is chosen every text is empty; that is not a missing key.
  if (!group) return {};
  auto it = group->values.find(std::string(key));
  if (it == group->values.end()) {
    engine::Log::Warning("Missing key: ", key);
    return {};
  }
  return it->second;
}

// A key stored with an empty text counts as present, and nothing is logged for a missing one.
bool LanguageManager::HasTranslation(std::string_view locale, std::string_view key) const {
  for (const auto& group : languages)
    if (group.locale == locale) return group.values.contains(std::string(key));
  return false;
}

// Each "{" becomes "}*", so splitting at "}" leaves the placeholders as the pieces that start with
// a star. "Deal {DMG:3}!" becomes "Deal }*DMG:3}!" and splits into "Deal ", "*DMG:3" and "!". If
// DMG translates to "# damage", the result is "Deal 3 damage!". Translated text is not scanned
// again for placeholders.
std::string LanguageManager::TranslateTemplate(std::string_view text) const {
  std::string marked;
  marked.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '{')
      marked += "}*";
    else
      marked += c;
  }
  std::string result;
  for (const std::string& piece : Split(marked, '}')) {
    if (piece.empty() || piece[0] != '*') {
      result += piece;
      continue;
    }
    std::string placeholder;
    for (char c : piece)
      if (c != '*') placeholder += c;
    const std::vector<std::string> parts = Split(placeholder, ':');
    std::string translated = GetTranslation(parts[0]);
    if (parts.size() > 1) {
      // A number is inserted exactly as written, sign included. A missing argument key gives an
      // empty text, so each "#" disappears.
      const std::string argument = IsNumber(parts[1]) ? parts[1] : GetTranslation(parts[1]);
      std::string filled;
      for (char c : translated) {
        if (c == '#')
          filled += argument;
        else
          filled += c;
      }
      translated = std::move(filled);
    }
    result += translated;
  }
  return result;
}

// Must cut templates the same way as TranslateTemplate, or the keys listed would differ from those
// looked up. "{A:3}{B:C}" gives A, B and C; a key used twice is listed twice.
std::vector<std::string> LanguageManager::TemplateKeys(std::string_view text) {
  std::string marked;
  for (char c : text) marked += c == '{' ? std::string("}*") : std::string(1, c);
  std::vector<std::string> keys;
  for (const std::string& piece : Split(marked, '}')) {
    if (piece.empty() || piece[0] != '*') continue;
    std::string placeholder;
    for (char c : piece)
      if (c != '*') placeholder += c;
    const std::vector<std::string> parts = Split(placeholder, ':');
    keys.push_back(parts[0]);
    if (parts.size() > 1 && !IsNumber(parts[1])) keys.push_back(parts[1]);
  }
  return keys;
}

// For "cn" and "jp" the requested font is ignored altogether. The Latin locales replace the
// display font only, and in other cases the font is returned unchanged.
std::string LanguageManager::GetFont(std::string_view font) const {
  const std::string& locale = saveData->settings.locale;
  if (locale == "cn") return chineseFont;
  if (locale == "jp") return japeneseFont;
  if (font == displayFont &&
      std::find(latinLocales.begin(), latinLocales.end(), locale) != latinLocales.end())
    return latinDisplayFont;
  return std::string(font);
}
