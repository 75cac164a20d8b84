#pragma once
// The seam as the game fills it: rows from the loaded data tables; the live events and the
// level answer as if nothing were open until their subsystems subclass this and say more.

#include "localserver/ServerWorld.h"

namespace Orvik::LocalServer
{
class TableServerWorld : public ServerWorld
{
public:
    std::vector<TaskRow> Tasks() const override;
    std::vector<ChapterRow> Chapters() const override;
    std::vector<std::string> HeadTexts() const override;
    std::vector<MapskinRow> Mapskins() const override;
    std::vector<GoodsRow> Goods() const override;
    std::vector<RewardvideoRow> Rewardvideos() const override;
    std::optional<ItemCells> GiftReward(int32_t id) const override;
    std::optional<ItemCells> SignRewards(int32_t day) const override;
    std::vector<std::string> BlockedWords() const override;
    std::vector<ActivityRow> Activities() const override;
    std::vector<LevelactivityrewardsRow> Levelactivityrewards() const override;
    std::optional<int32_t> ItemType(int32_t itemId) const override;
    std::vector<IslandpassRow> Islandpass() const override;
    std::optional<int32_t> PassKeysPerWinMax() const override;
    // The task coins of a won level: the Basic row "pass_level_star" (0 without a number).
    int32_t BonusTaskCoin() const override;
    std::vector<std::pair<int32_t, int32_t>> TaskUnlockBots(int32_t taskId, int32_t chapter,
                                                            int32_t finishedCount) const override;
};

// "yyyy-MM-dd HH:mm:ss" (or "yyyy/MM/dd ...", the time optional) read as UTC; none when
// the text is no such date.
std::optional<int64_t> ParseUtcDateTimeMs(std::string_view text);
} // namespace Orvik::LocalServer
