// Plain C++ records read from and written to JSON objects, each record listing its fields once in kFields.
//
//   struct Level {
//     int BlockNumber;
//     std::vector<Vec3> BlockPos;
//     static constexpr auto kFields =
//         std::make_tuple(JsonField("BlockNumber", &Level::BlockNumber), JsonField("BlockPos", &Level::BlockPos));
//   };
//
// Field types: bool, integers, float, double, std::string, Vec3 {"x","y","z"}, Color {"r","g","b","a"},
// nested records, and std::vector of any of these (lists of lists too).
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/store/json_record_fields.hpp"
#include "engine/store/json_text_reader.hpp"

namespace engine {

/// A JSON text that does not fit the record. The message reads
/// `Level12: member "BlockPos"[3]."x": expected a number, got string`.
class JsonRecordError : public std::runtime_error {
 public:
  JsonRecordError(std::string source, std::string member, std::string problem);
  /// The source name given to the reader (a file or asset name).
  const std::string& source() const { return source_; }
  /// The path of the offending member, e.g. `"BlockPos"[3]."x"`; empty for the text or the top level.
  const std::string& member() const { return member_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string source_;
  std::string member_;
  std::string problem_;
};

namespace json_detail {

/// The member being read or written, rendered only when something goes wrong.
class MemberPath {
 public:
  void PushName(std::string_view name) { segments_.emplace_back(name); }
  void PushIndex(std::size_t index) { segments_.emplace_back(index); }
  void Pop() { segments_.pop_back(); }
  std::string ToString() const;

 private:
  std::vector<std::variant<std::string_view, std::size_t>> segments_;
};

struct ReadContext {
  std::string_view source;
  MemberPath path;
  [[noreturn]] void Fail(std::string problem) const;
};

void ReadBool(const nlohmann::json& j, bool& out, const ReadContext& ctx);
std::int64_t ReadInteger(const nlohmann::json& j, std::int64_t min, std::int64_t max, const ReadContext& ctx);
void ReadFloat(const nlohmann::json& j, float& out, const ReadContext& ctx);
void ReadDouble(const nlohmann::json& j, double& out, const ReadContext& ctx);
void ReadString(const nlohmann::json& j, std::string& out, const ReadContext& ctx);
void ReadVec3(const nlohmann::json& j, Vec3& out, ReadContext& ctx);
void ReadColor(const nlohmann::json& j, Color& out, ReadContext& ctx);
/// Fails unless `j` is an object (or null, when `nullAllowed`); returns whether it is an object.
bool ExpectObject(const nlohmann::json& j, bool nullAllowed, const ReadContext& ctx);
/// Fails unless `j` is an array or null; returns whether it is an array.
bool ExpectList(const nlohmann::json& j, const ReadContext& ctx);
nlohmann::json ParseText(std::string_view text, std::string_view sourceName);

struct WriteContext {
  std::string out;
  MemberPath path;
};

void WriteFloat(WriteContext& ctx, float v);
void WriteDouble(WriteContext& ctx, double v);
void WriteString(WriteContext& ctx, std::string_view s);
void WriteVec3(WriteContext& ctx, const Vec3& v);
void WriteColor(WriteContext& ctx, const Color& c);

template <class T>
void ReadValue(const nlohmann::json& j, T& out, ReadContext& ctx);

template <class T>
void ReadFields(const nlohmann::json& object, T& out, ReadContext& ctx) {
  std::apply(
      [&](const auto&... field) {
        auto readOne = [&](const auto& f) {
          auto& target = out.*(f.member);
          const auto it = object.find(f.name);
          if (it == object.end()) {
            Zero(target);
            return;
          }
          ctx.path.PushName(f.name);
          ReadValue(*it, target, ctx);
          ctx.path.Pop();
        };
        (readOne(field), ...);
      },
      T::kFields);
}

template <class T>
void ReadValue(const nlohmann::json& j, T& out, ReadContext& ctx) {
  if constexpr (std::same_as<T, bool>) {
    ReadBool(j, out, ctx);
  } else if constexpr (JsonInteger<T>) {
    out = static_cast<T>(ReadInteger(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), ctx));
  } else if constexpr (std::same_as<T, float>) {
    ReadFloat(j, out, ctx);
  } else if constexpr (std::same_as<T, double>) {
    ReadDouble(j, out, ctx);
  } else if constexpr (std::same_as<T, std::string>) {
    ReadString(j, out, ctx);
  } else if constexpr (std::same_as<T, Vec3>) {
    ReadVec3(j, out, ctx);
  } else if constexpr (std::same_as<T, Color>) {
    ReadColor(j, out, ctx);
  } else if constexpr (IsVector<T>::value) {
    out.clear();
    if (!ExpectList(j, ctx)) return;
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type element{};
      ctx.path.PushIndex(i);
      ReadValue(j[i], element, ctx);
      ctx.path.Pop();
      out.push_back(std::move(element));
    }
  } else if constexpr (JsonRecordType<T>) {
    if (ExpectObject(j, true, ctx)) {
      ReadFields(j, out, ctx);
    } else {
      Zero(out);
    }
  } else {
    static_assert(kAlwaysFalse<T>, "unsupported JSON record field type");
  }
}

template <class T>
void WriteValue(WriteContext& ctx, const T& v) {
  if constexpr (std::same_as<T, bool>) {
    ctx.out += v ? "true" : "false";
  } else if constexpr (JsonInteger<T>) {
    ctx.out += std::to_string(v);
  } else if constexpr (std::same_as<T, float>) {
    WriteFloat(ctx, v);
  } else if constexpr (std::same_as<T, double>) {
    WriteDouble(ctx, v);
  } else if constexpr (std::same_as<T, std::string>) {
    WriteString(ctx, v);
  } else if constexpr (std::same_as<T, Vec3>) {
    WriteVec3(ctx, v);
  } else if constexpr (std::same_as<T, Color>) {
    WriteColor(ctx, v);
  } else if constexpr (IsVector<T>::value) {
    ctx.out += '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i > 0) ctx.out += ',';
      ctx.path.PushIndex(i);
      WriteValue(ctx, static_cast<const typename T::value_type&>(v[i]));
      ctx.path.Pop();
    }
    ctx.out += ']';
  } else if constexpr (JsonRecordType<T>) {
    ctx.out += '{';
    bool first = true;
    std::apply(
        [&](const auto&... field) {
          auto writeOne = [&](const auto& f) {
            if (!first) ctx.out += ',';
            first = false;
            WriteString(ctx, f.name);
            ctx.out += ':';
            ctx.path.PushName(f.name);
            WriteValue(ctx, v.*(f.member));
            ctx.path.Pop();
          };
          (writeOne(field), ...);
        },
        T::kFields);
    ctx.out += '}';
  } else {
    static_assert(kAlwaysFalse<T>, "unsupported JSON record field type");
  }
}

}  // namespace json_detail

