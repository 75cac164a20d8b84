/*
 * Sorts the player into titles by videos watched and money paid, and keeps the label naming where
 * the player came from. Counts arrive through the ad hook, the purchase event and the login data;
 * each change calls back into the manager, which runs the totals through the parsed hierarchy
 * rules and hands the resulting titles to the model. The model compares them with its cached
 * titles, reports a change to analytics and saves it in the settings. The manager must register
 * its callback and have rules loaded before a count can change a title.
 */
#include "player/UserLabelModel.h"

#include "config/constants/ConstantsEvents.h"
#include "config/constants/ConstantsMgr.h"
#include "config/datatable/rows/DRLabelname.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/util/Base64Helper.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SettingComponent.h"
#include "player/PlayerSeams.h"
#include "player/PurchaseEvents.h"

#include <algorithm>
#include <cctype>

namespace Orvik
{
namespace
{
// Names come in table row order, which matters twice: SetSourceLabel indexes into this list and
// SetLabel takes the first name that matches. Without the table the list is empty.
std::vector<std::string> LabelNames()
{
    std::vector<std::string> names;
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    const auto* table = tables != nullptr ? tables->GetDataTable<DRLabelname>() : nullptr;
    if (table == nullptr) return names;
    for (const DRLabelname* row : table->GetAllDataRows())
        names.push_back(row->LabelName());
    return names;
}

std::string Lower(std::string text)
{
    // The unsigned char parameter is needed because std::tolower has undefined behaviour for
    // negative char values, which bytes of UTF-8 text can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text must leave here, since substr with npos as its start would throw
    // std::out_of_range.
    if (first == std::string::npos) return std::string();
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Fields of the wrong type read as absent, so one bad entry never drops the others.
std::string TextOf(const nlohmann::json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing key or a value that is no array gives an empty range, which IsInRange takes as no
// limit. Elements that are not integers are skipped and later ones move up a place.
std::vector<int32_t> RangeOf(const nlohmann::json& object, const char* key)
{
    std::vector<int32_t> range;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return range;
    for (const auto& value : *it)
        if (value.is_number_integer()) range.push_back(value.get<int32_t>());
    return range;
}

// Returns a reference into object, or to one shared empty array, so callers can loop without a
// null check. The object must outlive the loop, so don't pass a temporary.
const nlohmann::json& ArrayOf(const nlohmann::json& object, const char* key)
{
    static const nlohmann::json empty = nlohmann::json::array();
    const auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : empty;
}

void TrackWarning(const std::exception& exception)
{
    Platform::Log::Warning("Track {0}", exception.what());
}
} // namespace

// The lower bound is exclusive and the upper inclusive, so neighbouring ranges share a limit
// without overlapping: with {0, 5} and {5, 10} the value 5 is in the first only. An upper bound of
// -1 means no limit, as in {5, -1}, which takes 6 and 5000 alike. An empty range takes everything,
// and elements after the second are not read.
bool IsInRange(const std::vector<int32_t>& range, double value)
{
    if (range.empty()) return true;
    if (!(value > range[0])) return false;
    if (range.size() == 1) return true; // a lower bound alone: unbounded above
    return range[1] == -1 || value <= range[1];
}

// Both ranges must hold. An empty string means no match to the callers, so an entry with an empty
// title acts as if it never matched.
std::string UserHierarchyGroupData::GetTitle(int32_t videoCount, double paySum) const
{
    return IsInRange(playTimes, videoCount) && IsInRange(payLimit, paySum) ? title : std::string();
}

// Later entries override earlier ones: with playTimes {0, 10} and then {5, -1}, both without a pay
// limit, a count of 7 fits both and takes the second title.
std::string UserHierarchySecData::GetTitle(int32_t videoCount, double paySum) const
{
    std::string result;
    for (const auto& entry : group)
    {
        std::string groupTitle = entry.GetTitle(videoCount, paySum);
        if (!groupTitle.empty()) result = std::move(groupTitle); // the last group that holds wins
    }
    return result;
}

void UserHierarchyData::SortGroup()
{
    // Stable, so entries with equal sort keep their JSON order. GetTitle takes the first entry
    // that yields a title, so this order decides the winner and must be set before titles are
    // asked for.
    std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return a.sort < b.sort; });
}

std::string UserHierarchyData::GetTitle(int32_t videoCount, double paySum) const
{
    for (const auto& entry : group)
    {
        std::string title = entry.GetTitle(videoCount, paySum);
        if (!title.empty()) return title;
    }
    return std::string();
}

std::vector<std::pair<std::string, std::string>> UserHierarchyList::GetTitle(int32_t videoCount, double paySum) const
{
    std::vector<std::pair<std::string, std::string>> titles;
    // A hierarchy where nothing matched still gives a pair, with an empty title, so that SetTitle
    // can notice a player dropping out of a title. List order counts, as SetTitle handles the
    // first changed type per call.
    for (const auto& hierarchy : UserLabel)
        titles.emplace_back(hierarchy.type, hierarchy.GetTitle(videoCount, paySum));
    return titles;
}

// Builds the nested rules level by level, skipping entries that are not objects. Nothing is
// returned only when the root is not an object; an object without "UserLabel" gives an empty list,
// which counts as valid.
std::optional<UserHierarchyList> UserHierarchyList::Parse(const std::string& json)
{
    // With exceptions switched off, malformed text yields a discarded value, which fails the
    // is_object check below.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    UserHierarchyList list;
    for (const auto& h : ArrayOf(root, "UserLabel"))
    {
        if (!h.is_object()) continue;
        UserHierarchyData hierarchy;
        hierarchy.type = TextOf(h, "type");
        for (const auto& s : ArrayOf(h, "group"))
        {
            if (!s.is_object()) continue;
            UserHierarchySecData second;
            second.type = TextOf(s, "type");
            second.title = TextOf(s, "title");
            if (const auto it = s.find("sort"); it != s.end() && it->is_number_integer())
                second.sort = it->get<int32_t>();
            for (const auto& g : ArrayOf(s, "group"))
            {
                if (!g.is_object()) continue;
                UserHierarchyGroupData group;
                group.title = TextOf(g, "title");
                group.playTimes = RangeOf(g, "playTimes");
                group.payLimit = RangeOf(g, "payLimit");
                for (const auto& u : ArrayOf(g, "sub"))
                    if (u.is_object())
                        group.sub.push_back(UserHierarchyGroupSubData{TextOf(u, "title"), RangeOf(u, "playTimes"),
                                                                      RangeOf(u, "payLimit")});
                second.group.push_back(std::move(group));
            }
            hierarchy.group.push_back(std::move(second));
        }
        list.UserLabel.push_back(std::move(hierarchy));
    }
    return list;
}

// ---- UserLabelModel -----------------------------------------------------------------------

void UserLabelModel::ActionReg(std::function<void(bool)> action)
{
    // Forgets the titles marked so far, so the next reported change of a type has an empty
    // "before" tag.
    _titleMarkDic.clear();
    InitLabel();
    PlayerSeams& seams = GetPlayerSeams();
    SEAM(seams, installAdCountHook)([this](int32_t times, bool init) { AddPlayTimes(times, init); });
    // The flag keeps a repeated registration from subscribing twice, which would count a
    // purchase's price more than once.
    if (auto* events = Framework::HasEvent(); events != nullptr && !_subscribed)
    {
        events->Subscribe(BuyShopItemEventArgs::EventId, this, &UserLabelModel::ShopBuySuccess);
        _subscribed = true;
    }
    // The source is asked for only when the settings hold none.
    if (_label.empty()) SEAM(seams, getUserSource)();
    _valueChangeAction = std::move(action);
}

void UserLabelModel::InitLabel()
{
    Platform::SettingComponent* settings = Framework::HasSetting();
    _label = settings != nullptr ? settings->GetString(UsrSource) : std::string();
}

void UserLabelModel::Init(const std::optional<Communication::UserActionRef>& userAction,
                          const std::optional<Communication::LabelRef>& label)
{
    // The login totals go in with init set, so title changes they cause are stored but not
    // reported to analytics.
    AddPlayTimes(userAction ? userAction->VideoCount : 0, true);
    AddPayCount(userAction ? static_cast<double>(userAction->PaySum) : 0.0, true);
    SetLabel(label && label->OriginLabel ? *label->OriginLabel : std::string());
    // SetLabel sends on its own when it takes a new label; this call covers the cases where it
    // returned early, such as a source already stored.
    SendProto();
}

// Takes an increment, not a total. The sum is updated before the callback runs, because the
// manager reads the totals back from the model to work out the titles.
void UserLabelModel::AddPlayTimes(int32_t times, bool init)
{
    _videoCount += times;
    PlayerSeams& seams = GetPlayerSeams();
    SEAM(seams, serverSetVideoCount)(_videoCount);
    if (_valueChangeAction) _valueChangeAction(init);
    SEAM(seams, serverSave)();
}

void UserLabelModel::AddPayCount(double price, bool init)
{
    _paySum += price;
    PlayerSeams& seams = GetPlayerSeams();
    SEAM(seams, serverSetPaySum)(_paySum);
    if (_valueChangeAction) _valueChangeAction(init);
    SEAM(seams, serverSave)();
}

void UserLabelModel::ShopBuySuccess(Platform::EventSender, const Platform::EventArgsBase& e)
{
    const auto& bought = static_cast<const BuyShopItemEventArgs&>(e);
    if (bought.result != PayResult::Success) return;
    const PlayerSeams& seams = GetPlayerSeams();
    // The event carries the shop id but the price comes from the current shop list, so a purchase
    // adds nothing to the sum while that list is not ready.
    if (!SEAM(seams, currentShops).Ready()) return;
    for (const auto& product : seams.currentShops())
        if (product.shopId == bought.id) AddPayCount(product.price, false);
}

// Settles the player's source from a raw label. A stored source containing one of the table names
// is final; otherwise the first table name found in the label wins, ignoring case, and
// SourceLabelNature stands in when none fits. With names "Foo" and "FooBar" in that order, "
// foobar_1 " becomes "foobar_1" and gives "Foo", so row order matters for names that contain each
// other.
void UserLabelModel::SetLabel(const std::string& label)
{
    Platform::SettingComponent* settings = Framework::HasSetting();
    const std::vector<std::string> names = LabelNames();
    const std::string stored = settings != nullptr ? settings->GetString(UsrSource) : std::string();
    if (!stored.empty())
        for (const std::string& name : names)
            if (stored.find(name) != std::string::npos) return;
    if (label.empty()) return;
    const std::string text = Lower(Trim(label));
    std::string source = SourceLabelNature;
    for (const std::string& name : names)
        if (!name.empty() && text.find(Lower(name)) != std::string::npos)
        {
            source = name;
            break;
        }
    // The label is kept as received, untrimmed, because SendProto passes it to the server; the
    // matched name goes to the settings and analytics.
    _label = label;
    _titleDic = GetLabelCache();
    (*_titleDic)[UsrSource] = source;
    if (settings != nullptr) settings->SetString(UsrSource, source);
    // Also calls Save on the settings, after the source was set above.
    SaveTitles();
    SendProto();
    try
    {
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["g_source_tag_type"] = source;
        Analytics::Track("g_source_tag", properties);
    }
    catch (const std::exception& exception)
    {
        TrackWarning(exception);
    }
}

// Repeats on each call until the server has answered the label request once, as the flag that
// stops it is set in the success callback. A failed request leaves the flag unset, so a later call
// tries again.
void UserLabelModel::SendProto()
{
    Platform::SettingComponent* settings = Framework::HasSetting();
    if (settings != nullptr && settings->GetBool(IsSetUserSource)) return;
    try
    {
        std::string source = settings != nullptr ? settings->GetString(UsrSource) : std::string();
        if (source.empty()) source = SourceLabelNature;
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["g_user_source_tag"] = source;
        Analytics::UserSet(properties);
    }
    catch (const std::exception& exception)
    {
        TrackWarning(exception);
    }
    // Analytics above gets the fallback source even without a label, but the server request needs
    // a real one.
    if (_label.empty() || Framework::HasCommunication() == nullptr) return;
    Communication::LabelRequestBean request;
    request.Origin = _label;
    Communication::ProtocolFacade::Label(
        request,
        [](const Communication::LabelResponseBean&)
        {
            if (Platform::SettingComponent* s = Framework::HasSetting())
            {
                s->SetBool(IsSetUserSource, true);
                s->Save();
            }
        },
        [](int) {});
}

void UserLabelModel::SetTitle(const std::vector<std::pair<std::string, std::string>>& titles, bool init)
{
    // The first call only loads the saved titles and compares nothing; differences are picked up
    // by the next call.
    if (!_titleDic)
    {
        _titleDic = GetLabelCache();
        return;
    }
    for (const auto& [type, title] : titles)
    {
        const auto it = _titleDic->find(type);
        // A type missing from the cache counts as changed, even when its new title is empty.
        if (it != _titleDic->end() && it->second == title) continue;
        const auto mark = _titleMarkDic.find(type);
        Mark(type, mark != _titleMarkDic.end() ? std::optional<std::string>(mark->second) : std::nullopt, title, init);
        (*_titleDic)[type] = title;
        _titleMarkDic[type] = title;
        SaveTitles();
        // With titles A:x and B:y and an empty cache, this call stores A; the next finds A
        // unchanged and stores B.
        return; // one type per change
    }
}

void UserLabelModel::Mark(const std::string& tag, const std::optional<std::string>& beforeTag,
                          const std::string& afterTag, bool init)
{
    // SetTitle still stores the title after this return, so a change found during init is not
    // reported later either.
    if (init) return;
    try
    {
        AnalyticsProperties user = AnalyticsProperties::object();
        user["g_user_conversion_tag"] = afterTag;
        Analytics::UserSet(user);
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["g_userTag_type"] = tag;
        properties["g_userTag_before"] = beforeTag.value_or(std::string());
        properties["g_userTag_after"] = afterTag;
        Analytics::Track("g_userTag", properties);
    }
    catch (const std::exception& exception)
    {
        TrackWarning(exception);
    }
}

// Values that are not strings are dropped, and missing settings or a stored value that is no
// object give an empty map.
std::map<std::string, std::string> UserLabelModel::GetLabelCache() const
{
    std::map<std::string, std::string> titles;
    Platform::SettingComponent* settings = Framework::HasSetting();
    if (settings == nullptr) return titles;
    const nlohmann::json stored = settings->GetObject(LabelSaveKey);
    if (!stored.is_object()) return titles;
    for (auto it = stored.begin(); it != stored.end(); ++it)
        if (it->is_string()) titles[it.key()] = it->get<std::string>();
    return titles;
}

void UserLabelModel::SaveTitles()
{
    Platform::SettingComponent* settings = Framework::HasSetting();
    if (settings == nullptr || !_titleDic) return;
    settings->SetObject(LabelSaveKey, nlohmann::json(*_titleDic));
    settings->Save();
}

// Forces the source to the table row at index, counted from 0: with three names, 0 to 2 are valid.
// Unlike SetLabel it replaces a stored source, and it neither changes the raw label nor sends
// anything.
void UserLabelModel::SetSourceLabel(int32_t index)
{
    const std::vector<std::string> names = LabelNames();
    if (index < 0 || index >= static_cast<int32_t>(names.size()))
    {
        Platform::Log::Warning("SetSourceLabel: no label at {0}", index);
        return;
    }
    if (!_titleDic) _titleDic = GetLabelCache();
    (*_titleDic)[UsrSource] = names[static_cast<size_t>(index)];
    if (Platform::SettingComponent* settings = Framework::HasSetting())
        settings->SetString(UsrSource, names[static_cast<size_t>(index)]);
    SaveTitles();
}

// Clears the state in memory only; saved settings stay, so titles and source are read from them
// again.
void UserLabelModel::ResetForTests()
{
    if (auto* events = Framework::HasEvent(); events != nullptr && _subscribed)
        events->Unsubscribe(BuyShopItemEventArgs::EventId, this, &UserLabelModel::ShopBuySuccess);
    _subscribed = false;
    _videoCount = 0;
    _paySum = 0.0;
    _label.clear();
    _titleDic.reset();
    _titleMarkDic.clear();
    _valueChangeAction = nullptr;
    _cacheLabel.clear();
}

// ---- UserLabelMgr -------------------------------------------------------------------------

void UserLabelMgr::Init()
{
    RegAction();
    ValueChange(true);
}

void UserLabelMgr::RegAction()
{
    // Checking first keeps a second Init from adding the same handler again.
    if (auto* events = Framework::HasEvent())
        if (!events->Check(ConstantsFinishEventArgs::EventId, this, &UserLabelMgr::ConstantFinish))
            events->Subscribe(ConstantsFinishEventArgs::EventId, this, &UserLabelMgr::ConstantFinish);
    // The model keeps this callback, which captures the manager, so the manager must live as long
    // as the model can call it.
    UserLabelModel::Instance().ActionReg([this](bool init) { ValueChange(init); });
}

void UserLabelMgr::ConstantFinish(Platform::EventSender, const Platform::EventArgsBase&)
{
    InitData();
}

void UserLabelMgr::InitData()
{
    // Missing, empty or undecodable constants leave the current rules in force.
    if (!ConstantsMgr::HasInstance()) return;
    const std::optional<std::string> value = ConstantsMgr::Instance().GetConstValue("label");
    if (!value || value->empty()) return;
    const std::optional<std::string> json = Base64Helper::DecodeBase64(*value);
    if (!json)
    {
        Platform::Log::Warning("The label constant is not Base64 text; the hierarchy rules stay as they were");
        return;
    }
    SetData(*json);
}

void UserLabelMgr::SetData(const std::string& json)
{
    std::optional<UserHierarchyList> data = UserHierarchyList::Parse(json);
    if (!data)
    {
        Platform::Log::Warning("The hierarchy rules are not a JSON object; they stay as they were");
        return;
    }
    // Sorting happens before the rules are put in place, so ValueChange never sees unsorted
    // groups. No titles are recomputed here; the new rules take effect at the next ValueChange.
    for (auto& hierarchy : data->UserLabel)
        hierarchy.SortGroup();
    _userHierarchyData = std::move(data);
}

void UserLabelMgr::ValueChange(bool init)
{
    // Without rules nothing is compared, but the model keeps counting, so the first change after
    // they load uses the full totals.
    if (!_userHierarchyData) return;
    UserLabelModel& model = UserLabelModel::Instance();
    model.SetTitle(_userHierarchyData->GetTitle(model.GetPlayTimes(), model.GetPayCount()), init);
}
} // namespace Orvik
