/*
 * Drives the skin panel of one furniture: it slides a strip in, offers up to three skin slots,
 * pulses the piece in the town and hands the choice back through callbacks. Show stores the
 * furniture and the callbacks, then CreateChild loads and builds the slots on first use or
 * refreshes them later. Choosing a slot runs SelectSlot, which previews that skin at once.
 * ChangeUI moves the open panel to another furniture. Either button marks the panel as closing,
 * starts the slide out that ends in Close, stops the pulse and reports through its callback.
 */
#include "town/furniture/FurnitureChangeUIPresenter.h"

#include "config/datatable/rows/DRMapskin.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/EventComponent.h"
#include "town/camera/CameraEvents.h"
#include "town/entity/LiveObject.h"
#include "town/furniture/DramaHelper.h"
#include "town/furniture/FurnitureChangeLogic.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <algorithm>

namespace Orvik
{
namespace
{
void FireSizeChange()
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->FireNow(nullptr, CameraSizeChangeEventArgs::Create());
}

// Flash and StopFlash both find the part through here, so that what one tints the other can reset.
// Null when the furniture has neither a "Normal" nor a "Normal_Sprite" descendant.
Platform::SceneObject* PulsedPart(int furnitureId)
{
    Platform::SceneObject* furniture = DramaHelper::GetFurnitureGoById(furnitureId);
    Platform::SceneObject* part = DramaHelper::FindChildByName(furniture, "Normal");
    return part != nullptr ? part : DramaHelper::FindChildByName(furniture, "Normal_Sprite");
}

// A copy of the slot template gets a binder of its own, bound to the copy's buttons: without
// it the listeners went to the template's buttons, destroyed below, and no slot could be chosen.
GameMain::UGUI::FurnitureChangeItemPrefab* SlotBinder(Platform::SceneObject& slot)
{
    if (auto* binder = slot.GetComponent<GameMain::UGUI::FurnitureChangeItemPrefab>())
    {
        binder->Init();
        return binder;
    }
    return dynamic_cast<GameMain::UGUI::FurnitureChangeItemPrefab*>(
        TemplateRegistry::Instance().Attach(slot, "FurnitureChangeItem"));
}

// Slot centres apart: a chosen slot, drawn 1.2 times its layout size, keeps a gap to its
// neighbours inside the strip.
constexpr float SlotSpacing = 128.0f;

// Looks at two levels, the parent and the grandparent; a sprite deeper below Break_Bk is not
// recognised.
bool UnderBreakBk(const Platform::SceneObject* o)
{
    const Platform::SceneObject* parent = o->Parent();
    if (parent == nullptr) return false;
    if (parent->Name() == "Break_Bk") return true;
    return parent->Parent() != nullptr && parent->Parent()->Name() == "Break_Bk";
}
} // namespace

void FurnitureChangeUIPresenter::Register()
{
    PresenterRegistry::Register(UIName::FurnitureChangeUI,
                                [] { return std::make_unique<FurnitureChangeUIPresenter>(); });
}

void FurnitureChangeUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    _view = dynamic_cast<GameMain::UGUI::FurnitureChangeUI*>(view);
}

void FurnitureChangeUIPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (_view != nullptr)
    {
        if (_view->BtnCheck != nullptr)
        {
            _view->BtnCheck->RemoveAllListeners();
            _view->BtnCheck->AddListener([this] { BtnCheckClick(); });
        }
        if (_view->BtnClose != nullptr)
        {
            _view->BtnClose->RemoveAllListeners();
            _view->BtnClose->AddListener([this] { BtnCloseClick(); });
        }
    }
    _toggles.clear();
}

void FurnitureChangeUIPresenter::Show(int furnitureId, CheckAction check, PreviewAction preView, CloseAction rePreView,
                                      int defaultSkin, bool closeShown)
{
    _selectTimes = {0, 0, 0};
    SlideIn();
    _defaultSkin = _selectSkin = defaultSkin;
    _furnitureId = furnitureId;
    _checkAction = std::move(check);
    _preView = std::move(preView);
    _rePreView = std::move(rePreView);
    _canChange = closeShown;
    if (_view != nullptr && _view->BtnClose != nullptr) _view->BtnClose->Object()->SetActive(closeShown);
    // Flash finds the piece through _furnitureId, and CreateChild may run the check callback right
    // away, so both come after the fields above are set.
    Flash();
    CreateChild();
    AnalyticsProperties properties = AnalyticsProperties::object();
    properties["g_trace_id"] = furnitureId;
    properties["g_trace_open_type"] = closeShown ? 2 : 1;
    properties["g_trace_skin_id"] = defaultSkin + 1;
    Analytics::Track("g_trace_open", properties);
}

