/*
 * Carries the running board's calls to the level flow and keeps the session's own records in step.
 * A call goes straight to the current helper, through the Level::LevelHelperBridge singleton, or
 * to the Match base first and then to the singleton or helper. The base runs first for moves,
 * fails, refreshes and collected pieces, so the session's records do not depend on a helper being
 * there. The helper is looked up anew on each call and may be null; the target reads then give
 * None. Goods rows, star coins and sounds come from the framework's components instead.
 */
#include "level/SessionLevelHelper.h"

#include "config/datatable/rows/DRBasic.h"
#include "config/datatable/rows/DRGoods.h"
#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "level/minigame/MiniGameLevelHelper.h"
#include "match/model/BoardContext.h"
#include "platform/core/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SoundComponent.h"
#include "ui/core/UGUIComponent.h"

#include <charconv>

namespace Orvik::Level
{

// Copies the game type, helper type and chosen boosters once, so the helper must already be
// current when the session is made. Boosters added to the helper afterwards do not reach this
// PropsDic. Without a helper, HelperType and PropsDic keep what the base gave them.
SessionLevelHelper::SessionLevelHelper(Match::ReplayExecutor& replay, const ILevelClock* clock)
    : Match::LevelHelperBridge(replay), m_Clock(clock)
{
    if (Platform::EventComponent* events = Framework::HasEvent()) m_PanelEvents.Attach(*events);
    // The Level:: qualifier is needed: inside this class the bare name LevelHelperBridge means the
    // Match base.
    auto& bridge = Level::LevelHelperBridge::Instance();
    MatchGameType = bridge.MatchGameType;
    if (LevelHelperBase* helper = Helper())
    {
        HelperType = helper->GetHelperType();
        // The boosters chosen on the start panel reach the board's first-props step.
        for (const auto& [id, count] : helper->PropsDic)
            PropsDic[id] = count;
    }
}

// The target is read from the context after the open call, so a value set during that call is the
// one the helper gets.
void SessionLevelHelper::OpenGameUI(Match::BoardContext& context)
{
    Level::LevelHelperBridge::Instance().OpenGameUI(context);
    if (LevelHelperBase* helper = Helper()) helper->ActivityTargetType = context.ActivityTarget;
}

// The board passes no time, so the moment of this call is stamped here from the session's clock.
void SessionLevelHelper::SetEndBonusTime()
{
    if (LevelHelperBase* helper = Helper()) helper->SetEndBonusTime(Now());
}

void SessionLevelHelper::SetStartBonusTime()
{
    if (LevelHelperBase* helper = Helper()) helper->SetStartBonusTime(Now());
}

void SessionLevelHelper::BonusIsContinue(bool flag)
{
    if (LevelHelperBase* helper = Helper()) helper->BonusIsContinue(flag);
}

void SessionLevelHelper::SetBonusCoinAndTask(int coinNum, int taskNum)
{
    Match::LevelHelperBridge::SetBonusCoinAndTask(coinNum, taskNum);
    Level::LevelHelperBridge::Instance().SetBonusCoinAndTask(coinNum, taskNum);
}

// State 0 is Won and 2 is NoMatch; any other value counts as Failed, so 1 and 3 read the same.
void SessionLevelHelper::QuitAndSuccessGame(int gameState, int coin, const std::function<void()>& successAction)
{
    // Recorded before the bridge call, so code that runs inside that call already finds the
    // outcome set.
    SetOutcome(gameState == 0 ? Match::LevelOutcome::Won
                              : (gameState == 2 ? Match::LevelOutcome::NoMatch : Match::LevelOutcome::Failed));
    Level::LevelHelperBridge::Instance().QuitAndSuccessGame(gameState, coin, successAction);
}

void SessionLevelHelper::OpenPassLevelPanel()
{
    Level::LevelHelperBridge::Instance().OpenPassLevelPanel();
}

void SessionLevelHelper::OpenTryAgainPanel()
{
    Level::LevelHelperBridge::Instance().OpenTryAgainPanel();
}

// A true answer from AnswerNoStepPanel leaves the outcome as it was. With no answerer, or a false
// answer, Failed is recorded before the panel opens.
void SessionLevelHelper::OpenNoStepPanel(int count)
{
    // A headless stand-in may answer the panel itself; otherwise the panel opens.
    if (AnswerNoStepPanel && AnswerNoStepPanel(count)) return;
    SetOutcome(Match::LevelOutcome::Failed);
    Level::LevelHelperBridge::Instance().OpenNoStepPanel(count);
}

void SessionLevelHelper::OpenNoMatchLevelPanel()
{
    SetOutcome(Match::LevelOutcome::NoMatch);
    Level::LevelHelperBridge::Instance().OpenNoMatchLevelPanel();
}

void SessionLevelHelper::OpenBalanceFail()
{
    Level::LevelHelperBridge::Instance().OpenBalanceFail();
}

Constant::LevelTargetType SessionLevelHelper::GetActivityTargetType() const
{
    LevelHelperBase* helper = Helper();
    return helper ? helper->GetActivityTargetType() : Constant::LevelTargetType::None;
}

Constant::LevelTargetType SessionLevelHelper::GetRankTargetType() const
{
    LevelHelperBase* helper = Helper();
    return helper ? helper->GetRankTargetType() : Constant::LevelTargetType::None;
}

Constant::LevelTargetType SessionLevelHelper::GetLimitActivityTargetType() const
{
    LevelHelperBase* helper = Helper();
    return helper ? helper->GetLimitActivityTargetType() : Constant::LevelTargetType::None;
}

bool SessionLevelHelper::IsGuideState() const
{
    return Level::LevelHelperBridge::Instance().IsGuideState();
}

bool SessionLevelHelper::IsTileCanClick(const Match::Int2& cell) const
{
    return Level::LevelHelperBridge::Instance().IsTileCanClick(cell);
}

// The base hears of the move first and regardless of a helper; the level flow hears of it only
// while a helper is current.
void SessionLevelHelper::Move(int index1, int index2)
{
    Match::LevelHelperBridge::Move(index1, index2);
    if (Helper()) Level::LevelHelperBridge::Instance().Move(index1, index2);
}

void SessionLevelHelper::AddFailedCount()
{
    Match::LevelHelperBridge::AddFailedCount();
    if (Helper()) Level::LevelHelperBridge::Instance().AddFailedCount();
}

// Without a helper the base alone decides whether the step may run.
bool SessionLevelHelper::CheckCanEnterFirstProps()
{
    if (!Helper()) return Match::LevelHelperBridge::CheckCanEnterFirstProps();
    // The session's own mark follows the helper's, so both say the step has run.
    const bool run = Level::LevelHelperBridge::Instance().CheckCanEnterFirstProps();
    // Only raises the mark: a false answer leaves an earlier true in place.
    if (run) IsEnterFirstProps = true;
    return run;
}

void SessionLevelHelper::ReBackItem(const std::vector<Constant::ExploderType>& types)
{
    if (Helper()) Level::LevelHelperBridge::Instance().ReBackItem(types);
}

// The bridge call has no parameter for the request id, so the id travels in the helper's
// UseRequestId and must be set before the call. There is one slot, so a second use overwrites the
// first id. Without a helper nothing is sent.
void SessionLevelHelper::UsePropItem(const std::vector<int>& props, uint64_t requestId)
{
    LevelHelperBase* helper = Helper();
    if (!helper) return;
    helper->UseRequestId = requestId;
    Level::LevelHelperBridge::Instance().UsePropItem(props, nullptr);
}

void SessionLevelHelper::SetIsUseProp(bool flag)
{
    if (LevelHelperBase* helper = Helper()) helper->SetIsUseProp(flag);
}

void SessionLevelHelper::SetIsUseBuffProps(bool flag)
{
    if (LevelHelperBase* helper = Helper()) helper->SetIsUseBuffProps(flag);
}

void SessionLevelHelper::AddRefreshCount()
{
    Match::LevelHelperBridge::AddRefreshCount();
    if (Helper()) Level::LevelHelperBridge::Instance().AddRefreshCount();
}

void SessionLevelHelper::GetItemTrack(int id, int scene, int source, int count, int limit)
{
    if (LevelHelperBase* helper = Helper()) helper->GetItemTrack(id, scene, source, count, limit);
}

void SessionLevelHelper::ItemUseTrack(int id, int useType, int limit)
{
    if (LevelHelperBase* helper = Helper()) helper->ItemUseTrack(id, useType, limit);
}

// Not the same as ItemUseTrack, which takes an item id and goes to the helper alone. This one
// takes a type and an index and is passed to the base as well.
void SessionLevelHelper::UseItemTrack(int type, int index)
{
    Match::LevelHelperBridge::UseItemTrack(type, index);
    if (Helper()) Level::LevelHelperBridge::Instance().UseItemTrack(type, index);
}

int SessionLevelHelper::GetFirstBuffNum() const
{
    // A replay places what its record holds.
    if (IsReplayMode() || !Helper()) return Match::LevelHelperBridge::GetFirstBuffNum();
    return Level::LevelHelperBridge::Instance().GetFirstBuffNum();
}

int SessionLevelHelper::GetPassLevelStar() const
{
    return PassLevelStar();
}

// HelperType is the constructor's copy, not a fresh read from the helper. For other types the
// answer is true only while the UI component exists and GameView is open, so a run without UI
// answers false.
bool SessionLevelHelper::ScreenAnswersBonus() const
{
    // The mini-game has no bonus show; its screen never answers one.
    if (HelperType == Match::LevelHelperType::Cooking) return false;
    const UGUIComponent* ui = Framework::HasUGUI();
    return ui != nullptr && ui->IsOpenView(UIName::GameView);
}

// The cast gives null both for no helper and for a helper of another kind, so either answers
// false. A mini-game helper must also have its MiniGameAniModel set.
bool SessionLevelHelper::KitchenAnswersFinish() const
{
    const auto* mini = dynamic_cast<const MiniGameLevelHelperBase*>(Helper());
    return mini != nullptr && mini->MiniGameAniModel != nullptr;
}

// Each piece is tallied twice, in the base and in the current helper's map. The number adds to the
// key's entry rather than replacing it: 2 and then 3 raise it by 5. The rank and limit versions
// work the same way on their own maps.
void SessionLevelHelper::AddActivityChess(Constant::LevelTargetType key, int num)
{
    Match::LevelHelperBridge::AddActivityChess(key, num);
    if (LevelHelperBase* helper = Helper()) helper->ActivityChessMap[key] += num;
}

void SessionLevelHelper::AddRankChess(Constant::LevelTargetType key, int num)
{
    Match::LevelHelperBridge::AddRankChess(key, num);
    if (LevelHelperBase* helper = Helper()) helper->RankChessMap[key] += num;
}

void SessionLevelHelper::AddLimitActivityChess(Constant::LevelTargetType key, int num)
{
    Match::LevelHelperBridge::AddLimitActivityChess(key, num);
    if (LevelHelperBase* helper = Helper()) helper->LimitActivityChessMap[key] += num;
}

int SessionLevelHelper::TryAgainCountNoAD() const
{
    return Helper() ? Level::LevelHelperBridge::Instance().TryAgainCountNoAD() : 0;
}

// Builds a new list on each call. A missing component or table gives an empty list.
std::vector<Match::GoodsGiftRow> SessionLevelHelper::GetGoodsRows() const
{
    std::vector<Match::GoodsGiftRow> rows;
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRGoods>() : nullptr;
    if (table == nullptr) return rows;
    for (const DRGoods* row : table->GetAllDataRows())
    {
        Match::GoodsGiftRow gift;
        gift.Type = row->Type();
        // Item() may be null; such a row is still added, with its type and no items.
        if (row->Item())
            for (const SingleArrayItemInfoRef& item : *row->Item())
                gift.Item.emplace_back(item.itemId, item.num);
        rows.push_back(std::move(gift));
    }
    return rows;
}

Match::Vector3 SessionLevelHelper::GetTargetUIPos(Constant::LevelTargetType type) const
{
    return Helper() ? Level::LevelHelperBridge::Instance().GetTargetUIPos(type) : Match::Vector3{};
}

void SessionLevelHelper::StopAllSounds()
{
    // The "Sound" group only: the music plays on into the won panel.
    if (Platform::SoundComponent* sound = Framework::HasSound()) sound->StopAllLoadedSounds("Sound");
}

// Without a sound component the call is silently dropped.
void SessionLevelHelper::PlaySound(int soundId)
{
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, soundId);
}

int PassLevelStar()
{
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRBasic>() : nullptr;
    if (table == nullptr) return 0;
    // The last row of the key counts.
    const DRBasic* found = nullptr;
    // The loop runs to the end instead of stopping at a match, so a later row with the same key
    // replaces an earlier one.
    for (const DRBasic* row : table->GetAllDataRows())
        if (row->Key() == "pass_level_star") found = row;
    if (found == nullptr) return 0;
    const std::string& text = found->Value();
    int value = 0;
    // from_chars stops at the first character that does not fit, so the end pointer is checked
    // too: "12" gives 12, while "12a" stops at the a and is refused. Empty text, a leading space
    // and a number too large for int set ec. "-3" parses but fails the sign check.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
    {
        Platform::Log::Error("Basic pass_level_star \"{0}\" is not a count of task coins; 0 are given", text);
        return 0;
    }
    return value;
}

} // namespace Orvik::Level
