// TextCache: rasterised text pictures by (string, style), reused across frames and dropped when unused.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/text_rasterizer.hpp"
#include "engine/render/texture.hpp"

namespace engine::render {

class TextCache {
 public:
  /// `rasterizer` may be null (no fonts): every lookup then gives none.
  explicit TextCache(TextRasterizer* rasterizer) : rasterizer_(rasterizer) {}

  /// The picture of `text` in `style`, rasterised on first use; nullptr for empty text.
  /// A rasterising failure is logged once per string and style and gives none.
  std::shared_ptr<Texture> Get(std::string_view text, const TextStyle& style);
  /// Ends a frame: forgets pictures not used in the last `kKeepFrames` frames.
  void EndFrame();
  std::size_t size() const { return entries_.size(); }

  static constexpr long kKeepFrames = 120;

 private:
  struct Entry {
    std::shared_ptr<Texture> texture;
    long lastUsed = 0;
  };
  TextRasterizer* rasterizer_;
  std::map<std::pair<std::string, TextStyle>, Entry, std::less<>> entries_;
  long frame_ = 0;
};

}  // namespace engine::render
