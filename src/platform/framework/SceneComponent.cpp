/*
 * Queues scene loads and unloads and runs them against the engine in the next Update, answering
 * each one with events. LoadScene and UnloadScene only check the request against m_Loaded and
 * m_Queue and append an Operation. Update takes the whole queue, calls the engine in request
 * order, keeps m_Loaded in step and fires the result with the caller's user data. The loading and
 * unloading queries look at the queue alone, so they turn false as soon as Update takes the batch.
 */
#include "platform/framework/SceneComponent.h"

#include "platform/core/Check.h"
#include "platform/engine/Engine.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/SceneEvents.h"

#include <algorithm>

namespace Platform
{
SceneComponent::SceneComponent(EventComponent& events, Engine* engine) : m_Events(events), m_Engine(engine) {}

// Cuts at the last slash and then at the last dot: "Scenes/Menu.v2.scene" gives "Menu.v2". A dot
// in first position is kept, so ".scene" stays ".scene" and does not become an empty name.
std::string SceneComponent::SceneNameOf(std::string_view sceneAssetName)
{
    const size_t slash = sceneAssetName.rfind('/');
    std::string_view name = slash == std::string_view::npos ? sceneAssetName : sceneAssetName.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

bool SceneComponent::SceneIsLoaded(const std::string& sceneAssetName) const
{
    return std::find(m_Loaded.begin(), m_Loaded.end(), sceneAssetName) != m_Loaded.end();
}

bool SceneComponent::IsQueued(const std::string& sceneAssetName, bool load) const
{
    return std::any_of(m_Queue.begin(), m_Queue.end(),
                       [&](const Operation& operation)
                       { return operation.load == load && operation.sceneAssetName == sceneAssetName; });
}

bool SceneComponent::SceneIsLoading(const std::string& sceneAssetName) const
{
    return IsQueued(sceneAssetName, true);
}

bool SceneComponent::SceneIsUnloading(const std::string& sceneAssetName) const
{
    return IsQueued(sceneAssetName, false);
}

void SceneComponent::LoadScene(const std::string& sceneAssetName, int priority, UserData userData)
{
    CHECK_OR_RETURN_VOID(!sceneAssetName.empty(), "Scene asset name is invalid.");
    CHECK_OR_RETURN_VOID(!SceneIsLoading(sceneAssetName), "Scene asset '{0}' is being loaded.", sceneAssetName);
    // A loaded scene may be requested again once its unload is queued: the unload runs first, then
    // the load, which amounts to a reload.
    CHECK_OR_RETURN_VOID(!SceneIsLoaded(sceneAssetName) || SceneIsUnloading(sceneAssetName),
                         "Scene asset '{0}' is already loaded.", sceneAssetName);
    m_Queue.push_back(Operation{true, sceneAssetName, userData});
}

void SceneComponent::UnloadScene(const std::string& sceneAssetName, UserData userData)
{
    CHECK_OR_RETURN_VOID(!sceneAssetName.empty(), "Scene asset name is invalid.");
    CHECK_OR_RETURN_VOID(!SceneIsUnloading(sceneAssetName), "Scene asset '{0}' is being unloaded.", sceneAssetName);
    // A scene whose load is still queued may be unloaded too, since the load comes earlier in the
    // queue and has run by then.
    CHECK_OR_RETURN_VOID(SceneIsLoaded(sceneAssetName) || SceneIsLoading(sceneAssetName),
                         "Scene asset '{0}' is not loaded yet.", sceneAssetName);
    m_Queue.push_back(Operation{false, sceneAssetName, userData});
}

void SceneComponent::Update(float elapsed, float realElapsed)
{
    if (m_Queue.empty()) return;
    std::vector<Operation> queue;
    // The batch is moved out before any event is fired, so a request made while it runs goes into
    // the emptied m_Queue and waits for the next update instead of changing the vector being
    // iterated.
    queue.swap(m_Queue);
    for (Operation& operation : queue)
    {
        const std::string sceneName = SceneNameOf(operation.sceneAssetName);
        if (operation.load)
        {
            // The full asset path is checked here because the engine is given only the short scene
            // name.
            if (!AssetPathResolver::IsSafeAssetPath(operation.sceneAssetName))
            {
                m_Events.Fire(this, LoadSceneFailureEventArgs::Create(operation.sceneAssetName,
                                                                      "scene asset name is not a safe asset path",
                                                                      operation.userData));
                continue;
            }
            if (m_Engine != nullptr && !m_Engine->LoadScene(sceneName).IsValid())
            {
                m_Events.Fire(this, LoadSceneFailureEventArgs::Create(operation.sceneAssetName,
                                                                      "the engine could not load the scene",
                                                                      operation.userData));
                continue;
            }
            m_Loaded.push_back(operation.sceneAssetName);
            // The load is finished when the engine call returns, so the single progress report is
            // 1.0 and the duration is 0.
            m_Events.Fire(this, LoadSceneUpdateEventArgs::Create(operation.sceneAssetName, 1.0f, operation.userData));
            m_Events.Fire(this, LoadSceneSuccessEventArgs::Create(operation.sceneAssetName, 0.0f, operation.userData));
        }
        else
        {
            auto found = std::find(m_Loaded.begin(), m_Loaded.end(), operation.sceneAssetName);
            // The engine is asked only for listed scenes. If a load fails and an unload of the
            // same scene follows in the batch, the scene is not in m_Loaded and the unload is
            // answered with a failure.
            const bool unloaded = found != m_Loaded.end() && (m_Engine == nullptr || m_Engine->UnloadScene(sceneName));
            // The entry goes even when the engine refuses the unload, so the scene can be
            // requested again afterwards.
            if (found != m_Loaded.end()) m_Loaded.erase(found);
            if (unloaded)
                m_Events.Fire(this, UnloadSceneSuccessEventArgs::Create(operation.sceneAssetName, operation.userData));
            else
                m_Events.Fire(this, UnloadSceneFailureEventArgs::Create(operation.sceneAssetName, operation.userData));
        }
    }
}

void SceneComponent::Shutdown()
{
    // Requests still waiting are dropped without an event; m_Loaded is left as it is.
    m_Queue.clear();
}
} // namespace Platform
