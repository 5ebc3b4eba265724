/*
 * Turns level-start and level-end reports into JSON lines and hands them to one process-wide sink.
 * LevelStart and LevelEnd build a report and pass it to the installed sink, or only log it when
 * there is none. The recording sink keeps a copy before forwarding to an optional next one, while
 * the outbox sink logs the line and then appends it to a file.
 */
#include "game/analytics/analytics.hpp"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/store/data_folder.hpp"

namespace game {

std::string AnalyticsReport::ToJson() const {
  nlohmann::ordered_json j;
  if (event == Event::Start) {
    j["event"] = "start";
    // dump() throws on text that is not valid UTF-8, so the label is repaired first.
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
  try {
    folder_.Append(kFileName, line + "\n");
  } catch (const std::exception& e) {
    engine::LogError(std::string("analytics: the report is not in the outbox: ") + e.what());
  }
}

void RecordingAnalytics::Send(const AnalyticsReport& report) {
  reports_.push_back(report);
  if (next_) next_->Send(report);
}

namespace {
// Not owned: whoever installs a sink must keep it alive until it is replaced or set to null.
AnalyticsSink* gSink = nullptr;

void Deliver(const AnalyticsReport& r) {
  if (gSink)
    gSink->Send(r);
  else
    engine::Log("analytics " + r.ToJson());
}
}  // namespace

void Analytics::SetSink(AnalyticsSink* sink) { gSink = sink; }
AnalyticsSink* Analytics::Sink() { return gSink; }

void Analytics::LevelStart(const std::string& label) { Deliver({AnalyticsReport::Event::Start, label, false, 0}); }

void Analytics::LevelEnd(bool completed, int score, const std::string& label) {
  Deliver({AnalyticsReport::Event::End, label, completed, score});
}

}  // namespace game
