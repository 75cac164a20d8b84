/*
 * Turns an SROptions instance into a flat list of DebugOption records whose callbacks forward to
 * that instance, so a panel can draw and run the options by kind alone. The small builders fill
 * the fields one kind needs, BuildDebugOptions pushes the records category by category, and
 * OptionsOfCategory picks and sorts one category. The records refer to the instance rather than
 * copy it, so it must outlive them. OptionsOfCategory returns pointers into the list it is given,
 * so that list must stay alive and unchanged while they are used.
 */
#include "devtools/SROptionsTable.h"

#include <algorithm>

namespace Orvik
{
namespace
{
// Sets run and leaves the read and write callbacks empty. A caller must look at kind first, since
// calling an empty std::function throws std::bad_function_call.
DebugOption Button(const char* category, const char* name, const char* member, std::optional<int> sort,
                   std::function<void()> run)
{
    DebugOption o;
    o.category = category;
    o.displayName = name;
    o.member = member;
    o.sort = sort;
    o.kind = DebugOptionKind::Button;
    o.run = std::move(run);
    return o;
}

// Takes no priority, so a toggle counts as 0 and comes before the 999 buttons of its category. The
// read callback returns an optional so that a switch can say it has no value at the moment.
DebugOption Toggle(const char* category, const char* name, const char* member,
                   std::function<std::optional<bool>()> read, std::function<void(bool)> write)
{
    DebugOption o;
    o.category = category;
    o.displayName = name;
    o.member = member;
    o.kind = DebugOptionKind::Toggle;
    o.readToggle = std::move(read);
    o.writeToggle = std::move(write);
    return o;
}

// Both callbacks keep a reference to the caller's string, so the field must be a member of the
// long-lived instance and not a local or a temporary. Text is stored exactly as typed, even when
// empty; nothing is parsed here.
DebugOption Text(const char* category, const char* name, const char* member, std::string& field)
{
    DebugOption o;
    o.category = category;
    o.displayName = name;
    o.member = member;
    o.kind = DebugOptionKind::Text;
    o.readText = [&field] { return field; };
    o.writeText = [&field](const std::string& v) { field = v; };
    return o;
}

// Fills readText as Text does but leaves writeText empty, so kind is what tells a caller that the
// value can't be edited. The value is fetched again on each read rather than fixed when the table
// is built.
DebugOption Shown(const char* category, const char* name, const char* member, std::optional<int> sort,
                  std::function<std::string()> read)
{
    DebugOption o;
    o.category = category;
    o.displayName = name;
    o.member = member;
    o.sort = sort;
    o.kind = DebugOptionKind::Shown;
    o.readText = std::move(read);
    return o;
}
} // namespace

// Built on the first call and kept for the process, so the returned reference stays valid. A
// category newly used in BuildDebugOptions must be added here too, or a panel that walks this list
// won't reach its options.
const std::vector<const char*>& DebugOptionCategories()
{
    static const std::vector<const char*> order = {
        SROptions::CategoryAccount, SROptions::CategorySystem, SROptions::CategoryLevel,
        SROptions::CategoryGuide,   SROptions::CategoryTask,   SROptions::CategoryItem,
        SROptions::CategoryABTest,  SROptions::Userlabel,      SROptions::CategorySceneQuadTree};
    return order;
}

// The order of the pushes matters, because it settles ties in OptionsOfCategory. Capturing the
// reference parameter by reference binds each callback to the instance itself, so the callbacks
// still work after this function returns.
std::vector<DebugOption> BuildDebugOptions(SROptions& s)
{
    using S = SROptions;
    std::vector<DebugOption> all;
    // The account options carry explicit priorities in steps of 5, from 0 to 30, so a new one can
    // go between two others, such as 12 between 10 and 15.
    all.push_back(Shown(S::CategoryAccount, "当前UID", "ShowUid", 0, [&s] { return s.ShowUid(); }));
    all.push_back(Button(S::CategoryAccount, "复制UID", "CopyUid", 5, [&s] { s.CopyUid(); }));
    all.push_back(Button(S::CategoryAccount, "发送UID", "Uid2Wx", 10, [&s] { s.Uid2Wx(); }));
    all.push_back(Button(S::CategoryAccount, "清空账号数据", "ClearUser", 15, [&s] { s.ClearUser(); }));
    all.push_back(Button(S::CategoryAccount, "删除账号", "DelUser", 20, [&s] { s.DelUser(); }));
    all.push_back(
        Button(S::CategoryAccount, "解绑 Facebook 账号与游客账号", "UnbindPlatform", 25, [&s] { s.UnbindPlatform(); }));
    all.push_back(Button(S::CategoryAccount, "登出 HalvoSDK 账号", "LogoutFacebook", 30, [&s] { s.LogoutFacebook(); }));

    // No system option has a priority, so they all tie at 0 and moving a push moves its row.
    all.push_back(Button(S::CategorySystem, "发送Log", "Log2Wx", std::nullopt, [&s] { s.Log2Wx(); }));
    all.push_back(Button(S::CategorySystem, "发送所有Log", "SendLogFileToWeChat", std::nullopt,
                         [&s] { s.SendLogFileToWeChat(); }));
    all.push_back(Button(S::CategorySystem, "发送截图", "ScreenShot2Wx", std::nullopt, [&s] { s.ScreenShot2Wx(); }));
    all.push_back(
        Button(S::CategorySystem, "发送Replay文件", "ReplayFile2Wx", std::nullopt, [&s] { s.ReplayFile2Wx(); }));
    all.push_back(Button(S::CategorySystem, "发送最后Replay文件", "ReplayRecentFile2Wx", std::nullopt,
                         [&s] { s.ReplayRecentFile2Wx(); }));
    all.push_back(Button(S::CategorySystem, "清空更新包资源", "ClearUpdatePackage", std::nullopt,
                         [&s] { s.ClearUpdatePackage(); }));
    all.push_back(Toggle(
        S::CategorySystem, "禁用资源更新（重启生效）", "DisableUpdate",
        [&s] { return std::optional<bool>(s.DisableUpdate()); }, [&s](bool v) { s.SetDisableUpdate(v); }));
    all.push_back(Toggle(
        S::CategorySystem, "触发广告变更", "CheckAdvertisement",
        [&s] { return std::optional<bool>(s.CheckAdvertisement()); }, [&s](bool v) { s.SetCheckAdvertisement(v); }));
    {
        // Filled by hand because no builder covers the Choice kind. The write goes through the
        // setter rather than straight to the field, so whatever the setter does besides storing
        // the choice is kept.
        DebugOption o;
        o.category = S::CategorySystem;
        o.displayName = "游戏倍速";
        o.member = "SetGameSpeed1";
        o.kind = DebugOptionKind::Choice;
        o.readChoice = [&s] { return s.SetGameSpeed1(); };
        o.writeChoice = [&s](TimeScales v) { s.SetSetGameSpeed1(v); };
        all.push_back(std::move(o));
    }
    all.push_back(Toggle(
        S::CategorySystem, "引导开关", "DisableGuide", [&s] { return std::optional<bool>(s.DisableGuide()); },
        [&s](bool v) { s.SetDisableGuide(v); }));

    all.push_back(Toggle(
        S::CategoryLevel, "自动完成关卡", "AutoCompleteLevel",
        [&s] { return std::optional<bool>(s.AutoCompleteLevel()); }, [&s](bool v) { s.SetAutoCompleteLevel(v); }));
    // Passes the optional through unwrapped, so the missing value outside a level reaches the
    // panel; the other toggles wrap a plain bool and always have a value.
    all.push_back(Toggle(
        S::CategoryLevel, "解锁道具", "UnlockLevelItem", [&s] { return s.UnlockLevelItem(); },
        [&s](bool v) { s.SetUnlockLevelItem(v); }));
    {
        DebugOption o;
        o.category = S::CategoryLevel;
        o.displayName = "关卡id";
        o.member = "GetLevelId";
        o.kind = DebugOptionKind::Number;
        o.readNumber = [&s] { return s.GetLevelId(); };
        o.writeNumber = [&s](int32_t v) { s.SetGetLevelId(v); };
        all.push_back(std::move(o));
    }
    // 999 sends the action below the values it works on. This button is pushed before "Replay",
    // yet it is listed after it, because 999 is compared with 0.
    all.push_back(Button(S::CategoryLevel, "跳转关卡", "ChangeLevelId", 999, [&s] { s.ChangeLevelId(); }));
    all.push_back(Button(S::CategoryLevel, "Replay界面", "Replay", std::nullopt, [&s] { s.Replay(); }));

    all.push_back(Text(S::CategoryGuide, "引导id", "GetGuideId", s.GuideId));
    all.push_back(Button(S::CategoryGuide, "重置引导", "ReSetGuideData", std::nullopt, [&s] { s.ReSetGuideData(); }));
    all.push_back(Button(S::CategoryGuide, "修改引导", "ChangeGuideId", 999, [&s] { s.ChangeGuideId(); }));

    all.push_back(Toggle(
        S::CategoryTask, "自动跳过剧情", "HangUp", [&s] { return std::optional<bool>(s.HangUp()); },
        [&s](bool v) { s.SetHangUp(v); }));
    all.push_back(Text(S::CategoryTask, "任务id", "GetTaskId", s.TaskId));
    all.push_back(Button(S::CategoryTask, "跳转任务", "ChangeTaskId", 999, [&s] { s.ChangeTaskId(); }));

    all.push_back(Text(S::CategoryItem, "道具类型", "ItemType", s.iTemType));
    all.push_back(Text(S::CategoryItem, "道具数量", "ItemCount", s.itemCount));
    all.push_back(Button(S::CategoryItem, "增加道具", "AddItem", 999, [&s] { s.AddItem(); }));
    // Pushed after the "AddItem" button but shown before it: the three text fields tie at 0 and
    // come first, then the two 999 buttons in push order, "AddItem" before "SetCrabNum".
    all.push_back(Text(S::CategoryItem, "连胜Buff数", "CrabNum", s.crabNum));
    all.push_back(Button(S::CategoryItem, "设置连胜buff数", "SetCrabNum", 999, [&s] { s.SetCrabNum(); }));

    all.push_back(Shown(S::CategoryABTest, "测试名称", "AbTestInfo", std::nullopt, [&s] { return s.AbTestInfo(); }));
    all.push_back(
        Shown(S::CategoryABTest, "分组名称", "AbTestGroupInfo", std::nullopt, [&s] { return s.AbTestGroupInfo(); }));

    all.push_back(
        Button(S::Userlabel, "设置Purchase来源", "SetPurchaseLabel", std::nullopt, [&s] { s.SetPurchaseLabel(); }));
    all.push_back(
        Button(S::Userlabel, "设置Activity来源", "SetActivityLabel", std::nullopt, [&s] { s.SetActivityLabel(); }));
    all.push_back(Button(S::Userlabel, "设置Middle来源", "SetMiddleLabel", std::nullopt, [&s] { s.SetMiddleLabel(); }));
    all.push_back(Button(S::Userlabel, "设置Nature来源", "SetNatureLabel", std::nullopt, [&s] { s.SetNatureLabel(); }));
    all.push_back(Button(S::Userlabel, "显示当前用户标签", "ShowLabel", std::nullopt, [&s] { s.ShowLabel(); }));
    all.push_back(Button(S::Userlabel, "显示当前Ab结果", "ShowAB", std::nullopt, [&s] { s.ShowAB(); }));

    // Both buttons of this category have 999, so the priority changes nothing between them and
    // push order puts opening before closing.
    all.push_back(
        Button(S::CategorySceneQuadTree, "开启场景四叉树", "OpenSceneQuadTree", 999, [&s] { s.OpenSceneQuadTree(); }));
    all.push_back(Button(S::CategorySceneQuadTree, "关闭场景四叉树", "CloseSceneQuadTree", 999,
                         [&s] { s.CloseSceneQuadTree(); }));
    return all;
}

// The comparison is by text, not by pointer, so a category string from elsewhere matches too; an
// unknown title gives an empty result. Don't pass a temporary list, as the returned pointers would
// dangle.
std::vector<const DebugOption*> OptionsOfCategory(const std::vector<DebugOption>& all, const std::string& category)
{
    std::vector<const DebugOption*> out;
    for (const DebugOption& o : all)
        if (category == o.category) out.push_back(&o);
    // The sort has to be stable: many options share a priority, and std::sort could put equal ones
    // in any order. An explicit 0 ties with no priority.
    std::stable_sort(out.begin(), out.end(),
                     [](const DebugOption* a, const DebugOption* b)
                     { return a->sort.value_or(0) < b->sort.value_or(0); });
    return out;
}

} // namespace Orvik
