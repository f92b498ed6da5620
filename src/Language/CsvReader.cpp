#include "Language/CsvReader.h"

namespace {
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

CsvReader::Result CsvReader::Parse(std::string_view text) {
  Result result;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  std::vector<std::string> row;
  std::size_t i = 0;
  const std::size_t n = text.size();
  int line = 1;
  while (i < n) {
    // One field.
    while (i < n && IsSpace(text[i])) ++i;
    std::string field;
    bool quoted = false;
    if (i < n && text[i] == '"') {
      quoted = true;
      const int openedAt = line;
      ++i;
      bool closed = false;
      while (i < n) {
        const char c = text[i];
        if (c == '"') {
          if (i + 1 < n && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
          ++i;
          continue;
        }
        if (c == '\n') ++line;
        field += c;
        ++i;
      }
      if (!closed)
        result.warnings.push_back("a quote opened on line " + std::to_string(openedAt) + " is never closed");
    }
    // Unquoted text, or whatever stands between a closing quote and the next comma.
    std::string rest;
    while (i < n && text[i] != ',' && text[i] != '\n') rest += text[i++];
    while (!rest.empty() && IsSpace(rest.back())) rest.pop_back();
    if (quoted && !rest.empty())
      result.warnings.push_back("text after a closing quote on line " + std::to_string(line) + " is kept");
    field += rest;

    if (i < n && text[i] == ',') {
      row.push_back(std::move(field));
      ++i;
      // A comma as the very last character still ends a (counted) field.
      continue;
    }
    if (!field.empty()) row.push_back(std::move(field));
    if (!row.empty()) result.rows.push_back(std::move(row));
    row.clear();
    if (i < n && text[i] == '\n') ++i, ++line;
  }
  if (!row.empty()) result.rows.push_back(std::move(row));
  return result;
}
