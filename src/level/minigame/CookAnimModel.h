#pragma once
// The cooking kitchen above the mini-game board. Each finished target sends a trail to its
// pipeline, the cake rises half done and then finished (one finishing step at a time, the
// others waiting in arrival order) and flies into the order box. When the last cake has landed
// the model reports the end of its animation, once, and only then is the level won.
// The timed steps run on a stage (tweens, particles, the cook); the model keeps the order.

#include "config/Constant.h"
#include "match/model/presentation/Vector3.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{

using Constant::LevelTargetType;

enum class MiniGameType : int
{
    None = 0,
    Cook = 1,
};

// The progress of one target of the running mini-game.
struct MiniGameProgress
{
    LevelTargetType Type = LevelTargetType::BaseRed;
    int CurCount = 0;
    int TargetCount = 0;
};

// What a mini-game preloads: sprites and templates.
struct MiniGameAssets
{
    std::vector<std::string> sprites;
    std::vector<std::string> prefabs;
};

class MiniGameAniModelBase
{
public:
    virtual ~MiniGameAniModelBase() = default;
    virtual MiniGameType GetAnimType() const = 0;
    virtual void CreatePrefab() = 0;
    virtual void PlayAnim(const std::vector<MiniGameProgress>* list) {}
    virtual MiniGameAssets GetDependsAssets() const { return {}; }

    void RegisterAnimFinish(std::function<void()> action) { _animationFinishAction = std::move(action); }
    void AnimFinish()
    {
        if (_animationFinishAction) _animationFinishAction();
    }

protected:
    std::function<void()> _animationFinishAction;
};

// The timed parts of the kitchen. Each call reports its end through `done` (a stage that draws
// nothing may call it at once). A stage that is not built answers false from IsBuilt.
class ICookStage
{
public:
    virtual ~ICookStage() = default;
    virtual bool Build() = 0;
    virtual bool IsBuilt() const = 0;
    // Trail from the HUD icon (world position) to the pipeline's top, 1/3 s out-sine.
    virtual void FlyTrail(LevelTargetType type, const Match::Vector3& from, const Match::Vector3& to,
                          std::function<void()> done) = 0;
    virtual void PlayPipeline(LevelTargetType type) = 0;
    virtual void PourCream(LevelTargetType type, const Match::Vector3& at) = 0;
    virtual void After(float seconds, std::function<void()> action) = 0;
    // Squash-and-stretch rise of the counter cake, ending on `sprite`; the cook first walks
    // to `cookTo` when given and then plays "make".
    virtual void CakeStep(LevelTargetType type, const std::string& sprite, std::optional<Match::Vector3> cookTo,
                          bool playCook, std::function<void()> done) = 0;
    virtual Match::Vector3 CookPosition() const = 0;
    // The counter cake flies to the order box, then the check mark shows.
    virtual void CakeFly(LevelTargetType type, std::function<void()> done) = 0;
};

// A kitchen that draws nothing: every timed part ends at once.
class NullCookStage : public ICookStage
{
public:
    bool Build() override { return true; }
    bool IsBuilt() const override { return true; }
    void FlyTrail(LevelTargetType type, const Match::Vector3& from, const Match::Vector3& to,
                  std::function<void()> done) override
    {
        done();
    }
    void PlayPipeline(LevelTargetType type) override {}
    void PourCream(LevelTargetType type, const Match::Vector3& at) override {}
    void After(float seconds, std::function<void()> action) override { action(); }
    void CakeStep(LevelTargetType type, const std::string& sprite, std::optional<Match::Vector3> cookTo, bool playCook,
                  std::function<void()> done) override
    {
        done();
    }
    Match::Vector3 CookPosition() const override { return {}; }
    void CakeFly(LevelTargetType type, std::function<void()> done) override { done(); }
};

class CookAnimModel final : public MiniGameAniModelBase
{
public:
    // The HUD's world position of a target's icon.
    using IconPos = std::function<Match::Vector3(LevelTargetType)>;

    explicit CookAnimModel(std::shared_ptr<ICookStage> stage = nullptr, IconPos iconPos = nullptr);

    MiniGameType GetAnimType() const override { return MiniGameType::Cook; }
    void CreatePrefab() override;
    void PlayAnim(const std::vector<MiniGameProgress>* list) override;
    MiniGameAssets GetDependsAssets() const override;

    static const std::map<LevelTargetType, std::string>& HalfDoneSprites();
    static const std::map<LevelTargetType, std::string>& FinishedSprites();
    static std::optional<Match::Vector3> CollectPos(LevelTargetType type);
    static std::optional<Match::Vector3> PipelinePos(LevelTargetType type);
    static std::optional<Match::Vector3> CookPos(LevelTargetType type);

    int count = 0;
    bool _isPlaying = false;
    std::vector<LevelTargetType> animList;
    std::vector<bool> collectAnimList;

private:
    void PlayCollectAnim(LevelTargetType type);
    void CreateEffectToCake(LevelTargetType type);
    void CreateEffect(LevelTargetType type, bool isFinish);
    void PlayCakeFlyToTarget(LevelTargetType type);
    void Delivered();
    void ReportEndOnce();

    std::shared_ptr<ICookStage> m_Stage;
    IconPos m_IconPos;
    bool m_Built = false;
    int m_Flying = 0; // cakes in the air to their order box
    bool m_Reported = false;
};

} // namespace Orvik