/// Reads a record from a JSON object. Members are matched by exact name, unknown members are ignored and
/// missing ones read as zero, false or empty. Any number fits an int (truncated toward zero) or a float;
/// null reads as an empty string, list or record. Anything else that does not fit throws JsonRecordError.
template <JsonRecordType T>
T ReadRecord(const nlohmann::json& j, std::string_view sourceName = "json") {
  json_detail::ReadContext ctx{sourceName, {}};
  if (!j.is_object()) {
    throw JsonRecordError(std::string(sourceName), "",
                          std::string("expected an object at the top level, got ") + j.type_name());
  }
  T out{};
  json_detail::ReadFields(j, out, ctx);
  return out;
}

/// As ReadRecord, from JSON text; invalid JSON throws JsonRecordError too.
template <JsonRecordType T>
T ReadRecordFromText(std::string_view text, std::string_view sourceName) {
  // Straight from the text when it can; the document is built only for text the direct reader
  // leaves to it, errors among them, so values and messages are the document's either way.
  T out{};
  if (!json_detail::ReadRecordDirect(text, out))
    out = ReadRecord<T>(json_detail::ParseText(text, sourceName), sourceName);
  return out;
}

/// Compact JSON: no white space, fields in declaration order, floats in the shortest digits that read back
/// to the same float with ".0" on whole values. NaN and infinity have no JSON form: they are written as
/// 0.0 with a warning in the log.
template <JsonRecordType T>
std::string WriteRecord(const T& record) {
  json_detail::WriteContext ctx;
  json_detail::WriteValue(ctx, record);
  return std::move(ctx.out);
}

}  // namespace engine
