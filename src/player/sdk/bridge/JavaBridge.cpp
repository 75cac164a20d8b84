/*
 * Keeps one borrowed bridge pointer for the whole process; installing overwrites it without
 * deleting the old one.
 */
#include "player/sdk/bridge/JavaBridge.h"

namespace Channels::Bridge
{
namespace
{
IAndroidBridge* g_Bridge = nullptr;
}

IAndroidBridge* InstalledAndroidBridge()
{
    return g_Bridge;
}

void InstallAndroidBridge(IAndroidBridge* bridge)
{
    g_Bridge = bridge;
}
} // namespace Channels::Bridge
