/*
 * Builds a headless game from a test's own files and lets the test drive it. TestLevel and
 * ContainerJson turn short descriptions into level files, which Playing and PlayingParts pack into
 * options for the constructor. That writes the files, creates the session, starts the level and
 * last makes the script that Run feeds with lines. StepUntil moves the game on frame by frame,
 * while input, level and Cell reach its live objects and throw when there is none.
 */
#include "tests/play/play_harness.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/store/json_record.hpp"
#include "game/board/rules/cell_geometry.hpp"
#include "game/levels/rules/level_type.hpp"

namespace play {

std::string TestLevel::ToJson() const {
  game::LevelType t{};
  t.LevelStyleNumber = style;
  t.LevelName = name;
  t.LevelNumber = 1;
  t.RotationLevel = rotation;
  t.dailyLevelNumber = dailyMinutes;
  // Taken from the cell list so that it agrees with the parallel arrays below, where entry i of
  // each belongs to cell i.
  t.BlockNumber = static_cast<int>(cells.size());
  for (const TestCell& c : cells) {
    const auto place = game::PlaceCell(style, {c.x, c.y});
    t.BlockName.push_back(std::to_string(c.x) + "," + std::to_string(c.y));
    // Cells and stacks get the same shift, +4 in x and -4 in z. A cell placed at 0,0 is written as
    // 4,-4, and a stack given the same x,y lands exactly on it.
    t.BlockX.push_back(place.position.x + 4);
    t.BlockY.push_back(0);
    t.BlockZ.push_back(place.position.z - 4);
    t.BlockRotation.push_back(place.yaw);
    t.BlockType.push_back(c.type);
    t.BlockSelectedOpenClose.push_back(c.solution ? 1 : 0);
    t.BlockR.push_back(0.8f);
    t.BlockG.push_back(0.6f);
    t.BlockB.push_back(0.5f);
  }
  // The flag can also be set without a stack in the list, for a stack level that has none.
  if (stackLevel || !stacks.empty()) t.BonusLevel = 1;
  for (const TestStack& st : stacks) {
    const auto place = game::PlaceCell(style, {st.x, st.y});
    t.StackObjectPosX.push_back(place.position.x + 4);
    t.StackObjectPosY.push_back(0);
    t.StackObjectPosZ.push_back(place.position.z - 4);
    t.StackObjectStackAmount.push_back(st.units);
    t.StackObjectColorR.push_back(st.r);
    t.StackObjectColorG.push_back(st.g);
    t.StackObjectColorB.push_back(st.b);
  }
  // With 0 or less, both members keep the zero from the initialisation above.
  if (hardMoves > 0) {
    t.HardLevelInt = 1;
    t.HardLevelMoveNumber = hardMoves;
  }
  return engine::WriteRecord(t);
}

std::string ContainerJson(const std::string& name, const std::vector<std::string>& parts, bool unlockable) {
  game::LevelType t{};
  t.LevelStyleNumber = 4;
  t.LevelName = name;
  t.MultiLevel = 1;
  t.LevelNames = parts;
  if (unlockable) {
    t.UnlockAblelevel = 1;
    // The parts stand in a row along x, 9 units apart: 0, 9, 18 and so on.
    for (std::size_t i = 0; i < parts.size(); ++i) t.LevelPoses.push_back({static_cast<float>(i) * 9.0f, 0, 0});
  }
  return engine::WriteRecord(t);
}

PlayHarness::PlayHarness(PlayOptions options) {
  for (const auto& [file, json] : options.files) {
    std::ofstream out(levels_.path() + "/" + file + ".json");
    out << json;
  }
  for (const auto& [file, json] : options.config) {
    std::ofstream out(config_.path() + "/" + file + ".json");
    out << json;
  }
  // A directory given by the caller can outlive this harness, so a later one can start from the
  // same saved data. prepareData changes it before the session exists.
  const std::string dataDir = options.dataDir.empty() ? data_.path() : options.dataDir;
  if (options.prepareData) options.prepareData(dataDir);
  app::CommandLine cl;
  cl.headless = true;
  cl.dataDir = dataDir;
  cl.levelDirs = {levels_.path()};
  cl.assetDirs = options.assetDirs;
  cl.configDirs = {config_.path()};
  cl.level = options.level;
  cl.prefs = options.prefs;
  // A fixed seed makes the game's random draws repeatable from run to run.
  cl.seed = 1234;
  if (!options.date.empty()) cl.date = engine::ParseLocalDateTime(options.date);
  session_ = std::make_unique<app::GameSession>(cl);
  session_->StartLevel();
  script_ = std::make_unique<app::PlayScript>(runtime());
}

std::unique_ptr<PlayHarness> PlayHarness::Playing(const TestLevel& level,
                                                  std::vector<std::pair<std::string, std::string>> prefs) {
  PlayOptions o;
  o.files = {{level.name, level.ToJson()}};
  o.level = level.name;
  o.prefs = std::move(prefs);
  return std::make_unique<PlayHarness>(o);
}

std::unique_ptr<PlayHarness> PlayHarness::PlayingParts(const std::string& container,
                                                       const std::vector<TestLevel>& parts, bool unlockable) {
  PlayOptions o;
  std::vector<std::string> names;
  for (const TestLevel& part : parts) {
    o.files.emplace_back(part.name, part.ToJson());
    // The names keep the order of the parts, which becomes the order of LevelNames in the
    // container.
    names.push_back(part.name);
  }
  o.files.emplace_back(container, ContainerJson(container, names, unlockable));
  o.level = container;
  return std::make_unique<PlayHarness>(o);
}

double PlayHarness::StepUntil(const std::function<bool()>& done, double limit) {
  const double start = Now();
  // The condition is tested before the first frame, so one that already holds gives 0 and steps
  // nothing. Otherwise time moves in fixed steps until it holds, or until more than limit seconds
  // have passed, which gives -1.
  while (!done()) {
    if (Now() - start > limit) return -1;
    runtime().Frame(engine::Time::kFixedDeltaTime);
  }
  return Now() - start;
}

game::M_Input& PlayHarness::input() const {
  // The pointer is read at each call, so after a reload the caller gets the controller set by
  // then. A reference kept from before does not follow.
  if (!game::M_Input::I) throw std::runtime_error("no board controller");
  return *game::M_Input::I;
}

game::M_Level& PlayHarness::level() const {
  if (!game::M_Level::I) throw std::runtime_error("no level controller");
  return *game::M_Level::I;
}

game::Block& PlayHarness::Cell(int part, int x, int y) const {
  game::Block* b = input().CellAt(part, x, y);
  if (!b) throw std::runtime_error("no cell " + std::to_string(x) + "," + std::to_string(y));
  return *b;
}

void PlayHarness::Run(const std::string& lines) {
  std::istringstream in(lines);
  // A script error is recorded as a non-fatal failure, so the test runs on and its later checks
  // report as well.
  if (auto error = script_->Run(in)) ADD_FAILURE() << *error;
}

PlayOptions SequenceAt(int levelNumber) {
  const std::string n = std::to_string(levelNumber);
  PlayOptions o;
  // The three counters are set alike and count from 0: 11 opens the level labelled LEVEL 12.
  o.prefs = {{"IsSoundActive", "1"}, {"MainLevelNumber", n}, {"LevelNumber", n}, {"BonusLevelNumber", n}};
  return o;
}

}  // namespace play
