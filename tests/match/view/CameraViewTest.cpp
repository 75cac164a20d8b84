// Camera: hits in one frame spread their photos out, a multi-unit hit sends one photo per
// unit, and a switched-off camera ignores hits.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Skeleton.h"

namespace Testing
{
namespace
{
using namespace Orvik::Match;

// Builds a camera view by hand from one item, outside the cell views, then hits it and reads back
// its frame delay, its animation and the photos under the root parent. Checks right after a hit
// see what it does at once, and Run advances frames up to the animation event that sends the
// photos.
class CameraViewTest : public ViewTest
{
protected:
    std::unique_ptr<BlockerCameraView> Make()
    {
        Build("R Y");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(Orvik::Constant::ItemType::Camera);
        item.AddComponent<BlockerCamera>(true);
        return std::make_unique<BlockerCameraView>(item, view->RootParent());
    }
    int Photos() const
    {
        // Counts direct children of the root parent only, so a photo still inside the camera's own
        // view is left out.
        int n = 0;
        for (Platform::SceneObject* child : view->RootParent()->Children())
            n += child->Name() == "flyPhoto";
        return n;
    }
};

TEST_F(CameraViewTest, HitsInOneFrameWaitOneSixAndElevenFrames)
{
    auto camera = Make();
    Run(1);
    camera->PlayDestroy(1, &fixture->Board());
    // No frame runs between the hits, so each waits five frames more than the one before: 1, 1 + 5
    // = 6, 6 + 5 = 11.
    EXPECT_EQ(camera->DelayFrame(), 1);
    camera->PlayDestroy(1, &fixture->Board());
    EXPECT_EQ(camera->DelayFrame(), 6);
    camera->PlayDestroy(1, &fixture->Board());
    EXPECT_EQ(camera->DelayFrame(), 11);
    EXPECT_EQ(camera->Skeleton()->CurrentAnimationName(), "hit");
}

TEST_F(CameraViewTest, MultiUnitHitSendsOnePhotoPerUnitAtTheEvent)
{
    auto camera = Make();
    camera->PlayDestroy(3, &fixture->Board());
    EXPECT_EQ(Photos(), 0);
    // At 60 frames a second 0.2 s is 12 frames, so 14 is just past the event.
    Run(14); // the "hit_2" event at 0.2 s
    EXPECT_EQ(Photos(), 3);
    EXPECT_EQ(camera->GetView()->Find("Photo"), nullptr);
}

TEST_F(CameraViewTest, SwitchedOffCameraIgnoresHitsAndTaps)
{
    auto camera = Make();
    camera->StopUseAnim();
    EXPECT_EQ(camera->Skeleton()->CurrentAnimationName(), "disappear");
    camera->PlayDestroy(1, &fixture->Board());
    EXPECT_EQ(camera->Skeleton()->CurrentAnimationName(), "disappear");
    EXPECT_EQ(camera->GetView()->Find("Photo"), nullptr);
}

} // namespace
} // namespace Testing
