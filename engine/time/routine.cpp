/*
 * Runs coroutines from the frame loop by storing each wait as a record that later passes test.
 * Start takes over a coroutine's frame, lists it as a root and runs it to its first wait, where
 * the awaitable files a record through AddWait. ResumeFrameWaits and ResumeFixedWaits each give
 * ResumeDue their own test; it resumes what is due through Step, which retires an ended root
 * through Finish. Nested routines carry the root's id, so ending the root drops its waits at any
 * depth.
 */
#include "engine/time/routine.hpp"

#include <algorithm>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/time/time.hpp"

namespace engine {

// A nested routine that ends passes control straight to the one awaiting it, within the same
// resume. A root has no continuation, so control returns to Step, with the frame still suspended
// at its end for Step to inspect.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  if (auto c = h.promise().continuation) return c;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

// A nested routine's failure surfaces here in the awaiting routine, which may catch it; uncaught,
// it climbs to the root, where Step logs it.
void Routine::await_resume() {
  if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

namespace {
RoutineScheduler& SchedulerOf(Routine::Handle h) {
  if (!h.promise().scheduler) throw std::logic_error("routine awaited a wait without being started");
  return *h.promise().scheduler;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const { SchedulerOf(h).WaitUntilTime(h, seconds); }
void NextFrame::await_suspend(Routine::Handle h) const { SchedulerOf(h).WaitNextFrame(h); }
void WaitFixedStep::await_suspend(Routine::Handle h) const { SchedulerOf(h).WaitFixed(h); }
void WaitUntil::await_suspend(Routine::Handle h) const { SchedulerOf(h).WaitCondition(h, condition); }

RoutineScheduler::~RoutineScheduler() {
  waits_.clear();
  // Only roots are destroyed: a nested frame belongs to a Routine object held in its parent's
  // frame and goes with it.
  for (auto& r : roots_) r.handle.destroy();
  roots_.clear();
}

RoutineScheduler::Root* RoutineScheduler::FindRoot(RoutineId id) {
  for (auto& r : roots_)
    if (r.id == id) return &r;
  return nullptr;
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return 0;
  if (owner && !owner->gameObject().activeInHierarchy()) {
    LogError("Coroutine couldn't be started because the game object '" + owner->gameObject().name() + "' is inactive!");
    return 0;
  }
  Root r;
  r.id = nextId_++;
  r.handle = routine.Release();
  r.handle.promise().scheduler = this;
  r.handle.promise().rootId = r.id;
  if (owner) {
    r.owner = owner->weak_from_this();
    r.hasOwner = true;
    r.deactivations = owner->deactivationCount();
  }
  // Kept as locals because r is moved away and Step may reallocate or shrink roots_. A routine
  // that ends before its first wait yields 0.
  const RoutineId id = r.id;
  const auto handle = r.handle;
  roots_.push_back(std::move(r));
  Step(handle, id);
  return IsRunning(id) ? id : 0;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(roots_.begin(), roots_.end(), [id](const Root& r) { return r.id == id; });
}

void RoutineScheduler::Finish(RoutineId id) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [id](const Root& r) { return r.id == id; });
  if (it == roots_.end()) return;
  auto handle = it->handle;
  // Unlisted before its frame is destroyed, so destructors running in that frame find the id
  // already gone and a nested Finish for it does nothing.
  roots_.erase(it);
  std::erase_if(waits_, [id](const Wait& w) { return w.root == id; });
  handle.destroy();
}

void RoutineScheduler::Stop(RoutineId id) { Finish(id); }

void RoutineScheduler::StopAll(const Component& owner) {
  std::vector<RoutineId> ids;
  for (auto& r : roots_)
    if (r.hasOwner && r.owner.lock().get() == &owner) ids.push_back(r.id);
  for (RoutineId id : ids) Finish(id);
}

bool RoutineScheduler::OwnerValid(const Root& r) const {
  if (!r.hasOwner) return true;
  auto o = r.owner.lock();
  if (!o || o->destroyed()) return false;
  // A changed count ends the routine even if the owner is active again by the time of this check.
  if (o->deactivationCount() != r.deactivations) return false;
  return o->gameObject().activeInHierarchy() && !o->gameObject().pendingDestroy();
}

void RoutineScheduler::Step(std::coroutine_handle<> h, RoutineId rootId) {
  h.resume();
  // Looked up only after the resume, since the body may start or stop routines and so move the
  // entries of roots_. h may be a nested frame, but only the root's own end finishes the routine.
  Root* root = FindRoot(rootId);
  if (!root || !root->handle.done()) return;
  if (auto err = root->handle.promise().error) {
    std::string owner = "(no owner)";
    if (auto o = root->owner.lock(); o && !o->destroyed())
      owner = o->TypeName() + " on '" + o->gameObject().name() + "'";
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& e) {
      LogError("routine of " + owner + " failed: " + e.what());
    } catch (...) {
      LogError("routine of " + owner + " failed");
    }
  }
  Finish(rootId);
}

void RoutineScheduler::AddWait(Routine::Handle h, Wait w) {
  w.root = h.promise().rootId;
  w.handle = h;
  waits_.push_back(std::move(w));
}

void RoutineScheduler::WaitUntilTime(Routine::Handle h, double seconds) {
  Wait w{};
  w.kind = WaitKind::Seconds;
  // At time 2.0 a wait of 0.5 stores 2.5; with the tolerance in ResumeFrameWaits it is due in the
  // first later frame whose time reaches 2.49999.
  w.until = time_.time() + seconds;
  w.frame = time_.frameCount();
  AddWait(h, std::move(w));
}

void RoutineScheduler::WaitNextFrame(Routine::Handle h) {
  Wait w{};
  w.kind = WaitKind::Frame;
  w.frame = time_.frameCount();
  AddWait(h, std::move(w));
}

void RoutineScheduler::WaitFixed(Routine::Handle h) {
  Wait w{};
  w.kind = WaitKind::Fixed;
  // With 7 steps counted this stores 7, and the next pass counts 8 and resumes it. A wait begun
  // during that pass stores 8 and holds until step 9.
  w.fixedStep = fixedSteps_;
  AddWait(h, std::move(w));
}

void RoutineScheduler::WaitCondition(Routine::Handle h, std::function<bool()> condition) {
  Wait w{};
  w.kind = WaitKind::Condition;
  w.frame = time_.frameCount();
  w.condition = std::move(condition);
  AddWait(h, std::move(w));
}

template <class Due>
void RoutineScheduler::ResumeDue(const Due& due) {
  // Routines whose owner went away are dropped first, so they never see another resume.
  std::vector<RoutineId> dead;
  for (auto& r : roots_)
    if (!OwnerValid(r)) dead.push_back(r.id);
  for (RoutineId id : dead) Finish(id);

  // Due waits leave waits_ before anything resumes, because a resumed routine may add waits and
  // invalidate the iterator. Those new waits are not tested in this pass.
  std::vector<Wait> ready;
  for (auto it = waits_.begin(); it != waits_.end();) {
    bool isDue = false;
    try {
      isDue = due(*it);
    } catch (const std::exception& e) {
      LogError(std::string("routine wait condition failed: ") + e.what());
      dead.push_back(it->root);
    }
    if (isDue) {
      ready.push_back(std::move(*it));
      it = waits_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& w : ready) {
    // Checked again for each wait: a routine resumed earlier in this loop may have stopped this
    // one, leaving its handle dangling, or deactivated its owner.
    Root* r = FindRoot(w.root);
    if (!r) continue;
    if (!OwnerValid(*r)) {
      Finish(w.root);
      continue;
    }
    Step(w.handle, w.root);
  }
}

void RoutineScheduler::ResumeFrameWaits() {
  const double now = time_.time();
  const std::int64_t frame = time_.frameCount();
  ResumeDue([&](const Wait& w) {
    switch (w.kind) {
      case WaitKind::Frame:
        return frame > w.frame;
      case WaitKind::Seconds:
        return frame > w.frame && now >= w.until - 1e-5;  // float deltas: 5 x 0.02f must reach 0.1f
      case WaitKind::Condition:
        return frame > w.frame && w.condition && w.condition();
      case WaitKind::Fixed:
        return false;
    }
    return false;
  });
}

void RoutineScheduler::ResumeFixedWaits() {
  ++fixedSteps_;
  const std::uint64_t step = fixedSteps_;
  ResumeDue([&](const Wait& w) { return w.kind == WaitKind::Fixed && step > w.fixedStep; });
}

RoutineId StartRoutine(Component& owner, Routine routine) {
  return owner.services().routines.Start(&owner, std::move(routine));
}

void StopRoutine(Component& owner, RoutineId id) { owner.services().routines.Stop(id); }

void StopAllRoutines(Component& owner) { owner.services().routines.StopAll(owner); }

}  // namespace engine
