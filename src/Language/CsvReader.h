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
  // Something wrong with one line of the text, such as a quote left open at its end.
  struct Warning {
    int line = 0;  // counted from 1
    std::string message;
  };
  struct Result {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;  // the line of each row, counted from 1
    std::vector<Warning> warnings;
  };
  static Result Parse(std::string_view text);
};
