/*
 * Gives the board views one place to reach the engine, build scene objects and schedule work. Path
 * helpers turn short names into asset paths, and Instantiate turns a path into an object with the
 * component its manifest kind calls for. Views can hold ids from IdOf and turn them back into
 * pointers with Resolve, which hides objects already due for destruction. Creation goes through
 * GetEngine and so needs a current engine, while Resolve copes without one. Delayed actions are
 * handed to the game loop manager.
 */
#include "match/view/ViewAssets.h"

#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "match/session/GameLoopMgr.h"
#include "platform/core/Check.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match::ViewAssets
{

namespace
{
std::string BaseName(const std::string& path)
{
    // The folder part is cut first, so a dot in a folder name is never taken for the extension.
    // "a.b/tips.prefab" gives "tips"; a name with several dots loses only the last part.
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.resize(dot);
    return name;
}
} // namespace

Platform::Engine& GetEngine()
{
    Platform::Engine* engine = Platform::Engine::Current();
    // Callers get a reference and cannot test for a missing engine, so one must be current before
    // this is called.
    DEBUG_ASSERT(engine != nullptr);
    return *engine;
}

Platform::SceneObject* Resolve(Platform::SceneObjectId id)
{
    if (id.IsNone()) return nullptr;
    // Asks for the engine directly instead of through GetEngine, so a lookup with no current
    // engine gives null rather than tripping the assert.
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* object = engine ? engine->Resolve(id) : nullptr;
    // An object whose destruction has been requested may still be found by the engine; it counts
    // as gone here so callers don't work on it.
    return object && !object->IsDestroyRequested() ? object : nullptr;
}

Platform::SceneObjectId IdOf(const Platform::SceneObject* object)
{
    // Null gives a default id, so callers need not test the object first.
    return object ? object->Id() : Platform::SceneObjectId{};
}

std::string Sprite(std::string_view name)
{
    return AssetUtility::GetMatchSpriteAsset(name);
}
std::string TargetSprite(std::string_view name)
{
    return AssetUtility::GetMatchTargetSpriteAsset(name);
}
std::string Template(std::string_view name)
{
    return AssetUtility::GetMatchRuntimePrefab(name);
}
std::string Particle(std::string_view name)
{
    return AssetUtility::GetMatchRuntimeParticle(name);
}
std::string Controller(std::string_view name)
{
    return AssetUtility::GetMatchRuntimeAnimation(name);
}
// Uses the general particle lookup, unlike Particle, which looks among the match's own runtime
// particles.
std::string SharedParticle(std::string_view name)
{
    return AssetUtility::GetParticleAsset(name);
}

Platform::SceneObject* NewObject(std::string name, Platform::SceneObject* parent)
{
    return GetEngine().CreateObject(std::move(name), parent);
}

// The sprite path is used as given, so pass a full asset path such as the result of Sprite, not a
// short name.
Platform::SceneObject* NewSprite(std::string name, Platform::SceneObject* parent, const std::string& spritePath,
                                 std::string_view sortingLayer, int order)
{
    Platform::SceneObject* object = NewObject(std::move(name), parent);
    auto* sprite = object->AddComponent<Platform::SpriteRenderer>();
    sprite->SetSprite(spritePath);
    sprite->SetSortingLayerName(sortingLayer);
    sprite->SetSortingOrder(order);
    return object;
}

// Looks on the object itself only, whereas SkeletonOf also searches its children; both accept null
// and pass it on.
Platform::SpriteRenderer* SpriteOf(Platform::SceneObject* object)
{
    return object ? object->GetComponent<Platform::SpriteRenderer>() : nullptr;
}

Platform::SkeletonAnimation* SkeletonOf(Platform::SceneObject* object)
{
    return object ? object->GetComponentInChildren<Platform::SkeletonAnimation>(true) : nullptr;
}

// Builds an object named after the file and gives it one component, chosen by kind. The manifest
// decides first, and the path is consulted only when it gives no kind.
Platform::SceneObject* Instantiate(const std::string& path, Platform::SceneObject* parent)
{
    Platform::Engine& engine = GetEngine();
    Platform::SceneObject* object = engine.CreateObject(BaseName(path), parent);
    const Platform::AssetManifestEntry* entry = engine.Manifest().Find(path);
    // A path missing from the manifest and an entry with a blank kind are treated alike from here
    // on.
    const std::string kind = entry ? entry->kind : std::string();
    // An entry of kind "animator" stays an animator even under a "/Particle/" folder, since the
    // folder counts only when the kind is empty.
    const bool particle = kind == "particle" || (kind.empty() && path.find("/Particle/") != std::string::npos);
    if (particle)
    {
        // Particles draw nothing in the stand-in; only their timing matters.
        auto* system = object->AddComponent<Platform::ParticleSystem>();
        // by its path: views rename their effects ("matchTips", "explodeTips")
        system->SetRecipeName(path);
        // A missing entry or a duration of zero or less falls back to one second; a listed 0.6 is
        // kept.
        system->SetDuration(entry && entry->duration > 0.0f ? entry->duration : 1.0f);
        system->SetStartLifetime(0.0f);
        system->SetSortingLayerName("Effect");
    }
    else if (kind == "animator")
    {
        object->AddComponent<Platform::Animator>()->SetController(path);
    }
    else
    {
        // Everything else ends up here, including unknown kinds and unlisted paths outside
        // "/Particle/", with the path taken as skeleton data.
        auto* skeleton = object->AddComponent<Platform::SkeletonAnimation>();
        skeleton->SetDataAsset(path);
        skeleton->SetSortingLayerName("Base");
    }
    return object;
}

Platform::SceneObject* NewLabel(std::string text, Platform::SceneObject* parent, int order)
{
    Platform::SceneObject* object = NewObject("Label", parent);
    auto* label = object->AddComponent<Platform::TextLabel>();
    // The text is moved out, so a caller wanting a label and a shadow must pass each its own copy.
    label->SetText(std::move(text));
    // A world label's pixels are a hundredth of a unit at scale 1, so its size is read as is.
    label->SetFontSize(LabelPixels);
    label->SetFont("bold");
    label->SetColor(Platform::Color::White());
    label->SetSortingLayerName("Upper");
    label->SetSortingOrder(order);
    return object;
}

// Builds an ordinary label and then overrides its name, colour and position, so font and size
// changes in NewLabel reach the shadow too. The order is used unchanged: the caller must pick one
// that puts the shadow behind its label.
Platform::SceneObject* NewLabelShadow(std::string text, Platform::SceneObject* parent, int order)
{
    Platform::SceneObject* object = NewLabel(std::move(text), parent, order);
    object->SetName("LabelShadow");
    // Needs no null test, because NewLabel has just added this component.
    object->GetComponent<Platform::TextLabel>()->SetColor(LabelInk);
    object->SetLocalPosition({LabelCast.x, LabelCast.y, 0.0f});
    return object;
}

void PlaySound(int soundId)
{
    // With no sound component the request is dropped silently.
    if (Platform::SoundComponent* sound = Framework::HasSound()) SoundExtension::PlaySound(*sound, soundId);
}

void AfterFrames(int frames, std::function<void()> action)
{
    // The int argument is what tells this call from the float one in AfterSeconds, so changing the
    // type of frames could change its meaning. Whatever the action captures must still be valid
    // when it runs.
    GameLoopMgr::Instance().AddUpdate(std::move(action), frames);
}

void AfterSeconds(float seconds, std::function<void()> action)
{
    GameLoopMgr::Instance().AddUpdate(std::move(action), seconds);
}

void DestroyAfter(Platform::SceneObject* object, float seconds)
{
    // Null is ignored, but unlike DestroyNow an earlier destroy request is not checked for, so the
    // call still reaches the engine.
    if (object) GetEngine().Destroy(object, seconds);
}

void DestroyNow(Platform::SceneObject* object)
{
    // A second call for an object already marked for destruction does nothing.
    if (object && !object->IsDestroyRequested()) GetEngine().Destroy(object);
}

} // namespace Orvik::Match::ViewAssets
