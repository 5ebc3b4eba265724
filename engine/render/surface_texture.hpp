// Conversion of an SDL surface (a decoded picture or rendered text) into a Texture.
#pragma once

#include <memory>
#include <string_view>

struct SDL_Surface;

namespace engine::render {

class Texture;

/// Takes ownership of `surface` and frees it on every path. Throws std::runtime_error naming
/// `name` when the surface is null or cannot be converted;
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface, std::string_view name);

}  // namespace engine::render
