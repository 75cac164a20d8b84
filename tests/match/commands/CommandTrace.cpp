#include "CommandTrace.h"

#include "match/commands/DestroySystem.h"
#include "match/commands/ExplodingSystem.h"
#include "match/model/rules/FallingCommands.h"

#include <algorithm>

using namespace Orvik;
using namespace Orvik::Match;

namespace Testing
{

CommandTrace::CommandTrace(BoardContext& board, LocalBoardEventBus* events) : m_Board(board), m_Events(events) {}

namespace
{
// Names the list's commands before a pass; a command that finishes is deleted by the
// pass, so afterwards only the ones still queued can be asked. Serials, not addresses,
// tell the new ones apart: a new command may reuse a deleted one's memory.
std::vector<uint64_t> NameQueued(const CommandList& list, std::vector<std::string>& ran)
{
    std::vector<uint64_t> serials;
    for (const CommandPtr& c : list)
    {
        if (!c) continue;
        serials.push_back(c->Serial());
        ran.push_back(c->Name());
    }
    return serials;
}

// Commands appended during the pass and still queued were stepped too.
void NameAppended(const CommandList& list, const std::vector<uint64_t>& before, std::vector<std::string>& ran)
{
    for (const CommandPtr& c : list)
        if (c && std::find(before.begin(), before.end(), c->Serial()) == before.end()) ran.push_back(c->Name());
}

// Runs a list and appends the names of the commands it stepped.
int RunList(BoardContext& board, CommandList& list, std::vector<std::string>& ran)
{
    const std::vector<uint64_t> before = NameQueued(list, ran);
    const int stepped = board.RunCommandList(list);
    NameAppended(list, before, ran);
    return stepped;
}
} // namespace

TraceFrame CommandTrace::Step()
{
    TraceFrame f;
    f.frame = ++m_Frame;
    // Names of the lists' commands are read before they may be removed.
    std::vector<std::string> names;
    {
        const std::vector<uint64_t> before = NameQueued(m_Board.explodingCommands, names);
        f.work |= ExplodingSystem::Update(m_Board);
        NameAppended(m_Board.explodingCommands, before, names);
    }
    const int taken = DestroySystem::DestroyDecision(m_Board);
    f.work |= taken > 0;
    f.work |= RunList(m_Board, m_Board.destroyCommands, names) > 0;
    {
        // The falls queued before the pass are the ones it steps (a step queues none).
        for (const FallingStep& step : m_Board.fallingSteps)
            names.push_back(FallingSteps::Name(step.kind));
        const std::vector<uint64_t> before = NameQueued(m_Board.fallingCommands, names);
        f.work |= m_Board.RunFallingCommand() > 0;
        NameAppended(m_Board.fallingCommands, before, names);
    }
    f.work |= RunList(m_Board, m_Board.matchOtherCommands, names) > 0;
    m_Board.BlockProtect.Clear();
    m_Board.BlockProtectByColor.Clear();
    if (m_Events) m_Events->DispatchQueued();
    f.ran = std::move(names);
    f.digest = Digest(m_Board);
    return f;
}

bool CommandTrace::Idle() const
{
    return m_Board.explodingCommands.empty() && m_Board.destroyCommands.empty() && m_Board.CountFallingCommand() == 0 &&
           m_Board.matchOtherCommands.empty() && m_Board.swappingCommands.empty() && m_Board.usingPropCommands.empty();
}

std::vector<TraceFrame> CommandTrace::RunUntilIdle(int maxFrames)
{
    std::vector<TraceFrame> frames;
    for (int i = 0; i < maxFrames; ++i)
    {
        frames.push_back(Step());
        if (Idle()) break;
    }
    return frames;
}

uint64_t CommandTrace::Digest(BoardContext& board)
{
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int64_t v)
    {
        h ^= static_cast<uint64_t>(v);
        h *= 1099511628211ull;
    };
    for (int i = 0; i < BoardContext::MaxTile; ++i)
    {
        const ItemData* item = board.GetItem(i);
        const BoardData* floor = board.GetBoard(i);
        mix(static_cast<int>(item->ItemType()));
        mix(static_cast<int>(item->GetStatus()));
        for (int t = 0; t < static_cast<int>(ComponentType::Count); ++t)
        {
            mix(item->HasComponent(static_cast<ComponentType>(t)) ? 1 : 0);
            mix(floor->HasComponent(static_cast<ComponentType>(t)) ? 1 : 0);
        }
        if (const Color* c = item->GetComponent<Color>()) mix(static_cast<int>(c->Value));
        if (const Exploder* e = item->GetComponent<Exploder>()) mix(static_cast<int>(e->Value));
        if (const Blocker* b = item->GetComponent<Blocker>()) mix(b->Level);
    }
    return h;
}

int CommandTrace::CountKind(const CommandList& list, CommandKind kind)
{
    int n = 0;
    for (const CommandPtr& c : list)
        if (c->Kind() == kind) ++n;
    return n;
}

} // namespace Testing
