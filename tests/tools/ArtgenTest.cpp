/*
 * Tests the art generator from its text parsers, through the sprite book and the PNG files, to the
 * command that writes a sheet. The parser tests feed in short texts with known mistakes and count
 * the errors that LogCapture collects. Tests that write files work in a TempFolder. The ArtShipped
 * tests look at the real data: most share the one painted result that ShippedArt keeps, and those
 * that need altered entries load a copy of their own and paint it again.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "artgen/ArtData.h"
#include "artgen/ArtGenerator.h"
#include "artgen/GridLibrary.h"
#include "artgen/LogCounter.h"
#include "artgen/Palette.h"
#include "artgen/PngWriter.h"
#include "artgen/SpriteBook.h"
#include "artgen/SpriteWriter.h"
#include "engine/core/Log.h"
#include "vexlane-tool/ArtCommand.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

// Collects log lines so a test can see what was reported.
class LogCapture {
 public:
  // SetSink hands back the sink it replaces, and the destructor puts it back, so captures may be
  // nested as long as the inner one ends first. While one lives, lines below Error level are
  // dropped. The sink holds `this`, so the object has to stay where it was made.
  LogCapture() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
  }
  ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
  std::vector<std::string> errors;

 private:
  engine::Log::Sink previous_;
};

class TempFolder {
 public:
  // A folder of its own each time, so parallel runs of these tests (two checkouts, ctest -j) never
  // write into each other's output.
  explicit TempFolder(const std::string& name) {
    // mkdtemp writes the chosen name over the six X characters, which is why it gets a writable
    // string and why `path` is taken from that string afterwards.
    std::string pattern = (fs::temp_directory_path() / ("vex_artgen_" + name + "_XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder for " << name;
    path = pattern;
  }
  ~TempFolder() { fs::remove_all(path); }
  fs::path path;
};

// An unreadable file gives an empty string rather than an error here.
std::string PaletteText() {
  std::ifstream in(std::string(VEX_ARTGEN_DATA) + "/palette.txt");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Loads the shipped data once and paints everything, for the tests that look at the real output.
struct Shipped {
  ArtData data;
  SpriteBook book;
  std::vector<std::string> errors;
};

// The lambda runs on the first call only and later calls return the same object, so the costly
// painting happens once for each test program. It is const because tests share it. The errors of
// both loading and painting are kept for a test to examine, as the capture itself ends with the
// lambda.
const Shipped& ShippedArt() {
  static const Shipped shipped = [] {
    Shipped s;
    LogCapture capture;
    s.data.Load(VEX_ARTGEN_DATA);
    s.book = ArtGenerator::Generate(s.data);
    s.errors = capture.errors;
    return s;
  }();
  return shipped;
}

TEST(ArtPalette, ReadsColoursAndRampsAndRejectsBadLines) {
  Palette palette;
  ASSERT_TRUE(palette.Parse(PaletteText(), "palette.txt"));
  EXPECT_EQ(palette.Darker(Red), Crimson);
  EXPECT_EQ(palette.Lighter(Red), Coral);
  EXPECT_EQ(palette.Darker(Ink), Ink);  // the end of a ramp stays put

  struct Case {
    const char* what;
    std::string text;
  };
  // Each bad text is the real palette with one thing wrong, so a refusal can be traced to that
  // mistake. Cutting at "\npeach" plus one keeps the line break and drops the peach line with
  // anything after it.
  const std::string good = PaletteText();
  const std::vector<Case> cases = {
      {"a colour missing", good.substr(0, good.find("\npeach") + 1)},
      {"a bad colour", good + "\n"},  // replaced below
      {"an unknown name", good + "\nbrass #112233 ink ink\n"},
      {"a colour twice", good + "\nred #112233 ink ink\n"},
      {"an unknown ramp neighbour", good.substr(0, good.find("\npeach") + 1) + "peach #f2c49b tan nowhere\n"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    std::string text = cases[i].text;
    // Seven characters become six, which leaves a colour of five hex digits. The palette has to
    // contain #e0384a: otherwise find gives npos and replace throws.
    if (i == 1) text.replace(text.find("#e0384a"), 7, "#e0384");
    // A new capture for each case, so that an error from an earlier case cannot satisfy the check.
    LogCapture capture;
    Palette p;
    EXPECT_FALSE(p.Parse(text, "palette.txt")) << cases[i].what;
    EXPECT_FALSE(capture.errors.empty()) << cases[i].what;
  }
}

TEST(ArtGrids, ParsesGridsAndDropsBrokenOnes) {
  LogCapture capture;
  GridLibrary grids;
  const bool ok = grids.Parse(
      "# a comment\n"
      "legend o red\n"
      "legend s ink 96\n"
      "grid Good\n"
      ".o.\n"
      "oso\n"
      "\n"
      "grid Ragged\n"
      "oo\n"
      "ooo\n"
      "\n"
      "grid Unknown\n"
      "oz\n"
      "\n"
      "grid Good\n"
      "o\n",
      "test.txt");
  // The result is false as soon as something was wrong, although the sound grid is kept and can be
  // found.
  EXPECT_FALSE(ok);
  // One error each for Ragged, with rows of 2 and 3 cells, for Unknown, whose z has no legend, and
  // for the second Good.
  EXPECT_EQ(capture.errors.size(), 3u);
  const Canvas* good = grids.Find("Good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->Width(), 3);
  // Two rows show that the first Good survived, since the repeated one has a single row.
  EXPECT_EQ(good->Height(), 2);
  EXPECT_FALSE(good->Filled(0, 0));
  EXPECT_EQ(good->At(1, 0), Red);
  // Row 1 is "oso", so its middle cell is the s of the legend: ink with an alpha of 96.
  EXPECT_EQ(good->At(1, 1), Ink);
  EXPECT_EQ(good->AlphaAt(1, 1), 96);
  EXPECT_EQ(grids.Find("Ragged"), nullptr);
  EXPECT_EQ(grids.Find("Unknown"), nullptr);
}

TEST(ArtSpriteBook, RefusesNamesThatAreNotPlainPaths) {
  LogCapture capture;
  SpriteBook book;
  const Canvas pixel(1, 1);
  for (const char* bad :
       {"../Escape", "Cards/../../x", "/Root", "Trailing/", "Two//Slashes", "With Space", "Dot.png", ""}) {
    EXPECT_FALSE(book.Add(bad, pixel)) << bad;
  }
  EXPECT_TRUE(book.Add("Cards/Frame/Weapon_Red", pixel));
  // A name can be added once; the width check below shows that the first canvas stays and the 2x2
  // one is not swapped in.
  EXPECT_FALSE(book.Add("Cards/Frame/Weapon_Red", Canvas(2, 2)));
  EXPECT_FALSE(book.Add("Empty", Canvas()));
  EXPECT_EQ(book.Sprites().size(), 1u);
  EXPECT_EQ(book.Sprites()[0].canvas.Width(), 1);
  // Eight bad names, one duplicate and one empty canvas make ten errors.
  EXPECT_EQ(capture.errors.size(), 10u);
}

// Writes twice into the same folder. The first round shows that a sprite with a drawn file is not
// written, the second that a sprite no longer in the book loses its file while other files stay.
TEST(ArtSpriteWriter, DrawnSpritesWinAndStaleOnesGo) {
  TempFolder out("writer_out"), drawn("writer_drawn");
  Palette palette;
  ASSERT_TRUE(palette.Parse(PaletteText(), "palette.txt"));
  Canvas red(2, 2);
  red.Fill(Red);
  fs::create_directories(drawn.path / "Icons");
  // The content is not a PNG on purpose: the presence of a file at the sprite's path is enough to
  // make it win.
  std::ofstream(drawn.path / "Icons/Drawn.png") << "drawn by hand";

  SpriteBook first;
  first.Add("Icons/Drawn", red);
  first.Add("Icons/Old", red);
  first.Add("Icons/Kept", red);
  ASSERT_TRUE(SpriteWriter::WriteAll(first, palette, out.path.string(), drawn.path.string()));
  EXPECT_FALSE(fs::exists(out.path / "Icons/Drawn.png"));
  EXPECT_TRUE(fs::exists(out.path / "Icons/Old.png"));
  // Put there by the test and not by WriteAll, so the second round must leave it alone even though
  // no sprite has that name.
  std::ofstream(out.path / "Icons/Foreign.png") << "not ours";

  // Old is gone from this book and Kept is still in it, which are the two cases the clean-up has
  // to tell apart.
  SpriteBook second;
  second.Add("Icons/Kept", red);
  ASSERT_TRUE(SpriteWriter::WriteAll(second, palette, out.path.string(), drawn.path.string()));
  EXPECT_FALSE(fs::exists(out.path / "Icons/Old.png"));
  EXPECT_TRUE(fs::exists(out.path / "Icons/Kept.png"));
  EXPECT_TRUE(fs::exists(out.path / "Icons/Foreign.png"));
}

TEST(ArtPng, WrittenPixelsReadBack) {
  TempFolder out("png");
  Palette palette;
  ASSERT_TRUE(palette.Parse(PaletteText(), "palette.txt"));
  Canvas c(3, 2);
  c.Set(0, 0, Red);
  c.Set(1, 0, Cyan, 128);
  const std::string path = (out.path / "t.png").string();
  ASSERT_TRUE(PngWriter::Write(path, c, palette));

  png_image image;
  // libpng's simplified API wants the structure zeroed and its version set before the first call.
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  // The format has to be set before PNG_IMAGE_SIZE is used, as the size depends on it: 3 x 2
  // pixels of 4 bytes are 24 bytes.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  ASSERT_EQ(image.width, 3u);
  ASSERT_EQ(image.height, 2u);
  const Rgb red = palette.Color(Red), cyan = palette.Color(Cyan);
  // The first eight bytes are the pixels (0,0) and (1,0). The cyan comes back at full strength
  // beside its alpha of 128, so colours are not multiplied by alpha.
  EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.begin() + 8),
            (std::vector<uint8_t>{red.r, red.g, red.b, 255, cyan.r, cyan.g, cyan.b, 128}));
  // Byte 11 is the alpha of the third pixel, (2,0), which was not set.
  EXPECT_EQ(pixels[11], 0);  // empty stays transparent
}

TEST(ArtShipped, EveryListedRecordHasItsPictureAndNothingFails) {
  const Shipped& s = ShippedArt();
  // gtest evaluates the streamed message only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(s.errors.empty()) << s.errors.front();
  for (const Entry& e : s.data.heroes.Entries()) {
    // A hero's line starts with the class and has the name second; in the other lists used here
    // the name comes first.
    const Sprite* sprite = s.book.Find("Portraits/" + e.Word(1));
    ASSERT_NE(sprite, nullptr) << e.Word(1);
    EXPECT_EQ(sprite->canvas.Width(), 48);
    EXPECT_EQ(sprite->canvas.Height(), 48);
  }
  for (const Entry& e : s.data.enemies.Entries()) {
    const Sprite* sprite = s.book.Find("Enemies/" + e.Word(0));
    ASSERT_NE(sprite, nullptr) << e.Word(0);
    EXPECT_EQ(sprite->canvas.Width(), e.Has("boss") ? 64 : 48) << e.Word(0);
  }
  for (const Entry& e : s.data.cardArt.Entries()) EXPECT_NE(s.book.Find("Cards/Art/" + e.Word(0)), nullptr);
  for (const Entry& e : s.data.implants.Entries()) EXPECT_NE(s.book.Find("Implants/" + e.Word(0)), nullptr);
  for (const Entry& e : s.data.moves.Entries()) EXPECT_NE(s.book.Find("Moves/" + e.Word(0)), nullptr);
}

// Each enemy move has a picture of its own: no two are alike, and none repeats a card's picture
// (moves face the crew, cards the enemies).
TEST(ArtShipped, EveryMovePictureDiffersFromEveryOtherPicture) {
  const SpriteBook& book = ShippedArt().book;
  // Pointers into the shared book, which lives until the program ends.
  std::vector<const Sprite*> moves, art;
  for (const Sprite& s : book.Sprites()) {
    // rfind with position 0 can match only at the start, so this is a prefix test.
    if (s.name.rfind("Moves/", 0) == 0) moves.push_back(&s);
    if (s.name.rfind("Cards/Art/", 0) == 0) art.push_back(&s);
  }
  // Without a lower bound an empty list would let the loops below pass without comparing anything.
  ASSERT_GE(moves.size(), 60u);
  // Counts a pixel once whether its colour, its alpha or both differ. The size of `a` sets the
  // loops, so `b` must be at least as large.
  auto differing = [](const Canvas& a, const Canvas& b) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x)
        count += a.At(x, y) != b.At(x, y) || a.AlphaAt(x, y) != b.AlphaAt(x, y) ? 1 : 0;
    }
    return count;
  };
  // Alike apart from a band of colour is not a picture of its own: more than about one pixel in
  // fifteen must differ.
  constexpr int kLeast = 150;
  for (size_t i = 0; i < moves.size(); ++i) {
    // Starting at i + 1 takes each pair once and keeps a picture from being compared with itself:
    // 60 moves make 1770 pairs.
    for (size_t j = i + 1; j < moves.size(); ++j)
      EXPECT_GT(differing(moves[i]->canvas, moves[j]->canvas), kLeast)
          << moves[i]->name << " " << moves[j]->name;
    for (const Sprite* card : art)
      EXPECT_GT(differing(moves[i]->canvas, card->canvas), kLeast) << moves[i]->name << " " << card->name;
  }
}

TEST(ArtShipped, TheNamedSetsAreComplete) {
  const SpriteBook& book = ShippedArt().book;
  std::vector<std::string> names = {"Portraits/NOVA",
                                    "Portraits/RYDER",
                                    "Portraits/RUSH",
                                    "Portraits/KONO",
                                    "Portraits/ARIES",
                                    "Portraits/FLYNN",
                                    "Enemies/Robot",
                                    "Enemies/MERCER",
                                    "Enemies/THE_PHANTOM",
                                    "Cards/Foil",
                                    "Cards/Glitch",
                                    "Cards/Back",
                                    "Battle/Slot/BossFrame",
                                    "Battle/XpBar/Fill",
                                    "Battle/DrawLock",
                                    "Fx/Poof/0",
                                    "Fx/Heal/5",
                                    "Fx/LevelUp/0",
                                    "Fx/Confetti/7",
                                    "PlayingCards/Back",
                                    "UI/Logo",
                                    "Transition/Panel",
                                    "News/Anchor/0",
                                    "News/Broadcast/7"};
  // Four types in five colours, 20 frames in all.
  for (const char* type : {"Weapon", "Standard", "Item", "Voucher"}) {
    for (const char* colour : {"Red", "Green", "Blue", "Yellow", "None"}) {
      names.push_back(std::string("Cards/Frame/") + type + "_" + colour);
    }
  }
  for (const char* set : {"White", "Red", "Green"}) {
    for (int d = 0; d <= 9; ++d)
      names.push_back(std::string("Cards/Digits/") + set + "/" + std::to_string(d));
  }
  for (int f = 0; f <= 5; ++f) names.push_back("Fx/Hit/" + std::to_string(f));
  for (int f = 0; f <= 5; ++f) names.push_back("Fx/Burn/" + std::to_string(f));
  for (int i = 0; i < 8; ++i) names.push_back("Backgrounds/" + std::to_string(i));
  for (const char* kind : {"Melee", "Ranged", "Other", "Armour"})
    names.push_back(std::string("Icons/Weapon/") + kind);
  for (const char* icon : {"Health", "BossHealth", "Block", "Burn", "Freeze", "Implant"}) {
    names.push_back(std::string("Icons/") + icon);
  }
  for (const char* colour : {"White", "Red", "Green", "Blue", "Yellow"}) {
    names.push_back(std::string("Battle/Energy/") + colour);
    names.push_back(std::string("Cards/Badge/") + colour);
  }
  for (const char* rank : {"S", "A", "B", "C", "D", "E", "F"}) names.push_back(std::string("Ranks/") + rank);
  for (const char* locale : {"en", "de", "cn", "jp", "pr", "es"})
    names.push_back(std::string("Flags/") + locale);
  for (const char* crown : {"White", "Gold", "Blue", "Red"}) names.push_back(std::string("Crowns/") + crown);
  for (const char* b : {"A", "B", "X", "Y", "LB", "RB", "Start"})
    names.push_back(std::string("Controller/Xbox/") + b);
  for (const char* b : {"Cross", "Circle", "Square", "Triangle", "L1", "R1", "Options"}) {
    names.push_back(std::string("Controller/PlayStation/") + b);
  }
  for (const char* b : {"A", "B", "X", "Y", "L", "R", "Plus"})
    names.push_back(std::string("Controller/Generic/") + b);
  int playingCards = 0;
  for (const Sprite& s : book.Sprites()) playingCards += s.name.rfind("PlayingCards/", 0) == 0 ? 1 : 0;
  // The prefix takes in PlayingCards/Back as well, so 53 means the back and 52 others.
  EXPECT_EQ(playingCards, 53);
  // EXPECT goes on after a failure, so one run names all the missing pictures.
  for (const std::string& name : names) EXPECT_NE(book.Find(name), nullptr) << name;
  const Sprite* background = book.Find("Backgrounds/3");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->canvas.Width(), 576);
  EXPECT_EQ(background->canvas.Height(), 324);
}

TEST(ArtShipped, PicturesAreSolidAndFacesDiffer) {
  const SpriteBook& book = ShippedArt().book;
  // Portraits, enemies and backgrounds are shown on their own: no pixel may be see-through.
  for (const Sprite& s : book.Sprites()) {
    const bool solid = s.name.rfind("Portraits/", 0) == 0 || s.name.rfind("Enemies/", 0) == 0 ||
                       s.name.rfind("Backgrounds/", 0) == 0;
    if (!solid) continue;
    for (int y = 0; y < s.canvas.Height(); ++y) {
      for (int x = 0; x < s.canvas.Width(); ++x) {
        // ASSERT ends the test at the first see-through pixel; a background of 576 x 324 could
        // otherwise report 186,624 failures.
        ASSERT_EQ(s.canvas.AlphaAt(x, y), 255) << s.name << " at " << x << "," << y;
      }
    }
  }
  // Two new names in one class get two different faces.
  ArtData data;
  // Loaded again because the shared data is const and the hero list has to be replaced.
  ASSERT_TRUE(data.Load(VEX_ARTGEN_DATA));
  ArtData extra = data;
  // Only the heroes are replaced; the rest of the shipped data stays, so the generator still has
  // what it needs to paint them.
  extra.heroes = EntryList();
  ASSERT_TRUE(extra.heroes.Parse("HACKER ALPHA_ONE\nHACKER BETA_TWO\n", "test", 2));
  const SpriteBook newBook = ArtGenerator::Generate(extra);
  const Sprite* a = newBook.Find("Portraits/ALPHA_ONE");
  const Sprite* b = newBook.Find("Portraits/BETA_TWO");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  int different = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) different += a->canvas.At(x, y) != b->canvas.At(x, y) ? 1 : 0;
  }
  // Out of 48 x 48 = 2304 pixels more than 100 must differ in colour, about one in twenty-three,
  // so a few stray pixels do not pass as another face.
  EXPECT_GT(different, 100);
}

TEST(ArtShipped, BadEntriesAreReportedAndSkipped) {
  ArtData data;
  ASSERT_TRUE(data.Load(VEX_ARTGEN_DATA));
  // The lists are emptied first, so that after parsing they hold nothing but bad entries.
  data.heroes = EntryList();
  data.enemies = EntryList();
  data.cardArt = EntryList();
  data.implants = EntryList();
  data.moves = EntryList();
  // Parsing succeeds, since these lines are well formed; it is the generator that has to refuse
  // the unknown words and the name that leaves its folder.
  ASSERT_TRUE(data.heroes.Parse("WIZARD MERLOT\nGAMBLER ../ESCAPE\n", "heroes", 2));
  ASSERT_TRUE(data.enemies.Parse("Ghoul undead\nRobot robot form=teapot\n", "enemies", 2));
  ASSERT_TRUE(data.cardArt.Parse("Nothing sandwich\n", "cardart", 2));
  ASSERT_TRUE(data.implants.Parse("Nothing teapot\n", "implants", 2));
  ASSERT_TRUE(data.moves.Parse("Nothing sandwich\n", "moves", 2));
  // Begins after the parsing, so only errors from the generator are counted.
  LogCapture capture;
  const SpriteBook book = ArtGenerator::Generate(data);
  // Two heroes, two enemies and one entry each of card art, implants and moves: one error for
  // each.
  EXPECT_EQ(capture.errors.size(), 7u);
  for (const Sprite& s : book.Sprites()) {
    EXPECT_EQ(s.name.find("MERLOT"), std::string::npos);
    EXPECT_EQ(s.name.find("ESCAPE"), std::string::npos);
    // With only bad entries in these lists, a single sprite in one of the groups would mean that
    // an entry was painted after all.
    EXPECT_NE(s.name.rfind("Enemies/", 0), 0u);
    EXPECT_NE(s.name.rfind("Cards/Art/", 0), 0u);
    EXPECT_NE(s.name.rfind("Implants/", 0), 0u);
    EXPECT_NE(s.name.rfind("Moves/", 0), 0u);
  }
}

TEST(ArtCommand, SheetIsWrittenAndBadUsageRefused) {
  TempFolder out("sheet");
  const std::string path = (out.path / "sheet.png").string();
  std::vector<std::string> words = {"art", "sheet", path, "--filter", "Ranks/"};
  std::vector<char*> argv;
  // The pointers lead into the strings of `words`, which must stay unchanged until the command
  // returns.
  for (std::string& w : words) argv.push_back(w.data());
  // The command's results are told apart throughout this test: 0 for a written sheet, 1 for a
  // valid request that fails, 2 for bad usage.
  EXPECT_EQ(RunArtCommand(static_cast<int>(argv.size()), argv.data()), 0);
  EXPECT_TRUE(fs::exists(path));

  LogCapture capture;
  // `bad` is a copy because the elements of an initializer list are const, while the command takes
  // writable char pointers. The cases are no action, an unknown action, no output path and a scale
  // of zero.
  for (std::vector<std::string> bad : {std::vector<std::string>{"art"},
                                       {"art", "paint"},
                                       {"art", "sheet"},
                                       {"art", "sheet", path, "--scale", "0"}}) {
    std::vector<char*> args;
    for (std::string& w : bad) args.push_back(w.data());
    EXPECT_EQ(RunArtCommand(static_cast<int>(args.size()), args.data()), 2) << bad.size();
  }
  // New words invalidate the old pointers, so argv is filled again. The request is well formed but
  // its filter matches no sprite, hence 1 and not 2.
  words = {"art", "sheet", path, "--filter", "NoSuchGroup/"};
  argv.clear();
  for (std::string& w : words) argv.push_back(w.data());
  EXPECT_EQ(RunArtCommand(static_cast<int>(argv.size()), argv.data()), 1);
}

}  // namespace
