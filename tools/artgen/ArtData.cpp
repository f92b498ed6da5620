/*
 * Loads the palette, the grids and the five entry lists in turn, with each call written before `&&
 * ok` so an earlier failure never skips a later one.
 */
#include "artgen/ArtData.h"

namespace artgen {

bool ArtData::Load(const std::string& folder) {
  bool ok = palette.Load(folder + "/palette.txt");
  ok = grids.LoadFolder(folder + "/grids") && ok;
  ok = heroes.Load(folder + "/heroes.txt", 2) && ok;
  ok = enemies.Load(folder + "/enemies.txt", 2) && ok;
  ok = cardArt.Load(folder + "/cardart.txt", 2) && ok;
  ok = implants.Load(folder + "/implants.txt", 2) && ok;
  ok = moves.Load(folder + "/moves.txt", 2) && ok;
  return ok;
}

}  // namespace artgen
