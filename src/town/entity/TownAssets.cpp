#include "town/entity/TownAssets.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"

#include <filesystem>

namespace Orvik
{
namespace
{
TownAssets::Loader g_Loader;
std::function<bool(int)> g_TaskCheck;

std::string Stem(const std::string& path)
{
    return std::filesystem::path(path).stem().string();
}
} // namespace

Platform::SceneObject* TownAssets::BuildPlaceholder(const std::string& assetPath)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return nullptr;
    const std::string name = Stem(assetPath);
    Platform::SceneObject* root = engine->CreateObject(name);
    std::string sprite = assetPath;
    if (const size_t dot = sprite.rfind('.'); dot != std::string::npos) sprite.resize(dot);
    auto* picture = root->AddComponent<Platform::SpriteRenderer>();
    picture->SetSprite(sprite + ".png");
    // Above the tile map, which draws on its own sorting layer.
    picture->SetSortingLayerName("Base");
    picture->SetSortingOrder(10);
    Platform::SceneObject* touch = engine->CreateObject("colliderpoint", root);
    touch->AddComponent<Platform::BoxCollider2D>()->SetSize({2.0f, 1.5f});
    // A furniture state carries the pieces other parts look up by name.
    if (assetPath.find("/Map/Furniture/") != std::string::npos)
    {
        picture->SetDrawSize(Platform::Vector2{2.4f, 2.0f});
        engine->CreateObject("Break_Bk", root);
        Platform::SceneObject* rootNode = engine->CreateObject("Root", root);
        engine->CreateObject("NodeRoot", rootNode);
    }
    // A character model turns through its "AnimatorRoot", which carries the animator.
    if (assetPath.find("/Map/Model/") != std::string::npos)
    {
        Platform::SceneObject* rotate = engine->CreateObject("AnimatorRoot", root);
        // its states (walk, talk, cheer ...) and their lengths are the model's in the manifest
        rotate->AddComponent<Platform::Animator>()->SetController(assetPath);
    }
    return root;
}

void TownAssets::Instantiate(const std::string& assetPath, int priority, Done done)
{
    if (g_Loader)
    {
        g_Loader(assetPath, priority, std::move(done));
        return;
    }
    LoadPlaceholder(assetPath, priority, std::move(done));
}

void TownAssets::LoadPlaceholder(const std::string& assetPath, int, Done done)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr)
    {
        if (done) done(nullptr);
        return;
    }
    // Loads always complete in a later frame.
    engine->PostToMainThread(
        [assetPath, done = std::move(done)]
        {
            Platform::SceneObject* instance = BuildPlaceholder(assetPath);
            if (done) done(instance);
        });
}

void TownAssets::SetLoader(Loader loader)
{
    g_Loader = std::move(loader);
}

bool TownAssets::HasLoader()
{
    return static_cast<bool>(g_Loader);
}

bool TownTaskCondition::IsSet()
{
    return static_cast<bool>(g_TaskCheck);
}

bool TownTaskCondition::Check(int taskId)
{
    if (taskId == -1 || !g_TaskCheck) return false;
    return g_TaskCheck(taskId);
}

void TownTaskCondition::Set(std::function<bool(int)> check)
{
    g_TaskCheck = std::move(check);
}

} // namespace Orvik
