#pragma once

#include <string>
#include <string_view>
#include <vector>

// The language files' comma-separated format. Each line is one row (a row never spans lines). A
// double quote toggles quoting and is itself dropped, so a comma inside quotes belongs to the field
// and a field cannot hold a quote character. Fields are trimmed of surrounding white space. A field
// ended by a comma counts even when empty; the last field of a row only when it is not empty; a row
// with no fields is left out. A leading byte-order mark is skipped.
class CsvReader {
 public:
  struct Result {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> warnings;  // e.g. a quote left open at the end of a line
  };
  static Result Parse(std::string_view text);
};