void FurnitureChangeUIPresenter::CreateChild()
{
    const auto* rows = FurnitureChangeLogic::Instance().GetSkinData(_furnitureId);
    if (rows == nullptr || rows->empty())
    {
        // With no skins to offer, the panel behaves as if the check button had been pressed, and
        // so slides out again.
        BtnCheckClick();
        return;
    }
    if (_toggles.empty())
    {
        // A load already under way is not started twice. BuildSlots reads the furniture's rows
        // anew when the prefab arrives, so a switch made meanwhile is taken up.
        if (_loadingSlots || !UIHelp) return;
        _loadingSlots = true;
        // The prefab may arrive after the presenter is gone. The expired weak pointer shows that
        // without touching this, and the template is then destroyed here, as BuildSlots would have
        // done after copying it.
        UIHelp->LoadPrefab(UguiIPrefabName::FurnitureChangeItem,
                           [this, alive = std::weak_ptr<bool>(_alive)](Platform::SceneObject* templateObject)
                           {
                               if (alive.expired())
                               {
                                   if (templateObject != nullptr) templateObject->GetEngine().Destroy(templateObject);
                                   return;
                               }
                               BuildSlots(templateObject);
                           });
        return;
    }
    RefreshSlots();
}

void FurnitureChangeUIPresenter::BuildSlots(Platform::SceneObject* templateObject)
{
    // Cleared before the null test, so that after a failed load the next CreateChild can try
    // again.
    _loadingSlots = false;
    if (templateObject == nullptr) return;
    const auto* rows = FurnitureChangeLogic::Instance().GetSkinData(_furnitureId);
    Platform::Engine& engine = templateObject->GetEngine();
    Platform::SceneObject* content = _view != nullptr && _view->Content != nullptr ? _view->Content->Object() : nullptr;
    const size_t count = rows != nullptr ? std::min<size_t>(rows->size(), 3) : 0;
    for (size_t i = 0; i < count; ++i)
    {
        Platform::SceneObject* slot = engine.Instantiate(*templateObject, content, false);
        slot->SetName(std::to_string(i));
        slot->SetLocalScale({1, 1, 1});
        // The middle slot sits at 0: indices 0, 1 and 2 land at x = -128, 0 and 128, which is why
        // the count above stops at three.
        slot->SetLocalPosition({SlotSpacing * (float(i) - 1.0f), 0.0f, 0.0f});
        slot->SetActive(true);
        if (auto* binder = SlotBinder(*slot))
        {
            const int index = static_cast<int>(i);
            if (binder->Img != nullptr) binder->Img->AddListener([this, index] { SelectSlot(index); });
            if (binder->Toggle != nullptr) binder->Toggle->AddListener([this, index] { SelectSlot(index); });
        }
        _toggles.push_back(slot->Id());
    }
    engine.Destroy(templateObject);
    RefreshSlots();
}

void FurnitureChangeUIPresenter::RefreshSlots()
{
    const auto* rows = FurnitureChangeLogic::Instance().GetSkinData(_furnitureId);
    const size_t count = rows != nullptr ? rows->size() : 0;
    // Slots are reused when the panel moves to another furniture; those beyond its number of skins
    // are switched off.
    for (size_t i = 0; i < _toggles.size(); ++i)
        if (Platform::SceneObject* slot = LiveObject(_toggles[i])) slot->SetActive(i < count);
    // Icons, while the panel is not closing.
    if (!_close && rows != nullptr)
        for (size_t i = 0; i < _toggles.size() && i < count; ++i)
            if (Platform::SceneObject* slot = LiveObject(_toggles[i]))
                if (auto* binder = slot->GetComponent<GameMain::UGUI::FurnitureChangeItemPrefab>())
                    if (binder->Img != nullptr)
                        if (auto* icon = binder->Img->Object()->GetComponent<Platform::SpriteRenderer>())
                        {
                            // The piece itself in that skin, as the town would show it; the
                            // skin's icon while the piece's look is not built.
                            std::string picture = DramaHelper::SkinPicture(_furnitureId, static_cast<int>(i) + 1);
                            if (picture.empty())
                                picture = AssetUtility::GetOrvFurnitureIcon(std::to_string((*rows)[i]->Id()));
                            icon->SetSprite(picture);
                        }
    // With -1 no slot counts as on, so SelectSlot below does not return early: it marks the slot,
    // sets _skinId for the current furniture and sends the preview even if the index is the same
    // as before.
    _onToggle = -1;
    for (size_t i = 0; i < _toggles.size(); ++i)
        SetToggle(static_cast<int>(i), false);
    SelectSlot(_selectSkin);
}

