/*
 * Checks how scene objects live, are found, placed, copied and grouped into scenes. Objects are
 * made by the fixture's engine and referred to by raw pointer, which is no longer usable once the
 * object is destroyed; the tests therefore take the Id first and ask Resolve afterwards. Destroy
 * takes effect at the end of a frame, so a Tick has to follow it, while DestroyImmediate and
 * UnloadScene act within the call. Counter is the probe that shows when components are updated and
 * destroyed. Delays in seconds are turned into frames at 60 a second.
 */
#include "EngineFixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Platform;
using Testing::EngineTest;

namespace
{
// Counts the engine's calls to a component. Deriving from Clonable with its own type lets
// Instantiate give a copied object a Counter too.
class Counter : public Clonable<Counter>
{
public:
    int updates = 0;
    int destroys = 0;
    // Static, so it can still be read after the component is gone. It carries over between tests
    // in one process and has to be zeroed before use.
    static inline int s_Destroys = 0;

protected:
    void Update() override { ++updates; }
    void OnDestroy() override
    {
        ++destroys;
        ++s_Destroys;
    }
};
} // namespace

TEST_F(EngineTest, DestroyIsDeferredAndDeadIdsResolveToNull)
{
    SceneObject* parent = engine->CreateObject("parent");
    SceneObject* child = engine->CreateObject("child", parent);
    SceneObjectId pid = parent->Id(), cid = child->Id();
    engine->Destroy(parent);
    // The child was not passed to Destroy itself, yet it shares the parent's fate; until the frame
    // ends both still resolve.
    EXPECT_EQ(engine->Resolve(cid), child) << "alive until the end of the frame";
    engine->Tick();
    EXPECT_EQ(engine->Resolve(pid), nullptr);
    EXPECT_EQ(engine->Resolve(cid), nullptr) << "children die with the parent";
    SceneObject* reused = engine->CreateObject("new");
    // An id kept from before must not resolve to whatever object takes the slot next, so ids
    // differ even where the slot is the same.
    EXPECT_NE(reused->Id(), pid) << "a reused slot gets a new generation";
    EXPECT_EQ(engine->Resolve(SceneObjectId{}), nullptr);
}

TEST_F(EngineTest, DelayedDestroyUsesScaledSeconds)
{
    SceneObject* o = engine->CreateObject("o");
    SceneObjectId oid = o->Id();
    engine->Destroy(o, 0.5f);
    // 0.5 s is 30 frames: the object is still there after 29 and gone with the next one.
    engine->RunFrames(29);
    EXPECT_NE(engine->Resolve(oid), nullptr);
    engine->Tick();
    EXPECT_EQ(engine->Resolve(oid), nullptr);

    SceneObject* p = engine->CreateObject("p");
    SceneObjectId pid = p->Id();
    engine->Clock().SetTimeScale(0.0f);
    engine->Destroy(p, 0.1f);
    // At time scale 0 the delay does not run down. With scaled time moving, 0.1 s would be over
    // after 6 of these 20 frames.
    engine->RunFrames(20);
    EXPECT_NE(engine->Resolve(pid), nullptr);
}

TEST_F(EngineTest, DestroyImmediateRunsOnDestroyAtOnce)
{
    SceneObject* o = engine->CreateObject("o");
    auto* c = o->AddComponent<Counter>();
    engine->Tick();
    EXPECT_EQ(c->updates, 1);
    // Zeroed here because other tests may have destroyed Counters before this one.
    Counter::s_Destroys = 0;
    SceneObjectId id = o->Id();
    // Neither o nor c may be used after this call, which is why the id was taken before it and the
    // static count is read instead of c->destroys.
    engine->DestroyImmediate(o);
    EXPECT_EQ(Counter::s_Destroys, 1);
    EXPECT_EQ(engine->Resolve(id), nullptr);
    // One more frame shows that the engine no longer visits the destroyed object or its component.
    engine->Tick();
}

