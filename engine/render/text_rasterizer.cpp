// TextRasterizer: SDL2_ttf font handling and rendering.
#include "engine/render/text_rasterizer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/render/game_fonts.hpp"
#include "engine/render/surface_texture.hpp"
#include "engine/store/resource_folder.hpp"

namespace engine::render {

namespace {

// Turns text into white pictures whose alpha holds the glyph coverage, using SDL2_ttf fonts opened
// from memory. Render picks the main font for the style, asks WantsFallback whether the whole text
// must switch to the fallback, then rasterises and hands the surface to TextureFromSurface. Font
// keeps every opened font in fonts_ until destruction, so one font object serves many styles and
// carries settings over between calls. Measure goes through Render and costs as much.
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 1024;

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("cannot read font " + file.string());
  // In one read: a character at a time took milliseconds at every start.
  const std::streamoff size = in.tellg();
  // The stream was opened at its end, so tellg gives the size; a failed tellg gives -1, which
  // becomes an empty buffer here.
  std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    throw std::runtime_error("cannot read font " + file.string());
  // Reading zero bytes succeeds, so an empty file gets past the check above and has to be caught
  // here.
  if (bytes.empty()) throw std::runtime_error("font file is empty: " + file.string());
  return bytes;
}

int WrapAlign(HorizontalAlign a) {
  switch (a) {
    case HorizontalAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case HorizontalAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case HorizontalAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextRasterizer::TextRasterizer(const std::filesystem::path& regular, const std::filesystem::path& bold)
    : regular_{{}, ReadFile(regular)}, bold_{{}, ReadFile(bold)} {
  // The font files are read in the initialiser list, so a missing one throws before SDL_ttf starts
  // and leaves nothing to shut down.
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
  // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

std::unique_ptr<TextRasterizer> TextRasterizer::FromResources(const ResourceFolder& resources) {
  const GameFontFiles files = FindGameFonts(resources);
  auto fonts = std::make_unique<TextRasterizer>(files.regular, files.bold);
  fonts->SetFallback(files.fallbackRegular, files.fallbackBold);
  return fonts;
}

void TextRasterizer::SetFallback(std::filesystem::path regular, std::filesystem::path bold) {
  // Nothing is read yet: a path with empty bytes is the state WantsFallback takes as still to be
  // loaded.
  fallbackRegular_ = {std::move(regular), {}};
  fallbackBold_ = {std::move(bold), {}};
}

bool TextRasterizer::WantsFallback(const std::string& text, TTF_Font* font, bool bold) {
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (plain) return false;  // every cut of the fonts keeps ASCII
  const auto codes = CodePoints(text);
  const bool lacking = std::any_of(codes.begin(), codes.end(), [&](char32_t cp) {
    // U+FEFF, the byte order mark, has no visible glyph, so lacking it is no reason to switch
    // fonts.
    return cp >= 0x80 && cp != 0xFEFF && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp));
  });
  if (!lacking) return false;
  Face& face = bold ? fallbackBold_ : fallbackRegular_;
  if (face.bytes.empty() && !face.file.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(face.file, ec)) return false;  // not there yet
    try {
      face.bytes = ReadFile(face.file);
    } catch (const std::exception& e) {
      LogError(std::string("no fallback font: ") + e.what());
      // With the path gone and no bytes, later calls skip the loading and answer false, so the
      // error is logged once.
      face.file.clear();
    }
  }
  return !face.bytes.empty();
}

TTF_Font* TextRasterizer::Font(int pixelSize, bool bold, bool fallback) {
  // Clamping comes before the key is built, so sizes 0 and 1 share one entry, as do 1024 and 2000.
  const int px = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  const auto key = std::make_tuple(px, bold, fallback);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const auto& bytes = (fallback ? (bold ? fallbackBold_ : fallbackRegular_) : (bold ? bold_ : regular_)).bytes;
  // The stream reads from the vector without copying it, and the font keeps using the stream; the
  // 1 below makes SDL_ttf close it.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  if (!f) throw std::runtime_error(std::string("cannot open font: ") + TTF_GetError());
  fonts_.emplace(key, f);
  return f;
}

std::shared_ptr<Texture> TextRasterizer::Render(std::string_view utf8, const TextStyle& style) {
  // The C string ends at the first NUL, so the text is cut there first and the glyph check sees
  // just what is drawn.
  const std::string text(utf8.substr(0, utf8.find('\0')));
  if (text.empty()) return nullptr;
  TTF_Font* f = Font(style.pixelSize, style.bold);
  if (WantsFallback(text, f, style.bold)) {
    try {
      // If this throws, f still points to the main font and the text is drawn with that.
      f = Font(style.pixelSize, style.bold, true);
    } catch (const std::exception& e) {
      LogError(std::string("no fallback font: ") + e.what());
      (style.bold ? fallbackBold_ : fallbackRegular_) = {};  // not tried again
    }
  }
  // Alignment is a setting of the shared font and not part of its key, so it is set again before
  // each render.
  TTF_SetFontWrappedAlign(f, WrapAlign(style.align));
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(std::max(style.wrapWidth, 0)));
  if (!s) return nullptr;  // nothing to draw (only spaces, say)
  auto t = TextureFromSurface(s, "text");
  // Clamping keeps filtering at one edge from picking up pixels of the opposite edge.
  t->wrap = TextureWrap::Clamp;
  return t;
}

Vec2 TextRasterizer::Measure(std::string_view utf8, const TextStyle& style) {
  // Measuring through the renderer keeps wrapping and line spacing exactly as drawn.
  const auto t = Render(utf8, style);
  return t ? Vec2(static_cast<float>(t->width()), static_cast<float>(t->height())) : Vec2(0, 0);
}

int TextRasterizer::LineSkip(const TextStyle& style) { return TTF_FontLineSkip(Font(style.pixelSize, style.bold)); }

}  // namespace engine::render
