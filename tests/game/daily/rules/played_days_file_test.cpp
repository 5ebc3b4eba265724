// The played-days file: its exact form, appending, the daily date, dates it never records, and
// broken files kept aside.
#include "game/daily/rules/played_days_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"
#include "tests/support/log_capture.hpp"

namespace game {
namespace {

// Tests read and write the file through the same name the class uses, so they look at what it
// really stored.
constexpr std::string_view kFile = PlayedDaysFile::kFileName;

// Hour, minute and second are filled in but must not show up in the file, which holds day, month
// and year alone.
engine::LocalDateTime Date(int y, int m, int d, int hour = 12) { return {y, m, d, hour, 30, 0}; }

// A date is stored across three parallel lists: position i of each list together makes one played
// day. A missing file loads as an empty save instead of throwing.
TEST(PlayedDaysFile, TheFirstWinCreatesTheFileAndLaterWinsAppendInOrder) {
  testsupport::TempDir dir;
  engine::DataFolder folder(dir.path());
  PlayedDaysFile file(folder);
  EXPECT_FALSE(file.Exists());
  EXPECT_EQ(file.Load().size(), 0u);

  file.Append(Date(2024, 3, 17));
  // The comparison is with the exact text, so member order and the absence of white space are part
  // of the file's form.
  EXPECT_EQ(*folder.Read(kFile), R"({"PlayedDay":[17],"PlayedMonth":[3],"PlayedYear":[2024]})");

  // The same date twice is kept twice.
  file.Append(Date(2024, 3, 17, 23));
  file.Append(Date(2025, 1, 2));
  EXPECT_EQ(*folder.Read(kFile), R"({"PlayedDay":[17,17,2],"PlayedMonth":[3,3,1],"PlayedYear":[2024,2024,2025]})");
  // Loading gives back the same entries in the order of the wins, duplicates included.
  const DailySave save = file.Load();
  EXPECT_EQ(save.PlayedDay, (std::vector<int>{17, 17, 2}));
  EXPECT_EQ(save.PlayedMonth, (std::vector<int>{3, 3, 1}));
  EXPECT_EQ(save.PlayedYear, (std::vector<int>{2024, 2024, 2025}));
}

// Parse works on text alone, without a folder. The additional "Note" member must not make the
// content count as broken.
TEST(PlayedDaysFile, UnknownMembersAndWhiteSpaceAreRead) {
  const DailySave save =
      PlayedDaysFile::Parse("{ \"PlayedDay\": [29], \"PlayedMonth\": [2], \"PlayedYear\": [2024], \"Note\": \"x\" }\n")
          .save;
  ASSERT_EQ(save.size(), 1u);
  EXPECT_EQ(save.PlayedDay[0], 29);
}

// Load and Append treat broken content differently. Load throws and leaves the decision to its
// caller; Append moves the content to a ".broken-1" file, logs an error and starts a new file with
// the new win, so a win is recorded and the old bytes survive.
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
      {"a number beyond an int", R"({"PlayedDay":[1],"PlayedMonth":[1],"PlayedYear":[5000000000]})"},
  };
  for (const auto& c : cases) {
    // Each case has a folder of its own, so no earlier case's ".broken-1" can be mistaken for this
    // one's.
    testsupport::TempDir dir;
    engine::DataFolder folder(dir.path());
    folder.WriteAtomic(kFile, c.content);
    PlayedDaysFile file(folder);
    EXPECT_THROW(file.Load(), BrokenPlayedDaysFile) << c.what;

    // The capture starts after the failed Load, so the error looked for below belongs to Append.
    testsupport::LogCapture log;
    file.Append(Date(2024, 6, 5));
    EXPECT_EQ(*folder.Read(kFile), R"({"PlayedDay":[5],"PlayedMonth":[6],"PlayedYear":[2024]})") << c.what;
    // The copy set aside must equal the old content byte for byte, even when that content is
    // empty.
    EXPECT_EQ(folder.Read(std::string(kFile) + ".broken-1"), std::optional<std::string>(c.content)) << c.what;
    EXPECT_TRUE(log.HasError("dailyInfo.json.broken-1")) << c.what;
  }
}

