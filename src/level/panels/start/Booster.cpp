/*
 * Runs the booster cards of the start panel, which show an item's count, lock, selection or
 * unlimited time. FillBoosterSlots hands out the items, SetItemInfo makes the slot model on first
 * use, and ShowModel copies the model's state to the widgets. Taps on the card, timer ticks and
 * purchase events go the same way, to the model first and then to ShowModel. Before SetItemInfo
 * has run, and again after Release, there is no model and these calls do nothing.
 */
#include "level/panels/start/Booster.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRItem.h"
#include "level/LevelEvents.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/start/GameStartRules.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/ViewHelp.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/layout/UILayoutLibrary.h"

namespace Orvik::Level
{
namespace
{
void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr) c->Object()->SetActive(shown);
}
// The item table's bind wins when it is not 0; a missing row or a 0 falls back to the default for
// that item.
int BindOf(int itemId)
{
    if (const DRItem* row = DataTableUtility::GetItemById(itemId))
        if (row->Bind() != 0) return row->Bind();
    return DefaultBoosterBind(itemId);
}
} // namespace

void Booster::Init()
{
    BoosterPrefab::Init();
    if (!uiHelp) uiHelp = std::make_unique<ViewHelp>();
    // Release does not reset m_Bound, so a card initialised again does not add its listeners and
    // its event subscription a second time.
    if (m_Bound) return;
    m_Bound = true;
    // The pictures on the card let a tap through to its background, so the whole card answers.
    for (Platform::SpriteRenderer* picture : {icon, selecticon, frame, numbg, numbg1, Advertising, LockBg})
    {
        if (picture == nullptr) continue;
        std::vector<Platform::SpriteRenderer*> images;
        picture->Object()->GetComponentsInChildren(images, true);
        for (Platform::SpriteRenderer* image : images)
            image->SetRaycastTarget(false);
    }
    if (Add != nullptr) Add->AddListener([this] { OpenBugPanel(); });
    if (ContentBg != nullptr) ContentBg->AddListener([this] { ClickContent(); });
    if (SelectBg != nullptr) SelectBg->AddListener([this] { ClickSelected(); });
    uiHelp->SubscribeEvent(BuySuccessSelectEventArgs::EventId, this, &Booster::SuccessClick);
}

void Booster::Release()
{
    // The timer and its flag are cleared along with the model, so a later ShowModel with a running
    // countdown starts a fresh timer.
    if (uiHelp) uiHelp->ClearTimerIntervalCall();
    m_Ticking = false;
    m_Model.reset();
    BoosterPrefab::Release();
}

// Makes the model once and keeps it until Release. Its hooks look the services up when they are
// called, so a service set after the card was made is still found.
void Booster::EnsureModel()
{
    if (m_Model) return;
    BoosterSlotModel::Hooks hooks;
    hooks.openBuyPanel = [](int itemId)
    {
        const LevelScreenServices& s = GetLevelScreenServices();
        SEAM(s, openBuyPropPanel)(itemId);
    };
    hooks.checkAdvertisementOpen = []
    {
        const LevelScreenServices& s = GetLevelScreenServices();
        return SEAM(s, checkAdvertisementOpen).Or(false);
    };
    hooks.showTip = [](const std::string& key)
    {
        const LevelPanelServices& s = GetLevelPanelServices();
        SEAM(s, showTip)(key);
    };
    hooks.showRewardVideo = [](std::function<void(bool)> done)
    {
        const LevelScreenServices& s = GetLevelScreenServices();
        // Until the shop exists the advert bridge has no video: the tip says so.
        if (SEAM(s, showRewardVideo).Ready())
            s.showRewardVideo(std::move(done));
        else if (done)
            done(false);
    };
    hooks.requestAdvertReward = [](std::function<void(bool)> done)
    {
        const LevelScreenServices& s = GetLevelScreenServices();
        // With no service to ask, the model is answered false instead of being left waiting.
        if (SEAM(s, requestAdvertReward).Ready())
            s.requestAdvertReward(1, std::move(done));
        else if (done)
            done(false);
    };
    hooks.countVideoToday = []
    {
        const LevelScreenServices& s = GetLevelScreenServices();
        SEAM(s, countVideoToday)("game_start_open_ad_times");
    };
    hooks.setLevelADState = [](int v)
    {
        const LevelScreenServices& s = GetLevelScreenServices();
        SEAM(s, setLevelADState)(v);
    };
    hooks.bindOf = BindOf;
    m_Model = std::make_unique<BoosterSlotModel>(LevelPanels::Seams(), std::move(hooks));
}

void Booster::SetItemInfo(const PanelLevelLimit& limit)
{
    EnsureModel();
    // Copied ahead of the model's own SetItemInfo, so that it starts from the flags
    // FillBoosterSlots put on the card.
    m_Model->m_Unlock = m_Unlock;
    m_Model->m_IsInfinite = m_IsInfinite;
    Show(Advertising, false);
    const DRItem* row = DataTableUtility::GetItemById(limit.Id);
    // An item without a table row keeps the picture it had; the scale below is set all the same.
    if (icon != nullptr && row != nullptr) icon->SetSprite("Assets/GameMain/Sprites/Item/" + row->Icon() + ".png");
    if (icon != nullptr) icon->Object()->SetLocalScale({0.9f, 0.9f, 0.9f});
    m_Model->SetItemInfo(limit.Id, LevelPanels::NowMs());
    ShowModel();
}

