/*
 * Turns finished mini-game targets into a chain of stage steps and reports the end when the chain
 * has run out. PlayAnim starts a target once; its trail, cream and half-done cake may overlap with
 * those of other targets, but the finishing steps share _isPlaying and the animList queue. count
 * holds the targets not yet through their steps and m_Flying the cakes in the air, and both must
 * reach zero before the report. A stage may call back at once, inside the call that started the
 * step, so state is updated before a step is started. The callbacks hold a bare this, so the stage
 * must not run them after the model is gone.
 */
#include "level/minigame/CookAnimModel.h"

#include "frame/asset/AssetUtility.h"
#include "platform/core/Log.h"

#include <cmath>

namespace Orvik
{

namespace
{
bool IsCake(LevelTargetType type)
{
    return type == LevelTargetType::BaseRed || type == LevelTargetType::BaseYellow || type == LevelTargetType::BaseBlue;
}

// Single place that maps a colour to one of three points. Other types give no value, so callers
// either test IsCake before dereferencing or supply a fallback.
std::optional<Match::Vector3> ByColour(LevelTargetType type, Match::Vector3 red, Match::Vector3 yellow,
                                       Match::Vector3 blue)
{
    switch (type)
    {
    case LevelTargetType::BaseRed:
        return red;
    case LevelTargetType::BaseYellow:
        return yellow;
    case LevelTargetType::BaseBlue:
        return blue;
    default:
        return std::nullopt;
    }
}

float DistanceBetween(const Match::Vector3& a, const Match::Vector3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
} // namespace

// A null stage is replaced by one that draws nothing, so m_Stage is usable without null tests
// everywhere else.
CookAnimModel::CookAnimModel(std::shared_ptr<ICookStage> stage, IconPos iconPos)
    : m_Stage(stage ? std::move(stage) : std::make_shared<NullCookStage>()), m_IconPos(std::move(iconPos))
{
}

const std::map<LevelTargetType, std::string>& CookAnimModel::HalfDoneSprites()
{
    static const std::map<LevelTargetType, std::string> sprites{
        {LevelTargetType::BaseRed, "Assets/GameMain/Sprites/Cooking/redCake.png"},
        {LevelTargetType::BaseYellow, "Assets/GameMain/Sprites/Cooking/yellowCake.png"},
        {LevelTargetType::BaseBlue, "Assets/GameMain/Sprites/Cooking/blueCake.png"},
    };
    return sprites;
}

const std::map<LevelTargetType, std::string>& CookAnimModel::FinishedSprites()
{
    static const std::map<LevelTargetType, std::string> sprites{
        {LevelTargetType::BaseRed, "Assets/GameMain/Sprites/Cooking/redCakeFinish.png"},
        {LevelTargetType::BaseYellow, "Assets/GameMain/Sprites/Cooking/yellowCakeFinish.png"},
        {LevelTargetType::BaseBlue, "Assets/GameMain/Sprites/Cooking/blueCakeFinish.png"},
    };
    return sprites;
}

std::optional<Match::Vector3> CookAnimModel::CollectPos(LevelTargetType type)
{
    return ByColour(type, {0.0f, 3.0f, 0.0f}, {2.2f, 3.0f, 0.0f}, {4.15f, 3.0f, 0.0f});
}

std::optional<Match::Vector3> CookAnimModel::PipelinePos(LevelTargetType type)
{
    return ByColour(type, {0.036f, 2.8f, 0.0f}, {2.236f, 2.8f, 0.0f}, {4.186f, 2.8f, 0.0f});
}

std::optional<Match::Vector3> CookAnimModel::CookPos(LevelTargetType type)
{
    return ByColour(type, {1.2f, -1.5f, 0.0f}, {3.2f, -1.5f, 0.0f}, {5.2f, -1.5f, 0.0f});
}

MiniGameAssets CookAnimModel::GetDependsAssets() const
{
    MiniGameAssets assets;
    for (const auto& [type, path] : HalfDoneSprites())
        assets.sprites.push_back(path);
    for (const auto& [type, path] : FinishedSprites())
        assets.sprites.push_back(path);
    assets.prefabs = {
        AssetUtility::GetPrefabAsset("MiniGame/Cooking"),
        "Assets/GameMain/Particle/Effect_cooking_trailing/Effect_cooking_trailing.prefab",
        "Assets/GameMain/Particle/Effect_RedCream/Effect_RedCream.prefab",
        "Assets/GameMain/Particle/Effect_yellowCream/Effect_yellowCream.prefab",
        "Assets/GameMain/Particle/Effect_BlueCream/Effect_BlueCream.prefab",
    };
    return assets;
}

void CookAnimModel::CreatePrefab()
{
    // Until this has run m_Built is false, and targets played before it are counted as delivered
    // without showing a cake.
    m_Built = m_Stage->Build();
}

void CookAnimModel::PlayAnim(const std::vector<MiniGameProgress>* list)
{
    if (!list) return;
    // The first non-empty list fixes the number of targets: three entries give count 3 and three
    // unplayed flags. Entries beyond that size in later lists are ignored. An empty list leaves
    // the flags empty, so the next call sets up again.
    if (collectAnimList.empty())
    {
        collectAnimList.assign(list->size(), false);
        count = static_cast<int>(list->size());
    }
    for (size_t i = 0; i < list->size(); ++i)
    {
        const MiniGameProgress& entry = (*list)[i];
        if (entry.CurCount >= entry.TargetCount && i < collectAnimList.size() && !collectAnimList[i])
        {
            // Marked before the animation starts, so a repeated call, even one made from inside
            // the animation's callbacks, does not play the target twice.
            collectAnimList[i] = true;
            PlayCollectAnim(entry.Type);
        }
    }
}

void CookAnimModel::PlayCollectAnim(LevelTargetType type)
{
    // Without an icon callback the trail starts at the origin, and a target that is not a cake
    // also ends there.
    const Match::Vector3 from = m_IconPos ? m_IconPos(type) : Match::Vector3{};
    const Match::Vector3 to = CollectPos(type).value_or(Match::Vector3{});
    m_Stage->FlyTrail(type, from, to,
                      [this, type]
                      {
                          if (!IsCake(type)) return Delivered(); // no cake of its own to wait for
                          m_Stage->PlayPipeline(type);
                          CreateEffectToCake(type);
                      });
}

void CookAnimModel::Delivered()
{
    --count;
    ReportEndOnce();
}

// Once: after the last cake has landed, never while one is still in the air.
void CookAnimModel::ReportEndOnce()
{
    // With count at 0 and one cake still flying this returns, and that cake's landing calls it
    // again with m_Flying at 0.
    if (count > 0 || m_Flying > 0 || m_Reported) return;
    // Set before the callback runs, so a call back into the model cannot report a second time.
    m_Reported = true;
    Platform::Log::Info("Kitchen: the last cake is delivered");
    AnimFinish();
}

void CookAnimModel::CreateEffectToCake(LevelTargetType type)
{
    if (!IsCake(type)) return;
    // Dereferencing is valid here because IsCake admits just the three colours that PipelinePos
    // knows.
    m_Stage->PourCream(type, *PipelinePos(type));
    m_Stage->After(0.35f, [this, type] { CreateEffect(type, false); });
}

void CookAnimModel::CreateEffect(LevelTargetType type, bool isFinish)
{
    if (!IsCake(type)) return;
    // A kitchen that could not be built shows no cake; the level must still end.
    if (!m_Built || !m_Stage->IsBuilt())
    {
        // The half-done step accounts for the target here, since no finishing step will follow to
        // lower count.
        if (!isFinish) Delivered();
        return;
    }
    std::optional<Match::Vector3> walkTo;
    bool playCook = false;
    std::string sprite;
    if (isFinish)
    {
        sprite = FinishedSprites().at(type);
        const Match::Vector3 cookPos = *CookPos(type);
        playCook = true;
        // The cook walks only if at least 1 unit away. From red's place at x 1.2 to yellow's at x
        // 3.2 the distance is 2, so he walks; for another red cake it is 0 and he stays.
        if (DistanceBetween(m_Stage->CookPosition(), cookPos) >= 1.0f) walkTo = cookPos;
    }
    else
    {
        sprite = HalfDoneSprites().at(type);
    }
    m_Stage->CakeStep(type, sprite, walkTo, playCook,
                      [this, type, isFinish]
                      {
                          if (!isFinish)
                          {
                              // A half-done cake that ends while another is being finished joins
                              // the queue. The branch that ends a finishing step takes it out
                              // again.
                              if (_isPlaying)
                              {
                                  animList.push_back(type);
                              }
                              else
                              {
                                  // Raised before the call, because a stage that ends at once
                                  // clears it inside CreateEffect; raising it afterwards would
                                  // leave it set and later cakes would queue for good.
                                  _isPlaying = true;
                                  CreateEffect(type, true);
                              }
                              return;
                          }
                          // Lowered before the flight starts. If the flight ends at once, its
                          // landing must already see the new count, or the last cake would not
                          // trigger the report.
                          --count;
                          _isPlaying = false;
                          PlayCakeFlyToTarget(type);
                          if (!animList.empty())
                          {
                              const LevelTargetType next = animList.front();
                              // Removed before its step starts, so an immediate end finds the
                              // following cake at the front and not this one again.
                              animList.erase(animList.begin());
                              // One finishing step at a time: a half-done cake that ends
                              // meanwhile waits its turn too.
                              _isPlaying = true;
                              CreateEffect(next, true);
                          }
                      });
}

void CookAnimModel::PlayCakeFlyToTarget(LevelTargetType type)
{
    if (!IsCake(type)) return;
    // Raised before CakeFly, whose callback may lower it at once.
    ++m_Flying;
    m_Stage->CakeFly(type,
                     [this]
                     {
                         --m_Flying;
                         ReportEndOnce();
                     });
}

} // namespace Orvik