// Well-formed lists with impossible values, such as 31 February, month 13 or year 0, are not
// broken: the entries stay in place, the win goes after them, and neither a copy nor a log message
// is made.
TEST(PlayedDaysFile, AnEntryThatIsNoDateIsKeptAndTheFileStaysInUse) {
  struct Case {
    const char* content;
    const char* written;  // after a win on 5 June 2024
  } cases[] = {
      {R"({"PlayedDay":[5,31],"PlayedMonth":[3,2],"PlayedYear":[2024,2024]})",
       R"({"PlayedDay":[5,31,5],"PlayedMonth":[3,2,6],"PlayedYear":[2024,2024,2024]})"},
      {R"({"PlayedDay":[0,5],"PlayedMonth":[13,3],"PlayedYear":[2024,2024]})",
       R"({"PlayedDay":[0,5,5],"PlayedMonth":[13,3,6],"PlayedYear":[2024,2024,2024]})"},
      {R"({"PlayedDay":[5,-4,1],"PlayedMonth":[3,-1,1],"PlayedYear":[2024,0,15713]})",
       R"({"PlayedDay":[5,-4,1,5],"PlayedMonth":[3,-1,1,6],"PlayedYear":[2024,0,15713,2024]})"},
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    engine::DataFolder folder(dir.path());
    folder.WriteAtomic(kFile, c.content);
    PlayedDaysFile file(folder);
    testsupport::LogCapture log;
    EXPECT_NO_THROW(file.Load()) << c.content;
    ASSERT_TRUE(file.Append(Date(2024, 6, 5)));
    EXPECT_EQ(*folder.Read(kFile), c.written);
    EXPECT_FALSE(folder.Exists(std::string(kFile) + ".broken-1")) << c.content;
    EXPECT_TRUE(log.errors().empty() && log.warnings().empty()) << c.content;
  }
}

// Only positions present in all three lists form a date, so loading cuts to the shortest list:
// days 3, 4, 9 with two months read as 3, 4. Saving would lose the surplus 9, therefore the
// original is copied aside first.
TEST(PlayedDaysFile, UnequalListsReadTheCommonPositionsAndASaveKeepsTheOriginalAside) {
  struct Case {
    const char* content;
    std::vector<int> days;
    const char* written;
  } cases[] = {
      {R"({"PlayedDay":[3,4,9],"PlayedMonth":[3,3],"PlayedYear":[2024,2024]})",
       {3, 4},
       R"({"PlayedDay":[3,4,5],"PlayedMonth":[3,3,6],"PlayedYear":[2024,2024,2024]})"},
      {R"({"PlayedDay":[3],"PlayedMonth":[3,4],"PlayedYear":[2024,2024,2025]})",
       {3},
       R"({"PlayedDay":[3,5],"PlayedMonth":[3,6],"PlayedYear":[2024,2024]})"},
      {R"({"PlayedDay":[3,4],"PlayedMonth":[3,3],"PlayedYear":[]})",
       {},
       R"({"PlayedDay":[5],"PlayedMonth":[6],"PlayedYear":[2024]})"},
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    engine::DataFolder folder(dir.path());
    folder.WriteAtomic(kFile, c.content);
    PlayedDaysFile file(folder);
    {
      // The inner block ends this capture before Append runs, which keeps the single warning of
      // Load apart from the messages of the save.
      testsupport::LogCapture log;
      EXPECT_EQ(file.Load().PlayedDay, c.days) << c.content;
      ASSERT_EQ(log.warnings().size(), 1u) << c.content;
      EXPECT_NE(log.warnings()[0].find("differ in length"), std::string::npos) << log.warnings()[0];
    }
    testsupport::LogCapture log;
    ASSERT_TRUE(file.Append(Date(2024, 6, 5)));
    EXPECT_EQ(*folder.Read(kFile), c.written);
    EXPECT_EQ(*folder.Read(std::string(kFile) + ".broken-1"), c.content);
    // Setting the original aside is a warning here, not an error, because the common positions
    // remain in use.
    EXPECT_TRUE(log.HasWarning("dailyInfo.json.broken-1")) << c.content;
    EXPECT_TRUE(log.errors().empty()) << c.content;
  }
}

