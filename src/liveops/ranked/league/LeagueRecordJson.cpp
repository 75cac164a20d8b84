/*
 * Converts a league record to and from JSON, one function for each direction. Writing gives absent
 * texts and an absent rank list an explicit null. Reading goes through typed helpers that turn a
 * missing or null key into a default and throw on a value of the wrong kind; the reader catches
 * the throw, so its caller sees either a full record or none with the reason.
 */
#include "liveops/ranked/league/LeagueRecordJson.h"

#include <limits>
#include <stdexcept>

namespace Orvik::FullLevel
{
namespace
{
using Communication::IslandLeagueDataRef;
using Communication::RankUserDataRef;
using nlohmann::json;

// An absent text is written as null, which TextOf reads back as absent, so it stays distinct from
// an empty text.
void PutText(json& j, const char* key, const std::optional<std::string>& v)
{
    j[key] = v ? json(*v) : json(nullptr);
}

std::optional<std::string> TextOf(const json& j, const char* key)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw std::invalid_argument(std::string(key) + " is not a text");
    return it->get<std::string>();
}

// A missing or null key reads as 0. Fractions are refused rather than rounded, so 5.0 throws just
// as a text does.
template <class T> T IntOf(const json& j, const char* key)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return 0;
    if (!it->is_number_integer()) throw std::invalid_argument(std::string(key) + " is not an integer");
    // Large unsigned values are tested before the signed read below, where one above the int64_t
    // maximum would turn negative. For int32_t, 3000000000 is refused here and -3000000000 by the
    // signed test.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max()))
        throw std::invalid_argument(std::string(key) + " is out of range");
    const int64_t v = it->get<int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        throw std::invalid_argument(std::string(key) + " is out of range");
    return static_cast<T>(v);
}
} // namespace

json LeagueRecordToJson(const IslandLeagueDataRef& record)
{
    json ranks = nullptr;
    if (record.Ranks)
    {
        ranks = json::array();
        for (const std::optional<RankUserDataRef>& r : *record.Ranks)
        {
            if (!r)
            {
                ranks.push_back(nullptr);
                continue;
            }
            json row = json::object();
            PutText(row, "Name", r->Name);
            row["UpdateTime"] = r->UpdateTime;
            row["Score"] = r->Score;
            row["PlayerId"] = r->PlayerId;
            row["DataType"] = r->DataType;
            PutText(row, "AvatarFrame", r->AvatarFrame);
            PutText(row, "Head", r->Head);
            PutText(row, "AvatarFont", r->AvatarFont);
            PutText(row, "AvatarLogo", r->AvatarLogo);
            ranks.push_back(std::move(row));
        }
    }
    return json{{"Id", record.Id},
                {"EndTime", record.EndTime},
                {"Ranks", std::move(ranks)},
                {"State", record.State},
                {"Level", record.Level}};
}

std::optional<IslandLeagueDataRef> LeagueRecordFromJson(const json& j, std::string& why)
{
    if (!j.is_object())
    {
        why = "not an object";
        return std::nullopt;
    }
    try
    {
        IslandLeagueDataRef record;
        record.Id = IntOf<int32_t>(j, "Id");
        record.EndTime = IntOf<int64_t>(j, "EndTime");
        record.State = IntOf<int32_t>(j, "State");
        record.Level = IntOf<int32_t>(j, "Level");
        const auto ranks = j.find("Ranks");
        if (ranks != j.end() && !ranks->is_null())
        {
            if (!ranks->is_array()) throw std::invalid_argument("Ranks is not a list");
            // Created before the loop so that an empty list reads back as an empty list and not as
            // an absent one.
            record.Ranks.emplace();
            for (const json& row : *ranks)
            {
                if (row.is_null())
                {
                    // A null row keeps its place, so the positions of the other rows survive
                    // writing and reading.
                    record.Ranks->push_back(std::nullopt);
                    continue;
                }
                if (!row.is_object()) throw std::invalid_argument("a Ranks row is not an object");
                RankUserDataRef r;
                r.Name = TextOf(row, "Name");
                r.UpdateTime = IntOf<int64_t>(row, "UpdateTime");
                r.Score = IntOf<int32_t>(row, "Score");
                r.PlayerId = IntOf<int64_t>(row, "PlayerId");
                r.DataType = IntOf<int32_t>(row, "DataType");
                r.AvatarFrame = TextOf(row, "AvatarFrame");
                r.Head = TextOf(row, "Head");
                r.AvatarFont = TextOf(row, "AvatarFont");
                r.AvatarLogo = TextOf(row, "AvatarLogo");
                record.Ranks->push_back(std::move(r));
            }
        }
        return record;
    }
    catch (const std::exception& e)
    {
        // Catches the helpers' errors as well as the JSON library's. The half-filled record is
        // dropped with the try block.
        why = e.what();
        return std::nullopt;
    }
}
} // namespace Orvik::FullLevel
