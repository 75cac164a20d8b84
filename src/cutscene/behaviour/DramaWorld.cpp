#include "cutscene/behaviour/DramaWorld.h"

namespace Drama
{

DramaWorld& DramaWorld::Instance()
{
    static DramaWorld s_World;
    return s_World;
}

} // namespace Drama
