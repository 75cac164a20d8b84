#pragma once
// The pop-up for a task whose cost cannot be paid: it offers the next level (or, with every
// level played, only says so). Opening it frees the task panel's taps again.

#include "ui/core/PresenterBase.h"

namespace Orvik
{
namespace GameMain::UGUI
{
class TaskFailUI;
}

class TaskFailUIPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void BtnContinue();
    void BtnClose();
    // Every level has been played: no level to send the player to.
    static bool AllLevelsPlayed();

private:
    GameMain::UGUI::TaskFailUI* uiView = nullptr;
};
} // namespace Orvik
