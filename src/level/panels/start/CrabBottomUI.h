#pragma once
// The win-streak strip of the start and try-again panels: crab, bar, caption, prizes and the
// first-streak hint, drawn from CrabModel.

#include "ui/generated/UIBinders.h"

namespace Orvik::Level
{

class CrabBottomUI final : public GameMain::UGUI::CrabBottomUIPrefab
{
public:
    void Init() override;
    void InitView();
    // The prize pictures for a tier (0 to 3); other values change nothing.
    void SetPropState(int index);
    // The try-again panel hides the information buttons.
    void ReflushUI();
    void GuideClose();
    void OpenCrabPanel();

    static constexpr float PosLeft[2] = {-251.4f, -35.2f};
    static constexpr float PosMiddle[2] = {-180.3f, -47.6f};
    static constexpr float PosRight[2] = {-112.1f, -31.0f};
};

} // namespace Orvik::Level
