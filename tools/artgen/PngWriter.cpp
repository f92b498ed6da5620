/*
 * Saves an image as a PNG through libpng's simplified API, refusing empty sizes and logging any
 * failure; the canvas overload first converts palette colours to RGBA.
 */
#include "artgen/PngWriter.h"

#include <png.h>

#include <cstring>

#include "engine/core/Log.h"

namespace artgen {

bool PngWriter::Write(const std::string& path, const RgbaImage& image) {
  if (image.Width() <= 0 || image.Height() <= 0) {
    engine::Log::Error("Cannot write an empty image to ", path);
    return false;
  }
  png_image png;
  std::memset(&png, 0, sizeof(png));
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.Width());
  png.height = static_cast<png_uint_32>(image.Height());
  png.format = PNG_FORMAT_RGBA;
  // The second zero is the row stride: libpng then takes the rows as packed, width * 4 bytes each.
  const int ok = png_image_write_to_file(&png, path.c_str(), 0, image.Pixels().data(), 0, nullptr);
  if (!ok) {
    engine::Log::Error("Cannot write ", path, ": ", png.message);
    png_image_free(&png);
    return false;
  }
  return true;
}

bool PngWriter::Write(const std::string& path, const Canvas& canvas, const Palette& palette) {
  return Write(path, RgbaImage::FromCanvas(canvas, palette));
}

}  // namespace artgen
