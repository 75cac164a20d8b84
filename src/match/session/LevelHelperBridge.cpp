/*
 * Answers the running level from values kept in the bridge, the replay executor and a few shared
 * instances, so a level can play with no screens or server behind it. InitRecord separates the two
 * modes: a replay overwrites the chosen boosters with the recorded ones, while a normal run writes
 * the chosen ones to the record. The booster count, the entry check and the exploder list then
 * read whichever set is in PropsDic.
 */
#include "match/session/LevelHelperBridge.h"

#include "match/session/level/MatchUtility.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"
#include "platform/engine/RunChance.h"

#include <algorithm>
#include <fmt/format.h>

namespace Orvik::Match
{
int32_t LevelHelperBridge::FreshLevelSeed()
{
    // A seed given through SetFreshSeed is returned on every call and draws nothing from the run;
    // otherwise level 12 draws under the key main12, or mini12 for cooking.
    if (m_FreshSeed != 0) return m_FreshSeed;
    // Each attempt at a level draws the next board of the run: a retry or a reopened level
    // gives a new one, the same data folder and steps the same ones.
    const std::string key =
        fmt::format("{0}{1}", HelperType == LevelHelperType::Cooking ? "mini" : "main", LevelNumber);
    return Platform::RunChance::Current().NextLevelSeed(key);
}

namespace
{
LevelHelperBridge::BoardBgBuilder& BgBuilder()
{
    static LevelHelperBridge::BoardBgBuilder builder;
    return builder;
}
} // namespace

void LevelHelperBridge::SetBoardBgBuilder(BoardBgBuilder builder)
{
    BgBuilder() = std::move(builder);
}

void LevelHelperBridge::BuildBoardBG(Platform::SceneObject* bgRoot)
{
    if (BgBuilder()) BgBuilder()(bgRoot);
}

void LevelHelperBridge::ClearReplayDiagnostics()
{
    MatchUtility::Instance().Clear();
}

void LevelHelperBridge::SetIdleHooks(BoardIdleHooks hooks)
{
    MatchUtility::Instance().RegBoardHooks(std::move(hooks));
}

void LevelHelperBridge::QuitAndSuccessGame(int gameState, int coin, const std::function<void()>& successAction)
{
    // SetOutcome keeps the first result, so a win reported after the level was marked Failed
    // changes nothing until ResetOutcome. Recording it before the callback lets that code read it.
    SetOutcome(gameState == 0 ? LevelOutcome::Won : LevelOutcome::Failed);
    if (successAction) successAction();
}

void LevelHelperBridge::UseItemTrack(int type, int index)
{
    // Cell 5 after 12 moves appends 0512 and a comma. Two digits is a minimum width, so the same
    // cell at move 100 gives 05100.
    PropUseTrack[type] += fmt::format("{0:02}{1:02},", index, MoveCount);
}

bool LevelHelperBridge::CheckCanEnterFirstProps()
{
    if (IsEnterFirstProps) return false;
    if (IsGuideState()) return false;
    if (GetPropsDicCount() <= 0 && GetFirstBuffNum() <= 0) return false;
    // Set only when entry is granted, so a refusal during a guide or for lack of boosters can be
    // asked again later.
    IsEnterFirstProps = true;
    return true;
}

std::vector<Constant::ExploderType> LevelHelperBridge::GetPropExploderType() const
{
    return Constant::ExplodersOfProps(PropsDic);
}

std::optional<Constant::ExploderType> LevelHelperBridge::ChangeExploderIdToType(int propId)
{
    return Constant::ExploderOfProp(propId);
}

std::optional<int> LevelHelperBridge::ChangeExploderTypeToId(Constant::ExploderType type)
{
    return Constant::PropOfExploder(type);
}

int LevelHelperBridge::GetPropsDicCount() const
{
    int sum = 0;
    for (const auto& [id, count] : PropsDic)
        sum += std::max(0, count);
    return sum;
}

int LevelHelperBridge::GetFirstBuffNum() const
{
    if (m_Replay.IsReplayMode())
    {
        int n = 0;
        for (const auto& [type, count] : m_Replay.GetBuffProp())
            n += count;
        return std::min(n, 3);
    }
    return std::clamp(WinStreak, 0, 3);
}

bool LevelHelperBridge::IsReplayMode() const
{
    return m_Replay.IsReplayMode();
}

void LevelHelperBridge::InitRecord(const LevelDetailDefinition& level, int seed)
{
    if (m_Replay.InitRecord(level, seed))
    {
        MatchGameType = MatchSceneType::Replay;
        ReadFromReplayRecord();
        return;
    }
    ReplayRecordPreProp();
}

void LevelHelperBridge::ReadFromReplayRecord()
{
    PropsDic = m_Replay.GetPreProp();
    m_AddStepGifts = m_Replay.GetAddStep();
}

void LevelHelperBridge::ReplayRecordPreProp()
{
    // One entry per chosen booster; the plane booster stands for two planes, so it is
    // listed a second time and the record counts it 2.
    std::vector<int> ids;
    for (const auto& [id, count] : PropsDic)
        ids.push_back(id);
    if (PropsDic.count(3009) != 0) ids.push_back(3009);
    m_Replay.SetPreProp(ids);
}

void LevelHelperBridge::ReplayRecordAddStepPropsDic(int tryAgainCount, const std::vector<int>& gifts)
{
    m_Replay.RecordAddStep(tryAgainCount, gifts);
}

int LevelHelperBridge::UnseededRange(int minInclusive, int maxExclusive)
{
    // Also keeps the modulo below from dividing by zero; an empty range leaves the generator state
    // where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    m_Unseeded = m_Unseeded * 1103515245u + 12345u;
    // The shift drops the low bits, which repeat quickly in this kind of generator. For 3 to 7 the
    // remainder is 0 to 3, so the result is 3 to 6.
    return minInclusive + static_cast<int>((m_Unseeded >> 8) % static_cast<uint32_t>(maxExclusive - minInclusive));
}

} // namespace Orvik::Match
