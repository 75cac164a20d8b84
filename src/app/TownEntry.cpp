#include "app/TownEntry.h"

#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/procedure/StartupFailure.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "town/ProcedureTown.h"
#include "town/camera/CameraComponent.h"
#include "town/map/BigMapRoot.h"

namespace Orvik::App
{

bool ParseTownOption(const std::vector<std::string>& args, size_t& i, bool& town)
{
    if (args[i] != "--town") return false;
    town = true;
    return true;
}

void RegisterTownScene(Platform::Engine& engine)
{
    engine.RegisterSceneBuilder("Town",
                                [](Platform::Engine& e, Platform::SceneHandle)
                                {
                                    Platform::SceneObject* camera = e.CreateObject("Main Camera");
                                    camera->SetTag("MainCamera");
                                    camera->SetLocalPosition({-10.44f, -11.85f, -10});
                                    auto* lens = camera->AddComponent<Platform::Camera>();
                                    lens->SetOrthographicSize(CaleCameraDefaultSize(e.ScreenSize()));
                                    lens->SetBackgroundColor({0.36f, 0.55f, 0.35f, 1});
                                });
}

void AddTownProcedure(std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures)
{
    procedures.push_back(std::make_unique<Town::ProcedureTown>());
}

void EnterTownWhenMapReady()
{
    Town::BigMapRoot& root = Town::BigMapRoot::Instance();
    root.Initial();
    auto handle = std::make_shared<RoutineHandle>(0);
    const auto check = [handle]
    {
        Town::BigMapRoot& map = Town::BigMapRoot::Instance();
        if (map.IsMapDataLoading()) return;
        if (*handle != 0) TimerMgr::Stop(*handle);
        *handle = 0;
        if (!map.IsMapDataReady())
        {
            const std::string reason = "the town map did not load: " + map.MapDataProblem();
            Platform::Log::Error("Staying in the start menu: {0}", reason);
            StartupFailure::Record(reason);
            return;
        }
        Framework::Event().Fire(nullptr, ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::Town));
    };
    *handle = TimerMgr::LoopFrames(check);
}

} // namespace Orvik::App