void Booster::RefreshView()
{
    if (!m_Model) return;
    m_Model->RefreshView(LevelPanels::NowMs());
    ShowModel();
}

// Copies the model to the widgets. selectedIndex picks the face of the card: 0 is the plain one, 1
// the selected one and 2 the locked one, which hides the icon. The count badges, the Add button
// and the advert mark belong to face 0 alone.
void Booster::ShowModel()
{
    if (!m_Model) return;
    const BoosterSlotModel& m = *m_Model;
    // The flag travels both ways: SetItemInfo gives it to the model, and this line takes the
    // model's value back so that the two agree.
    m_IsInfinite = m.m_IsInfinite;
    const int state = m.selectedIndex;
    Show(ContentBg, state == 0);
    Show(SelectBg, state == 1);
    Show(LockBg, state == 2);
    Show(icon, state != 2);
    Show(frame, m.m_IsInfinite);
    if (TimeTxt != nullptr && m.m_IsInfinite) TimeTxt->SetText(m.countText);
    Show(selecticon, state == 1 && !m.m_IsInfinite);
    // The advert mark takes the place of the count badges. Without it, Narrow shows numbg1 and
    // Wide shows numbg, never both.
    const bool badges = state == 0 && !m.advertisingShown;
    Show(numbg1, badges && m.badge == BoosterBadge::Narrow);
    Show(numbg, badges && m.badge == BoosterBadge::Wide);
    if (numTxt != nullptr) numTxt->SetText(m.countText);
    if (numTxt1 != nullptr) numTxt1->SetText(m.countText);
    Show(Add, state == 0 && m.addShown);
    Show(Advertising, state == 0 && m.advertisingShown);
    // The countdown of an unlimited slot ticks while it runs.
    if (m.countdownRunning && !m_Ticking && uiHelp)
    {
        // The flag keeps this to one timer: the callback calls ShowModel itself and would
        // otherwise add another on every tick.
        m_Ticking = true;
        uiHelp->AddIntervalCall(
            [this]
            {
                if (!m_Model) return;
                m_Model->PlayTimeAnim(LevelPanels::NowMs());
                ShowModel();
            },
            1.0f, 0, true, false);
    }
    else if (!m.countdownRunning && m_Ticking && uiHelp)
    {
        m_Ticking = false;
        uiHelp->ClearTimerIntervalCall();
    }
}

void Booster::ClickContent()
{
    if (!m_Model) return;
    LevelPanels::PlaySound(2);
    m_Model->ClickContent(LevelPanels::NowMs());
    ShowModel();
}

void Booster::ClickSelected()
{
    if (!m_Model) return;
    LevelPanels::PlaySound(2);
    m_Model->ClickSelected(LevelPanels::NowMs());
    ShowModel();
}

// Goes straight to the purchase panel for this card's item. The model does not change here, so no
// ShowModel follows.
void Booster::OpenBugPanel()
{
    if (!m_Model) return;
    const LevelScreenServices& s = GetLevelScreenServices();
    SEAM(s, openBuyPropPanel)(m_Model->m_Id);
}

void Booster::SuccessClick(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (!m_Model) return;
    m_Model->SuccessClick(static_cast<const BuySuccessSelectEventArgs&>(e).GoodId, LevelPanels::NowMs());
    ShowModel();
}

// Builds the cards under content and appends them to slots. Without an engine or the layout it
// returns with slots untouched, and a copy that fails is skipped, so fewer than count cards may be
// added.
void BuildBoosterSlots(Platform::RectTransform* content, int count, std::vector<Booster*>& slots)
{
    Platform::Engine* engine = Platform::Engine::Current();
    const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Level/Booster.prefab");
    if (engine == nullptr || layout == nullptr) return;
    for (int i = 0; i < count; ++i)
    {
        Platform::SceneObject* copy = UILayoutLibrary::Instance().Build(*engine, *layout, content->Object());
        if (copy == nullptr) continue;
        copy->SetName("Booster" + std::to_string(i));
        copy->SetLocalPosition({0, 0, 0});
        copy->SetLocalScale({1, 1, 1});
        TemplateRegistry::Instance().Attach(*copy, "Booster");
        if (auto* slot = copy->GetComponent<Booster>()) slots.push_back(slot);
    }
    FillBoosterSlots(slots);
}

void FillBoosterSlots(const std::vector<Booster*>& slots)
{
    const std::vector<StartSlotFill> fills = FillStartSlots(LevelPanels::Seams(), LevelPanels::NowMs(),
                                                            [](int itemId) { return DefaultBoosterBind(itemId); });
    // The last fill is held apart from the ordinary ones, for the slots from index 3 on.
    const size_t ordinary = fills.empty() ? 0 : fills.size() - 1;
    for (size_t i = 0; i < slots.size(); ++i)
    {
        Booster* slot = slots[i];
        // With 3 fills, 2 are ordinary: slots 0 and 1 take fills 0 and 1, slot 2 gets none and is
        // hidden, and slot 3 takes the last, fill 2. With no fills all slots are hidden.
        const StartSlotFill* fill =
            i < 3 ? (i < ordinary ? &fills[i] : nullptr) : (fills.empty() ? nullptr : &fills.back());
        slot->Object()->SetActive(fill != nullptr);
        if (fill == nullptr) continue;
        slot->m_Unlock = fill->m_Unlock;
        slot->m_IsInfinite = fill->m_IsInfinite;
        slot->SetItemInfo({fill->id, {}, 0});
    }
}

} // namespace Orvik::Level
