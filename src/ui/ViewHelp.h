#pragma once
// Owned by every presenter and template: whatever a screen subscribes, starts or loads
// through it is undone by one Release when the screen closes. It also loads templates and
// sprites, formats time texts and keeps per-day counters.

#include "frame/core/Framework.h"
#include "frame/time/DateTime.h"
#include "frame/timer/CoreCoroutines.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/EventComponent.h"
#include "ui/generated/UguiIPrefabName.h"

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
class SpriteRenderer;
class Asset;
class RichText;
} // namespace Platform

namespace Orvik
{
class UI3DEffect;

// What the rewarded-video check asks of higher layers; unfilled answers say "no".
#define VIEW_HELP_SEAMS(X)                                                                                             \
    X(isInReview, bool())                                                                                              \
    X(hasRewardVideoAd, bool())                                                                                        \
    X(topLevel, std::optional<int>()) /* none: no player model */

struct ViewHelpSeams
{
    SEAM_TABLE(ViewHelpSeams, VIEW_HELP_SEAMS)
};

class ViewHelp
{
public:
    ViewHelp() = default;
    ViewHelp(const ViewHelp&) = delete;
    ViewHelp& operator=(const ViewHelp&) = delete;
    // Its timers and subscriptions end with it: a timer or event must not reach the owner
    // after a scene change has destroyed it.
    ~ViewHelp()
    {
        ClearTimerIntervalCall();
        ClearEvent();
    }

    static void SetSeams(ViewHelpSeams seams);
    static const ViewHelpSeams& Seams();

    // [subscriptions] A handler is its object and member function.
    template <class C>
    void SubscribeEvent(int id, C* owner, void (C::*method)(Platform::EventSender, const Platform::EventArgsBase&))
    {
        const Key key = MakeKey(owner, method);
        std::vector<Entry>& list = EventList[id];
        for (const Entry& e : list)
            if (e.key == key)
            {
                Platform::Log::Error("Event registered twice: event id {0}", id);
                return;
            }
        Platform::EventComponent* events = Framework::HasEvent();
        if (events == nullptr) return;
        events->Subscribe(id, owner, method);
        list.push_back({key, [owner, method, id]
                        {
                            if (Platform::EventComponent* ev = Framework::HasEvent())
                                ev->Unsubscribe(id, owner, method);
                        }});
    }
    template <class C>
    void UnsubscribeEvent(int id, C* owner, void (C::*method)(Platform::EventSender, const Platform::EventArgsBase&))
    {
        auto list = EventList.find(id);
        if (list == EventList.end()) return;
        const Key key = MakeKey(owner, method);
        for (auto it = list->second.begin(); it != list->second.end(); ++it)
            if (it->key == key)
            {
                it->unsubscribe();
                list->second.erase(it);
                return;
            }
    }
    void ClearEvent();
    size_t SubscriptionCount() const;

    // [timers]
    RoutineHandle SetTimeOut(std::function<void()> action, float time);
    RoutineHandle AddIntervalCall(std::function<void()> action, float interval, int times, bool loop, bool startDo);
    void ClearTimerIntervalCall();

    // [sprites] Shows the sprite on the image (when given) and calls back with its path, or
    // with an empty path when it can not be loaded.
    void LoadSprite(const std::string& url, Platform::SpriteRenderer* sourceIma,
                    std::function<void(const std::string&)> callback, bool autoRelease);
    void ClearSprite();
    const std::vector<std::string>& SpriteUrls() const { return _spriteUrl; }

    // [templates] Builds the template and attaches its class; none for a name without a path.
    void LoadPrefab(UguiIPrefabName prefabName, std::function<void(Platform::SceneObject*)> action);

    // [pooled effects] Each call records the path once more; ClearEffect gives each record back.
    void CreateEffect(Platform::SceneObject* wrapper, const std::string& url, std::function<void(UI3DEffect&)> callBack,
                      float size, int pos, int layer);
    void ClearEffect();
    const std::vector<std::string>& EffectUrls() const { return _effectList; }

    // [text animation] Adds the per-character animation to the label's object (kept when
    // already there) and prepares it; PlayTextAnim plays it when the label has one.
    static void PlayTextAnimInit(Platform::RichText* text);
    static void PlayTextAnim(Platform::RichText* text);

    // [effects] Loads "Assets/GameMain/Particle/<name>.prefab" and makes it under wrapper, on the
    // layer "Window", sorted at baseOrder above its panel, at size percent of its own size. Not
    // recorded: Release leaves it.
    void CreateUIEffect(Platform::SceneObject* wrapper, const std::string& name,
                        std::function<void(Platform::SceneObject*)> callBack, int baseOrder, int size);

    // [level texts] "Level {0}" of the dictionary with the number; a dictionary text without a
    // usable placeholder shows as it is.
    static std::string LevelTitle(int level);

    // [time texts]
    static std::string GetTimeBySecondToHOrM(int time);
    static std::string GetTimeBySecondToH(int time);
    static std::string GetTimeBySecondToM(int time);
    static std::string GetTimeTextByTimestamp(int64_t time);
    // Countdown of the whole seconds from now until the end (0 once it has passed).
    static std::string GetTimeTextByEndTime(DateTime time);

    // [per-day counters] The count under key, the local date ("yyyy-MM-dd", the same in every
    // language) under key + "Day".
    static int GetDayRefreshValue(const std::string& key, int maxValue);
    static void SetRefreshDayValue(const std::string& key, int count);
    static std::string Today();

    bool CheckAdvertisementOpen(const std::string& open, const std::string& level, const std::string& count,
                                const std::string& key) const;

    void Release();

private:
    using Key = std::array<unsigned char, 3 * sizeof(void*)>;
    struct Entry
    {
        Key key;
        std::function<void()> unsubscribe;
    };
    template <class C, class M> static Key MakeKey(C* owner, M method)
    {
        static_assert(sizeof(M) <= 2 * sizeof(void*));
        Key key{};
        const void* o = owner;
        std::memcpy(key.data(), &o, sizeof(void*));
        std::memcpy(key.data() + sizeof(void*), &method, sizeof(M));
        return key;
    }

    std::map<int, std::vector<Entry>> EventList;
    std::vector<std::string> _spriteUrl;
    std::vector<RoutineHandle> _timerCoroutine;
    std::vector<std::string> _effectList;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
