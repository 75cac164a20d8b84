// The pass screen's reward track: one vertical recycling list of the header, the 31 reward
// rows and the bank row. Every row shows what the player last saw (the level of the key count
// last seen), so the level-up can move it on; rows scrolled in later are drawn as they stand.

#include "hud/mail/HudPanelHelp.h"
#include "liveops/pass/MatchPassMainUIPresenter.h"
#include "liveops/pass/MatchPassModel.h"
#include "liveops/pass/MatchPassTrack.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollViewEX.h"

#include <algorithm>

namespace Orvik
{
using namespace HudPanels;
using GameMain::UGUI::MatchBigPrefab;
using GameMain::UGUI::MatchSmallPrefab;
using GameMain::UGUI::MatchTopPrefab;

namespace
{
constexpr int32_t BankCap = 5000; // the bank's figure reads "amount/5000"

const char* TemplateOf(int32_t kind)
{
    switch (static_cast<UguiIPrefabName>(kind))
    {
    case UguiIPrefabName::MatchTop:
        return "MatchTop";
    case UguiIPrefabName::MatchSmall:
        return "MatchSmall";
    case UguiIPrefabName::MatchBig:
        return "MatchBig";
    default:
        return nullptr;
    }
}

std::string CellText(const MatchPassTrack::Cell& cell)
{
    return MatchPassTrack::RewardText(cell.reward);
}

void SetFill(Platform::Component* fill, float value)
{
    if (fill != nullptr && fill->Object() != nullptr)
        fill->Object()->SetLocalScale({1.0f, std::clamp(value, 0.0f, 1.0f), 1.0f});
}
} // namespace

void MatchPassMainUIPresenter::InitLoopScrollEx()
{
    if (uiView == nullptr || uiView->LoopScrollEx == nullptr || uiView->content == nullptr) return;
    Platform::SceneObject* view = uiView->LoopScrollEx->Object();
    auto* scroll = view->GetOrAddComponent<Platform::ScrollRect>();
    scroll->SetContent(uiView->content->Object()->Id());
    m_List = view->GetOrAddComponent<UILoopScrollViewEX>();
    m_List->m_PrefabList.clear();
    m_List->AddLoopItem(static_cast<int32_t>(UguiIPrefabName::MatchTop));
    for (int i = 0; i < MatchPassTrack::TrackRows; ++i)
        m_List->AddLoopItem(static_cast<int32_t>(UguiIPrefabName::MatchSmall));
    m_List->AddLoopItem(static_cast<int32_t>(UguiIPrefabName::MatchBig));
    m_List->m_Spacing = 0.0f;
    m_List->m_Direction = e_Direction::Vertical;
    m_List->m_IsShowArrow = false;
    // Copies of a template carry no binder; each gets its own once.
    m_List->m_CellInit = [](Platform::SceneObject* cell, int32_t kind)
    {
        const char* name = TemplateOf(kind);
        if (cell != nullptr && name != nullptr && cell->GetComponent<PrefabBase>() == nullptr)
            TemplateRegistry::Instance().Attach(*cell, name);
    };
    std::weak_ptr<bool> alive = m_Alive;
    m_List->Init(
        [this, alive](Platform::SceneObject* cell, int32_t kind, int index)
        {
            if (!alive.expired()) BindCell(cell, kind, index);
        });
    const int level = _matchPassModel != nullptr ? _matchPassModel->GetBattleLastProgress(0) : 0;
    m_List->InitScrollToIdx(MatchPassTrack::OpeningCell(level));
    m_List->RegisterShowListFinish(
        [this, alive]
        {
            if (alive.expired() || m_ListShown) return;
            m_ListShown = true;
            OnListShown();
        });
    m_List->ShowList();
}

Platform::SceneObject* MatchPassMainUIPresenter::LaidOutCell(int cell) const
{
    return m_List != nullptr ? m_List->GetItemByIndex(cell) : nullptr;
}

void MatchPassMainUIPresenter::BindCell(Platform::SceneObject* cell, int32_t /*kind*/, int index)
{
    if (cell == nullptr || _matchPassModel == nullptr) return;
    const int at = index - 1; // the list counts from 1
    if (at == MatchPassTrack::HeaderCell)
    {
        if (auto* top = cell->GetComponent<MatchTopPrefab>()) BindTop(*top);
    }
    else if (at == MatchPassTrack::BankCell)
    {
        if (auto* bank = cell->GetComponent<MatchBigPrefab>()) BindBank(*bank);
    }
    else if (auto* row = cell->GetComponent<MatchSmallPrefab>())
        BindRow(*row, at - 1);
}

void MatchPassMainUIPresenter::BindTop(MatchTopPrefab& top)
{
    const bool vip = _matchPassModel->GetBattlePassIsVIP();
    SetText(top.FreeText, Localized("battle_pass_9"));
    SetText(top.MatchPassText, Localized("battle_pass_10"));
    Show(top.HaveMatch, vip);
    Show(top.MatchPassText, !vip);
    OnClick(top.MatchPassBtn,
            []
            {
                if (UGUIComponent* ui = Framework::HasUGUI())
                    ui->OpenUI(UIName::MatchPassBuyUI, UIConfig::UILayer::Panel, {}, std::any(), true);
            });
}

void MatchPassMainUIPresenter::BindRow(MatchSmallPrefab& r, int o)
{
    MatchPassModel& m = *_matchPassModel;
    const int seen = m.GetBattleLastProgress(0);
    const bool vip = m.GetBattlePassIsVIP();
    const bool acrossCycle = m.AcrossCycle();
    const MatchPassTrack::Row row = MatchPassTrack::RowAt(m, o, seen);
    SetText(r.claimlTex, Localized("Task.Botton.Claim"));
    SetText(r.claimrTex, Localized("Task.Botton.Claim"));
    Show(r.bar1, o == seen);
    Show(r.bar2, o == seen);
    SetText(r.Num, row.label);
    SetText(r.numl, CellText(row.free));
    SetText(r.numr, o == 0 ? std::string() : CellText(row.vip));
    const bool reached = o < seen;
    SetFill(r.SliderFg, reached     ? 1.0f
                        : o == seen ? static_cast<float>(std::max<int64_t>(m.GetBattleCurNum(0), 0)) /
                                          static_cast<float>(std::max(m.GetBattleLevelNum(o, 0), 1))
                                    : 0.0f);
    const bool running = !acrossCycle;
    Show(r.claiml, running && reached && row.free.claimable);
    Show(r.Checkl, running && reached && !m.CanReceiveReward(o, true));
    Show(r.claimr, running && reached && o > 0 && row.vip.claimable);
    Show(r.Checkr, running && reached && o > 0 && vip && !m.CanReceiveReward(o, false));
    Show(r.NumBg1, !reached);
    if (r.NumBtn != nullptr) r.NumBtn->SetInteractable(!reached);
    // Row 0 gives its VIP side to the pass's own picture.
    Show(r.Num, o != 0);
    Show(r.Zero, o == 0);
    Show(r.Energy, o == 0);
    Show(r.Lock, o > 0 && !vip);
    OnClick(r.claiml, [this, o] { Claim(o, true); });
    OnClick(r.claimr, [this, o] { Claim(o, false); });
    OnClick(r.Left, [this, o] { Claim(o, true); });
    OnClick(r.Right, [this, o] { Claim(o, false); });
}

void MatchPassMainUIPresenter::BindBank(MatchBigPrefab& b)
{
    MatchPassModel& m = *_matchPassModel;
    const bool vip = m.GetBattlePassIsVIP();
    Show(b.SliderProgress, m.GetBattleLastProgress(0) > PassLevelRule::FreeLevels - 1);
    Show(b.Lockb, !vip);
    Show(b.vip, vip);
    Show(b.noVip, !vip);
    SetText(b.BigBoxTitle, Localized("battle_pass_14"));
    SetText(b.Description, Localized("battle_pass_12"));
    SetText(b.Description1, Localized("battle_pass_11"));
    if (vip && m.GetBattleProgress(0) > PassLevelRule::FreeLevels - 1)
    {
        const int32_t gold = std::max(m.GetBattleGoldNum(0), 0);
        SetText(b.percentProgress, std::to_string(gold) + "/" + std::to_string(BankCap));
        if (b.BankFill != nullptr && b.BankFill->Object() != nullptr)
            b.BankFill->Object()->SetLocalScale(
                {std::clamp(static_cast<float>(gold) / static_cast<float>(BankCap), 0.0f, 1.0f), 1.0f, 1.0f});
    }
}
} // namespace Orvik
