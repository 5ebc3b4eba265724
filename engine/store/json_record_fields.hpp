// How a record names its fields (kFields), and what a field missing from the text reads as.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

template <class Record, class Member>
struct JsonFieldDef {
  std::string_view name;
  Member Record::*member;
};

/// One entry of a record's kFields: the JSON member name and the field it fills.
template <class Record, class Member>
constexpr JsonFieldDef<Record, Member> JsonField(std::string_view name, Member Record::*member) {
  return {name, member};
}

template <class T>
concept JsonRecordType = requires {
  std::tuple_size<std::remove_cvref_t<decltype(T::kFields)>>::value;
};

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool> && (std::is_signed_v<T> || sizeof(T) < 8);

template <class T>
inline constexpr bool kAlwaysFalse = false;

/// Missing members read as zero, false or empty all the way down; declared initialisers are not applied.
template <class T>
void Zero(T& out) {
  if constexpr (JsonRecordType<T>) {
    std::apply([&](const auto&... field) { (Zero(out.*(field.member)), ...); }, T::kFields);
  } else if constexpr (IsVector<T>::value || std::same_as<T, std::string>) {
    out.clear();
  } else if constexpr (std::same_as<T, Color>) {
    out = Color{0, 0, 0, 0};
  } else {
    out = T{};
  }
}

}  // namespace json_detail
}  // namespace engine
