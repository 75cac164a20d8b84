/*
 * Keeps one selected constant per type in _constantData and changes it in two steps.
 * InitAbTestConst, which needs ConstantsMgr to be finished, fills in defaults and lays the
 * assigned test variants over them. InitLabelConst runs once both the constants event and the user
 * event have arrived, and may replace selections by user label. Both steps write through Select
 * into the same map, so each one sees what the other left there. Init must come first to subscribe
 * the handlers, and ClearUp removes them.
 */
#include "config/constants/ServerValueControl.h"

#include "config/JsonFields.h"
#include "config/TextSplit.h"
#include "config/constants/ConstantsEvents.h"
#include "config/constants/ConstantsMgr.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableText.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SettingComponent.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Orvik
{
namespace
{
constexpr auto Split = SplitConfigText;
constexpr auto Str = JsonFields::ReadString<std::string>;
} // namespace

std::vector<std::string> LabelItemData::GetLabelList() const
{
    // An empty label gives no titles at all, rather than leaving the empty text to Split.
    if (label.empty()) return {};
    return Split(label, ',');
}

// All or nothing: one malformed group or entry refuses the whole text. An absent or null
// "label_group" or "label" counts as an empty list instead.
std::optional<LabelJsonData> LabelJsonData::Parse(std::string_view text)
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested on the next line.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    LabelJsonData data;
    if (!Str(j, "type", data.type) || !Str(j, "version", data.version)) return std::nullopt;
    auto groups = j.find("label_group");
    if (groups != j.end() && !groups->is_null())
    {
        if (!groups->is_array()) return std::nullopt;
        for (const auto& g : *groups)
        {
            if (!g.is_object()) return std::nullopt;
            LabelList list;
            if (!Str(g, "key", list.key)) return std::nullopt;
            auto items = g.find("label");
            if (items != g.end() && !items->is_null())
            {
                if (!items->is_array()) return std::nullopt;
                for (const auto& item : *items)
                {
                    LabelItemData entry;
                    // Parsed only to prove that the id is an integer; the entry keeps the text,
                    // and InitLabelConst converts it again.
                    int32_t id = 0;
                    if (!item.is_object() || !Str(item, "label", entry.label) || !Str(item, "id", entry.id) ||
                        !Platform::ParseInt32Cell(entry.id, id))
                        return std::nullopt;
                    list.label.push_back(std::move(entry));
                }
            }
            data.label_group.push_back(std::move(list));
        }
    }
    return data;
}

const AbTestFuncData* ServerValueControl::GetConfig(const std::string& key) const
{
    // Logging does not end the call: a key that already has a selection is still answered.
    if (!_isAbTestInitComplete)
        Platform::Log::Error("ABTestMgr not init complete, key:{0} can not use, please update your code!", key);
    if (key.empty()) return nullptr;
    auto it = _constantData.find(key);
    if (it == _constantData.end())
    {
        Platform::Log::Warning("key {0} is not exist ", key);
        return nullptr;
    }
    // Points into the map. A later Select for the same type changes the data behind the pointer,
    // and Clean leaves it dangling.
    return &it->second;
}

void ServerValueControl::Init()
{
    // Cleared before the early returns, so a repeated Init lets both steps run again without
    // subscribing twice. Existing selections stay until Clean.
    _isInit = false;
    _isServerComplete = false;
    _isConstComplete = false;
    if (_initEvent) return;
    Platform::EventComponent* events = Framework::HasEvent();
    if (events == nullptr) return;
    // Set only once an event component exists, so an Init that came too early can be repeated.
    _initEvent = true;
    events->Subscribe(ConstantsFinishEventArgs::EventId, this, &ServerValueControl::OnConstantsFinish);
    if (s_UserInitFinishEventId != 0)
        events->Subscribe(s_UserInitFinishEventId, this, &ServerValueControl::OnUserInitFinish);
}

void ServerValueControl::ClearUp()
{
    Platform::EventComponent* events = Framework::HasEvent();
    if (events == nullptr || !_initEvent) return;
    events->Unsubscribe(ConstantsFinishEventArgs::EventId, this, &ServerValueControl::OnConstantsFinish);
    // The id is read afresh here, so it must still be the one Init subscribed with.
    if (s_UserInitFinishEventId != 0)
        events->Unsubscribe(s_UserInitFinishEventId, this, &ServerValueControl::OnUserInitFinish);
    _initEvent = false;
}

void ServerValueControl::OnConstantsFinish(Platform::EventSender, const Platform::EventArgsBase&)
{
    // The two events may come in either order, and the later one starts the label step. Both flags
    // then stay set, so a repeat of either event runs the step again until Init clears them.
    _isConstComplete = true;
    if (_isServerComplete) InitLabelConst();
}

void ServerValueControl::OnUserInitFinish(Platform::EventSender, const Platform::EventArgsBase&)
{
    _isServerComplete = true;
    if (_isConstComplete) InitLabelConst();
}

// Files the constant under its type, not its key, so a later choice for the same type replaces the
// earlier one.
void ServerValueControl::Select(const ConstantsHelp::ConstantData& data, int32_t abTestId)
{
    AbTestFuncData selection;
    selection.AbTestId = abTestId;
    selection.ConstantData = data;
    _constantData[data.Type()] = std::move(selection);
}

