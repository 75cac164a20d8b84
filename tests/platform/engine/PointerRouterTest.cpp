/*
 * Drives pointer input through a running engine and checks which element receives it.
 * PointerScript holds events keyed by frame and feeds them in when the engine polls that frame;
 * Probe and Button listeners record what arrives. The fixture's builders lay out canvases,
 * rectangles and images, so a case builds its scene, schedules events ahead of the current frame
 * count, runs the frames and then compares the records. Events must be scheduled before their
 * frame runs, since a poll looks up just the frame it is given.
 */
#include "platform/engine/PointerRouter.h"

#include "EngineFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/EventTrigger.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/ScrollRect.h"

#include <map>
#include <string>
#include <vector>

using namespace Platform;
using Testing::EngineTest;

namespace
{
using T = EventTriggerType;

// Pointer events by frame, screen pixels (origin bottom-left).
class PointerScript final : public IInputSource
{
public:
    // The first number of the pair is the kind: 0 press, 1 move, 2 release.
    void Down(int64_t frame, Vector2 p) { m_Events.emplace(frame, std::pair(0, p)); }
    void Move(int64_t frame, Vector2 p) { m_Events.emplace(frame, std::pair(1, p)); }
    void Up(int64_t frame, Vector2 p) { m_Events.emplace(frame, std::pair(2, p)); }
    void Poll(int64_t frame, int, Input& input) override
    {
        // A multimap keeps entries with equal keys in insertion order, so several events in one
        // frame are fed in the order the test wrote them. Nothing is erased; a frame without
        // events gives an empty range.
        auto [first, last] = m_Events.equal_range(frame);
        for (auto it = first; it != last; ++it)
        {
            const auto [kind, p] = it->second;
            if (kind == 1)
                input.FeedMouseMove(p);
            else
                input.FeedMouseButton(0, kind == 0, p);
        }
    }

private:
    std::multimap<int64_t, std::pair<int, Vector2>> m_Events;
};

// Records what reaches one element; it takes the kinds it is given.
class Probe final : public EventTrigger
{
public:
    std::vector<T> seen;
    // Reported through HandledKinds, so a test can narrow it after adding the probe; a kind left
    // out lets the event go on to a parent, as the drag cases rely on.
    uint32_t kinds = AllKinds;

protected:
    void OnNotify(T type, const PointerEventData&) override { seen.push_back(type); }
    uint32_t HandledKinds() const override { return kinds; }
};

bool Saw(const Probe& p, T type)
{
    return std::find(p.seen.begin(), p.seen.end(), type) != p.seen.end();
}

class PointerRouterTest : public EngineTest
{
public: // the cases' builders use them
    void SetUp() override
    {
        EngineTest::SetUp();
        auto source = std::make_unique<PointerScript>();
        // The raw pointer is taken before the move hands the source to the engine; it stays usable
        // only while the engine keeps that source.
        script = source.get();
        engine->SetInputSource(std::move(source));
    }
    // A screen canvas (factor 1 at 640x1136) with a sorting order.
    SceneObject* MakeCanvas(const std::string& name, int order)
    {
        SceneObject* o = engine->CreateObject(name);
        o->AddComponent<Canvas>()->SetSortingOrder(order);
        return o;
    }
    // A rectangle of the given size centred at canvas position (x, y).
    SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at = {0, 0})
    {
        SceneObject* o = engine->CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return o;
    }
    SceneObject* MakeImage(const std::string& name, SceneObject* parent, Vector2 size, int order = 0)
    {
        SceneObject* o = MakeRect(name, parent, size);
        auto* image = o->AddComponent<SpriteRenderer>();
        image->SetSprite("Assets/test/plain.png");
        image->SetSortingOrder(order);
        return o;
    }
    // A tap at the screen centre, run to its end.
    void TapCentre(Vector2 at = {320, 568})
    {
        // The first frame run is f + 1, so objects just made get one frame before the press at f +
        // 2; the release follows at f + 3 and one more frame ends the tap.
        const int64_t f = engine->Clock().FrameCount();
        script->Down(f + 2, at);
        script->Up(f + 3, at);
        engine->RunFrames(4);
    }
    PointerScript* script = nullptr;
};