// Years 1 to 9999 are accepted. Outside them Append returns false, logs an error and leaves the
// file's text as it was.
TEST(PlayedDaysFile, ADateOutsideTheDailyYearsIsNeverWritten) {
  testsupport::TempDir dir;
  engine::DataFolder folder(dir.path());
  PlayedDaysFile file(folder);
  const std::string history = R"({"PlayedDay":[3,4,5],"PlayedMonth":[3,3,3],"PlayedYear":[2024,2024,2024]})";
  folder.WriteAtomic(kFile, history);
  for (const engine::LocalDateTime& far :
       {Date(10000, 1, 1), Date(15713, 8, 29), Date(0, 12, 31), Date(-5877584, 8, 29)}) {
    testsupport::LogCapture log;
    EXPECT_FALSE(file.Append(far)) << far.year;
    EXPECT_TRUE(log.HasError("not recorded")) << far.year;
    EXPECT_EQ(*folder.Read(kFile), history) << far.year;
  }
  // Both end dates of the range are still accepted.
  EXPECT_TRUE(file.Append(Date(9999, 12, 31)));
  EXPECT_TRUE(file.Append(Date(1, 1, 1)));
  // Entries keep the order of appending; they are not sorted by date, so year 1 comes after 9999.
  EXPECT_EQ(file.Load().PlayedYear, (std::vector<int>{2024, 2024, 2024, 9999, 1}));
}

// Content that cannot be read is not the same as broken content: nothing is known about it, so
// starting a new file could lose the history. The exception reaches the caller and the path stays
// untouched.
TEST(PlayedDaysFile, AFileThatCannotBeReadIsNeitherReplacedNorMoved) {
  testsupport::TempDir dir;
  engine::DataFolder folder(dir.path());
  std::filesystem::create_directory(folder.PathOf(kFile));  // reading it fails
  PlayedDaysFile file(folder);
  EXPECT_THROW(file.Append(Date(2024, 6, 5)), std::runtime_error);
  EXPECT_TRUE(std::filesystem::is_directory(folder.PathOf(kFile)));
  EXPECT_FALSE(folder.Exists(std::string(kFile) + ".broken-1"));
}

// The date saved is today plus the stored "Day", counted over month and year ends: 28 February
// 2024 plus 2 is 1 March, since that year has a 29 February.
TEST(PlayedDaysFile, TheDailyDateRunsAheadByTheStoredDays) {
  struct Case {
    engine::LocalDateTime now;
    int day;
    const char* expected;
  } cases[] = {
      {Date(2024, 3, 17), 0, R"({"PlayedDay":[17],"PlayedMonth":[3],"PlayedYear":[2024]})"},
      {Date(2024, 2, 28), 2, R"({"PlayedDay":[1],"PlayedMonth":[3],"PlayedYear":[2024]})"},
      {Date(2023, 12, 31, 23), 1, R"({"PlayedDay":[1],"PlayedMonth":[1],"PlayedYear":[2024]})"},
      // A stored "Day" beyond the last daily year is held at its last day.
      {Date(2024, 3, 5), 5000000, R"({"PlayedDay":[31],"PlayedMonth":[12],"PlayedYear":[9999]})"},
      {Date(2024, 3, 5), std::numeric_limits<int>::max(),
       R"({"PlayedDay":[31],"PlayedMonth":[12],"PlayedYear":[9999]})"},
      {Date(2024, 3, 5), std::numeric_limits<int>::min(), R"({"PlayedDay":[1],"PlayedMonth":[1],"PlayedYear":[1]})"},
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    engine::DataFolder folder(dir.path());
    auto prefs = engine::PrefStore::OpenInMemory();
    // For 0 the key is left unset, so the first case also shows that a missing "Day" means no
    // shift.
    if (c.day) prefs->SetInt("Day", c.day);
    SaveDailyDateAsPlayed(folder, c.now, *prefs);
    EXPECT_EQ(*folder.Read(kFile), c.expected) << engine::FormatLocalDateTime(c.now) << " + " << c.day;
  }
}

}  // namespace
}  // namespace game
