#pragma once
// One small record per local day of the player, kept as "DailyCache.dat" in the account
// folder. A record of an earlier day is replaced by a fresh one on the first getData of a
// new day; the fresh record is written only by updateData.

#include "frame/core/ModelComponent.h"
#include "frame/core/Singleton.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orvik
{
struct DailyData
{
    std::string time;                        // "yyyy/MM/dd"
    int32_t showSignLevel = 0;               // top level when the sign-in panel last popped by itself
    std::optional<std::string> showSignTime; // "yyyy/MM/dd" of that day, none before
};

class DailyModel final : public IModelBase, public ModelSingle<DailyModel>
{
public:
    static constexpr const char* CacheFileName = "DailyCache.dat";

    void Initial() override {}
    void Clear() override { _data.reset(); }

    DailyData& getData();
    void updateData() { WriteCache(); }
    bool WriteCache();
    // A missing file, or one that is not a record, leaves the current record as it was.
    void ReadCache();
    void RemoveCache();

    const std::optional<DailyData>& Data() const { return _data; }

    // The record's file form and its check; none for text that is not such a record.
    static std::string ToJson(const DailyData& data);
    static std::optional<DailyData> FromJson(const std::string& text);

private:
    std::optional<DailyData> _data;
};
} // namespace Orvik
