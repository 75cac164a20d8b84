// A room as the town draws it, read off the town's own scene objects, for a picture of it on a
// panel (the task panel's room card): the same pictures in the same places and order.
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "town/map/BigMapRoot.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Orvik::Town
{
using Platform::SceneObject;
using Platform::Vector2;

namespace
{
struct Box
{
    Vector2 min, max;
    bool Holds(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Vector2 Centre() const { return (min + max) * 0.5f; }
};

// The world box a sprite covers: its draw size, else its art's, around its place, scaled.
std::optional<Box> DrawnBox(const Platform::SpriteRenderer& sprite)
{
    std::optional<Vector2> size = sprite.DrawSize();
    if (!size)
        if (Platform::Engine* engine = Platform::Engine::Current())
            if (Platform::IRenderer* renderer = engine->Renderer())
                if (const auto pixels = renderer->ImageSize(sprite.Sprite())) size = *pixels / 100.0f;
    if (!size || size->x <= 0.0f || size->y <= 0.0f) return std::nullopt;
    const SceneObject& o = *sprite.Object();
    const Platform::Vector3 at = o.Position(), scale = o.LossyScale();
    const Vector2 half{std::abs(size->x * scale.x) / 2, std::abs(size->y * scale.y) / 2};
    return Box{{at.x - half.x, at.y - half.y}, {at.x + half.x, at.y + half.y}};
}

struct Drawn
{
    const Platform::SpriteRenderer* sprite;
    std::string name;
    Box box;
};

// The pictures an entity shows: those whose objects are shown below its root. The root's own
// switch is the town's culling (and the roof's fade), which says nothing of the room.
void CollectShown(SceneObject& root, std::vector<Drawn>& out)
{
    std::vector<Platform::SpriteRenderer*> sprites;
    root.GetComponentsInChildren(sprites, true);
    for (const Platform::SpriteRenderer* sprite : sprites)
    {
        if (!sprite->Enabled() || sprite->Sprite().empty() || sprite->GetColor().a <= 0.0f) continue;
        bool shown = true;
        for (const SceneObject* o = sprite->Object(); o != nullptr && o != &root; o = o->Parent())
            shown = shown && o->ActiveSelf();
        if (!shown) continue;
        if (const std::optional<Box> box = DrawnBox(*sprite)) out.push_back({sprite, root.Name(), *box});
    }
}

std::optional<Box> ShellBox(const ITownEntity* shell)
{
    SceneObject* go = shell != nullptr ? shell->EntityGo() : nullptr;
    const auto* sprite = go != nullptr ? go->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return sprite != nullptr ? DrawnBox(*sprite) : std::nullopt;
}
} // namespace

std::optional<BigMapRoot::RoomPicture> BigMapRoot::RoomPictureOf(int32_t roomId) const
{
    const std::string shellName = fmt::format("RoomShell_{:03}", roomId);
    const ITownEntity* shell = GetEntityWallByName(shellName);
    const std::optional<Box> room = ShellBox(shell);
    if (!room) return std::nullopt;
    std::vector<Drawn> drawn;
    CollectShown(*shell->EntityGo(), drawn);
    // What stands in the room without being furniture (its rug, a painting, the old sofa): the
    // walls whose place lies on its floor, nearer its middle than any other room's holding them.
    std::vector<Box> others;
    for (const std::string& name : m_WallOrder)
        if (name.starts_with("RoomShell_") && name != shellName)
            if (const std::optional<Box> box = ShellBox(GetEntityWallByName(name))) others.push_back(*box);
    const auto distance = [](Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    for (const std::string& name : m_WallOrder)
    {
        const ITownEntity* entity = name.starts_with("RoomShell_") ? nullptr : GetEntityWallByName(name);
        SceneObject* go = entity != nullptr ? entity->EntityGo() : nullptr;
        if (go == nullptr) continue;
        const Vector2 at{go->Position().x, go->Position().y};
        if (!room->Holds(at)) continue;
        const bool nearerElsewhere =
            std::any_of(others.begin(), others.end(),
                        [&](const Box& other)
                        { return other.Holds(at) && distance(at, other.Centre()) < distance(at, room->Centre()); });
        if (!nearerElsewhere) CollectShown(*go, drawn);
    }
    // Its furniture, but not its roof: the picture shows the room from inside.
    constexpr int32_t Roof = 5;
    for (int32_t id : m_FurnitureOrder)
        if (const TownFurnitureRow* row = FurnitureRow(id);
            row && row->RoomType == roomId && row->RoomEffectType != Roof)
            if (const ITownEntity* entity = GetEntityFurnitureById(id))
                if (SceneObject* go = entity->EntityGo()) CollectShown(*go, drawn);
    // The town's order: by sorting layer, then order; a tie keeps the order found.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Drawn& a, const Drawn& b)
                     {
                         return std::pair(a.sprite->SortingLayerId(), a.sprite->SortingOrder()) <
                                std::pair(b.sprite->SortingLayerId(), b.sprite->SortingOrder());
                     });
    Box whole = *room;
    for (const Drawn& d : drawn)
        whole = {{std::min(whole.min.x, d.box.min.x), std::min(whole.min.y, d.box.min.y)},
                 {std::max(whole.max.x, d.box.max.x), std::max(whole.max.y, d.box.max.y)}};
    RoomPicture picture;
    picture.size = whole.max - whole.min;
    for (const Drawn& d : drawn)
    {
        RoomPictureLayer layer;
        layer.name = d.name;
        layer.sprite = d.sprite->Sprite();
        layer.min = {(d.box.min.x - whole.min.x) / picture.size.x, (d.box.min.y - whole.min.y) / picture.size.y};
        layer.max = {(d.box.max.x - whole.min.x) / picture.size.x, (d.box.max.y - whole.min.y) / picture.size.y};
        layer.color = d.sprite->GetColor();
        layer.flipX = d.sprite->FlipX();
        layer.flipY = d.sprite->FlipY();
        picture.layers.push_back(std::move(layer));
    }
    return picture;
}

} // namespace Orvik::Town
