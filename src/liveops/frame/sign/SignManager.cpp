#include "liveops/frame/sign/SignManager.h"

#include "config/datatable/SingleArrayItemRef.h"
#include "config/datatable/rows/DRBasic.h"
#include "config/datatable/rows/DRSign.h"
#include "frame/analytics/Analytics.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/frame/sign/SignRules.h"
#include "localserver/ServerTime.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/DataTableComponent.h"
#include "player/DailyModel.h"
#include "player/UserInfoModel.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIName.h"
#include "ui/widgets/CommonBoxReward.h"

#include <charconv>

namespace Orvik
{
namespace
{
SignSeams g_Seams;

template <class T> std::vector<const T*> Rows()
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<T>() : nullptr;
    return table ? table->GetAllDataRows() : std::vector<const T*>();
}

void ReadLevel(const DRBasic& row, int& into)
{
    int value = 0;
    const std::string& text = row.Value();
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
    {
        Platform::Log::Error("Basic {0} \"{1}\" is no whole number; the sign-in keeps {2}", row.Key(), text, into);
        return;
    }
    into = value;
}

bool IsDateText(const std::string& text)
{
    return LocalServer::LocalMidnightMs(text).has_value();
}
} // namespace

SignSeams SignSeams::Game()
{
    SignSeams s;
    s.sendSign = [](const Communication::SignRequestBean& request, std::function<void()> success,
                    std::function<void(int)> failed)
    {
        ProtocolFacade::Sign(
            request, [success = std::move(success)](const Communication::SignResponseBean&) { success(); },
            std::move(failed));
    };
    s.queuePanel = [](std::any userData, std::function<void()> shown)
    {
        if (UGUIComponent* ui = Framework::HasUGUI())
            ui->OpenQueuePanel(UIName::SignPanel, UIConfig::UILayer::Panel, std::move(shown), std::move(userData),
                               false, 1);
    };
    s.openCommonReward = [](const CommonAwardData& data)
    {
        if (UGUIComponent* ui = Framework::HasUGUI())
            ui->OpenUI(UIName::CommonReward, UIConfig::UILayer::Panel, {}, std::any(data), true);
    };
    s.track = [](const std::string& event, const AnalyticsProperties& properties)
    {
        AnalyticsProperties copy = properties;
        Analytics::Track(event, copy);
    };
    s.trackPerDay = [](const std::string& name, const std::string& key, const std::string& value)
    { Analytics::TrackGameEventPerDay(name, key, value); };
    return s;
}

SignSeams& SignSeams::Current()
{
    return g_Seams;
}

void SignSeams::Install(SignSeams seams)
{
    g_Seams = std::move(seams);
}

void SignSeams::Reset()
{
    g_Seams = SignSeams{};
}

std::string SignManager::Today()
{
    return LocalServer::LocalDateText(ActivitySeams::Now());
}

std::optional<std::vector<SingleArrayItemInfoRef>> SignManager::DayRewards(int day)
{
    for (const DRSign* row : Rows<DRSign>())
        if (row->Id() == day) return row->Rewards().value_or(std::vector<SingleArrayItemInfoRef>{});
    return std::nullopt;
}

std::vector<int> SignManager::TableDays()
{
    std::vector<int> days;
    for (const DRSign* row : Rows<DRSign>())
        days.push_back(row->Id());
    return days;
}

void SignManager::CheckSign()
{
    DayRefresh();
    Sign();
}

void SignManager::Sign()
{
    Platform::Log::Info("sign show");
    SignRules::ShowInput in;
    in.today = Today();
    for (const DRBasic* row : Rows<DRBasic>())
    {
        if (row->Key() == "sign_open_level")
            ReadLevel(*row, in.openLevel);
        else if (row->Key() == "sign_reopen_level")
            ReadLevel(*row, in.reopenLevel);
    }
    UserInfoModel& user = UserInfoModel::Instance();
    in.signTime = user.SignTime();
    if (!in.signTime.empty() && !IsDateText(in.signTime))
    {
        Platform::Log::Error("sign-in date \"{0}\" is unreadable; counted as never claimed", in.signTime);
        in.signTime.clear();
    }
    in.topLevel = user.TopLevel;
    if (!in.signTime.empty() && in.signTime >= in.today) return; // claimed today, or dated ahead
    DailyData& daily = DailyModel::Instance().getData();
    in.showSignLevel = daily.showSignLevel;
    in.showSignTime = daily.showSignTime;
    const SignRules::Show show = SignRules::Decide(in);
    if (show == SignRules::Show::No) return;
    // Marked shown only once it opened: the one-pop-up-a-visit rule may drop it from the queue,
    // and then the next visit offers it again.
    auto shown = [again = show == SignRules::Show::Again, level = in.topLevel, today = in.today]
    {
        SignAnalytics::Track(again ? "OpenSign2" : "OpenSign1", level);
        DailyData& data = DailyModel::Instance().getData();
        data.showSignLevel = level;
        data.showSignTime = today;
        DailyModel::Instance().updateData();
    };
    if (SEAM(g_Seams, queuePanel).Ready())
        g_Seams.queuePanel(std::any(this), std::move(shown));
    else if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenQueuePanel(UIName::SignPanel, UIConfig::UILayer::Panel, std::move(shown), std::any(this), false, 1);
}

void SignManager::OpenSignPanel()
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr)
    {
        Platform::Log::Error("the sign-in panel cannot open: no interface");
        return;
    }
    ui->OpenUI(UIName::SignPanel, UIConfig::UILayer::Panel, {}, std::any(this), false);
}

double SignManager::SecondsToRefresh(int64_t nowUtcMs)
{
    const std::optional<int64_t> midnight = LocalServer::LocalMidnightMs(LocalServer::LocalDateText(nowUtcMs));
    const int64_t today = midnight.value_or(nowUtcMs);
    // Tomorrow's midnight: a day later, settled against the date text across a change of
    // summer time.
    const std::string tomorrow = LocalServer::LocalDateText(today + 26 * 3600 * 1000LL);
    const int64_t next = LocalServer::LocalMidnightMs(tomorrow).value_or(today + 86400 * 1000LL);
    return static_cast<double>(next - nowUtcMs) / 1000.0 + 1.0;
}

void SignManager::DayRefresh()
{
    const int64_t now = ActivitySeams::Now();
    const double seconds = SecondsToRefresh(now);
    Platform::Log::Info("sign refresh at {0} 00:00:00",
                        LocalServer::LocalDateText(now + static_cast<int64_t>(seconds * 1000)));
    if (DayRefreshTimes)
    {
        TimerMgr::Stop(*DayRefreshTimes);
        DayRefreshTimes.reset();
    }
    DayRefreshTimes = TimerMgr::SetTimeout(
        [this]
        {
            DayRefreshTimes.reset();
            Sign();
        },
        static_cast<float>(seconds));
}

void SignAnalytics::Track(const std::string& action, int day, int level)
{
    try
    {
        AnalyticsProperties properties = {{"action", action}};
        if (action == "ClaimSign") properties["day"] = day;
        if (action == "OpenSign1" || action == "OpenSign2") properties["SignLevel"] = level;
        if (SEAM(g_Seams, track).Ready())
            g_Seams.track("g_sign", properties);
        else
            Analytics::Track("g_sign", properties);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}
} // namespace Orvik
