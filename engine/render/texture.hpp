// Texture: an RGBA8 picture in memory (from pixels, a PNG or SVG file, or rendered text) that the renderer uploads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::render {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Linear, Nearest };

/// Pixels are 8-bit R, G, B, A with straight (not premultiplied) alpha, rows from the top of the
/// picture down. Texture coordinates run the usual way: (0, 0) is the bottom-left of the picture.
/// The renderer keeps its GPU copy keyed by this object and re-uploads after a change (version()).
class Texture {
 public:
  /// Throws std::invalid_argument unless rgba holds width * height * 4 bytes and both sizes are positive.
  Texture(int width, int height, std::vector<std::uint8_t> rgba);
  ~Texture();
  /// A single-colour picture.
  static std::shared_ptr<Texture> Solid(int width, int height, const Color& c);

  /// PNG, SVG or any format SDL_image reads. For SVG, `rasterSize` (pixels) sets the raster
  /// size; a zero component keeps the picture's aspect; {0, 0} uses the size the file states.
  /// Throws std::runtime_error naming the file when it cannot be read. An SVG is rasterised when
  /// its size or pixels are first asked for (by the renderer, when it is first drawn): art of a
  /// screen not yet shown costs neither time nor memory. A picture that then fails to rasterise
  /// throws from that first use, naming the file.
  static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, glm::ivec2 rasterSize = {0, 0});
  /// The same from bytes in memory; `name` only labels errors, its extension ".svg" selects the SVG path.
  static std::shared_ptr<Texture> FromBytes(std::span<const std::uint8_t> bytes, std::string_view name,
                                            glm::ivec2 rasterSize = {0, 0});

  int width() const {
    Realise();
    return width_;
  }
  int height() const {
    Realise();
    return height_;
  }
  const std::vector<std::uint8_t>& pixels() const {
    Realise();
    return pixels_;
  }
  /// False while an SVG waits for its first use.
  bool realised() const { return deferred_ == nullptr; }
  /// Row 0 is the top row. Throws std::out_of_range outside the picture.
  Color GetPixel(int x, int y) const;
  /// Replaces the pixels (same rules as the constructor) and marks the texture changed.
  void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
  std::uint64_t version() const { return version_; }

  /// Writes the picture as a PNG; false with a warning when it cannot.
  bool SavePng(const std::filesystem::path& file) const;

  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Linear;
  bool mipmaps = true;
  std::string name;

 private:
  struct Deferred;
  Texture() = default;
  static std::shared_ptr<Texture> Defer(std::vector<std::uint8_t> bytes, std::string_view name, glm::ivec2 rasterSize);
  void Realise() const {
    if (deferred_) Rasterise();
  }
  void Rasterise() const;

  // Mutable: rasterising a deferred picture changes no observable value.
  mutable int width_ = 0;
  mutable int height_ = 0;
  mutable std::vector<std::uint8_t> pixels_;
  mutable std::unique_ptr<Deferred> deferred_;
  std::uint64_t version_ = 0;
};

}  // namespace engine::render
