/*
 * Fills one goal cell of a fail panel: a goal still open shows its remaining count on a plate, a
 * met goal shows the check mark. The child objects are looked up by name, and one that is absent
 * is skipped. The goal's icon comes from the shared seams.
 */
#include "level/result/GoalCell.h"

#include "level/result/FailPanelSeams.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/StaticData.h"

#include <string>

namespace Orvik::Level
{
void ShowGoalCell(Platform::SceneObject& cell, int type, int remaining)
{
    // A remaining count of 0 or below counts as met.
    const bool missing = remaining >= 1;
    Platform::SceneObject* num = cell.FindDeep("_Num");
    if (Platform::SceneObject* check = cell.FindDeep("_Check"))
    {
        check->SetActive(!missing);
        check->SetLocalScale({0.7202f, 0.7202f, 0.7202f});
        // The sprite is set even while the check is hidden, index 1 for an open goal and 0 for a
        // met one.
        if (auto* image = check->GetComponent<Platform::SpriteRenderer>())
            image->SetSprite(StaticData::chechState[missing ? 1 : 0]);
    }
    if (num != nullptr)
    {
        num->SetActive(missing);
        if (auto* label = num->GetComponent<Platform::TextLabel>())
        {
            label->SetText(std::to_string(remaining));
            label->SetColor(MissingCountColour);
            label->SetFontSize(CountFontSize);
        }
        if (auto* rect = num->GetComponent<Platform::RectTransform>()) rect->SetSizeDelta({56, 32});
    }
    if (Platform::SceneObject* plate = cell.FindDeep("_NumPlate"))
    {
        // The plate backs the number, so it stays hidden in a cell that has no number object.
        plate->SetActive(num != nullptr && missing);
        if (auto* image = plate->GetComponent<Platform::SpriteRenderer>()) image->SetColor(CountPlateColour);
        if (auto* rect = plate->GetComponent<Platform::RectTransform>()) rect->SetSizeDelta({62, 34});
    }
    const FailPanelSeams& seams = FailPanelSeams::Current();
    // With GoalIcon unfilled, the icon keeps the sprite it already has.
    if (Platform::SceneObject* icon = cell.FindDeep("_Icon"); icon != nullptr && SEAM(seams, GoalIcon).Ready())
        if (auto* image = icon->GetComponent<Platform::SpriteRenderer>()) image->SetSprite(seams.GoalIcon(type));
}
} // namespace Orvik::Level
