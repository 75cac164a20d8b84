/*
 * Each frame the camera turns touches, or the mouse standing in for one, into a gesture state,
 * lets that state move or zoom the scene's main camera, then pulls the view back onto the map.
 * Update picks the state from the finger count and wheel, ChangeState swaps the state objects, and
 * LateUpdate runs the state's late step before the clamp. Events feed the same path: they force a
 * state, play a scripted move, or flip the one flag that gates both frame steps. Until a first
 * ChangeState call from outside Update selects a state, both steps return early.
 */
#include "town/camera/CameraComponent.h"

#include "frame/core/Framework.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIEvents.h"

#include <algorithm>

namespace Orvik
{
namespace
{
// One table for the whole process, shared by every instance and read at call time, so a table set
// later takes effect on the next query.
CameraComponent::Seams g_Seams;
}

void CameraComponent::SetSeams(Seams seams)
{
    // The whole table is replaced, so a member left empty in the new one does not keep its earlier
    // function.
    g_Seams = std::move(seams);
}

const CameraComponent::Seams& CameraComponent::CurrentSeams()
{
    return g_Seams;
}

// The size grows as the screen gets narrower than 9:16 and stays fixed on wider ones. For 1080 x
// 2340 the aspect is about 0.4615 and the size 10; for 1080 x 1920 and anything wider it is about
// 8.205. A zero height or width falls back to that same 8.205 instead of dividing by zero.
float CaleCameraDefaultSize(Platform::Vector2Int screen)
{
    const float aspect = screen.y > 0 ? float(screen.x) / float(screen.y) : 0.5625f;
    const float used = std::min(aspect, 0.5625f);
    return used > 0.0f ? 4.6153846f / used : 4.6153846f / 0.5625f;
}

CameraComponent::CameraComponent() = default;

CameraComponent::~CameraComponent()
{
    Unsubscribe();
}

void CameraComponent::Awake()
{
    _fDefaultSize = CaleCameraDefaultSize(GetEngine().ScreenSize());
    // Size 10 is the reference for the default zoom range. A 9:16 screen gives a factor of about
    // 0.82, so 10 to 26 becomes about 8.2 to 21.3. The range is computed once here, so a later
    // screen change does not rescale it.
    const float factor = _fDefaultSize / 10.0f;
    _fMaxCameraSize = fDefaultMaxCameraSize * factor;
    _fMinCameraSize = fDefaultMinCameraSize * factor;
}

void CameraComponent::Start()
{
    _events = Framework::HasEvent();
    if (_events != nullptr)
    {
        _events->Subscribe(CameraStateChangeEventArgs::EventId, this, &CameraComponent::CameraStateChangeAction);
        _events->Subscribe(CameraOperateEventArgs::EventId, this, &CameraComponent::CameraOperateAction);
        _events->Subscribe(CameraMoveEventArgs::EventId, this, &CameraComponent::CanMove);
        _events->Subscribe(CameraMoveActionEventArgs::EventId, this, &CameraComponent::CameraMoveAnim);
        _events->Subscribe(UGUICloseEventArgs::EventId, this, &CameraComponent::UIClose);
        _events->Subscribe(OpenUISuccessEventArgs::EventId, this, &CameraComponent::UIOpen);
    }
    _curCameraState = eCameraOperate::None;
    // ChangeState uses the enum value as an index into this list, so the order of these pushes
    // must match the numbering of eCameraOperate. A new state needs its object at the matching
    // place.
    _stateBases.clear();
    _stateBases.push_back(std::make_unique<NothingOperate>(*this));
    _stateBases.push_back(std::make_unique<EditorOperate>(*this));
    _stateBases.push_back(std::make_unique<SingleFingerOperate>(*this));
    _stateBases.push_back(std::make_unique<DoubleFingerOperate>(*this));
    _stateBases.push_back(std::make_unique<InertiaOperate>(*this));
}

void CameraComponent::Unsubscribe()
{
    // The pool may already be gone at shutdown; only a live registry slot is used.
    if (_events != nullptr && Framework::HasEvent() == _events) _events->UnsubscribeAll(this);
    // OnDestroy and the destructor both come through here; clearing the pointer makes the second
    // call do nothing.
    _events = nullptr;
}

void CameraComponent::OnDestroy()
{
    Unsubscribe();
    _curCameraState = eCameraOperate::None;
    // This raw pointer points into the list cleared next, so it is dropped first; the frame steps
    // and event handlers test it for null.
    _curStateBase = nullptr;
    _stateBases.clear();
}

// The object is cached by id rather than by pointer, so a destroyed camera is noticed and searched
// for by name again. The result is null when there is no such object or it carries no Camera, and
// callers must check for that.
Platform::Camera* CameraComponent::MainCamera() const
{
    Platform::Engine& engine = GetEngine();
    Platform::SceneObject* object = engine.Resolve(_mainCamera);
    if (object == nullptr || object->IsDestroyRequested())
    {
        object = engine.Find("Main Camera");
        _mainCamera = object != nullptr ? object->Id() : Platform::SceneObjectId{};
    }
    return object != nullptr ? object->GetComponent<Platform::Camera>() : nullptr;
}

// When the view lies within the world rectangle this is the scaled minimum; otherwise it is the
// current size, and fMaxCameraSize does the same, so both limits meet. With the default bounds and
// size 20, a camera at x = 45 reaches 55, past 50, and both return 20. The half width here is a
// fixed 0.5 of the size, not HalfWidth.
float CameraComponent::fMinCameraSize() const
{
    const Platform::Camera* camera = MainCamera();
    if (camera == nullptr) return _fMinCameraSize;
    const Platform::Vector3 p = camera->Object()->Position();
    const float s = camera->OrthographicSize();
    const bool inside = p.x + 0.5f * s <= _fMaxXWorldValue && p.x - 0.5f * s >= _fMinXWorldValue &&
                        p.y + s <= _fMaxYWorldValue && p.y - s >= _fMinYWorldValue;
    // While the view reaches past a bound, a zoom step must change nothing.
    return inside ? _fMinCameraSize : s;
}

float CameraComponent::fMaxCameraSize() const
{
    const Platform::Camera* camera = MainCamera();
    if (camera == nullptr) return _fMaxCameraSize;
    const Platform::Vector3 p = camera->Object()->Position();
    const float s = camera->OrthographicSize();
    const bool inside = p.x + 0.5f * s <= _fMaxXWorldValue && p.x - 0.5f * s >= _fMinXWorldValue &&
                        p.y + s <= _fMaxYWorldValue && p.y - s >= _fMinYWorldValue;
    return inside ? _fMaxCameraSize : s;
}

// The range for the camera's centre, which shrinks as the view grows: with the default bounds and
// size 20 it runs from -32 to 40. Without a camera it is the bare world bounds.
CameraLimit CameraComponent::SceneXlimit() const
{
    const Platform::Camera* camera = MainCamera();
    const float s = camera != nullptr ? camera->OrthographicSize() : 0.0f;
    return {_fMinXWorldValue + 0.5f * s, _fMaxXWorldValue - 0.5f * s};
}

CameraLimit CameraComponent::SceneYlimit() const
{
    const Platform::Camera* camera = MainCamera();
    const float s = camera != nullptr ? camera->OrthographicSize() : 0.0f;
    // Upper bound first, unlike the X pair: the default bounds at size 20 give 22, then -14.
    return {_fMaxYWorldValue - s, _fMinYWorldValue + s};
}

CameraLimit CameraComponent::SceneIntertiaXLimit() const
{
    const CameraLimit l = SceneXlimit();
    // The scaling is toward world zero, not toward the middle of the range: -32 to 40 becomes
    // -30.4 to 38.
    return {l.first * 0.95f, l.second * 0.95f};
}

CameraLimit CameraComponent::SceneIntertiaYLimit() const
{
    const CameraLimit l = SceneYlimit();
    return {l.first * 0.95f, l.second * 0.95f};
}

float CameraComponent::HalfWidth(float size) const
{
    const Platform::Camera* camera = MainCamera();
    const float aspect = camera != nullptr ? camera->Aspect() : 0.0f;
    // At size 10 an aspect of 0.46 still gives 5, while 0.5625 gives 5.625. With no camera the 0.5
    // floor applies.
    return size * std::max(0.5f, aspect);
}

void CameraComponent::SetMapArea(const CameraMapArea& area)
{
    _mapArea = area;
    // An empty area is still stored, which turns off the diamond step in ClampView, but the world
    // rectangle keeps its previous values.
    if (area.Empty()) return;
    const float hw = area.cellSize.x / 2.0f, hh = area.cellSize.y / 2.0f;
    // The diamond's four corners: (minX, minY) lowest, (maxX, maxY) highest,
    // (minX, maxY) leftmost, (maxX, minY) rightmost.
    _fMinXWorldValue = area.origin.x + float(area.minX - area.maxY) * hw;
    _fMaxXWorldValue = area.origin.x + float(area.maxX - area.minY) * hw;
    _fMinYWorldValue = area.origin.y + float(area.minX + area.minY) * hh;
    _fMaxYWorldValue = area.origin.y + float(area.maxX + area.maxY) * hh;
}

// Two clamps in sequence: first onto the diamond in cell coordinates, then into the world
// rectangle, which has the last word. It only computes a position and moves nothing.
Platform::Vector3 CameraComponent::ClampView(Platform::Vector3 position, float size) const
{
    Platform::Vector3 p = position;
    // std::clamp requires lo <= hi. A view larger than the space crosses the bounds, and the
    // midpoint then centres it.
    const auto fit = [](float value, float lo, float hi)
    { return lo <= hi ? std::clamp(value, lo, hi) : (lo + hi) / 2; };
    const float w = HalfWidth(size);
    if (!_mapArea.Empty() && _mapArea.cellSize.x > 0.0f && _mapArea.cellSize.y > 0.0f)
    {
        // Into cell space, onto the diamond, and back. The centre keeps half the view's reach
        // in cells from the diamond's sides, so at most a corner of the view shows past them
        // and the outermost cells can still be looked at.
        const float hw = _mapArea.cellSize.x / 2.0f, hh = _mapArea.cellSize.y / 2.0f;
        // A view corner lies (w / hw + size / hh) / 2 cells from the centre along one cell axis,
        // and the inset is half of that. With cells of 1 x 0.5, w = 1 and size = 2 it is (2 + 8) /
        // 4 = 2.5, so on cells 0 to 10 the centre stays between 2.5 and 7.5.
        const float inset = (w / hw + size / hh) / 4.0f;
        const float u = (p.x - _mapArea.origin.x) / hw;
        const float v = (p.y - _mapArea.origin.y) / hh;
        // This inverts the cell-to-world formula, where u is cx - cy and v is cx + cy. Continuing
        // the example with the origin at zero, (5, 2.5) gives u = v = 10, thus cell (10, 0), which
        // is held to (7.5, 2.5) and returns as (2.5, 2.5).
        const float cx = fit((u + v) / 2.0f, float(_mapArea.minX) + inset, float(_mapArea.maxX) - inset);
        const float cy = fit((v - u) / 2.0f, float(_mapArea.minY) + inset, float(_mapArea.maxY) - inset);
        p.x = _mapArea.origin.x + (cx - cy) * hw;
        p.y = _mapArea.origin.y + (cx + cy) * hh;
    }
    p.x = fit(p.x, _fMinXWorldValue + w, _fMaxXWorldValue - w);
    p.y = fit(p.y, _fMinYWorldValue + size, _fMaxYWorldValue - size);
    return p;
}

bool CameraComponent::IsCameraVisible(Platform::Vector3 world) const
{
    const Platform::Camera* camera = MainCamera();
    return camera != nullptr && camera->IsVisible(world);
}

bool CameraComponent::IsPointerOverGameobject() const
{
    return SEAM(g_Seams, pointerOverUi).Or(false);
}

const Platform::Input& CameraComponent::GetInputState() const
{
    return GetEngine().GetInput();
}

float CameraComponent::WheelAxis() const
{
    // One wheel notch reads as 0.1 of the scroll axis.
    return GetInputState().MouseScrollDelta().y * 0.1f;
}

void CameraComponent::ReadPointer()
{
    const Platform::Input& input = GetInputState();
    _touches = input.Touches();
    if (!_touches.empty()) return;
    // A desktop without touches: the left mouse button stands in for finger 0.
    const Platform::Vector2 mouse = input.MousePosition();
    // The release frame counts too, although the button is no longer held; without it the states
    // would not receive an Ended touch.
    if (input.GetMouseButtonDown(0) || input.GetMouseButton(0) || input.GetMouseButtonUp(0))
    {
        Platform::Touch touch;
        touch.fingerId = 0;
        touch.position = mouse;
        touch.deltaPosition = mouse - _lastMouse;
        // Press is tested before release, so a click that starts and ends within one frame reads
        // as Began.
        if (input.GetMouseButtonDown(0))
            touch.phase = Platform::TouchPhase::Began;
        else if (input.GetMouseButtonUp(0))
            touch.phase = Platform::TouchPhase::Ended;
        else if (!(mouse == _lastMouse))
            touch.phase = Platform::TouchPhase::Moved;
        else
            touch.phase = Platform::TouchPhase::Stationary;
        _touches.push_back(touch);
    }
    // Kept up to date even with no button down, so the first delta of a press covers one frame's
    // movement and not the whole way since the last drag.
    _lastMouse = mouse;
}

void CameraComponent::ChangeState(eCameraOperate state, const std::any& param)
{
    // Asking for the current state does nothing: it is not entered again and the parameter is
    // dropped.
    if (state == _curCameraState) return;
    _curCameraState = state;
    if (_curStateBase != nullptr) _curStateBase->OnLeave(std::any{});
    // A leave step may have changed the state: take the one current now.
    const int index = static_cast<int>(_curCameraState);
    if (index < 0 || index >= static_cast<int>(_stateBases.size())) return;
    _curStateBase = _stateBases[size_t(index)].get();
    _curStateBase->OnEnter(param);
    // The new state gets its first step at once, with false marking it as part of the change;
    // Update passes true for ordinary steps. When the change comes from Update, the component's
    // own LateUpdate follows, so a state's late step can run twice in that frame.
    _curStateBase->Update(false);
    _curStateBase->LateUpdate();
}

void CameraComponent::Update()
{
    // Runs before the lock test so that the touch list and last mouse position stay current while
    // control is off.
    ReadPointer();
    if (!_bCameraOperate || _curStateBase == nullptr) return;
    const int n = static_cast<int>(_touches.size());
    auto stepOrChange = [this](eCameraOperate wanted)
    {
        if (_curCameraState == wanted)
            _curStateBase->Update(true);
        else
            ChangeState(wanted);
    };
    // Fingers take precedence over the wheel. An Ended touch still counts as a finger, so a drag
    // state sees the release before the following empty frame moves it on.
    if (n == 1)
        stepOrChange(eCameraOperate::SingleOperate);
    else if (n == 2)
        stepOrChange(eCameraOperate::DoubleOperate);
    else if (n >= 3)
        stepOrChange(eCameraOperate::Nothing);
    else if (WheelAxis() != 0.0f)
        // The wheel zooms through the mouse state (its update runs inside the change).
        stepOrChange(eCameraOperate::EditorOperate);
    else if (_curCameraState == eCameraOperate::Nothing || _curCameraState == eCameraOperate::InertiaOperate)
        _curStateBase->Update(true);
    else
        ChangeState(eCameraOperate::Nothing);
}

void CameraComponent::LateUpdate()
{
    // While control is off the clamp is skipped as well, so a scripted move may pass outside the
    // map; the view is pulled back once control returns.
    if (!_bCameraOperate || _curStateBase == nullptr) return;
    _curStateBase->LateUpdate();
    // Whatever the state did (a glide, a spring-back, a zoom), the view ends on the map.
    if (Platform::Camera* camera = MainCamera())
    {
        const Platform::Vector3 p = camera->Object()->Position();
        const Platform::Vector3 held = ClampView(p, camera->OrthographicSize());
        if (!(held == p)) camera->Object()->SetPosition(held);
    }
}

void CameraComponent::CameraStateChangeAction(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != CameraStateChangeEventArgs::EventId) return;
    const auto& change = static_cast<const CameraStateChangeEventArgs&>(e);
    ChangeState(change.OperateState, change.ParamObject);
}

