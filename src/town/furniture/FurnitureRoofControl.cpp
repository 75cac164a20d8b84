/*
 * Fades a roof's sprites in and out as the camera size crosses a threshold. Initial subscribes to
 * the camera size event, finds the sprite parts and makes them transparent; from then on each
 * event runs RefreshRoofState, which fades the part that applies and fires a state event.
 * _bRoofHide holds the last state reached, so repeated events on one side of the threshold do
 * nothing. Scene objects are kept as ids and resolved at each use, and Destroy, also run by the
 * destructor, drops the subscription.
 */
#include "town/furniture/FurnitureRoofControl.h"

#include "config/datatable/DataTableUtility.h"
#include "frame/core/Framework.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "town/camera/CameraComponent.h"
#include "town/camera/CameraEvents.h"
#include "town/entity/LiveObject.h"
#include "town/entity/TownAssets.h"
#include "town/map/TownEvents.h"

#include <algorithm>

namespace Orvik
{
namespace
{
std::vector<Platform::SpriteRenderer*> SpritesOf(Platform::SceneObject* object)
{
    std::vector<Platform::SpriteRenderer*> out;
    if (object != nullptr) object->GetComponentsInChildren(out, true);
    return out;
}

float TownCameraSize()
{
    Orvik::CameraComponent* camera = Framework::HasCamera();
    Platform::Camera* lens = camera != nullptr ? camera->MainCamera() : nullptr;
    return lens != nullptr ? lens->OrthographicSize() : 0.0f;
}

float DefaultSize()
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr ? CaleCameraDefaultSize(engine->ScreenSize()) : 10.0f;
}
} // namespace

FurnitureRoofControl::FurnitureRoofControl() : _furnitureNoBorns{519} {}

FurnitureRoofControl::~FurnitureRoofControl()
{
    Destroy();
}

Platform::SceneObject* FurnitureRoofControl::Find(const char* name) const
{
    Platform::SceneObject* roof = LiveObject(_furniture);
    return roof != nullptr ? roof->FindDeep(name) : nullptr;
}

void FurnitureRoofControl::Initial(Platform::SceneObjectId roof, int furnitureId, std::function<float()> cameraSize)
{
    _events = Framework::HasEvent();
    if (_events != nullptr)
        _events->Subscribe(CameraSizeChangeEventArgs::EventId, this, &FurnitureRoofControl::CameraSizeChangeAction);
    _furniture = roof;
    _furnitureId = furnitureId;
    _cameraSize = cameraSize ? std::move(cameraSize) : std::function<float()>(TownCameraSize);
    // With a default size of 12 the threshold becomes 20 * 1.2 = 24, twice the default. The factor
    // multiplies the stored value, so this counts on one Initial per object.
    _wdShowCameraSize *= DefaultSize() / 10.0f;
    _bRoofHide = true;
    for (const char* name : {"Normal_Sprite", "Break"})
    {
        Platform::SceneObject* part = Find(name);
        (name[0] == 'N' ? _normalSpriteGo : _breakSpriteGo) = part != nullptr ? part->Id() : Platform::SceneObjectId{};
        // Alpha goes to 0 at once, without a tween, to agree with _bRoofHide starting as true.
        for (Platform::SpriteRenderer* sprite : SpritesOf(part))
            sprite->SetColor({1, 1, 1, 0});
    }
}

void FurnitureRoofControl::CameraSizeChangeAction(Platform::EventSender, const Platform::EventArgsBase&)
{
    RefreshRoofState();
}

bool FurnitureRoofControl::RoofBreakState() const
{
    int breakTask = -1;
    int normalTask = -1;
    DataTableUtility::CaleFurnitureLockTaskId(_furnitureId, breakTask, normalTask);
    // The normal task decides when there is one, else the break task; the roof counts as broken
    // until that task's check passes.
    return !TownTaskCondition::Check(normalTask != -1 ? normalTask : breakTask);
}

void FurnitureRoofControl::Fade(Platform::SceneObjectId object, float alpha)
{
    Platform::SceneObject* part = LiveObject(object);
    if (part == nullptr) return;
    part->SetActive(true);
    for (Platform::SpriteRenderer* sprite : SpritesOf(part))
        part->GetEngine().Tweens().ColorTo(sprite, {1, 1, 1, alpha}, 0.5f);
}

void FurnitureRoofControl::RefreshRoofState()
{
    const float s = _cameraSize ? _cameraSize() : 0.0f;
    const float t = _wdShowCameraSize;
    // A size equal to the threshold changes nothing: at 24, 23.9 hides, 24 keeps the state and
    // 24.1 shows.
    if (s < t && !_bRoofHide)
    {
        if (!_normalLookedUp)
        {
            Platform::SceneObject* spine = Find("Normal");
            _normalSpineGo = spine != nullptr ? spine->Id() : Platform::SceneObjectId{};
            _normalLookedUp = true;
        }
        if (Platform::SceneObject* spine = LiveObject(_normalSpineGo); spine != nullptr && spine->ActiveSelf())
            spine->SetActive(false);
        if (RoofBreakState())
            Fade(_breakSpriteGo, 0.0f);
        else
        {
            // The stored id may not resolve, for instance when Initial found no such part, so it
            // is looked up again by name.
            if (LiveObject(_normalSpriteGo) == nullptr)
                if (Platform::SceneObject* part = Find("Normal_Sprite")) _normalSpriteGo = part->Id();
            Fade(_normalSpriteGo, 0.0f);
        }
        // Set before FireNow, so a handler that asks bRoofHide() gets the new state.
        _bRoofHide = true;
        if (_events != nullptr) _events->FireNow(this, WDStateChangeEventArgs::Create(true));
        return;
    }
    if (s > t && _bRoofHide)
    {
        if (RoofBreakState())
            Fade(_breakSpriteGo, 1.0f);
        else if (std::find(_furnitureNoBorns.begin(), _furnitureNoBorns.end(), _furnitureId) == _furnitureNoBorns.end())
        {
            if (LiveObject(_normalSpriteGo) == nullptr)
                if (Platform::SceneObject* part = Find("Normal_Sprite")) _normalSpriteGo = part->Id();
            if (!_normalLookedUp && LiveObject(_breakSpriteGo) != nullptr) Fade(_breakSpriteGo, 1.0f);
            Fade(_normalSpriteGo, 1.0f);
        }
        _bRoofHide = false;
        if (_events != nullptr) _events->FireNow(this, WDStateChangeEventArgs::Create(false));
    }
}

void FurnitureRoofControl::Destroy()
{
    // The stored pointer is used only while the framework still holds the same event component;
    // clearing it makes a second Destroy do nothing.
    if (_events != nullptr && Framework::HasEvent() == _events) _events->UnsubscribeAll(this);
    _events = nullptr;
}

} // namespace Orvik
