/*
 * Dresses town furniture in its equipped skins and turns presses on it into a bounce or the skin
 * panel. Init groups the skin rows, notes the equipped ones, subscribes to events and starts a
 * per-frame Update; Exit takes that down. Update finds the piece under the pointer, times the hold
 * while the finger bar fills, then opens the panel, whose callbacks lead back here and on to
 * DramaHelper. hitObj carries the pressed piece from Update to InitChangeUI; while
 * _furnitureChangeUI is set, a press switches the panel's furniture instead of starting a hold.
 */
#include "town/furniture/FurnitureChangeLogic.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRFurnituregroup.h"
#include "config/datatable/rows/DRMapskin.h"
#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Time.h"
#include "platform/framework/DataTableComponent.h"
#include "town/camera/CameraComponent.h"
#include "town/entity/LiveObject.h"
#include "town/furniture/DramaHelper.h"
#include "town/furniture/FurnitureChangeUIPresenter.h"
#include "town/map/TownEvents.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIEvents.h"
#include "ui/layout/UILayoutFormat.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace Orvik
{
namespace
{
FurnitureChangeLogic::Seams g_Seams;

// The whole text must be one int: "12" gives 12, while "12a", an empty string and a number too
// large for int give nullopt. Update relies on this to pass over colliders not named by an id.
std::optional<int> ParseId(const std::string& text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::vector<const DRMapskin*> AllSkinRows()
{
    std::vector<const DRMapskin*> rows;
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    if (tables == nullptr) return rows;
    if (const auto* table = tables->GetDataTable<DRMapskin>())
        for (const auto* row : table->GetAllDataRows())
            rows.push_back(row);
    return rows;
}

Platform::Camera* TownCamera()
{
    CameraComponent* camera = Framework::HasCamera();
    return camera != nullptr ? camera->MainCamera() : nullptr;
}

void FireCameraMove(bool move)
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(nullptr, CameraMoveEventArgs::Create(move));
}
} // namespace

void FurnitureChangeLogic::SetSeams(Seams seams)
{
    g_Seams = std::move(seams);
}

const FurnitureChangeLogic::Seams& FurnitureChangeLogic::CurrentSeams()
{
    return g_Seams;
}

FurnitureChangeLogic::~FurnitureChangeLogic()
{
    Exit();
    _furnitureFingerUI.Destroy();
}

// Finger widget.

Platform::SceneObject* FurnitureFingerUI::Root() const
{
    return LiveObject(_root);
}

void FurnitureFingerUI::Create()
{
    if (LiveObject(_root) != nullptr) return;
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    Platform::SceneObject* root = engine->CreateObject("FurnitureFingerUI");
    auto* canvas = root->AddComponent<Platform::Canvas>();
    canvas->SetSortingOrder(500);
    Platform::SceneObject* node = engine->CreateObject("Node", root);
    Platform::SceneObject* finger = engine->CreateObject("Finger", node);
    auto* fill = finger->AddComponent<Platform::SpriteRenderer>();
    // No ring art in this build: a plain bar that grows with the hold (a missing picture
    // would be drawn as a box labelled with its file name).
    fill->SetSprite(PlainSprite);
    fill->SetColor({1.0f, 0.85f, 0.25f, 0.9f});
    fill->SetDrawSize(Platform::Vector2{0.8f, 0.16f}); // units: 80 by 16 pixels
    finger->SetLocalScale({0.0f, 1.0f, 1.0f});
    _root = root->Id();
    _node = node->Id();
    Hide();
}

void FurnitureFingerUI::OnShow(Platform::Vector2 screen)
{
    // Update calls this on each frame of the hold past 0.3 s. The flag lets the first call place
    // the bar and turns the later ones away; Hide clears it for the next press.
    if (_set) return;
    _set = true;
    _value = 0.0f;
    Platform::Engine* engine = Platform::Engine::Current();
    if (Platform::SceneObject* node = LiveObject(_node); node != nullptr && engine != nullptr)
    {
        node->SetActive(true);
        // Screen pixels to canvas units (origin at the screen centre).
        const Platform::Vector2Int size = engine->ScreenSize();
        const float scale =
            Platform::Canvas::ScaleFactorFor({float(size.x), float(size.y)}, Platform::Canvas::DefaultReference, 0.0f);
        // Example: on a 1920 by 1080 screen with scale 2, the point (1160, 740) becomes ((1160 -
        // 960) / 2, (740 - 540) / 2) = (100, 100).
        node->SetLocalPosition({(screen.x - size.x / 2.0f) / scale, (screen.y - size.y / 2.0f) / scale, 0.0f});
    }
    SetValue(0.0f);
}

void FurnitureFingerUI::SetValue(float fraction)
{
    _value = fraction;
    if (Platform::SceneObject* node = LiveObject(_node))
        if (Platform::SceneObject* finger = node->Find("Finger"))
        {
            if (auto* fill = finger->GetComponent<Platform::SpriteRenderer>())
                fill->SetMaterialFloat("_FillAmount", fraction);
            finger->SetLocalScale({std::clamp(fraction, 0.0f, 1.0f), 1.0f, 1.0f});
        }
}

void FurnitureFingerUI::Hide()
{
    // Hidden, not just moved away: on a screen canvas no position is far enough off.
    if (Platform::SceneObject* node = LiveObject(_node)) node->SetActive(false);
    _set = false;
}

void FurnitureFingerUI::Destroy()
{
    if (Platform::SceneObject* root = LiveObject(_root)) root->GetEngine().Destroy(root);
    _root = _node = {};
}

// Tables.

void FurnitureChangeLogic::InitTableData()
{
    // Built once, because the loop appends and a second run would list the rows twice. Rows of a
    // furniture keep table order, and a row's place there is the slot index the panel uses.
    if (_tablesBuilt) return;
    _tablesBuilt = true;
    for (const DRMapskin* row : AllSkinRows())
        _idToSkin[row->FurnitureID()].push_back(row);
}

void FurnitureChangeLogic::InitData()
{
    // Collects the skin ids with status 1, then points their furniture at the matching rows: with
    // {(11, 0), (12, 1)} just row 12 is entered. Entries are overwritten, so ChangeSuccess can run
    // this again; of two equipped rows for one furniture, the later in the table wins.
    std::set<int> equipped;
    if (SEAM(g_Seams, skinList).Ready())
        for (const auto& [id, status] : g_Seams.skinList())
            if (status == 1) equipped.insert(id);
    for (const DRMapskin* row : AllSkinRows())
        if (equipped.count(row->Id()) != 0) _tempSkin[row->FurnitureID()] = row;
}

const std::vector<const DRMapskin*>* FurnitureChangeLogic::GetSkinData(int furnitureId)
{
    // Builds the table on demand, so it can be asked before Init. The pointer leads into a map
    // that is not altered once built; a furniture without rows gives null, not an empty list.
    InitTableData();
    auto it = _idToSkin.find(furnitureId);
    return it != _idToSkin.end() && !it->second.empty() ? &it->second : nullptr;
}

int FurnitureChangeLogic::GetDefaultSkin(int furnitureId) const
{
    // Turns the skin number in ResSkinName, counted from 1, into an index counted from 0: "2"
    // gives 1. With nothing equipped, or a name that is not a number, the index is 0.
    auto it = _tempSkin.find(furnitureId);
    if (it == _tempSkin.end()) return 0;
    const std::optional<int> number = ParseId(it->second->ResSkinName());
    return number ? *number - 1 : 0;
}

bool FurnitureChangeLogic::CheckFurnitrueCanClick(int furnitureId) const
{
    const DRFurnituregroup* group = DataTableUtility::GetDRFurnitureById(furnitureId);
    return group != nullptr && group->Tap() == 1;
}

// Enter and leave.

void FurnitureChangeLogic::Init()
{
    _tempSkin.clear();
    InitTableData();
    if (!DramaHelper::GetCanChange(-1)) return;
    InitData();
    _events = Framework::HasEvent();
    if (_events != nullptr)
    {
        _events->Subscribe(UGUICloseEventArgs::EventId, this, &FurnitureChangeLogic::RefreshOperate);
        _events->Subscribe(OpenUISuccessEventArgs::EventId, this, &FurnitureChangeLogic::RefreshOperate);
        _events->Subscribe(Town::EntityLoadFinishEventArgs::EventId, this, &FurnitureChangeLogic::Finish);
        _events->Subscribe(ChangeSceneEventArgs::EventId, this, &FurnitureChangeLogic::Check);
        _events->Subscribe(FurnitureSkinChangeSuccessEventArgs::EventId, this, &FurnitureChangeLogic::ChangeSuccess);
    }
    if (_update == 0) _update = TimerMgr::LoopFrames([this] { Update(); });
    _furnitureFingerUI.Create();
    _furnitureFingerUI.Hide();
    _entered = true;
}

void FurnitureChangeLogic::Exit()
{
    if (!_entered) return;
    _entered = false;
    // Unsubscribes only if the component subscribed to is still the framework's current one;
    // otherwise _events may point to an object that is gone.
    if (_events != nullptr && Framework::HasEvent() == _events) _events->UnsubscribeAll(this);
    _events = nullptr;
    if (_update != 0) TimerMgr::Stop(_update);
    _update = 0;
    Hide();
}

// Events.

void FurnitureChangeLogic::ChangeSuccess(Platform::EventSender, const Platform::EventArgsBase&)
{
    // Reads the equipped states from the skin list again, so the list has to be up to date before
    // the event is published.
    InitData();
}

void FurnitureChangeLogic::Finish(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != Town::EntityLoadFinishEventArgs::EventId) return;
    Platform::SceneObject* object = LiveObject(static_cast<const Town::EntityLoadFinishEventArgs&>(e).obj);
    if (object == nullptr) return;
    // Splits at each underscore and keeps empty parts: "room_sofa_1203" gives three parts and the
    // id 1203, while "garden_bench" gives two and leaves id 0 for the prefab name search.
    std::vector<std::string> parts;
    size_t start = 0;
    const std::string& name = object->Name();
    for (;;)
    {
        const size_t bar = name.find('_', start);
        parts.push_back(name.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // The town names a piece by its group's prefab name ("garden_bench"); a name that carries
    // the id as its third part names it directly.
    int id = parts.size() >= 3 ? ParseId(parts[2]).value_or(0) : 0;
    if (id == 0)
        for (const DRFurnituregroup* group : DataTableUtility::GetAllFurnituregroups())
            if (group->PrefabName() == name) id = group->Id();
    // Furniture with nothing equipped keeps the look it loaded with. GetDefaultSkin counts from 0
    // and PreViewSkin from 1, hence the + 1.
    if (_tempSkin.count(id) != 0) DramaHelper::PreViewSkin(id, GetDefaultSkin(id) + 1, id);
}

void FurnitureChangeLogic::RefreshOperate(Platform::EventSender, const Platform::EventArgsBase&)
{
    // A second open UI turns this off. Update goes on regardless while _furnitureChangeUI is set,
    // which keeps furniture switching alive under the panel.
    UGUIComponent* ui = Framework::HasUGUI();
    _bOperate = ui != nullptr && ui->IsOpenView(UIName::TownMainUI) && ui->GetOpenUICount() == 1;
}

void FurnitureChangeLogic::Check(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != ChangeSceneEventArgs::EventId) return;
    if (static_cast<const ChangeSceneEventArgs&>(e).SceneId != ChangeSceneEventArgs::ChangeSceneId::Game) return;
    Hide();
    if (_furnitureChangeUI != nullptr)
    {
        if (UGUIComponent* ui = Framework::HasUGUI()) ui->CloseUI(UIName::FurnitureChangeUI);
        _furnitureChangeUI = nullptr;
        if (Platform::Camera* camera = TownCamera()) camera->Object()->SetPosition({0, 0, 0});
    }
}

// Touches.

Platform::SceneObject* FurnitureChangeLogic::HitFurniture(Platform::Vector2 screen)
{
    Platform::Camera* camera = TownCamera();
    Platform::Engine* engine = Platform::Engine::Current();
    if (camera == nullptr || engine == nullptr) return nullptr;
    const Platform::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    std::vector<Platform::BoxCollider2D*> colliders;
    engine->FindComponentsOfType(colliders, false);
    Platform::SceneObject* best = nullptr;
    for (Platform::BoxCollider2D* collider : colliders)
    {
        if (!collider->Enabled()) continue;
        Platform::SceneObject* o = collider->Object();
        const Platform::Vector3 p = o->Position();
        const Platform::Vector3 scale = o->LossyScale();
        // Size and offset are in the object's own units, so both are scaled. Size (2, 1), offset
        // (1, 0) and scale 0.5 at (3, 0) give centre (3.5, 0) and half extents (0.5, 0.25): x from
        // 3 to 4, edges included.
        const Platform::Vector2 half{collider->Size().x * scale.x / 2.0f, collider->Size().y * scale.y / 2.0f};
        const Platform::Vector2 c{p.x + collider->Offset().x * scale.x, p.y + collider->Offset().y * scale.y};
        if (world.x < c.x - half.x || world.x > c.x + half.x || world.y < c.y - half.y || world.y > c.y + half.y)
            continue;
        if (best == nullptr || p.z > best->Position().z) best = o;
    }
    return best;
}

int FurnitureChangeLogic::HitId() const
{
    Platform::SceneObject* hit = LiveObject(hitObj);
    return hit != nullptr ? ParseId(hit->Name()).value_or(0) : 0;
}

void FurnitureChangeLogic::Hide()
{
    // hitObj is left alone: the callback in OpenPanel may arrive after this, and InitChangeUI
    // still needs the pressed piece.
    _isShow = false;
    _nowTime = -1.0;
    _furnitureFingerUI.Hide();
}

void FurnitureChangeLogic::Update()
{
    if (!_bOperate && _furnitureChangeUI == nullptr) return;
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    const Platform::Input& input = engine->GetInput();
    if (input.PointerDown())
    {
        if (SEAM(g_Seams, pointerOverUi).Or(false)) return;
        if (SEAM(g_Seams, cinemaRunning).Or(false)) return;
        Platform::SceneObject* hit = HitFurniture(input.PointerPosition());
        if (hit == nullptr) return;
        const std::optional<int> id = ParseId(hit->Name());
        if (!id) return;
        const bool roofHidden = SEAM(g_Seams, roofHidden).Or(false);
        if (!roofHidden && SEAM(g_Seams, furnitureInWD).Or(false, *id)) return;
        hitObj = hit->Id();
        if (CheckFurnitrueCanClick(*id)) PlayAnim(hit->Parent());
        if (_furnitureChangeUI != nullptr)
        {
            const Platform::Vector3 at = hit->Position();
            const int furniture = *id;
            // The camera move is handed over as an action, so it happens only if the panel accepts
            // the switch. A panel that is closing, or was shown without its close button, returns
            // false and the view stays.
            if (_furnitureChangeUI->ChangeUI(
                    furniture, [this, at, furniture] { CameraMove(at, furniture); }, GetDefaultSkin(furniture)))
                FireCameraMove(false);
            return;
        }
        _startPos = input.PointerPosition();
        _nowTime = Platform::Time::RealtimeSinceStartup();
        _isShow = true;
        return;
    }
    if (input.PointerUp())
    {
        if (_isShow) Hide();
        return;
    }
    if (!_isShow || LiveObject(hitObj) == nullptr) return;
    const double t = Platform::Time::RealtimeSinceStartup() - _nowTime;
    // Measured in a straight line from the start of the press: moving by (6, 8) is exactly 10 and
    // still a hold, (8, 8) is about 11.3 and ends it.
    if ((input.PointerPosition() - _startPos).Length() > 10.0f)
    {
        Hide();
        return;
    }
    if (t > 0.3) _furnitureFingerUI.OnShow(input.PointerPosition() + Platform::Vector2{0.0f, 100.0f});
    if (t < 1.0)
    {
        // The 0.7 s after the first 0.3 s are spread over the full bar: at t = 0.65 the value is
        // 0.35 / 0.7 = 0.5.
        if (t > 0.3) _furnitureFingerUI.SetValue(static_cast<float>((t - 0.3) / 0.7));
        return;
    }
    OpenPanel();
    Hide();
}

void FurnitureChangeLogic::OpenPanel()
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr) return;
    // An open panel is refilled at once. Otherwise the setup waits for the callback, which looks
    // the UI and the presenter up again instead of keeping pointers across the wait.
    if (auto* open = ui->GetUIPresenter<FurnitureChangeUIPresenter>(UIName::FurnitureChangeUI))
    {
        InitChangeUI(open);
        return;
    }
    ui->OpenUI(UIName::FurnitureChangeUI, UIConfig::UILayer::UI,
               [this]
               {
                   if (UGUIComponent* u = Framework::HasUGUI())
                       if (auto* panel = u->GetUIPresenter<FurnitureChangeUIPresenter>(UIName::FurnitureChangeUI))
                           InitChangeUI(panel);
               });
}

