// The read-only resource folder: name checks, search roots, reading through SDL so packaged assets work too.
#include "engine/store/resource_folder.hpp"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/utf8.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> kTextExtensions = {".json", ".txt", ".bytes"};

// A ".." segment climbs out; an empty one (a leading "/", "//", a trailing "/") would let the part
// after a mount prefix start at the file system's root when it is joined to the folder.
bool HasBadSegment(std::string_view name) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = name.find('/', start);
    const std::string_view segment = name.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (segment.empty() || segment == "..") return true;
    if (slash == std::string_view::npos) return false;
    start = slash + 1;
  }
}

bool IsGoodName(std::string_view name) {
  return !name.empty() && name.find_first_of(std::string_view("\\:\0", 3)) == std::string_view::npos &&
         !HasBadSegment(name);
}

void CheckName(std::string_view name) {
  if (!IsGoodName(name)) throw InvalidResourceName(name);
}

// The checked name cannot climb out, but the join is checked too, so no future way of building a
// candidate can serve a file from outside its folder.
bool StaysInside(const fs::path& folder, const fs::path& joined) {
  const fs::path rel = joined.lexically_normal().lexically_relative(folder.lexically_normal());
  return !rel.empty() && *rel.begin() != ".." && !rel.is_absolute();
}

struct RwCloser {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

// SDL_RWFromFile also reads from an application package on phones, where the file system cannot see assets.
// `Bytes` is std::string or std::vector<std::uint8_t>: the file goes straight into what the caller keeps.
template <class Bytes>
std::optional<Bytes> ReadWhole(const fs::path& p, std::size_t maxSize) {
  std::error_code ec;
  const fs::file_status st = fs::status(p, ec);
  if (fs::is_directory(st)) return std::nullopt;
  // Opening a FIFO would wait for a writer; a device could be read without end.
  if (fs::exists(st) && !fs::is_regular_file(st)) throw std::runtime_error(p.string() + " is not a regular file");
  std::unique_ptr<SDL_RWops, RwCloser> rw(SDL_RWFromFile(p.c_str(), "rb"));
  if (!rw) {
    if (fs::exists(st)) throw std::runtime_error("cannot open " + p.string() + ": " + SDL_GetError());
    return std::nullopt;
  }
  const Sint64 size = SDL_RWsize(rw.get());
  if (size < 0) throw std::runtime_error("cannot size " + p.string() + ": " + SDL_GetError());
  if (static_cast<std::uint64_t>(size) > maxSize) {
    throw std::runtime_error(p.string() + " has " + std::to_string(size) + " bytes, more than the " +
                             std::to_string(maxSize) + " it may have");
  }
  Bytes bytes(static_cast<std::size_t>(size), typename Bytes::value_type{});
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t n = SDL_RWread(rw.get(), bytes.data() + done, 1, bytes.size() - done);
    if (n == 0) throw std::runtime_error("cannot read " + p.string() + ": " + SDL_GetError());
    done += n;
  }
  return bytes;
}

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

}  // namespace

InvalidResourceName::InvalidResourceName(std::string_view name)
    : std::runtime_error("invalid resource name \"" + Excerpt(name) + "\": it must stay inside the resource folders"),
      name_(name) {}

ResourceFolder::ResourceFolder(fs::path root) { roots_.push_back(std::move(root)); }

void ResourceFolder::AddSearchRootFront(fs::path root) { roots_.insert(roots_.begin(), std::move(root)); }

void ResourceFolder::AddFolderFront(std::string_view prefix, fs::path folder) {
  mounts_.insert(mounts_.begin(), Mount{std::string(prefix), std::move(folder)});
}

std::optional<fs::path> ResourceFolder::Candidate(std::string_view name, std::size_t index) const {
  auto checked = [&](const fs::path& folder, fs::path joined) {
    if (!StaysInside(folder, joined)) throw InvalidResourceName(name);
    return joined;
  };
  for (const Mount& m : mounts_) {
    if (name.size() > m.prefix.size() + 1 && name.substr(0, m.prefix.size()) == m.prefix &&
        name[m.prefix.size()] == '/' && index-- == 0)
      return checked(m.folder, m.folder / fs::path(name.substr(m.prefix.size() + 1)));
  }
  for (const fs::path& root : roots_)
    if (index-- == 0) return checked(root, root / fs::path(name));
  return std::nullopt;
}

std::optional<std::string> ResourceFolder::LoadText(std::string_view name) const {
  CheckName(name);
  for (std::size_t k = 0; const auto base = Candidate(name, k); ++k) {
    for (std::string_view ext : kTextExtensions) {
      fs::path p = *base;
      p += ext;
      if (auto text = ReadWhole<std::string>(p, kMaxTextSize)) return text;
    }
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ResourceFolder::LoadBytes(std::string_view nameWithExtension) const {
  CheckName(nameWithExtension);
  for (std::size_t k = 0; const auto p = Candidate(nameWithExtension, k); ++k) {
    if (auto bytes = ReadWhole<std::vector<std::uint8_t>>(*p, std::numeric_limits<std::size_t>::max())) return bytes;
  }
  return std::nullopt;
}

std::optional<fs::path> ResourceFolder::Find(std::string_view nameWithExtension) const {
  CheckName(nameWithExtension);
  for (std::size_t k = 0; const auto p = Candidate(nameWithExtension, k); ++k) {
    std::error_code ec;
    if (fs::is_regular_file(*p, ec)) return p;
  }
  return std::nullopt;
}

bool ResourceFolder::IsValidName(std::string_view name) { return IsGoodName(name); }

fs::path ResourceFolder::DefaultRoot() {
  const char* env = std::getenv("GRIDLIGHT_ASSETS");
  fs::path exeDir;
  if (char* base = SDL_GetBasePath()) {
    exeDir = fs::path(base);
    SDL_free(base);
  }
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  return DefaultRootFrom(env != nullptr ? env : "", exeDir, ec ? fs::path(".") : cwd);
}

fs::path ResourceFolder::DefaultRootFrom(std::string_view envRoot, const fs::path& exeDir, const fs::path& workingDir) {
  if (!envRoot.empty()) return fs::path(envRoot);
  std::vector<fs::path> candidates;
  if (!exeDir.empty()) {
    candidates.push_back(exeDir / "assets");
    candidates.push_back(exeDir / ".." / "assets");
  }
  candidates.push_back(workingDir / ".." / "assets");
  for (const fs::path& c : candidates) {
    if (IsFolder(c)) return c.lexically_normal();
  }
  return (workingDir / "assets").lexically_normal();
}

}  // namespace engine
