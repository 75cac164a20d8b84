/*
 * Holds the process's single slot table, built on first use, and lists it for the seam check.
 */
#include "cutscene/behaviour/DramaWorld.h"

#include "platform/core/SeamAudit.h"

namespace Drama
{

DramaWorld& DramaWorld::Instance()
{
    static DramaWorld s_World;
    return s_World;
}

void DramaWorld::RegisterSeams()
{
    Platform::SeamAudit::RegisterTable([]() -> const DramaWorld& { return Instance(); });
}

} // namespace Drama