void ServerValueControl::InitAbTestConst(const std::string& abTestIds,
                                         const std::map<std::string, std::string>& useKeys,
                                         const std::function<void()>& complete)
{
    ConstantsMgr& constants = ConstantsMgr::Instance();
    std::string log = "abtest init constant\n";
    // Leaves without calling complete, so the caller has to call again once the constants are
    // finished.
    if (!constants.IsFinish()) return;
    if (!_isInit)
    {
        _isInit = true;
        // "12_34" gives the tests "12" and "34".
        const std::vector<std::string> tests = abTestIds.empty() ? std::vector<std::string>() : Split(abTestIds, '_');
        for (const auto& data : constants.Constants().Items())
        {
            // The first constant with def 1 wins its type, and a type that already has a selection
            // is left alone.
            if (data.def != 1 || _constantData.count(data.Type())) continue;
            Select(data, 0);
            log += fmt::format("abtest add default key {0} type {1}\n", data.Key(), data.Type());
        }
        // The default constants only fill types that the loop above left open.
        for (const auto& data : constants.DefaultConstants().Items())
        {
            if (data.def != 1 || _constantData.count(data.Type())) continue;
            Select(data, 0);
            log += fmt::format("default abtest add key {0} type {1}\n", data.Key(), data.Type());
        }
        for (const auto& [key, testId] : useKeys)
        {
            // Ids are compared as text. With tests "12" and "34", a key assigned "34" is taken,
            // while one assigned "56" keeps the default.
            if (std::find(tests.begin(), tests.end(), testId) == tests.end()) continue;
            int32_t id = 0;
            if (!Platform::ParseInt32Cell(testId, id)) continue;
            if (const auto* data = constants.Constants().Find(key))
            {
                // Overwrites the default of that type. If two assigned keys share a type, the one
                // later in the map's key order wins.
                Select(*data, id);
                log += "abtest add key " + key + " type " + data->Type() + "\n";
            }
            else if (const auto* fallback = constants.DefaultConstants().Find(key))
            {
                Select(*fallback, id);
                log += fmt::format("default abtest add key {0} type {1}\n", key, fallback->Type());
            }
        }
        log += "abtest init constant finish,abtest info ";
        for (const auto& t : tests)
            log += t + " ";
        // The text goes in as an argument, so braces inside a key are not read as placeholders.
        Platform::Log::Info("{0}", log);
    }
    // Also reached when the selection was made by an earlier call; then this block alone acts and
    // complete is called again.
    if (_isInit && constants.IsFinish())
    {
        if (complete) complete();
        _isAbTestInitComplete = true;
    }
}

void ServerValueControl::InitLabelConst()
{
    std::optional<std::string> text = CachedUserLabelJson;
    if (!text)
    {
        if (Platform::ResourceComponent* resources = Framework::HasResource())
        {
            std::string bytes;
            if (resources->Resolver().ReadBytes(AssetUtility::GetJsonConfigAsset("UserLabel"), bytes)) text = bytes;
        }
    }
    auto labels = text ? LabelJsonData::Parse(*text) : std::nullopt;
    // Without readable labels the selections stay as they are and ConstInitFinishEventArgs is not
    // fired.
    if (!labels) return;

    std::vector<std::string> sourceTitles;
    std::vector<std::string> plainTitles;
    if (Platform::SettingComponent* settings = Framework::HasSetting())
    {
        // Saved titles are split by their key: those with "UserSource" in it are matched loosely
        // below, the others exactly.
        const nlohmann::json stored = settings->GetObject("LabelSave1");
        if (stored.is_object())
            for (auto it = stored.begin(); it != stored.end(); ++it)
            {
                if (!it->is_string()) continue;
                (it.key().find("UserSource") != std::string::npos ? sourceTitles : plainTitles)
                    .push_back(it->get<std::string>());
            }
    }

    // A source title may match any part of the label text: "ad" matches "road,sea". When several
    // entries of a group match, the last one stays.
    std::map<std::string, std::string> chosen; // group key -> entry id
    for (const auto& group : labels->label_group)
        for (const auto& entry : group.label)
            for (const auto& title : sourceTitles)
                if (entry.label.find(title) != std::string::npos) chosen[group.key] = entry.id;
    // A plain title must equal one whole title: "road" matches "road,sea" but "ad" does not. This
    // pass runs second, so its match replaces a source match for the same group.
    for (const auto& group : labels->label_group)
        for (const auto& entry : group.label)
            for (const auto& title : entry.GetLabelList())
                if (std::find(plainTitles.begin(), plainTitles.end(), title) != plainTitles.end())
                    chosen[group.key] = entry.id;

    ConstantsMgr& constants = ConstantsMgr::Instance();
    for (const auto& [groupKey, entryId] : chosen)
    {
        int32_t id = 0;
        if (!Platform::ParseInt32Cell(entryId, id)) continue;
        const auto& items = constants.Constants().Items();
        auto it = std::find_if(items.begin(), items.end(), [id](const auto& c) { return c.id == id; });
        // Only the downloaded constants are searched, so an id found nowhere in them changes
        // nothing.
        if (it == items.end()) continue;
        if (_constantData.count(it->Type()))
        {
            const AbTestFuncData* current = GetConfig(it->Type());
            // A selection whose constant exists only on the server stays.
            if (current && !constants.DefaultConstants().Contains(current->ConstantData.Key())) continue;
        }
        // Here the stored AbTestId is the id of the constant itself, not that of a test.
        Select(*it, id);
    }
    // Fired even when no group matched, so listeners learn that the step is over.
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(this, ConstInitFinishEventArgs::Create());
}
} // namespace Orvik