void FurnitureChangeLogic::InitChangeUI(FurnitureChangeUIPresenter* panel)
{
    Platform::SceneObject* hit = LiveObject(hitObj);
    if (panel == nullptr || hit == nullptr) return;
    const int id = ParseId(hit->Name()).value_or(0);
    // Stored ahead of CameraMove, which reads the panel's covered share through it.
    _furnitureChangeUI = panel;
    const Platform::Vector3 at = hit->Position();
    panel->Show(
        id,
        [this](int furniture, int index, int skinId)
        {
            // Choosing the skin already equipped sends no request; the panel is left either way.
            // This index counts from 0, unlike the number given to the preview callback.
            if (index != GetDefaultSkin(furniture)) DramaHelper::SkinCheck(furniture, index, skinId, true);
            ChangeUiClose();
        },
        [](int furniture, int number, int skinId) { DramaHelper::PreViewSkin(furniture, number, skinId); },
        [this](int) { ChangeUiClose(); }, GetDefaultSkin(id), true);
    FireCameraMove(false);
    CameraMove(at, id);
    SEAM(g_Seams, mainUiOpera)(false);
}

void FurnitureChangeLogic::ChangeUiClose()
{
    SEAM(g_Seams, mainUiOpera)(true);
    // The panel closes itself at the end of its slide; it is forgotten here.
    _furnitureChangeUI = nullptr;
    FireCameraMove(true);
}

