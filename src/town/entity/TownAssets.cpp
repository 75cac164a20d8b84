#include "town/entity/TownAssets.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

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
    const bool furniture = assetPath.find("/Map/Furniture/") != std::string::npos;
    const bool roof = name.find("_roof") != std::string::npos;
    // A finished roof shows its picture as "Normal_Sprite", the part the roof's fade looks up:
    // without it the roof would stay over its room however close the camera comes.
    Platform::SceneObject* drawn =
        furniture && roof && name.ends_with("_Other") ? engine->CreateObject("Normal_Sprite", root) : root;
    auto* picture = drawn->AddComponent<Platform::SpriteRenderer>();
    picture->SetSprite(sprite + ".png");
    // Above the tile map, which draws on its own sorting layer.
    picture->SetSortingLayerName("Base");
    picture->SetSortingOrder(10);
    Platform::SceneObject* touch = engine->CreateObject("colliderpoint", root);
    touch->AddComponent<Platform::BoxCollider2D>()->SetSize({2.0f, 1.5f});
    // A furniture state carries the pieces other parts look up by name.
    if (furniture)
    {
        // A room's floor and walls lie under everything in it, its roof over everything; both
        // keep the size their art is drawn at, one room wide.
        const bool shell = name.rfind("RoomShell_", 0) == 0;
        // A floor's rug lies on the floor, under the pieces standing on it.
        const bool rug = name.rfind("Floor_Room", 0) == 0;
        if (rug) picture->SetSortingOrder(TownDepth::Rug);
        if (shell || roof)
        {
            picture->SetSortingOrder(shell ? TownDepth::Shell : TownDepth::Roof);
            // Bounds (taps on the roof, the camera's framing) read the drawn size.
            if (Platform::IRenderer* renderer = engine->Renderer())
                if (auto pixels = renderer->ImageSize(sprite + ".png"))
                    picture->SetDrawSize(Platform::Vector2{pixels->x / 100.0f, pixels->y / 100.0f});
        }
        else
            picture->SetDrawSize(Platform::Vector2{3.0f, 2.5f});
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

int TownDepth::Order(float groundY)
{
    // A twentieth of a unit apart still sorts; the town's map lies well inside the range.
    constexpr int Middle = 15000, Spread = 14000;
    const long step = std::lround(-groundY * 20.0f);
    return Middle + int(std::clamp<long>(step, -Spread, Spread));
}

void TownDepth::Apply(Platform::SceneObject& object, float groundY, bool storyActor)
{
    static const int Base = Platform::SortingLayers::IdOf("Base");
    static const int Upper = Platform::SortingLayers::IdOf("Upper");
    const int order = Order(groundY) + (storyActor ? StoryFront : 0);
    // Walkers apply it every frame: the list's room is kept, not allocated each time.
    static thread_local std::vector<Platform::Renderer*> pictures;
    pictures.clear();
    object.GetComponentsInChildren(pictures, true);
    for (Platform::Renderer* picture : pictures)
    {
        // A bubble or effect on a layer of its own keeps it.
        const int layer = picture->SortingLayerId();
        if (layer != Base && layer != Upper) continue;
        const int now = picture->SortingOrder();
        if (layer == Base && (now == Shell || now == Rug)) continue;
        if (layer == Base && now == Roof)
        {
            // A roof sorts by its front corner, the lowest point it covers: what stands in its
            // room draws under it, who walks in front of the house over it.
            const auto* sprite = dynamic_cast<const Platform::SpriteRenderer*>(picture);
            if (sprite != nullptr && sprite->DrawSize())
                picture->SetSortingOrder(Order(groundY - sprite->DrawSize()->y / 2.0f));
            continue;
        }
        picture->SetSortingLayerId(Base);
        if (now != order) picture->SetSortingOrder(order);
    }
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
