/*
 * Records a level's moves as JSON text and plays such text back. While recording, an idle
 * operation opens a new entry in records, operations made during matching attach to the last
 * entry, and the file is rewritten after each one. InitReplay checks a text completely before
 * loading it; the game then asks for the next operation with the Check calls and takes it with the
 * Cost calls, which move idleStep and matchingStep. isReplayMode separates the two uses: the
 * Record methods do nothing while it is set. nextTimeReplayMode carries a loaded replay across the
 * next InitRecord.
 */
#include "match/session/replay/ReplayExecutor.h"

#include "frame/util/Base64Helper.h"
#include "frame/util/LocalCacheUtility.h"
#include "match/session/level/LevelDataCodec.h"
#include "match/session/level/LevelValidator.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <msgpack.hpp>

namespace Orvik::Match
{
namespace
{
// Limits on what a replay text may make the reader allocate. The matching limit counts the
// operations of the whole replay, not those of one idle record.
constexpr size_t MaxIdleRecords = 100000;
constexpr size_t MaxMatchingRecords = 100000;
constexpr size_t MaxMapEntries = 1024;
constexpr size_t MaxGiftList = 64;
constexpr int MaxDelay = 60 * 60 * 60; // an hour of matching frames

std::string EncodeIdList(const std::vector<int>& ids)
{
    // A MessagePack array wrapped in Base64 so that it fits in a JSON string: {3004} packs to the
    // bytes 91 cd 0b bc. DecodeIdList is the inverse.
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, ids);
    return Base64Helper::Encode(std::string_view(buffer.data(), buffer.size()));
}

bool DecodeIdList(const std::string& text, std::vector<int>& out)
{
    const auto decoded = Base64Helper::Decode(text);
    if (!decoded) return false;
    const std::string& bytes = *decoded;
    try
    {
        // no honest container is longer than the input; a bigger count would only reserve memory
        const size_t n = bytes.size();
        msgpack::object_handle handle =
            msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, msgpack::unpack_limit(n, n, n, n, n, 64));
        const msgpack::object& o = handle.get();
        // A packed nil counts as an empty list, not as a fault.
        if (o.type == msgpack::type::NIL)
        {
            out.clear();
            return true;
        }
        if (o.type != msgpack::type::ARRAY || o.via.array.size > MaxGiftList) return false;
        out.clear();
        for (uint32_t i = 0; i < o.via.array.size; ++i)
        {
            const auto& e = o.via.array.ptr[i];
            if (e.type != msgpack::type::POSITIVE_INTEGER && e.type != msgpack::type::NEGATIVE_INTEGER) return false;
            // as<int>() throws for a number that does not fit an int; the catch below turns that
            // into false. out may then be partly filled, so the caller must drop it.
            out.push_back(e.as<int>());
        }
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool IntOf(const nlohmann::json& j, const char* key, int& out)
{
    auto it = j.find(key);
    // 3.0 and "3" are refused as well, since only JSON integers pass. out is written on success
    // alone, so a caller's default survives a missing key.
    if (it == j.end() || !it->is_number_integer()) return false;
    const auto v = it->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseIntKey(const std::string& key, int& out)
{
    // Eleven characters is the length of "-2147483648", the longest int without padding.
    if (key.empty() || key.size() > 11) return false;
    size_t pos = 0;
    try
    {
        const long long v = std::stoll(key, &pos);
        // stoll stops at the first character that is not a digit, so "12x" parses as 12 with pos
        // 2; comparing pos with the size refuses it. Text with no number at all throws and ends in
        // the catch.
        if (pos != key.size() || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool InBoard(int row, int col)
{
    return row >= 0 && row < BoardRows && col >= 0 && col < BoardCols;
}
} // namespace

// Fills one record from an operation object; false on a fault (message in `error`).
class ReplayReader
{
public:
    static bool Read(const nlohmann::json& j, ReplayOperationRecord& r, std::string& error)
    {
        // Tested first because the lookups below need an object.
        if (!j.is_object())
        {
            error = "an operation is not an object";
            return false;
        }
        int t = 0;
        // The range test comes before the cast, so a number outside 0 to 6 never becomes an
        // operation type.
        if (!IntOf(j, "t", t) || t < 0 || t > 6)
        {
            error = "an operation has no valid \"t\"";
            return false;
        }
        r.opType = static_cast<ReplayOperationType>(t);
        int r1 = 0, c1 = 0;
        // One of the two keys is enough to require both: a lone "r1" is a fault, while neither key
        // leaves coord1 unset.
        const bool has1 = j.contains("r1") || j.contains("c1");
        if (has1)
        {
            if (!IntOf(j, "r1", r1) || !IntOf(j, "c1", c1) || !InBoard(r1, c1))
            {
                error = "an operation has a first cell outside the board";
                return false;
            }
            // Cells are stored row first: x is the row and y the column.
            r.coord1 = Int2(r1, c1);
        }
        // The remaining types, such as the refresh prop, may come without a cell.
        const bool needsCell = r.opType == ReplayOperationType::Swap || r.opType == ReplayOperationType::Click ||
                               r.opType == ReplayOperationType::UsingPropHammer ||
                               r.opType == ReplayOperationType::UsingPropRow ||
                               r.opType == ReplayOperationType::UsingPropCol;
        if (needsCell && !r.coord1)
        {
            error = "an operation of type " + std::to_string(t) + " has no cell";
            return false;
        }
        if (r.opType == ReplayOperationType::Swap)
        {
            int r2 = 0, c2 = 0;
            if (!IntOf(j, "r2", r2) || !IntOf(j, "c2", c2) || !InBoard(r2, c2))
            {
                error = "a swap has no valid second cell";
                return false;
            }
            r.coord2 = Int2(r2, c2);
        }
        return true;
    }

    // Reads the operation itself, then its optional "m" list. matchingTotal is owned by the caller
    // and keeps growing across calls, which makes the limit apply to the replay as a whole.
    static bool ReadIdle(const nlohmann::json& j, IdleReplayOperationRecord& r, size_t& matchingTotal,
                         std::string& error)
    {
        if (!Read(j, r, error)) return false;
        auto m = j.find("m");
        if (m == j.end() || m->is_null()) return true;
        if (!m->is_array())
        {
            error = "\"m\" is not an array";
            return false;
        }
        for (const auto& e : *m)
        {
            if (++matchingTotal > MaxMatchingRecords)
            {
                error = "too many matching operations";
                return false;
            }
            MatchingReplayOperationRecord mr;
            if (!Read(e, mr, error)) return false;
            // Only moves that can be made while the board is matching are accepted here; props and
            // empty records are refused.
            if (mr.opType != ReplayOperationType::Swap && mr.opType != ReplayOperationType::Click)
            {
                error = "a matching operation is neither a swap nor a tap";
                return false;
            }
            // The delay is the frame number that CheckMatchingOperation later compares for
            // equality, and it starts at 1.
            if (!IntOf(e, "d", mr.delay) || mr.delay < 1 || mr.delay > MaxDelay)
            {
                error = "a matching operation has no valid \"d\"";
                return false;
            }
            r.matchingOpRecords.push_back(std::move(mr));
        }
        return true;
    }
};

ReplayOperationType ReplayExecutor::PropToType(int propId)
{
    switch (propId)
    {
    case 3004:
        return ReplayOperationType::UsingPropHammer;
    case 3005:
        return ReplayOperationType::UsingPropRow;
    case 3006:
        return ReplayOperationType::UsingPropCol;
    case 3007:
        return ReplayOperationType::UsingPropRefresh;
    default:
        // None is also the type of a record that holds matching operations without an idle move.
        return ReplayOperationType::None;
    }
}

bool ReplayExecutor::InitRecord(const LevelDetailDefinition& config, int seed)
{
    // The request is used up here: after InitReplay one InitRecord keeps the loaded data and
    // returns true, and the next one starts a fresh recording unless InitReplay has run again.
    isReplayMode = nextTimeReplayMode;
    nextTimeReplayMode = false;
    if (isReplayMode) return true;
    // Clears the prop counts too, so SetPreProp and SetBuffProp have to be called after this for a
    // recording.
    BuffPropRecord.clear();
    addStepPropList.clear();
    videoStepList.clear();
    prePropRecord.clear();
    records.clear();
    // Chosen once per recording, so the repeated writes replace the same file.
    fileName = (m_Output.timeStamp ? m_Output.timeStamp() : std::string("00000000000000")) + ".txt";
    levelConfigRaw = Base64Helper::Encode(LevelDataCodec::EncodeLevelDetail(config));
    levelSeed = seed;
    return false;
}

void ReplayExecutor::SetPreProp(const std::vector<int>& propIds)
{
    // Replaces the earlier counts instead of adding to them: {3004, 3004, 3005} becomes 3004 -> 2,
    // 3005 -> 1.
    prePropRecord.clear();
    for (int id : propIds)
        ++prePropRecord[id];
}

void ReplayExecutor::SetBuffProp(const std::vector<int>& types)
{
    BuffPropRecord.clear();
    for (int t : types)
        ++BuffPropRecord[t];
}

void ReplayExecutor::RecordSwap(const Int2& c1, const Int2& c2)
{
    if (isReplayMode) return;
    // The new entry becomes records.back(), where the matching operations that follow are
    // attached.
    records.emplace_back(ReplayOperationRecord::Swap(c1.x, c1.y, c2.x, c2.y));
    RecordOutput();
}

void ReplayExecutor::RecordClick(const Int2& c)
{
    if (isReplayMode) return;
    records.emplace_back(ReplayOperationRecord::Click(c.x, c.y));
    RecordOutput();
}

void ReplayExecutor::RecordUsingProp(int propId, const Int2* cell)
{
    if (isReplayMode) return;
    // A null cell, for a prop used without a target, is passed on as -1, -1.
    records.emplace_back(ReplayOperationRecord::OfType(PropToType(propId), cell ? cell->x : -1, cell ? cell->y : -1));
    // Written at once as well, so a level that ends right after a prop keeps it.
    RecordOutput();
}

void ReplayExecutor::RecordMatchingSwap(int delay, const Int2& c1, const Int2& c2)
{
    if (isReplayMode) return;
    // A matching operation needs an owner. When it comes before any idle move, an empty record is
    // added to hold it; Shift recognises this leading record.
    if (records.empty()) records.emplace_back();
    records.back().AddMatchingOperation(
        MatchingReplayOperationRecord(ReplayOperationRecord::Swap(c1.x, c1.y, c2.x, c2.y), delay));
    RecordOutput();
}

void ReplayExecutor::RecordMatchingClick(int delay, const Int2& c)
{
    if (isReplayMode) return;
    if (records.empty()) records.emplace_back();
    records.back().AddMatchingOperation(MatchingReplayOperationRecord(ReplayOperationRecord::Click(c.x, c.y), delay));
    RecordOutput();
}

void ReplayExecutor::RecordAddStep(int tryAgainCount, const std::vector<int>& propIds)
{
    if (isReplayMode) return;
    // The first list for a given count is kept; a repeated call with the same count does not
    // replace it.
    if (addStepPropList.count(tryAgainCount) == 0) addStepPropList[tryAgainCount] = propIds;
    RecordOutput();
}

void ReplayExecutor::RecordVideoStep(int tryAgainCount)
{
    if (isReplayMode) return;
    // Each count is stored once, so repeated calls do not lengthen the list.
    if (!HasVideoStep(tryAgainCount)) videoStepList.push_back(tryAgainCount);
    RecordOutput();
}

bool ReplayExecutor::HasVideoStep(int tryAgainCount) const
{
    return std::find(videoStepList.begin(), videoStepList.end(), tryAgainCount) != videoStepList.end();
}

void ReplayExecutor::BeginMatchingSegment()
{
    if (!isReplayMode)
    {
        // An empty record closes the previous move, so later matching operations are not attached
        // to it. With no records yet nothing is added, because the first matching operation
        // creates its own owner.
        if (!records.empty()) records.emplace_back();
        return;
    }
    // Before the first idle operation MatchingRecordOwner already uses the leading record, so
    // there is nothing to step to.
    if (idleStep == -1) return;
    const int next = CurrentIdleIndex() + 1;
    // Steps forward only onto an empty record, the counterpart of the one added while recording.
    // If a real move comes next, it is left for CostIdleOperation.
    if (next < static_cast<int>(records.size()) &&
        records[static_cast<size_t>(next)].OpType() == ReplayOperationType::None)
    {
        ++idleStep;
        matchingStep = 0;
    }
}

std::string ReplayExecutor::ToJsonText() const
{
    // The keys must stay in step with InitReplay. JSON object keys are strings, so a count of two
    // for prop 3004 is written as "p":{"3004":2}.
    nlohmann::ordered_json j;
    j["l"] = levelConfigRaw;
    j["s"] = levelSeed;
    auto o = nlohmann::ordered_json::array();
    for (const auto& r : records)
        o.push_back(r.ToJson());
    j["o"] = std::move(o);
    auto p = nlohmann::ordered_json::object();
    for (const auto& [k, v] : prePropRecord)
        p[std::to_string(k)] = v;
    j["p"] = std::move(p);
    auto bp = nlohmann::ordered_json::object();
    for (const auto& [k, v] : BuffPropRecord)
        bp[std::to_string(k)] = v;
    j["bp"] = std::move(bp);
    auto as = nlohmann::ordered_json::object();
    for (const auto& [k, v] : addStepPropList)
        as[std::to_string(k)] = EncodeIdList(v);
    j["as"] = std::move(as);
    // "av" and "id" are left out when empty or 0; InitReplay reads their absence as the same
    // values.
    if (!videoStepList.empty()) j["av"] = videoStepList;
    if (m_LevelId != 0) j["id"] = m_LevelId;
    return j.dump();
}

void ReplayExecutor::RecordOutput()
{
    // Without permission or a folder nothing is written, and MoveSeed and RecentFilePath keep
    // their earlier values.
    if (!m_Output.allowed || !m_Output.allowed() || m_Output.folder.empty()) return;
    MoveSeed = ToJsonText();
    const std::string path = (std::filesystem::path(m_Output.folder) / "Replay" / fileName).generic_string();
    RecentFilePath = path;
    std::error_code ec;
    // The error_code overload reports a failure without throwing, so a folder that cannot be made
    // does not interrupt the game here.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    LocalCacheUtility::Save(path, MoveSeed);
}

bool ReplayExecutor::InitReplay(const std::string& text, std::string* errorOut)
{
    std::string error;
    // Logs the message, hands it to the caller if wanted and returns false, so each check can end
    // with return fail(...). Everything is read into locals first, which leaves the loaded state
    // unchanged when a text is refused.
    auto fail = [&](std::string message)
    {
        Platform::Log::Error("Replay refused: {0}", message);
        if (errorOut) *errorOut = std::move(message);
        return false;
    };
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // tests.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("the text is not a JSON object");
    auto l = j.find("l");
    if (l == j.end() || !l->is_string()) return fail("\"l\" is missing or not a string");
    int seed = 0;
    if (!IntOf(j, "s", seed)) return fail("\"s\" is missing or not an integer");

    auto decoded = LevelDataCodec::DecodeLevelDetail(l->get<std::string>());
    if (!decoded.Ok()) return fail("the recorded level does not decode: " + decoded.error);
    // A level can decode and still break the level rules, so it is validated before the operations
    // are read.
    const std::string problem = LevelValidator::FirstProblem(**decoded.value);
    if (!problem.empty()) return fail("the recorded level is not valid: " + problem);

    std::vector<IdleReplayOperationRecord> readRecords;
    auto o = j.find("o");
    // A missing or null "o" is accepted and gives a replay without operations.
    if (o != j.end() && !o->is_null())
    {
        if (!o->is_array()) return fail("\"o\" is not an array");
        if (o->size() > MaxIdleRecords) return fail("too many operations");
        // Declared outside the loop so that the matching operations of all records add up to one
        // total.
        size_t matchingTotal = 0;
        for (const auto& e : *o)
        {
            IdleReplayOperationRecord r;
            if (!ReplayReader::ReadIdle(e, r, matchingTotal, error)) return fail(error);
            readRecords.push_back(std::move(r));
        }
    }

    auto readCounts = [&](const char* key, std::map<int, int>& out) -> bool
    {
        out.clear();
        auto it = j.find(key);
        // A missing key or null means no counts. Otherwise each key must be an int and each value
        // between 0 and 1000.
        if (it == j.end() || it->is_null()) return true;
        if (!it->is_object() || it->size() > MaxMapEntries) return false;
        for (auto e = it->begin(); e != it->end(); ++e)
        {
            int k = 0;
            if (!ParseIntKey(e.key(), k) || !e->is_number_integer()) return false;
            const auto v = e->get<int64_t>();
            if (v < 0 || v > 1000) return false;
            out[k] = static_cast<int>(v);
        }
        return true;
    };
    std::map<int, int> pre, buff;
    if (!readCounts("p", pre)) return fail("\"p\" is not a map of counts");
    if (!readCounts("bp", buff)) return fail("\"bp\" is not a map of counts");
    // Keys of "bp" are limited to 1 to 5; keys of "p" may be any int.
    for (const auto& [type, count] : buff)
        if (type < 1 || type > 5) return fail("\"bp\" names an unknown special");

    std::map<int, std::vector<int>> gifts;
    if (auto as = j.find("as"); as != j.end() && !as->is_null())
    {
        if (!as->is_object() || as->size() > MaxMapEntries) return fail("\"as\" is not a map");
        for (auto e = as->begin(); e != as->end(); ++e)
        {
            // Both locals are new for each entry, so a partly decoded list never reaches gifts.
            int k = 0;
            std::vector<int> ids;
            if (!ParseIntKey(e.key(), k) || !e->is_string() || !DecodeIdList(e->get<std::string>(), ids))
                return fail("\"as\" holds an entry that does not decode");
            gifts[k] = std::move(ids);
        }
    }

    std::vector<int> video;
    if (auto av = j.find("av"); av != j.end() && !av->is_null())
    {
        if (!av->is_array() || av->size() > MaxMapEntries) return fail("\"av\" is not a list of counts");
        for (const auto& e : *av)
        {
            if (!e.is_number_integer() || e.get<int64_t>() < 0 || e.get<int64_t>() > 100000)
                return fail("\"av\" is not a list of counts");
            video.push_back(e.get<int>());
        }
    }
    int levelId = 0;
    if (j.contains("id") && (!IntOf(j, "id", levelId) || levelId < 0)) return fail("\"id\" is not a level number");

    // Copies the level so that the recorded seed can replace its own. From here on nothing is
    // refused, and the members are filled in one go.
    auto level = std::make_shared<LevelDetailDefinition>(**decoded.value);
    level->seed = seed;
    isReplayMode = true;
    // Both flags are set: the first makes the replay available at once, the second keeps it
    // through the InitRecord of the level about to start.
    nextTimeReplayMode = true;
    records = std::move(readRecords);
    // -1 means no idle operation has been taken yet.
    idleStep = -1;
    matchingStep = 0;
    levelConfigRaw = l->get<std::string>();
    levelSeed = seed;
    prePropRecord = std::move(pre);
    BuffPropRecord = std::move(buff);
    addStepPropList = std::move(gifts);
    videoStepList = std::move(video);
    m_ReplayLevel = std::move(level);
    m_LevelId = levelId;
    return true;
}

std::shared_ptr<const LevelDetailDefinition> ReplayExecutor::LevelConfig() const
{
    // Null while recording, even if a level from an earlier replay is still held.
    return (isReplayMode || nextTimeReplayMode) ? m_ReplayLevel : nullptr;
}

int ReplayExecutor::Shift() const
{
    if (records.empty()) return 0;
    const auto& first = records.front();
    // 1 when the first record has no idle move but does hold matching operations, otherwise 0: an
    // empty record with two taps followed by a swap gives 1, and a list starting with a swap gives
    // 0.
    return first.OpType() == ReplayOperationType::None && !first.MatchingOpRecords().empty() ? 1 : 0;
}

bool ReplayExecutor::CheckIdleOperation() const
{
    if (!isReplayMode || records.empty()) return false;
    // True while at least one record lies after the current one.
    return CurrentIdleIndex() < static_cast<int>(records.size()) - 1;
}

const IdleReplayOperationRecord* ReplayExecutor::CostIdleOperation()
{
    // Advances even when no record is left and null is returned, so ask CheckIdleOperation first.
    // matchingStep restarts because the new record has its own list.
    ++idleStep;
    matchingStep = 0;
    const int index = CurrentIdleIndex();
    if (index < 0 || index >= static_cast<int>(records.size())) return nullptr;
    // Points into records, so it is valid only until that vector is changed or replaced.
    return &records[static_cast<size_t>(index)];
}

int ReplayExecutor::RemainingIdleOperations() const
{
    if (!isReplayMode || records.empty()) return 0;
    // With 5 records and current index 1, 5 - 1 - 1 = 3 remain. The floor of 0 covers an index
    // that has moved past the end.
    return std::max(0, static_cast<int>(records.size()) - 1 - CurrentIdleIndex());
}

const IdleReplayOperationRecord* ReplayExecutor::MatchingRecordOwner() const
{
    if (!isReplayMode || records.empty()) return nullptr;
    const int index = CurrentIdleIndex();
    if (index >= static_cast<int>(records.size())) return nullptr;
    if (idleStep == -1)
    {
        // Before the first idle operation, matching operations can only come from a leading empty
        // record. If the first record is a real move, its list has to wait until that move is
        // taken.
        const auto& first = records.front();
        return first.OpType() == ReplayOperationType::None ? &first : nullptr;
    }
    if (index < 0) return nullptr;
    return &records[static_cast<size_t>(index)];
}

bool ReplayExecutor::CheckMatchingOperation(int frame) const
{
    const auto* owner = MatchingRecordOwner();
    if (owner == nullptr) return false;
    const auto& list = owner->MatchingOpRecords();
    // Looks at the next operation in line and needs an exact match, so a frame that is never asked
    // about holds up that operation and those behind it. Operations sharing a delay are found by
    // asking again with the same frame after each CostMatchingOperation.
    return matchingStep >= 0 && matchingStep < static_cast<int>(list.size()) &&
           list[static_cast<size_t>(matchingStep)].Delay() == frame;
}

const MatchingReplayOperationRecord* ReplayExecutor::CostMatchingOperation()
{
    const auto* owner = MatchingRecordOwner();
    if (owner == nullptr) return nullptr;
    const auto& list = owner->MatchingOpRecords();
    if (matchingStep < 0 || matchingStep >= static_cast<int>(list.size())) return nullptr;
    // Returns the current entry and then advances. The delay is not compared here; that is the job
    // of CheckMatchingOperation.
    return &list[static_cast<size_t>(matchingStep++)];
}

void ReplayExecutor::Clear()
{
    // Ends replay mode and drops the operations and the level. The prop counts, gift lists and
    // video steps stay until the next InitRecord or InitReplay resets them.
    isReplayMode = false;
    nextTimeReplayMode = false;
    records.clear();
    idleStep = -1;
    matchingStep = 0;
    m_ReplayLevel.reset();
}

std::string ReplayExecutor::LocalTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buffer[32];
    // Resolution is one second, so two calls within the same second give the same text.
    std::strftime(buffer, sizeof(buffer), "%Y%m%d%H%M%S", &tm);
    return buffer;
}

} // namespace Orvik::Match
