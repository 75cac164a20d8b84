#pragma once
// What the cutscene behaviours need of the town that the cutscene helper does not offer:
// actors and their objects, effects, sounds, furniture loading, rooms and the path grid.
// Slots the town fills at start-up (InstallTownDramaWorld), each listed for the start-up seam
// check; a behaviour meeting an unfilled slot (a test world) finds nothing and does nothing.
// Main thread only.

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

struct DramaWorld
{
    using ObjectCallback = std::function<void(Platform::SceneObject*)>;

    // Actors by config id: the entity object, the flat picture (where the actor stands) and
    // the "AnimatorRoot" object whose local angles are its facing.
    std::function<Platform::SceneObject*(int configId)> actorObject;
    std::function<Platform::SceneObject*(int configId)> actorPlane;
    std::function<Platform::SceneObject*(int configId)> actorRotate;
    // Adds the actor (the callback gets its entity object once loaded) or refreshes an
    // existing one's position and angle (no callback then).
    std::function<void(const std::string& uid, int configId, Platform::Vector3 pos, Platform::Vector3 angle,
                       ObjectCallback loaded)>
        createActor;
    // Walks the actor along a found path to (x, y) in duration seconds.
    std::function<void(int configId, float duration, float x, float y)> actorMove;
    // The actor's animator: select an animation by name, set its speed, read where it is.
    std::function<void(int configId, const std::string& animation)> animatorPlay;
    std::function<void(int configId, float speed)> animatorSpeed;
    std::function<std::string(int configId)> animatorCurrent;               // empty: none
    std::function<float(int configId)> animatorProgress;                    // normalised time
    std::function<float(int configId, const std::string& name)> clipLength; // <= 0: unknown

    // The first active scene object of that name.
    std::function<Platform::SceneObject*(const std::string& name)> findObject;

    // Effects: one instance of the scene effect template at a town position, and every
    // live instance of a name.
    std::function<void(const std::string& name, Platform::Vector3 position, ObjectCallback loaded)> createEffect;
    std::function<std::vector<Platform::SceneObject*>(const std::string& name)> findEffects;
    std::function<void(Platform::SceneObject* at, const std::vector<std::string>& names, float lifetime)>
        playFurnitureEffect;

    // Plays a one-shot sound clip by name (no source is left behind); false: not played.
    std::function<bool(const std::string& clip)> playSound;

    // Furniture: whether its looks are loaded, loading them (callback once done), the path
    // grid's obstacle state, the furniture of a room type.
    std::function<bool(int furnitureId)> furnitureComplete;
    std::function<void(int furnitureId, std::function<void()> done)> loadFurnitureComplete;
    std::function<void(int furnitureId, int kind, bool obstacle)> setGridObstacle;
    std::function<std::vector<Platform::SceneObject*>(int roomType)> furnitureGroup;
    // The furniture table row's columns the behaviours read (none: no row).
    struct FurnitureRow
    {
        int loop = 0;
        std::string bornEffects, dieEffects, born, death;
    };
    std::function<std::optional<FurnitureRow>(int furnitureId)> furnitureRow;
    // Skin choice: the skin rows' ids of a furniture, and opening the skin panel with a
    // confirm and a preview callback; false: the panel could not open.
    std::function<std::vector<int>(int furnitureId)> skinIds;
    std::function<bool(int furnitureId, std::function<void(int, int, int)> confirm,
                       std::function<void(int, int, int)> preview)>
        openSkinPanel;

    // Headless runs choose the first skin instead of opening the skin panel.
    bool headless = false;

    static DramaWorld& Instance();
    // Lists every slot of the process's world for the seam check.
    static void RegisterSeams();
};

} // namespace Drama
