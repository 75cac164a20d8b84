#pragma once
// The collect animation of the town's event buttons: icons of what was collected gather
// beside the button with a "+n" text, a doubling badge may turn it into the doubled count,
// then every icon flies on an arc into the button with a burst. The first landing lets the
// host react; the end runs once, after the last icon has landed.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "ui/generated/UIBinders.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
struct CommonAnimData
{
    std::string ImgPath;
    std::string ImgSp; // the sprite drawn for every icon
    float LocalScale = 1.0f;
    Platform::Vector3 EndPos{0, 0, 0};
    int IconSingleCount = 0;
    int IconDoubleCount = 0;
    int TextSingleCount = 0;
    int TextDoubleCount = 0;
    bool IsDouble = false;
    std::function<void()> FirstDisappearAction;
    std::function<void()> LastDisappearAction;
    bool IsShowTextCount = true;
};

class CommonMainGetAnim final : public GameMain::UGUI::CommonMainGetAnimPrefab
{
public:
    void Play(std::optional<CommonAnimData> data);
    // The image family: the same steps, queued by icon count instead of the doubling flag.
    void PlayAnim(std::optional<CommonAnimData> data);
    // y of the arc: the straight line plus a parabola peaking at height when t is 0.5.
    static Platform::Vector3 CurveMove(Platform::Vector3 start, Platform::Vector3 end, float height, float t);
    const std::vector<Platform::SceneObjectId>& Icons() const { return obj; }
    // The highest world y a flying icon's top may reach: a button stacked under another is
    // flown into under the one above, not over its labels. Unset, the arcs rise as high as given.
    void SetFlightCeiling(float worldY) { m_Ceiling = worldY; }
    // A copy of a flying picture left where it is, under `parent` at `scale`, fading and
    // shrinking away behind it: a row of them reads as the way it flew.
    static void DropTrailCopy(Platform::SceneObject& icon, Platform::SceneObject& parent, Platform::Vector3 scale);
    static constexpr int TrailCopies = 6;
    static constexpr float TrailAlpha = 0.7f;
    static constexpr float TrailScale = 0.9f;
    static constexpr float TrailSeconds = 0.35f;
    // How tall a flying icon stretches as it leaves, of its scale.
    static constexpr float IconStretch = 1.4f;

private:
    using Step = std::function<void(std::function<void()> finish)>;
    bool Prepare(std::optional<CommonAnimData> data);
    void PlayAnim();
    void AddBall(int count, const std::function<void()>& finish);
    void ShowBall(int start, int end, const std::function<void()>& finish);
    void PlayDouble(const std::function<void()>& finish);
    void PlayBallFly(const std::function<void()>& finish);
    // The template's burst at a world point, at `size` percent of its own size (on the panel's
    // canvas its parts are the panel's pixels).
    void PlayEffect(Platform::Vector3 position, float size);
    // A count's dark copies under it (its child labels: a ring round it and a drop shadow), so the
    // white digits read over a cream wall as over the grass. Written and faded with it.
    static std::vector<Platform::TextLabel*> ShadowsOf(Platform::TextLabel* text);
    static void WriteCount(Platform::TextLabel* text, const std::string& count);
    // At once when neither takes time.
    static void FadeCount(Platform::TextLabel* text, float alpha, float seconds, float delay);
    // Round the doubled count; round an icon as it lands, the icon's size at 100.
    static constexpr float DoubledEffectSize = 60.0f;
    // Along CurveMove from where it is when the delay ends; the height in the panels' camera's
    // units; `step` sees the arc's progress every frame.
    // With a ceiling, lower the arc so the picture's top, stretched to its tallest, stays under it.
    void ArcTo(Platform::SceneObject* o, Platform::Vector3 end, float height, float delay, float duration,
               std::function<void()> landed, std::function<void(float)> step = {},
               std::optional<float> ceiling = std::nullopt);
    // Half the world height of the picture at `scale` (of its local scale 1).
    static float HalfHeightAt(const Platform::SceneObject& o, float scale);

    std::vector<Platform::SceneObjectId> obj;
    Platform::TextLabel* _TextMesh = nullptr;
    Platform::TextLabel* _TextDoubleMesh = nullptr;
    Platform::SpriteRenderer* _double = nullptr;
    std::deque<Step> _actions;
    CommonAnimData _data;
    Platform::SceneObject* _iconTrans = nullptr;
    Platform::SceneObject* _effectObject = nullptr;
    bool m_Ended = false;
    std::optional<float> m_Ceiling;
};

class CommonItem final : public GameMain::UGUI::CommonItemPrefab
{
public:
    void Init() override
    {
        CommonItemPrefab::Init();
        IsTargetComplete = false;
    }
    bool IsTargetComplete = false;
};
} // namespace Orvik
