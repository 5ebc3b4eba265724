// EncodePng through libpng, a band of rows at a time.
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/png_encoder.hpp"

namespace engine::render {

namespace {

struct Failure {
  char message[200] = "";
};

void OnError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
  std::snprintf(failure->message, sizeof failure->message, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// libpng's own writer says only "Write Error"; the system's reason (a full disk, the file-size
// limit) is what the player can act on.
void OnWrite(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::FILE*>(png_get_io_ptr(png));
  if (std::fwrite(data, 1, length, out) == length) return;
  png_error(png, std::strerror(errno ? errno : EIO));
}

void OnFlush(png_structp png) { std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png))); }

void WriteAll(png_structp png, png_infop info, int width, int height, const PngBandSource& source, std::uint8_t* band) {
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // No row filters and quick deflate: about five times faster than libpng's defaults, for files
  // about 1.6 times larger.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int first = 0; first < height; first += kPngBandRows) {
    const int count = std::min(kPngBandRows, height - first);
    source(first, count, std::span<std::uint8_t>(band, row * static_cast<std::size_t>(count)));
    for (int y = 0; y < count; ++y) png_write_row(png, band + row * static_cast<std::size_t>(y));
  }
  png_write_end(png, nullptr);
}

// libpng reports an error by a longjmp back here, from inside one of its calls (never from inside
// the source); this frame holds nothing with a destructor and changes nothing after setjmp.
bool Guarded(png_structp png, png_infop info, int width, int height, const PngBandSource& source, std::uint8_t* band) {
  if (setjmp(png_jmpbuf(png))) return false;
  WriteAll(png, info, width, height, source, band);
  return true;
}

bool WriteRows(std::FILE* out, int width, int height, const PngBandSource& source, std::uint8_t* band,
               Failure& failure) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  bool ok = false;
  if (info) {
    png_set_write_fn(png, out, OnWrite, OnFlush);
    ok = Guarded(png, info, width, height, source, band);
  }
  png_destroy_write_struct(&png, &info);
  return ok;
}

}  // namespace

std::optional<std::string> EncodePng(std::FILE* out, int width, int height, const PngBandSource& source) {
  std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * 4 * kPngBandRows);
  Failure failure;
  errno = 0;
  bool ok = WriteRows(out, width, height, source, band.data(), failure);
  if (!ok && !failure.message[0]) std::snprintf(failure.message, sizeof failure.message, "out of memory");
  // The last bytes reach the file only now: a full disk may show here first.
  if (std::fclose(out) != 0 && ok) {
    ok = false;
    std::snprintf(failure.message, sizeof failure.message, "%s", std::strerror(errno));
  }
  if (ok) return std::nullopt;
  return std::string(failure.message);
}

}  // namespace engine::render
