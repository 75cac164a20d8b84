#include "quest/guide/GuideScene.h"

#include "frame/asset/AssetUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace Orvik::GuideScene
{

Platform::SceneObject* FindActive(std::string_view nameOrPath)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || nameOrPath.empty()) return nullptr;
    Platform::SceneObject* found = engine->Find(nameOrPath);
    return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
}

Platform::SceneObject* Child(Platform::SceneObject* parent, std::string_view name)
{
    if (parent == nullptr) return nullptr;
    for (Platform::SceneObject* child : parent->Children())
        if (child->Name() == name) return child;
    return nullptr;
}

void Descendants(Platform::SceneObject* object, std::vector<Platform::SceneObject*>& out)
{
    if (object == nullptr) return;
    for (Platform::SceneObject* child : object->Children())
    {
        out.push_back(child);
        Descendants(child, out);
    }
}

std::string SpritePath(std::string_view name)
{
    return AssetUtility::GetSpriteAsset(name);
}

std::string PrefabPath(std::string_view name)
{
    return AssetUtility::GetPrefabAsset(name, "Guide");
}

} // namespace Orvik::GuideScene
