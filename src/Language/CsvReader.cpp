/*
 * Splits the text into lines and each line into trimmed fields in a single pass, toggling the
 * quote state at each double quote. Rows and their line numbers are stored in step, so a caller
 * can name the source line of a row. An unclosed quote gives a warning, but its row is kept.
 */
#include "Language/CsvReader.h"

namespace {
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string Trimmed(const std::string& field) {
  size_t begin = 0, end = field.size();
  while (begin < end && IsSpace(field[begin])) ++begin;
  while (end > begin && IsSpace(field[end - 1])) --end;
  return field.substr(begin, end - begin);
}
}  // namespace

CsvReader::Result CsvReader::Parse(std::string_view text) {
  Result result;
  // Left in, the mark would join the first field, and an empty one would no longer be empty.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;

    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (char c : line) {
      if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        row.push_back(Trimmed(field));
        field.clear();
      } else {
        field += c;
      }
    }
    if (quoted) result.warnings.push_back({lineNumber, "a quote opened on this line is never closed"});
    // So "a,b," and "a,b" both give two fields.
    std::string last = Trimmed(field);
    if (!last.empty()) row.push_back(std::move(last));
    if (row.empty()) continue;
    result.rows.push_back(std::move(row));
    result.lines.push_back(lineNumber);
  }
  return result;
}
