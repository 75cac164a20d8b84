/*
 * Reports the outcome of scene loads and unloads as pooled event objects. SceneComponent::Update
 * builds them through the static Create functions and fires them into the event pool, where
 * EventId separates the kinds. For a load that succeeds, the progress event is fired first and the
 * success event second; a load that fails gets the failure event alone. The two unload results
 * share one template, which supplies their fields, Create and Clear. UserData is the caller's own
 * pointer, passed through untouched and not owned by the event.
 */
#pragma once
// Scene load and unload events of the scene component.

#include "platform/framework/EventArgsBase.h"
#include "platform/framework/ResourceTypes.h"

#include <string>

namespace Platform
{
class LoadSceneSuccessEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    // SceneAssetName is the asset name exactly as it was requested, not the short engine name, so
    // listeners can compare it with the string they passed to LoadScene.
    static Pooled<LoadSceneSuccessEventArgs> Create(std::string sceneAssetName, float duration, UserData userData)
    {
        auto e = ReferencePool::Take<LoadSceneSuccessEventArgs>();
        e->SceneAssetName = std::move(sceneAssetName);
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }
    void Clear() override
    {
        SceneAssetName.clear();
        Duration = 0.0f;
        // Dropping the pointer keeps a pooled object from handing one caller's token to the next
        // listener.
        UserData = nullptr;
    }
    std::string SceneAssetName;
    float Duration = 0.0f;
    Platform::UserData UserData = nullptr;
};

class LoadSceneFailureEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<LoadSceneFailureEventArgs> Create(std::string sceneAssetName, std::string errorMessage,
                                                    UserData userData)
    {
        auto e = ReferencePool::Take<LoadSceneFailureEventArgs>();
        e->SceneAssetName = std::move(sceneAssetName);
        // Free text for logs or display. SceneComponent uses it for two cases, an unsafe asset
        // path and a refusal by the engine, and nothing but this text tells them apart.
        e->ErrorMessage = std::move(errorMessage);
        e->UserData = userData;
        return e;
    }
    void Clear() override
    {
        SceneAssetName.clear();
        ErrorMessage.clear();
        UserData = nullptr;
    }
    std::string SceneAssetName;
    std::string ErrorMessage;
    Platform::UserData UserData = nullptr;
};

class LoadSceneUpdateEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<LoadSceneUpdateEventArgs> Create(std::string sceneAssetName, float progress, UserData userData)
    {
        auto e = ReferencePool::Take<LoadSceneUpdateEventArgs>();
        e->SceneAssetName = std::move(sceneAssetName);
        // Stored without clamping, so the publisher has to keep the value in range.
        e->Progress = progress;
        e->UserData = userData;
        return e;
    }
    void Clear() override
    {
        SceneAssetName.clear();
        Progress = 0.0f;
        UserData = nullptr;
    }
    std::string SceneAssetName;
    float Progress = 0.0f; // 0..1
    Platform::UserData UserData = nullptr;
};

class LoadSceneDependencyAssetEventArgs final : public EventArgsBase
{
public:
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    // The loaded count comes before the total; both are plain ints, so swapping them would compile
    // and reverse the progress shown.
    static Pooled<LoadSceneDependencyAssetEventArgs> Create(std::string sceneAssetName, std::string dependencyAssetName,
                                                            int loadedCount, int totalCount, UserData userData)
    {
        auto e = ReferencePool::Take<LoadSceneDependencyAssetEventArgs>();
        e->SceneAssetName = std::move(sceneAssetName);
        e->DependencyAssetName = std::move(dependencyAssetName);
        e->LoadedCount = loadedCount;
        e->TotalCount = totalCount;
        e->UserData = userData;
        return e;
    }
    void Clear() override
    {
        SceneAssetName.clear();
        DependencyAssetName.clear();
        LoadedCount = TotalCount = 0;
        UserData = nullptr;
    }
    std::string SceneAssetName;
    std::string DependencyAssetName;
    int LoadedCount = 0;
    int TotalCount = 0;
    Platform::UserData UserData = nullptr;
};

// An unload result names only the scene and the caller's data; success and failure differ in kind.
template <class Derived> class UnloadSceneEventArgs : public EventArgsBase
{
public:
    // A static member of a class template exists once for each Derived, so success and failure
    // each draw an id of their own although the line is written once.
    static inline const int EventId = NextEventTypeId();
    int Id() const override { return EventId; }
    static Pooled<Derived> Create(std::string sceneAssetName, UserData userData)
    {
        // Takes the Derived type and not this base, so the object has the final class that a
        // listener casts to by its id.
        auto e = ReferencePool::Take<Derived>();
        e->SceneAssetName = std::move(sceneAssetName);
        e->UserData = userData;
        return e;
    }
    void Clear() override
    {
        SceneAssetName.clear();
        UserData = nullptr;
    }
    std::string SceneAssetName;
    Platform::UserData UserData = nullptr;
};

// Passes itself as the template argument; that is what gives it its own EventId and makes Create
// return this type.
class UnloadSceneSuccessEventArgs final : public UnloadSceneEventArgs<UnloadSceneSuccessEventArgs>
{
};

// Fired when the scene was not listed at the time the unload ran, or when the engine refused it.
class UnloadSceneFailureEventArgs final : public UnloadSceneEventArgs<UnloadSceneFailureEventArgs>
{
};
} // namespace Platform
