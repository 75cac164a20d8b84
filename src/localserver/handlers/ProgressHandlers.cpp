#include "localserver/handlers/ProgressHandlers.h"

#include "localserver/ServerTime.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::LocalServer
{
using namespace Communication;

namespace
{
// 1001 to 1004 raise the wallet (lives without the cap).
bool AddCurrency(ServerUserInfo& user, int32_t id, int64_t num)
{
    switch (id)
    {
    case 1001:
        AddClamped(user.Coin, num);
        return true;
    case 1002:
        AddClamped(user.TaskCoin, num);
        return true;
    case 1003:
        AddClamped(user.Diamond, num);
        return true;
    case 1004:
        AddClamped(user.Energy, num);
        return true;
    default:
        return false;
    }
}
// The markers of what the finish unlocked, kept with the player so they survive a restart;
// the lists the request carries are not trusted.
void AddUnlockBots(ServerUserInfo& user, const ServerWorld& world, int32_t taskId, int32_t chapter, int32_t finished)
{
    const auto bots = world.TaskUnlockBots(taskId, chapter, finished);
    if (bots.empty()) return;
    if (!user.Bot) user.Bot = std::make_shared<BotRef>();
    for (const auto& [kind, id] : bots)
    {
        std::optional<std::vector<int32_t>>* list = kind == 0   ? &user.Bot->RoleBot
                                                    : kind == 1 ? &user.Bot->PhotoBot
                                                    : kind == 2 ? &user.Bot->DramaBot
                                                    : kind == 3 ? &user.Bot->TriviaBot
                                                                : nullptr;
        if (list == nullptr) continue;
        if (!*list) list->emplace();
        if (std::find((*list)->begin(), (*list)->end(), id) == (*list)->end()) (*list)->push_back(id);
    }
}
} // namespace

// A task already done is answered without charging again.
MessageAnswer C2X_TaskFinish::Answer(const FinishTaskRequestBean& request, MessageContext& context)
{
    const std::optional<TaskRow> task = context.world.Task(request.TaskId);
    if (!task) return MessageAnswer::Failure(Code(eMessageCode::ConfigError));
    ServerUserInfo& user = UserPart(context.model);
    auto& statuses = TaskPart(context.model).TaskStatus;
    auto entry =
        std::find_if(statuses.begin(), statuses.end(), [&](const ServerTaskStatus& s) { return s.Id == task->Id; });
    if (entry != statuses.end() && entry->Status == 1) return MessageAnswer::Success(FinishTaskResponseBean{});
    int64_t coin = 0, taskCoin = 0, diamond = 0;
    for (const SingleArrayItemInfoRef& cell : task->Item)
    {
        if (cell.itemId == 1001 && user.Coin < (coin += cell.num))
            return MessageAnswer::Failure(Code(eMessageCode::GoldNotEnough));
        if (cell.itemId == 1002 && user.TaskCoin < (taskCoin += cell.num))
            return MessageAnswer::Failure(Code(eMessageCode::TaskCoinNotEnough));
        if (cell.itemId == 1003 && user.Diamond < (diamond += cell.num))
            return MessageAnswer::Failure(Code(eMessageCode::DiamondNotEnough));
    }
    AddClamped(user.Coin, -coin);
    AddClamped(user.TaskCoin, -taskCoin);
    AddClamped(user.Diamond, -diamond);
    if (entry != statuses.end())
        entry->Status = 1;
    else
        statuses.push_back({task->Id, 1});
    AddUnlockBots(user, context.world, task->Id, TaskPart(context.model).ChapterId,
                  static_cast<int32_t>(std::count_if(statuses.begin(), statuses.end(),
                                                     [](const ServerTaskStatus& s) { return s.Status == 1; })));
    return MessageAnswer::Success(FinishTaskResponseBean{});
}

// The rewards are those of the Chapter table's row for the chapter and the stage being
// claimed, not the list the request carries.
MessageAnswer C2X_ChapterReward::Answer(const ChapterRewardRequestBean& request, MessageContext& context)
{
    ServerModel& model = context.model;
    ServerUserInfo& user = UserPart(model);
    ServerTaskInfo& task = TaskPart(model);
    ItemPart(model);
    std::optional<ItemCells> reward;
    for (ChapterRow& row : context.world.Chapters())
        if (row.Chapter == task.ChapterId && row.Split == task.ChapterSplit)
        {
            reward = std::move(row.Reward);
            break;
        }
    if (!reward) return MessageAnswer::Failure(Code(eMessageCode::ConfigError));
    // The stage pays only once its own paid tasks are all finished, and the last stage is
    // the table's, not the one the request names.
    const std::vector<TaskRow> chapterTasks = context.world.ChapterTasks(task.ChapterId);
    for (const TaskRow& row : chapterTasks)
    {
        if (row.TaskType != 1 || row.SplitTask != task.ChapterSplit) continue;
        const bool done = std::any_of(task.TaskStatus.begin(), task.TaskStatus.end(),
                                      [&](const ServerTaskStatus& s) { return s.Id == row.Id && s.Status == 1; });
        if (!done)
        {
            Platform::Log::Error("C2X_ChapterReward error: task {0} of chapter {1} stage {2} is not finished", row.Id,
                                 task.ChapterId, task.ChapterSplit);
            return MessageAnswer::Failure(Code(eMessageCode::LogicError));
        }
    }
    int32_t maxSplit = 0;
    for (const ChapterRow& row : context.world.Chapters())
        if (row.Chapter == task.ChapterId) maxSplit = std::max(maxSplit, row.Split);
    if (request.MaxSplit != maxSplit)
        Platform::Log::Warning("C2X_ChapterReward: the request's last stage {0} is not the table's {1}",
                               request.MaxSplit, maxSplit);
    if (task.ChapterSplit >= maxSplit)
    {
        task.ChapterId += 1;
        task.ChapterSplit = 0;
        const std::vector<TaskRow> next = context.world.ChapterTasks(task.ChapterId);
        if (!next.empty())
        {
            task.TaskStatus.clear();
            for (const TaskRow& row : next)
                task.TaskStatus.push_back({row.Id, 0});
        }
    }
    else
        task.ChapterSplit += 1;
    for (const SingleArrayItemInfoRef& cell : *reward)
    {
        if (AddCurrency(user, cell.itemId, cell.num)) continue;
        if (ItemClass(cell.itemId) == '2')
            model.AddSpecialItem(cell.itemId, WindowFromNow(context.nowMs, cell.second), context.nowMs);
        else
            model.AddCommonItem({cell.itemId, cell.num});
    }
    return MessageAnswer::Success(ChapterRewardResponseBean{});
}

// The day and its rewards come from the server's own record and Sign table; the request's
// rewards are ignored. One claim per local date: a second one, a claim dated before the last
// (clock set back) or a day out of turn is refused with a code, so the caller always hears.
MessageAnswer C2X_SignReward::Answer(const SignRequestBean& request, MessageContext& context)
{
    ServerModel& model = context.model;
    ServerSignInfo& sign = SignPart(model);
    ServerUserInfo& user = UserPart(model);
    ItemPart(model);
    const std::string today = LocalDateText(context.nowMs);
    if (sign.SignTime && !sign.SignTime->empty() && *sign.SignTime >= today)
        return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    const int32_t day = sign.Day >= 1 && sign.Day < 7 ? sign.Day + 1 : 1;
    if (request.Day != day) return MessageAnswer::Failure(Code(eMessageCode::LogicError));
    const std::optional<ItemCells> rewards = context.world.SignRewards(day);
    if (!rewards || rewards->empty()) return MessageAnswer::Failure(Code(eMessageCode::ConfigError));
    sign.Day = day;
    sign.SignTime = today;
    for (const SingleArrayItemInfoRef& cell : *rewards)
    {
        if (AddCurrency(user, cell.itemId, cell.num)) continue;
        if (cell.itemId >= 2000 && cell.itemId <= 2999)
            model.AddSpecialItem(cell.itemId, WindowFromNow(context.nowMs, cell.second), context.nowMs);
        else
            model.AddCommonItem({cell.itemId, cell.num});
    }
    return MessageAnswer::Success(SignResponseBean{});
}

// With the mini-game table read, the stored list follows it: an id the table does not hold is
// refused, a game is opened (0) before it is skipped (1) or completed (2), once, and a game
// played stays played (the client opens every unlocked game again after each won level). The
// reward comes with the game's won level ("endLevel"), once; this request pays nothing.
MessageAnswer C2X_MiniGame::Answer(const MiniGameRequestBean& request, MessageContext& context)
{
    constexpr int32_t Open = 0;
    constexpr int32_t Completed = 2;
    auto& list = MiniGamePart(context.model).MiniGameList;
    const auto count =
        std::count_if(list.begin(), list.end(), [&](const MiniGameRef& m) { return m.Id == request.Id; });
    if (count > 1) throw std::runtime_error("mini-game " + std::to_string(request.Id) + " is listed twice");
    const auto table = context.world.MiniGames();
    if (!table.empty())
    {
        const bool known =
            std::any_of(table.begin(), table.end(), [&](const auto& row) { return row.first == request.Id; });
        const auto stored =
            std::find_if(list.begin(), list.end(), [&](const MiniGameRef& m) { return m.Id == request.Id; });
        const std::optional<int32_t> was = stored != list.end() ? std::optional<int32_t>(stored->Status) : std::nullopt;
        if (!known || request.Status < Open || request.Status > Completed)
        {
            Platform::Log::Warning("miniGame: game {0} with status {1} is not one of the table's; refused", request.Id,
                                   request.Status);
            return MessageAnswer::Failure(Code(eMessageCode::LogicError));
        }
        if (request.Status == Open && was && *was != Open)
        {
            Platform::Log::Info("miniGame: game {0} was played (status {1}); it is not opened again", request.Id, *was);
            return MessageAnswer::Success(MiniGameResponseBean{});
        }
        if (request.Status != Open && was != Open)
        {
            Platform::Log::Warning("miniGame: game {0} goes to status {1} from {2}; only an open game ends, once",
                                   request.Id, request.Status, was ? std::to_string(*was) : std::string("none"));
            return MessageAnswer::Failure(Code(eMessageCode::LogicError));
        }
    }
    if (request.Rewards && !request.Rewards->empty())
        Platform::Log::Warning("miniGame: game {0} names rewards; its won level pays them, so they are not paid here",
                               request.Id);
    if (count == 0)
        list.push_back({request.Id, request.Status});
    else
        for (MiniGameRef& m : list)
            if (m.Id == request.Id) m.Status = request.Status;
    return MessageAnswer::Success(MiniGameResponseBean{});
}

MessageAnswer C2X_ClearBot::Answer(const ClearBotRequestBean& request, MessageContext& context)
{
    ServerUserInfo& user = UserPart(context.model);
    if (!user.Bot) throw std::runtime_error("no bot record");
    std::optional<std::vector<int32_t>>* list = nullptr;
    switch (request.Type)
    {
    case 0:
        list = &user.Bot->RoleBot;
        break;
    case 1:
        list = &user.Bot->PhotoBot;
        break;
    case 2:
        list = &user.Bot->DramaBot;
        break;
    case 3:
        // A watched catch-up cutscene is no longer unwatched: kept so, its count stays down
        // after a restart. No list yet means nothing is marked.
        if (!user.Bot->TriviaBot) return MessageAnswer::Success(ClearBotResponseBean{});
        list = &user.Bot->TriviaBot;
        break;
    default:
        return MessageAnswer::Success(ClearBotResponseBean{});
    }
    if (!*list) throw std::runtime_error("no bot list of type " + std::to_string(request.Type));
    auto it = std::find((*list)->begin(), (*list)->end(), request.BotId);
    if (it != (*list)->end()) (*list)->erase(it);
    return MessageAnswer::Success(ClearBotResponseBean{});
}
} // namespace Orvik::LocalServer