TEST_F(EngineTest, FindByPathNameAndScenePath)
{
    SceneObject* bg = engine->CreateObject("Background");
    SceneObject* splash = engine->CreateObject("Splash", bg);
    SceneObject* a = engine->CreateObject("A", splash);
    SceneObject* hidden = engine->CreateObject("_Hidden", a);
    SceneObject* deep = engine->CreateObject("Target", hidden);
    // A child path starts below the object asked, so it does not name Background itself.
    EXPECT_EQ(bg->Find("Splash/A/_Hidden/Target"), deep);
    EXPECT_EQ(bg->Find("Splash/Missing"), nullptr);
    EXPECT_EQ(bg->FindDeep("Target"), deep);
    EXPECT_EQ(bg->FindDeep("Background"), nullptr) << "the object itself is excluded";
    // With a leading slash the engine's Find takes a path from a root; a bare name, as in the next
    // call, is looked for at any depth.
    EXPECT_EQ(engine->Find("/Background/Splash"), splash);
    EXPECT_EQ(engine->Find("Target"), deep);
    // Target's own flag is untouched: it counts as inactive because an object two levels above it
    // is switched off.
    a->SetActive(false);
    EXPECT_EQ(engine->Find("Target"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(engine->FindIncludingInactive("Target"), deep);
    EXPECT_EQ(bg->Find("Splash/A/_Hidden/Target"), deep) << "child paths include inactive children";
    EXPECT_EQ(deep->Path(), "Background/Splash/A/_Hidden/Target");
}

TEST_F(EngineTest, WorldTransformsAndPointConversions)
{
    SceneObject* parent = engine->CreateObject("p");
    parent->SetLocalPosition({1, 2, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    SceneObject* child = engine->CreateObject("c", parent);
    child->SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then position: the child's (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves by (1, 2) to (1, 4).
    Vector3 w = child->Position();
    EXPECT_NEAR(w.x, 1.0f, 1e-5f);
    EXPECT_NEAR(w.y, 4.0f, 1e-5f);
    // The same steps undone in reverse: (1, 4) less (1, 2) is (0, 2), turned back (2, 0), halved
    // (1, 0), the child's local position.
    Vector3 back = parent->InverseTransformPoint(w);
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 0.0f, 1e-5f);
    EXPECT_NEAR(child->EulerAngles().z, 90.0f, 1e-3f);
    // With true the world placement stays and the local values are worked out anew, so as a root
    // the child takes on the scale 2 it had from its parent.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->Position().y, 4.0f, 1e-5f) << "world placement kept";
    EXPECT_NEAR(child->LocalScale().x, 2.0f, 1e-5f);
    // An object cannot be its own parent; the call reports false rather than making a loop.
    EXPECT_FALSE(parent->SetParent(parent));
}

// World transforms are kept between asks: after any change to a node above, the leaf's must be
// exactly those worked out afresh from the local values along its path.
TEST_F(EngineTest, KeptWorldTransformsFollowEveryChangeAbove)
{
    // Works out the leaf's world values from local ones alone and compares them with what the
    // engine returns. Floats are compared without a tolerance, so the operations here have to come
    // in the same order as the engine's; regrouping a product could fail the test by a last-bit
    // difference.
    const auto same = [](const SceneObject& leaf)
    {
        std::vector<const SceneObject*> path;
        // Inserting at the front turns the walk from leaf to root around, so path[0] is the root
        // and the loop below goes downwards.
        for (const SceneObject* o = &leaf; o != nullptr; o = o->Parent())
            path.insert(path.begin(), o);
        Matrix4x4 m = Matrix4x4::TRS(path[0]->LocalPosition(), path[0]->LocalRotation(), path[0]->LocalScale());
        Quaternion r = path[0]->LocalRotation();
        Vector3 position = path[0]->LocalPosition();
        for (size_t i = 1; i < path.size(); ++i)
        {
            // Must come before m takes in this node: a node's position is its local position seen
            // through the matrix of the nodes above it.
            position = m.MultiplyPoint(path[i]->LocalPosition());
            m = m * Matrix4x4::TRS(path[i]->LocalPosition(), path[i]->LocalRotation(), path[i]->LocalScale());
            // Normalized at every level, not once at the end, since the rounding would differ.
            r = (r * path[i]->LocalRotation()).Normalized();
        }
        // The world scale is the plain product of the local scales, multiplied from the leaf up;
        // rotations play no part in it.
        Vector3 scale = leaf.LocalScale();
        for (const SceneObject* o = leaf.Parent(); o != nullptr; o = o->Parent())
            scale = Vector3::Scale(scale, o->LocalScale());
        const Matrix4x4 kept = leaf.LocalToWorldMatrix(), inverse = leaf.WorldToLocalMatrix(), fresh = m.Inverse();
        const Quaternion turn = leaf.Rotation();
        for (int i = 0; i < 16; ++i)
            if (kept.m[i] != m.m[i] || inverse.m[i] != fresh.m[i]) return false;
        return turn.x == r.x && turn.y == r.y && turn.z == r.z && turn.w == r.w && leaf.Position() == position &&
               leaf.EulerAngles() == r.EulerAngles() && leaf.LossyScale() == scale;
    };
    struct Change
    {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture; whatever a change
        // needs comes in through the three objects.
        void (*apply)(SceneObject& top, SceneObject& middle, SceneObject& other);
    };
    const Change changes[] = {
        {.name = "top's local position",
         .apply =
             [](SceneObject& t, SceneObject&, SceneObject&) {
                 t.SetLocalPosition({3, -1, 0});
             }},
        {.name = "top's local rotation",
         .apply =
             [](SceneObject& t, SceneObject&, SceneObject&) {
                 t.SetLocalRotation(Quaternion::Euler({0, 0, 33}));
             }},
        {.name = "top's local angles",
         .apply =
             [](SceneObject& t, SceneObject&, SceneObject&) {
                 t.SetLocalEulerAngles({0, 0, -12});
             }},
        {.name = "top's local scale",
         .apply =
             [](SceneObject& t, SceneObject&, SceneObject&) {
                 t.SetLocalScale({0.5f, 3, 1});
             }},
        {.name = "middle's world position",
         .apply =
             [](SceneObject&, SceneObject& m, SceneObject&) {
                 // A world setter has to be turned into local values under top, and the leaf below
                 // must follow as it does for a local change.
                 m.SetPosition({7, 8, 0});
             }},
        {.name = "middle's world rotation",
         .apply =
             [](SceneObject&, SceneObject& m, SceneObject&) {
                 m.SetRotation(Quaternion::Euler({0, 0, 71}));
             }},
        {.name = "middle moved, world kept",
         .apply = [](SceneObject&, SceneObject& m, SceneObject& o) { m.SetParent(&o, true); }},
        {.name = "middle moved, local kept",
         .apply = [](SceneObject&, SceneObject& m, SceneObject& o) { m.SetParent(&o, false); }},
        {.name = "middle made a root, world kept",
         .apply = [](SceneObject&, SceneObject& m, SceneObject&) { m.SetParent(nullptr, true); }},
    };
    // Objects of earlier rounds stay in the scene under the same names, so the loop works with
    // pointers and never looks anything up by name.
    for (const Change& change : changes)
    {
        SceneObject* top = engine->CreateObject("top");
        top->SetLocalPosition({1, 2, 0});
        top->SetLocalEulerAngles({0, 0, 90});
        top->SetLocalScale({2, 2, 1});
        SceneObject* middle = engine->CreateObject("middle", top);
        middle->SetLocalPosition({1, 0, 0});
        middle->SetLocalEulerAngles({0, 0, 15});
        SceneObject* leaf = engine->CreateObject("leaf", middle);
        leaf->SetLocalPosition({0, 2, 0});
        SceneObject* other = engine->CreateObject("other");
        other->SetLocalPosition({-4, 5, 0});
        other->SetLocalEulerAngles({0, 0, 40});
        // Also makes the engine work out the world values once before the change. Without this ask
        // there would be nothing kept that could go stale, and a missed update would pass unseen.
        ASSERT_TRUE(same(*leaf)) << change.name << ": before";
        const Vector3 before = leaf->Position();
        change.apply(*top, *middle, *other);
        EXPECT_TRUE(same(*leaf)) << change.name;
        // The case's name decides this: any name with "kept" in it skips the check, the local-kept
        // move included. The others must move the leaf in x, which starts near -2.86, so that a
        // change without effect does not pass.
        if (std::string(change.name).find("kept") == std::string::npos)
            EXPECT_NE(leaf->Position().x, before.x) << change.name << ": the leaf moved";
        // The copy has its own place in the tree, so world values worked out for the leaf must not
        // come along with it; same() walks up the copy's own parents.
        SceneObject* copy = engine->Instantiate(*leaf, other, true);
        EXPECT_TRUE(same(*copy)) << change.name << ": a copy";
    }
}

TEST_F(EngineTest, InstantiateCopiesTheHierarchyWithCloneName)
{
    // A template can be built and changed like an object, but frames do not update it and Find
    // does not see it; its copies are live.
    SceneObject* tpl = engine->CreateTemplate("Crab");
    tpl->AddComponent<Counter>();
    SceneObject* arm = engine->CreateTemplate("arm", tpl);
    arm->SetActive(false);
    arm->SetLocalPosition({3, 0, 0});
    engine->Tick();
    EXPECT_EQ(tpl->GetComponent<Counter>()->updates, 0) << "templates are not live";
    EXPECT_EQ(engine->Find("Crab"), nullptr);

    SceneObject* copy = engine->Instantiate(*tpl);
    // The suffix goes on the copied root alone. Children keep their names, so child paths that
    // work in the template work in the copy.
    EXPECT_EQ(copy->Name(), "Crab(Clone)");
    ASSERT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(copy->Child(0)->Name(), "arm");
    // The child's own active flag is copied as it stands; copying does not switch it on.
    EXPECT_FALSE(copy->Child(0)->ActiveSelf());
    EXPECT_EQ(copy->Child(0)->LocalPosition().x, 3.0f);
    engine->Tick();
    EXPECT_EQ(copy->GetComponent<Counter>()->updates, 1);
    EXPECT_EQ(engine->Find("Crab(Clone)"), copy);
}

TEST_F(EngineTest, ScenesUnloadTheirObjectsButNotPersistentOnes)
{
    // The builder runs within LoadScene, and what it creates belongs to the scene being loaded
    // although it passes no handle on.
    engine->RegisterSceneBuilder("Town",
                                 [](Engine& e, SceneHandle)
                                 {
                                     e.CreateObject("Main Camera");
                                     e.CreateObject("Keep");
                                 });
    SceneHandle town = engine->LoadScene("Town");
    EXPECT_EQ(engine->LoadedSceneNames(), (std::vector<std::string>{"Launcher", "Town"}));
    SceneObject* cam = engine->Find("Main Camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->Scene(), town);
    SceneObject* keep = engine->Find("Keep");
    // Has to come before UnloadScene, which destroys the scene's other objects in the call, with
    // no Tick needed.
    engine->MarkPersistent(keep);
    SceneObjectId camId = cam->Id();
    EXPECT_TRUE(engine->UnloadScene("Town"));
    EXPECT_EQ(engine->Resolve(camId), nullptr);
    EXPECT_EQ(engine->Find("Keep"), keep);
    EXPECT_EQ(engine->LoadedSceneNames(), (std::vector<std::string>{"Launcher"}));
    // Launcher is the one scene left at this point, and unloading it is refused.
    EXPECT_FALSE(engine->UnloadScene("Launcher"));
}

TEST_F(EngineTest, ComponentsInDescendantsAndLifecycleOnActivation)
{
    SceneObject* root = engine->CreateObject("root");
    SceneObject* off = engine->CreateObject("off", root);
    off->SetActive(false);
    auto* hidden = off->AddComponent<Counter>();
    root->AddComponent<Counter>();
    std::vector<Counter*> active, all;
    // The search includes root itself: without the flag it finds root's own Counter, with it also
    // the one on the inactive child.
    root->GetComponentsInChildren(active);
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(active.size(), 1u);
    EXPECT_EQ(all.size(), 2u);
    engine->Tick();
    EXPECT_EQ(hidden->updates, 0);
    off->SetActive(true);
    engine->Tick();
    EXPECT_EQ(hidden->updates, 1) << "started and updated in the frame after activation";
    EXPECT_TRUE(root->RemoveComponent(root->GetComponent<Counter>()));
    EXPECT_EQ(root->GetComponent<Counter>(), nullptr);
    // A frame after the removal shows that the engine no longer updates the removed component.
    engine->Tick();
}

TEST_F(EngineTest, RootsLeavingInAnyOrderKeepTheOthersInOrder)
{
    // Many roots, then most of them parked under one object oldest first (as a pool does) and
    // one destroyed, in one frame: the rest keep their order, by index and by name.
    const std::vector<SceneObject*> before = engine->GetScene(engine->ActiveScene())->roots;
    SceneObject* parking = engine->CreateObject("Parking");
    std::vector<SceneObject*> r;
    for (int i = 0; i < 40; ++i)
        r.push_back(engine->CreateObject("R" + std::to_string(i)));
    // Within a frame, a root that left may remain in the list as a null entry, so these are
    // skipped. After a Tick the tests compare the list itself, which must have no such gaps.
    auto roots = [&]
    {
        std::vector<SceneObject*> now;
        for (SceneObject* o : engine->GetScene(parking->Scene())->roots)
            if (o) now.push_back(o);
        return now;
    };
    // Takes its list by value so it can put the roots that were there before the test in front.
    auto expect = [&](std::vector<SceneObject*> mine)
    {
        mine.insert(mine.begin(), before.begin(), before.end());
        return mine;
    };
    // Every fourth object stays a root: R3, R7 and so on to R39, ten in all, or nine once R7 is
    // destroyed.
    for (int i = 0; i < 40; ++i)
        if (i % 4 != 3) r[i]->SetParent(parking, false);
    engine->DestroyImmediate(r[7]);
    EXPECT_EQ(roots(), expect({parking, r[3], r[11], r[15], r[19], r[23], r[27], r[31], r[35], r[39]}));
    // Parking, R3 and R11 come before it. Counting null entries too would give a higher index.
    EXPECT_EQ(r[15]->SiblingIndex(), static_cast<int>(before.size()) + 3) << "counted among the roots still there";
    EXPECT_EQ(engine->Find("R3"), r[3]);
    EXPECT_EQ(engine->Find("R4"), r[4]) << "found under its new parent";
    // Order changes while gaps from the same frame are still in the list, so moving to the end
    // must neither lose R11 nor list it twice.
    r[11]->SetAsLastSibling();
    r[3]->SetParent(parking, false);
    engine->Tick();
    EXPECT_EQ(engine->GetScene(parking->Scene())->roots,
              expect({parking, r[15], r[19], r[23], r[27], r[31], r[35], r[39], r[11]}))
        << "none missing, none twice, no gaps after the frame";
    // A child moved out to the top joins at the end; a root destroyed later leaves.
    r[0]->SetParent(nullptr, false);
    engine->DestroyImmediate(r[15]);
    engine->Tick();
    EXPECT_EQ(engine->GetScene(parking->Scene())->roots,
              expect({parking, r[19], r[23], r[27], r[31], r[35], r[39], r[11], r[0]}));
}
