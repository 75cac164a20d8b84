#include "CommandTrace.h"

#include "match/commands/DestroySystem.h"
#include "match/commands/ExplodingSystem.h"

#include <algorithm>

using namespace Orvik;
using namespace Orvik::Match;

namespace Testing
{

CommandTrace::CommandTrace(BoardContext& board, LocalBoardEventBus* events) : m_Board(board), m_Events(events) {}

namespace
{
// Runs a list and appends the names of the commands it stepped.
int RunList(BoardContext& board, CommandList& list, std::vector<std::string>& ran)
{
    std::vector<const IBoardCommand*> before;
    for (const CommandPtr& c : list) before.push_back(c.get());
    const int stepped = board.RunCommandList(list);
    for (const IBoardCommand* c : before) ran.push_back(c->Name());
    // Commands appended during the pass and still queued were stepped too.
    for (const CommandPtr& c : list)
        if (std::find(before.begin(), before.end(), c.get()) == before.end()) ran.push_back(c->Name());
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
        std::vector<const IBoardCommand*> before;
        for (const CommandPtr& c : m_Board.explodingCommands) before.push_back(c.get());
        for (const IBoardCommand* c : before) names.push_back(c->Name());
        const bool exploded = ExplodingSystem::Update(m_Board);
        for (const CommandPtr& c : m_Board.explodingCommands)
            if (std::find(before.begin(), before.end(), c.get()) == before.end()) names.push_back(c->Name());
        f.work |= exploded;
    }
    const int taken = DestroySystem::DestroyDecision(m_Board);
    f.work |= taken > 0;
    f.work |= RunList(m_Board, m_Board.destroyCommands, names) > 0;
    f.work |= RunList(m_Board, m_Board.fallingCommands, names) > 0;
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
    return m_Board.explodingCommands.empty() && m_Board.destroyCommands.empty() && m_Board.fallingCommands.empty() &&
           m_Board.matchOtherCommands.empty() && m_Board.swappingCommands.empty() &&
           m_Board.usingPropCommands.empty();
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
    auto mix = [&h](int64_t v) {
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
