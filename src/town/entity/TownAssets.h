#pragma once
// How the town's entities get their scene objects: a template by asset path, instantiated
// in a later frame (or never, when it cannot be loaded). The game's loader goes through the
// resources and the template cache; the stand-in builds a placeholder from the path: an
// object named after the template with a sprite of the same name and a touch collider
// "colliderpoint", and under furniture states the pieces "Break_Bk" and "Root/NodeRoot".

#include <functional>
#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{

class TownAssets
{
public:
    using Done = std::function<void(Platform::SceneObject* instance)>; // null: not loaded
    using Loader = std::function<void(const std::string& assetPath, int priority, Done done)>;

    static void Instantiate(const std::string& assetPath, int priority, Done done);
    // Empty restores the placeholder loader.
    static void SetLoader(Loader loader);
    static bool HasLoader();
    // The placeholder loader: builds the placeholder in a later frame.
    static void LoadPlaceholder(const std::string& assetPath, int priority, Done done);
    // The placeholder for a path, built now (tests and the default loader).
    static Platform::SceneObject* BuildPlaceholder(const std::string& assetPath);
};

// The task condition the town reads (subsystem 13 fills it): a task id is done when its row
// exists, its chapter is not -1 and that chapter is before the current one or it is finished.
// Until it is filled no task is done; the id -1 is never done.
// The town draws its furniture and its people in one sorting run, ordered by their ground
// point's height on the screen: what stands lower (nearer the viewer) draws over what stands
// higher, so a person behind a sofa is hidden by it. A room's floor and walls lie under them
// all, its rug under what stands on it; its roof sorts by its front corner, over its room and
// under who walks in front of the house (over everything while its size is unknown). A story's
// actors stand in front of the room they play in, in their own order by depth.
struct TownDepth
{
    static constexpr int Shell = 2;
    static constexpr int Rug = 3;
    static constexpr int Roof = 30000;
    static constexpr int StoryFront = 40000; // above the roofs: the story shows its actors
    // The order of a ground point's height (world units): nearer, higher.
    static int Order(float groundY);
    // Puts every picture below the object on the town's layer in the order of that height;
    // floors and rugs keep theirs. Once for a piece's look: a roof's order is its own after.
    static void Apply(Platform::SceneObject& object, float groundY, bool storyActor = false);
};

class TownTaskCondition
{
public:
    static bool Check(int taskId);
    static void Set(std::function<bool(int taskId)> check);
    static bool IsSet();
};

} // namespace Orvik
