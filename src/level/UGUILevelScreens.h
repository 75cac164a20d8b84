#pragma once
// The level helpers' screens over the UI framework: panels by name through the panel
// manager, the in-level HUD's open state, the level and town curtains, UI sounds, timers
// and the dictionary. A panel name the UI does not know logs an error and opens nothing.

#include "level/LevelSeams.h"

namespace Orvik::Level
{

class UGUILevelScreens final : public ILevelScreens
{
public:
    void OpenUI(const std::string& uiName, const std::string& layer, std::any data) override;
    void OpenUIThen(const std::string& uiName, const std::string& layer, std::any data,
                    std::function<void()> opened) override;
    bool IsGameViewOpen() const override;
    void LoadingToMatch() override;
    void LoadingToTown() override;
    void PlayUISound(int id) override;
    void SetTimeout(float seconds, std::function<void()> action) override;
    std::string LocalizedText(const std::string& key) const override;
    // The open HUD's goal icons (the level's or the mini-game's); (0, 0, 0) otherwise.
    Match::Vector3 GetTargetPos(Constant::LevelTargetType type) const override;
    // The HUD's bars leave at the win; the waiter's head stops.
    void PlayPassLevelAnimation() override;
    void StopHeadAnimation() override;
    void BuildBoardBG(Platform::SceneObject* parent, bool islandLeague) override;
    bool HasGuideStep() const override { return GuideStep && GuideStep(); }
    bool GuideAllowsCell(const Match::Int2& cell) const override { return !GuideCell || GuideCell(cell); }

    // The tutorial layer answers these (a guide step shows; the step lets the cell be tapped).
    static inline std::function<bool()> GuideStep;
    static inline std::function<bool(const Match::Int2&)> GuideCell;
};

} // namespace Orvik::Level
