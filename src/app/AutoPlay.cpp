/*
 * Plays the game without a person: a bot wins levels, spends the proceeds on town tasks and
 * chapter rewards, and prints one JSON line per step. A frame loop drives a phase machine that
 * alternates between level and town, while server answers and game events move it out of the
 * waiting phases. A win counts towards the requested number only after the server accepted it.
 * When enough levels are won, or a level cannot be played on, the run may compare its results with
 * the game server, then stops its loop and asks the engine to quit. A mismatch or unreadable
 * server sets the exit code.
 */
#include "app/AutoPlay.h"

#include "config/Constant.h"
#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRGoods.h"
#include "config/datatable/rows/DRTask.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "liveops/collect/CollectInstall.h"
#include "localserver/ServerModel.h"
#include "localserver/TableServerWorld.h"
#include "match/model/BoardContext.h"
#include "match/model/events/MatchGameEventArgs.h"
#include "match/session/MatchThreeGame.h"
#include "match/session/procedure/LevelEntry.h"
#include "match/session/runner/LevelRunner.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "player/UserInfoModel.h"
#include "player/login/LoginModel.h"
#include "player/login/SyncManager.h"
#include "quest/tasks/TaskEvents.h"
#include "quest/tasks/TaskMgr.h"
#include "quest/tasks/TaskModel.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace Orvik::App
{
namespace
{
// Kept outside the run object so that AutoPlayExitCode can be asked without one. It starts at 0
// and is set to 1 only by the final server check.
int g_ExitCode = 0;

void Print(const nlohmann::ordered_json& line)
{
    std::fprintf(stdout, "%s\n", line.dump().c_str());
    // Output to a pipe is usually block buffered, so the flush lets a reader see each line as it
    // happens and keeps it if the process ends abruptly.
    std::fflush(stdout);
}

// The wallet and progress the on-device server now holds (the offline answers changed it).
void TakeServerWallet()
{
    LocalServer::ServerModel& server = LocalServer::ServerModel::Instance();
    UserInfoModel& user = UserInfoModel::Instance();
    // The wallet and the progress are taken over separately: if one record is absent, the player's
    // present values for that part stay.
    if (server.ServerUserInfoValue)
    {
        user.TaskCoin = static_cast<int32_t>(server.ServerUserInfoValue->TaskCoin);
        user.Coin = static_cast<int32_t>(server.ServerUserInfoValue->Coin);
    }
    if (server.ServerBaseInfoValue) user.SetTopLevel(server.ServerBaseInfoValue->TopLevel + 1); // the next to play
}

nlohmann::ordered_json Costs(const DRTask& task)
{
    // Starts as an explicit array, so a task without costs prints [] and not null.
    nlohmann::ordered_json costs = nlohmann::ordered_json::array();
    if (task.Item())
        for (const SingleArrayItemInfoRef& cell : *task.Item())
            costs.push_back({{"item", cell.itemId}, {"num", cell.num}});
    return costs;
}

// The n-th continue of one attempt (from 1): its goods row and price, the last row's from then on.
struct ContinueOffer
{
    int32_t goodsId = 0;
    int32_t price = 0;
};
std::optional<ContinueOffer> ContinueOfferAt(int n)
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRGoods>() : nullptr;
    if (table == nullptr) return std::nullopt;
    const DRGoods* due = nullptr;
    // Picks the row with the highest Type not above n; rows of Type 0 or less are no continue
    // offers. With Types 1, 2 and 3, n = 2 takes row 2 and n = 5 takes row 3. Table order does not
    // matter, except that the first of two equal Types wins.
    for (const DRGoods* row : table->GetAllDataRows())
        if (row->Type() > 0 && row->Type() <= n && (due == nullptr || row->Type() > due->Type())) due = row;
    if (due == nullptr) return std::nullopt;
    return ContinueOffer{due->Id(), due->Coin()};
}

bool Affordable(const DRTask& task)
{
    // A task without a cost list is free.
    if (!task.Item()) return true;
    for (const SingleArrayItemInfoRef& cell : *task.Item())
        if (!TaskMgr::CheckResourcesEnough(cell.itemId, cell.num)) return false;
    return true;
}

class AutoPlayRun
{
public:
    AutoPlayRun(Platform::Engine& engine, int levels) : m_Engine(engine), m_Levels(levels) {}

    void Begin()
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
        {
            // Both handlers are bound to this object, so Finish has to unsubscribe it before the
            // run ends.
            events->Subscribe(TaskFinishEventArg::EventId, this, &AutoPlayRun::OnTaskFinish);
            events->Subscribe(ChapterRewardEventArgs::EventId, this, &AutoPlayRun::OnChapterReward);
        }
        m_Loop = TimerMgr::LoopFrames([this] { Step(); });
    }

private:
    // Step acts in WaitLogin, Level, Town and Done. In the other phases it does nothing, and a
    // server answer or an event handler has to set the next phase.
    enum class Phase
    {
        WaitLogin,
        Level,
        WaitLevelAnswer,
        Town,
        WaitTask,
        WaitChapter,
        Done,
        WaitServer,
    };

    void Step()
    {
        switch (m_Phase)
        {
        case Phase::WaitLogin:
            // Chapter data marks the login as done. Without it, the 601st frame starts the levels
            // anyway, so a missing login cannot hold the run for ever.
            if (TaskModel::Instance().m_ChapterId > 0 || ++m_WaitFrames > 600) m_Phase = Phase::Level;
            break;
        case Phase::Level:
            PlayLevel();
            break;
        case Phase::Town:
            FinishNext();
            break;
        case Phase::Done:
            AskServer();
            break;
        default:
            break;
        }
    }

    void PlayLevel()
    {
        // N levels: a lost level is played again and counts once, when it is won
        if (m_Played >= m_Levels)
        {
            // Tested before a level and not after it, so the last win still gets its town visit
            // and its coins are spent before the server check. The next frame handles Done.
            m_Phase = Phase::Done;
            return;
        }
        // Level numbers start at 1, so an unset progress of 0 plays level 1.
        const int level = std::max(1, UserInfoModel::Instance().TopLevel);
        std::string bytes, problem;
        LevelDetailPtr detail;
        if (m_Engine.Assets().ReadBytes(Match::DeveloperLevelFile, bytes))
            detail = Match::LevelOfNumber(bytes, level, problem);
        if (!detail)
        {
            // An empty problem text means the reader gave no reason, as when the file could not be
            // read at all.
            Print({{"autoplay", "level"}, {"level", level}, {"error", problem.empty() ? "no level file" : problem}});
            m_Phase = Phase::Done;
            return;
        }
        Match::LevelRunOptions run;
        run.bot = true;
        // a level lost before is played again with another seed, so a run moves on
        m_Attempt = level == m_LastLevelId ? m_Attempt + 1 : 0;
        m_LastLevelId = level;
        // Attempts 0 to 49 are played; the 50th repeat stops here and prints 50.
        if (m_Attempt >= kMostAttempts)
        {
            Print({{"autoplay", "level"}, {"level", level}, {"error", "lost every attempt"}, {"attempts", m_Attempt}});
            m_Phase = Phase::Done;
            return;
        }
        // Attempt 0 uses the level's own seed and attempt 2 adds 15838, so the same level and
        // attempt always give the same seed and a run can be repeated.
        run.botSeed = static_cast<uint32_t>(Match::DeveloperBotSeed(level) + 7919 * m_Attempt);
        // Has to come before RunLevel: it clears the continues of the previous level and puts the
        // buying hooks into run.
        BuyContinuesWhileAffordable(run, level);
        const Match::LevelRunResult result = Match::RunLevel(detail, level, run);
        // Kept in a member because the line is finished later: a refusal may add its code, and
        // EndLevel adds the balances before printing.
        m_LastLevel = {{"autoplay", "level"},
                       {"level", level},
                       {"outcome", Match::OutcomeName(result.outcome)},
                       {"stepsUsed", result.stepsUsed}};
        if (!m_Continues.empty())
        {
            nlohmann::ordered_json bought = nlohmann::ordered_json::array();
            for (const ContinueOffer& offer : m_Continues)
                bought.push_back({{"goods", offer.goodsId}, {"price", offer.price}});
            m_LastLevel["continues"] = bought;
        }
        const bool won = result.outcome == Match::LevelOutcome::Won;
        // A lost level is reported only when it bought continues: the server charges them.
        if ((!won && m_Continues.empty()) || Framework::HasCommunication() == nullptr)
        {
            // Nothing is sent, so the level does not count even if it was won without a server
            // connection.
            EndLevel(false);
            return;
        }
        // As the game does: the level's begin first, since the servers end only a begun level.
        Communication::BeginLevelRequestBean begin;
        begin.LevelId = level;
        // While unlimited lives run the game spends none (item 2001, as the on-device server holds it).
        const int64_t now = WallClock::UnixMillisecondsNow();
        begin.EnergyBuff = LocalServer::ServerModel::Instance().GetSpecialItemByID(2001, now) ? 1 : 0;
        Communication::EndLevelRequestBean request;
        request.LevelId = level;
        request.State = won ? 0 : 1;
        request.Coin = won ? result.bonusCoins : 0; // the servers check it against the level's table
        // The record as a played level sends it: its time, an empty log, the wheel's day and a
        // list of event data (empty: these runs play no live event's part).
        request.Time = now;
        request.LogInfo = Communication::LevelLogInfoRef{};
        request.ActivityData.emplace();
        request.Day = Collect::TurnPlateDay();
        // Set before the first request goes out. An answer arriving during the call would set
        // Town, and setting the waiting phase afterwards would overwrite it and leave the run
        // stuck.
        m_Phase = Phase::WaitLevelAnswer;
        // Shared by every request in the chain. The first refusal ends the chain, prints its code
        // and leaves the level uncounted; the run still goes on to the town.
        const auto refused = [this](int code)
        {
            m_LastLevel["code"] = code;
            EndLevel(false);
        };
        // Each request is sent from the success callback of the one before. With two continues the
        // order is begin, buy, use, buy, use, end, so the purchases fall inside the open level.
        Communication::ProtocolFacade::BeginLevel(
            begin,
            [this, request, refused, won](const Communication::BeginLevelResponseBean&)
            {
                SendContinues(
                    0, request.LevelId,
                    [this, request, refused, won]
                    {
                        // Passes true for a reported loss as well, so its charges are taken over,
                        // while won decides whether the level counts.
                        Communication::ProtocolFacade::EndLevel(
                            request, [this, won](const Communication::EndLevelResponseBean&) { EndLevel(true, won); },
                            refused);
                    },
                    refused);
            },
            refused);
    }

    // At an out-of-moves the bot buys the continue due, as long as the wallet holds its price
    // and a life is left to report a loss with (the server charges what a lost level bought too).
    void BuyContinuesWhileAffordable(Match::LevelRunOptions& run, int level)
    {
        // Cleared before the early return below. Otherwise a level without hooks would report the
        // continues of the level before it.
        m_Continues.clear();
        m_WantContinue = false;
        const LocalServer::ServerModel& server = LocalServer::ServerModel::Instance();
        const int64_t now = WallClock::UnixMillisecondsNow();
        // One of three conditions is enough: level 1, the unlimited lives item, or at least one
        // energy held by the on-device server.
        const bool lifeLeft = level == 1 || server.GetSpecialItemByID(2001, now) ||
                              (server.ServerUserInfoValue && server.ServerUserInfoValue->Energy >= 1);
        // Without the hooks the bot takes its first out-of-moves as a loss, and with no continues
        // recorded PlayLevel does not report it.
        if (!lifeLeft || Framework::HasCommunication() == nullptr) return;
        // A running balance for this level only. The real purchases are sent after the level, so
        // the player's coins do not fall while it is played. From 2500 coins, continues at 900 and
        // 1200 leave 1600 and then 400, and the next one is declined if it costs more.
        m_Wallet = UserInfoModel::Instance().Coin;
        run.prepareHelper = [this](Match::LevelHelperBridge& helper)
        {
            helper.AnswerNoStepPanel = [this](int)
            {
                // The list size plus one is the number of the continue now due: 1 while nothing
                // has been bought, 3 after two purchases.
                const std::optional<ContinueOffer> offer = ContinueOfferAt(static_cast<int>(m_Continues.size()) + 1);
                if (!offer || offer->goodsId == 0 || m_Wallet < offer->price) return false;
                m_Wallet -= offer->price;
                m_Continues.push_back(*offer);
                // The purchase is only noted here. The extra steps follow from onFrame, once the
                // game has reached the state that can take them.
                m_WantContinue = true;
                return true;
            };
        };
        run.onFrame = [this](Match::MatchThreeGame& game, int)
        {
            Match::BoardContext& board = game.Context();
            // Waits for all three: a continue bought, the game in its failed period, and the board
            // still short of steps.
            if (!m_WantContinue || game.CurrentPeriodName() != "FailedPeriod" || !board.IsStepNotEnough()) return;
            // Cleared before the event fires, so one purchase adds steps once even if handling the
            // event leads back here or the failed period lasts several frames.
            m_WantContinue = false;
            board.Events()->FireNow(nullptr, MatchGameEventArgs::Create(
                                                 static_cast<int>(MatchGameEventArgs::OperationType::AddStep), -1, -1));
        };
    }

    // Each continue as the losing screen buys it: the goods, then the +5 used in the open level.
    void SendContinues(size_t i, int32_t level, std::function<void()> done, std::function<void(int)> refused)
    {
        // Also the way out for a level without continues: the first call, with i = 0, goes
        // straight to done.
        if (i >= m_Continues.size())
        {
            done();
            return;
        }
        // Price is not sent, only the goods row and a count of 1, so the local price served just
        // to decide whether to buy.
        Communication::BuyRequestBean buy;
        buy.GoodsId = m_Continues[i].goodsId;
        buy.Num = 1;
        buy.Time = WallClock::UnixMillisecondsNow();
        Communication::ProtocolFacade::Buy(
            buy,
            [this, i, level, done, refused](const Communication::BuyResponseBean&)
            {
                Communication::UseItemsRequestBean use;
                use.LevelId = level;
                use.Items = std::vector<int32_t>{Constant::RebirthGift};
                use.Time = WallClock::UnixMillisecondsNow();
                // The next continue starts only when this use is accepted, so purchases never
                // overlap and i always names the one in progress.
                Communication::ProtocolFacade::UseItems(
                    use,
                    [this, i, level, done, refused](const Communication::UseItemsResponseBean&)
                    { SendContinues(i + 1, level, done, refused); },
                    refused);
            },
            refused);
    }

    // The single exit of a level, whether skipped, refused or answered. A refusal or an unsent
    // level leaves won at its default of false.
    void EndLevel(bool reported, bool won = false)
    {
        // Has to run before the fields below are filled, since they print the player's coins and
        // level. If the server then holds level 12 as won, the line shows 13 and the next
        // PlayLevel starts there.
        if (reported) TakeServerWallet();
        if (reported && won) ++m_Played;
        m_LastLevel["reported"] = reported;
        m_LastLevel["coins"] = UserInfoModel::Instance().Coin;
        m_LastLevel["taskCoins"] = UserInfoModel::Instance().TaskCoin;
        m_LastLevel["topLevel"] = UserInfoModel::Instance().TopLevel;
        Print(m_LastLevel);
        m_Phase = Phase::Town;
    }

    void FinishNext()
    {
        // A chapter reward goes before tasks. One request is made per call; success returns to
        // Town and looks again, so the town is left only when nothing can be claimed or paid for,
        // or after a refusal.
        if (TaskMgr::CanGetChapterReward())
        {
            // Noted before the claim, because a successful one may move the model to the next
            // split or chapter and the printed line shows both sides.
            m_Chapter = TaskModel::Instance().m_ChapterId;
            m_Split = TaskModel::Instance()._mSplitId;
            m_Phase = Phase::WaitChapter;
            TaskMgr::ChapterReward(m_Chapter);
            return;
        }
        for (const DRTask* task : TaskMgr::GetTaskList())
        {
            // The first affordable task in list order is taken, so a dear task at the front does
            // not block a cheaper one behind it.
            if (!Affordable(*task)) continue;
            m_Task = task->Id();
            // The task id, its unlocks and the phase are set before the request, because
            // OnTaskFinish ignores an event that does not match them.
            m_Unlocks = TaskModel::Instance().GetUnLockList(m_Task);
            m_Phase = Phase::WaitTask;
            TaskMgr::FinishTask(m_Task);
            return;
        }
        m_Phase = Phase::Level;
    }

    void OnTaskFinish(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        const auto& finish = static_cast<const TaskFinishEventArg&>(e);
        // Events for another task, or arriving in another phase, are not this run's answer and
        // must not move the phase.
        if (m_Phase != Phase::WaitTask || finish.nTaskId != m_Task) return;
        const DRTask* task = DataTableUtility::GetTaskConfigById(m_Task);
        TaskModel& model = TaskModel::Instance();
        model.AnimPlayFinish(m_Task); // the panel would play its finish now
        Print({{"autoplay", "task"},
               {"task", m_Task},
               {"success", finish.isSuccess},
               {"costs", task ? Costs(*task) : nlohmann::ordered_json::array()},
               {"unlocks", m_Unlocks},
               {"chapter", model.m_ChapterId},
               {"split", model._mSplitId},
               {"taskCoins", UserInfoModel::Instance().TaskCoin}});
        // The chapter is stored with the task because the server check needs it to tell a finished
        // chapter from the current one.
        if (finish.isSuccess && task) m_ShownTasks.push_back({m_Task, task->ChapterID()});
        // a refused finish would be asked again for ever: stop looking in this town visit
        m_Phase = finish.isSuccess ? Phase::Town : Phase::Level;
    }

    void OnChapterReward(Platform::EventSender, const Platform::EventArgsBase& e)
    {
        // A claim that this run did not ask for is ignored, so m_Chapter and m_Split below belong
        // to this reward.
        if (m_Phase != Phase::WaitChapter) return;
        const auto& reward = static_cast<const ChapterRewardEventArgs&>(e);
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        if (reward.SingleArrayItemInfoRefs)
            for (const SingleArrayItemInfoRef& cell : *reward.SingleArrayItemInfoRefs)
                cells.push_back({{"item", cell.itemId}, {"num", cell.num}});
        Print({{"autoplay", "chapter"},
               {"chapter", m_Chapter},
               {"split", m_Split},
               {"success", reward.isSuccess},
               {"rewards", cells},
               {"nextChapter", TaskModel::Instance().m_ChapterId},
               {"nextSplit", TaskModel::Instance()._mSplitId}});
        if (reward.isSuccess) m_ShownChapters.push_back({m_Chapter, m_Split});
        // As with tasks, a refusal leaves the town, since the reward would still be claimable and
        // be asked for on every frame.
        m_Phase = reward.isSuccess ? Phase::Town : Phase::Level;
    }

    // Against a game server the run ends with what it answers: the cached requests are sent,
    // then its "init" is compared with what this run showed as done.
    void AskServer()
    {
        const LoginModel* login = LoginModel::HasInstance() ? &LoginModel::Instance() : nullptr;
        // Offline there is nothing to compare with, so the run ends without a server line and with
        // the exit code unchanged.
        if (Framework::HasCommunication() == nullptr || login == nullptr || !login->IsOnlineMode())
        {
            Finish();
            return;
        }
        // Leaves Done before the requests start; otherwise Step would call AskServer again on each
        // frame until the answer came.
        m_Phase = Phase::WaitServer;
        SyncManager::Instance().ProtocolSync(
            [this]
            {
                Communication::ProtocolFacade::Init(
                    Communication::InitRequestBean{},
                    [this](const Communication::InitResponseBean& init) { CompareWithServer(init); },
                    [this](int code) { ServerUnreadable("init", code); });
            },
            [this](int code) { ServerUnreadable("sync", code); });
    }

    void ServerUnreadable(const char* step, int code)
    {
        // Names the step that failed, sync or init, and counts as disagreement, so an unanswered
        // check cannot pass as success.
        Print({{"autoplay", "server"}, {"step", step}, {"code", code}, {"agrees", false}});
        g_ExitCode = 1;
        Finish();
    }

    void CompareWithServer(const Communication::InitResponseBean& init)
    {
        const UserInfoModel& user = UserInfoModel::Instance();
        // An absent user or chapter reads as 0, so whatever the run earned or finished then shows
        // up as a difference.
        const int32_t coins = init.User ? init.User->Coin : 0;
        const int32_t taskCoins = init.User ? init.User->TaskCoin : 0;
        const int32_t chapter = init.Chapter ? init.Chapter->ChapterId : 0;
        const int32_t split = init.Chapter ? init.Chapter->Split : 0;
        auto taskHeld = [&](int32_t id, int32_t taskChapter)
        {
            // For a task of chapter 4, a server at chapter 5 holds it, since that chapter is
            // behind it. A server at chapter 3 does not, and at chapter 4 the task must be listed
            // with status 1.
            if (chapter > taskChapter) return true;
            if (chapter < taskChapter || !init.Chapter || !init.Chapter->TaskStatus) return false;
            for (const auto& status : *init.Chapter->TaskStatus)
                if (status && status->Id == id && status->Status == 1) return true;
            return false;
        };
        nlohmann::ordered_json refused = nlohmann::ordered_json::array();
        for (const auto& [id, taskChapter] : m_ShownTasks)
            if (!taskHeld(id, taskChapter)) refused.push_back({{"task", id}});
        for (const auto& [shownChapter, shownSplit] : m_ShownChapters)
            if (chapter < shownChapter || (chapter == shownChapter && split <= shownSplit))
                refused.push_back({{"chapter", shownChapter}, {"split", shownSplit}});
        // Balances must match exactly and nothing may be refused; the line prints both sides so
        // the difference can be read from it.
        const bool agrees = refused.empty() && coins == user.Coin && taskCoins == user.TaskCoin;
        Print({{"autoplay", "server"},
               {"coins", coins},
               {"deviceCoins", user.Coin},
               {"taskCoins", taskCoins},
               {"deviceTaskCoins", user.TaskCoin},
               {"chapter", chapter},
               {"split", split},
               {"refused", refused},
               {"agrees", agrees}});
        if (!agrees) g_ExitCode = 1;
        Finish();
    }

    void Finish()
    {
        // The loop is stopped and the handlers are removed before the quit request, so no further
        // frame or event reaches the finished run. Handle 0 means no loop.
        if (m_Loop != 0) TimerMgr::Stop(m_Loop);
        m_Loop = 0;
        if (Platform::EventComponent* events = Framework::HasEvent()) events->UnsubscribeAll(this);
        m_Engine.RequestQuit();
    }

    // Held by reference, so the engine has to outlive the run.
    Platform::Engine& m_Engine;
    int m_Levels = 0;
    // Counts reported wins only, which is what the requested number of levels is measured against.
    int m_Played = 0;
    int m_WaitFrames = 0;
    int m_LastLevelId = 0;
    int m_Attempt = 0;
    static constexpr int kMostAttempts = 50; // a level the bot cannot win ends the run
    Phase m_Phase = Phase::WaitLogin;
    RoutineHandle m_Loop = 0;
    int m_Task = -1;
    std::vector<int> m_Unlocks;
    int m_Chapter = 0;
    int m_Split = 0;
    nlohmann::ordered_json m_LastLevel;
    std::vector<ContinueOffer> m_Continues; // bought in the level just played
    bool m_WantContinue = false;
    int64_t m_Wallet = 0;
    std::vector<std::pair<int32_t, int32_t>> m_ShownTasks;    // (task, its chapter) shown as finished
    std::vector<std::pair<int32_t, int32_t>> m_ShownChapters; // (chapter, split) shown as claimed
};

