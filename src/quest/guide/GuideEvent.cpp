/*
 * Links the event pool to guide triggers in both directions. Resister fills a map from guide event
 * id to listener. AddTrigger subscribes a listener, and an arriving event then goes through
 * Handler, which asks Check about each key that still has a callback and calls those that pass.
 * The other way, SetArgs stores script arguments and FireEvent publishes what EventArgs builds
 * from them. The drama listener takes its event id from the hook table while Resister runs, so
 * SetHooks has to come first.
 */
#include "quest/guide/GuideEvent.h"

#include "config/abtest/AbTestData.h"
#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/guide/GuideEvents.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "quest/guide/GuideSessionEventIds.h"
#include "town/camera/CameraEvents.h"
#include "ui/core/UIEvents.h"
#include "ui/core/UINameTables.h"

#include <charconv>
#include <cstdlib>

namespace Orvik
{
namespace
{
GuideEventHooks& HookSlot()
{
    static GuideEventHooks hooks;
    return hooks;
}

// Panel keys: the key's text must contain the generated name of the panel.
bool PanelNameTest(const GuideEventArgs& key, UIName name)
{
    if (!key.isUi) return false;
    const std::string panel = UguiIHelp::GetUIEnumToString(name);
    // The key text holds the panel name, not the reverse: the key "OpenShopPanel" passes for a
    // panel named "ShopPanel", while the key "Shop" does not.
    return key.UiName.find(panel) != std::string::npos;
}

class OpenUIGuideEvent final : public GuideEventBase
{
public:
    using GuideEventBase::GuideEventBase;
    bool Check(const GuideEventArgs& key, const Platform::EventArgsBase& e) const override
    {
        // The id test comes first because the static_cast below is valid only for this event type.
        if (e.Id() != OpenUISuccessGuideEventArgs::EventId) return false;
        return PanelNameTest(key, static_cast<const OpenUISuccessGuideEventArgs&>(e).uiName);
    }
};

class CloseUIGuideEvent final : public GuideEventBase
{
public:
    using GuideEventBase::GuideEventBase;
    bool Check(const GuideEventArgs& key, const Platform::EventArgsBase& e) const override
    {
        if (e.Id() != UGUICloseEventArgs::EventId) return false;
        const UIName name = static_cast<const UGUICloseEventArgs&>(e).uiName;
        if (name == UIName::None) return false;
        return PanelNameTest(key, name);
    }
};

class GuideDramaEndEvent final : public GuideEventBase
{
public:
    using GuideEventBase::GuideEventBase;
    bool Check(const GuideEventArgs&, const Platform::EventArgsBase& e) const override
    {
        // The table is read on every event, so a hook filled after Resister still counts here;
        // while it is unfilled the answer is false and no key passes.
        const GuideEventHooks& hooks = GuideEvent::Hooks();
        return SEAM(hooks, isDramaEnd).Or(false, e);
    }
};

// Adds only the publishing side. Check stays the base one, so an arriving event passes for each
// key that has a callback. An empty result from EventArgs makes FireEvent send nothing.
class GuideItemUseEvent final : public GuideEventBase
{
public:
    using GuideEventBase::GuideEventBase;
    Platform::EventArgsPtr EventArgs() const override
    {
        if (Args.empty()) return {};
        const std::optional<int16_t> id = ParseInt16(Args[0]);
        if (!id)
        {
            Platform::Log::Error("Guide event 3: the prop id \"{0}\" is not a 16-bit number; nothing is sent", Args[0]);
            return {};
        }
        return GuideItemUseEventArgs::Create(*id);
    }
};

// Accepts a text only when strtof consumes it to the end and the value is finite: "1.5" passes,
// while "", "1.5x" and "inf" fail. On failure out keeps its old value.
bool ParseFloat(const std::string& text, float& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const float v = std::strtof(begin, &end);
    if (end == begin || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

class GuideCameraMoveEvent final : public GuideEventBase
{
public:
    using GuideEventBase::GuideEventBase;
    Platform::EventArgsPtr EventArgs() const override
    {
        // Exactly four arguments are needed, as Args[0] to Args[3] are read without further
        // checks. Another count sends nothing and logs nothing.
        if (Args.size() != 4) return {};
        float x = 0, y = 0, size = 0;
        int32_t seconds = 0;
        // The duration must be a whole number that fills the text: "3" gives 3, but "2.5" stops at
        // the dot, so ptr falls short of the end and the event is refused.
        const auto [ptr, ec] = std::from_chars(Args[3].data(), Args[3].data() + Args[3].size(), seconds);
        if (!ParseFloat(Args[0], x) || !ParseFloat(Args[1], y) || !ParseFloat(Args[2], size) || ec != std::errc() ||
            ptr != Args[3].data() + Args[3].size())
        {
            Platform::Log::Error("Guide event 8: the camera arguments are not numbers; nothing is sent");
            return {};
        }
        return CameraMoveActionEventArgs::Create(Platform::Vector3{x, y, 0.0f}, size, static_cast<float>(seconds));
    }
};

class BattlePassGuideEvent final : public GuideEventBase
{
public:
    using GuideEventBase::GuideEventBase;
    Platform::EventArgsPtr EventArgs() const override { return BattlePassGuideEventArgs::Create(); }
};

} // namespace

GuideEventBase::~GuideEventBase()
{
    Dispose();
}

void GuideEventBase::Handler(Platform::EventSender, const Platform::EventArgsBase& e)
{
    // Callbacks may add keys; walk by index over the count at the start.
    const size_t count = m_Triggers.size();
    // The second bound matters when a callback disposes the listener: the list is then shorter
    // than count, and the index must not run past it.
    for (size_t i = 0; i < count && i < m_Triggers.size(); ++i)
    {
        // A key without a callback was taken out by RemoveCheck; it keeps its slot but is passed
        // over.
        if (!m_Triggers[i].second || !Check(m_Triggers[i].first, e)) continue;
        const GuideEventArgs key = m_Triggers[i].first;
        Trigger callback = m_Triggers[i].second; // a copy: the callback may drop the registry's keys
        callback(key);
    }
}

void GuideEventBase::FireEvent()
{
    Platform::EventArgsPtr e = EventArgs();
    if (!e) return;
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(this, std::move(e));
}

void GuideEventBase::AddTrigger(const GuideEventArgs& key, Trigger callback)
{
    // Runs on every call, so a subscription that failed earlier for want of an event component is
    // tried again with the next key.
    OnEvent();
    for (auto& [k, cb] : m_Triggers)
    {
        if (k == key)
        {
            // A key blanked by RemoveCheck comes back to life in its old slot; a live one keeps
            // its first callback.
            if (!cb) cb = std::move(callback);
            return; // one callback per key: a second registration would fire it twice
        }
    }
    m_Triggers.emplace_back(key, std::move(callback));
}

// Blanks the callback instead of erasing the entry, so a walk in Handler keeps its indexes while a
// callback removes keys. KeyCount still counts the blanked key. The subscription goes only when no
// key has a callback left.
void GuideEventBase::RemoveCheck(const GuideEventArgs& key)
{
    for (auto& [k, cb] : m_Triggers)
        if (k == key) cb = nullptr;
    for (const auto& [k, cb] : m_Triggers)
        if (cb) return;
    if (m_Subscribed)
        if (Platform::EventComponent* events = Framework::HasEvent())
        {
            events->Unsubscribe(EventId, this, &GuideEventBase::Handler);
            m_Subscribed = false;
        }
}

void GuideEventBase::OnEvent()
{
    // Id 0 means there is no event to listen to, as for the drama listener when the hook table
    // gives no id.
    if (m_Subscribed || EventId == 0) return;
    Platform::EventComponent* events = Framework::HasEvent();
    if (events == nullptr) return;
    events->Subscribe(EventId, this, &GuideEventBase::Handler);
    m_Subscribed = true;
}

void GuideEventBase::Dispose()
{
    if (m_Subscribed)
    {
        if (Platform::EventComponent* events = Framework::HasEvent())
            events->Unsubscribe(EventId, this, &GuideEventBase::Handler);
        m_Subscribed = false;
    }
    m_Triggers.clear();
}

void GuideEvent::Resister()
{
    // A repeated call starts from an empty map, so pointers handed out earlier by GetGuideEvent no
    // longer hold.
    Dispose();
    using E = GuideEventEnum;
    auto add = [this](E id, std::unique_ptr<GuideEventBase> listener)
    { GuideEventBases[static_cast<int>(id)] = std::move(listener); };
    add(E::OpenUi, std::make_unique<OpenUIGuideEvent>(1, OpenUISuccessGuideEventArgs::EventId));
    add(E::StartGame, std::make_unique<GuideEventBase>(2, GuideSessionEventIds::GameStart()));
    add(E::HidePropsMask, std::make_unique<GuideItemUseEvent>(3, GuideItemUseEventArgs::EventId));
    add(E::CloseUI, std::make_unique<CloseUIGuideEvent>(4, UGUICloseEventArgs::EventId));
    // The rest, as the second registration step adds them.
    add(E::DramaEnd, std::make_unique<GuideDramaEndEvent>(5, Hooks().dramaStateEventId));
    add(E::SceneLoadingComplete, std::make_unique<GuideEventBase>(6, SceneLoadingCompleteEventArgs::EventId));
    add(E::TownFirstEnter, std::make_unique<GuideEventBase>(7, TownFirstEnterEventArgs::EventId));
    add(E::CameraMove, std::make_unique<GuideCameraMoveEvent>(8, CameraMoveActionEventArgs::EventId));
    add(E::BattlePassGuide, std::make_unique<BattlePassGuideEvent>(9, BattlePassGuideEventArgs::EventId));
}

// The registry keeps ownership, and an unknown id gives null. The pointer lasts until the next
// Dispose or Resister.
GuideEventBase* GuideEvent::GetGuideEvent(int id) const
{
    auto it = GuideEventBases.find(id);
    return it == GuideEventBases.end() ? nullptr : it->second.get();
}

void GuideEvent::Dispose()
{
    for (auto& [id, listener] : GuideEventBases)
        listener->Dispose();
    GuideEventBases.clear();
}

void GuideEvent::SetHooks(GuideEventHooks hooks)
{
    HookSlot() = std::move(hooks);
    Platform::SeamAudit::RegisterTable([]() -> const GuideEventHooks& { return HookSlot(); });
}

const GuideEventHooks& GuideEvent::Hooks()
{
    return HookSlot();
}

} // namespace Orvik
