/*
 * Works out which characters the game's fonts can draw. One function asks SDL_ttf about a single
 * file; the other finds the game's files, joins each face with its whole font once both whole
 * fonts exist, and keeps what regular and bold share. That result is held in a static, and is
 * rebuilt when the regular path or the presence of the whole fonts changes.
 */
#include "engine/render/font_coverage.hpp"

#include <SDL_ttf.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/render/game_fonts.hpp"

namespace engine::render {
namespace {

/// SDL_ttf started for as long as one is alive (its start and stop are counted).
struct TtfSession {
  TtfSession() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  }
  ~TtfSession() { TTF_Quit(); }
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;
};

bool Exists(const std::filesystem::path& p) {
  // With an error code a file system failure reads as "not there" instead of throwing.
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

}  // namespace

GlyphCoverage ReadFontCoverage(const std::filesystem::path& font) {
  // Declared first so that SDL_ttf stops only after the font is closed, also when opening throws.
  const TtfSession ttf;
  // The character map does not depend on the size.
  TTF_Font* f = TTF_OpenFont(font.string().c_str(), 16);
  if (!f) throw std::runtime_error("cannot read font " + font.string() + ": " + TTF_GetError());
  GlyphCoverage coverage =
      GlyphCoverage::FromPredicate([f](char32_t c) { return TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0; });
  TTF_CloseFont(f);
  return coverage;
}

const GlyphCoverage& GameFontCoverage(const ResourceFolder& resources) {
  struct Cached {
    std::filesystem::path regular;
    bool whole = false;
    GlyphCoverage coverage;
  };
  // A rebuild assigns into this same object, so references returned earlier then show the new
  // coverage.
  static std::optional<Cached> cached;
  const GameFontFiles files = FindGameFonts(resources);
  const bool whole = Exists(files.fallbackRegular) && Exists(files.fallbackBold);
  if (cached && cached->regular == files.regular && cached->whole == whole) return cached->coverage;

  const auto face = [whole](const std::filesystem::path& cut, const std::filesystem::path& full) {
    GlyphCoverage c = ReadFontCoverage(cut);
    if (!whole) return c;
    std::vector<GlyphCoverage::Range> ranges = c.ranges();
    const GlyphCoverage more = ReadFontCoverage(full);
    ranges.insert(ranges.end(), more.ranges().begin(), more.ranges().end());
    return GlyphCoverage(std::move(ranges));
  };
  const GlyphCoverage regular = face(files.regular, files.fallbackRegular);
  const GlyphCoverage bold = face(files.bold, files.fallbackBold);
  cached = Cached{files.regular, whole, regular.Intersect(bold)};
  return cached->coverage;
}

}  // namespace engine::render
