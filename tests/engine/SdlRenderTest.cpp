/*
 * Renders draw lists in software into an offscreen surface and compares single pixels with
 * worked-out colours. The fixture writes small PNG sprites into a scratch folder and owns the
 * target, sprite registry, fonts and renderer. A test fills a DrawList, usually through Quad,
 * plays it and then reads the surface with Pixel. Canvas units have y pointing up from the bottom
 * left, pixels have y pointing down, and at 1152 x 648 one unit is two pixels. CanvasViewport's
 * own mapping is tested first, without a renderer.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TtfFontProvider.h"
#include "engine/render/sdl/CanvasViewport.h"
#include "engine/render/sdl/SdlLibrary.h"
#include "engine/render/sdl/SdlOffscreen.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace {

using engine::Affine2;
using engine::CanvasViewport;
using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::Rect;
using engine::Vec2;

// Opaque colours with alpha in the top byte, the same form that Pixel returns.
constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kWhite = 0xffffffff;
constexpr uint32_t kBlack = 0xff000000, kMagenta = 0xffff00ff;

TEST(CanvasViewport, FitsLetterboxedAndMapsBothWays) {
  // The smaller of the two ratios is the scale, and the space left over is halved and cut to whole
  // pixels. For 1000 x 1000 the scale is 1000 / 576, the canvas is 562.5 pixels high, and (1000 -
  // 562.5) / 2 = 218.75 gives an offset of 218.
  struct Case {
    int w, h;
    float scale;
    Vec2 offset;
  } cases[] = {
      {1152, 648, 2, {0, 0}}, {1000, 1000, 1000.0f / 576, {0, 218}}, {2000, 500, 500.0f / 324, {555, 0}}};
  for (const Case& c : cases) {
    const CanvasViewport v = CanvasViewport::Fit({576, 324}, c.w, c.h);
    EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_EQ(v.offset, c.offset) << c.w << "x" << c.h;
    for (Vec2 p : {Vec2{0, 0}, Vec2{576, 324}, Vec2{100.5f, 20.25f}}) {
      const Vec2 back = v.ToCanvas(v.ToPixels(p));
      EXPECT_NEAR(back.x, p.x, 1e-3f);
      EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
  }
  // The canvas's top-left corner is the pixel origin; y turns over.
  const CanvasViewport v = CanvasViewport::Fit({576, 324}, 1152, 648);
  EXPECT_EQ(v.ToPixels({0, 324}), (Vec2{0, 0}));
  EXPECT_EQ(v.ToPixels({576, 0}), (Vec2{1152, 648}));
}

// A software renderer at 1152 x 648 (two pixels a unit) with sprites written into a scratch folder.
class SdlRenderTest : public testing::Test {
 protected:
  // Runs before the first fixture is constructed, and so before SDL starts.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

  SdlRenderTest()
      : folder_(std::filesystem::temp_directory_path() / ("vexlane-render-" + std::to_string(getpid()))),
        sdl_(false),
        target_(1152, 648),
        sprites_(folder_.string()) {
    // The folder has to exist before WriteSprite saves into it, and the sprites must be there
    // before a test asks the registry for them.
    std::filesystem::create_directories(folder_);
    fonts_.LoadGameFonts(VEX_TEST_RESOURCES "/Fonts");
    renderer_ = std::make_unique<engine::SdlRenderer>(target_.GetRenderer(), sprites_, fonts_);
    // 4 x 4 in quarters: red, green over blue, white.
    std::vector<uint32_t> quads(16);
    // i / 8 tells the upper two rows from the lower two, and i % 4 < 2 the left half from the
    // right. Index 6 is row 1, column 2: green.
    for (int i = 0; i < 16; ++i)
      quads[static_cast<size_t>(i)] = i / 8 ? (i % 4 < 2 ? kBlue : kWhite) : (i % 4 < 2 ? kRed : kGreen);
    WriteSprite("Quads", 4, 4, quads);
    // 6 x 6: a blue frame two pixels wide round a white middle.
    std::vector<uint32_t> frame(36);
    for (int i = 0; i < 36; ++i) {
      const int x = i % 6, y = i / 6;
      frame[static_cast<size_t>(i)] = x >= 2 && x < 4 && y >= 2 && y < 4 ? kWhite : kBlue;
    }
    WriteSprite("Frame", 6, 6, frame);
  }
  ~SdlRenderTest() override {
    // Releases the renderer before the sprite folder is deleted and before the members it refers
    // to are destroyed.
    renderer_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The surface borrows the memory of `pixels`, which is taken by value and so lives until the
  // surface has been freed. The row length is w * 4 bytes, without padding.
  void WriteSprite(const std::string& name, int w, int h, std::vector<uint32_t> pixels) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, (folder_ / (name + ".png")).c_str()), 0);
    SDL_FreeSurface(s);
  }

  // A quad of `size` centred on the canvas's middle, through `extra` (applied about the centre).
  DrawCommand& Quad(DrawList& list, int sprite, Vec2 size = {100, 100}, Affine2 extra = {}) {
    // Callers set colour, material, uv or border through the returned reference before playing the
    // list.
    DrawCommand& c = list.Add(DrawCommand::Kind::Quad);
    // `extra` acts first, while the quad is still centred on the origin, so it turns or mirrors in
    // place; the move to (288, 162) follows.
    c.transform = Affine2::Translate({288, 162}) * extra;
    c.rect = {size * -0.5f, size};
    c.sprite = sprite;
    return c;
  }

  // SDL batches its drawing, so without the flush the surface could still lack the commands when
  // Pixel reads it.
  void Play(const DrawList& list) {
    renderer_->Render(list);
    SDL_RenderFlush(&target_.GetRenderer());
  }

  // The pitch is in bytes and is divided by 4 to step in pixels. Alpha is forced to opaque, so
  // comparisons depend on colour only.
  uint32_t Pixel(int x, int y) const {
    SDL_Surface& s = target_.GetSurface();
    return static_cast<const uint32_t*>(s.pixels)[y * (s.pitch / 4) + x] | 0xff000000u;
  }
  static int Channel(uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xff); }

  // Members are constructed in this order and destroyed in reverse: the folder path is needed by
  // the registry, and SDL must be up before the target is created and stay up until it is gone.
  std::filesystem::path folder_;
  engine::SdlLibrary sdl_;
  engine::SdlOffscreen target_;
  engine::SpriteRegistry sprites_;
  engine::TtfFontProvider fonts_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
};

TEST_F(SdlRenderTest, SpritesKeepSharpPixelsThroughAnyAffineTransform) {
  // The quad covers pixels 476..676 x 224..424; each sprite pixel becomes 100 x 100.
  struct Case {
    const char* what;
    Affine2 extra;
    // Colours expected in three of the quarters. Rotate(90) turns counterclockwise: green moves
    // from top right to top left, white from bottom right to top right, and red from top left to
    // bottom left.
    uint32_t topLeft, topRight, bottomLeft;
  } cases[] = {
      {"upright", {}, kRed, kGreen, kBlue},
      {"mirrored", Affine2::Scale({-1, 1}), kGreen, kRed, kWhite},
      {"upside down", Affine2::Scale({1, -1}), kBlue, kWhite, kRed},
      {"quarter turn", Affine2::Rotate(90), kGreen, kWhite, kRed},
  };
  const int quads = sprites_.GetId("Quads");
  for (const Case& c : cases) {
    DrawList list;
    Quad(list, quads, {100, 100}, c.extra);
    Play(list);
    EXPECT_EQ(Pixel(526, 274), c.topLeft) << c.what;
    EXPECT_EQ(Pixel(626, 274), c.topRight) << c.what;
    EXPECT_EQ(Pixel(526, 374), c.bottomLeft) << c.what;
    // Nearest sampling: no blend on either side of the middle.
    EXPECT_EQ(Pixel(574, 274), c.topLeft) << c.what;
    EXPECT_EQ(Pixel(578, 274), c.topRight) << c.what;
    // Six pixels left of the quad's edge at 476, where only the background shows.
    EXPECT_EQ(Pixel(470, 274), kBlack) << c.what;
  }
}

TEST_F(SdlRenderTest, TintAlphaUvAndGreyMaterial) {
  const int quads = sprites_.GetId("Quads");
  DrawList list;
  DrawCommand& tinted = Quad(list, quads);
  tinted.color = {1, 1, 1, 0.5f};
  Play(list);
  EXPECT_EQ(Pixel(626, 374), 0xff808080u);  // white at half alpha over black

  list.Clear();
  DrawCommand& part = Quad(list, quads);
  // The origin and size are fractions of the sprite with v pointing up. The whole quad shows this
  // one quarter, so two opposite corners must both be green.
  part.uv = {{0.5f, 0.5f}, {0.5f, 0.5f}};  // the upper right quarter: green
  Play(list);
  EXPECT_EQ(Pixel(500, 400), kGreen);
  EXPECT_EQ(Pixel(650, 250), kGreen);

  list.Clear();
  Quad(list, quads).material = engine::Material::Grey;
  Play(list);
  const uint32_t grey = Pixel(526, 274);
  // 0.299 * 255 = 76.2, and all three channels get the same value.
  EXPECT_EQ(Channel(grey, 16), 76);  // the luma of pure red
  EXPECT_EQ(Channel(grey, 8), 76);
  EXPECT_EQ(Channel(grey, 0), 76);
}

TEST_F(SdlRenderTest, NineSliceKeepsBordersAtTheirSize) {
  DrawList list;
  DrawCommand& frame = Quad(list, sprites_.GetId("Frame"), {100, 60});
  // The quad covers x 476 to 675: blue up to 479, white from 480 to 671, blue from 672. Plain
  // stretching would make each border a third of the width, about 67 pixels.
  frame.sliced = true;
  frame.border[0] = frame.border[1] = frame.border[2] = frame.border[3] = 2;
  frame.pixelsPerUnit = 1;  // a sprite pixel is a unit: borders 4 output pixels wide
  Play(list);
  // Left edge at x 476, top edge at y 264.
  EXPECT_EQ(Pixel(477, 300), kBlue);
  EXPECT_EQ(Pixel(479, 300), kBlue);
  EXPECT_EQ(Pixel(481, 300), kWhite);
  EXPECT_EQ(Pixel(576, 265), kBlue);
  EXPECT_EQ(Pixel(576, 269), kWhite);
  EXPECT_EQ(Pixel(671, 300), kWhite);
  EXPECT_EQ(Pixel(672, 300), kBlue);
  EXPECT_EQ(Pixel(675, 300), kBlue);
}

TEST_F(SdlRenderTest, MissingSpriteIsAMagentaBoxLoggedOnce) {
  int lines = 0;
  // Other messages are ignored; this one must come once although the list is played twice.
  auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view message) {
    if (message == "Missing sprite: Nowhere/Nothing") ++lines;
  });
  DrawList list;
  Quad(list, sprites_.GetId("Nowhere/Nothing"));
  Play(list);
  Play(list);
  engine::Log::SetSink(std::move(previous));
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(Pixel(576, 324), kMagenta);
}

TEST_F(SdlRenderTest, ClipsNestAndNothingLeaksIntoTheLetterbox) {
  DrawList list;
  // Nested clips intersect, leaving pixels x 0 to 575 and y 0 to 323. Of the points checked below,
  // (100, 500) fails only the second clip and (800, 100) only the first.
  list.Add(DrawCommand::Kind::PushClip).rect = {{0, 0}, {288, 324}};    // the left half
  list.Add(DrawCommand::Kind::PushClip).rect = {{0, 162}, {576, 162}};  // and the top half
  Quad(list, -1, {1000, 1000});
  list.Add(DrawCommand::Kind::PopClip);
  list.Add(DrawCommand::Kind::PushClip).rect = {{400, 0}, {0, 0}};  // empty: hides everything
  // Were this blue quad drawn, it would cover the white at (100, 100).
  Quad(list, -1, {1000, 1000}).color = {0, 0, 1, 1};
  list.Add(DrawCommand::Kind::PopClip);
  list.Add(DrawCommand::Kind::PopClip);
  list.Add(DrawCommand::Kind::PopClip);  // one too many: harmless
  // Appears at the centre only if the pops have removed every clip.
  Quad(list, -1, {10, 10}).color = {0, 1, 0, 1};
  Play(list);
  EXPECT_EQ(Pixel(100, 100), kWhite);
  EXPECT_EQ(Pixel(100, 500), kBlack);
  EXPECT_EQ(Pixel(800, 100), kBlack);
  EXPECT_EQ(Pixel(576, 324), kGreen);

  // A taller output puts bars above and below the canvas; a huge quad stays inside it.
  engine::SdlOffscreen tall(1152, 800);
  engine::SdlRenderer renderer(tall.GetRenderer(), sprites_, fonts_);
  DrawList big;
  Quad(big, -1, {5000, 5000});
  renderer.Render(big);
  SDL_RenderFlush(&tall.GetRenderer());
  const auto* pixels = static_cast<const uint32_t*>(tall.GetSurface().pixels);
  // (800 - 648) / 2 = 76, so the canvas takes rows 76 to 723; rows 40 and 780 lie in the bars and
  // row 400 in the canvas.
  EXPECT_EQ(renderer.GetViewport().offset, (Vec2{0, 76}));
  EXPECT_EQ(pixels[40 * 1152 + 576] | 0xff000000u, kBlack);
  EXPECT_EQ(pixels[400 * 1152 + 576] | 0xff000000u, kWhite);
  EXPECT_EQ(pixels[780 * 1152 + 576] | 0xff000000u, kBlack);
}

TEST_F(SdlRenderTest, FoilSheenMovesAcrossTheQuad) {
  DrawList list;
  DrawCommand& card = Quad(list, -1, {200, 100});
  // A dark grey leaves room for the sheen to brighten it.
  card.color = {0.3f, 0.3f, 0.3f, 1};
  Play(list);
  const int plain = Channel(Pixel(576, 324), 8);
  // Changes the command already in the list, so the replays below draw the same quad as foil.
  card.material = engine::Material::Foil;
  std::vector<uint32_t> samples;
  for (double t : {0.0, 0.6, 1.2}) {
    renderer_->SetTime(t);
    Play(list);
    // Seven points from 400 to 760, all inside the quad's 376 to 775. Three times give 21 samples,
    // compared below in groups of seven.
    for (int x = 400; x <= 760; x += 60) {
      EXPECT_GE(Channel(Pixel(x, 324), 8), plain);
      samples.push_back(Pixel(x, 324));
    }
  }
  // The band is somewhere else each time.
  EXPECT_NE(std::vector<uint32_t>(samples.begin(), samples.begin() + 7),
            std::vector<uint32_t>(samples.begin() + 7, samples.begin() + 14));
  EXPECT_NE(std::vector<uint32_t>(samples.begin() + 7, samples.begin() + 14),
            std::vector<uint32_t>(samples.begin() + 14, samples.end()));
}

TEST_F(SdlRenderTest, CrtFilterDarkensScanlinesAndSwitchesAtRunTime) {
  DrawList list;
  Quad(list, -1, {400, 200});
  renderer_->SetCrtEnabled(true);
  Play(list);
  // Taken after the first filtered frame, which may create textures; the second frame has to reuse
  // them.
  const int64_t textures = renderer_->GetTextureCreations();
  Play(list);
  EXPECT_EQ(renderer_->GetTextureCreations(), textures);
  // Two output rows a canvas row: the second of each pair is a scanline.
  int bright = 0, dark = 0;
  for (int y = 300; y < 340; ++y) {
    const int g = Channel(Pixel(576, y), 8);
    (g == 255 ? bright : dark) += 1;
    // A scanline must be clearly darker, so values from 200 to 254 fail.
    EXPECT_TRUE(g == 255 || g < 200) << y;
  }
  EXPECT_EQ(bright, 20);
  EXPECT_EQ(dark, 20);
  // Colour bleed: red reaches one pixel past the right edge, blue one before the left edge.
  EXPECT_GT(Channel(Pixel(976, 300), 16), 0);
  // The quad covers x 176 to 975, making 976 and 175 the first pixels outside it. Red without blue
  // on the right shows that the channels are shifted apart, not just blurred.
  EXPECT_EQ(Channel(Pixel(976, 300), 0), 0);
  EXPECT_GT(Channel(Pixel(175, 300), 0), 0);

  // The same renderer must return to plain white on every row, with no scanlines left.
  renderer_->SetCrtEnabled(false);
  Play(list);
  for (int y = 300; y < 340; ++y) EXPECT_EQ(Pixel(576, y), kWhite) << y;
}

}  // namespace
