// Moving a broken file out of the way under a fresh "<name>.broken-<n>" name, so nothing is ever lost.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace engine {

/// Renames `file` to `<file>.broken-<n>` with the smallest n >= 1 for which no such name (with any of the
/// companion suffixes) exists yet, and renames each existing `<file><suffix>` companion (e.g. "-wal") along
/// with it to `<file>.broken-<n><suffix>`. Returns the new path of `file`. Never overwrites anything.
/// Throws std::runtime_error naming the path when `file` is missing or a rename fails.
/// Assumes one process owns the folder (the check for a free name and the rename are two steps).
std::filesystem::path KeepAsidePath(const std::filesystem::path& file,
                                    std::initializer_list<std::string_view> companionSuffixes = {});

}  // namespace engine
