#pragma once
// Records every level as a small JSON text (the level, the seed the board used, the
// operations with the matching frames at which they were taken, boosters and gifts) and
// plays such a text back so the same level unfolds again move for move.
//
// A replay text is outside input: InitReplay checks every member (types, cells, counts,
// the embedded level) and refuses the whole text on the first fault, with a message.

#include "frame/core/Singleton.h"
#include "match/model/Int2.h"
#include "match/model/level/LevelDetailDefinition.h"
#include "match/session/replay/ReplayOperationRecord.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Match
{

class ReplayExecutor final : public Singleton<ReplayExecutor>
{
public:
    // Where and whether files are written (white-listed player, or an environment other
    // than production). `folder` is the persistent data folder; files go to folder/Replay.
    struct OutputSettings
    {
        std::function<bool()> allowed;          // none: never write
        std::string folder;                     // empty: never write
        std::function<std::string()> timeStamp; // "yyyyMMddHHmmss" of local now
    };
    void SetOutput(OutputSettings settings) { m_Output = std::move(settings); }
    // The usual timeStamp: local now as "yyyyMMddHHmmss".
    static std::string LocalTimeStamp();

    // ---- recording (Record* do nothing in playback)
    // Returns true when this level is a playback.
    bool InitRecord(const LevelDetailDefinition& config, int seed);
    void SetPreProp(const std::vector<int>& propIds);
    void SetPreProp(std::map<int, int> props) { prePropRecord = std::move(props); }
    const std::map<int, int>& GetPreProp() const { return prePropRecord; }
    const std::map<int, int>& GetBuffProp() const { return BuffPropRecord; }
    const std::map<int, std::vector<int>>& GetAddStep() const { return addStepPropList; }
    bool IsReplayAddStep() const { return !addStepPropList.empty(); }
    void SetBuffProp(const std::vector<int>& types);

    void RecordSwap(const Int2& c1, const Int2& c2);
    void RecordClick(const Int2& c);
    void RecordUsingProp(int propId, const Int2* cell);
    void RecordMatchingSwap(int delay, const Int2& c1, const Int2& c2);
    void RecordMatchingClick(int delay, const Int2& c);
    void RecordAddStep(int tryAgainCount, const std::vector<int>& propIds);
    // A matching period starts without an idle operation of its own (after the boosters
    // placed from the idle period): its operations get an empty idle record of their own,
    // so their frames are never matched against the earlier matching period's. In
    // playback the cursor steps onto that record.
    void BeginMatchingSegment();
    // Two moves added after a rewarded advert, at this try-again count (kept as "av", a
    // list of counts after the other members, so a playback adds the same moves).
    void RecordVideoStep(int tryAgainCount);
    bool HasVideoStep(int tryAgainCount) const;
    void RecordOutput();
    std::string ToJsonText() const;

    // ---- playback
    // False (and nothing changed) when the text is not a valid replay; `error` says why.
    bool InitReplay(const std::string& text, std::string* error = nullptr);
    // The recorded level with the recorded seed; null outside a loaded playback.
    std::shared_ptr<const LevelDetailDefinition> LevelConfig() const;
    bool CheckIdleOperation() const;
    const IdleReplayOperationRecord* CostIdleOperation();
    bool CheckMatchingOperation(int frame) const;
    const MatchingReplayOperationRecord* CostMatchingOperation();
    void Clear();

    bool IsReplayMode() const { return isReplayMode; }
    bool NextTimeReplayMode() const { return nextTimeReplayMode; }
    const std::vector<IdleReplayOperationRecord>& Records() const { return records; }
    int LevelSeed() const { return levelSeed; }
    // Idle records not yet fed (playback).
    int RemainingIdleOperations() const;

    static ReplayOperationType PropToType(int propId);

    // The level's number, kept in the file as "id" after the other members (developer
    // tooling; 0 when unknown).
    void SetLevelId(int id) { m_LevelId = id; }
    int LevelId() const { return m_LevelId; }

    std::string RecentFilePath;
    std::string MoveSeed;
    std::string ReplayFilePath;
    std::string ReplayCache;

private:
    friend class Singleton<ReplayExecutor>;
    ReplayExecutor() = default;
    int Shift() const;
    int CurrentIdleIndex() const { return idleStep + Shift(); }
    const IdleReplayOperationRecord* MatchingRecordOwner() const;

    std::vector<IdleReplayOperationRecord> records;
    bool isReplayMode = false;
    bool nextTimeReplayMode = false;
    int idleStep = -1;
    int matchingStep = 0;
    std::string fileName;
    std::string levelConfigRaw;
    int levelSeed = 0;
    std::map<int, int> prePropRecord;
    std::map<int, int> BuffPropRecord;
    std::map<int, std::vector<int>> addStepPropList;
    std::vector<int> videoStepList;
    std::shared_ptr<const LevelDetailDefinition> m_ReplayLevel;
    OutputSettings m_Output;
    int m_LevelId = 0;
};

} // namespace Orvik::Match
