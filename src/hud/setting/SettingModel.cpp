/*
 * Copies the head rows once, when the model is built, and answers every later question from that
 * copy. Both ways to unlock a head end in SendUnlock, which uses the replaced sender if one is set
 * and the protocol facade otherwise, and changes the owned list only after a successful answer.
 * The red dot combines three sources at call time: the owned list, the task check and the seen
 * marks. Only the icon map is built lazily, on the first lookup that misses.
 */
#include "hud/setting/SettingModel.h"

#include "config/datatable/rows/DRHeads.h"
#include "frame/condition/ConditionArgs.h"
#include "frame/condition/ConditionMgr.h"
#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "player/UserInfoModel.h"

#include <algorithm>
#include <charconv>

namespace Orvik
{
namespace
{
// A function-local static is built on the first call, so the setters may run before any other code
// here has been used.
std::function<bool(const std::string&)>& TaskCheck()
{
    static std::function<bool(const std::string&)> check;
    return check;
}

std::function<void(const std::string&, std::function<void(bool)>)>& UnlockSender()
{
    static std::function<void(const std::string&, std::function<void(bool)>)> send;
    return send;
}

// Without the settings component a head counts as unseen. The mark is stored under the plain head
// id, with no prefix.
bool Seen(const std::string& head)
{
    PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    return settings != nullptr && settings->GetBool(head, false);
}

bool IsDefaultHead(const std::string& id)
{
    return id == "head1" || id == "head2";
}
} // namespace

void SettingModel::SetTaskCheck(std::function<bool(const std::string&)> check)
{
    TaskCheck() = std::move(check);
}

void SettingModel::SetUnlockSender(std::function<void(const std::string&, std::function<void(bool)>)> send)
{
    UnlockSender() = std::move(send);
}

SettingModel::SettingModel()
{
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    const auto* table = tables != nullptr ? tables->GetDataTable<DRHeads>() : nullptr;
    // Without the table dRHeads stays empty for the life of the model, as nothing else fills it.
    if (table == nullptr)
    {
        Platform::Log::Error("SettingModel: the Heads table is not loaded; no heads are known");
        return;
    }
    for (const DRHeads* row : table->GetAllDataRows())
        dRHeads.push_back({row->Id(), row->Head(), row->Name(), row->Description(), row->Unlock()});
}

std::string SettingModel::HeadIdOf(const std::string& entry)
{
    // An entry that already contains "head" comes back unchanged, so converting twice does no
    // harm: "7" gives "head7", and "head7" stays "head7".
    return entry.find("head") != std::string::npos ? entry : "head" + entry;
}

bool SettingModel::CheckHeadItemUnlock(const std::string& head) const
{
    auto row = std::find_if(dRHeads.begin(), dRHeads.end(), [&](const HeadRow& r) { return r.Head == head; });
    // A head with no row also counts as unlocked. A caller that must tell such a head from a real
    // one looks up the row itself, as GetRedPointState does.
    if (row == dRHeads.end() || row->Unlock.empty()) return true;
    if (TaskCheck()) return TaskCheck()(row->Unlock);
    // The task checker registered with the condition service answers: finished, or of an
    // earlier chapter. Without one registered the head stays locked.
    const TaskConditionArgs args(std::vector<std::string>{row->Unlock});
    return ConditionMgr::Instance().CheckCondition(ConditionEnum::Task, &args);
}

void SettingModel::SendUnlock(const std::string& head)
{
    // Holds its own copy of the head, because the answer may arrive after the caller's string is
    // gone. A refused request leaves the owned list alone.
    auto done = [head](bool ok)
    {
        if (!ok)
        {
            Platform::Log::Info("Head picture unlock failed");
            return;
        }
        UserInfoModel::Instance().AddHead(head);
        Platform::Log::Info("Head picture unlocked");
    };
    if (UnlockSender())
    {
        UnlockSender()(head, std::move(done));
        return;
    }
    Communication::UnlockHeadRequestBean request;
    request.Head = head;
    // Exactly this pair of callbacks maps the facade's two outcomes to one bool; the error code is
    // dropped.
    Communication::ProtocolFacade::UnlockHead(
        request, [done](const Communication::UnlockHeadResponseBean&) { done(true); }, [done](int) { done(false); });
}

// Looks for the portrait name first and falls back to the task id only if no row has it. In both
// passes the first match in table order wins, and without a match nothing is sent.
void SettingModel::UnlockHeadToServer(const std::string& icon, int taskId)
{
    std::string head;
    for (const HeadRow& row : dRHeads)
        if (row.Description == icon)
        {
            head = row.Head;
            break;
        }
    if (head.empty())
        for (const HeadRow& row : dRHeads)
        {
            int id = 0;
            const char* end = row.Unlock.data() + row.Unlock.size();
            // from_chars reports errors without throwing. "12a" also yields 12 but stops before
            // the letter, so the ptr == end test is what rejects it.
            auto [ptr, ec] = std::from_chars(row.Unlock.data(), end, id);
            // A cell that is no decimal number matches no task (bad table input, not a crash).
            if (!row.Unlock.empty() && ec == std::errc() && ptr == end && id == taskId)
            {
                head = row.Head;
                break;
            }
        }
    if (head.empty()) return;
    SendUnlock(head);
}

void SettingModel::SyncHeadInfoToServer()
{
    const std::vector<std::string>& owned = UserInfoModel::Instance().HeadList;
    std::vector<std::string> toSend;
    // The first four rows are skipped by position, not by id, so the order of the table matters
    // here. With four rows or fewer nothing is sent.
    for (size_t i = 4; i < dRHeads.size(); ++i)
    {
        const std::string& head = dRHeads[i].Head;
        if (CheckHeadItemUnlock(head) && std::find(owned.begin(), owned.end(), head) == owned.end() &&
            std::find(toSend.begin(), toSend.end(), head) == toSend.end())
            toSend.push_back(head);
    }
    // Sending starts after the selection is complete, so an answer that arrives at once and
    // changes the owned list cannot affect which heads were chosen.
    for (const std::string& head : toSend)
        SendUnlock(head);
}

// A head without an unlock task is never newly unlocked, so it raises no dot: the editor
// writes seen marks only for task-unlocked heads, and such a dot could never go away.
bool SettingModel::GetRedPointState() const
{
    bool state = false;
    for (const std::string& entry : UserInfoModel::Instance().HeadList)
    {
        const std::string id = HeadIdOf(entry);
        if (IsDefaultHead(id)) continue;
        auto row = std::find_if(dRHeads.begin(), dRHeads.end(), [&](const HeadRow& r) { return r.Head == id; });
        // This test must come before CheckHeadItemUnlock, which answers true for a missing row and
        // for an empty Unlock.
        if (row == dRHeads.end() || row->Unlock.empty()) continue;
        if (CheckHeadItemUnlock(id) && !Seen(id)) state = true;
    }
    return state;
}

std::string SettingModel::GetHeadIconName(const std::string& head)
{
    // A miss rebuilds the whole map from the rows, so an unknown head costs a rebuild on each call
    // and ends in the empty string. For rows sharing a Head, emplace keeps the first.
    if (auto it = HeadIconMap.find(head); it != HeadIconMap.end()) return it->second;
    HeadIconMap.clear();
    for (const HeadRow& row : dRHeads)
        HeadIconMap.emplace(row.Head, row.Unlock.empty()
                                          ? "Assets/GameMain/Sprites/Avatar/" + row.Head + ".png"
                                          : "Assets/GameMain/Sprites/SmallRole/" + row.Description + ".png");
    if (auto it = HeadIconMap.find(head); it != HeadIconMap.end()) return it->second;
    Platform::Log::Error("No asset for this head picture");
    return {};
}
} // namespace Orvik
