#pragma once
// What the won panels (a level and an island-league level) share: the character, the
// celebration, the landing count that starts the exit, the milestone tracking, and the one
// way out to the town or the menu. Each panel keeps its own rewards, counters and exit taps.

#include "level/result/PassLevelRules.h"
#include "level/result/WonShow.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PassLevelPresenterBase.h"

#include <memory>
#include <string>

namespace Platform
{
class Button;
class SceneObject;
} // namespace Platform

namespace Orvik::Level
{

// The won panels' character: a copy of the template "Level/<name>" at the holder's centre,
// drawn just above the panel, in the given skin, playing its appearance once and then idling.
// A missing template is logged and gives null: the panel works on without it. The slot holds
// the copy; a reopened panel may reuse its view, so a copy already there leaves first.
struct WinnerLook
{
    std::string name, skin, appear, idle;
};
Platform::SceneObject* PlaceWinner(Platform::SceneObjectId& slot, Platform::SceneObject* holder, const WinnerLook& look,
                                   int panelOrder);
Platform::SceneObject* WinnerIn(Platform::SceneObjectId slot);
void DropWinner(Platform::SceneObjectId& slot);
// The panel's own sorting order, 0 without a canvas.
int PanelOrder(const Platform::SceneObject* panel);

class WonPanelPresenter : public PassLevelPresenterBase
{
public:
    // Binds the panel's own view, then tracks the pass and wires the exit and the events.
    void SetView(ViewBase* view) final;
    // Every opening starts a fresh landing count.
    void Init(const std::any& data) override;
    void OnShow() override {}
    void OnClose() override;
    void TrackGame() override;
    void InitClickEvent() override;
    void InitEvent() override;

    // The exit button.
    virtual void ExitGameScene() = 0;
    // One reward landed; the second landing starts the exit.
    void Land();
    bool Leaving() const { return m_Leaving; }
    Platform::SceneObject* Girl() const { return WinnerIn(m_Girl); }

protected:
    virtual void BindView(ViewBase* view) = 0;
    virtual Platform::Button* ExitButton() const = 0;
    // What the panel shows as it leaves, after the celebration is finished.
    virtual void OnLeave() = 0;
    void SetExitInteractable(bool on) const;

    WonShow m_Show;
    Platform::SceneObjectId m_Girl{};
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);

private:
    void CheckQuitGameScene();
    void Close(Platform::EventSender sender, const Platform::EventArgsBase& e);

    PassLevelRules::ExitGuard m_Exit;
    bool m_Leaving = false;
};

} // namespace Orvik::Level
