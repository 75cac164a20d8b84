#pragma once
// Bookkeeping of the dark masks: only the newest panel with a dark mask shows it; closing
// it brings back the mask of the one below.

#include "frame/core/Singleton.h"
#include "ui/core/UIConfig.h"

#include <array>
#include <string>
#include <vector>

namespace Orvik
{
class PresenterBase;

struct MaskInfo
{
    MaskInfo(PresenterBase* presenter, std::string sprite, Defines::UIMaskType maskType)
        : Presenter(presenter), Sprite(std::move(sprite)), MaskType(maskType)
    {
    }
    PresenterBase* Presenter; // not owned; removed when the panel closes
    std::string Sprite;
    Defines::UIMaskType MaskType;
};

class UIMaskManager final : public Singleton<UIMaskManager>
{
public:
    struct Rgba
    {
        float r, g, b, a;
    };
    static constexpr std::array<Rgba, 3> m_MaskColors = {Rgba{1, 1, 1, 0}, Rgba{0, 0, 0, 100.0f / 255.0f},
                                                         Rgba{0, 0, 0, 200.0f / 255.0f}};

    void SetMaskWindow(PresenterBase* presenter, const std::string& sprite, Defines::UIMaskType maskType);
    void OpenCloseOtherMask(Defines::UIMaskType maskType);
    void CancelMaskWindow(PresenterBase* presenter);
    void RemoveLastMaskInfo(PresenterBase* presenter);
    const std::vector<MaskInfo>& CacheMaskInfo() const { return m_CacheMaskInfo; }

private:
    friend class Singleton<UIMaskManager>;
    UIMaskManager() = default;
    std::vector<MaskInfo> m_CacheMaskInfo;
};
} // namespace Orvik
