// The outbox under outside input: a label that is not UTF-8, a FIFO where the outbox file should be.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/store/data_folder.hpp"
#include "game/analytics/analytics.hpp"
#include "tests/support/log_capture.hpp"

using namespace game;

TEST(AnalyticsOutbox, ALabelThatIsNotUtf8IsSentWithReplacementCharacters) {
  const AnalyticsReport report{AnalyticsReport::Event::End, "Normal Level 001_Level\xff", true, 1000};
  const auto line = nlohmann::json::parse(report.ToJson());  // no exception: valid JSON
  EXPECT_EQ(line["label"], "Normal Level 001_Level\xEF\xBF\xBD");
}

TEST(AnalyticsOutbox, AFifoAtTheOutboxIsKeptAsideNotWaitedOn) {
  testsupport::TempDir dir;
  const auto file = std::filesystem::path(dir.path()) / "analytics.jsonl";
  ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
  testsupport::LogCapture log;
  alarm(20);  // opening the FIFO for writing waits for a reader: a hang fails here
  const engine::DataFolder folder(dir.path());
  OutboxAnalytics(folder).Send({AnalyticsReport::Event::Start, "x", false, 0});
  alarm(0);
  EXPECT_TRUE(log.HasError("analytics.jsonl.broken-1"));
  EXPECT_TRUE(std::filesystem::is_fifo(file.string() + ".broken-1"));
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "{\"event\":\"start\",\"label\":\"x\"}\n");
}
