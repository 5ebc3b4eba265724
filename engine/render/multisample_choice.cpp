// Multisample choice: software rasterisers are recognised by the names Mesa gives them.
#include "engine/render/multisample_choice.hpp"

#include <array>

namespace engine::render {

bool IsSoftwareRenderer(std::string_view glRenderer) {
  constexpr std::array<std::string_view, 4> kSoftware{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};
  for (std::string_view name : kSoftware)
    if (glRenderer.find(name) != std::string_view::npos) return true;
  return false;
}

int ChooseSamples(int requested, std::string_view glRenderer) {
  if (requested != kChooseSamples) return requested;
  return IsSoftwareRenderer(glRenderer) ? 0 : 4;
}

}  // namespace engine::render
