/*
 * Classifies a path from one status call, without opening it.
 */
#include "engine/store/file_kind.hpp"

#include <system_error>

namespace engine {

std::string NonRegularKind(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error_code overload reports failure through ec instead of throwing, so it ends as an empty
  // string.
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st) || fs::is_regular_file(st)) return {};
  switch (st.type()) {
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a FIFO";
    case fs::file_type::character:
    case fs::file_type::block:
      return "a device";
    case fs::file_type::socket:
      return "a socket";
    // file_type::unknown passes fs::exists, so it lands here.
    default:
      return "not a regular file";
  }
}

}  // namespace engine
