/*
 * Builds and runs the dark backdrop of one panel. The constructor creates "Mask" and "Black" under
 * the view's root, fully transparent; InitBasicProperty later sizes them to the screen and hands
 * "Black" to the caller for colouring. A press on "Black" runs the click action unless
 * PressOnOwnControl finds the pointer on the panel itself. The objects belong to the panel's tree
 * and can go before this object does, so the methods look them up by id and do nothing once they
 * are gone.
 */
#include "ui/core/UIMask.h"

#include "frame/util/UIEvent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EventTrigger.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/ViewBase.h"
#include "ui/layout/UILayoutFormat.h"

#include <vector>

namespace Orvik
{
UIMask::UIMask(ViewBase& view, ClickAction action) : viewBase(view), m_Action(std::move(action))
{
    Platform::Engine* engine = Platform::Engine::Current();
    // Without an engine or a panel root no objects are made, and both ids keep their default
    // value.
    if (engine == nullptr || view.UIObj == nullptr) return;
    Platform::SceneObject* top = engine->CreateObject("Mask", view.UIObj);
    Platform::SceneObject* black = engine->CreateObject("Black", top);
    top->AddComponent<Platform::RectTransform>();
    top->SetLayer(view.UIObj->Layer());
    black->SetLayer(view.UIObj->Layer());
    // The handler captures this, so the mask has to live as long as "Black" can still receive
    // presses.
    UIEvent::Add(black)->AddFunction(Platform::EventTriggerType::PointerDown,
                                     [this](Platform::SceneObject* clicked)
                                     {
                                         if (PressOnOwnControl()) return;
                                         if (m_Action) m_Action(clicked);
                                     });
    auto* image = black->AddComponent<Platform::SpriteRenderer>();
    image->SetSprite(PlainSprite);
    // Drawn in creation order within the canvas: a lower order keeps it behind the content.
    image->SetSortingOrder(-1);
    // Alpha 0 keeps the backdrop invisible until the mask manager paints it with the colour of the
    // panel's mask type.
    image->SetColor({0, 0, 0, 0});
    black->AddComponent<Platform::RectTransform>()->Stretch();
    m_Top = top->Id();
    m_Black = black->Id();
}

namespace
{
// Whether a screen point (pixels, origin bottom-left) lies on a drawn rectangle of a canvas.
bool OnRect(const Platform::SceneObject& o, Platform::Vector2 screen)
{
    const auto* rect = o.GetComponent<Platform::RectTransform>();
    const auto* canvas = o.GetComponentInParent<Platform::Canvas>();
    if (rect == nullptr || canvas == nullptr || canvas->ScaleFactor() <= 0.0f) return false;
    const Platform::Vector2Int size = o.GetEngine().ScreenSize();
    const float scale = canvas->ScaleFactor();
    // Moves the origin to the screen centre and turns pixels into canvas units. On a 1920 x 1080
    // screen with scale 2, the point (1160, 640) becomes ((1160 - 960) / 2, (640 - 540) / 2) =
    // (100, 50). The next line goes through world space into the object's own space, where its
    // rectangle is defined.
    const Platform::Vector3 local{(screen.x - size.x * 0.5f) / scale, (screen.y - size.y * 0.5f) / scale, 0.0f};
    const Platform::Vector3 p = o.InverseTransformPoint(canvas->Object()->TransformPoint(local));
    const Platform::Rect r = rect->GetRect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}
} // namespace

// Every element under the pointer hears a press, the mask behind the panel included: a press
// on the panel itself (one of its controls, or any of its visible pictures: the window's own
// background) is the panel's, not the mask's, so only a press beside the window closes it.
bool UIMask::PressOnOwnControl() const
{
    Platform::SceneObject* top = TopPanel();
    // With the mask or the panel's root gone, nothing can claim the press, and the answer is
    // false.
    if (top == nullptr || viewBase.UIObj == nullptr) return false;
    const Platform::Vector2 pointer = top->GetEngine().GetInput().PointerPosition();
    std::vector<Platform::EventTrigger*> controls;
    viewBase.UIObj->GetComponentsInChildren(controls);
    for (const Platform::EventTrigger* control : controls)
    {
        const Platform::SceneObject* o = control->Object();
        // Controls below "Mask" don't count as the panel's own, nor do disabled or inactive ones.
        if (o == nullptr || o->IsChildOf(*top) || !control->IsActiveAndEnabled()) continue;
        if (control->HitTest(pointer)) return true;
    }
    std::vector<Platform::SpriteRenderer*> pictures;
    viewBase.UIObj->GetComponentsInChildren(pictures);
    for (const Platform::SpriteRenderer* picture : pictures)
    {
        const Platform::SceneObject* o = picture->Object();
        // "Black" is a full-screen picture in this same tree; without the IsChildOf test a
        // darkened mask would claim each press and the click action would not run.
        if (o == nullptr || o->IsChildOf(*top) || !picture->IsActiveAndEnabled()) continue;
        // Pictures with an alpha of 0.01 or less are treated as not there, so a transparent
        // full-screen picture doesn't stop a press beside the window from reaching the action.
        if (picture->GetColor().a > 0.01f && OnRect(*o, pointer)) return true;
    }
    return false;
}

Platform::SceneObject* UIMask::TopPanel() const
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* o = engine != nullptr ? engine->Resolve(m_Top) : nullptr;
    // An object whose destruction has been requested already counts as gone, though its id may
    // still resolve.
    return o != nullptr && !o->IsDestroyRequested() ? o : nullptr;
}

