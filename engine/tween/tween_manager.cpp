/*
 * Steps a list of shared tween records: Advance hands each playing record to Update, which runs
 * out the delay, lets the driver read its start value, applies the current value and finishes the
 * tween after its last loop. Driver calls go through Drive, which ends the tween if its target is
 * gone or the driver throws. Ending marks the record killed before its callbacks run, and Compact
 * erases it once no loop is walking the list. A caller must therefore hold its own shared_ptr to
 * the record across these calls.
 */
#include "engine/tween/tween_manager.hpp"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/tween/rotation_tween.hpp"
#include "engine/tween/tween_record.hpp"

namespace engine {
namespace {

// Frame deltas are floats (0.02f is a hair under 0.02), so a sum of them falls just short of a
// duration it should reach; ends and loop boundaries this close count as reached.
constexpr double kTimeSlack = 1e-5;

void RunCallback(const char* what, const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    LogError(std::string("tween ") + what + " callback failed: " + e.what());
  } catch (...) {
    LogError(std::string("tween ") + what + " callback failed");
  }
}

}  // namespace

// Killed records stay in the list (inert) while anyone walks it; the last walker compacts.
class TweenManager::IterationScope {
 public:
  // Walks nest: a callback inside Advance that calls KillAll takes the count from 1 to 2 and back
  // to 1, so nothing is erased and the outer loop's indexes stay valid.
  explicit IterationScope(TweenManager& m) : m_(m) { ++m_.iterating_; }
  ~IterationScope() {
    if (--m_.iterating_ == 0) m_.Compact();
  }
  IterationScope(const IterationScope&) = delete;
  IterationScope& operator=(const IterationScope&) = delete;

 private:
  TweenManager& m_;
};

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Add(TweenTarget target, std::unique_ptr<TweenDriver> driver, float duration) {
  auto r = std::make_shared<TweenRecord>();
  r->owner = this;
  r->target = std::move(target);
  r->driver = std::move(driver);
  r->duration = std::isnan(duration) ? 0.0f : duration;
  tweens_.push_back(r);
  return TweenHandle(r);
}

template <class T>
TweenHandle TweenManager::ValueTween(TweenTarget target, std::function<T()> get, std::function<void(T)> set,
                                     const T& end, float duration) {
  return Add(std::move(target), std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), end), duration);
}

TweenHandle TweenManager::To(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end,
                             float duration) {
  return ValueTween(std::move(target), std::move(get), std::move(set), end, duration);
}
TweenHandle TweenManager::To(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                             const Vec2& end, float duration) {
  return ValueTween(std::move(target), std::move(get), std::move(set), end, duration);
}
TweenHandle TweenManager::To(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                             const Vec3& end, float duration) {
  return ValueTween(std::move(target), std::move(get), std::move(set), end, duration);
}
TweenHandle TweenManager::To(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set,
                             const Color& end, float duration) {
  return ValueTween(std::move(target), std::move(get), std::move(set), end, duration);
}

TweenHandle TweenManager::RotateTo(TweenTarget target, std::function<Quat()> get, std::function<void(Quat)> set,
                                   const Vec3& endEuler, float duration) {
  return Add(std::move(target), std::make_unique<RotationDriver>(std::move(get), std::move(set), endEuler), duration);
}

void TweenManager::Advance(float dt) {
  if (!(dt >= 1e-6f) || !std::isfinite(dt)) return;
  IterationScope scope(*this);
  const std::size_t count = tweens_.size();  // tweens made by callbacks wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<TweenRecord> r = tweens_[i];  // the list may grow under us
    if (r->killed) continue;
    if (r->playing)
      Update(*r, dt);
    else if (!r->target.IsAlive())
      EndSilently(*r, "its target was destroyed");  // a paused tween must not outlive its target
  }
}

int TweenManager::EndTweensOfGoneTargets() {
  IterationScope scope(*this);
  int n = 0;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<TweenRecord> r = tweens_[i];
    if (r->killed || r->target.IsAlive()) continue;
    KillRecord(*r);
    ++n;
  }
  return n;
}

// On false the record is already killed and its kill callback has run, so callers must not go on
// to Finish.
template <class F>
bool TweenManager::Drive(TweenRecord& r, const F& f) {
  if (!r.target.IsAlive()) {
    EndSilently(r, "its target was destroyed");
    return false;
  }
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    EndSilently(r, e.what());
  } catch (...) {
    EndSilently(r, "its property could not be set");
  }
  return false;
}

void TweenManager::Begin(TweenRecord& r) {
  if (r.started) return;
  r.driver->Begin(r.relative);
  r.started = true;
}

