#pragma once
// The mini-game start panel: the mini-game's name and coin reward, Play (no lives, no
// booster; closes at once) and Skip (closes once the server agrees).

#include "level/minigame/MiniGameStartRules.h"
#include "ui/core/PresenterBase.h"

#include <memory>

namespace Orvik::GameMain::UGUI
{
class MiniGameStart;
}

namespace Orvik::Level
{

class MiniGameStartPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType type) override { UIMaskType = type; }
    void Close() override;
    void OnClose() override;

    MiniGameStartRules* Rules() const { return m_Rules.get(); }

private:
    void InitClick();
    void InitUI();

    GameMain::UGUI::MiniGameStart* uiView = nullptr;
    std::unique_ptr<MiniGameStartRules> m_Rules;
    bool m_Closing = false;
};

} // namespace Orvik::Level
