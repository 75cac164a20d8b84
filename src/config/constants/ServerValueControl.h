#pragma once
// Which constant is in force for every function key ("level", "winBuff", ...): the default
// variant, replaced by the variant of an assigned A/B test (A/B step), or by the variant
// a user-label entry selects (label step). GetConfig answers with the selection.

#include "config/abtest/AbTestData.h"
#include "frame/core/Singleton.h"
#include "platform/framework/EventComponent.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik
{
struct LabelItemData
{
    std::string label; // titles, "," separated
    std::string id;    // integer text: the id of the constants this entry selects
    std::vector<std::string> GetLabelList() const;
};

struct LabelList
{
    std::vector<LabelItemData> label;
    std::string key;
};

struct LabelJsonData
{
    std::vector<LabelList> label_group;
    std::string type;
    std::string version;
    static std::optional<LabelJsonData> Parse(std::string_view json);
};

class ServerValueControl final : public Singleton<ServerValueControl>
{
public:
    // The player layer sets the id of its player-data event before the first Init.
    static void SetUserInitFinishEventId(int eventId) { s_UserInitFinishEventId = eventId; }

    const AbTestFuncData* GetConfig(const std::string& key) const;
    // The remote values are read (GetConfig before that logs an error and answers none).
    bool IsAbTestInitComplete() const { return _isAbTestInitComplete; }
    void Init();
    void Clean() { _constantData.clear(); }
    void ClearUp();
    void InitAbTestConst(const std::string& abTestIds, const std::map<std::string, std::string>& useKeys,
                         const std::function<void()>& complete);
    void InitLabelConst();
    const std::map<std::string, AbTestFuncData>& GetServerControlData() const { return _constantData; }

    // Handlers (also called directly by a player layer that has no event of its own).
    void OnConstantsFinish(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnUserInitFinish(Platform::EventSender sender, const Platform::EventArgsBase& e);
    // Label asset text for the label step; the asset is read through the resources when unset.
    std::optional<std::string> CachedUserLabelJson;

private:
    friend class Singleton<ServerValueControl>;
    ServerValueControl() = default;
    void Select(const ConstantsHelp::ConstantData& data, int32_t abTestId);

    std::map<std::string, AbTestFuncData> _constantData;
    bool _isAbTestInitComplete = false;
    bool _isInit = false;
    bool _isServerComplete = false;
    bool _isConstComplete = false;
    bool _initEvent = false;
    static inline int s_UserInitFinishEventId = 0;
};
} // namespace Orvik
