#pragma once
// Scene loading over the engine's scenes. Scenes load beside the start scene; a load or
// unload runs in the next scene update (in request order) and is answered through the
// event pool: LoadSceneSuccess/Failure/Update/DependencyAsset, UnloadSceneSuccess/Failure.
// The engine scene is named after the asset's file name without its extension
// ("Assets/GameMain/Scenes/Menu.scene" loads "Menu").

#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceTypes.h"

#include <string>
#include <vector>

namespace Platform
{
class Engine;
class EventComponent;

class SceneComponent final : public FrameworkComponent
{
public:
    // engine may be null (tests): scenes are then only listed.
    SceneComponent(EventComponent& events, Engine* engine);

    static std::string SceneNameOf(std::string_view sceneAssetName);

    // Loaded scene assets in load order.
    std::vector<std::string> GetLoadedSceneAssetNames() const { return m_Loaded; }
    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    bool SceneIsLoading(const std::string& sceneAssetName) const;
    bool SceneIsUnloading(const std::string& sceneAssetName) const;

    void LoadScene(const std::string& sceneAssetName, int priority = 0, UserData userData = nullptr);
    void UnloadScene(const std::string& sceneAssetName, UserData userData = nullptr);

    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

private:
    struct Operation
    {
        bool load = true;
        std::string sceneAssetName;
        UserData userData = nullptr;
    };
    bool IsQueued(const std::string& sceneAssetName, bool load) const;

    EventComponent& m_Events; // created before this component
    Engine* m_Engine;         // hosts the framework root
    std::vector<std::string> m_Loaded;
    std::vector<Operation> m_Queue;
};
} // namespace Platform
