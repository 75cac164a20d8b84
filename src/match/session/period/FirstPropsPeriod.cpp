/*
 * Places specials on the board before matching starts, in two waves, and then hands over to
 * MatchingPeriod. Select puts down the chosen boosters and waits until their effects have reported
 * back; Buff lets the crab throw the win-streak specials and waits until the flight commands have
 * ended. Both waves pick their cells through CandidateCells and convert them through MakeSpecial.
 * Random choices use the board's generator, so the number and order of draws are part of the
 * result. Presentation callbacks carry the epoch of the entry that started them and do nothing if
 * the period has been entered again since.
 */
#include "match/session/period/FirstPropsPeriod.h"

#include "match/commands/flights/NormalChessFlyCommand.h"
#include "match/model/SoundId.h"
#include "match/model/events/CollectEvents.h"
#include "match/model/presentation/IBoardView.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/SessionSeams.h"
#include "match/session/period/MatchingPeriod.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Orvik::Match
{
namespace
{
using Constant::ExploderType;

// The enabled check must come first, because the item and board cell are used below without a null
// check. A cell that already became a special fails the Exploder test, so the second wave cannot
// overwrite the first.
bool PlainColored(BoardContext& context, int i)
{
    if (!context.IsTileEnable(i)) return false;
    ItemData* item = context.GetItem(i);
    return item->HasComponent<Color>() && !item->HasComponent<Exploder>() && !context.IsBlock(i) &&
           context.GetBoard(i)->CanBePutProp();
}

// Reverse of the id switch in StartCrab. Row and Column both fall to the default, since 3011
// stands for either direction.
int AnalyticsIdOf(int type)
{
    switch (static_cast<ExploderType>(type))
    {
    case ExploderType::Plane:
        return 3014;
    case ExploderType::Square:
        return 3012;
    case ExploderType::Magnet:
        return 3013;
    default:
        return 3011;
    }
}
} // namespace

void FirstPropsPeriod::OnEnter(PeriodFsm&)
{
    selectFirstCount = firstPropsNum = buffPropsNum = createBuffCount = 0;
    status = FirstPropsState::None;
    playSelectAnim = false;
    playBuffAnim = false;
    CanBeFly = false;
    m_CrabGone = false;
    // Makes callbacks from an earlier entry stale, so a late effect cannot raise the counters just
    // reset.
    ++m_Epoch;
    Platform::Log::Info("FirstProps Period Enter --------->>>   dev");
    Platform::Log::Warning("Win streak boosts: {0}", s.helper.GetFirstBuffNum());
}

void FirstPropsPeriod::OnLeave(PeriodFsm&, bool)
{
    Platform::Log::Info("FirstProps Period OnExit <<<<<<<<<<<<<<<<<  dev");
}

// Returns distinct cells, those with a PropMouth first. The result can be longer than wanted, when
// there are many mouths, or shorter, when the board has too few plain cells, so callers must check
// its size.
std::vector<int> FirstPropsPeriod::CandidateCells(size_t wanted)
{
    std::vector<int> candidates;
    for (int i = 0; i < BoardCellCount; ++i)
        if (PlainColored(context, i) && context.GetBoard(i)->HasComponent<PropMouth>()) candidates.push_back(i);
    if (candidates.size() >= wanted) return candidates;
    std::vector<int> pool;
    for (int i = 0; i < BoardCellCount; ++i)
        if (PlainColored(context, i)) pool.push_back(i);
    if (pool.empty()) return candidates;
    // The cap keeps a small pool from looping forever: with 3 wanted and a single plain cell, the
    // same cell would be drawn again and again, and after 99 draws the result stays at 1.
    for (int d = 0; d < 99 && candidates.size() < wanted; ++d)
    {
        const int cell = pool[static_cast<size_t>(context.Random(static_cast<int>(pool.size())))];
        if (std::find(candidates.begin(), candidates.end(), cell) == candidates.end() && PlainColored(context, cell))
            candidates.push_back(cell);
    }
    return candidates;
}

// Returns positions within candidates, not board cells. With 5 candidates and n = 2 it may give
// {3, 0}, meaning candidates[3] and candidates[0]. With fewer candidates than n it returns every
// position in order and draws nothing.
std::vector<int> FirstPropsPeriod::RandomMouthIndex(const std::vector<int>& candidates, size_t n)
{
    std::vector<int> positions;
    if (candidates.size() >= n)
    {
        // Redraws on a repeat; this can end because there are at least n different positions to
        // find.
        while (positions.size() < n)
        {
            int p;
            do
                p = context.Random(static_cast<int>(candidates.size()));
            while (std::find(positions.begin(), positions.end(), p) != positions.end());
            positions.push_back(p);
        }
    }
    else
        for (size_t p = 0; p < candidates.size(); ++p)
            positions.push_back(static_cast<int>(p));
    return positions;
}

// Decides which boosters reach the board and returns the candidate cells; placedTypes receives the
// types to place. Boosters that find no cell are returned through ReBackItem.
std::vector<int> FirstPropsPeriod::ChooseBoosterCells(std::vector<ExploderType>& placedTypes)
{
    const std::vector<ExploderType> types = s.helper.GetPropExploderType();
    const size_t n = types.size();
    std::vector<int> candidates = CandidateCells(n);
    // Only the count of these positions matters here, as PlaceBoosters draws its own. The draws
    // still advance the board's generator, so removing them would change every random choice that
    // follows.
    const std::vector<int> positions = RandomMouthIndex(candidates, n);
    context.usePropsList.clear();
    placedTypes.clear();
    if (positions.size() == n)
    {
        for (ExploderType t : types)
        {
            context.usePropsList.push_back(LevelHelperBridge::ChangeExploderTypeToId(t).value_or(0));
            placedTypes.push_back(t);
        }
    }
    else
    {
        // Fewer cells than boosters: draw which boosters land from the ones chosen, each at
        // most once, with the board's generator so a replay places the same ones.
        std::vector<size_t> left(n);
        for (size_t i = 0; i < n; ++i)
            left[i] = i;
        for (size_t p = 0; p < positions.size() && !left.empty(); ++p)
        {
            // The pick is a position in left, and the value there is an index into types. With
            // three boosters and one cell, a pick of 1 places types[1], and left keeps {0, 2} to
            // be handed back.
            const int pick = context.Random(static_cast<int>(left.size()));
            const size_t k = left[static_cast<size_t>(pick)];
            left.erase(left.begin() + pick);
            context.usePropsList.push_back(LevelHelperBridge::ChangeExploderTypeToId(types[k]).value_or(0));
            placedTypes.push_back(types[k]);
        }
        // Hand back exactly the boosters that did not reach the board.
        std::vector<ExploderType> back;
        for (size_t k : left)
            back.push_back(types[k]);
        if (!back.empty()) s.helper.ReBackItem(back);
    }
    if (!context.usePropsList.empty()) s.helper.SetIsUseProp(true);
    return candidates;
}

// Turns a coloured item into a special in place. The colour is credited and its flight started
// first, because CleanItemData wipes the item. The view is only hidden here; the caller refreshes
// it, for boosters when their effect reports back and for crab specials straight away.
void FirstPropsPeriod::MakeSpecial(int cell, ExploderType type, bool booster)
{
    ItemData* item = context.GetItem(cell);
    if (const Color* color = item->GetComponent<Color>())
    {
        const Constant::BoardColorType c = color->Value;
        if (BoardEventBus* bus = context.Events())
        {
            auto e = ActivityCollectEventArgs::Create(cell, 1, c, &context);
            // Boosters credit the colour with a delay, while crab specials do so without one,
            // since their flight has already ended.
            if (booster)
                bus->FireDelay("FirstProps", std::move(e), 40);
            else
                bus->Fire("FirstProps", std::move(e));
        }
        context.AddMatchOtherCommand(std::make_shared<NormalChessFlyCommand>(cell, c, context));
    }
    if (context.View)
        if (IItemView* view = context.View->GetView(cell)) view->Hide();
    item->CleanItemData();
    item->SetItemType(Constant::ItemType::Exploder);
    item->AddComponent<Exploder>()->Value = type;
}

void FirstPropsPeriod::PlaceBoosters()
{
    std::vector<ExploderType> placedTypes;
    const std::vector<int> candidates = ChooseBoosterCells(placedTypes);
    // placedTypes is never longer than candidates, so each booster gets a different cell. If cells
    // were short, the two lengths are equal and all candidates are used in order.
    const std::vector<int> positions = RandomMouthIndex(candidates, placedTypes.size());
    firstPropsNum = static_cast<int>(std::min(positions.size(), placedTypes.size()));
    for (int k = 0; k < firstPropsNum; ++k)
    {
        const int cell = candidates[static_cast<size_t>(positions[static_cast<size_t>(k)])];
        ExploderType type = placedTypes[static_cast<size_t>(k)];
        // The direction of a line booster is drawn per booster, and only for Row; other types use
        // no draw. The id recorded in usePropsList is not changed by this.
        if (type == ExploderType::Row && context.Random(2) != 0) type = ExploderType::Column;
        MakeSpecial(cell, type, true);
        s.helper.PlaySound(static_cast<int>(SoundId::BoosterPlaced));
        const uint64_t epoch = m_Epoch;
        s.presentation.PlayFirstPropsEffect(context, cell, type,
                                            [this, cell, epoch]()
                                            {
                                                // The callback holds this, so the period must still
                                                // exist when the effect ends; the epoch test covers
                                                // only a period that was entered again.
                                                if (epoch != m_Epoch) return;
                                                ItemData* item = context.GetItem(cell);
                                                if (!item->HasComponent<Exploder>()) return;
                                                // Select stays current until this count equals
                                                // firstPropsNum.
                                                ++selectFirstCount;
                                                if (context.View)
                                                    if (IItemView* view = context.View->GetView(cell))
                                                        view->RefreshExploder(*item, false);
                                                if (BoardEventBus* bus = context.Events())
                                                    bus->Fire(this, LimitActivityCollectEventArgs::Create(
                                                                        cell, context.CheckLimitNeedChessType(*item)));
                                            });
    }
    context.usePropsList.clear();
    s.helper.Clear();
}

void FirstPropsPeriod::StartCrab()
{
    Props.clear();
    const int streak = s.helper.GetFirstBuffNum();
    // Drawn once, so all 3011 awards of one streak face the same way. It is drawn even when the
    // award has no 3011, which keeps the number of draws independent of the award's content.
    const bool column = context.Random(2) != 0;
    for (int id : s.helper.GetBuffAwardItems(streak))
    {
        switch (id)
        {
        case 3011:
            Props.push_back(static_cast<int>(column ? ExploderType::Column : ExploderType::Row));
            break;
        case 3012:
            Props.push_back(static_cast<int>(ExploderType::Square));
            break;
        case 3013:
            Props.push_back(static_cast<int>(ExploderType::Magnet));
            break;
        case 3014:
            Props.push_back(static_cast<int>(ExploderType::Plane));
            break;
        default:
            break;
        }
    }
    const std::vector<int> candidates = CandidateCells(Props.size());
    std::vector<int> positions;
    // Only the specials that were made are thrown, so the wait below always ends.
    const size_t want = std::min(candidates.size(), Props.size());
    // Unlike RandomMouthIndex, this draws even when cells are short, so the order of the draws is
    // random, but the sort below removes it and only the chosen set remains.
    while (positions.size() < want)
    {
        int p;
        do
            p = context.Random(static_cast<int>(candidates.size()));
        while (std::find(positions.begin(), positions.end(), p) != positions.end());
        positions.push_back(p);
    }
    std::sort(positions.begin(), positions.end());
    buffPropsNum = static_cast<int>(positions.size());
    boardDataList.clear();
    for (int p : positions)
        boardDataList.push_back(candidates[static_cast<size_t>(p)]);
    // With no award or no free cell the crab never appears; OnUpdate reads a buffPropsNum of 0 as
    // nothing to wait for.
    if (buffPropsNum == 0) return;
    s.helper.PlaySound(static_cast<int>(SoundId::CrabStart));
    s.replay.SetBuffProp(Props);
    for (int t : Props)
        s.helper.GetItemTrack(AnalyticsIdOf(t), 8, 8, 1, 2);
    s.helper.SetIsUseBuffProps(true);
    const uint64_t epoch = m_Epoch;
    s.presentation.StartCrab(
        context, static_cast<int>(Props.size()),
        [this, epoch]()
        {
            if (epoch == m_Epoch) OnCrabFly();
        },
        [this, epoch]()
        {
            if (epoch == m_Epoch) m_CrabGone = true;
        });
}

// The crab stands 1.5 units above the cell centre of the board's top row and right
// column; the specials leave from there.
Vector3 FirstPropsPeriod::CrabPosition() const
{
    const Vector3 top = IBoardView::CalcViewPos(static_cast<float>(context.minRow), static_cast<float>(context.maxCol),
                                                BoardContext::GetViewOffsetX(), BoardContext::GetViewOffsetY());
    // Only the height of that cell is used; x and z are fixed at 0.
    return Vector3{0.0f, top.y + 1.5f, 0.0f};
}

// Runs when the presentation says the crab may throw. It creates one flight per chosen cell, and
// setting CanBeFly lets OnUpdate start watching them.
void FirstPropsPeriod::OnCrabFly()
{
    CanBeFly = true;
    flyCmdList.clear();
    s.helper.PlaySound(static_cast<int>(SoundId::CrabLand));
    const size_t E = Props.size(), B = boardDataList.size();
    for (size_t j = 0; j < std::min(B, E); ++j)
    {
        // Cells and specials are paired from the back. With 4 specials and 2 cells, the first
        // flight takes the last cell with Props[3] and the number 60, the second takes the first
        // cell with Props[2] and 40. OnUpdate repeats this arithmetic to find the cell and type of
        // a slot, so both places must change together.
        const int cell = boardDataList[B - 1 - j];
        CommandPtr cmd = s.commands.BuffExploderCommand(CrabPosition(), Props[E - 1 - j],
                                                        static_cast<int>((E - 1 - j) * 20), RowOf(cell), ColOf(cell));
        // A null command is stored too, so that slot k still matches its cell and special;
        // OnUpdate counts it as landed at once.
        flyCmdList.push_back(cmd);
        if (cmd) context.AddMatchOtherCommand(cmd);
    }
}

void FirstPropsPeriod::OnUpdate(PeriodFsm& fsm, float, float)
{
    switch (status)
    {
    case FirstPropsState::None:
        status = FirstPropsState::Select;
        break;
    case FirstPropsState::Select:
        if (!playSelectAnim)
        {
            playSelectAnim = true;
            if (s.helper.GetPropsDicCount() > 0) PlaceBoosters();
        }
        // With no boosters placed, firstPropsNum is 0 and the period moves on without waiting.
        if (firstPropsNum != 0 && selectFirstCount != firstPropsNum) break;
        status = FirstPropsState::Buff;
        break;
    case FirstPropsState::Buff:
    {
        // Without a win streak the whole block is skipped and the state goes straight to Destroy.
        if (s.helper.GetFirstBuffNum() > 0)
        {
            if (!playBuffAnim)
            {
                playBuffAnim = true;
                StartCrab();
            }
            if (CanBeFly)
            {
                // Recounted from zero on each update, since a finished command is seen as finished
                // again every time.
                createBuffCount = 0;
                for (size_t k = 0; k < flyCmdList.size(); ++k)
                {
                    const CommandPtr& cmd = flyCmdList[k];
                    const bool done =
                        !cmd || cmd->Status() == CommandStatus::End || cmd->Status() == CommandStatus::Destroy;
                    if (!done) continue;
                    // cmdIndex remembers the slots already converted. Without it, a landed special
                    // would be made again on each update while the others are still flying.
                    if (std::find(cmdIndex.begin(), cmdIndex.end(), static_cast<int>(k)) == cmdIndex.end())
                    {
                        cmdIndex.push_back(static_cast<int>(k));
                        const size_t B = boardDataList.size();
                        const int cell = boardDataList[B - 1 - k];
                        const int type = Props[Props.size() - 1 - k];
                        // Props holds plain integers, so a value outside 1 to 5 becomes None
                        // rather than an invalid enum value.
                        MakeSpecial(cell, type >= 1 && type <= 5 ? static_cast<ExploderType>(type) : ExploderType::None,
                                    false);
                        ItemData* item = context.GetItem(cell);
                        if (context.View)
                            if (IItemView* view = context.View->GetView(cell)) view->RefreshExploder(*item, false);
                        if (BoardEventBus* bus = context.Events())
                            bus->Fire(this, LimitActivityCollectEventArgs::Create(
                                                cell, context.CheckLimitNeedChessType(*item)));
                    }
                    ++createBuffCount;
                }
            }
            // With 2 specials thrown and 1 landed, the count is 1 and the state stays Buff; the
            // steps below run once, when both have landed.
            if (buffPropsNum != 0 && createBuffCount != buffPropsNum) break;
            CanBeFly = false;
            cmdIndex.clear();
            if (buffPropsNum > 0)
                for (int t : Props)
                    s.helper.ItemUseTrack(AnalyticsIdOf(t), 3, 2);
        }
        status = FirstPropsState::Destroy;
        break;
    }
    case FirstPropsState::Destroy:
        // Comes before the change of period, because ChangeState runs the OnEnter of
        // MatchingPeriod inside the call and the replay segment must be open by then.
        s.replay.BeginMatchingSegment();
        ChangeState<MatchingPeriod>(fsm);
        break;
    }
}

} // namespace Orvik::Match
