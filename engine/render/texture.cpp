// Texture: validation, SDL_image decoding and PNG writing.
#include "engine/render/texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/change_stamp.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/surface_texture.hpp"

namespace engine::render {

namespace {

// Makes RGBA pixel buffers from encoded pictures, SDL surfaces or a single colour. Encoded data
// runs through FromRw, which decodes it to a surface, and TextureFromSurface, which converts and
// packs the rows. SVG data is instead parked in deferred_ and takes that same path when Realise
// first calls Rasterise, so code here that reads the size or pixel members directly must call
// Realise before. The public constructor and SetPixels share one size check.
void CheckSize(int width, int height, std::size_t bytes) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("texture size must be positive, got " + std::to_string(width) + "x" +
                                std::to_string(height));
  if (bytes != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    throw std::invalid_argument("texture of " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
                                std::to_string(width * height * 4) + " bytes, got " + std::to_string(bytes));
}

bool IsSvg(std::string_view name) {
  // Shorter names would make the subtraction below wrap around.
  if (name.size() < 4) return false;
  std::string ext(name.substr(name.size() - 4));
  // Lower-casing a copy lets "Logo.SVG" match too; the unsigned char parameter keeps tolower
  // defined for bytes above 127.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".svg";
}

// Takes over the stream and closes it once decoding is done, whether or not that worked; a failed
// decode reaches TextureFromSurface as null and throws there.
std::shared_ptr<Texture> FromRw(SDL_RWops* rw, std::string_view name, glm::ivec2 rasterSize) {
  if (!rw) throw std::runtime_error("cannot open picture " + std::string(name) + ": " + SDL_GetError());
  SDL_Surface* s = nullptr;
  // A negative component counts as 0, which leaves that side to the aspect ratio: {-1, 64} asks
  // for a height of 64.
  if (IsSvg(name) && (rasterSize.x > 0 || rasterSize.y > 0))
    s = IMG_LoadSizedSVG_RW(rw, std::max(rasterSize.x, 0), std::max(rasterSize.y, 0));
  else
    s = IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return TextureFromSurface(s, name);
}

}  // namespace

// Takes ownership of the surface and frees it even when the conversion fails, so callers must not
// touch it afterwards.
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface, std::string_view name) {
  if (!surface) throw std::runtime_error("cannot read picture " + std::string(name) + ": " + SDL_GetError());
  // RGBA32 means the bytes lie in R, G, B, A order in memory whatever the machine's endianness.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) throw std::runtime_error("cannot convert picture " + std::string(name) + ": " + SDL_GetError());
  const int w = rgba->w, h = rgba->h;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  // Rows are copied one by one because a surface may pad them: with w = 3 and a pitch of 16, 12
  // bytes are taken and 4 skipped.
  for (int y = 0; y < h; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4,
                src + static_cast<std::ptrdiff_t>(y) * rgba->pitch, static_cast<std::size_t>(w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  auto t = std::make_shared<Texture>(w, h, std::move(pixels));
  t->name = std::string(name);
  return t;
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba) { SetPixels(width, height, std::move(rgba)); }

std::shared_ptr<Texture> Texture::Solid(int width, int height, const Color& c) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(v) * 255.0f)); };
  const std::uint8_t px[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  // Negative sizes count as 0 here so that no huge buffer is requested; the constructor then
  // rejects them.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(std::max(width, 0)) *
                                   static_cast<std::size_t>(std::max(height, 0)) * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = px[i % 4];
  return std::make_shared<Texture>(width, height, std::move(pixels));
}

struct Texture::Deferred {
  std::vector<std::uint8_t> bytes;
  glm::ivec2 rasterSize;
};

// Defined after Deferred because destroying the unique_ptr needs the complete type.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Defer(std::vector<std::uint8_t> bytes, std::string_view name, glm::ivec2 rasterSize) {
  // The default constructor is private, so make_shared cannot reach it. The size stays 0 by 0
  // until Rasterise fills it in.
  std::shared_ptr<Texture> t(new Texture());
  t->name = std::string(name);
  t->deferred_ = std::make_unique<Deferred>(Deferred{std::move(bytes), rasterSize});
  return t;
}

// Requires deferred_ to be set, which Realise checks. Only size and pixels are taken from the
// decoded picture, so the name, wrap and filter set on this object survive and its version does
// not move. If decoding throws, the picture stays 0 by 0.
void Texture::Rasterise() const {
  const std::unique_ptr<Deferred> d = std::move(deferred_);  // one attempt: a failure is not retried
  const auto& b = d->bytes;
  auto made = FromRw(SDL_RWFromConstMem(b.data(), static_cast<int>(b.size())), name, d->rasterSize);
  width_ = made->width_;
  height_ = made->height_;
  pixels_ = std::move(made->pixels_);
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, glm::ivec2 rasterSize) {
  const std::string name = file.string();
  if (!IsSvg(name)) return FromRw(SDL_RWFromFile(name.c_str(), "rb"), name, rasterSize);
  // Read now, so that a missing file is reported where it is named; rasterise on first use.
  SDL_RWops* rw = SDL_RWFromFile(name.c_str(), "rb");
  if (!rw) throw std::runtime_error("cannot open picture " + name + ": " + SDL_GetError());
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[16384];
  // Reads until nothing more comes: 40000 bytes arrive as 16384, 16384 and 7232.
  for (std::size_t got; (got = SDL_RWread(rw, chunk, 1, sizeof chunk)) > 0;)
    bytes.insert(bytes.end(), chunk, chunk + got);
  SDL_RWclose(rw);
  return Defer(std::move(bytes), name, rasterSize);
}

std::shared_ptr<Texture> Texture::FromBytes(std::span<const std::uint8_t> bytes, std::string_view name,
                                            glm::ivec2 rasterSize) {
  // The bytes are copied because the caller's span may be gone by the first use; other formats are
  // decoded before returning and need no copy.
  if (IsSvg(name)) return Defer(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), name, rasterSize);
  return FromRw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name, rasterSize);
}

Color Texture::GetPixel(int x, int y) const {
  Realise();
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside " +
                            std::to_string(width_) + "x" + std::to_string(height_));
  // Four bytes per pixel, row by row: in a picture 4 wide, (1, 2) starts at (2 * 4 + 1) * 4 = 36.
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  return {pixels_.at(i) / 255.0f, pixels_.at(i + 1) / 255.0f, pixels_.at(i + 2) / 255.0f, pixels_.at(i + 3) / 255.0f};
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  // Checked before anything changes, so a throw leaves the old picture intact.
  CheckSize(width, height, rgba.size());
  // A pending SVG must go, or the next Realise would overwrite the new pixels with it.
  deferred_.reset();
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  ++version_;
  ChangeStamp::Bump();
}

bool Texture::SavePng(const std::filesystem::path& file) const {
  Realise();
  return WritePng(file, width_, height_, pixels_);
}

}  // namespace engine::render
