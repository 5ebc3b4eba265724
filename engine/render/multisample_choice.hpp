// Multisample choice: how many samples per pixel the renderer asks for on this GL driver.
#pragma once

#include <string_view>

namespace engine::render {

/// Asked for by default: the renderer decides from the driver.
inline constexpr int kChooseSamples = -1;

/// `requested` as given, or for kChooseSamples: 4 on a GPU, none on a software rasteriser (Mesa's
/// llvmpipe, softpipe, swrast), where every sample is shaded and resolved on the CPU: there
/// multisampling costs more than the rest of a frame, and llvmpipe runs a request for 2 samples
/// as 4, so 2x would save nothing. `glRenderer` is the driver's GL_RENDERER string.
int ChooseSamples(int requested, std::string_view glRenderer);

/// A rasteriser that runs on the CPU.
bool IsSoftwareRenderer(std::string_view glRenderer);

}  // namespace engine::render
