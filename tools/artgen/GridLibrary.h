#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "artgen/Canvas.h"

namespace artgen {

// Hand-written pixel grids kept as text (data/grids/*.txt):
//
//   legend o white        one character per colour, optionally with a coverage 1-255
//   legend s ink 96
//   grid Icon/Heart       a name, then the rows, ended by a blank line
//   .oo.oo.
//   ...
//
// '.' is empty unless a legend says otherwise; a legend holds until the file sets it again. Lines
// starting with "#" outside a grid are comments.
class GridLibrary {
 public:
  bool Parse(std::string_view text, std::string_view origin);
  // Reads every .txt file of the folder, in name order.
  bool LoadFolder(const std::string& folder);

  const Canvas* Find(std::string_view name) const;
  // The grid called `name`; a missing grid is logged and gives an empty canvas.
  Canvas Get(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Canvas, std::less<>> grids_;
};

}  // namespace artgen
