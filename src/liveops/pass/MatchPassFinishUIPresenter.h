#pragma once
// The season-end screen: one press claims, in a single request, every reached and unpaid
// reward of the season that ended and starts the new season. A press while a claim is under
// way sends nothing; a refused claim keeps the old record, says so, and can be pressed again.

#include "net/protocol/ProtocolRecords.h"
#include "ui/core/PresenterBase.h"

#include <memory>
#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class MatchPassFinishUI;
}
class MatchPassModel;

class MatchPassFinishUIPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void Continue();
    bool IsClaiming() const { return m_Claiming; }
    // The season being ended: the saved record's cycle, never past the current one.
    static int SeasonCycle(int activityId);

private:
    // A paid season: its cycle is finished, its rewards fly into the town counters, and the
    // town button counts down to the new season's end.
    void OnSeasonPaid(int cycle, const std::vector<Communication::RewardRef>& rewards);

    GameMain::UGUI::MatchPassFinishUI* uiView = nullptr;
    MatchPassModel* _matchPassModel = nullptr;
    int _activityId = 0;
    bool m_Claiming = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
