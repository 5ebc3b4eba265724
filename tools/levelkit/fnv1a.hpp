// FNV-1a, 64 bits: a digest that is the same on every compiler and standard library.
#pragma once

#include <cstdint>
#include <string_view>

namespace game::levelkit {

constexpr std::uint64_t Fnv1a(std::string_view s) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

}  // namespace game::levelkit
