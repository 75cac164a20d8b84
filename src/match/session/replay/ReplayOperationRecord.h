/*
 * Models a recorded operation as a type with up to two cells and extends it in two ways: an
 * operation taken while the board settles carries its frame, and one taken from the idle period
 * owns the list of settling operations attached to it. The factories build a plain base record,
 * which the derived constructors copy before adding their own part. ReplayReader is a friend of
 * all three classes, so it can fill the fields directly.
 */
#pragma once
// One recorded player operation of a level, as the replay file stores it.

#include "match/model/Int2.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace Orvik::Match
{

// The numbers are written to the file as "t", so renumbering would change what stored replays
// mean.
enum class ReplayOperationType : int32_t
{
    None = 0,
    Swap = 1,
    Click = 2,
    UsingPropHammer = 3,
    UsingPropRefresh = 4,
    UsingPropRow = 5,
    UsingPropCol = 6,
};

class ReplayOperationRecord
{
public:
    ReplayOperationRecord() = default; // type None, no cells
    virtual ~ReplayOperationRecord() = default;
    // The declared destructor suppresses the implicit moves, so moving a derived record still
    // copies this part.
    ReplayOperationRecord(const ReplayOperationRecord&) = default;
    ReplayOperationRecord& operator=(const ReplayOperationRecord&) = default;

    static ReplayOperationRecord Swap(int row1, int col1, int row2, int col2);
    static ReplayOperationRecord Click(int row, int col);
    // One cell; none when both row and column are -1.
    static ReplayOperationRecord OfType(ReplayOperationType type, int row, int col);

    ReplayOperationType OpType() const { return opType; }
    const std::optional<Int2>& Coord1() const { return coord1; }
    const std::optional<Int2>& Coord2() const { return coord2; }

    virtual nlohmann::ordered_json ToJson() const;

protected:
    ReplayOperationType opType = ReplayOperationType::None;
    // x is the row and y the column; an empty cell leaves its members out of the JSON.
    std::optional<Int2> coord1;
    std::optional<Int2> coord2;
    friend class ReplayReader;
};

class MatchingReplayOperationRecord final : public ReplayOperationRecord
{
public:
    MatchingReplayOperationRecord() = default;
    MatchingReplayOperationRecord(const ReplayOperationRecord& base, int delay)
        : ReplayOperationRecord(base), delay(delay)
    {
    }
    int Delay() const { return delay; }
    nlohmann::ordered_json ToJson() const override;

private:
    int delay = 0;
    friend class ReplayReader;
};

class IdleReplayOperationRecord final : public ReplayOperationRecord
{
public:
    IdleReplayOperationRecord() = default;
    explicit IdleReplayOperationRecord(const ReplayOperationRecord& base) : ReplayOperationRecord(base) {}
    void AddMatchingOperation(MatchingReplayOperationRecord record) { matchingOpRecords.push_back(std::move(record)); }
    const std::vector<MatchingReplayOperationRecord>& MatchingOpRecords() const { return matchingOpRecords; }
    nlohmann::ordered_json ToJson() const override;

private:
    std::vector<MatchingReplayOperationRecord> matchingOpRecords;
    friend class ReplayReader;
};

} // namespace Orvik::Match
