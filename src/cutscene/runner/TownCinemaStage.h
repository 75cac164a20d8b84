#pragma once
// The runner's stage in the game: the town map root, the path worker's hub, the town
// camera, the screen manager, the resource loader and the engine clock.

#include "cutscene/runner/ICinemaStage.h"
#include "platform/engine/Math.h"

#include <cstdint>

namespace Drama
{

class TownCinemaStage final : public ICinemaStage
{
public:
    void ClearLastSceneWindow() override;
    void LoadDramaData(const std::string& name, std::function<void(std::optional<std::string>)> done) override;
    void PausePathWorker(bool pause) override;
    void HideTownRoles() override;
    void AddActor(const ExportRoleData& role) override;
    bool HasFurnitureGo(int32_t furnitureId) const override;
    bool CaleCinemaRoleLoaded(const std::vector<ExportRoleData>& roles) const override;
    void DramaPlayeEnd(const std::vector<int32_t>& actorIds, int32_t taskId, const std::string& name) override;
    void SetCameraMove(bool move) override;
    std::optional<float> CameraSize() const override;
    void SetCameraSize(float size) override;
    float CameraDefaultSize() const override;
    void CameraScaleUpdate() override;
    void SetEnterDrama() override;
    double EngineTime() const override;
};

// Marks the town character of that config id as a story actor for the UI dump, with the world
// position the story last put it on.
void MarkStoryActor(int32_t configId, Platform::Vector3 placed);

} // namespace Drama
