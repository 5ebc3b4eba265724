// WritePng: the checks, the file beside the target that is renamed into place, and the warning;
// the encoding is the platform's.
#include "engine/render/png_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/render/png_encoder.hpp"
#include "engine/store/file_kind.hpp"

namespace engine::render {

namespace {

namespace fs = std::filesystem;

std::string Reason(int err) { return std::strerror(err); }

/// Where the picture goes: the target, or the file a link there names (the link stays a link).
/// Throws the reason when the target is something other than a regular file: a device, a FIFO or a
/// folder there is never opened, replaced or removed.
fs::path Destination(const fs::path& target) {
  if (const std::string kind = NonRegularKind(target); !kind.empty())
    throw std::runtime_error("it is " + kind + ", not a regular file; left as it is");
  std::error_code ec;
  if (!fs::is_symlink(target, ec)) return target;
  const fs::path resolved = fs::weakly_canonical(target, ec);
  if (ec) throw std::runtime_error("cannot follow the link: " + ec.message());
  return resolved;
}

/// A new file of our own beside `destination`, never one that was there (a link, a FIFO).
int CreateBeside(const fs::path& destination, fs::path& temp) {
  const fs::path folder = destination.parent_path().empty() ? fs::path(".") : destination.parent_path();
  const auto salt = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Appended piece by piece: GCC 12 warns falsely about a literal put before a string.
    std::string name(".");
    for (const std::string& part :
         {destination.filename().string(), std::string("."), std::to_string(::getpid()), std::string("-"),
          std::to_string((salt + static_cast<unsigned long long>(attempt)) % 1000000), std::string(".tmp")})
      name += part;
    temp = folder / name;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

/// Encodes into a new file beside the target and renames it into place, so a failed write (a full
/// disk, the file-size limit) leaves the old picture as it was and no part of the new one.
std::optional<std::string> WriteReplacing(const fs::path& file, int width, int height, const PngBandSource& source) {
  fs::path destination, temp;
  try {
    destination = Destination(file);
  } catch (const std::exception& e) {
    return e.what();
  }
  const int fd = CreateBeside(destination, temp);
  if (fd < 0) return "cannot create a file beside it: " + Reason(errno);
  // A picture written over an old one keeps the old one's permissions.
  struct stat old {};
  if (::stat(destination.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  std::FILE* out = ::fdopen(fd, "wb");
  if (!out) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return Reason(err);
  }
  std::optional<std::string> problem = EncodePng(out, width, height, source);  // closes `out`
  if (!problem && ::rename(temp.c_str(), destination.c_str()) != 0) problem = "cannot replace it: " + Reason(errno);
  if (problem) ::unlink(temp.c_str());  // our own file; the target is never removed
  return problem;
}

}  // namespace

bool WritePng(const fs::path& file, int width, int height, const PngBandSource& source) {
  std::optional<std::string> problem;
  if (width <= 0 || height <= 0)
    problem = "no picture of " + std::to_string(width) + "x" + std::to_string(height);
  else
    problem = WriteReplacing(file, width, height, source);
  if (problem) LogWarning("cannot write " + file.string() + ": " + *problem);
  return !problem;
}

bool WritePng(const fs::path& file, int width, int height, std::span<const std::uint8_t> rgba) {
  const std::size_t row = static_cast<std::size_t>(std::max(width, 0)) * 4;
  if (rgba.size() != row * static_cast<std::size_t>(std::max(height, 0))) {
    LogWarning("cannot write " + file.string() + ": " + std::to_string(rgba.size()) + " bytes are no picture of " +
               std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  return WritePng(file, width, height, [&](int first, int count, std::span<std::uint8_t> out) {
    std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(row) * first, row * static_cast<std::size_t>(count),
                out.begin());
  });
}

}  // namespace engine::render
