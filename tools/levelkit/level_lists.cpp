// Writing level_lists.json readably.
#include "tools/levelkit/level_lists.hpp"

#include <nlohmann/json.hpp>

#include "engine/store/json_record.hpp"

namespace game::levelkit {

std::string FormatLevelLists(const LevelLists& lists) {
  // ordered_json keeps the members in the record's order.
  return nlohmann::ordered_json::parse(engine::WriteRecord(lists)).dump(2) + "\n";
}

}  // namespace game::levelkit
