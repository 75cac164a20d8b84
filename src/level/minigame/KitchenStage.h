#pragma once
// The cooking mini-game's kitchen, drawn by the mini-game screen's "Kitchen" node: a cream drop
// flies from a goal's icon to that colour's piping bag, the bag pours onto its cake, the cake
// rises half made and then finished while the cook walks over, and the finished cake flies up
// to its goal. Without the node (the screen not open) every step ends at once, as a kitchen
// that draws nothing would.

#include "level/minigame/CookAnimModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{

class KitchenStage final : public ICookStage
{
public:
    KitchenStage() = default;
    ~KitchenStage() override;
    KitchenStage(const KitchenStage&) = delete;
    KitchenStage& operator=(const KitchenStage&) = delete;

    bool Build() override;
    bool IsBuilt() const override { return true; }
    void FlyTrail(LevelTargetType type, const Match::Vector3& from, const Match::Vector3& to,
                  std::function<void()> done) override;
    void PlayPipeline(LevelTargetType type) override;
    void PourCream(LevelTargetType type, const Match::Vector3& at) override;
    void After(float seconds, std::function<void()> action) override;
    void CakeStep(LevelTargetType type, const std::string& sprite, std::optional<Match::Vector3> cookTo, bool playCook,
                  std::function<void()> done) override;
    Match::Vector3 CookPosition() const override { return m_CookAt; }
    void CakeFly(LevelTargetType type, std::function<void()> done) override;

    // The stand of a colour ("StandRed", ...), or none for a goal that is no cake.
    static std::optional<std::string> StandName(LevelTargetType type);

private:
    Platform::SceneObject* Kitchen();
    Platform::SceneObject* Part(LevelTargetType type, const char* child);
    Platform::SceneObject* GoalIcon(LevelTargetType type) const;
    void Keep(Platform::Tween tween);

    Platform::SceneObjectId m_Kitchen{};
    Platform::SceneObjectId m_Goals{};
    std::vector<Platform::Tween> m_Tweens;
    // The model measures the cook's walks in its own places; the stage keeps the last it gave.
    Match::Vector3 m_CookAt{1.2f, -1.5f, 0.0f};
};

} // namespace Orvik
