#pragma once
// Open data of the common message box, the per-panel open settings and the event that asks
// the task panel to refresh its red dots.

#include "platform/framework/EventArgsBase.h"
#include "ui/core/UIConfig.h"

#include <functional>
#include <string>

namespace Orvik
{
using continueDelegate = std::function<void()>;
using yesDelegate = std::function<void()>;
using noDelagate = std::function<void()>;

class PopWindowInfo
{
public:
    // The captions start as the localised "General.Button.Continue", "fb_bottom_01" and "fb_bottom_02".
    PopWindowInfo(std::string title, std::string content, std::string iconUrl, int count, continueDelegate con,
                  yesDelegate yes, noDelagate no, bool autoSize);

    std::string Title, Content;
    std::string iconUrl; // empty: the text-only layout
    int Count = 1;       // 1: the Continue button; otherwise Yes and No
    continueDelegate Continue;
    yesDelegate Yes;
    noDelagate No;
    bool autoSize = false;
    std::string btnContent, yesContent, noContent;
};

struct OpenMode
{
    UIConfig::UILayer Layer = UIConfig::UILayer::Panel;
    bool IsPlayOpenAnim = false;
    Defines::UIMaskType MaskType = Defines::UIMaskType::Translucence;
    int DestroyTimeOut = 10;
    bool IsPreload = false;
};

// Settings a panel asset may carry; the panel manager takes layer, mask and mode from its
// callers, not from here.
struct BaseUIInfo
{
    OpenMode Mode;
    UIConfig::UILayer Layer = UIConfig::UILayer::Panel;
    bool IsPlayOpenAnim = false;
    Defines::UIMaskType MaskType = Defines::UIMaskType::Translucence;
    int DestroyTimeOut = 10;
    bool IsPreload = false;
};

class ReflushRedPointEventArgs final : public Platform::EventArgsBase
{
public:
    static inline const int EventId = Platform::NextEventTypeId();
    int Id() const override { return EventId; }
    static Platform::Pooled<ReflushRedPointEventArgs> Create()
    {
        return Platform::ReferencePool::Take<ReflushRedPointEventArgs>();
    }
    void Clear() override {}
};
} // namespace Orvik
