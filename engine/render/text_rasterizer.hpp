// TextRasterizer: turns UTF-8 text into a white, alpha-covered texture with SDL2_ttf and the game's fonts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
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
///
/// The fonts may be cut to the characters the game's own texts use (the browser's are), with the
/// whole fonts as a fallback that may appear later (the browser fetches them after the first
/// frame): a text with a character the font lacks is drawn whole in the fallback font once its
/// file is there, in the font as it is until then.
class TextRasterizer {
 public:
  /// Throws std::runtime_error when a font file cannot be read.
  TextRasterizer(const std::filesystem::path& regular, const std::filesystem::path& bold);
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  /// The game's fonts: "fonts/DejaVuSans.ttf" and "fonts/DejaVuSans-Bold.ttf" of the resource folder,
  /// with the fallback of the same names in the folder "fallback" beside them. Throws
  /// std::runtime_error when either font is missing.
  static std::unique_ptr<TextRasterizer> FromResources(const ResourceFolder& resources);

  /// nullptr for empty text or text with nothing to draw.
  std::shared_ptr<Texture> Render(std::string_view utf8, const TextStyle& style);
  /// Width and height in pixels of the block Render would make (0, 0 for empty text).
  Vec2 Measure(std::string_view utf8, const TextStyle& style);
  /// Distance between baselines of consecutive lines, in pixels.
  int LineSkip(const TextStyle& style);

  /// Where the whole fonts may be, now or later (read at the first text that needs them).
  void SetFallback(std::filesystem::path regular, std::filesystem::path bold);

 private:
  struct Face {
    std::filesystem::path file;  // empty: bytes given at construction
    std::vector<std::uint8_t> bytes;
  };
  TTF_Font* Font(int pixelSize, bool bold, bool fallback = false);
  /// Whether the fallback font draws `text` where the font cannot (and is there to do it).
  bool WantsFallback(const std::string& text, TTF_Font* font, bool bold);

  Face regular_, bold_, fallbackRegular_, fallbackBold_;
  std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
};

}  // namespace engine::render