Platform::SceneObject* UIMask::MaskPanel() const
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* o = engine != nullptr ? engine->Resolve(m_Black) : nullptr;
    return o != nullptr && !o->IsDestroyRequested() ? o : nullptr;
}

// Puts the mask back in its place and fits it to the present screen, so it can be called again for
// each showing. It returns "Black" without any layout when "Mask" or the panel's root is missing,
// and null when "Black" itself is gone, so callers must test the result.
Platform::SceneObject* UIMask::InitBasicProperty()
{
    Platform::SceneObject* top = TopPanel();
    Platform::SceneObject* black = MaskPanel();
    if (top == nullptr || black == nullptr || viewBase.UIObj == nullptr) return black;
    top->SetParent(viewBase.UIObj, false);
    top->SetAsFirstSibling();
    const Platform::Vector2Int screen = top->GetEngine().ScreenSize();
    // The whole screen in canvas units: a window smaller than the reference scales the canvas
    // down, and pixels as units would leave its edges uncovered.
    const Platform::Canvas* canvas = viewBase.UIObj->GetComponentInParent<Platform::Canvas>();
    // A missing canvas or a scale of 0 falls back to 1, which avoids a division by zero. A screen
    // of 1280 x 720 with scale 0.5 gives a size of 2560 x 1440 units.
    const float scale = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    const Platform::Vector2 size{static_cast<float>(screen.x) / scale, static_cast<float>(screen.y) / scale};
    if (auto* rect = top->GetComponent<Platform::RectTransform>())
    {
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta(size);
    }
    if (auto* rect = black->GetComponent<Platform::RectTransform>())
    {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(size);
    }
    top->SetLocalScale({1, 1, 1});
    return black;
}

// Records the name only; "Black" goes on showing PlainSprite.
void UIMask::SetImage(const std::string& sprite)
{
    currentSprite = sprite;
}

void UIMask::DestroyMask()
{
    if (Platform::SceneObject* top = TopPanel()) top->GetEngine().Destroy(top);
}

// Hides the mask but keeps its objects, so that ReShowMask can bring it back when the panel above
// closes.
void UIMask::CloseMask()
{
    if (Platform::SceneObject* top = TopPanel(); top != nullptr && top->ActiveInHierarchy()) top->SetActive(false);
}

void UIMask::ReShowMask()
{
    if (Platform::SceneObject* top = TopPanel()) top->SetActive(true);
}

// Takes the picture's alpha from its present value to 0 over the given time. The objects stay
// active, and a hidden mask is skipped.
void UIMask::DoFadeMask(float time)
{
    Platform::SceneObject* black = MaskPanel();
    if (black == nullptr || !black->ActiveInHierarchy()) return;
    if (auto* image = black->GetComponent<Platform::SpriteRenderer>())
        black->GetEngine().Tweens().Fade(image, 0.0f, time);
}
} // namespace Orvik
