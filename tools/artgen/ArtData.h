#pragma once

#include <string>

#include "artgen/EntryList.h"
#include "artgen/GridLibrary.h"
#include "artgen/Palette.h"

namespace artgen {

// Everything the painters draw from, read from the data folder (tools/artgen/data).
struct ArtData {
  Palette palette;
  GridLibrary grids;
  EntryList heroes;    // heroes.txt: CLASS NAME [key=value...]; class DROID makes a droid
  EntryList enemies;   // enemies.txt: NAME archetype [boss] [key=value...]
  EntryList cardArt;   // cardart.txt: NAME motif [key=value...]
  EntryList implants;  // implants.txt: NAME symbol [key=value...]
  EntryList moves;     // moves.txt: NAME motif [key=value...], the enemies' moves

  // Reads every file; logs each problem and returns false when any file is missing or bad.
  bool Load(const std::string& folder);
};

}  // namespace artgen
