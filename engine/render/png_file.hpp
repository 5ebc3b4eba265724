// PNG files: writing a picture held in memory, or one handed over a band of rows at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace engine::render {

/// Fills `rgba` with `count` rows of the picture from row `first` down (row 0 is the top one).
using PngBandSource = std::function<void(int first, int count, std::span<std::uint8_t> rgba)>;

/// Writes `width` x `height` RGBA8 pixels with straight alpha, asking `source` for a few rows at a
/// time, so a large picture (a frame read back from GL) never needs a second whole copy.
/// Compressed for speed rather than size: a screenshot is written while the player waits. The
/// picture goes into a new file beside `file` that then replaces it, so a write that fails leaves
/// whatever was at `file` as it was and nothing else behind. Something there that is not a regular
/// file (a device, a FIFO, a folder) is refused and left alone. False, with a warning naming the
/// file and the reason, when it cannot be written.
bool WritePng(const std::filesystem::path& file, int width, int height, const PngBandSource& source);
/// The same for a picture held whole, rows top-down.
bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace engine::render
