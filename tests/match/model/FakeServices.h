/*
 * Lets a test choose what the board is told and read back what it asked for. FakeHost answers from
 * public fields and sums the pieces reported to it by target type, while FakeFactory turns each
 * creation call into a FakeCommand through Make and logs it. A test sets the fields before the
 * call it checks and reads the maps or the log afterwards. The sums and the log are not reset by
 * the fakes, so they cover the fake's whole life unless the test clears them.
 */
#pragma once
// Recording stand-ins for the board's host and command factory.

#include "FakeCommand.h"
#include "match/model/IBoardCommandFactory.h"
#include "match/model/IBoardHost.h"

#include <map>
#include <string>
#include <vector>

namespace Testing
{

class FakeHost final : public Orvik::Match::NullBoardHost
{
public:
    Orvik::Match::LevelHelperType GetLevelHelpType() const override { return helperType; }
    void AddActivityChess(Orvik::Constant::LevelTargetType key, int num) override
    {
        // Indexing a missing key creates it at 0, so the first report of a type needs no
        // preparation and later ones add to it.
        activity[static_cast<int>(key)] += num;
    }
    void AddRankChess(Orvik::Constant::LevelTargetType key, int num) override { rank[static_cast<int>(key)] += num; }
    void AddLimitActivityChess(Orvik::Constant::LevelTargetType key, int num) override
    {
        limit[static_cast<int>(key)] += num;
    }
    int TryAgainCountNoAD() const override { return tryAgain; }
    int GetPropsDicCount() const override { return props; }
    int GetFirstBuffNum() const override { return buffs; }
    std::vector<Orvik::Match::GoodsGiftRow> GetGoodsRows() const override { return goods; }
    void AddStepNumPropItem(int num, int propId) override { gifts[num].push_back(propId); }
    std::vector<int> GetAddStepGiftByNum(int num) const override
    {
        // Numbers above 5 share the entry for 5, so asking for 7 reads the list under 5. A number
        // with no entry gives an empty list, and find leaves the map unchanged.
        auto it = gifts.find(std::min(num, 5));
        return it == gifts.end() ? std::vector<int>{} : it->second;
    }
    bool IsGuide() const override { return guide; }
    bool IsReplayMode() const override { return replay; }
    // Keeps the seed alone; the level passed with it is ignored.
    void InitRecord(const Orvik::LevelDetailDefinition&, int seed) override { recordedSeed = seed; }
    int32_t FreshLevelSeed() override { return ticks; }
    void SetIdleHooks(Orvik::Match::BoardIdleHooks value) override { hooks = std::move(value); }

    Orvik::Match::LevelHelperType helperType = Orvik::Match::LevelHelperType::Level;
    std::map<int, int> activity, rank, limit;
    int tryAgain = 0;
    int props = 0;
    int buffs = 0;
    bool guide = false;
    bool replay = false;
    // Holds -999 until InitRecord runs, which lets a test see that no recording was started.
    int recordedSeed = -999;
    int32_t ticks = 424242; // the fresh seed a level without one gets
    Orvik::Match::BoardIdleHooks hooks;
    std::vector<Orvik::Match::GoodsGiftRow> goods;
    std::map<int, std::vector<int>> gifts;
};

class FakeFactory final : public Orvik::Match::IBoardCommandFactory
{
public:
    // What a to d mean depends on the method that logged the entry, so read them together with
    // name. For Fly1, d is the match count, while Fly2 leaves it at 0.
    struct Made
    {
        std::string name;
        int a = 0, b = 0, c = 0, d = 0;
        Orvik::Match::CommandPtr command;
    };