void CameraComponent::CameraOperateAction(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != CameraOperateEventArgs::EventId) return;
    bool busy = false;
    if (SEAM(g_Seams, panelLayerBusy).Ready())
        busy = g_Seams.panelLayerBusy();
    else if (UGUIComponent* ui = Framework::HasUGUI())
        busy = ui->GetOpenUICount(UIConfig::UILayer::Panel) > 0;
    // While a panel is open the request is dropped whether it asks for on or off, and it is not
    // repeated later. With neither the seam nor the panel manager present, nothing counts as busy.
    if (!busy) _bCameraOperate = static_cast<const CameraOperateEventArgs&>(e).bCaremaOperate;
}

void CameraComponent::CanMove(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != CameraMoveEventArgs::EventId) return;
    if (static_cast<const CameraMoveEventArgs&>(e).CamMove)
    {
        // Permission to move is not granted outright: the open panels decide, and may still leave
        // control off. Forbidding it below takes effect at once.
        RefreshCameraOperate();
        return;
    }
    _bCameraOperate = false;
    if (_curStateBase != nullptr) _curStateBase->OnReset();
}

void CameraComponent::CameraMoveAnim(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != CameraMoveActionEventArgs::EventId) return;
    const auto& move = static_cast<const CameraMoveActionEventArgs&>(e);
    Platform::Camera* camera = MainCamera();
    if (camera == nullptr) return;
    // Control is switched off so that gestures and the clamp do not work against the tweens; the
    // size tween's completion turns it back on without asking the panels.
    _bCameraOperate = false;
    Platform::TweenManager& tweens = GetEngine().Tweens();
    tweens.Move(camera->Object(), move.Pos, move.Time);
    Platform::SceneObjectId cameraId = camera->Object()->Id();
    Platform::Engine* engine = &GetEngine();
    // The tween callbacks look the camera up by id on each call, because it may be destroyed while
    // the tween runs; reading then gives 0 and writing does nothing.
    auto read = [engine, cameraId]
    {
        Platform::SceneObject* o = engine->Resolve(cameraId);
        Platform::Camera* c = o != nullptr ? o->GetComponent<Platform::Camera>() : nullptr;
        return c != nullptr ? c->OrthographicSize() : 0.0f;
    };
    auto write = [engine, cameraId](float size)
    {
        Platform::SceneObject* o = engine->Resolve(cameraId);
        if (Platform::Camera* c = o != nullptr ? o->GetComponent<Platform::Camera>() : nullptr)
            c->SetOrthographicSize(size);
    };
    tweens.To(read, write, move.Scale, move.Time).SetTarget(cameraId).OnComplete([this] { _bCameraOperate = true; });
}

void CameraComponent::UIClose(Platform::EventSender, const Platform::EventArgsBase&)
{
    RefreshCameraOperate();
}

void CameraComponent::UIOpen(Platform::EventSender, const Platform::EventArgsBase&)
{
    RefreshCameraOperate();
}

// Recomputes the control flag from the open panels, and locks when neither the seam nor the panel
// manager can answer. An allowed refresh also resets the current state, even if control was
// already on; a refused one only clears the flag.
void CameraComponent::RefreshCameraOperate()
{
    bool allow = false;
    if (SEAM(g_Seams, panelsAllowControl).Ready())
        allow = g_Seams.panelsAllowControl();
    else if (UGUIComponent* ui = Framework::HasUGUI())
        allow =
            (ui->IsOpenView(UIName::TownMainUI) && ui->GetOpenUICount() == 1) || ui->IsOpenView(UIName::DramaPreviewUI);
    if (allow)
    {
        _bCameraOperate = true;
        if (_curStateBase != nullptr) _curStateBase->OnReset();
    }
    else
        _bCameraOperate = false;
}

} // namespace Orvik
