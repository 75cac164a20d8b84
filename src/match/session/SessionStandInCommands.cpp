// Stand-ins of the session's own board commands. They change the model the way the
// commands do, over the same number of frames, and publish the same events; what they
// leave out is drawing.

#include "match/commands/CommandBase.h"
#include "match/commands/ExplodingSystem.h"
#include "match/model/BoardContext.h"
#include "match/model/events/LevelEvents.h"
#include "match/model/events/MatchEvents.h"
#include "match/model/rules/MatchCoverLogic.h"
#include "match/session/GameLoopMgr.h"
#include "match/session/SessionEvents.h"
#include "match/session/SessionSeams.h"

namespace Orvik::Match
{
namespace
{
void FireLater(BoardContext& context, const void* sender, BoardEventPtr e)
{
    if (BoardEventBus* bus = context.Events()) bus->Fire(sender, std::move(e));
}

// Hammer (one cell), darts (its row), fist (its column).
class StandInHitPropCommand final : public CommandBase
{
public:
    StandInHitPropCommand(Constant::PropType prop, int index) : CommandBase(index), m_Prop(prop)
    {
        // The countdown that uses Duration lives in CommandBase; this class only reacts to the
        // status it finds. The hammer gets 39 frames, while the row and column props get 40.
        Duration = prop == Constant::PropType::Hammer ? 39 : 40;
    }
    CommandKind Kind() const override
    {
        switch (m_Prop)
        {
        case Constant::PropType::Hammer: return CommandKind::UseHammerCommand;
        case Constant::PropType::Row: return CommandKind::UseDartsCommand;
        default: return CommandKind::UseFistCommand;
        }
    }
    const char* Name() const override { return "UsePropCommand"; }

protected:
    void RunningLogic(BoardContext& context) override
    {
        // The whole change to the model happens in the Start step. The Running steps do nothing
        // but let the frames pass, and the End step only reports completion.
        if (status == CommandStatus::Start)
        {
            NextStatus(CommandStatus::Running);
            // Cells are numbered row by row, nine to a row, over eleven rows. Index 40 gives row 4
            // and column 4, so darts then hit indices 36 to 44 and the fist hits 4, 13, 22 and so
            // on up to 94.
            const int row = itemIndex / 9, col = itemIndex % 9;
            if (m_Prop == Constant::PropType::Hammer)
                Hit(context, row, col);
            else if (m_Prop == Constant::PropType::Row)
                for (int c = 0; c < 9; ++c) Hit(context, row, c);
            else
                for (int r = 0; r < 11; ++r) Hit(context, r, col);
            // The events go out after the hits, so a listener reads a board on which the
            // explosions have already been requested. For the fist, its own event comes before the
            // general result.
            if (m_Prop == Constant::PropType::Col) FireLater(context, this, UseFistPropEventArgs::Create());
            FireLater(context, this, UsePropResultEventArgs::Create(UsePropResultEventArgs::UseType::success));
        }
        else if (status == CommandStatus::End)
        {
            NextStatus(CommandStatus::Destroy);
            // The list is copied into a shared vector, so listeners may keep it after this command
            // has been destroyed.
            if (m_Prop == Constant::PropType::Row)
                FireLater(context, this, PropRemoveBlockerEventArgs::Create(std::make_shared<std::vector<int>>(m_Cells)));
            FireLater(context, this, UsePropCompleteEventArgs::Create(m_Prop));
        }
    }

private:
    void Hit(BoardContext& context, int row, int col)
    {
        if (!context.IsTileEnable(row, col)) return;
        const int index = row * 9 + col;
        // The cell is recorded before the destroy check. The list published for darts therefore
        // names every enabled cell of the row, including those whose content the hit leaves alone.
        m_Cells.push_back(index);
        if (!MatchCoverLogic::CanDestroyByHammer(context, row, col)) return;
        ExplodingSystem::TryExplodeItem(context, index, nullptr, nullptr, 1, 0, -1);
    }
    Constant::PropType m_Prop;
    std::vector<int> m_Cells;
};

void ApplyColors(BoardContext& context, const CellColorMap& map)
{
    for (const auto& [index, color] : map) context.ChangeItemColor(index, color);
}

class StandInUseRefreshCommand final : public CommandBase
{
public:
    StandInUseRefreshCommand() { Duration = 81; }
    CommandKind Kind() const override { return CommandKind::UseRefreshCommand; }
    const char* Name() const override { return "UseRefreshCommand"; }

protected:
    void RunningLogic(BoardContext& context) override
    {
        // A successful refresh recolours the board at once and spends the remaining frames
        // waiting. A failed one reports failure and goes straight to Destroy, which bypasses the
        // End branch, so no completion event follows it.
        if (status == CommandStatus::Start)
        {
            NextStatus(CommandStatus::Running);
            const bool ok = RefreshItemLogic::TryRefresh(context);
            if (ok) ApplyColors(context, RefreshItemLogic::GetNewGameItemMap());
            // Check points are added only after the new colours are in place, because matches have
            // to be looked for in the refreshed board. All 99 cells are visited and disabled tiles
            // are skipped.
            for (int i = 0; i < 99; ++i)
                if (ok && context.IsTileEnable(i)) context.AddMatchCheckPoint(i);
            FireLater(context, this,
                      UsePropResultEventArgs::Create(ok ? UsePropResultEventArgs::UseType::success
                                                        : UsePropResultEventArgs::UseType::failed));
            if (!ok) NextStatus(CommandStatus::Destroy);
        }
        else if (status == CommandStatus::End)
        {
            NextStatus(CommandStatus::Destroy);
            FireLater(context, this, UsePropCompleteEventArgs::Create(Constant::PropType::Refresh));
        }
    }
};

class StandInGameRefreshCommand final : public CommandBase
{
public:
    explicit StandInGameRefreshCommand(CellColorMap map) : m_Map(std::move(map)) { Duration = 81; }
    CommandKind Kind() const override { return CommandKind::GameRefreshCommand; }
    const char* Name() const override { return "GameRefreshCommand"; }

protected:
    // Unlike the refresh prop, this command holds its colours back until the End step, so the
    // board keeps its old colours for the whole duration. The stable event must come after
    // ApplyColors, since its listeners would otherwise see the old board.
    void RunningLogic(BoardContext& context) override
    {
        if (status == CommandStatus::Start)
            NextStatus(CommandStatus::Running);
        else if (status == CommandStatus::End)
        {
            NextStatus(CommandStatus::Destroy);
            ApplyColors(context, m_Map);
            FireLater(context, this, StableCompleteEventArgs::Create());
        }
    }

private:
    CellColorMap m_Map;
};

// Does nothing but take up time, for commands whose real work is only visual here. The name is
// kept as a bare pointer and must outlive the command; the factory below passes string literals.
class StandInTimedCommand final : public CommandBase
{
public:
    StandInTimedCommand(CommandKind kind, const char* name, int frames) : m_Kind(kind), m_Name(name)
    {
        Duration = frames;
    }
    CommandKind Kind() const override { return m_Kind; }
    const char* Name() const override { return m_Name; }

protected:
    void RunningLogic(BoardContext& context) override
    {
        if (status == CommandStatus::Start)
            NextStatus(CommandStatus::Running);
        else if (status == CommandStatus::End)
            NextStatus(CommandStatus::Destroy);
    }

private:
    CommandKind m_Kind;
    const char* m_Name;
};

// Turns the moves left into row, column or square specials, one every 10 frames.
class StandInBonusFireCommand final : public CommandBase
{
public:
    CommandKind Kind() const override { return CommandKind::BonusFireCommand; }
    const char* Name() const override { return "BonusFireCommand"; }

protected:
    void RunningLogic(BoardContext& context) override
    {
        if (status == CommandStatus::Start)
        {
            NextStatus(CommandStatus::Running);
            // The length is fixed once, before any move is spent, because NumStep changes as
            // pieces are converted. Three moves give 10 * 3 + 40 = 70 frames: conversions at
            // frames 10, 20 and 30, then 40 frames to finish. A negative count is treated as zero.
            Duration = 10 * std::max(0, context.NumStep) + 40;
            m_Frame = 0;
            return;
        }
        if (status == CommandStatus::End)
        {
            context.CanBoomExploderByBonus = true;
            NextStatus(CommandStatus::Destroy);
            return;
        }
        // The skip is tested before the frame counter moves, so no further piece is converted once
        // it is set, and the moves still left are not spent here.
        if (context.IsSkipBonus)
        {
            Duration = 1; // ends on this step's countdown
            return;
        }
        ++m_Frame;
        // The counter is raised first, so the first conversion falls on the tenth running step and
        // not on the first.
        if (m_Frame % 10 != 0 || context.NumStep < 1 || m_NoPiece) return;
        std::vector<int> plain;
        for (int i = 0; i < 99; ++i)
        {
            ItemData* item = context.GetItem(i);
            // Only an idle, coloured base item on an enabled tile qualifies. A converted piece
            // loses its colour and its base type, so it can't be drawn a second time.
            if (item && context.IsTileEnable(i) && item->ItemType() == Constant::ItemType::Base &&
                item->HasComponent<Color>() && !item->HasComponent<Exploder>() &&
                item->GetStatus() == ItemStatusType::None)
                plain.push_back(i);
        }
        if (plain.empty())
        {
            // With nothing left to convert, the remaining moves are cleared in one go and the flag
            // stops the board from being searched again. The command still runs out its full
            // duration.
            m_NoPiece = true;
            context.ClearStep();
            return;
        }
        // The random number picks a place in the list of candidates, not a cell. With candidates
        // 3, 17 and 60, a draw of 1 selects cell 17.
        const int index = plain[static_cast<size_t>(context.Random(static_cast<int>(plain.size())))];
        static constexpr Constant::ExploderType kinds[] = {Constant::ExploderType::Row, Constant::ExploderType::Column,
                                                           Constant::ExploderType::Square};
        ItemData* item = context.GetItem(index);
        // The components and the item type must change together: the search above tests both, and
        // the piece has to count as an exploder everywhere.
        item->RemoveComponent<Color>();
        item->AddComponent<Exploder>()->Value = kinds[context.Random(3)];
        item->SetItemType(Constant::ItemType::Exploder);
        context.CostStep();
        FireLater(context, this, FlyToItemEventArgs::Create(index, nullptr));
    }

private:
    int m_Frame = 0;
    bool m_NoPiece = false;
};

class StandInCommands final : public ISessionCommands
{
public:
    CommandPtr UseHammerCommand(int i) override { return std::make_shared<StandInHitPropCommand>(Constant::PropType::Hammer, i); }
    CommandPtr UseDartsCommand(int i) override { return std::make_shared<StandInHitPropCommand>(Constant::PropType::Row, i); }
    CommandPtr UseFistCommand(int i) override { return std::make_shared<StandInHitPropCommand>(Constant::PropType::Col, i); }
    CommandPtr UseRefreshCommand() override { return std::make_shared<StandInUseRefreshCommand>(); }
    // The map is copied into the command because it is applied only at the end of its duration,
    // when the caller's map may be gone. The item list is not needed for a change of colours.
    CommandPtr GameRefreshCommand(const CellColorMap& map, const std::vector<ItemData*>&) override
    {
        return std::make_shared<StandInGameRefreshCommand>(map);
    }
    CommandPtr GameViewFadeCommand() override
    {
        return std::make_shared<StandInTimedCommand>(CommandKind::GameViewFadeCommand, "GameViewFadeCommand", 40);
    }
    CommandPtr BonusFireCommand() override { return std::make_shared<StandInBonusFireCommand>(); }
    CommandPtr BuffExploderCommand(int delayFrame, int row, int col) override
    {
        return std::make_shared<StandInTimedCommand>(CommandKind::BuffExploderCommand, "BuffExploderCommand",
                                                     delayFrame + 30);
    }
};

// Draws nothing, but still hands the callbacks to the game loop instead of calling them at once.
// Callers that wait for them therefore depend on GameLoopMgr being run.
class HeadlessPresentation final : public ISessionPresentation
{
public:
    void PlayFirstPropsEffect(BoardContext&, int, Constant::ExploderType, std::function<void()> onEnd) override
    {
        GameLoopMgr::Instance().AddUpdate(std::move(onEnd), 30);
    }
    void StartCrab(BoardContext&, int, std::function<void()> onFly, std::function<void()> onComplete) override
    {
        // The two callbacks are registered separately, the flight with 40 and the completion with
        // 150, so neither one triggers the other.
        GameLoopMgr::Instance().AddUpdate(std::move(onFly), 40);
        GameLoopMgr::Instance().AddUpdate(std::move(onComplete), 150);
    }
};
} // namespace

ISessionCommands& StandInSessionCommands()
{
    // One object serves every caller and lives until the program ends. It holds no state, and each
    // command it hands out is a new object.
    static StandInCommands commands;
    return commands;
}

ISessionPresentation& HeadlessSessionPresentation()
{
    static HeadlessPresentation presentation;
    return presentation;
}

} // namespace Orvik::Match