void FurnitureChangeUIPresenter::SetToggle(int index, bool on)
{
    if (index < 0 || index >= static_cast<int>(_toggles.size())) return;
    Platform::SceneObject* slot = LiveObject(_toggles[size_t(index)]);
    if (slot == nullptr) return;
    if (Platform::SceneObject* toggle = slot->Find("_Toggle"))
        toggle->SetLocalScale(on ? Platform::Vector3{1.2f, 1.2f, 1.2f} : Platform::Vector3{1, 1, 1});
    if (Platform::SceneObject* mark = slot->Find("_Toggle/Background/CheckMark")) mark->SetActive(on);
}

void FurnitureChangeUIPresenter::SelectSlot(int index)
{
    const auto* rows = FurnitureChangeLogic::Instance().GetSkinData(_furnitureId);
    // Both bounds matter: the rows can outnumber the three built slots, and slots kept from an
    // earlier furniture can outnumber the rows.
    if (rows == nullptr || index < 0 || index >= static_cast<int>(rows->size()) ||
        index >= static_cast<int>(_toggles.size()))
        return;
    // The group keeps one slot on; turning on the one that is on changes nothing.
    if (index == _onToggle) return;
    SetToggle(_onToggle, false);
    _onToggle = index;
    SetToggle(index, true);
    if (index < 3) _selectTimes[size_t(index)] += 1;
    _selectSkin = index;
    _skinId = (*rows)[size_t(index)]->Id();
    // The index counts from 0 and the skin number from 1: slot 1 previews number 2 with the id of
    // the second row. _selectTimes counts selections made by code as well as clicks.
    if (_preView) _preView(_furnitureId, index + 1, _skinId);
}

int FurnitureChangeUIPresenter::VisibleSlots() const
{
    int shown = 0;
    for (Platform::SceneObjectId id : _toggles)
        if (Platform::SceneObject* slot = LiveObject(id); slot != nullptr && slot->ActiveSelf()) ++shown;
    return shown;
}

float FurnitureChangeUIPresenter::CoveredShare() const
{
    // The strip's height over its parent's: 324 in 1080 gives 0.3.
    // FurnitureChangeLogic::CameraMove uses it to place the piece above the strip; 0, without a
    // view or a parent height, centres the piece.
    const Platform::RectTransform* rect = _view != nullptr ? _view->Node : nullptr;
    if (rect == nullptr || rect->ParentSize().y <= 0.0f) return 0.0f;
    return std::clamp(rect->Size().y / rect->ParentSize().y, 0.0f, 1.0f);
}

bool FurnitureChangeUIPresenter::ChangeUI(int furnitureId, const std::function<void()>& action, int defaultSkin)
{
    // A panel shown without its close button stays with its furniture, and one that is sliding out
    // takes no new one; the action is then not run.
    if (!_canChange || _close) return false;
    if (action) action();
    _selectTimes = {0, 0, 0};
    // The default skin is previewed and the tint reset while _furnitureId still names the old
    // piece. After the id has changed, both would act on the new piece and leave the old one in
    // the tried skin.
    SelectSlot(_defaultSkin);
    StopFlash();
    _furnitureId = furnitureId;
    _defaultSkin = _selectSkin = defaultSkin;
    Flash();
    CreateChild();
    return true;
}

void FurnitureChangeUIPresenter::TraceCancel(int closeType)
{
    AnalyticsProperties properties = AnalyticsProperties::object();
    properties["g_trace_id"] = _furnitureId;
    properties["g_trace_close_type"] = closeType;
    properties["g_trace_skin_id"] = _selectSkin + 1;
    properties["g_skin_select_time"] = {_selectTimes[0], _selectTimes[1], _selectTimes[2]};
    Analytics::Track("g_trace_cancel", properties);
}

void FurnitureChangeUIPresenter::BtnCheckClick()
{
    _close = true;
    const CheckAction check = _checkAction; // the callback may close this panel
    const int furniture = _furnitureId;
    const int select = _selectSkin;
    const int skin = _skinId;
    SlideOut();
    StopFlash();
    TraceCancel(2);
    FireSizeChange();
    if (check) check(furniture, select, skin);
}