float FurnitureChangeLogic::CaleCameraSize(int furnitureId) const
{
    // With a default size of 10, RoomEffectType 5 gives 20, a wider view, and the others 5.5. A
    // furniture missing from the table gets the close view too.
    const DRFurnituregroup* group = DataTableUtility::GetDRFurnitureById(furnitureId);
    const float defaultSize = DramaHelper::CaleCameraDefaultSize();
    if (group != nullptr && group->RoomEffectType() == 5) return defaultSize / 10.0f * 20.0f;
    // Close in on the piece: it and a little of the room around it.
    return defaultSize * 0.55f;
}

void FurnitureChangeLogic::CameraMove(Platform::Vector3 position, int furnitureId)
{
    Platform::Camera* camera = TownCamera();
    if (camera == nullptr) return;
    Platform::SceneObject* object = camera->Object();
    auto& tweens = object->GetEngine().Tweens();
    // The piece stands in the middle of what the skin strip leaves free above it.
    const float size = CaleCameraSize(furnitureId);
    const float covered = _furnitureChangeUI != nullptr ? _furnitureChangeUI->CoveredShare() : 0.0f;
    // The orthographic size is half the view's height, so a strip covering the share c leaves the
    // middle of the free part c * size above the centre. Size 5.5 and share 0.3 put the camera
    // 1.65 below the piece.
    tweens.Move(object, {position.x, position.y - covered * size, -10.0f}, 0.8f);
    // The zoom runs for 0.8 s, so its step keeps the id and resolves it on each call; a camera
    // destroyed meanwhile is passed over.
    const Platform::SceneObjectId id = object->Id();
    Platform::Engine* engine = &object->GetEngine();
    tweens
        .Float(camera->OrthographicSize(), size, 0.8f,
               [engine, id](float size)
               {
                   Platform::SceneObject* o = engine->Resolve(id);
                   if (auto* lens = o != nullptr ? o->GetComponent<Platform::Camera>() : nullptr)
                       lens->SetOrthographicSize(size);
               })
        .SetTarget(id);
}

