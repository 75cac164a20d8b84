/*
 * Turns the dialogue logic's calls into changes on the scene objects of one built template. The
 * constructor finds the parts once and keeps their ids and the portraits' home positions; later
 * calls resolve an id afresh and skip the part when it is gone. Slots 0 and 1 stand on the left, 2
 * and 3 on the right, which decides both the mirroring and the side a portrait slides to. Destroy
 * ends the picture's endless tween, removes the root and is run again by the destructor.
 */
#include "cutscene/ui/DramaDialogView.h"

#include "frame/asset/AssetUtility.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/layout/UILayoutLibrary.h"

#include <string>
#include <vector>

namespace Orvik
{
namespace
{
// Shared with DramaDialogUI, which waits this long before it shows a replacement portrait. A
// longer slide here would let the replacement arrive while the old portrait is still moving.
constexpr float SlideTime = DramaDialogUI::m_AnimTime;

std::string TemplatePath()
{
    return AssetUtility::GetQwUIPrefab(DramaDialogView::TemplateName);
}
} // namespace

DramaDialogView::DramaDialogView(Platform::Engine& engine, Platform::SceneObject* parent) : m_Engine(engine)
{
    UILayoutLibrary& library = UILayoutLibrary::Instance();
    const UILayout* layout = library.Get(TemplatePath());
    if (layout == nullptr)
    {
        Platform::Log::Error("DramaDialogUI: no layout at {0}; the dialogue is not drawn", TemplatePath());
        return;
    }
    Platform::SceneObject* root = library.Build(engine, *layout, parent);
    if (root == nullptr) return;
    root->SetName(std::string(TemplateName) + "(Clone)");
    if (parent != nullptr) root->SetLayerRecursively(parent->Layer());
    m_Root = root->Id();
    // A child the template lacks leaves its id empty, and only that part goes undrawn.
    if (Platform::SceneObject* text = root->Find("Bottom/Mask/TextDialog")) m_Text = text->Id();
    // Template names count from 1 and slots from 0: "HeadSprite1" and plate "1" belong to slot 0.
    for (int n = 1; n <= 4; ++n)
    {
        const size_t i = static_cast<size_t>(n - 1);
        if (Platform::SceneObject* head = root->Find("Bottom/head/HeadSprite" + std::to_string(n)))
        {
            m_Heads[i] = head->Id();
            // Read before any slide has moved the portrait; every later position is worked out
            // from this one.
            m_Home[i] = head->LocalPosition();
        }
        if (Platform::SceneObject* plate = root->Find("Bottom/" + std::to_string(n))) m_Plates[i] = plate->Id();
    }
    if (Platform::SceneObject* picture = root->Find("Sprite")) m_Picture = picture->Id();
    // The full-screen "BkImage" takes every tap: the box, its portraits and the picture drawn
    // over it must not swallow the taps a player aims at the words.
    for (const char* over : {"Bottom", "Sprite"})
        if (Platform::SceneObject* o = root->Find(over))
        {
            std::vector<Platform::SpriteRenderer*> images;
            o->GetComponentsInChildren(images, true);
            for (Platform::SpriteRenderer* image : images)
                image->SetRaycastTarget(false);
        }
}

DramaDialogView::~DramaDialogView()
{
    Destroy();
}

// The pointer is looked up for each call and may be null, so callers test it and keep only the id.
Platform::SceneObject* DramaDialogView::Resolve(Platform::SceneObjectId id) const
{
    // The screen may outlive its engine (a process-wide owner at exit): then nothing resolves.
    return Platform::Engine::Current() == &m_Engine ? m_Engine.Resolve(id) : nullptr;
}

// Also turns false once Destroy has run, since that empties the root id.
bool DramaDialogView::IsBuilt() const
{
    return Resolve(m_Root) != nullptr;
}

Platform::SceneObject* DramaDialogView::Root() const
{
    return Resolve(m_Root);
}

// Replaces earlier handlers, so setting one twice still gives one step per tap. Without the button
// the handler is dropped.
void DramaDialogView::SetTapHandler(std::function<void()> tap)
{
    Platform::SceneObject* root = Resolve(m_Root);
    Platform::SceneObject* bk = root != nullptr ? root->Find("BkImage") : nullptr;
    Platform::Button* button = bk != nullptr ? bk->GetComponent<Platform::Button>() : nullptr;
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->AddListener(std::move(tap));
}

void DramaDialogView::SetDialogText(const std::string& text)
{
    if (Platform::SceneObject* o = Resolve(m_Text))
        if (auto* label = o->GetComponent<Platform::TextLabel>()) label->SetText(text);
}

// The slot must already be checked as 0 to 3. A home x of -300 in slot 0 gives -750, and 300 in
// slot 2 gives 750.
float DramaDialogView::Outside(int slot) const
{
    const float home = m_Home[static_cast<size_t>(slot)].x;
    return slot < 2 ? home - m_HeadOffset : home + m_HeadOffset;
}

// An early return leaves shown uncalled, and DramaDialogUI then does not record the sprite as held
// by the slot.
void DramaDialogView::SetHead(int slot, const DialogHeadItemData& head, const std::string& roleName,
                              std::function<void()> shown)
{
    if (slot < 0 || slot > 3) return;
    const size_t i = static_cast<size_t>(slot);
    Platform::SceneObject* image = Resolve(m_Heads[i]);
    Platform::SceneObject* plate = Resolve(m_Plates[i]);
    // The plate goes first and comes back only for the lit speaker, so a listener never keeps the
    // plate from an earlier line.
    if (plate != nullptr) plate->SetActive(false);
    if (image == nullptr) return;
    if (head.HeadLightNormal)
    {
        image->SetAsLastSibling(); // the speaker above the others
        if (plate != nullptr) plate->SetActive(true);
    }
    const float scale = head.HeadLightNormal ? 1.0f : 0.7f;
    // A listener in slot 0 gets (-0.7, 0.7, 0.7), a speaker in slot 3 gets (1, 1, 1).
    image->SetLocalScale({slot < 2 ? -scale : scale, scale, scale}); // left portraits are mirrored
    const std::string path = AssetUtility::GetOrvIcon(head.HeadSpriteName);
    if (path.empty()) return; // an unsafe name stays hidden, as a sprite that fails to load
    if (auto* sprite = image->GetComponent<Platform::SpriteRenderer>()) sprite->SetSprite(path);
    // A listener is greyed by a half-clear grey laid over the portrait: a darker tint turned the
    // faces brown, another person beside the figure in the room.
    if (Platform::SceneObject* shade = image->Find("Shade")) shade->SetActive(!head.HeadLightNormal);
    if (plate != nullptr)
        if (Platform::SceneObject* name = plate->Find("TextName" + std::to_string(slot + 1)))
            if (auto* label = name->GetComponent<Platform::TextLabel>()) label->SetText(roleName);
    image->SetActive(true);
    // Called last because it may start SlideIn at once, which needs the image already set up and
    // active.
    if (shown) shown();
}

void DramaDialogView::HideHead(int slot)
{
    if (slot < 0 || slot > 3) return;
    if (Platform::SceneObject* image = Resolve(m_Heads[static_cast<size_t>(slot)])) image->SetActive(false);
    if (Platform::SceneObject* plate = Resolve(m_Plates[static_cast<size_t>(slot)])) plate->SetActive(false);
}

// The plate vanishes immediately while the portrait travels for SlideTime. The image is not
// deactivated; it stays outside until it is moved or hidden.
void DramaDialogView::SlideOut(int slot)
{
    if (slot < 0 || slot > 3) return;
    if (Platform::SceneObject* image = Resolve(m_Heads[static_cast<size_t>(slot)]))
        m_Engine.Tweens().MoveLocalAxis(image, 0, Outside(slot), SlideTime).SetEase(Platform::Ease::Linear);
    if (Platform::SceneObject* plate = Resolve(m_Plates[static_cast<size_t>(slot)])) plate->SetActive(false);
}

void DramaDialogView::SlideIn(int slot)
{
    if (slot < 0 || slot > 3) return;
    Platform::SceneObject* image = Resolve(m_Heads[static_cast<size_t>(slot)]);
    if (image == nullptr) return;
    Platform::Vector3 p = m_Home[static_cast<size_t>(slot)];
    // Starting from the outer point makes the entry the same wherever an earlier slide left the
    // image; y and z return to home with it.
    p.x = Outside(slot);
    image->SetLocalPosition(p);
    m_Engine.Tweens()
        .MoveLocalAxis(image, 0, m_Home[static_cast<size_t>(slot)].x, SlideTime)
        .SetEase(Platform::Ease::Linear);
}

// Reaches the same x as SlideOut but without a tween, for slots that hold no portrait.
void DramaDialogView::ParkOutside(int slot)
{
    if (slot < 0 || slot > 3) return;
    if (Platform::SceneObject* image = Resolve(m_Heads[static_cast<size_t>(slot)]))
    {
        Platform::Vector3 p = m_Home[static_cast<size_t>(slot)];
        p.x = Outside(slot);
        image->SetLocalPosition(p);
    }
    if (Platform::SceneObject* plate = Resolve(m_Plates[static_cast<size_t>(slot)])) plate->SetActive(false);
}

void DramaDialogView::ShowPicture(const std::string& imagePath)
{
    Platform::SceneObject* picture = Resolve(m_Picture);
    if (picture == nullptr) return;
    const std::string path = AssetUtility::GetOrvDialogPic(imagePath);
    // The picture then stays as it was, which is hidden when PlayDialog calls, since that hides it
    // before each line.
    if (path.empty()) return;
    if (auto* sprite = picture->GetComponent<Platform::SpriteRenderer>()) sprite->SetSprite(path);
    picture->SetActive(true);
    // The bob loops without end, so an earlier one is stopped before a second tween drives the
    // same axis.
    m_Bob.Kill();
    // Axis 1 is y: one second to 25, one second back, repeated until HidePicture, Destroy or the
    // next picture kills it.
    m_Bob = m_Engine.Tweens()
                .MoveLocalAxis(picture, 1, 25.0f, 1.0f)
                .SetEase(Platform::Ease::Linear)
                .SetLoops(-1, Platform::LoopType::Yoyo);
}

void DramaDialogView::HidePicture()
{
    // The tween belongs to its engine and is touched only while that engine is current; Resolve
    // makes the same test for the picture.
    if (Platform::Engine::Current() == &m_Engine) m_Bob.Kill();
    if (Platform::SceneObject* picture = Resolve(m_Picture)) picture->SetActive(false);
}

void DramaDialogView::Destroy()
{
    // With the engine gone its objects are left alone and only the root id is forgotten.
    if (Platform::Engine::Current() != &m_Engine)
    {
        m_Root = {};
        return;
    }
    // Stopped before the object it moves is destroyed.
    m_Bob.Kill();
    if (Platform::SceneObject* root = Resolve(m_Root)) m_Engine.Destroy(root);
    m_Root = {};
}

} // namespace Orvik
