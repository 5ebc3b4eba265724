// Analytics: the level-start and level-end reports and where they are delivered.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DataFolder;
}

namespace game {

struct AnalyticsReport {
  enum class Event { Start, End };
  Event event = Event::Start;
  std::string label;
  bool completed = false;  // End only
  int score = 0;           // End only
  /// {"event":"start","label":...} or {"event":"end","completed":...,"score":...,"label":...}
  std::string ToJson() const;
};

/// Where reports go. The publisher's kit is not ours; the default delivery keeps an outbox
/// that its uploader would drain.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Send(const AnalyticsReport& report) = 0;
};

/// Appends one JSON line per report to `<data folder>/analytics.jsonl` and logs it. A failure to
/// write is logged, never thrown: a report must not stop play. Only a regular file is the outbox
/// (anything else there is kept aside by the data folder).
class OutboxAnalytics final : public AnalyticsSink {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit OutboxAnalytics(const engine::DataFolder& folder) : folder_(folder) {}
  void Send(const AnalyticsReport& report) override;

 private:
  const engine::DataFolder& folder_;
};

/// Keeps every report of this run (the headless report and tests), passing each on.
class RecordingAnalytics final : public AnalyticsSink {
 public:
  explicit RecordingAnalytics(AnalyticsSink* next = nullptr) : next_(next) {}
  void Send(const AnalyticsReport& report) override;
  const std::vector<AnalyticsReport>& reports() const { return reports_; }

 private:
  AnalyticsSink* next_;
  std::vector<AnalyticsReport> reports_;
};

/// The game's entry points, as the kit offers them. With no sink installed reports are only logged.
namespace Analytics {
void SetSink(AnalyticsSink* sink);
AnalyticsSink* Sink();
void LevelStart(const std::string& label);
void LevelEnd(bool completed, int score, const std::string& label);
}  // namespace Analytics

}  // namespace game
