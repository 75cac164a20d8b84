/*
 * Draws a speech bubble that hangs over a town character. The constructor builds the template,
 * SetData fills it and picks the character, and each FollowPos call works out the place again from
 * where that character is now. Scene objects are kept by id and resolved at each use, so once the
 * bubble's root is destroyed, calls find nothing and return. ShowText has to size the background
 * before FollowPos runs, because that size sets both the height over the head and the limits at
 * the screen edge. Show and Hide animate the scale of the template's "Node" child.
 */
#include "cutscene/ui/ChatDlgUI.h"

#include "cutscene/behaviour/DramaWorld.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/events/DramaEvents.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PoseBounds.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/framework/EventComponent.h"
#include "ui/layout/UILayoutLibrary.h"

#include <algorithm>
#include <optional>

namespace Drama
{
namespace
{
// A null root, a missing child and a missing component all give null, so a caller needs just one
// test. Rect below works the same way.
Platform::TextLabel* Label(Platform::SceneObject* root, const char* path)
{
    Platform::SceneObject* o = root != nullptr ? root->Find(path) : nullptr;
    return o != nullptr ? o->GetComponent<Platform::TextLabel>() : nullptr;
}

Platform::RectTransform* Rect(Platform::SceneObject* root, const char* path)
{
    Platform::SceneObject* o = root != nullptr ? root->Find(path) : nullptr;
    return o != nullptr ? o->GetComponent<Platform::RectTransform>() : nullptr;
}

// Moves the tail through its layout values: a layout pass re-places an element from them, and
// a bare local position would be lost then.
void PlaceTail(Platform::SceneObject* root, std::optional<float> x, std::optional<float> y)
{
    Platform::RectTransform* tail = Rect(root, "Node/horm");
    if (tail == nullptr) return;
    // An axis passed as nullopt keeps its present value. ShowText can so set the height and
    // FollowPos the sideways offset without undoing each other.
    const Platform::Vector2 at = tail->AnchoredPosition();
    tail->SetAnchoredPosition({x.value_or(at.x), y.value_or(at.y)});
}

// Keeps a centre at least half a bubble from both ends of one axis. With lo -100, hi 100 and half
// 30, a centre at 90 moves to 70. With half 120 the bubble can't fit and is centred at 0; that
// case must be taken first, since std::clamp needs its lower bound not to exceed the upper.
float KeepAxis(float at, float half, float lo, float hi)
{
    if (hi - lo < 2.0f * half) return (lo + hi) * 0.5f;
    return std::clamp(at, lo + half, hi - half);
}
} // namespace

BubblePlace KeepBubbleInside(Platform::Vector2 at, Platform::Vector2 bubble, Platform::Vector2 safeMin,
                             Platform::Vector2 safeMax, float tailX)
{
    const float m = ChatDlgUI::SafeMargin;
    BubblePlace place;
    place.center = {KeepAxis(at.x, bubble.x * 0.5f, safeMin.x + m, safeMax.x - m),
                    KeepAxis(at.y, bubble.y * 0.5f, safeMin.y + m, safeMax.y - m)};
    // A bubble narrower than 48 would give a negative reach and reversed clamp bounds; zero holds
    // its tail at the middle.
    const float reach = std::max(0.0f, bubble.x * 0.5f - ChatDlgUI::TailInset);
    // For a bubble 200 wide, a safe edge at 540 and a character at 500, the centre is held at 540
    // - 12 - 100 = 428. That is 72 to the left, so a tail offset of 0 becomes 72, within the reach
    // of 76. For a character at 520 the tail would need 92 and stops at 76.
    place.tailX = std::clamp(tailX - (place.center.x - at.x), -reach, reach);
    return place;
}

std::optional<Platform::Vector3> HeadTop(const Platform::SceneObject& figure)
{
    std::vector<Platform::SkeletonAnimation*> skeletons;
    figure.GetComponentsInChildren(skeletons, false);
    // The first enabled skeleton that yields a box decides; disabled ones and those without a box
    // are passed over.
    for (const Platform::SkeletonAnimation* skeleton : skeletons)
        if (skeleton->Enabled())
            if (const std::optional<Platform::PoseBox> box = Platform::PoseBounds(*skeleton)) return box->TopMiddle();
    return std::nullopt;
}

float TailY(float bubbleHeight, float tailHeight)
{
    // For a bubble 100 high and a tail 20 high this gives -50 + 5 - 10 = -55: the tail's top is at
    // -45, five units over the lower edge at -50.
    return -bubbleHeight * 0.5f + ChatDlgUI::TailJoin - tailHeight * 0.5f;
}

ChatDlgUI::ChatDlgUI(Platform::Engine& engine, Platform::SceneObject* parent) : m_Engine(engine)
{
    const std::string path = Orvik::AssetUtility::GetQwUIPrefab(TemplateName);
    const Orvik::UILayout* layout = Orvik::UILayoutLibrary::Instance().Get(path);
    // On failure m_Root keeps its default id, the same value that Destroy leaves behind.
    if (layout == nullptr)
    {
        Platform::Log::Error("ChatDlgUI: no layout at {0}; the bubble is not drawn", path);
        return;
    }
    if (Platform::SceneObject* root = Orvik::UILayoutLibrary::Instance().Build(engine, *layout, parent))
    {
        root->SetName(std::string(TemplateName) + "(Clone)");
        // Only the id is kept: Hide can destroy the root from a tween, and a stored pointer would
        // then dangle.
        m_Root = root->Id();
    }
}

ChatDlgUI::~ChatDlgUI()
{
    // Also ends the event subscription, which holds this pointer and must not outlive the bubble.
    Destroy();
}

Platform::SceneObject* ChatDlgUI::Root() const
{
    // The bubble may outlive its engine (a process-wide owner at exit): then nothing resolves.
    return Platform::Engine::Current() == &m_Engine ? m_Engine.Resolve(m_Root) : nullptr;
}

bool ChatDlgUI::IsAlive() const
{
    return Root() != nullptr;
}

void ChatDlgUI::SetData(const std::string&, int actorConfigId, float offsetX, float offsetY, float tailOffset,
                        bool isLeft, const std::string& text)
{
    Platform::SceneObject* root = Root();
    if (root == nullptr) return;
    // Comes before FollowPos below, which needs the new background size. The unnamed first
    // parameter is not used; the character is found by its config id alone.
    ShowText(text);
    const DramaWorld& world = DramaWorld::Instance();
    Platform::SceneObject* follow = SEAM(world, actorPlane).Or(nullptr, actorConfigId);
    // With no figure the id is cleared, so the bubble doesn't go on following the speaker of an
    // earlier call; FollowPos then leaves it where it stands.
    m_Follow = follow != nullptr ? follow->Id() : Platform::SceneObjectId{};
    Offest = {offsetX, offsetY};
    if (Platform::SceneObject* tail = root->Find("Node/horm"))
    {
        PlaceTail(root, tailOffset, std::nullopt);
        // Remembers the offset as asked for. FollowPos starts from it each time; starting from the
        // tail's current position would add up the corrections of earlier calls.
        m_TailOffset = tailOffset;
        // A negative x scale mirrors the tail for the left side.
        tail->SetLocalScale({isLeft ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
    FollowPos(0.6f);
    // Every bubble goes when a cutscene begins; the subscription lives as long as the bubble.
    if (m_Subscription == 0)
        if (Platform::EventComponent* events = Orvik::Framework::HasEvent())
        {
            // Serves as a flag: SetData may run for many lines, but the handler is added once, to
            // match the single Unsubscribe in Destroy. Without an event component it stays 0 and
            // the next SetData tries again.
            m_Subscription = 1;
            events->Subscribe(Orvik::DramaBeginPlayEventArgs::EventId, this, &ChatDlgUI::OnDramaBegin);
        }
}

void ChatDlgUI::OnDramaBegin(Platform::EventSender, const Platform::EventArgsBase&)
{
    // Removes the scene objects after the shrink; this C++ object stays, and IsAlive then answers
    // false.
    Hide(true);
}

void ChatDlgUI::ShowText(const std::string& text)
{
    Platform::SceneObject* root = Root();
    Platform::TextLabel* single = Label(root, "Node/TextSingle");
    Platform::TextLabel* wrapped = Label(root, "Node/Text");
    Platform::RectTransform* wrapRect = Rect(root, "Node/Text");
    if (single == nullptr || wrapped == nullptr) return;
    single->SetText(text);
    const Platform::Vector2 one = single->PreferredSize();
    const float wrapWidth = wrapRect != nullptr ? wrapRect->SizeDelta().x : 0.0f;
    m_Wrapped = one.x > wrapWidth;
    Platform::Vector2 used = one;
    if (m_Wrapped)
    {
        single->Object()->SetActive(false);
        wrapped->Object()->SetActive(true);
        wrapped->SetText(text);
        // A wrapped text counts as the full wrap width even if its longest row is shorter; the
        // height is read after the text is set.
        used = {wrapWidth, wrapped->PreferredSize().y};
    }
    else
    {
        wrapped->Object()->SetActive(false);
        single->Object()->SetActive(true);
    }
    // The added units are the border around the text: 120 by 30 gives a background of 170 by 67.
    m_BgSize = {used.x + 50.0f, used.y + 37.0f};
    if (Platform::RectTransform* bg = Rect(root, "Node/DK")) bg->SetSizeDelta(m_BgSize);
    // The background grows about its centre: the tail keeps hanging from its lower edge.
    if (Platform::RectTransform* tail = Rect(root, "Node/horm"))
        PlaceTail(root, std::nullopt, TailY(m_BgSize.y, tail->SizeDelta().y));
}

// Goes from a world point over the character to the viewport, then to the parent's units, lifts
// the bubble so its tail clears the head, and last shifts it into the safe area. off matters only
// for a figure without a head.
void ChatDlgUI::FollowPos(float off)
{
    Platform::SceneObject* root = Root();
    Platform::SceneObject* follow = root != nullptr ? m_Engine.Resolve(m_Follow) : nullptr;
    Platform::SceneObject* node = root != nullptr ? root->Find("Node") : nullptr;
    Platform::Camera* camera = Platform::Camera::Main(m_Engine);
    // If something is missing, the bubble keeps its last place.
    if (follow == nullptr || node == nullptr || camera == nullptr) return;
    const Platform::Vector3 f = follow->Position();
    // Over the speaker's own head when its figure has one: the tail's tip just above the head,
    // the bubble above its tail. Without a head, a standing figure's height (1.7) and the extra
    // height stand in for it.
    const std::optional<Platform::Vector3> head = HeadTop(*follow);
    // Only the height comes from the head; x is the character's own position, so a pose that leans
    // doesn't swing the bubble sideways. Without a head, f.y 0, off 0.6 and no offset give a
    // height of 2.8.
    const Platform::Vector3 world = head
                                        ? Platform::Vector3{f.x + Offest.x, head->y + Offest.y, 0.0f}
                                        : Platform::Vector3{f.x + Offest.x, Offest.y + (f.y + 1.7f) + off + 0.5f, 0.0f};
    const Platform::Vector3 viewport = camera->WorldToViewportPoint(world);
    Platform::RectTransform* parentRect =
        node->Parent() != nullptr ? node->Parent()->GetComponent<Platform::RectTransform>() : nullptr;
    Platform::RectTransform* nodeRect = node->GetComponent<Platform::RectTransform>();
    if (parentRect == nullptr || nodeRect == nullptr) return;
    const Platform::Vector2 size = parentRect->Size();
    // Viewport values run from 0 to 1 across the screen, while at counts from the parent's centre:
    // on a width of 1000, 0.75 becomes 250.
    Platform::Vector2 at{viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
    if (head)
    {
        Platform::RectTransform* bg = Rect(root, "Node/DK");
        Platform::RectTransform* tail = Rect(root, "Node/horm");
        const float bubbleHeight = bg != nullptr ? bg->SizeDelta().y : m_BgSize.y;
        // Distance from the bubble's centre down to the tail's tip. A bubble 100 high with a tail
        // 20 high gives 55 + 10 = 65, so with HeadGap the bubble rises by 71.
        const float tailBelow = tail != nullptr
                                    ? -(TailY(bubbleHeight, tail->SizeDelta().y) - tail->SizeDelta().y * 0.5f)
                                    : bubbleHeight * 0.5f;
        at.y += tailBelow + HeadGap;
    }
    // Set before the safe-area step because node->Position() below must already reflect it. It
    // also remains the final place when that step is left early.
    nodeRect->SetAnchoredPosition(at);
    // A character near the screen's edge would push its bubble off it: the bubble stays in the
    // safe area (measured on its canvas, as the screen shows it) and its tail still points at
    // the character.
    const Platform::Canvas* canvas = node->GetComponentInParent<Platform::Canvas>();
    const Platform::Vector2Int screen = m_Engine.ScreenSize();
    if (canvas == nullptr || canvas->ScaleFactor() <= 0.0f || screen.x <= 0 || screen.y <= 0) return;
    const float factor = canvas->ScaleFactor();
    const Platform::Vector3 c = canvas->Object()->InverseTransformPoint(node->Position());
    const Platform::Engine::SafeRect safe = m_Engine.SafeArea();
    const Platform::Vector2 half{screen.x * 0.5f, screen.y * 0.5f};
    // Turns screen pixels into canvas units counted from the screen's middle. On a screen 1920
    // wide with factor 2, a safe area starting at 96 gives (96 - 960) / 2 = -432.
    const Platform::Vector2 safeMin{(safe.x - half.x) / factor, (safe.y - half.y) / factor};
    const Platform::Vector2 safeMax{(safe.x + safe.width - half.x) / factor, (safe.y + safe.height - half.y) / factor};
    Platform::RectTransform* bg = Rect(root, "Node/DK");
    const Platform::Vector2 bubble = bg != nullptr ? bg->SizeDelta() : m_BgSize;
    const BubblePlace place = KeepBubbleInside({c.x, c.y}, bubble, safeMin, safeMax, m_TailOffset);
    // at is relative to the parent and c to the canvas, so only the difference between the clamped
    // and the measured centre is carried over.
    nodeRect->SetAnchoredPosition({at.x + place.center.x - c.x, at.y + place.center.y - c.y});
    PlaceTail(root, place.tailX, std::nullopt);
}

void ChatDlgUI::Show()
{
    Platform::SceneObject* root = Root();
    Platform::SceneObject* node = root != nullptr ? root->Find("Node") : nullptr;
    if (node == nullptr) return;
    // Set at once, so the bubble isn't seen at full size before the tween's first step.
    node->SetLocalScale({0.0f, 0.0f, 1.0f});
    // The tween captures the engine and the id, not this, since the bubble object may be deleted
    // while it runs.
    const Platform::SceneObjectId id = node->Id();
    Platform::Engine* engine = &m_Engine;
    m_Engine.Tweens().Float(0.0f, 1.0f, 0.5f,
                            [engine, id](float x)
                            {
                                if (Platform::SceneObject* n = engine->Resolve(id)) n->SetLocalScale({x, x, 1.0f});
                            });
}

void ChatDlgUI::Hide(bool destroy)
{
    Platform::SceneObject* root = Root();
    Platform::SceneObject* node = root != nullptr ? root->Find("Node") : nullptr;
    if (node == nullptr) return;
    const Platform::SceneObjectId id = node->Id();
    const Platform::SceneObjectId rootId = m_Root;
    Platform::Engine* engine = &m_Engine;
    // Starting from the present scale avoids a jump: a node at 0.4 shrinks from 0.4.
    const float from = node->LocalScale().x;
    Platform::Tween t = m_Engine.Tweens().Float(from, 0.0f, 0.5f,
                                                [engine, id](float x)
                                                {
                                                    if (Platform::SceneObject* n = engine->Resolve(id))
                                                        n->SetLocalScale({x, x, 1.0f});
                                                });
    // Without destroy the node stays in the scene at scale 0, and Show can bring it back.
    if (destroy)
        t.OnComplete(
            [engine, rootId]
            {
                // Destroy or a second Hide may have removed the root first; it is resolved again
                // so that it is not destroyed twice.
                if (Platform::SceneObject* r = engine->Resolve(rootId)) engine->Destroy(r);
            });
}

void ChatDlgUI::Destroy()
{
    // Only addresses are compared here, because m_Engine may refer to an engine that no longer
    // exists. In that case the ids are forgotten and nothing is called on it.
    if (Platform::Engine::Current() != &m_Engine)
    {
        m_Subscription = 0;
        m_Root = {};
        return;
    }
    if (m_Subscription != 0)
    {
        if (Platform::EventComponent* events = Orvik::Framework::HasEvent())
            events->Unsubscribe(Orvik::DramaBeginPlayEventArgs::EventId, this, &ChatDlgUI::OnDramaBegin);
        m_Subscription = 0;
    }
    if (Platform::SceneObject* root = Root()) m_Engine.Destroy(root);
    // Clearing the id and the flag lets Destroy run again without effect, as when the destructor
    // follows an explicit call.
    m_Root = {};
}

} // namespace Drama
