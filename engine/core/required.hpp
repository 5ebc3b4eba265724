// Required: a pointer an earlier step fills and the caller cannot work without, as a reference.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// When it is still null, std::logic_error naming it (the hook or routine boundary logs it and
/// stops that operation).
template <class T>
T& Required(T* p, const char* name) {
  if (!p) throw std::logic_error(std::string("no ") + name);
  return *p;
}

}  // namespace engine