    // The log and the caller share one command object, so a test can inspect or script the very
    // command the board is running. No destroy step is passed on, so it stays 0; Run counts up
    // before it compares, and the command therefore does not ask for Destroy on its first step or
    // soon after.
    Orvik::Match::CommandPtr Make(std::string name, Orvik::Match::CommandKind kind, int a = 0, int b = 0, int c = 0,
                                  int d = 0, int duration = 0)
    {
        auto command = std::make_shared<FakeCommand>(kind);
        command->Duration = duration;
        made.push_back(Made{std::move(name), a, b, c, d, command});
        return command;
    }
    Orvik::Match::CommandPtr RefreshCameraStateCommand() override
    {
        return Make("RefreshCameraState", Orvik::Match::CommandKind::RefreshCameraStateCommand);
    }
    Orvik::Match::CommandPtr StopOperationCommand(const std::string&) override
    {
        return Make("StopOperation", Orvik::Match::CommandKind::StopOperationCommand);
    }
    Orvik::Match::CommandPtr NormalChessFlyCommand(int index, int, Orvik::Match::BoardContext&, int) override
    {
        // The duration comes from flightDuration and not from an argument, so a test can choose
        // how long flights last. Only the cell index is logged.
        return Make("NormalChessFly", Orvik::Match::CommandKind::NormalChessFlyCommand, index, 0, 0, 0, flightDuration);
    }
    Orvik::Match::CommandPtr TargetFlyToCollectBlockCommand(Orvik::Constant::BoardTileType,
                                                            const Orvik::Match::ItemData&,
                                                            Orvik::Constant::BoardColorType, int originLevel,
                                                            int matchCount, int targetIndex, int delayFrame) override
    {
        return Make("Fly1", Orvik::Match::CommandKind::TargetFlyToCollectBlockCommand, targetIndex, originLevel,
                    delayFrame, matchCount);
    }
    // Takes targetIndex before originLevel, the reverse of the overload above, and both are plain
    // ints that the compiler will not tell apart. The log keeps one order for both: a is the
    // target and b the level.
    Orvik::Match::CommandPtr TargetFlyToCollectBlockCommand(Orvik::Constant::BoardTileType,
                                                            const Orvik::Match::ItemData&,
                                                            Orvik::Constant::BoardColorType, int targetIndex,
                                                            int originLevel, int, const Orvik::Match::Vector3&,
                                                            int delayFrame) override
    {
        return Make("Fly2", Orvik::Match::CommandKind::TargetFlyToCollectBlockCommand, targetIndex, originLevel,
                    delayFrame);
    }
    // The duration is logged in d but is not handed to Make as its duration argument, so the
    // command's own Duration stays 0. The sand town, plate maker, jam and candle holder methods
    // below do the same.
    Orvik::Match::CommandPtr DestroySurfBoardCommand(int origin, int matchCount, int originLevel, int duration) override
    {
        return Make("SurfBoard", Orvik::Match::CommandKind::DestroySurfBoardCommand, origin, matchCount, originLevel,
                    duration);
    }
    Orvik::Match::CommandPtr DestroySandTownCommand(int origin, int matchCount, int originLevel, int duration) override
    {
        return Make("SandTown", Orvik::Match::CommandKind::DestroySandTownCommand, origin, matchCount, originLevel,
                    duration);
    }
    Orvik::Match::CommandPtr DestroyPlateMakerCommand(int origin, int matchCount, int originLevel,
                                                      int duration) override
    {
        return Make("PlateMaker", Orvik::Match::CommandKind::DestroyPlateMakerCommand, origin, matchCount, originLevel,
                    duration);
    }
    Orvik::Match::CommandPtr DestroyJamCommand(int origin, int position, int jarsLeft, int duration) override
    {
        return Make("Jam", Orvik::Match::CommandKind::DestroyJamCommand, origin, position, jarsLeft, duration);
    }
    // Logs the colour in c, where the surf board, sand town and plate maker entries hold the
    // origin level; here that level is not logged.
    Orvik::Match::CommandPtr DestroyCandleHolderCommand(int origin, int matchCount, int originLevel,
                                                        Orvik::Constant::BoardColorType color, int duration) override
    {
        return Make("CandleHolder", Orvik::Match::CommandKind::DestroyCandleHolderCommand, origin, matchCount,
                    static_cast<int>(color), duration);
    }
    // Logs the key, both ends and the level. The list of cells is not kept.
    Orvik::Match::CommandPtr DestroyFishPoleCommond(int key, int first, int end, int level,
                                                    const std::vector<int>&) override
    {
        return Make("FishPole", Orvik::Match::CommandKind::DestroyFishPoleCommond, key, first, end, level);
    }

    // Matches the exact name, so Fly1 and Fly2 are counted apart although their commands have the
    // same kind.
    int Count(const std::string& name) const
    {
        int n = 0;
        for (const Made& m : made)
            if (m.name == name) ++n;
        return n;
    }

    int flightDuration = 10;
    // Entries stand in order of creation, and their shared pointers keep the commands alive after
    // the board has dropped them.
    std::vector<Made> made;
};

} // namespace Testing
