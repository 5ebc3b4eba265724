#include "game/analytics/analytics.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/store/keep_aside.hpp"

namespace game {

std::string AnalyticsReport::ToJson() const {
  nlohmann::ordered_json j;
  if (event == Event::Start) {
    j["event"] = "start";
    j["label"] = engine::MakeValidUtf8(label);
  } else {
    j["event"] = "end";
    j["completed"] = completed;
    j["score"] = score;
    j["label"] = engine::MakeValidUtf8(label);
  }
  return j.dump();
}

void OutboxAnalytics::Send(const AnalyticsReport& report) {
  const std::string line = report.ToJson();
  engine::Log("analytics " + line);
  // Opening a FIFO or a device here would wait or write without end: only a regular file is the outbox.
  std::error_code ec;
  if (const auto st = std::filesystem::status(file_, ec);
      std::filesystem::exists(st) && !std::filesystem::is_regular_file(st)) {
    engine::LogError("analytics: " + file_.string() + " is not a regular file; kept it aside as " +
                     engine::KeepAsidePath(file_).filename().string());
  }
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line << '\n';
  out.flush();
  if (!out) engine::LogError("analytics: cannot append to " + file_.string());
}

void RecordingAnalytics::Send(const AnalyticsReport& report) {
  reports_.push_back(report);
  if (next_) next_->Send(report);
}

namespace {
AnalyticsSink* gSink = nullptr;

void Deliver(const AnalyticsReport& r) {
  if (gSink) gSink->Send(r);
  else engine::Log("analytics " + r.ToJson());
}
}  // namespace

void Analytics::SetSink(AnalyticsSink* sink) { gSink = sink; }
AnalyticsSink* Analytics::Sink() { return gSink; }

void Analytics::LevelStart(const std::string& label) {
  Deliver({AnalyticsReport::Event::Start, label, false, 0});
}

void Analytics::LevelEnd(bool completed, int score, const std::string& label) {
  Deliver({AnalyticsReport::Event::End, label, completed, score});
}

}  // namespace game