TEST_F(PointerRouterTest, OneTapReachesOnlyTheTopCanvas)
{
    // The town's button on a low canvas, a window's button on a higher one, made first.
    SceneObject* window = MakeCanvas("Window", 10);
    // Made after the window, so creation order would favour this canvas; the sorting order of 10
    // against 0 must decide.
    SceneObject* town = MakeCanvas("Town", 0);
    int windowClicks = 0, townClicks = 0;
    MakeImage("Ok", window, {200, 100})->AddComponent<Button>()->AddListener([&] { ++windowClicks; });
    MakeImage("Play", town, {200, 100})->AddComponent<Button>()->AddListener([&] { ++townClicks; });
    TapCentre();
    EXPECT_EQ(windowClicks, 1);
    EXPECT_EQ(townClicks, 0);
}

TEST_F(PointerRouterTest, WhatBlocksAndWhatLetsThrough)
{
    // Each case lays one element over a button on the same canvas and taps their centre.
    struct Case
    {
        const char* name;
        int expectedClicks;
        void (*over)(PointerRouterTest&, SceneObject* canvas);
    };
    const Case cases[] = {
        {.name = "a panel background image blocks",
         .expectedClicks = 0,
         .over =
             [](PointerRouterTest& t, SceneObject* c) {
                 t.MakeImage("Background", c, {600, 600}, 5);
             }},
        {.name = "an image that is no raycast target lets through",
         .expectedClicks = 1,
         .over =
             [](PointerRouterTest& t, SceneObject* c) {
                 t.MakeImage("Glow", c, {600, 600}, 5)->GetComponent<SpriteRenderer>()->SetRaycastTarget(false);
             }},
        {.name = "an image under a group that does not block lets through",
         .expectedClicks = 1,
         .over =
             [](PointerRouterTest& t, SceneObject* c)
         {
             SceneObject* group = t.MakeRect("Group", c, {600, 600});
             // BlocksRaycasts off takes the child image out of the hit test, while Interactable
             // off, in the next case, leaves it there to swallow the tap.
             group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             t.MakeImage("Card", group, {600, 600}, 5);
         }},
        {.name = "an image under a group that is not interactable still blocks",
         .expectedClicks = 0,
         .over =
             [](PointerRouterTest& t, SceneObject* c)
         {
             SceneObject* group = t.MakeRect("Group", c, {600, 600});
             group->AddComponent<CanvasGroup>()->SetInteractable(false);
             t.MakeImage("Card", group, {600, 600}, 5);
         }},
        {.name = "an image clipped away by its mask lets through",
         .expectedClicks = 1,
         .over =
             [](PointerRouterTest& t, SceneObject* c)
         {
             // The view spans canvas x 200 to 300. The row inside runs from -750 to 1250 and would
             // cover the tap at 0, but the mask cuts away that part.
             SceneObject* view = t.MakeRect("View", c, {100, 100}, {250, 0});
             view->AddComponent<RectMask2D>();
             t.MakeImage("Row", view, {2000, 100}, 5);
         }},
        {.name = "an image drawn below the button does not block",
         .expectedClicks = 1,
         .over =
             [](PointerRouterTest& t, SceneObject* c) {
                 t.MakeImage("Backdrop", c, {600, 600}, -1);
             }},
        {.name = "a mask made later, its trigger on a picture drawn below, does not block",
         .expectedClicks = 1,
         .over =
             [](PointerRouterTest& t, SceneObject* c) {
                 // The trigger is made after the button, yet its picture's order of -1 against the
                 // button's 0 keeps it behind.
                 t.MakeImage("Black", c, {640, 1136}, -1)->AddComponent<Probe>();
             }},
        {.name = "a trigger with no picture made later blocks",
         .expectedClicks = 0,
         .over =
             [](PointerRouterTest& t, SceneObject* c) {
                 t.MakeRect("TapArea", c, {640, 1136})->AddComponent<Probe>();
             }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SceneObject* canvas = MakeCanvas("Canvas", 0);
        int clicks = 0;
        MakeImage("Button", canvas, {200, 100})->AddComponent<Button>()->AddListener([&] { ++clicks; });
        c.over(*this, canvas);
        TapCentre();
        EXPECT_EQ(clicks, c.expectedClicks);
        // The canvas must go before the next case, or its button and overlay could still take taps
        // there; its listener also refers to this pass's clicks.
        engine->DestroyImmediate(canvas);
    }
}

TEST_F(PointerRouterTest, ATapOnAButtonsPictureBubblesToTheButtonAlone)
{
    SceneObject* canvas = MakeCanvas("Canvas", 0);
    auto* mask = MakeImage("Black", canvas, {640, 1136}, -1)->AddComponent<Probe>();
    mask->kinds = EventTrigger::KindBit(T::PointerDown);
    int clicks = 0;
    SceneObject* button = MakeImage("Button", canvas, {200, 100});
    button->AddComponent<Button>()->AddListener([&] { ++clicks; });
    // The icon handles nothing itself, so the tap that hits it climbs to the button, its parent.
    MakeImage("Icon", button, {50, 50});
    TapCentre();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(mask->seen.empty());
    // Beside the button the mask takes the press.
    TapCentre({20, 20});
    EXPECT_EQ(mask->seen, std::vector<T>{T::PointerDown});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, ADragThatBeginsOnARowGoesToItsListAndClicksNothing)
{
    SceneObject* canvas = MakeCanvas("Canvas", 0);
    SceneObject* list = MakeImage("List", canvas, {600, 600});
    auto* scroll = list->AddComponent<Probe>();
    scroll->kinds =
        EventTrigger::KindBit(T::BeginDrag) | EventTrigger::KindBit(T::Drag) | EventTrigger::KindBit(T::EndDrag);
    SceneObject* row = MakeImage("Row", list, {600, 100});
    auto* rowProbe = row->AddComponent<Probe>();
    rowProbe->kinds = EventTrigger::PressKinds;
    // On screen the list covers y 268 to 868 and the row y 518 to 618, so the press starts on the
    // row, 700 is off the row and 1100 is off both.
    const int64_t f = engine->Clock().FrameCount();
    script->Down(f + 2, {320, 568});
    script->Move(f + 3, {320, 700});  // off the row, still over the list
    script->Move(f + 4, {320, 1100}); // off the list too: the drag stays with it
    script->Up(f + 5, {320, 1100});
    engine->RunFrames(6);
    // The first move yields both BeginDrag and Drag, the second another Drag. The row does not
    // handle drag kinds, so they climb to the list, while the row keeps press and release.
    EXPECT_EQ(scroll->seen, (std::vector<T>{T::BeginDrag, T::Drag, T::Drag, T::EndDrag}));
    EXPECT_TRUE(Saw(*rowProbe, T::PointerDown));
    EXPECT_TRUE(Saw(*rowProbe, T::PointerUp));
    EXPECT_FALSE(Saw(*rowProbe, T::PointerClick));
}

TEST_F(PointerRouterTest, APressOverTheInterfaceIsKnownToTheWorldForItsWholeLength)
{
    SceneObject* canvas = MakeCanvas("Canvas", 0);
    MakeImage("Hud", canvas, {640, 100});
    std::vector<bool> overUi;
    struct Reader final : Component
    {
        std::vector<bool>* out = nullptr;
        void Update() override { out->push_back(GetEngine().Pointer().PressOverUi()); }
    };
    engine->CreateObject("World")->AddComponent<Reader>()->out = &overUi;
    engine->RunFrames(1);
    const int64_t f = engine->Clock().FrameCount();
    script->Down(f + 1, {320, 568}); // on the HUD
    script->Move(f + 2, {320, 100});
    script->Up(f + 3, {320, 100});
    script->Down(f + 5, {320, 100}); // on the world
    script->Move(f + 6, {320, 568});
    script->Up(f + 7, {320, 568});
    // Drops the entries of the set-up frame so that index 0 is frame f + 1.
    overUi.clear();
    engine->RunFrames(8);
    // Where the press began decides: the first press stays true through its release at f + 3
    // although the pointer leaves the HUD, and the second stays false although it ends on the HUD.
    EXPECT_EQ(overUi, (std::vector<bool>{true, true, true, false, false, false, false, false}));
}

TEST_F(PointerRouterTest, TheTapTargetIsTheHandlerATapReaches)
{
    SceneObject* canvas = MakeCanvas("Canvas", 0);
    SceneObject* button = MakeImage("Button", canvas, {200, 100});
    button->AddComponent<Button>();
    MakeImage("Icon", button, {50, 50});
    PointerRouter& router = engine->Pointer();
    // The raycast names the topmost picture, the tap target the ancestor that handles a tap, which
    // is the button.
    EXPECT_EQ(router.RaycastAt({320, 568})->Name(), "Icon");
    EXPECT_EQ(router.TapTargetAt({320, 568}), button);
    EXPECT_EQ(router.TapTargetAt({20, 20}), nullptr);
}

} // namespace

