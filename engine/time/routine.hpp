// Timed routines: C++20 coroutines owned by a component, resumed by the frame loop.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Time;
class RoutineScheduler;
class Routine;
struct WaitSeconds;
struct NextFrame;
struct WaitFixedStep;
struct WaitUntil;

/// What a routine may wait on. Tasks are excluded on purpose: a routine dies with its owner,
/// and a task's continuation must never resume a frame that is gone.
template <class A>
concept RoutineAwaitable = std::is_same_v<std::remove_cvref_t<A>, WaitSeconds> ||
    std::is_same_v<std::remove_cvref_t<A>, NextFrame> || std::is_same_v<std::remove_cvref_t<A>, WaitFixedStep> ||
    std::is_same_v<std::remove_cvref_t<A>, WaitUntil> || std::is_same_v<std::remove_cvref_t<A>, Routine>;

/// A routine: `Routine Blink() { co_await WaitSeconds{0.3f}; ... }`. Nothing runs until it is
/// started with StartRoutine; a routine may `co_await` another routine, which runs inside it.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t rootId = 0;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    template <RoutineAwaitable A>
    A&& await_transform(A&& a) noexcept {
      return std::forward<A>(a);
    }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  /// Hands the frame over (to the scheduler).
  Handle Release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

  // Awaiting a routine runs it as a sub-routine of the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    auto& pp = parent.promise();
    h_.promise().scheduler = pp.scheduler;
    h_.promise().rootId = pp.rootId;
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume();

 private:
  Handle h_;
};

/// Resumes after the frame's updates once game time has passed `seconds` since the wait began.
/// A wait of 0 still waits one frame.
struct WaitSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes in the next frame, after the updates.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes after the next fixed step (after its physics step).
struct WaitFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes in the first frame (after updates) in which the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Identifies a started routine for StopRoutine; 0 is none.
using RoutineId = std::uint64_t;

/// Owns every running routine. A routine stops when its owner is destroyed or stops being
/// active in the hierarchy (it is not resumed when the owner is shown again); disabling the
/// component alone does not stop it. Exceptions inside a routine are logged and end it.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Runs the routine at once up to its first wait. Returns 0 (and logs) when the owner is
  /// inactive, as starting a routine there fails.
  RoutineId Start(Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId id) const;
  std::size_t runningCount() const { return roots_.size(); }

  /// After the updates of a frame: resumes frame, seconds and condition waits that are due.
  void ResumeFrameWaits();
  /// After each fixed step's physics step.
  void ResumeFixedWaits();

  // Used by the awaitables.
  void WaitUntilTime(Routine::Handle h, double seconds);
  void WaitNextFrame(Routine::Handle h);
  void WaitFixed(Routine::Handle h);
  void WaitCondition(Routine::Handle h, std::function<bool()> condition);

 private:
  enum class WaitKind { Frame, Seconds, Fixed, Condition };
  struct Wait {
    RoutineId root;
    std::coroutine_handle<> handle;
    WaitKind kind;
    double until = 0;
    std::int64_t frame = 0;
    std::uint64_t fixedStep = 0;
    std::function<bool()> condition;
  };
  struct Root {
    RoutineId id;
    Routine::Handle handle;
    std::weak_ptr<Component> owner;
    bool hasOwner = false;
    unsigned deactivations = 0;
  };

  void AddWait(Routine::Handle h, Wait w);
  bool OwnerValid(const Root& r) const;
  void Step(std::coroutine_handle<> h, RoutineId root);
  void Finish(RoutineId id);
  template <class Due>
  void ResumeDue(const Due& due);
  Root* FindRoot(RoutineId id);

  const Time& time_;
  std::vector<Root> roots_;
  std::vector<Wait> waits_;
  RoutineId nextId_ = 1;
  std::uint64_t fixedSteps_ = 0;
};

/// Starts a routine owned by `owner`, using the scheduler of the owner's scene.
RoutineId StartRoutine(Component& owner, Routine routine);
void StopRoutine(Component& owner, RoutineId id);
void StopAllRoutines(Component& owner);

}  // namespace engine
