/*
 * Lends a screen its events, timers, sprites, prefabs and effects, along with time texts, day
 * counters and the check for offering an advertisement. Timers, auto-released sprites and pooled
 * effects are noted in lists as they are taken, and Release hands them back together with the
 * event subscriptions. Loads finish later through callbacks, which hold a weak reference to
 * m_Alive so that they can tell whether the helper still exists. Cached sprites and prefabs skip
 * the load, so their callbacks run before the call returns.
 */
#include "ui/ViewHelp.h"

#include "config/constants/ServerValueControl.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetCaches.h"
#include "frame/asset/AssetUtility.h"
#include "frame/time/DateTimHelper.h"
#include "frame/time/DateTime.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "ui/core/PrefabBase.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UIDepth.h"
#include "ui/core/UINameTables.h"
#include "ui/effect/EffectPool.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/text/TextAnim.h"
#include "ui/util/UIUtils.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace Orvik
{
namespace
{
// One set shared by all helpers; SetSeams replaces it whole.
ViewHelpSeams g_Seams;
constexpr Platform::LogColor Yellow{255, 235, 4, 255};
} // namespace

void ViewHelp::SetSeams(ViewHelpSeams seams)
{
    g_Seams = std::move(seams);
}

const ViewHelpSeams& ViewHelp::Seams()
{
    return g_Seams;
}

// The loop walks EventList itself, so an unsubscribe function must not add or remove entries in
// it.
void ViewHelp::ClearEvent()
{
    for (auto& [id, list] : EventList)
        for (Entry& e : list)
            e.unsubscribe();
    EventList.clear();
}

size_t ViewHelp::SubscriptionCount() const
{
    size_t n = 0;
    for (const auto& [id, list] : EventList)
        n += list.size();
    return n;
}

RoutineHandle ViewHelp::SetTimeOut(std::function<void()> action, float time)
{
    RoutineHandle handle = TimerMgr::SetTimeout(std::move(action), time);
    // A handle of 0 means that there is no timer to stop later. A timer that has run out is not
    // taken off the list here; its handle stays until ClearTimerIntervalCall.
    if (handle != 0) _timerCoroutine.push_back(handle);
    return handle;
}

RoutineHandle ViewHelp::AddIntervalCall(std::function<void()> action, float interval, int times, bool loop,
                                        bool startDo)
{
    // Must come before the move below, which takes the action away. The immediate run is not
    // deducted from times: with times 3, the timer is still asked for 3.
    if (action && startDo) action();
    RoutineHandle handle = TimerMgr::CallInterval(std::move(action), interval, times, loop);
    if (handle != 0) _timerCoroutine.push_back(handle);
    return handle;
}

void ViewHelp::ClearTimerIntervalCall()
{
    for (RoutineHandle handle : _timerCoroutine)
        if (handle != 0) TimerMgr::Stop(handle);
    _timerCoroutine.clear();
}

// The callback gets the url on success and an empty string on failure. A null sourceIma only
// brings the sprite into the cache. autoRelease applies to sprites this call has to load; a cache
// hit is not noted for ClearSprite.
void ViewHelp::LoadSprite(const std::string& url, Platform::SpriteRenderer* sourceIma,
                          std::function<void(const std::string&)> callback, bool autoRelease)
{
    if (!Platform::AssetPathResolver::IsSafeAssetPath(url))
    {
        Platform::Log::Error("load {0} failed, error: {1}", url, "not a safe asset path");
        if (callback) callback({});
        return;
    }
    SpriteCacheManager& cache = SpriteCacheManager::Instance();
    if (cache.Contains(url))
    {
        if (sourceIma != nullptr)
        {
            // An earlier load may have left the renderer transparent, so alpha is restored along
            // with the sprite.
            Platform::Color c = sourceIma->GetColor();
            c.a = 1.0f;
            sourceIma->SetColor(c);
            sourceIma->SetSprite(url);
        }
        if (callback) callback(url);
        return;
    }
    Platform::SceneObjectId image;
    if (sourceIma != nullptr)
    {
        Platform::Color c = sourceIma->GetColor();
        // Hides the previous picture while the new one loads. Only the success callback makes the
        // renderer visible again.
        c.a = 0.0f;
        sourceIma->SetColor(c);
        // The id is kept instead of the pointer, because the object may be destroyed before the
        // load ends.
        image = sourceIma->Object()->Id();
    }
    Platform::ResourceComponent* resource = Framework::HasResource();
    if (resource == nullptr)
    {
        Platform::Log::Error("load {0} failed, error: {1}", url, "no resource component");
        if (callback) callback({});
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    Platform::LoadAssetCallbacks callbacks;
    callbacks.success = [this, alive, autoRelease, image, callback](const std::string& name, Platform::Asset* asset,
                                                                    float, Platform::UserData)
    {
        // A load can succeed and still bring something that cannot be drawn; this is reported as a
        // failure.
        if (asset == nullptr || asset->IsTextAsset())
        {
            Platform::Log::Error("load {0} failed, error: {1}", name, "the asset is not a sprite");
            if (callback) callback({});
            return;
        }
        // Here alone the callback touches a member through this, so alive is tested first. Two
        // loads of the same url may overlap, and the search keeps it listed once, for one unload.
        if (!alive.expired() && autoRelease &&
            std::find(_spriteUrl.begin(), _spriteUrl.end(), name) == _spriteUrl.end())
            _spriteUrl.push_back(name);
        // Happens even when the helper is gone. The callback below runs then too, so it must not
        // count on the screen still being there.
        SpriteCacheManager::Instance().AddSprite(name, asset);
        if (Platform::Engine* engine = Platform::Engine::Current())
            if (Platform::SceneObject* object = engine->Resolve(image))
                if (auto* target = object->GetComponent<Platform::SpriteRenderer>())
                {
                    target->SetSprite(name);
                    Platform::Color c = target->GetColor();
                    c.a = 1.0f;
                    target->SetColor(c);
                }
        if (callback) callback(name);
    };
    callbacks.failure = [callback](const std::string& name, Platform::LoadResourceStatus, const std::string& message,
                                   Platform::UserData)
    {
        Platform::Log::Error("load {0} failed, error: {1}", name, message);
        if (callback) callback({});
    };
    resource->LoadAsset(url, 0, Platform::AssetKind::Object, std::move(callbacks));
}

void ViewHelp::ClearSprite()
{
    for (const std::string& url : _spriteUrl)
        SpriteCacheManager::Instance().UnLoadAssetByName(url);
    _spriteUrl.clear();
}

// The action runs only once a copy is built. An unknown name, a missing layout or a failed load
// ends without calling it, unlike LoadSprite, which reports failures to its callback.
void ViewHelp::LoadPrefab(UguiIPrefabName prefabName, std::function<void(Platform::SceneObject*)> action)
{
    std::optional<std::string> path = UIPrefabNameGen::GetPath(prefabName);
    if (!path) return;
    const std::string name = UIPrefabNameGen::NameOf(prefabName);
    // Shared by the cached and the loaded case, and captures by value because it may run after
    // this function has returned. The copy is built from the layout library under the same path,
    // without a parent; the loaded asset itself is not used.
    auto finish = [name, path = *path, action]
    {
        Platform::Engine* engine = Platform::Engine::Current();
        const UILayout* layout = UILayoutLibrary::Instance().Get(path);
        if (engine == nullptr || layout == nullptr) return;
        Platform::SceneObject* copy = UILayoutLibrary::Instance().Build(*engine, *layout, nullptr);
        TemplateRegistry::Instance().Attach(*copy, name);
        if (action) action(copy);
    };
    if (GameObjectCacheManager::Instance().Contains(*path))
    {
        finish();
        return;
    }
    Platform::ResourceComponent* resource = Framework::HasResource();
    if (resource == nullptr) return;
    std::weak_ptr<bool> alive = m_Alive;
    Platform::LoadAssetCallbacks callbacks;
    callbacks.success = [alive, finish](const std::string&, Platform::Asset*, float, Platform::UserData)
    {
        // A prefab that arrives after the helper is gone is not built.
        if (!alive.expired()) finish();
    };
    callbacks.failure = [](const std::string& assetName, Platform::LoadResourceStatus, const std::string& message,
                           Platform::UserData) { Platform::Log::Error("load {0} error {1}", assetName, message); };
    resource->LoadAsset(*path, 0, Platform::AssetKind::Object, std::move(callbacks));
}

// Loads a particle asset and hangs a new effect object under the wrapper. Unlike CreateEffect it
// adds nothing to _effectList, so ClearEffect does not release it. If the load fails, callBack is
// not called.
void ViewHelp::CreateUIEffect(Platform::SceneObject* wrapper, const std::string& name,
                              std::function<void(Platform::SceneObject*)> callBack, int baseOrder, int size)
{
    Platform::ResourceComponent* resource = Framework::HasResource();
    Platform::Engine* engine = Platform::Engine::Current();
    if (resource == nullptr || engine == nullptr || wrapper == nullptr) return;
    const Platform::SceneObjectId parent = wrapper->Id();
    std::weak_ptr<bool> alive = m_Alive;
    Platform::LoadAssetCallbacks callbacks;
    callbacks.success = [alive, engine, parent, callBack, baseOrder, size, name](const std::string&, Platform::Asset*,
                                                                                 float, Platform::UserData)
    {
        Platform::SceneObject* holder = engine->Resolve(parent);
        // The wrapper is looked up again by id, since it may have been destroyed, or marked for
        // it, during the load.
        if (alive.expired() || holder == nullptr || holder->IsDestroyRequested()) return;
        Platform::SceneObject* effect = engine->CreateObject(name, holder);
        effect->AddComponent<Platform::ParticleSystem>();
        // The effects' parts are sized in image pixels, and on a canvas an image pixel is a
        // canvas unit: size 100 draws the effect at its own size.
        const float s = static_cast<float>(size) / 100.0f;
        effect->SetLocalScale({s, s, s});
        effect->SetLocalPosition({0, 0, 0});
        effect->SetLocalRotation(Platform::Quaternion::Identity());
        // A negative result from the layer lookup is raised to layer 0.
        effect->SetLayerRecursively(std::max(0, Platform::Layers::NameToLayer("Window")));
        auto* depth = effect->GetOrAddComponent<UIDepth>();
        depth->isUI = false;
        depth->order = baseOrder;
        if (callBack) callBack(effect);
    };
    callbacks.failure = [](const std::string& assetName, Platform::LoadResourceStatus, const std::string& message,
                           Platform::UserData) { Platform::Log::Error("load {0} error {1}", assetName, message); };
    resource->LoadAsset(AssetUtility::GetParticleAsset(name), 0, Platform::AssetKind::Object, std::move(callbacks));
}

// Fills the level into the localized "Level.X" text. Without a localization component the key
// itself is the format; it has no placeholder, so it comes back unchanged.
std::string ViewHelp::LevelTitle(int level)
{
    const std::string format =
        Framework::HasLocalization() != nullptr ? Framework::Localization().GetString("Level.X") : "Level.X";
    try
    {
        return fmt::format(fmt::runtime(format), level);
    }
    catch (const fmt::format_error&)
    {
        // A broken translation, such as one with an unclosed brace, is shown as it stands instead
        // of throwing into the screen.
        return format;
    }
}

std::string ViewHelp::GetTimeBySecondToHOrM(int time)
{
    // The division drops the remainder: 3599 gives 59 minutes, 3600 gives 1 hour and 7199 still 1
    // hour. Less than a minute gives 0 minutes.
    return time >= 3600 ? GetTimeBySecondToH(time) : GetTimeBySecondToM(time);
}

std::string ViewHelp::GetTimeBySecondToH(int time)
{
    return UIUtils::WithTimeUnit(time / 3600, UIUtils::TimeUnit::Hours);
}

std::string ViewHelp::GetTimeBySecondToM(int time)
{
    return UIUtils::WithTimeUnit(time / 60, UIUtils::TimeUnit::Minute);
}

// The day stamp of the counters below. It is compared as text, so changing the format would make
// stored counters look like another day's.
std::string ViewHelp::Today()
{
    const DateTime now = WallClock::Now();
    return fmt::format("{:04}-{:02}-{:02}", now.Year(), now.Month(), now.Day());
}

// Reads a counter that starts again each day, held as two entries: the value under key and its day
// under key + "Day". maxValue is the starting value, whichever way the caller counts. On a new day
// the read also writes, storing maxValue with today's stamp.
int ViewHelp::GetDayRefreshValue(const std::string& key, int maxValue)
{
    if (Analytics::Get(key + "Day") == Today())
    {
        const std::string value = Analytics::Get(key);
        if (value.empty()) return maxValue;
        int parsed = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        // The whole text must be a number: "12a" parses to 12 but stops before the end, so it is
        // refused and the counter is reset.
        if (ec == std::errc() && end == value.data() + value.size()) return parsed;
        Platform::Log::Warning("day counter {0} holds \"{1}\"; it starts again", key, value);
    }
    SetRefreshDayValue(key, maxValue);
    return maxValue;
}

// The day is written with every count; without today's stamp the next read would discard the
// value.
void ViewHelp::SetRefreshDayValue(const std::string& key, int count)
{
    Analytics::Set(key, std::to_string(count));
    Analytics::Set(key + "Day", Today());
}

// Here open, level and count name server settings, while key names the day counter. The conditions
// are tested in turn and the first that fails ends the check. A true result does not use up a
// view; raising the counter is left to the caller.
bool ViewHelp::CheckAdvertisementOpen(const std::string& open, const std::string& level, const std::string& count,
                                      const std::string& key) const
{
    auto say = [&](const char* why)
    { Platform::Log::Info(Yellow, "CheckAdvertisementOpen {0} {1} {2}{3}", open, level, count, why); };
    // This refusal writes no log line, unlike the later ones.
    if (SEAM(g_Seams, isInReview).Or(false)) return false;
    const ServerValueControl& values = ServerValueControl::Instance();
    const AbTestFuncData* timesOpen = values.GetConfig(open);
    if (timesOpen == nullptr)
    {
        Platform::Log::Error("CheckAdvertisementOpen:timesOpen null");
        return false;
    }
    if (timesOpen->ConstantData.GetIntValue() == 0)
    {
        say(", ad no open");
        return false;
    }
    if (!SEAM(g_Seams, hasRewardVideoAd).Or(false))
    {
        say(", ad no have");
        return false;
    }
    const AbTestFuncData* timesData = values.GetConfig(count);
    if (timesData == nullptr)
    {
        Platform::Log::Error("CheckAdvertisementOpen:timesData null");
        return false;
    }
    const int maximum = timesData->ConstantData.GetIntValue(0);
    // This counter runs upwards from 0. With a maximum of 5, a used count of 4 passes and 5 is
    // refused; a maximum below 1 refuses always.
    const int used = GetDayRefreshValue(key, 0);
    if (maximum < 1 || used >= maximum)
    {
        say(", ad no times");
        return false;
    }
    const AbTestFuncData* openLevel = values.GetConfig(level);
    if (openLevel == nullptr)
    {
        Platform::Log::Error("CheckAdvertisementOpen:openLevel null");
        return false;
    }
    std::optional<int> top = SEAM(g_Seams, topLevel).Or(std::nullopt);
    if (!top)
    {
        Platform::Log::Error("CheckAdvertisementOpen:UserInfoModel.Instance null");
        return false;
    }
    // Reaching the level is enough: with 10 required, a top level of 10 passes and 9 does not.
    if (*top < openLevel->ConstantData.GetIntValue(0))
    {
        say(", ad no level");
        return false;
    }
    say("");
    return true;
}

void ViewHelp::CreateEffect(Platform::SceneObject* wrapper, const std::string& url,
                            std::function<void(UI3DEffect&)> callBack, float size, int pos, int layer)
{
    // Noted once per call, duplicates included, so that ClearEffect hands back as many effects as
    // were asked for.
    _effectList.push_back(url);
    EffectPool::Instance().DequeueEffect(wrapper, url, std::move(callBack), size, pos, layer);
}

void ViewHelp::ClearEffect()
{
    // The list is taken first: a release that destroys an effect may run screen code.
    std::vector<std::string> urls;
    // An effect created while the loop runs goes into the emptied list and waits for the next
    // ClearEffect.
    urls.swap(_effectList);
    for (const std::string& url : urls)
        EffectPool::Instance().EnqueueEffect(url);
}

void ViewHelp::PlayTextAnimInit(Platform::RichText* text)
{
    if (text == nullptr || text->Object() == nullptr) return;
    // Adds the TextAnim component if the text has none. PlayTextAnim never adds one and does
    // nothing without it, so this call has to come first.
    text->Object()->GetOrAddComponent<TextAnim>()->Init();
}

void ViewHelp::PlayTextAnim(Platform::RichText* text)
{
    if (text == nullptr || text->Object() == nullptr) return;
    if (TextAnim* anim = text->Object()->GetComponent<TextAnim>()) anim->PlayAnim();
}

std::string ViewHelp::GetTimeTextByTimestamp(int64_t time)
{
    // Takes seconds still to run, as GetTimeTextByEndTime passes them, and not a point in time.
    return UIUtils::CountdownRule(time);
}

std::string ViewHelp::GetTimeTextByEndTime(DateTime time)
{
    return UIUtils::CountdownRule(DateTimHelper::NowToEndSecond(time));
}

// Each step empties its own list, so a second call finds nothing left from the first. Loads under
// way are not cancelled: a sprite that arrives later while the helper lives is listed again and
// needs another ClearSprite.
void ViewHelp::Release()
{
    ClearEffect();
    ClearTimerIntervalCall();
    ClearEvent();
    ClearSprite();
}
} // namespace Orvik