void FurnitureChangeLogic::PlayAnim(Platform::SceneObject* target)
{
    // Taps during a bounce are ignored. PlayAnimItem takes the current position as the rest
    // position, so a bounce begun halfway would leave the piece lower than before.
    if (_cantPlay || target == nullptr) return;
    std::vector<Platform::SkeletonAnimation*> skeletons;
    target->GetComponentsInChildren(skeletons, false);
    for (Platform::SkeletonAnimation* skeleton : skeletons)
    {
        // Set only when there is something to move: the sequence started by PlayAnimItem clears
        // the flag, so a target without skeletons or sprites must not set it.
        _cantPlay = true;
        PlayAnimItem(skeleton->Object());
    }
    std::vector<Platform::SpriteRenderer*> sprites;
    target->GetComponentsInChildren(sprites, false);
    for (Platform::SpriteRenderer* sprite : sprites)
    {
        _cantPlay = true;
        PlayAnimItem(sprite->Object());
    }
}

void FurnitureChangeLogic::PlayAnimItem(Platform::SceneObject* target)
{
    auto& tweens = target->GetEngine().Tweens();
    const Platform::Vector3 p = target->LocalPosition();
    const Platform::Vector3 s = target->LocalScale();
    tweens.MoveLocalAxis(target, 1, p.y - 0.05f, _animTime);
    tweens.Scale(target, {s.x, 0.95f, s.z}, _animTime);
    // With _animTime at 0.1 the part sinks by 0.05 within 0.1 s, stays down for another 0.1 s and
    // rises in the last 0.1 s, so the flag is released after 0.3 s.
    Platform::Tween back = tweens.Sequence();
    back.AppendInterval(_animTime + 0.1f)
        .Append(tweens.MoveLocalAxis(target, 1, p.y, 0.1f))
        .Join(tweens.Scale(target, {s.x, 1.0f, s.z}, 0.1f))
        .OnComplete([this] { _cantPlay = false; });
}

} // namespace Orvik
