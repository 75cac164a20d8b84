#pragma once
// Analytics must never break the flow that reports: a failure is logged as a warning with
// the caller's prefix ("Track ...") and the flow goes on.

#include "platform/core/Log.h"

#include <exception>

namespace Orvik
{
template <class F> void AnalyticsGuarded(const char* prefix, F&& f)
{
    try
    {
        f();
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("{0}{1}", prefix, e.what());
    }
}
} // namespace Orvik
