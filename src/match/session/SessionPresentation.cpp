// The headless presentation: the animations a period waits for end on the level
// scheduler's frame clock, after the frames their clips last at 60 frames a second.

#include "match/session/GameLoopMgr.h"
#include "match/session/SessionSeams.h"

namespace Orvik::Match
{
namespace
{
class HeadlessPresentation final : public ISessionPresentation
{
public:
    void PlayFirstPropsEffect(BoardContext&, int, Constant::ExploderType, std::function<void()> onEnd) override
    {
        GameLoopMgr::Instance().AddUpdate(std::move(onEnd), 30);
    }
    void StartCrab(BoardContext&, int, std::function<void()> onFly, std::function<void()> onComplete) override
    {
        GameLoopMgr::Instance().AddUpdate(std::move(onFly), 40);
        GameLoopMgr::Instance().AddUpdate(std::move(onComplete), 150);
    }
};
} // namespace

ISessionPresentation& HeadlessSessionPresentation()
{
    static HeadlessPresentation presentation;
    return presentation;
}

} // namespace Orvik::Match