void TweenManager::Update(TweenRecord& r, float dt) {
  bool finished = false;
  const bool ok = Drive(r, [&] {
    double step = dt;
    if (!r.delayDone) {
      r.delayElapsed += step;
      if (r.delayElapsed + kTimeSlack < r.delay) return;
      // With a delay of 0.1 and steps of 0.04, the third step reaches 0.12 and 0.02 is left to
      // run. The clamp covers a delay accepted slightly early through kTimeSlack.
      step = std::fmax(0.0, r.delayElapsed - r.delay);  // what is left of this frame runs the tween
      r.delayDone = true;
    }
    Begin(r);
    // Must come before any division by the duration. An infinite tween of no length stays alive
    // and reapplies its end value at each update.
    if (r.duration <= 0) {
      ApplyFinal(r);
      finished = !r.infinite();
      return;
    }
    const double d = r.duration;
    r.elapsed += step;
    // Measures the whole timeline, so one long frame can cross several loops and still end on the
    // final value: with d = 0.5 and 3 loops, completedLoops 1 and elapsed 1.1 give 1.6 >= 1.5.
    if (!r.infinite() && r.completedLoops * d + r.elapsed + kTimeSlack >= r.loops * d) {
      ApplyFinal(r);
      finished = true;
      return;
    }
    if (r.elapsed + kTimeSlack >= d) {
      // With d = 0.5 and elapsed 1.3, two loops are whole and 0.3 remains. An elapsed just under d
      // counts as one loop through the slack, and its tiny negative remainder is clamped to 0.
      const double whole = std::floor((r.elapsed + kTimeSlack) / d);
      r.elapsed = std::fmax(0.0, r.elapsed - whole * d);
      // An infinite tween keeps only the parity of its loop count (the yoyo direction). A finite
      // one has fewer than `loops` left here, so the count fits.
      r.completedLoops = r.infinite() ? static_cast<int>(std::fmod(r.completedLoops + whole, 2.0))
                                      : r.completedLoops + static_cast<int>(whole);
    }
    ApplyCurrent(r);
  });
  if (ok && finished) Finish(r);
}

void TweenManager::ApplyCurrent(TweenRecord& r) {
  // Odd yoyo loops run backward by mirroring the progress: 0.1 s into a 0.5 s loop gives u = 0.2,
  // applied as 0.8.
  const bool backward = r.loopType == LoopType::Yoyo && r.completedLoops % 2 == 1;
  const float u = static_cast<float>(r.elapsed / r.duration);
  r.driver->Apply(backward ? 1.0f - u : u, r.ease);
}

void TweenManager::ApplyFinal(TweenRecord& r) {
  // A yoyo of 2 loops finishes on a backward leg, at the start value; one of 3 loops finishes at
  // the end value. Infinite tweens get here only with a duration <= 0 and take the forward end.
  const int lastLoop = r.infinite() ? 0 : r.loops - 1;
  const bool backward = r.loopType == LoopType::Yoyo && lastLoop % 2 == 1;
  r.completedLoops = r.infinite() ? 0 : r.loops;
  r.elapsed = 0;
  r.driver->Apply(backward ? 0.0f : 1.0f, r.ease);
}

bool TweenManager::CompleteNow(TweenRecord& r) {
  if (r.killed || r.infinite()) return false;
  const bool ok = Drive(r, [&] {
    // A tween completed before its first update has no start value yet, so the driver must read it
    // before the final value is applied; any remaining delay is skipped.
    Begin(r);
    r.delayDone = true;
    ApplyFinal(r);
  });
  if (ok) Finish(r);
  return ok;
}

void TweenManager::KillNow(TweenRecord& r, bool complete) {
  if (!(complete && CompleteNow(r))) KillRecord(r);
}

void TweenManager::Finish(TweenRecord& r) {
  // A setter run by the driver can kill its own tween through a handle; completion must not fire
  // after that.
  if (r.killed) return;
  // Killed before the callback runs, so that the callback sees the tween as gone and may
  // start a new one on the same property.
  r.killed = true;
  RunCallback("completion", r.onComplete);
  RunCallback("kill", r.onKill);
  if (iterating_ == 0) Compact();
}

void TweenManager::EndSilently(TweenRecord& r, std::string_view why) {
  LogWarning(std::string("a tween ended without completing: ") + std::string(why));
  KillRecord(r);
}

void TweenManager::KillRecord(TweenRecord& r) {
  if (r.killed) return;
  r.killed = true;
  RunCallback("kill", r.onKill);
  if (iterating_ == 0) Compact();
}

void TweenManager::Restart(TweenRecord& r) {
  if (r.killed) return;
  r.elapsed = 0;
  r.completedLoops = 0;
  r.delayElapsed = 0;
  r.delayDone = false;
  r.playing = true;
  // Without a start value there is nothing to go back to; the first update past the delay will
  // read it.
  if (r.started) Drive(r, [&] { r.driver->Apply(0.0f, r.ease); });
}

int TweenManager::CompleteAll(const void* key, bool /*withCallbacks*/) {
  IterationScope scope(*this);
  int n = 0;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<TweenRecord> r = tweens_[i];
    if (r->target.key == key && CompleteNow(*r)) ++n;
  }
  return n;
}

int TweenManager::KillAll(const void* key, bool complete) {
  IterationScope scope(*this);
  int n = 0;
  // Tweens that callbacks add on the same key during the loop lie past this count and survive.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<TweenRecord> r = tweens_[i];
    if (r->killed || r->target.key != key) continue;
    KillNow(*r, complete);
    ++n;
  }
  return n;
}

// Killed records can linger until the last walk ends, so the list's size would overcount during
// callbacks.
std::size_t TweenManager::activeCount() const {
  std::size_t n = 0;
  for (const auto& r : tweens_)
    if (!r->killed) ++n;
  return n;
}

bool TweenManager::IsTweening(const void* key) const {
  for (const auto& r : tweens_)
    if (!r->killed && r->target.key == key) return true;
  return false;
}

void TweenManager::Compact() {
  // Shifts the elements, so it must not run while an index loop is active; survivors keep their
  // creation order.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenRecord>& r) { return r->killed; });
}

TweenManager& Tweens(const Component& c) { return c.services().tweens; }

}  // namespace engine
