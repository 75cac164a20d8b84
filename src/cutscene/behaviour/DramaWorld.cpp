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
    Platform::SeamAudit::Register("DramaWorld",
                                  [](std::vector<Platform::SeamSlot>& out)
                                  {
                                      const DramaWorld& w = Instance();
                                      SEAM_SLOT(out, "DramaWorld", w, actorObject);
                                      SEAM_SLOT(out, "DramaWorld", w, actorPlane);
                                      SEAM_SLOT(out, "DramaWorld", w, actorRotate);
                                      SEAM_SLOT(out, "DramaWorld", w, createActor);
                                      SEAM_SLOT(out, "DramaWorld", w, actorMove);
                                      SEAM_SLOT(out, "DramaWorld", w, animatorPlay);
                                      SEAM_SLOT(out, "DramaWorld", w, animatorSpeed);
                                      SEAM_SLOT(out, "DramaWorld", w, animatorCurrent);
                                      SEAM_SLOT(out, "DramaWorld", w, animatorProgress);
                                      SEAM_SLOT(out, "DramaWorld", w, clipLength);
                                      SEAM_SLOT(out, "DramaWorld", w, findObject);
                                      SEAM_SLOT(out, "DramaWorld", w, createEffect);
                                      SEAM_SLOT(out, "DramaWorld", w, findEffects);
                                      SEAM_SLOT(out, "DramaWorld", w, playFurnitureEffect);
                                      SEAM_SLOT(out, "DramaWorld", w, playSound);
                                      SEAM_SLOT(out, "DramaWorld", w, furnitureComplete);
                                      SEAM_SLOT(out, "DramaWorld", w, loadFurnitureComplete);
                                      SEAM_SLOT(out, "DramaWorld", w, setGridObstacle);
                                      SEAM_SLOT(out, "DramaWorld", w, furnitureGroup);
                                      SEAM_SLOT(out, "DramaWorld", w, furnitureRow);
                                      SEAM_SLOT(out, "DramaWorld", w, skinIds);
                                      SEAM_SLOT(out, "DramaWorld", w, openSkinPanel);
                                  });
}

} // namespace Drama
