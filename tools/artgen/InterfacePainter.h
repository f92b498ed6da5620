#pragma once

#include "artgen/ArtData.h"
#include "artgen/SpriteBook.h"

namespace artgen {

// The interface kit. Stretchable pieces are nine-slice: their corners (the border given here) stay
// as drawn and only the edges and middle stretch.
//   UI/Button/<Style>/<State>   32 x 16, border 4; Style: Default Primary Danger Gold;
//                               State: Normal Highlighted Pressed Disabled Selected
//   UI/Panel/<Name>             24 x 24, border 6: Dark Light Tooltip Inset Banner Popup (border 8)
//   UI/Panel/Overlay            8 x 8 dimming, no border
//   UI/Bonus/<Colour>           12 x 12, border 4: Red Blue Green Yellow
//   UI/Slider/Track, Fill       16 x 6, border 3; UI/Slider/Handle 8 x 12
//   UI/Toggle/On, Off           20 x 12; UI/Check/On, Off 12 x 12
//   UI/Scroll/Track, Handle     6 x 16, border 3; UI/Focus 16 x 16, border 5 (controller focus ring)
//   UI/Logo                     the game's title
//   Transition/Panel, Panel_Alt 48 x 324 stripes (twelve cover the canvas)
//   Crowns/<Colour>             16 x 13: White Gold Blue Red, and None (not won)
//   Ranks/<Letter>              32 x 32: S A B C D E F
//   Flags/<locale>              18 x 12: en de cn jp pr es
class InterfacePainter {
 public:
  static constexpr int kButtonBorder = 4;
  static constexpr int kPanelBorder = 6;
  static void Paint(const ArtData& data, SpriteBook& book);
};

}  // namespace artgen
