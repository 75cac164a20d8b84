/*
 * Draws the castle as a root object with two looks: a still sprite for the current stage and a
 * skeleton copy that replaces it while a tap plays. m_Blood is the stage, and two tables turn it
 * into picture, animation and particle numbers. PlayClickAnim shows the copy; the completion
 * handler registered in the constructor brings the sprite back and lowers the shared click flag.
 * PlayDestroy bursts the old stage, stores the new one, then redraws the castle or removes it.
 */
#include "match/view/blockers/BlockerSandTownView.h"

#include "frame/timer/TimerMgr.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/BoardView.h"
#include "match/view/ViewAssets.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WorldDumpMark.h"

#include <algorithm>
#include <string>

namespace Orvik::Match
{

using Platform::SceneObject;

// Pictures and tap animations are numbered against the stage: stage 5 uses sandTown_1 and
// Click_01, the last stage, 1, uses sandTown_5 and Click_05.
const std::map<int, int> BlockerSandTownView::levelClickDic = {{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}};
const std::map<int, int> BlockerSandTownView::levelBreakDic = {{1, 3}, {2, 2}, {3, 2}, {4, 2}, {5, 1}};

namespace
{
int Lookup(const std::map<int, int>& table, int stage)
{
    auto it = table.find(stage);
    if (it != table.end()) return it->second;
    Platform::Log::Error("sand town stage {0} is outside 1..5; stage {1} is shown", stage, std::clamp(stage, 1, 5));
    // at() cannot throw here because the clamped stage is one of the keys 1 to 5, which both
    // tables must keep. Stage 7 reads the entry for 5, stage 0 the entry for 1.
    return table.at(std::clamp(stage, 1, 5));
}
} // namespace

int BlockerSandTownView::ClickArt(int stage)
{
    return Lookup(levelClickDic, stage);
}
int BlockerSandTownView::BreakArt(int stage)
{
    return Lookup(levelBreakDic, stage);
}

SceneObject* BlockerSandTownView::ViewAssets_Resolve(Platform::SceneObjectId id)
{
    return ViewAssets::Resolve(id);
}

BlockerSandTownView::BlockerSandTownView(const ItemData& itemData, SceneObject* viewRoot)
    : m_ItemData(&itemData), m_viewRoot(ViewAssets::IdOf(viewRoot))
{
    const Blocker* blocker = itemData.GetComponent<Blocker>();
    m_Blood = blocker ? blocker->Level : 1;
    const Vector3 centre = BoardView::CalcViewPos(itemData.Coord());
    SceneObject* root = ViewAssets::NewObject("SandTown", viewRoot);
    root->SetLocalPosition({centre.x + 0.507f, centre.y - 0.517f, 0});
    root->SetLocalScale({1.01f, 1.01f, 1});
    m_Obj = root->Id();
    const std::string stage = "sandTown_" + std::to_string(ClickArt(m_Blood));
    m_sandTown = ViewAssets::NewSprite(stage, root, ViewAssets::Sprite(stage), "Base", 55)->Id();
    // checked from outside: the castle by its top-left cell, its look the stage picture shown
    auto* mark = root->AddComponent<Platform::WorldDumpMark>();
    mark->kind = "blocker";
    mark->id = "SandTown " + std::to_string(itemData.Coord().x) + "," + std::to_string(itemData.Coord().y);
    mark->look = stage;
    SceneObject* click = ViewAssets::Instantiate(ViewAssets::Template("SandTown"), root);
    if (auto* skeleton = ViewAssets::SkeletonOf(click))
    {
        skeleton->SetSortingLayerName("Base");
        // Any animation of the tap copy that ends gives the stage sprite back.
        const Platform::SceneObjectId clickId = click->Id(), spriteId = m_sandTown;
        // Weak, so a handler that outlives the view neither keeps the flag alive nor writes
        // through a dead view.
        std::weak_ptr<bool> flag = m_IsClick;
        skeleton->AddCompleteHandler(
            [clickId, spriteId, flag](Platform::TrackEntry&)
            {
                SceneObject* copy = ViewAssets::Resolve(clickId);
                if (auto* s = ViewAssets::SkeletonOf(copy)) s->SetTimeScale(0.0f);
                if (copy) copy->SetActive(false);
                if (SceneObject* sprite = ViewAssets::Resolve(spriteId)) sprite->SetActive(true);
                if (auto f = flag.lock()) *f = false;
            });
    }
    click->SetActive(false);
    m_SandTownClick = click->Id();
}

SceneObject* BlockerSandTownView::GetView() const
{
    return ViewAssets::Resolve(m_Obj);
}

Platform::SpriteRenderer* BlockerSandTownView::StageSprite() const
{
    return ViewAssets::SpriteOf(ViewAssets::Resolve(m_sandTown));
}

Platform::SkeletonAnimation* BlockerSandTownView::ClickSkeleton() const
{
    return ViewAssets::SkeletonOf(ClickCopy());
}

void BlockerSandTownView::PlayClickAnim()
{
    if (*m_IsClick) return;
    SceneObject* copy = ClickCopy();
    auto* skeleton = ClickSkeleton();
    // Checked before the flag is raised: without a skeleton no completion would come to lower it,
    // and later taps would be ignored.
    if (!copy || !skeleton) return;
    *m_IsClick = true;
    copy->SetActive(true);
    if (SceneObject* sprite = ViewAssets::Resolve(m_sandTown)) sprite->SetActive(false);
    ViewAssets::PlaySound(SoundId::SandTownHit);
    skeleton->ClearTracks();
    skeleton->Initialize();
    // The completion handler leaves the time scale at 0, so a second tap would stay frozen without
    // this.
    skeleton->SetTimeScale(1.0f);
    skeleton->SetAnimation(0, "Click_0" + std::to_string(ClickArt(m_Blood)), false);
}

void BlockerSandTownView::PlayDestroy(int originLevel, int matchCount)
{
    SceneObject* items = ViewAssets::Resolve(m_viewRoot);
    SceneObject* burst = nullptr;
    if (items && m_Blood > 0)
    {
        // Uses the stage before the hit: when stage 3 is hit by 1, burst 02 plays and the sprite
        // below moves on to stage 2, picture 4.
        const std::string name = "Effect_shabao_posui_0" + std::to_string(BreakArt(m_Blood));
        // Parented to the item root and not to the castle, so the burst survives the castle's
        // removal on the last hit.
        burst = ViewAssets::Instantiate(ViewAssets::Particle(name + "/" + name), items);
    }
    m_Blood = originLevel - matchCount;
    if (m_Blood > 0)
    {
        const std::string stage = "sandTown_" + std::to_string(ClickArt(m_Blood));
        // During a tap this sprite is hidden; it takes the new picture now and shows it when the
        // tap animation ends.
        if (auto* sprite = StageSprite()) sprite->SetSprite(ViewAssets::Sprite(stage));
        if (SceneObject* root = GetView())
            if (auto* mark = root->GetComponent<Platform::WorldDumpMark>()) mark->look = stage;
        ViewAssets::PlaySound(SoundId::SandTownDestroy);
    }
    SceneObject* root = GetView();
    if (burst)
    {
        // Must run before the castle is destroyed below, since the burst takes its place from the
        // root.
        if (root) burst->SetPosition(burst->Position() + root->Position());
        // The general timer, not the level's: the burst finishes even when the level ends.
        const Platform::SceneObjectId burstId = burst->Id();
        TimerMgr::SetTimeout([burstId]() { ViewAssets::DestroyNow(ViewAssets::Resolve(burstId)); }, 2.0f);
    }
    if (m_Blood < 1)
    {
        ViewAssets::DestroyNow(root);
        ViewAssets::PlaySound(SoundId::SandTownGone);
    }
}

} // namespace Orvik::Match
