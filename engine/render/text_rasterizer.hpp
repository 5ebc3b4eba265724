// TextRasterizer: turns UTF-8 text into a white, alpha-covered texture with SDL2_ttf and the game's fonts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {
class ResourceFolder;
}

namespace engine::render {

enum class HorizontalAlign { Left, Center, Right };

struct TextStyle {
  int pixelSize = 32;  // the font's em size in pixels
  bool bold = false;
  HorizontalAlign align = HorizontalAlign::Center;  // of the lines of a block, against each other
  int wrapWidth = 0;                                // pixels; 0 breaks lines at '\n' only
  friend auto operator<=>(const TextStyle&, const TextStyle&) = default;
};

/// Fonts are read once into memory and opened per pixel size on first use. The picture is white
/// where the glyphs are, with coverage in alpha, so that a colour tints it.
class TextRasterizer {
 public:
  /// Throws std::runtime_error when a font file cannot be read.
  TextRasterizer(const std::filesystem::path& regular, const std::filesystem::path& bold);
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  /// The game's fonts: "fonts/DejaVuSans.ttf" and "fonts/DejaVuSans-Bold.ttf" of the resource folder.
  /// Throws std::runtime_error when either is missing.
  static std::unique_ptr<TextRasterizer> FromResources(const ResourceFolder& resources);

  /// nullptr for empty text or text with nothing to draw.
  std::shared_ptr<Texture> Render(std::string_view utf8, const TextStyle& style);
  /// Width and height in pixels of the block Render would make (0, 0 for empty text).
  Vec2 Measure(std::string_view utf8, const TextStyle& style);
  /// Distance between baselines of consecutive lines, in pixels.
  int LineSkip(const TextStyle& style);

 private:
  TTF_Font* Font(int pixelSize, bool bold);

  std::vector<std::uint8_t> regular_, bold_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine::render
