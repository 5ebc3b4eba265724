/*
 * Turns the leaderboard's JSON configuration into one checked, shared LeaderboardContent. The
 * *File structs mirror the JSON; their values are checked and copied into the game's own types,
 * and picture names become sprites through LoadPicture, which keeps a cache for the whole process.
 * The order of the reads matters: rank data and flags come first because the layout points to the
 * one and the player's flag may fall back to the other. A broken value ends the load with an
 * exception that names file and member, and LoadLeaderboardContentOrNone turns that into a logged
 * error and a null pointer.
 */
#include "game/scenes/content/leaderboard_content.hpp"

#include <map>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/render/texture.hpp"
#include "engine/store/json_record.hpp"
#include "engine/store/resource_folder.hpp"
#include "game/leaderboard/rules/leaderboard_numbers.hpp"

namespace game {
namespace {

// The picture is still a resource name at this stage; LoadLeaderboardContent resolves it.
// `kFields` ties the JSON names to the members, so a new member needs an entry there to be read.
struct MedalFile {
  std::vector<RankRange> ranges;
  std::string medalSprite;
  static constexpr auto kFields = std::make_tuple(engine::JsonField("ranges", &MedalFile::ranges),
                                                  engine::JsonField("medalSprite", &MedalFile::medalSprite));
};

struct DataFile {
  int slotCount;
  int playerSlotIndex;
  float margin;
  std::vector<MedalFile> leaderboardMedalDatas;
  std::string playerFlag;
  std::vector<std::string> pageBackgrounds;
  static constexpr auto kFields = std::make_tuple(
      engine::JsonField("slotCount", &DataFile::slotCount),
      engine::JsonField("playerSlotIndex", &DataFile::playerSlotIndex), engine::JsonField("margin", &DataFile::margin),
      engine::JsonField("leaderboardMedalDatas", &DataFile::leaderboardMedalDatas),
      engine::JsonField("playerFlag", &DataFile::playerFlag),
      engine::JsonField("pageBackgrounds", &DataFile::pageBackgrounds));
};

struct ColorFile {
  std::vector<RankRange> rankRanges;
  engine::Color backgroundColor, rankBackgroundColor, playerBackgroundColor, playerRankBackgroundColor;
  static constexpr auto kFields =
      std::make_tuple(engine::JsonField("rankRanges", &ColorFile::rankRanges),
                      engine::JsonField("backgroundColor", &ColorFile::backgroundColor),
                      engine::JsonField("rankBackgroundColor", &ColorFile::rankBackgroundColor),
                      engine::JsonField("playerBackgroundColor", &ColorFile::playerBackgroundColor),
                      engine::JsonField("playerRankBackgroundColor", &ColorFile::playerRankBackgroundColor));
};

// Holds the numbers as they stand in the file. Their ranges are checked in LoadLeaderboardContent,
// so don't use them before that.
struct RankFile {
  int playerStartRank, minRankStep, maxRankStep, maxScore;
  bool scoreStatus;
  std::vector<ColorFile> colorDatas;
  static constexpr auto kFields = std::make_tuple(
      engine::JsonField("playerStartRank", &RankFile::playerStartRank),
      engine::JsonField("minRankStep", &RankFile::minRankStep),
      engine::JsonField("maxRankStep", &RankFile::maxRankStep), engine::JsonField("maxScore", &RankFile::maxScore),
      engine::JsonField("scoreStatus", &RankFile::scoreStatus), engine::JsonField("colorDatas", &RankFile::colorDatas));
};

// The members follow the order in which LoadLeaderboardContent fills the animation timings by
// position. A new timing also needs a row in the fallback table there, or a file without it gets
// no default.
struct AnimationFile {
  float playerUpScaleDuration, playerUpScaleFactor, playerDownScaleDuration, duration, waitingTime;
  static constexpr auto kFields =
      std::make_tuple(engine::JsonField("playerUpScaleDuration", &AnimationFile::playerUpScaleDuration),
                      engine::JsonField("playerUpScaleFactor", &AnimationFile::playerUpScaleFactor),
                      engine::JsonField("playerDownScaleDuration", &AnimationFile::playerDownScaleDuration),
                      engine::JsonField("duration", &AnimationFile::duration),
                      engine::JsonField("waitingTime", &AnimationFile::waitingTime));
};

struct PseudoFile {
  std::vector<std::string> names;
  static constexpr auto kFields = std::make_tuple(engine::JsonField("names", &PseudoFile::names));
};

struct FlagFile {
  std::vector<std::string> flags;
  static constexpr auto kFields = std::make_tuple(engine::JsonField("flags", &FlagFile::flags));
};

// `member` comes with its own quotes because it can be a path: Item("flags", 3) leads to a message
// such as config/flag_pool: member "flags"[3]: followed by the problem. As it never returns,
// callers can go on as if their check had passed, which LoadPicture does when it dereferences the
// path.
[[noreturn]] void Fail(const std::string& file, const std::string& member, const std::string& problem) {
  throw std::runtime_error("config/" + file + ": member " + member + ": " + problem);
}

nlohmann::json ReadJson(const engine::ResourceFolder& res, const std::string& file) {
  const auto text = res.LoadText("config/" + file);
  if (!text) throw std::runtime_error("configuration config/" + file + ".json is missing");
  return engine::json_detail::ParseText(*text, "config/" + file);
}

template <class T>
T Read(const engine::ResourceFolder& res, const std::string& file) {
  return engine::ReadRecord<T>(ReadJson(res, file), "config/" + file);
}

/// An SVG picture by resource name without extension; its asset name is the last part of the name.
/// It is rasterised when first drawn (its size, which keeps a flag's or medal's aspect, is then
/// known); a file that is there but broken is then reported by name and drawn plain.
Picture LoadPicture(const engine::ResourceFolder& res, const std::string& name, glm::ivec2 raster,
                    const std::string& file, const std::string& member) {
  std::optional<std::filesystem::path> path;
  // A malformed name is reported against the configuration member that holds it, the same way as a
  // missing picture.
  try {
    path = res.Find("art/" + name + ".svg");
  } catch (const engine::InvalidResourceName&) {
    Fail(file, member, "'" + engine::Excerpt(name) + "' is not a resource name");
  }
  if (!path) Fail(file, member, "the picture art/" + engine::Excerpt(name) + ".svg is missing");
  // Shared by every load of the game: rasterised once per picture and size.
  static std::map<std::pair<std::string, std::pair<int, int>>, Picture> cache;
  // The raster size belongs to the key, so one picture used at two sizes gets two sprites. `file`
  // and `member` serve the error messages alone and stay out of it.
  const auto key = std::make_pair(path->string(), std::make_pair(raster.x, raster.y));
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto sprite = std::make_shared<engine::ui::Sprite>();
  // Keeps the part after the last slash: "a/b/c" is named "c", and a name without a slash is taken
  // whole.
  const auto slash = name.find_last_of('/');
  sprite->name = slash == std::string::npos ? name : name.substr(slash + 1);
  // A failure here is passed on under the configuration member's name. It happens before the
  // sprite enters the cache, so a later load tries the picture again.
  try {
    auto texture = engine::render::Texture::FromFile(*path, raster);
    texture->wrap = engine::render::TextureWrap::Clamp;
    sprite->texture = std::move(texture);
  } catch (const std::exception& e) {
    Fail(file, member, e.what());
  }
  return cache.emplace(key, std::move(sprite)).first->second;
}

// Names a list entry for an error message, counted from zero: the third flag is "flags"[2].
std::string Item(const char* list, std::size_t i) { return std::string("\"") + list + "\"[" + std::to_string(i) + "]"; }

}  // namespace

std::shared_ptr<const LeaderboardContent> LoadLeaderboardContent(const engine::ResourceFolder& res) {
  auto c = std::make_shared<LeaderboardContent>();

  const auto rank = Read<RankFile>(res, "leaderboard_rank_data");
  // The lower bounds and the order of the two steps are refused here, while the upper bound is
  // handed to HeldInside below. Equal steps pass; a minimum of 5 with a maximum of 3 does not.
  if (rank.playerStartRank < 1) Fail("leaderboard_rank_data", "\"playerStartRank\"", "must be 1 or more");
  if (rank.minRankStep < 0) Fail("leaderboard_rank_data", "\"minRankStep\"", "must be 0 or more");
  if (rank.maxRankStep < rank.minRankStep)
    Fail("leaderboard_rank_data", "\"maxRankStep\"", "must not be below minRankStep");
  auto rankData = std::make_shared<LeaderboardRankData>();
  const auto member = [](const char* name) { return std::string("config/leaderboard_rank_data \"") + name + "\""; };
  rankData->playerStartRank = HeldInside(rank.playerStartRank, 1, kMaxLeaderboardRank, member("playerStartRank"));
  rankData->minRankStep = HeldInside(rank.minRankStep, 0, kMaxLeaderboardRank, member("minRankStep"));
  rankData->maxRankStep = HeldInside(rank.maxRankStep, 0, kMaxLeaderboardRank, member("maxRankStep"));
  rankData->maxScore = rank.maxScore;
  rankData->scoreStatus = rank.scoreStatus;
  // Filled by position. The four colours share one type, so swapping two of them would still
  // compile and paint the wrong parts.
  for (const ColorFile& f : rank.colorDatas)
    rankData->colorDatas.push_back(
        {f.rankRanges, f.backgroundColor, f.rankBackgroundColor, f.playerBackgroundColor, f.playerRankBackgroundColor});
  c->rankData = rankData;

  const auto flags = Read<FlagFile>(res, "flag_pool");
  // The player's flag below also relies on this: it takes the front of the pool when the file
  // names none.
  if (flags.flags.empty()) Fail("flag_pool", "\"flags\"", "needs at least one flag (saved rows name one)");
  auto flagPool = std::make_shared<FlagPool>();
  for (std::size_t i = 0; i < flags.flags.size(); ++i)
    flagPool->flags.push_back(LoadPicture(res, flags.flags[i], {120, 80}, "flag_pool", Item("flags", i)));
  c->flagPool = flagPool;

  const auto names = Read<PseudoFile>(res, "pseudo_pool");
  // Runs over the names as the file lists them, before short ones are dropped, so the reported
  // index matches the file.
  for (std::size_t i = 0; i < names.names.size(); ++i)
    if (names.names[i].find('/') != std::string::npos)
      Fail("pseudo_pool", Item("names", i), "a name must not hold '/' (it separates the saved fields)");
  auto pseudo = std::make_shared<PseudoPool>();
  pseudo->_strings = names.names;
  // Every rival asks for a name of two characters or more: shorter ones could never be drawn.
  if (const std::size_t dropped = pseudo->DropNamesShorterThan(2))
    engine::LogWarning("config/pseudo_pool: " + std::to_string(dropped) +
                       " names shorter than two characters are left out");
  c->pseudoPool = pseudo;

  const auto data = Read<DataFile>(res, "leaderboard_data");
  if (data.slotCount < 2 || data.slotCount > 40) Fail("leaderboard_data", "\"slotCount\"", "must be 2 to 40");
  // The index counts from zero and may be at most slotCount - 2: with 7 slots it is 0 to 5, and
  // slot 6 stays free for a rival.
  if (data.playerSlotIndex < 0 || data.playerSlotIndex > data.slotCount - 2)
    Fail("leaderboard_data", "\"playerSlotIndex\"", "must leave a rival row below the player");
  // Written as a negated comparison so that NaN is refused too; `margin < 0` would let it through.
  if (!(data.margin >= 0)) Fail("leaderboard_data", "\"margin\"", "must be 0 or more");
  auto layout = std::make_shared<LeaderboardData>();
  layout->slotCount = data.slotCount;
  layout->playerSlotIndex = data.playerSlotIndex;
  layout->margin = data.margin;
  // The layout and the content share one rank data object, so the two can't disagree.
  layout->LeaderboardRankData = rankData;
  for (std::size_t i = 0; i < data.leaderboardMedalDatas.size(); ++i) {
    const MedalFile& m = data.leaderboardMedalDatas[i];
    layout->leaderboardMedalDatas.push_back(
        {m.ranges, LoadPicture(res, m.medalSprite, {128, 128}, "leaderboard_data",
                               Item("leaderboardMedalDatas", i) + ".\"medalSprite\"")});
  }
  c->data = layout;
  c->playerFlag = data.playerFlag.empty()
                      ? flagPool->flags.front()
                      : LoadPicture(res, data.playerFlag, {120, 80}, "leaderboard_data", "\"playerFlag\"");

  // Members the file leaves out keep the timings' own defaults.
  nlohmann::json timing = ReadJson(res, "leaderboard_animation_data");
  // Must come before the defaults are filled in: indexing a JSON null by name would turn it into
  // an object, and a file holding just null would pass as all defaults.
  if (!timing.is_object()) Fail("leaderboard_animation_data", "(top level)", "expected an object");
  const LeaderboardAnimationData defaults;
  const std::pair<const char*, float> fallback[] = {{"playerUpScaleDuration", defaults.playerUpScaleDuration},
                                                    {"playerUpScaleFactor", defaults.playerUpScaleFactor},
                                                    {"playerDownScaleDuration", defaults.playerDownScaleDuration},
                                                    {"duration", defaults.duration},
                                                    {"waitingTime", defaults.waitingTime}};
  // Fills in absent keys alone. A key that is present with a null or wrong value is left as it is
  // for ReadRecord to judge.
  for (const auto& [key, value] : fallback)
    if (!timing.contains(key)) timing[key] = value;
  const auto anim = engine::ReadRecord<AnimationFile>(timing, "config/leaderboard_animation_data");
  c->animation = {anim.playerUpScaleDuration, anim.playerUpScaleFactor, anim.playerDownScaleDuration, anim.duration,
                  anim.waitingTime};

  // The pages are told apart by position, so the count has to be exact before the pictures are
  // loaded in file order.
  if (data.pageBackgrounds.size() != 5)
    Fail("leaderboard_data", "\"pageBackgrounds\"", "needs 5 pictures: Bronze, Silver, Gold, Platinium, Master");
  for (std::size_t i = 0; i < data.pageBackgrounds.size(); ++i)
    c->backgrounds.push_back(
        LoadPicture(res, data.pageBackgrounds[i], {540, 960}, "leaderboard_data", Item("pageBackgrounds", i)));
  return c;
}

// Callers must test the result for null. Pictures loaded before the failure stay in LoadPicture's
// cache.
std::shared_ptr<const LeaderboardContent> LoadLeaderboardContentOrNone(const engine::ResourceFolder& res) {
  try {
    return LoadLeaderboardContent(res);
  } catch (const std::exception& e) {
    engine::LogError(std::string("the leaderboard is off: ") + e.what());
    return nullptr;
  }
}

}  // namespace game
