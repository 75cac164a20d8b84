#include "cutscene/runner/CinemaRunRootDriver.h"

#include "cutscene/runner/CinemaRunRoot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Orvik
{

namespace
{
CinemaRunRootDriver* g_Driver = nullptr;
Platform::Engine* g_DriverEngine = nullptr;
} // namespace

void CinemaRunRootDriver::Ensure()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || !engine->IsInitialized()) return;
    if (g_Driver != nullptr && g_DriverEngine == engine) return;
    Platform::SceneObject* object = engine->CreateObject("CinemaRunRoot");
    g_Driver = object->AddComponent<CinemaRunRootDriver>();
    g_DriverEngine = engine;
    engine->MarkPersistent(object);
}

void CinemaRunRootDriver::LateUpdate()
{
    CinemaRunRoot::Instance().Step(Platform::Time::DeltaTime());
}

void CinemaRunRootDriver::OnDestroy()
{
    if (g_Driver == this)
    {
        g_Driver = nullptr;
        g_DriverEngine = nullptr;
    }
}

} // namespace Orvik
