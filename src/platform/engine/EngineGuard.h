#pragma once
// What the Engine sources share in private: the guard every component callback runs in
// and the tolerance of the summed frame waits. Included by Engine*.cpp only.

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

#include <exception>
#include <string>

namespace Platform::EngineDetail
{
constexpr double WaitEpsilon = 1e-6; // float frame times summed in double reach n within this

// A component's callback that throws is logged and skipped; the frame goes on.
template <typename Fn> void Guarded(const char* what, const Component& c, Fn&& fn)
{
    try
    {
        fn();
    }
    catch (const std::exception& e)
    {
        Log::Error("{0} of a component on {1} failed: {2}", what, c.Object() ? c.Object()->Name() : std::string(),
                   e.what());
    }
    catch (...)
    {
        Log::Error("{0} of a component on {1} failed", what, c.Object() ? c.Object()->Name() : std::string());
    }
}
} // namespace Platform::EngineDetail
