// The six command lists and the hand-over points between the rule systems.
#include "match/model/BoardContext.h"
#include "platform/core/SeamAudit.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Orvik::Match
{

namespace
{
// The count is read again after every step: commands appended during the walk run in the
// same pass. With keepAlive a copy of the pointer keeps the command alive while it runs;
// without, the caller guarantees that no command leaves the list before the walk ends.
template <bool keepAlive> int RunEach(BoardContext& context, CommandList& list)
{
    if (list.empty()) return 0;
    // Finished positions: a frame's worth fits on the stack, more spill to the heap, so a
    // frame of falling commands allocates nothing here.
    std::array<size_t, 64> inlineFinished;
    size_t inlineCount = 0;
    std::vector<size_t> finished;
    size_t position = 0;
    for (; position < list.size(); ++position)
    {
        CommandStatus status;
        if constexpr (keepAlive)
        {
            CommandPtr command = list[position];
            if (!command) continue;
            command->Run(context);
            status = command->Status();
        }
        else
        {
            IBoardCommand* command = list[position].get();
            if (command == nullptr) continue;
            command->Run(context);
            status = command->Status();
        }
        if (status != CommandStatus::Destroy) continue;
        if (inlineCount < inlineFinished.size())
            inlineFinished[inlineCount++] = position;
        else
        {
            if (finished.empty()) finished.assign(inlineFinished.begin(), inlineFinished.end());
            finished.push_back(position);
        }
    }
    if (inlineCount == 0) return static_cast<int>(position);
    size_t* first = finished.empty() ? inlineFinished.data() : finished.data();
    size_t* last = finished.empty() ? inlineFinished.data() + inlineCount : finished.data() + finished.size();
    std::sort(first, last);
    // The finished commands leave in one pass that keeps the order of the rest (as erasing
    // them one by one from the back would); a position past the end is none.
    size_t write = *first;
    for (size_t read = *first; read < list.size(); ++read)
    {
        if (first != last && *first == read)
        {
            ++first;
            continue;
        }
        list[write++] = std::move(list[read]);
    }
    if (write < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(write), list.end());
    return static_cast<int>(position);
}
} // namespace

int BoardContext::RunCommands(CommandList& list)
{
    return RunEach<true>(*this, list);
}

// Falling commands are only ever appended (AddFallingCommand) and leave the list here, so
// the list's own references keep every command alive through its step.
int BoardContext::RunFallingCommand()
{
    const int steps =
        fallingSteps.empty() || !SEAM(*m_Rules, RunFallingSteps).Ready() ? 0 : m_Rules->RunFallingSteps(*this);
    return fallingCommands.empty() ? steps : steps + RunEach<false>(*this, fallingCommands);
}

void BoardContext::AddMatchOtherCommand(CommandPtr command)
{
    if (!command) return;
    const bool isFlight =
        command->IsKind(CommandKind::NormalChessFlyCommand) || command->IsKind(CommandKind::MergeChessFlyCommand);
    if (isFlight && command->Duration <= 0)
    {
        RemoveMatchOtherCommand(command);
        return;
    }
    matchOtherCommands.push_back(std::move(command));
}

void BoardContext::RemoveMatchOtherCommand(const CommandPtr& command)
{
    auto it = std::find(matchOtherCommands.begin(), matchOtherCommands.end(), command);
    if (it != matchOtherCommands.end()) matchOtherCommands.erase(it);
}

void BoardContext::UpdateBlockerStatus()
{
    if (!isBlockChange) return;
    SEAM(*m_Rules, BuildFallingHelpData)(*this);
    isBlockChange = false;
}

} // namespace Orvik::Match
