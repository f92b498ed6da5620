/*
 * Draws a clip as a PNG, column by column, with a loudness strip above a spectrum. Each column
 * takes the peak of its own slice of frames, then a windowed transform centred on that slice,
 * whose bins are gathered into rows and coloured by level. The whole image is built in memory
 * before the file is opened. Only the first channel is drawn.
 */
#include "soundgen/Spectrogram.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <vector>

#include "engine/core/Log.h"

namespace soundgen {

namespace {
using Complex = std::complex<double>;

// In-place radix-2 transform, unscaled; the size must be a power of two, which the caller's 512
// and 2048 are.
void Fft(std::vector<Complex>& a) {
  const size_t n = a.size();
  // Puts the values in bit-reversed order, with j counting in reversed bits: for 8 values, 1 swaps
  // with 4 and 3 with 6. The i < j test swaps each pair once, not back again.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Joins transforms of half the length into longer ones, with wn stepping round the circle by one
  // len-th of a turn.
  for (size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
    const Complex w(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      Complex wn(1);
      for (size_t k = 0; k < len / 2; ++k) {
        const Complex u = a[i + k], v = a[i + k + len / 2] * wn;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wn *= w;
      }
    }
  }
}

// Dark blue through magenta and orange to pale yellow.
void Colour(double level, png_byte* rgb) {
  static constexpr double kStops[][3] = {
      {8, 6, 20}, {40, 20, 110}, {150, 30, 140}, {240, 110, 40}, {255, 240, 170}};
  level = std::clamp(level, 0.0, 1.0) * 4.0;
  // Five stops leave four gaps, so level 1 must use the last gap with f at 1 instead of reading
  // past the table.
  const int i = std::min(3, static_cast<int>(level));
  const double f = level - i;
  for (int c = 0; c < 3; ++c)
    rgb[c] = static_cast<png_byte>(kStops[i][c] + (kStops[i + 1][c] - kStops[i][c]) * f);
}
}  // namespace

bool Spectrogram::Write(const engine::AudioClip& clip, const std::string& path, int width, int height) {
  const auto samples = clip.GetSamples();
  const size_t channels = static_cast<size_t>(clip.GetChannels());
  const size_t frames = samples.size() / std::max<size_t>(1, channels);
  const int rate = clip.GetSampleRate();
  // The rate is tested here because the width below divides by it.
  if (frames == 0 || rate <= 0) {
    engine::Log::Error("The clip ", clip.GetName(), " has no samples to draw");
    return false;
  }
  // Half a second of sound gets at most 500 columns, and even the shortest clip gets 16.
  width = std::clamp(width, 16, std::max(16, static_cast<int>(frames * 1000 / static_cast<size_t>(rate))));
  constexpr int kWave = 60;
  const int rows = kWave + height;
  std::vector<png_byte> image(static_cast<size_t>(width * rows * 3), 0);
  auto pixel = [&](int x, int y) { return &image[static_cast<size_t>((y * width + x) * 3)]; };

  // Short clips get a short window: finer in time, coarser in pitch.
  const size_t n = frames < static_cast<size_t>(rate) * 3 ? 512 : 2048;
  std::vector<double> window(n);
  // A Hann window brings both ends to zero, so cutting out a piece of sound does not smear its
  // spectrum. At 22050 Hz, 512 samples span 23 ms with bins 43 Hz apart; 2048 span 93 ms with bins
  // 11 Hz apart.
  for (size_t i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1));
  const double lowest = 40.0, nyquist = rate / 2.0;
  std::vector<Complex> bins(n);
  for (int x = 0; x < width; ++x) {
    const size_t from = frames * static_cast<size_t>(x) / static_cast<size_t>(width);
    // Each column covers at least one frame, even when there are more columns than frames.
    const size_t to = std::max(from + 1, frames * static_cast<size_t>(x + 1) / static_cast<size_t>(width));
    // Loudness strip: the column's peak, mirrored about the middle.
    double peak = 0;
    for (size_t i = from; i < to && i < frames; ++i)
      peak = std::max(peak, std::fabs(samples[i * channels] / 32768.0));
    // Half is at most 28, which keeps the bar inside the 60 rows; silence still draws a line one
    // pixel high.
    const int half = static_cast<int>(peak * (kWave / 2 - 2));
    for (int y = kWave / 2 - half; y <= kWave / 2 + half; ++y) {
      png_byte* p = pixel(x, y);
      // Columns that peak above 0.98 of full scale turn red.
      p[0] = peak > 0.98 ? 255 : 120;
      p[1] = peak > 0.98 ? 40 : 200;
      p[2] = peak > 0.98 ? 40 : 255;
    }
    const size_t centre = (from + to) / 2;
    for (size_t i = 0; i < n; ++i) {
      // The window reaches past the clip at both ends, where zeros stand in for samples.
      const auto at = static_cast<int64_t>(centre) + static_cast<int64_t>(i) - static_cast<int64_t>(n / 2);
      const double v = at >= 0 && at < static_cast<int64_t>(frames)
                           ? samples[static_cast<size_t>(at) * channels] / 32768.0
                           : 0.0;
      bins[i] = Complex(v * window[i], 0);
    }
    Fft(bins);
    for (int y = 0; y < height; ++y) {
      // Row y covers a band of the octave scale; its brightness is the loudest bin in the band.
      const double f0 = lowest * std::pow(nyquist / lowest, static_cast<double>(y) / height);
      const double f1 = lowest * std::pow(nyquist / lowest, static_cast<double>(y + 1) / height);
      const auto b0 = static_cast<size_t>(f0 / nyquist * (n / 2));
      // Low rows are narrower than one bin, so each takes at least one and neighbours may show the
      // same bin.
      const auto b1 = std::max(b0 + 1, static_cast<size_t>(f1 / nyquist * (n / 2)));
      double magnitude = 0;
      for (size_t b = b0; b < b1 && b < n / 2; ++b) magnitude = std::max(magnitude, std::abs(bins[b]));
      // A full-scale sine under this window peaks near n / 4, which makes it 0 dB. The floor of
      // 1e-9 keeps the logarithm finite in silence.
      const double db = 20.0 * std::log10(std::max(1e-9, magnitude / (n / 4.0)));
      // Maps -90 dB to 0, -45 dB to 0.5 and 0 dB to 1. Rows are counted from the bottom, so low
      // notes end up there.
      Colour((db + 90.0) / 90.0, pixel(x, kWave + height - 1 - y));
    }
  }

  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    engine::Log::Error("Cannot write ", path);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to setjmp, so a failure in the calls below also ends
  // in this branch, which frees the structures and closes the file. The null tests must come
  // first, since png_jmpbuf reads through png.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    engine::Log::Error("Cannot write ", path);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(rows), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < rows; ++y) png_write_row(png, pixel(0, y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  return true;
}

}  // namespace soundgen
