/*
 * Snaps the size first, so the face lookup hits a step: 30 becomes 32, bold.
 */
#include "ui/layout/TypeSize.h"

#include "platform/engine/Render.h"
#include "ui/layout/TypeScale.h"

namespace Orvik
{
void SetTypeSize(Platform::TextLabel* label, int size)
{
    if (label == nullptr) return;
    const int step = TypeScale::Nearest(size);
    label->SetFontSize(step);
    label->SetFont(TypeScale::Face(step));
}
} // namespace Orvik
