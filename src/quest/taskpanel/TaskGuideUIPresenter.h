#pragma once
// The task help panel: fixed texts and pictures, and a close button.

#include "ui/core/PresenterBase.h"

namespace Orvik
{
namespace GameMain::UGUI
{
class TaskGuideUI;
}

class TaskGuideUIPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;

private:
    void LanguageInitial();
    GameMain::UGUI::TaskGuideUI* uiView = nullptr;
};
} // namespace Orvik