// Owns the run beyond StartAutoPlay, because the frame loop, event subscriptions and server
// callbacks hold its raw pointer.
std::unique_ptr<AutoPlayRun> g_Run;
} // namespace

bool ParseAutoPlayOption(const std::vector<std::string>& args, size_t& i, int& levels, std::string& error)
{
    // False means the argument is not this option and the caller should try others. True means it
    // was recognised, even when error is set, so the caller has to look at error too. levels
    // changes only on success.
    if (args[i] != "--autoplay") return false;
    if (i + 1 >= args.size())
    {
        error = "--autoplay needs a number of levels";
        return true;
    }
    // Moves i onto the number, so the caller's loop does not take it for an option of its own.
    const std::string& text = args[++i];
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not a digit, so the end test rejects "12x".
    // A number too large for int is caught by ec, and "-3" parses but fails the range.
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 10000)
    {
        error = "--autoplay takes a number of levels from 1 to 10000, not \"" + text + "\"";
        return true;
    }
    levels = value;
    return true;
}

int AutoPlayExitCode()
{
    return g_ExitCode;
}

void StartAutoPlay(Platform::Engine& engine, int levels)
{
    // Call this once per process: a second call would destroy the first run while callbacks may
    // still point to it. The object is stored before Begin, so its address is final when the
    // handlers are bound.
    g_Run = std::make_unique<AutoPlayRun>(engine, levels);
    g_Run->Begin();
}
} // namespace Orvik::App
