// TextCache: lookup and ageing.
#include "engine/render/text_cache.hpp"

#include <exception>

#include "engine/core/log.hpp"

namespace engine::render {

std::shared_ptr<Texture> TextCache::Get(std::string_view text, const TextStyle& style) {
  if (!rasterizer_ || text.empty()) return nullptr;
  auto key = std::make_pair(std::string(text), style);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry e;
    try {
      e.texture = rasterizer_->Render(text, style);
      // Text is rasterised at the size it is shown (within a factor of sqrt 2 in the world), so
      // mipmaps would only cost their making at every new string.
      if (e.texture) e.texture->mipmaps = false;
    } catch (const std::exception& ex) {
      LogError(std::string("cannot draw text: ") + ex.what());
    }
    it = entries_.emplace(std::move(key), std::move(e)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace engine::render
