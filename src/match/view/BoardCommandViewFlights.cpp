// The board command view's flights of collected and thrown objects: the plate thrown by a
// plate maker. Their timing is the commands'; these only draw.

#include "match/view/BoardCommandView.h"

#include "config/ConstantLevel.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/engine/Engine.h"

namespace Orvik::Match
{

using Platform::SceneObject;

void BoardCommandView::PlateFlyStart(int handle, const Vector3& position)
{
    EndMoving(handle);
    SceneObject* root = m_Board.RootParent();
    if (!root) return;
    SceneObject* plate = ViewAssets::Instantiate(ViewAssets::Template("Plate"), root);
    plate->SetLayer(Constant::Layer::UILayerId);
    plate->SetLocalPosition(ViewAssets::ToEngine(position));
    if (auto* skeleton = ViewAssets::SkeletonOf(plate))
    {
        skeleton->SetSortingLayerName("UIEffect");
        skeleton->SetSortingOrder(5);
    }
    SceneObject* trail =
        ViewAssets::Instantiate(ViewAssets::Particle("Effect_panzizhizaoji_tuowei/Effect_panzizhizaoji_tuowei"), plate);
    trail->SetLocalPosition({0.0f, 0.6f, 0.0f});
    // Held on the landing clip's first pose until the plate arrives.
    auto* animator = plate->AddComponent<Platform::Animator>();
    animator->SetController(ViewAssets::Controller("PlateMaker/plateScale"));
    animator->Play("PlateFly");
    animator->SetSpeed(0.0f);
    m_Moving[handle] = {plate->Id(), position, false};
}

void BoardCommandView::PlateFlyLand(int handle)
{
    auto found = m_Moving.find(handle);
    SceneObject* plate = found == m_Moving.end() ? nullptr : ViewAssets::Resolve(found->second.object);
    if (auto* animator = plate ? plate->GetComponent<Platform::Animator>() : nullptr) animator->SetSpeed(1.0f);
}

} // namespace Orvik::Match
