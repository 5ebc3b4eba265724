/*
 * Turns a list of stored preferences into one ordered JSON object, cleaning keys and string values
 * on the way and passing other value types through as they are.
 */
#include "app/prefs_json.hpp"

#include <string>
#include <variant>

#include "engine/core/utf8.hpp"

namespace app {
namespace {

struct JsonValue {
  nlohmann::ordered_json operator()(const std::string& s) const { return engine::MakeValidUtf8(s); }
  template <class T>
  nlohmann::ordered_json operator()(const T& v) const {
    return v;
  }
};

}  // namespace

nlohmann::ordered_json PrefsJson(const std::vector<engine::PrefEntry>& entries) {
  nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
  // Keys that become equal once cleaned share one member, and the later entry's value stays.
  for (const auto& e : entries) prefs[engine::MakeValidUtf8(e.key)] = std::visit(JsonValue{}, e.value);
  return prefs;
}

}  // namespace app
