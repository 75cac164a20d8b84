/*
 * Builds operation records through three factories and turns each into a JSON object. A derived
 * record starts from the base's object and appends its own member; ordered_json keeps insertion
 * order, so the type comes first, then the cells, then "d" or "m".
 */
#include "match/session/replay/ReplayOperationRecord.h"

namespace Orvik::Match
{

ReplayOperationRecord ReplayOperationRecord::Swap(int row1, int col1, int row2, int col2)
{
    ReplayOperationRecord r;
    r.opType = ReplayOperationType::Swap;
    r.coord1 = Int2(row1, col1);
    r.coord2 = Int2(row2, col2);
    return r;
}

ReplayOperationRecord ReplayOperationRecord::Click(int row, int col)
{
    ReplayOperationRecord r;
    r.opType = ReplayOperationType::Click;
    r.coord1 = Int2(row, col);
    return r;
}

// Only the pair (-1, -1) means no cell; (-1, 3) is still stored and written.
ReplayOperationRecord ReplayOperationRecord::OfType(ReplayOperationType type, int row, int col)
{
    ReplayOperationRecord r;
    r.opType = type;
    if (!(row == -1 && col == -1)) r.coord1 = Int2(row, col);
    return r;
}

nlohmann::ordered_json ReplayOperationRecord::ToJson() const
{
    nlohmann::ordered_json j;
    j["t"] = static_cast<int>(opType);
    if (coord1)
    {
        j["r1"] = coord1->x;
        j["c1"] = coord1->y;
    }
    if (coord2)
    {
        j["r2"] = coord2->x;
        j["c2"] = coord2->y;
    }
    return j;
}

nlohmann::ordered_json MatchingReplayOperationRecord::ToJson() const
{
    auto j = ReplayOperationRecord::ToJson();
    j["d"] = delay;
    return j;
}

nlohmann::ordered_json IdleReplayOperationRecord::ToJson() const
{
    auto j = ReplayOperationRecord::ToJson();
    // Without matching operations "m" is left out, so its absence stands for an empty list.
    if (!matchingOpRecords.empty())
    {
        auto m = nlohmann::ordered_json::array();
        for (const auto& r : matchingOpRecords)
            m.push_back(r.ToJson());
        j["m"] = std::move(m);
    }
    return j;
}

} // namespace Orvik::Match
