// The session's board commands: the real props, shuffles, bonus fire, fade and the
// win-streak throw from match/commands, and the session events those commands publish.

#include "match/commands/CommandView.h"
#include "match/commands/SessionEventSource.h"
#include "match/commands/flights/BuffExploderCommand.h"
#include "match/commands/hints/GameRefreshCommand.h"
#include "match/commands/levelend/BonusFireCommand.h"
#include "match/commands/levelend/GameViewFadeCommand.h"
#include "match/commands/props/UseDartsCommand.h"
#include "match/commands/props/UseFistCommand.h"
#include "match/commands/props/UseHammerCommand.h"
#include "match/commands/props/UseRefreshCommand.h"
#include "match/model/BoardContext.h"
#include "match/model/presentation/IBoardView.h"
#include "match/session/LevelHelperBridge.h"
#include "match/session/SessionEvents.h"
#include "match/session/SessionSeams.h"

#include <string>

namespace Orvik::Match
{
namespace
{
// Turns the session's command requests into freshly allocated command objects and connects the
// session events those commands publish to the level being played. The factory has no fields, so
// one shared instance serves each caller, while the event makers are installed and removed per
// level around it. Most factory methods only construct; the win-streak throw also touches the view
// as it builds.
class Commands final : public ISessionCommands
{
public:
    // The Match:: qualifier is needed: inside this class the plain name finds the method, which
    // hides the command class of the same name.
    CommandPtr UseHammerCommand(int index) override { return std::make_shared<Match::UseHammerCommand>(index); }
    CommandPtr UseDartsCommand(int index) override { return std::make_shared<Match::UseDartsCommand>(index); }
    CommandPtr UseFistCommand(int index) override { return std::make_shared<Match::UseFistCommand>(index); }
    CommandPtr UseRefreshCommand() override { return std::make_shared<Match::UseRefreshCommand>(); }
    CommandPtr GameRefreshCommand(const CellColorMap& map, const std::vector<ItemData*>& gameMap) override
    {
        return std::make_shared<Match::GameRefreshCommand>(map, gameMap);
    }
    CommandPtr GameViewFadeCommand() override { return std::make_shared<Match::GameViewFadeCommand>(); }
    CommandPtr BonusFireCommand() override { return std::make_shared<Match::BonusFireCommand>(); }
    CommandPtr BuffExploderCommand(const Vector3& startPos, int type, int delayFrame, int row, int col) override
    {
        // The handle ties the sprite started below to the command that receives it. The sprite
        // start is requested while the command is being built, so calling this method affects the
        // view before the command runs.
        const int handle = CommandView::NextHandle();
        IBoardCommandView::NamedSprite sprite;
        sprite.objectName = "BuffExploder";
        // The type picks the image by number: type 3 gives "exploder_3".
        sprite.sprite = "exploder_" + std::to_string(type);
        sprite.sortingLayer = "UIEffect";
        sprite.order = 100;
        sprite.uiLayer = true;
        CommandView::Get().NamedSpriteStart(handle, sprite, startPos);
        // The target is computed once, from the view offsets at this moment; a later offset change
        // does not alter the endPos passed on.
        const Vector3 endPos = IBoardView::CalcViewPos(static_cast<float>(row), static_cast<float>(col),
                                                       BoardContext::GetViewOffsetX(), BoardContext::GetViewOffsetY());
        return std::make_shared<Match::BuffExploderCommand>(handle, startPos, endPos, delayFrame, row, col, 0.35f);
    }
};
} // namespace

ISessionCommands& SessionCommands()
{
    // Built on the first call and reused for the rest of the process.
    static Commands commands;
    return commands;
}

void InstallSessionEvents(LevelHelperBridge* helper)
{
    SessionEventSource::Makers makers;
    makers.stableComplete = [] { return BoardEventPtr(StableCompleteEventArgs::Create()); };
    makers.usePropComplete = [](Constant::PropType type)
    { return BoardEventPtr(UsePropCompleteEventArgs::Create(type)); };
    makers.useFistProp = [] { return BoardEventPtr(UseFistPropEventArgs::Create()); };
    // The lambda keeps the raw helper pointer, so the helper must outlive the installed makers;
    // call RemoveSessionEvents before destroying it. With a null helper, useItemTrack stays unset.
    if (helper) makers.useItemTrack = [helper](int type, int index) { helper->UseItemTrack(type, index); };
    SessionEventSource::Install(std::move(makers));
}

void RemoveSessionEvents()
{
    // Installing an empty set drops the lambda that holds the helper pointer.
    SessionEventSource::Install({});
}

} // namespace Orvik::Match
