#pragma once

// "vexlane-tool art ...": looks at the generated sprites.
//
//   art sheet OUT.png [--data DIR] [--scale N] [--filter PREFIX] [--width PIXELS]
//       paints every generated sprite, each labelled with its name, into one contact sheet
//   art list [--data DIR]
//       prints every generated sprite's name and size, one a line
//
// argv[0] is the word "art" itself; the sub-command follows. Returns the process exit status:
// 0 done, 1 failed (logged), 2 bad usage.
int RunArtCommand(int argc, char** argv);
