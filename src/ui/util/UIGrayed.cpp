/*
 * Marks an image as grey through its list of material names, which is also the only place the
 * state is kept.
 */
#include "ui/util/UIGrayed.h"

#include "platform/engine/Render.h"

namespace Orvik
{

const std::string& UIGrayed::GetGrayMat()
{
    static const std::string material = "Custom/UIGrayed";
    return material;
}

void UIGrayed::SetUIGray(Platform::SpriteRenderer* image)
{
    if (image) image->SetMaterialNames({GetGrayMat()});
}

void UIGrayed::Recovery(Platform::SpriteRenderer* image)
{
    // Clears the whole list, including names that SetUIGray did not set.
    if (image) image->SetMaterialNames({});
}

bool UIGrayed::IsGray(const Platform::SpriteRenderer* image)
{
    // Only the first name counts.
    return image && !image->MaterialNames().empty() && image->MaterialNames().front() == GetGrayMat();
}

} // namespace Orvik
