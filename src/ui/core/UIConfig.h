#pragma once
// Layer, show-mode, mask and pop-up state enumerations of the panel manager.

#include <cstdint>

namespace Orvik
{
struct UIConfig
{
    enum class UILayer : int32_t
    {
        None = -1,
        UI = 0,
        Panel = 200,
        Guide = 1500,
        Effect = 2000,
        Tips = 3000,
    };
    enum class UIFormShowMode : int32_t
    {
        Normal = 0,
        HideOther = 1,
    };
};

struct Defines
{
    enum class UIMaskType : int32_t
    {
        Lucency = 0,
        Translucence = 1,
        ImPenetrable = 2,
        TransparentThrough = 3,
        Pentrate = 4,
    };
};

// Who is in charge of the Panel layer.
enum class PanelState : int32_t
{
    None = 0,
    Click = 1,
    Auto = 2,
    Animator = 3,
};
const char* PanelStateName(PanelState state);
} // namespace Orvik
