// What kind of thing a path names, for refusing one that is not a regular file before it is opened.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// "a folder", "a FIFO", "a device", "a socket" or "not a regular file" for what is at `path` (a
/// link is followed); empty when it is a regular file, when nothing is there or when it cannot be
/// inspected (opening it then tells why). Opening a FIFO waits for its other end, and a device
/// may never end: such a path is refused by name instead.
std::string NonRegularKind(const std::filesystem::path& path);

}  // namespace engine
