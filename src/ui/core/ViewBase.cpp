/*
 * Gives views their default behaviour: hiding scales the root to 0 and showing scales it back to
 * 1, so the object itself stays active.
 */
#include "ui/core/ViewBase.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/PresenterBase.h"

namespace Orvik
{
std::unique_ptr<PresenterBase> ViewBase::CreateInstance(Platform::SceneObject*)
{
    return nullptr;
}

void ViewBase::OnReShow()
{
    if (UIObj != nullptr) UIObj->SetLocalScale({1, 1, 1});
}

void ViewBase::ActiveFalse()
{
    if (UIObj != nullptr) UIObj->SetLocalScale({0, 0, 0});
}

void ViewBase::OnClose()
{
    if (UIObj != nullptr) UIObj->GetEngine().Destroy(UIObj);
    // The view outlives the instance, so the pointer is cleared here.
    UIObj = nullptr;
}
} // namespace Orvik
