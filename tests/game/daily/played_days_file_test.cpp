// The played-days file: its exact form, appending, the daily date, and broken files kept aside.
#include "game/daily/played_days_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"
#include "tests/support/log_capture.hpp"

namespace game {
namespace {

constexpr std::string_view kFile = PlayedDaysFile::kFileName;

// The hour can vary so that a test can show that the time of day does not reach the file.
engine::LocalDateTime Date(int y, int m, int d, int hour = 12) { return {y, m, d, hour, 30, 0}; }

// The file holds three parallel lists, and one index across all three is one win. Append must
// therefore lengthen them together, and Load returns them in the order of the wins.
TEST(PlayedDaysFile, TheFirstWinCreatesTheFileAndLaterWinsAppendInOrder) {
  testsupport::TempDir dir;
  engine::DataFolder folder(dir.path());
  PlayedDaysFile file(folder);
  EXPECT_FALSE(file.Exists());
  // An absent file loads as an empty save; it is not an error like a broken one.
  EXPECT_EQ(file.Load().size(), 0u);

  file.Append(Date(2024, 3, 17));
  EXPECT_EQ(*folder.Read(kFile), R"({"PlayedDay":[17],"PlayedMonth":[3],"PlayedYear":[2024]})");

  // The same date twice is kept twice.
  file.Append(Date(2024, 3, 17, 23));
  file.Append(Date(2025, 1, 2));
  EXPECT_EQ(*folder.Read(kFile),
            R"({"PlayedDay":[17,17,2],"PlayedMonth":[3,3,1],"PlayedYear":[2024,2024,2025]})");
  const DailySave save = file.Load();
  EXPECT_EQ(save.PlayedDay, (std::vector<int>{17, 17, 2}));
  EXPECT_EQ(save.PlayedMonth, (std::vector<int>{3, 3, 1}));
  EXPECT_EQ(save.PlayedYear, (std::vector<int>{2024, 2024, 2025}));
}

TEST(PlayedDaysFile, UnknownMembersAndWhiteSpaceAreRead) {
  const DailySave save = PlayedDaysFile::Parse(
      "{ \"PlayedDay\": [29], \"PlayedMonth\": [2], \"PlayedYear\": [2024], \"Note\": \"x\" }\n");
  ASSERT_EQ(save.size(), 1u);
  EXPECT_EQ(save.PlayedDay[0], 29);
}

// Load and Append treat a broken file differently. Load throws and leaves the decision to its
// caller, while Append renames the file, logs an error and starts a new one holding only the new
// date. The cases cover syntax, shape, unequal lengths and dates that do not exist.
TEST(PlayedDaysFile, ABrokenFileIsKeptAsideAndANewOneStarted) {
  struct Case {
    const char* what;
    const char* content;
  } cases[] = {
      {"not JSON", R"({"PlayedDay":[1,)"},
      {"empty", ""},
      {"a list at the top", "[1,2,3]"},
      {"a member missing", R"({"PlayedDay":[1],"PlayedMonth":[1]})"},
      {"a member that is not a list", R"({"PlayedDay":1,"PlayedMonth":[1],"PlayedYear":[2024]})"},
      {"a text in a list", R"({"PlayedDay":["1"],"PlayedMonth":[1],"PlayedYear":[2024]})"},
      {"lists of different lengths", R"({"PlayedDay":[1,2],"PlayedMonth":[1],"PlayedYear":[2024]})"},
      {"month 13", R"({"PlayedDay":[1],"PlayedMonth":[13],"PlayedYear":[2024]})"},
      {"30 February", R"({"PlayedDay":[30],"PlayedMonth":[2],"PlayedYear":[2024]})"},
      {"day 0", R"({"PlayedDay":[0],"PlayedMonth":[5],"PlayedYear":[2024]})"},
  };
  for (const auto& c : cases) {
    // A new folder for each case keeps the suffix at 1, since no earlier broken file is there.
    testsupport::TempDir dir;
    engine::DataFolder folder(dir.path());
    folder.WriteAtomic(kFile, c.content);
    PlayedDaysFile file(folder);
    EXPECT_THROW(file.Load(), BrokenPlayedDaysFile) << c.what;

    testsupport::LogCapture log;
    file.Append(Date(2024, 6, 5));
    EXPECT_EQ(*folder.Read(kFile), R"({"PlayedDay":[5],"PlayedMonth":[6],"PlayedYear":[2024]})") << c.what;
    // The old content is kept byte for byte, even when it was empty.
    EXPECT_EQ(folder.Read(std::string(kFile) + ".broken-1"), std::optional<std::string>(c.content)) << c.what;
    EXPECT_TRUE(log.HasError("dailyInfo.json.broken-1")) << c.what;
  }
}

// Failing to read says nothing about the content, which may be intact. Append therefore passes the
// error on and does not go down the path that sets broken files aside, as that would drop good
// days from the record.
TEST(PlayedDaysFile, AFileThatCannotBeReadIsNeitherReplacedNorMoved) {
  testsupport::TempDir dir;
  engine::DataFolder folder(dir.path());
  // A directory under the file's name exists, yet cannot be read as a file.
  std::filesystem::create_directory(folder.PathOf(kFile));  // reading it fails
  PlayedDaysFile file(folder);
  EXPECT_THROW(file.Append(Date(2024, 6, 5)), std::runtime_error);
  EXPECT_TRUE(std::filesystem::is_directory(folder.PathOf(kFile)));
  EXPECT_FALSE(folder.Exists(std::string(kFile) + ".broken-1"));
}

// The stored "Day" is an offset in days added to the clock's date, and the calendar carries it
// over month and year ends. 28 February 2024 plus 2 passes the 29th of a leap year and gives 1
// March; 31 December 2023 plus 1 gives 1 January 2024.
TEST(PlayedDaysFile, TheDailyDateRunsAheadByTheStoredDays) {
  struct Case {
    engine::LocalDateTime now;
    int day;
    const char* expected;
  } cases[] = {
      {Date(2024, 3, 17), 0, R"({"PlayedDay":[17],"PlayedMonth":[3],"PlayedYear":[2024]})"},
      {Date(2024, 2, 28), 2, R"({"PlayedDay":[1],"PlayedMonth":[3],"PlayedYear":[2024]})"},
      {Date(2023, 12, 31, 23), 1, R"({"PlayedDay":[1],"PlayedMonth":[1],"PlayedYear":[2024]})"},
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    engine::DataFolder folder(dir.path());
    engine::FixedLocalClock clock(c.now);
    auto prefs = engine::PrefStore::OpenInMemory();
    // Zero is left unset, so the first case also covers a missing key, which counts as no offset.
    if (c.day) prefs->SetInt("Day", c.day);
    SaveDailyDateAsPlayed(folder, clock, *prefs);
    EXPECT_EQ(*folder.Read(kFile), c.expected) << engine::FormatLocalDateTime(c.now) << " + " << c.day;
  }
}

}  // namespace
}  // namespace game
