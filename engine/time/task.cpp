/*
 * Queues suspended coroutines and resumes them when Pump is called. Delay and NextFrameAsync file
 * the awaiting coroutine with the current scheduler and throw if there is none, while a finished
 * task posts its waiters through Complete. Pump gathers queued handles, elapsed timers and due
 * frame waits into one batch, then resumes them in that order.
 */
#include "engine/time/task.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {
thread_local TaskScheduler* gCurrent = nullptr;

void LogTaskFailure(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    LogError(std::string("async routine failed: ") + ex.what());
  } catch (...) {
    LogError("async routine failed");
  }
}
}  // namespace

void detail::TaskStateBase::Complete() {
  done = true;
  // Waiters run in a later Pump, or right here when there is no scheduler. An error is logged only
  // if nothing has awaited the task by now; otherwise the awaiter receives it.
  auto conts = std::move(continuations);
  continuations.clear();
  if (error && conts.empty() && !observed) LogTaskFailure(error);
  for (auto h : conts) {
    if (scheduler)
      scheduler->Post(h);
    else
      h.resume();
  }
}

TaskScheduler::TaskScheduler(const Time* time) : time_(time) {
  if (!gCurrent) gCurrent = this;
}

TaskScheduler::~TaskScheduler() {
  if (gCurrent == this) gCurrent = nullptr;
  queue_.clear();
  timers_.clear();
  nextFrame_.clear();
  // Frames never finished (waiting on a delay, a frame or each other) are freed here. Frames
  // own no other frames, so destroying one never destroys another.
  while (!live_.empty()) {
    void* addr = *live_.begin();
    // Unlisted first: destroying the frame runs the promise's destructor, whose Unregister then
    // finds nothing to erase.
    live_.erase(live_.begin());
    std::coroutine_handle<>::from_address(addr).destroy();
  }
}

TaskScheduler* TaskScheduler::Current() { return gCurrent; }

TaskScheduler::Clock::time_point TaskScheduler::Now() const {
  if (clockOverride_) return *clockOverride_;
  if (!time_) return Clock::now();
  // A fixed epoch: only differences between two readings matter.
  const auto since = std::chrono::duration<double>(time_->realtimeSinceStartup());
  return Clock::time_point{} + std::chrono::duration_cast<Clock::duration>(since);
}

TaskScheduler::CurrentScope::CurrentScope(TaskScheduler& s) : previous_(gCurrent) { gCurrent = &s; }
TaskScheduler::CurrentScope::~CurrentScope() { gCurrent = previous_; }

void TaskScheduler::Post(std::coroutine_handle<> h) { queue_.push_back(h); }

void TaskScheduler::PostAfter(std::coroutine_handle<> h, Clock::time_point when) { timers_.push_back({when, h}); }

void TaskScheduler::PostNextFrame(std::coroutine_handle<> h) {
  nextFrame_.push_back({time_ ? time_->frameCount() : 0, pumps_, h});
}

void TaskScheduler::Pump() {
  ++pumps_;
  std::vector<std::coroutine_handle<>> run;
  run.swap(queue_);
  const auto now = Now();
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->when <= now) {
      run.push_back(it->h);
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  const std::int64_t frame = time_ ? time_->frameCount() : 0;
  for (auto it = nextFrame_.begin(); it != nextFrame_.end();) {
    // Without a Time, a wait posted between pumps 5 and 6 stores 5. Pump 6 may belong to the same
    // frame and fails 6 > 6, so pump 7 resumes it.
    const bool due = time_ ? frame > it->frame : pumps_ > it->pump + 1;
    if (due) {
      run.push_back(it->h);
      it = nextFrame_.erase(it);
    } else {
      ++it;
    }
  }
  // Resuming a destroyed frame is undefined behaviour, so a handle whose address is no longer
  // registered is skipped.
  for (auto h : run)
    if (live_.contains(h.address())) h.resume();
}

void Delay::await_suspend(std::coroutine_handle<> h) const {
  TaskScheduler* s = TaskScheduler::Current();
  if (!s) throw std::logic_error("Delay awaited with no task scheduler");
  s->PostAfter(h, s->Now() + std::chrono::milliseconds(milliseconds));
}

void NextFrameAsync::await_suspend(std::coroutine_handle<> h) const {
  TaskScheduler* s = TaskScheduler::Current();
  if (!s) throw std::logic_error("NextFrameAsync awaited with no task scheduler");
  s->PostNextFrame(h);
}

// The tasks are already running, so awaiting them in turn does not serialise them: delays of 100
// ms and 300 ms take about 300 ms together. The failure kept is the first in vector order, not in
// time.
Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      co_await t;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace engine