void FurnitureChangeUIPresenter::BtnCloseClick()
{
    _close = true;
    // This is what takes a tried skin back: selecting the default sends it through the preview
    // callback. Nothing happens if the default is on already.
    SelectSlot(_defaultSkin);
    const CloseAction close = _rePreView;
    const int furniture = _furnitureId;
    SlideOut();
    StopFlash();
    TraceCancel(1);
    FireSizeChange();
    if (close) close(furniture);
}

void FurnitureChangeUIPresenter::OnClose()
{
    _close = true;
    // The pulse loops without end, so it is stopped here too, for a close that came through
    // neither button.
    StopFlash();
    PresenterBase::OnClose();
}

void FurnitureChangeUIPresenter::Flash()
{
    StopFlash();
    Platform::SceneObject* part = PulsedPart(_furnitureId);
    if (part == nullptr) return;
    std::vector<Platform::SpriteRenderer*> sprites;
    part->GetComponentsInChildren(sprites, true);
    Platform::Engine& engine = part->GetEngine();
    for (Platform::SpriteRenderer* sprite : sprites)
    {
        if (UnderBreakBk(sprite->Object())) continue;
        const Platform::SceneObjectId id = sprite->Object()->Id();
        Platform::Engine* e = &engine;
        // Half a second up to 0.4 and half a second back make one pulse per second. The step
        // resolves the sprite by id each time, as its object may be destroyed while the pulse
        // runs.
        Platform::Tween t = engine.Tweens().Float(0.0f, 0.4f, 0.5f,
                                                  [e, id](float v)
                                                  {
                                                      Platform::SceneObject* o = e->Resolve(id);
                                                      if (o == nullptr) return;
                                                      if (!o->ActiveSelf()) o->SetActive(true);
                                                      if (auto* s = o->GetComponent<Platform::SpriteRenderer>())
                                                          s->SetMaterialFloat("_FillPhase", v);
                                                  });
        t.SetEase(Platform::Ease::Linear).SetLoops(-1, Platform::LoopType::Yoyo).SetTarget(id);
        _flashList.push_back(t);
    }
}

void FurnitureChangeUIPresenter::StopFlash()
{
    // Killing a tween leaves the tint where it stood, anywhere from 0 to 0.4, so the sprites are
    // set back to 0 afterwards. _furnitureId must still name the pulsed piece at this point.
    for (Platform::Tween& t : _flashList)
        t.Kill();
    _flashList.clear();
    Platform::SceneObject* part = PulsedPart(_furnitureId);
    if (part == nullptr) return;
    std::vector<Platform::SpriteRenderer*> sprites;
    part->GetComponentsInChildren(sprites, true);
    for (Platform::SpriteRenderer* sprite : sprites)
        if (!UnderBreakBk(sprite->Object())) sprite->SetMaterialFloat("_FillPhase", 0.0f);
}

void FurnitureChangeUIPresenter::SlideIn()
{
    if (_view == nullptr || _view->Node == nullptr) return;
    Platform::SceneObject* node = _view->Node->Object();
    // The strip rests where its layout anchors it, on the screen's bottom edge, and rises
    // from below it.
    if (!_restY) _restY = node->LocalPosition().y;
    // The rest height is read once; read again during a slide, it would be a height on the way,
    // and the strip would settle in the wrong place. With a rest of 0 the strip starts at -500.
    Platform::Vector3 p = node->LocalPosition();
    p.y = *_restY - 500.0f;
    node->SetLocalPosition(p);
    node->GetEngine().Tweens().MoveLocalAxis(node, 1, *_restY, 0.5f).SetEase(Platform::Ease::OutBack);
}

void FurnitureChangeUIPresenter::SlideOut()
{
    if (_view == nullptr || _view->Node == nullptr)
    {
        Close();
        return;
    }
    Platform::SceneObject* node = _view->Node->Object();
    auto& tweens = node->GetEngine().Tweens();
    // Measured from the rest height, not the current one, so leaving in the middle of the slide in
    // ends at the same place.
    tweens.MoveLocalAxis(node, 1, _restY.value_or(node->LocalPosition().y) - 500.0f, 0.5f)
        .SetEase(Platform::Ease::OutBack)
        .OnComplete(
            [this, alive = std::weak_ptr<bool>(_alive)]
            {
                // Close waits for the 0.5 s slide; the presenter may be gone by then, which the
                // weak pointer tells.
                if (!alive.expired()) Close();
            });
    if (_view->Dk != nullptr)
    {
        Platform::SceneObject* dk = _view->Dk->Object();
        tweens.MoveLocalAxis(dk, 1, dk->LocalPosition().y - 500.0f, 0.5f).SetEase(Platform::Ease::OutBack);
    }
}

} // namespace Orvik
