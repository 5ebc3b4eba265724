/*
 * Writes one level record to a file named after its LevelName, after checking that the name can
 * serve as one.
 */
#include "game/levels/json_save.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/store/json_record.hpp"

namespace game {
namespace {

void CheckFileName(const std::string& name) {
  // The empty test must come first, since front() needs a character. Taking bytes as unsigned lets
  // UTF-8 letters pass.
  const bool bad = name.empty() || name.front() == '.' || name.find_first_of("/\\:*?\"<>|") != std::string::npos ||
                   std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
  if (bad) throw std::invalid_argument("level name \"" + name + "\" cannot be a file name");
}

}  // namespace

std::filesystem::path JsonSave::Json_Save(const LevelType& levelType) const {
  CheckFileName(levelType.LevelName);
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / (levelType.LevelName + ".json");
  std::filesystem::remove(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << engine::WriteRecord(levelType);
  // Closing flushes the buffer, so the test below also catches a failed final write.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
  return path;
}

}  // namespace game
