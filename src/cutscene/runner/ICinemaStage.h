#pragma once
// What the runner needs of the world around it: the town, the path worker, the main camera,
// the screen manager, the script loader and the clock. TownCinemaStage is the game's; tests
// install their own.

#include "cutscene/format/ExportDramaData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Drama
{

class ICinemaStage
{
public:
    virtual ~ICinemaStage() = default;

    // Closes every screen of the Panel layer.
    virtual void ClearLastSceneWindow() = 0;
    // Loads the script asset of that name; exactly one call of done, with the bytes or
    // nullopt when the asset cannot be loaded (the name is refused when it is not confined).
    virtual void LoadDramaData(const std::string& name, std::function<void(std::optional<std::string>)> done) = 0;
    virtual void PausePathWorker(bool pause) = 0;
    // Stops every character move, hides every town character, frees every room point.
    virtual void HideTownRoles() = 0;
    virtual void AddActor(const ExportRoleData& role) = 0;
    virtual bool HasFurnitureGo(int32_t furnitureId) const = 0;
    virtual bool CaleCinemaRoleLoaded(const std::vector<ExportRoleData>& roles) const = 0;
    virtual void DramaPlayeEnd(const std::vector<int32_t>& actorIds, int32_t taskId, const std::string& name) = 0;
    // Fires CameraMoveEventArgs: false stops the camera answering touches.
    virtual void SetCameraMove(bool move) = 0;
    // The main camera's orthographic size; nullopt without a camera.
    virtual std::optional<float> CameraSize() const = 0;
    virtual void SetCameraSize(float size) = 0;
    // DramaHelper.CaleCameraDefaultSize for the current screen.
    virtual float CameraDefaultSize() const = 0;
    // Publishes CameraSizeChangeEventArgs at once.
    virtual void CameraScaleUpdate() = 0;
    virtual void SetEnterDrama() = 0; // UserInfoModel.isEnterDrama = true
    // Seconds since start-up.
    virtual double EngineTime() const = 0;
};

} // namespace Drama