// A scroll view given its trigger in code, after the page it lies in was made, ranks where it
// stands in the hierarchy: a button drawn over it (a row it holds, a later sibling) takes the
// tap, a drag begun on a row still scrolls the view, and bare ground of the view is its own.
TEST_F(PointerRouterTest, AScrollViewAddedInCodeRanksByItsPlaceInTheHierarchy)
{
    struct Case
    {
        const char* name;
        bool buttonInsideTheView;
    };
    for (const Case& c : {Case{"a row it holds", true}, Case{"a button after it", false}})
    {
        SCOPED_TRACE(c.name);
        SceneObject* canvas = MakeCanvas("Canvas", 0);
        MakeImage("Page", canvas, {640, 1136});
        SceneObject* view = MakeRect("View", canvas, {600, 600});
        // The view is centred on the canvas, so the button covers the same screen area under
        // either parent.
        SceneObject* button = MakeImage("Button", c.buttonInsideTheView ? view : canvas, {200, 100});
        int clicks = 0;
        button->AddComponent<Button>()->AddListener([&] { ++clicks; });
        // Added after the button's own component, and without a picture, so ranking by time of
        // creation would put the view on top.
        auto* scroll = view->AddComponent<Probe>();
        scroll->kinds =
            EventTrigger::KindBit(T::BeginDrag) | EventTrigger::KindBit(T::Drag) | EventTrigger::KindBit(T::EndDrag);
        engine->RunFrames(1);
        EXPECT_EQ(engine->Pointer().TapTargetAt({320, 568}), button);
        // At y 800 the point is above the button, which ends at 618, but inside the view, which
        // ends at 868.
        EXPECT_EQ(engine->Pointer().RaycastAt({320, 800}), view);
        TapCentre();
        EXPECT_EQ(clicks, 1);
        const int64_t f = engine->Clock().FrameCount();
        // A drag climbs from the button through its parents: inside the view it meets the view,
        // but from the sibling button it meets the canvas and does not reach the probe.
        script->Down(f + 2, {320, 568});
        script->Move(f + 3, {320, 700});
        script->Up(f + 4, {320, 700});
        engine->RunFrames(5);
        // Only a view's own rows drag it.
        EXPECT_EQ(scroll->seen,
                  c.buttonInsideTheView ? (std::vector<T>{T::BeginDrag, T::Drag, T::EndDrag}) : std::vector<T>{});
        EXPECT_EQ(clicks, 1);
        engine->DestroyImmediate(canvas);
    }
}
