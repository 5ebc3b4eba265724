// EnabledList: the components of one kind that are active and enabled, in the order they became so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

/// Kept by the components themselves (add in OnEnable, remove in OnDisable), so that finding every
/// live one never walks the scene. OnDisable always runs before a component goes, so an entry never
/// outlives its component. A component belongs to at most one list (the one of its kind).
///
/// Adding and removing cost the same whatever the length: each component remembers its slot, a
/// removal leaves a hole, and the holes close at the next items(). Tearing down a scene of many
/// canvases therefore stays linear in their number.
class EnabledList {
 public:
  EnabledList() = default;
  EnabledList(const EnabledList&) = delete;
  EnabledList& operator=(const EnabledList&) = delete;
  EnabledList(EnabledList&&) = delete;
  EnabledList& operator=(EnabledList&&) = delete;

  void Add(Component& c);
  void Remove(Component& c);
  /// In the order they were added. A removal while a caller walks this list leaves a null in its
  /// place until the next call.
  const std::vector<Component*>& items() const;
  /// Changes with every addition and removal; never repeats within the process, across lists.
  std::uint64_t version() const { return version_; }

 private:
  void Compact() const;

  inline static std::uint64_t changeCounter_ = 0;
  mutable std::vector<Component*> items_;
  mutable std::size_t holes_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace engine
