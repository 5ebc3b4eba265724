// The non-template half of JSON records: errors, scalar readers, number and string formatting.
#include "engine/store/json_record.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/store/json_number.hpp"

namespace engine {

// The source and the problem can carry outside bytes (a file name, the text the parser last read):
// the message quotes short valid excerpts of them, the accessors keep them whole.
JsonRecordError::JsonRecordError(std::string source, std::string member, std::string problem)
    : std::runtime_error(Excerpt(source, 120) + ": " +
                         (member.empty() ? std::string() : "member " + Excerpt(member, 160) + ": ") +
                         Excerpt(problem, 240)),
      source_(std::move(source)),
      member_(std::move(member)),
      problem_(std::move(problem)) {}

namespace json_detail {
namespace {

// Never returns, which lets ExpectObject and ExpectList end in a call to it without a return
// value.
[[noreturn]] void FailType(const nlohmann::json& j, std::string_view expected, const ReadContext& ctx) {
  ctx.Fail("expected " + std::string(expected) + ", got " + j.type_name());
}

JsonNumber ReadNumber(const nlohmann::json& j, const ReadContext& ctx) {
  if (!j.is_number()) FailType(j, "a number", ctx);
  JsonNumber n;
  // Unsigned has to be tested first: is_number_integer is also true for unsigned values, and
  // 18446744073709551615 read as a signed 64-bit integer would turn into -1.
  if (j.is_number_unsigned()) {
    n.kind = JsonNumber::Kind::Unsigned;
    n.u = j.get<std::uint64_t>();
  } else if (j.is_number_integer()) {
    n.kind = JsonNumber::Kind::Integer;
    n.i = j.get<std::int64_t>();
  } else {
    n.kind = JsonNumber::Kind::Float;
    n.d = j.get<double>();
  }
  return n;
}

// A missing component becomes 0, and members not in the list are ignored. Null is refused both for
// the whole value and for a component, unlike null for a string, list or record.
void ReadComponents(const nlohmann::json& j, std::initializer_list<std::pair<std::string_view, float*>> components,
                    ReadContext& ctx) {
  if (!j.is_object()) FailType(j, "an object", ctx);
  for (const auto& [name, target] : components) {
    const auto it = j.find(name);
    if (it == j.end()) {
      *target = 0.0f;
      continue;
    }
    // When ReadFloat throws, Pop is skipped; Fail has by then copied the rendered path into the
    // error.
    ctx.path.PushName(name);
    ReadFloat(*it, *target, ctx);
    ctx.path.Pop();
  }
}

// A template so that to_chars sees the real type: 0.1f is written as 0.1, where the same value
// widened to double would give 0.10000000149011612.
template <class F>
void WriteFloating(WriteContext& ctx, F v) {
  if (!std::isfinite(v)) {
    LogWarning("JSON record member " + ctx.path.ToString() + ": " + std::to_string(v) + " has no JSON form, wrote 0.0");
    ctx.out += "0.0";
    return;
  }
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
  // the result's error code is not checked.
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
  const std::string_view digits(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  ctx.out += digits;
  // "1" would read back as an integer; exponent forms such as "1e+20" are valid JSON as they stand.
  if (digits.find_first_of(".e") == std::string_view::npos) ctx.out += ".0";
}

// Writes (1, 0.5, -2) as {"x":1.0,"y":0.5,"z":-2.0}. Names go out unescaped, so they must hold
// nothing that JSON needs escaped. The path is kept up only for the warning in WriteFloating.
void WriteComponents(WriteContext& ctx, std::initializer_list<std::pair<std::string_view, float>> components) {
  ctx.out += '{';
  bool first = true;
  for (const auto& [name, value] : components) {
    if (!first) ctx.out += ',';
    first = false;
    ctx.out += '"';
    ctx.out += name;
    ctx.out += "\":";
    ctx.path.PushName(name);
    WriteFloat(ctx, value);
    ctx.path.Pop();
  }
  ctx.out += '}';
}

}  // namespace

// A dot goes before a name unless it comes first, never before an index: "Rows"[0][2]."x". An
// empty path gives an empty string, for which JsonRecordError leaves out the member part.
std::string MemberPath::ToString() const {
  std::string s;
  for (const auto& segment : segments_) {
    if (const auto* name = std::get_if<std::string_view>(&segment)) {
      if (!s.empty()) s += '.';
      s += '"';
      s += *name;
      s += '"';
    } else {
      s += '[' + std::to_string(std::get<std::size_t>(segment)) + ']';
    }
  }
  return s;
}

// The source and the path's names are views, so the error takes its own strings and stays valid
// after the context is gone.
void ReadContext::Fail(std::string problem) const {
  throw JsonRecordError(std::string(source), path.ToString(), std::move(problem));
}

void ReadBool(const nlohmann::json& j, bool& out, const ReadContext& ctx) {
  if (!j.is_boolean()) FailType(j, "a boolean", ctx);
  out = j.get<bool>();
}

// The fraction is dropped before the range check: with bounds 0 and 255, 255.9 gives 255 and 256
// fails.
std::int64_t ReadInteger(const nlohmann::json& j, std::int64_t min, std::int64_t max, const ReadContext& ctx) {
  const auto v = IntegerWithin(ReadNumber(j, ctx), min, max);
  if (!v) ctx.Fail("number " + j.dump() + " is out of range for an integer");
  return *v;
}

// WriteFloat gives the largest float as 3.4028235e+38, which as a double lies slightly above it;
// FloatOf clamps such a value, so it reads back. 1e39 fails.
void ReadFloat(const nlohmann::json& j, float& out, const ReadContext& ctx) {
  const auto v = FloatOf(ReadNumber(j, ctx));
  if (!v) ctx.Fail("number " + j.dump() + " is out of range for a float");
  out = *v;
}

// ParseText already refuses 1e999, so the range failure concerns documents built in code that hold
// an infinity or NaN.
void ReadDouble(const nlohmann::json& j, double& out, const ReadContext& ctx) {
  const auto v = DoubleOf(ReadNumber(j, ctx));
  if (!v) ctx.Fail("number " + j.dump() + " is out of range for a double");
  out = *v;
}

void ReadString(const nlohmann::json& j, std::string& out, const ReadContext& ctx) {
  if (j.is_null()) {
    out.clear();
    return;
  }
  if (!j.is_string()) FailType(j, "a string", ctx);
  out = j.get_ref<const std::string&>();
}

void ReadVec3(const nlohmann::json& j, Vec3& out, ReadContext& ctx) {
  ReadComponents(j, {{"x", &out.x}, {"y", &out.y}, {"z", &out.z}}, ctx);
}

void ReadColor(const nlohmann::json& j, Color& out, ReadContext& ctx) {
  ReadComponents(j, {{"r", &out.r}, {"g", &out.g}, {"b", &out.b}, {"a", &out.a}}, ctx);
}

// False means null, on which ReadValue zeroes the record instead of reading its fields.
bool ExpectObject(const nlohmann::json& j, bool nullAllowed, const ReadContext& ctx) {
  if (j.is_object()) return true;
  if (nullAllowed && j.is_null()) return false;
  FailType(j, "an object", ctx);
}

// ReadValue clears the vector before calling this, so null ends as an empty list.
bool ExpectList(const nlohmann::json& j, const ReadContext& ctx) {
  if (j.is_array()) return true;
  if (j.is_null()) return false;
  FailType(j, "a list", ctx);
}

// Empty text is a parse error as well. The member is left empty because the failure belongs to the
// text as a whole.
nlohmann::json ParseText(std::string_view text, std::string_view sourceName) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // parse errors, and number overflow such as 1e999
    throw JsonRecordError(std::string(sourceName), "", "invalid JSON: " + Excerpt(e.what(), 200));
  }
}

void WriteFloat(WriteContext& ctx, float v) { WriteFloating(ctx, v); }
void WriteDouble(WriteContext& ctx, double v) { WriteFloating(ctx, v); }

void WriteString(WriteContext& ctx, std::string_view s) {
  // Invalid UTF-8 becomes U+FFFD rather than making the whole output unreadable.
  ctx.out += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WriteVec3(WriteContext& ctx, const Vec3& v) { WriteComponents(ctx, {{"x", v.x}, {"y", v.y}, {"z", v.z}}); }

void WriteColor(WriteContext& ctx, const Color& c) {
  WriteComponents(ctx, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}

}  // namespace json_detail
}  // namespace engine
