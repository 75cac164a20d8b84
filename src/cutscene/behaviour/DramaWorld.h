#pragma once
// What the cutscene behaviours need of the town that the cutscene helper does not offer:
// actors and their objects, effects, sounds, furniture loading, rooms and the path grid.
// Slots the town fills at start-up (InstallTownDramaWorld), each listed for the start-up seam
// check; a behaviour meeting an unfilled slot (a test world) finds nothing and does nothing.
// Main thread only.

#include "platform/core/SeamAudit.h"
#include "platform/engine/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Drama
{

#define DRAMA_WORLD(X)                                                                                                 \
    /* Actors by config id: the entity object, the flat picture (where the actor stands) and */                        \
    /* the "AnimatorRoot" object whose local angles are its facing. */                                                 \
    X(actorObject, Platform::SceneObject*(int configId))                                                               \
    X(actorPlane, Platform::SceneObject*(int configId))                                                                \
    X(actorRotate, Platform::SceneObject*(int configId))                                                               \
    /* Adds the actor (the callback gets its entity object once loaded) or refreshes an */                             \
    /* existing one's position and angle (no callback then). */                                                        \
    X(createActor, void(const std::string& uid, int configId, Platform::Vector3 pos, Platform::Vector3 angle,          \
                        ObjectCallback loaded))                                                                        \
    /* Walks the actor along a found path to (x, y) in duration seconds. */                                            \
    X(actorMove, void(int configId, float duration, float x, float y))                                                 \
    /* The actor's animator: select an animation by name, set its speed, read where it is. */                          \
    X(animatorPlay, void(int configId, const std::string& animation))                                                  \
    X(animatorSpeed, void(int configId, float speed))                                                                  \
    X(animatorCurrent, std::string(int configId))               /* empty: none */                                      \
    X(animatorProgress, float(int configId))                    /* normalised time */                                  \
    X(clipLength, float(int configId, const std::string& name)) /* <= 0: unknown */                                    \
    /* The first active scene object of that name. */                                                                  \
    X(findObject, Platform::SceneObject*(const std::string& name))                                                     \
    /* Effects: one instance of the scene effect template at a town position, and every */                             \
    /* live instance of a name. */                                                                                     \
    X(createEffect, void(const std::string& name, Platform::Vector3 position, ObjectCallback loaded))                  \
    X(findEffects, std::vector<Platform::SceneObject*>(const std::string& name))                                       \
    X(playFurnitureEffect, void(Platform::SceneObject * at, const std::vector<std::string>& names, float lifetime))    \
    /* Plays a one-shot sound clip by name (no source is left behind); false: not played. */                           \
    X(playSound, bool(const std::string& clip))                                                                        \
    /* Furniture: whether its looks are loaded, loading them (callback once done), the path */                         \
    /* grid's obstacle state, the furniture of a room type. */                                                         \
    X(furnitureComplete, bool(int furnitureId))                                                                        \
    X(loadFurnitureComplete, void(int furnitureId, std::function<void()> done))                                        \
    X(setGridObstacle, void(int furnitureId, int kind, bool obstacle))                                                 \
    X(furnitureGroup, std::vector<Platform::SceneObject*>(int roomType))                                               \
    X(furnitureRow, std::optional<FurnitureRow>(int furnitureId))                                                      \
    /* The picture the town shows a furniture by once it is repaired; empty: none. */                                  \
    X(furniturePicture, std::string(int furnitureId))                                                                  \
    /* Skin choice: the skin rows' ids of a furniture, and opening the skin panel with a */                            \
    /* confirm and a preview callback; false: the panel could not open. */                                             \
    X(skinIds, std::vector<int>(int furnitureId))                                                                      \
    X(openSkinPanel,                                                                                                   \
      bool(int furnitureId, std::function<void(int, int, int)> confirm, std::function<void(int, int, int)> preview))
struct DramaWorld
{
    using ObjectCallback = std::function<void(Platform::SceneObject*)>;

    // The furniture table row's columns the behaviours read (none: no row).
    struct FurnitureRow
    {
        int loop = 0;
        std::string bornEffects, dieEffects, born, death;
    };

    SEAM_TABLE(DramaWorld, DRAMA_WORLD)

    // Headless runs choose the first skin instead of opening the skin panel.
    bool headless = false;

    static DramaWorld& Instance();
    // Lists every slot of the process's world for the seam check.
    static void RegisterSeams();
};

} // namespace Drama
