// Async tasks: eager C++20 coroutines whose continuations run on the main-thread queue.
#pragma once

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

class Time;

/// The main-thread queue. Pumped once per frame after routines resume; the pump runs a
/// snapshot, so anything posted while it runs waits for the next frame. Every continuation
/// that awaits an unfinished task hops through it, so each such await costs at least a frame.
/// Tasks are not cancelled with the objects that started them: code after an await checks its
/// handles. Frames still suspended when the scheduler goes are destroyed with it.
class TaskScheduler {
 public:
  using Clock = std::chrono::steady_clock;

  explicit TaskScheduler(const Time* time = nullptr);
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  /// The scheduler new tasks post to (the one most recently made current on this thread).
  static TaskScheduler* Current();
  class CurrentScope {
   public:
    explicit CurrentScope(TaskScheduler& s);
    ~CurrentScope();
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

   private:
    TaskScheduler* previous_;
  };

  void Post(std::coroutine_handle<> h);
  void PostAfter(std::coroutine_handle<> h, Clock::time_point when);
  void PostNextFrame(std::coroutine_handle<> h);
  /// Runs what is due: the queue snapshot, elapsed timers, next-frame waits from earlier frames.
  void Pump();
  std::size_t pendingCount() const { return queue_.size() + timers_.size() + nextFrame_.size(); }

  /// For tests: timers read this when set. Otherwise they read the real time the frame loop
  /// feeds into Time (the wall clock in a window, the scripted clock headless), or the steady
  /// clock when there is no Time.
  void SetClockOverride(std::optional<Clock::time_point> now) { clockOverride_ = now; }
  Clock::time_point Now() const;

  // Live frames, so that the scheduler can free those that never finish.
  void Register(std::coroutine_handle<> h) { live_.insert(h.address()); }
  void Unregister(std::coroutine_handle<> h) { live_.erase(h.address()); }

 private:
  struct Timer {
    Clock::time_point when;
    std::coroutine_handle<> h;
  };
  struct FrameWait {
    std::int64_t frame;
    std::uint64_t pump;
    std::coroutine_handle<> h;
  };

  const Time* time_;
  std::vector<std::coroutine_handle<>> queue_;
  std::vector<Timer> timers_;
  std::vector<FrameWait> nextFrame_;
  std::unordered_set<void*> live_;
  std::optional<Clock::time_point> clockOverride_;
  std::uint64_t pumps_ = 0;
};

namespace detail {

struct TaskStateBase {
  bool done = false;
  std::exception_ptr error;
  bool observed = false;  // someone awaited it; else a failure is logged
  std::vector<std::coroutine_handle<>> continuations;
  TaskScheduler* scheduler = nullptr;
  void Complete();
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  TaskPromiseBase() { state->scheduler = TaskScheduler::Current(); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() {
    state->error = std::current_exception();
    state->Complete();
  }
};

}  // namespace detail

/// `Task<int> Load() { co_await Delay(100); co_return 3; }` starts at once and runs until its
/// first await of something unfinished. Dropping the Task does not cancel it.
template <class T = void>
class Task {
 public:
  struct promise_type;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}

  bool done() const { return state_ && state_->done; }
  bool failed() const { return state_ && state_->error; }

  bool await_ready() const noexcept { return !state_ || state_->done; }
  void await_suspend(std::coroutine_handle<> h) {
    state_->observed = true;
    state_->continuations.push_back(h);
  }
  T await_resume() {
    if (!state_) {
      if constexpr (!std::is_void_v<T>)
        return T{};
      else
        return;
    }
    state_->observed = true;
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) return std::move(*state_->value);
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
struct Task<T>::promise_type : detail::TaskPromiseBase<T> {
  promise_type() {
    if (this->state->scheduler)
      this->state->scheduler->Register(std::coroutine_handle<promise_type>::from_promise(*this));
  }
  ~promise_type() {
    if (this->state->scheduler)
      this->state->scheduler->Unregister(std::coroutine_handle<promise_type>::from_promise(*this));
  }
  Task get_return_object() { return Task(this->state); }
  template <class U>
  void return_value(U&& v) {
    this->state->value.emplace(std::forward<U>(v));
    this->state->Complete();
  }
};

template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<void> {
  promise_type() {
    if (state->scheduler) state->scheduler->Register(std::coroutine_handle<promise_type>::from_promise(*this));
  }
  ~promise_type() {
    if (state->scheduler) state->scheduler->Unregister(std::coroutine_handle<promise_type>::from_promise(*this));
  }
  Task get_return_object() { return Task(state); }
  void return_void() { state->Complete(); }
};

/// Real (wall-clock) delay, not scaled by game time; resumes at the first pump after it passes.
struct Delay {
  int milliseconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

/// Resumes at the next frame's pump, never in the current frame.
struct NextFrameAsync {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

/// Finishes when every task has finished; then reports the first failure, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace engine
