/*
 * Brings up a headless engine on top of the frame fixture before each test and takes it down
 * afterwards. SetUp points the process-wide DramaWorld callbacks and the furniture lookup at
 * lambdas that capture the fixture, so behaviours reach its members through them until TearDown
 * clears them. Furniture, actors and effects are kept as ids and resolved through the engine on
 * each use, so a destroyed object comes back as null instead of a dangling pointer. A test makes
 * its objects, fires behaviours, steps with Frame or Frames and then reads the recorded calls.
 */
#pragma once
// A headless engine with a main camera, the frame's services, a fresh runner and cutscene
// helper, and the behaviours' world seam filled with fakes that record what they were asked.
// Furniture objects are built with "Normal" and "Break" looks (a skeleton and a picture each).

#include "cutscene/behaviour/DramaWorld.h"
#include "cutscene/runner/CinemaRunRoot.h"
#include "cutscene/runner/DramaHelper.h"
#include "frame/guide/GuideRunTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "support/frame/FrameworkFixture.h"
#include "town/furniture/DramaHelper.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing
{

// A derived fixture that overrides SetUp calls this one first, because the engine and the world
// callbacks do not exist before it.
class BehaviourFixture : public FrameworkFixture
{
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        Platform::EngineConfig config;
        config.headless = true;
        engine = std::make_unique<Platform::Engine>(config);
        // A failure returns from SetUp here with the callbacks still unset; googletest then skips
        // the test body but still runs TearDown.
        ASSERT_TRUE(engine->Initialize());
        Orvik::GuideRunTime::ResetForTests(); // the frame hub of this engine
        cameraObject = engine->CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Platform::Camera>();
        camera->SetOrthographicSize(8.0f);
        cameraObject->SetPosition({0.0f, 0.0f, -10.0f});
        Orvik::CinemaRunRoot::ResetForTests();
        Drama::DramaHelper::Instance().ResetForPlay();
        Drama::DramaWorld& w = Drama::DramaWorld::Instance();
        // Assigns through the reference into the singleton, so a callback left by an earlier test
        // and not set again below is gone.
        w = {};
        w.playSound = [this](const std::string& clip)
        {
            sounds.push_back(clip);
            return true;
        };
        w.createEffect = [this](const std::string& name, Platform::Vector3 at, Drama::DramaWorld::ObjectCallback cb)
        {
            Platform::SceneObject* e = engine->CreateObject("Effect|" + name);
            e->SetPosition(at);
            // The id is stored before the callback runs, and the callback runs before createEffect
            // returns, so the caller has its object at once.
            effects.push_back(e->Id());
            if (cb) cb(e);
        };
        w.findEffects = [this](const std::string& name)
        {
            std::vector<Platform::SceneObject*> out;
            // The list keeps the ids of destroyed effects; they resolve to null and are skipped.
            // Two live "fx_born" effects are both returned.
            for (Platform::SceneObjectId id : effects)
                if (Platform::SceneObject* e = engine->Resolve(id); e != nullptr && e->Name() == "Effect|" + name)
                    out.push_back(e);
            return out;
        };
        w.setGridObstacle = [this](int id, int kind, bool obstacle) { obstacles.push_back({id, kind, obstacle}); };
        w.skinIds = [this](int id)
        {
            ++skinQueries;
            // With skinned at its default of -1, an ordinary id gets an empty list. After skinned
            // = 5, id 5 gets the two skins and id 6 still gets none.
            return id == skinned ? std::vector<int>{7001, 7002} : std::vector<int>{};
        };
        w.actorPlane = [this](int id) -> Platform::SceneObject* { return Actor(id, "plane"); };
        w.actorObject = [this](int id) -> Platform::SceneObject* { return Actor(id, "entity"); };
        w.actorRotate = [this](int id) -> Platform::SceneObject* { return Actor(id, "rotate"); };
        w.findObject = [this](const std::string& name) { return engine->Find(name); };
        // The id is ignored: each piece of furniture gets this same row, even one that was never
        // made.
        w.furnitureRow = [](int) -> std::optional<Drama::DramaWorld::FurnitureRow> {
            return Drama::DramaWorld::FurnitureRow{1, "", "-1", "Born_A|-1", "Die_A"};
        };
        Orvik::DramaHelper::SetFurnitureGoLookup(
            [this](int id) -> Platform::SceneObject*
            {
                auto it = furniture.find(id);
                return it != furniture.end() ? engine->Resolve(it->second) : nullptr;
            });
    }

    void TearDown() override
    {
        // The callbacks that capture this fixture go first, then the helper and runner state, then
        // the engine whose objects they worked on. The base's frame services go last.
        Orvik::DramaHelper::SetFurnitureGoLookup({});
        Drama::DramaWorld::Instance() = {};
        Drama::DramaHelper::Instance().ResetForPlay();
        Orvik::CinemaRunRoot::ResetForTests();
        engine.reset();
        FrameworkFixture::TearDown();
    }

    // One frame of the engine (tweens, skeletons, the runner's late step) and of the frame's
    // services (events, timers).
    void Frame()
    {
        engine->RunFrames(1);
        Pump();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    // "Normal" and "Break" looks, each with a skeleton and a picture; "Break" shown.
    Platform::SceneObject* MakeFurniture(int id)
    {
        Platform::SceneObject* root = engine->CreateObject("Furniture_" + std::to_string(id));
        for (const char* look : {"Normal", "Break"})
        {
            Platform::SceneObject* part = engine->CreateObject(look, root);
            engine->CreateObject("spine", part)->AddComponent<Platform::SkeletonAnimation>();
            engine->CreateObject("picture", part)->AddComponent<Platform::SpriteRenderer>();
            // Just "Break" starts active, so a switch to "Normal" shows up in the active flags of
            // both looks.
            part->SetActive(std::string(look) == "Break");
        }
        // The dedicated skeletons of the born and death lists.
        for (const char* list : {"Born", "Die"})
        {
            Platform::SceneObject* o = engine->CreateObject(list, root);
            o->AddComponent<Platform::SkeletonAnimation>();
            o->SetActive(false);
        }
        // Hangs under "Normal" alone, which gives that look a second picture beside "picture".
        Platform::SceneObject* sprite = engine->CreateObject("Normal_Sprite", root->Find("Normal"));
        sprite->AddComponent<Platform::SpriteRenderer>();
        // Making the same id again replaces the entry; the earlier object stays in the engine but
        // is no longer found by id.
        furniture[id] = root->Id();
        return root;
    }
    // Null for an unknown id, a destroyed root or a missing child. "Born" and "Die" are children
    // of the root too, so they can be asked for the same way.
    Platform::SceneObject* Look(int id, const char* look)
    {
        auto it = furniture.find(id);
        Platform::SceneObject* root = it != furniture.end() ? engine->Resolve(it->second) : nullptr;
        return root != nullptr ? root->Find(look) : nullptr;
    }
    // An actor: "entity" holding "plane" and "rotate".
    Platform::SceneObject* MakeActor(int id)
    {
        Platform::SceneObject* entity = engine->CreateObject("Actor_" + std::to_string(id));
        engine->CreateObject("plane", entity);
        engine->CreateObject("rotate", entity);
        actors[id] = entity->Id();
        return entity;
    }
    Platform::SceneObject* Actor(int id, const char* part)
    {
        auto it = actors.find(id);
        Platform::SceneObject* entity = it != actors.end() ? engine->Resolve(it->second) : nullptr;
        if (entity == nullptr) return nullptr;
        // "entity" names the actor's own object, not a child, so it is answered without a search.
        return std::string(part) == "entity" ? entity : entity->Find(part);
    }
    static Orvik::CinemaRunRoot& Runner() { return Orvik::CinemaRunRoot::Instance(); }

    struct Obstacle
    {
        int id, kind;
        bool obstacle;
        bool operator==(const Obstacle&) const = default;
    };

    std::unique_ptr<Platform::Engine> engine;
    // The engine owns the camera object and its component; both pointers dangle once TearDown has
    // reset the engine.
    Platform::SceneObject* cameraObject = nullptr;
    Platform::Camera* camera = nullptr;
    std::map<int, Platform::SceneObjectId> furniture;
    std::map<int, Platform::SceneObjectId> actors;
    std::vector<std::string> sounds;
    std::vector<Platform::SceneObjectId> effects;
    std::vector<Obstacle> obstacles;
    int skinQueries = 0;
    int skinned = -1;
};

} // namespace Testing
