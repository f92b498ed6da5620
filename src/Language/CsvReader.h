#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated text as written by spreadsheet programs: a field in double quotes may hold
// commas, line breaks and doubled quotes ("" for one "). Space around a field, outside its
// quotes, is trimmed. A field ended by a comma counts even when empty; the last field of a row only
// when it is not empty; a row with no fields is left out. A leading byte-order mark is skipped.
class CsvReader {
 public:
  struct Result {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> warnings;  // e.g. a quote left open at the end of the text
  };
  static Result Parse(std::string_view text);
};
