#pragma once
// The player's labels: a source label (how the player came to the game, mapped onto the
// Labelname table) and hierarchy titles computed on the device from two running totals,
// adverts opened and money spent, by rules that arrive as the server constant "label"
// (Base64 of JSON). Titles and the source live in the settings store, shared by every
// account of the device.

#include "frame/core/ModelComponent.h"
#include "frame/core/Singleton.h"
#include "net/protocol/ProtocolRecords.h"
#include "platform/framework/EventComponent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
struct UserHierarchyGroupSubData
{
    std::string title;
    std::vector<int32_t> playTimes;
    std::vector<int32_t> payLimit;
};

struct UserHierarchyGroupData
{
    std::string title;
    std::vector<int32_t> playTimes;
    std::vector<int32_t> payLimit;
    std::vector<UserHierarchyGroupSubData> sub;
    std::string GetTitle(int32_t videoCount, double paySum) const;
};

struct UserHierarchySecData
{
    std::string type;
    std::string title;
    int32_t sort = 0;
    std::vector<UserHierarchyGroupData> group;
    std::string GetTitle(int32_t videoCount, double paySum) const;
};

struct UserHierarchyData
{
    std::string type;
    std::vector<UserHierarchySecData> group;
    void SortGroup();
    std::string GetTitle(int32_t videoCount, double paySum) const;
};

struct UserHierarchyList
{
    std::vector<UserHierarchyData> UserLabel;
    // One title per hierarchy type (empty when none holds), in list order.
    std::vector<std::pair<std::string, std::string>> GetTitle(int32_t videoCount, double paySum) const;
    // None for text that is not such a document; fields of the wrong type read as absent.
    static std::optional<UserHierarchyList> Parse(const std::string& json);
};

// A range [lower, upper] (upper -1 unbounded) holds for lower < value <= upper; an empty
// range always holds; a range of one number holds from that lower bound up.
bool IsInRange(const std::vector<int32_t>& range, double value);

class UserLabelModel final : public IModelBase, public ModelSingle<UserLabelModel>
{
public:
    static constexpr const char* UsrSource = "UserSource1";
    static constexpr const char* IsSetUserSource = "IsSetUserSource1";
    static constexpr const char* LabelSaveKey = "LabelSave1";
    static constexpr const char* SourceLabelNature = "nature";

    void Initial() override {}
    void Clear() override {}

    void ActionReg(std::function<void(bool)> action);
    void InitLabel();
    void GetUserSource(const std::string& source) { _cacheLabel = source; }
    void SetSdkLabel() { SetLabel(_cacheLabel); }
    void Init(const std::optional<Communication::UserActionRef>& userAction,
              const std::optional<Communication::LabelRef>& label);
    void AddPlayTimes(int32_t times, bool init);
    void AddPayCount(double price, bool init);
    void ShopBuySuccess(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void SetLabel(const std::string& label);
    void SendProto();
    void SetTitle(const std::vector<std::pair<std::string, std::string>>& titles, bool init);
    void Mark(const std::string& tag, const std::optional<std::string>& beforeTag, const std::string& afterTag,
              bool init);
    std::map<std::string, std::string> GetLabelCache() const;
    void SetSourceLabel(int32_t index);
    bool GetLabel(const std::string& key) const { return _titleDic && _titleDic->count(key) != 0; }
    int32_t GetPlayTimes() const { return _videoCount; }
    double GetPayCount() const { return _paySum; }
    const std::optional<std::map<std::string, std::string>>& TitleDic() const { return _titleDic; }

    void ResetForTests();

private:
    void SaveTitles();

    int32_t _videoCount = 0;
    double _paySum = 0.0;
    std::string _label;
    std::optional<std::map<std::string, std::string>> _titleDic;
    std::map<std::string, std::string> _titleMarkDic;
    std::function<void(bool)> _valueChangeAction;
    std::string _cacheLabel;
    bool _subscribed = false;
};

class UserLabelMgr final : public ModelSingle<UserLabelMgr>
{
public:
    void Init();
    void RegAction();
    void ConstantFinish(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void InitData();
    void SetData(const std::string& json);
    void ValueChange(bool init);
    const std::optional<UserHierarchyList>& Data() const { return _userHierarchyData; }

private:
    std::optional<UserHierarchyList> _userHierarchyData;
};
} // namespace Orvik
