// LeaderboardContent: the leaderboard's configuration and pictures, read from assets/ at start.
#pragma once

#include <memory>
#include <vector>

#include "game/leaderboard/flag_pool.hpp"
#include "game/leaderboard/leaderboard_data.hpp"
#include "game/leaderboard/rules/leaderboard_animation_data.hpp"
#include "game/leaderboard/rules/pseudo_pool.hpp"

namespace engine {
class ResourceFolder;
}

namespace game {

struct LeaderboardContent {
  std::shared_ptr<const LeaderboardData> data;
  std::shared_ptr<const LeaderboardRankData> rankData;
  LeaderboardAnimationData animation;
  std::shared_ptr<const PseudoPool> pseudoPool;
  std::shared_ptr<const FlagPool> flagPool;
  /// The standings page backgrounds, Bronze … Master.
  std::vector<Picture> backgrounds;
  Picture playerFlag;
};

/// Reads config/leaderboard_data, leaderboard_rank_data, leaderboard_animation_data,
/// pseudo_pool and flag_pool with the pictures they name. Throws std::runtime_error naming the
/// file and the member at fault.
std::shared_ptr<const LeaderboardContent> LoadLeaderboardContent(const engine::ResourceFolder& resources);

/// As LoadLeaderboardContent; a failure is written to the error log and gives none, and the
/// game then runs without a leaderboard.
std::shared_ptr<const LeaderboardContent> LoadLeaderboardContentOrNone(const engine::ResourceFolder& resources);

}  // namespace game
