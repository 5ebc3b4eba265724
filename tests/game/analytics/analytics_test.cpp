/*
 * Sends reports through the static Analytics entry points into a recorder that forwards to the
 * outbox, then compares the file's text; a second test blocks the outbox path.
 */
#include "game/analytics/analytics.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store/data_folder.hpp"
#include "tests/support/log_capture.hpp"

using namespace game;

TEST(Analytics, ReportsReachTheOutboxAsJsonLinesInOrder) {
  testsupport::TempDir dir;
  const auto file = std::filesystem::path(dir.path()) / "analytics.jsonl";
  const engine::DataFolder folder(dir.path());
  OutboxAnalytics outbox(folder);
  RecordingAnalytics recording(&outbox);
  Analytics::SetSink(&recording);
  Analytics::LevelStart("Normal Level 004_Level4");
  Analytics::LevelEnd(true, 1000, "Normal Level 004_Level4");
  // The sink is a static pointer to a local object, so it is cleared before that object goes.
  Analytics::SetSink(nullptr);

  ASSERT_EQ(recording.reports().size(), 2u);
  // The outbox is still alive here, so its lines must reach the file without waiting for its
  // destructor.
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(),
            "{\"event\":\"start\",\"label\":\"Normal Level 004_Level4\"}\n"
            "{\"event\":\"end\",\"completed\":true,\"score\":1000,\"label\":\"Normal Level 004_Level4\"}\n");
}

TEST(Analytics, AnUnwritableOutboxIsLoggedNotThrown) {
  testsupport::TempDir dir;
  std::filesystem::create_directory(dir.path() + "/analytics.jsonl");  // a folder where the outbox belongs
  const engine::DataFolder folder(dir.path());
  // Created before the outbox, so errors from its constructor are captured too.
  testsupport::LogCapture log;
  OutboxAnalytics outbox(folder);
  outbox.Send({AnalyticsReport::Event::Start, "x", false, 0});
  EXPECT_TRUE(log.HasError("analytics"));
}
