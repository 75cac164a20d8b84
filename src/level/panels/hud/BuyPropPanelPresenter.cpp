/*
 * Connects the widgets of the buy-booster panel to its model and purchase flow. SetView attaches
 * the buttons, Init builds the model from the item id it is handed and the flow from the level
 * panel services, and InitView then fills in texts and picture. The buy listener looks up the flow
 * at press time, so a press before a flow exists does nothing. Closing cancels the flow before the
 * base class closes.
 */
#include "level/panels/hud/BuyPropPanelPresenter.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRGoods.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/core/Framework.h"
#include "frame/sound/SoundExtension.h"
#include "level/panels/LevelPanelServices.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIHelp.h"

namespace Orvik::Level
{
namespace
{
void SetText(Platform::TextLabel* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}

void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr) c->Object()->SetActive(shown);
}

// Copies the goods table into plain rows, so the model needs to know no data table types. A
// missing table gives an empty list, which BuyPropModel::Make answers with an invalid model.
std::vector<PanelGoodsRow> GoodsRows()
{
    std::vector<PanelGoodsRow> rows;
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    const auto* table = tables != nullptr ? tables->GetDataTable<DRGoods>() : nullptr;
    if (table == nullptr) return rows;
    for (const DRGoods* row : table->GetAllDataRows())
    {
        PanelGoodsRow goods{row->Id(), row->Coin(), {}};
        // The item list can be null; such a row keeps its id and price and simply holds no items.
        if (row->Item())
            for (const auto& item : *row->Item())
                goods.Item.emplace_back(item.itemId, item.num);
        rows.push_back(std::move(goods));
    }
    return rows;
}
} // namespace

void BuyPropPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type leaves uiView null, which is why the methods below test it before
    // they use a widget.
    uiView = dynamic_cast<GameMain::UGUI::BuyPropPanel*>(view);
    LevelPanels::PlaySound(6);
    if (uiView == nullptr) return;
    if (uiView->CloseBtn != nullptr) uiView->CloseBtn->AddListener([this] { Close(); });
    if (uiView->PlayOnBtn != nullptr)
        uiView->PlayOnBtn->AddListener(
            [this]
            {
                // Scene type and coins are read at each press, so coins gained while the panel is
                // open count. The fallbacks, Game scene and 0 coins, lead to the shop for a
                // booster with a price above 0.
                const LevelPanelServices& s = GetLevelPanelServices();
                if (m_Flow) m_Flow->CheckMoneyEnough(SEAM(s, isGameScene).Or(true), SEAM(s, coins).Or(0));
            });
}

void BuyPropPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // The pointer form of any_cast gives null instead of throwing when the data is empty or not an
    // int; item id 0 is then looked up.
    const int* itemId = std::any_cast<int>(&data);
    m_Model = BuyPropModel::Make(itemId != nullptr ? *itemId : 0, GoodsRows());
    if (!m_Model.valid)
    {
        // Nothing to sell: a free purchase of another item is not offered.
        Close();
        // On this path no flow is made and InitView does not run.
        return;
    }
    const LevelPanelServices& s = GetLevelPanelServices();
    BuyPropHooks hooks;
    hooks.buyPropItem = [](int item, int goods, int num, PanelPress::Done done)
    {
        // The services are looked up when the purchase runs, not when the hook is made. Without
        // the purchase service the press must still be answered, so it ends as a failure with code
        // -1, whose tip key is "error_code_-1".
        const LevelPanelServices& services = GetLevelPanelServices();
        if (SEAM(services, buyPropItem).Ready())
            services.buyPropItem(item, goods, num, std::move(done));
        else if (done)
            done(false, -1);
    };
    hooks.openBuyCoinPanel = s.openBuyCoinPanel;
    hooks.showTip = s.showTip;
    // This hook holds a bare pointer to the presenter, so it may run only while the presenter
    // lives.
    hooks.closePanel = [this] { Close(); };
    hooks.buySuccessSelect = s.buySuccessSelect;
    // The flow works on its own copy of the model; a later change to m_Model would not reach it.
    m_Flow = std::make_unique<BuyPropFlow>(m_Model, std::move(hooks));
    InitView();
}

void BuyPropPanelPresenter::InitView()
{
    if (uiView == nullptr) return;
    SetText(uiView->CostTxt, std::to_string(m_Model.m_Cost));
    const DRItem* item = DataTableUtility::GetItemById(m_Model.m_ItemID);
    // An item without a table row shows an empty title and description, while price and count
    // still come from the goods row.
    const std::string title = item != nullptr ? LevelPanels::Localized(item->Title()) : std::string();
    const std::string description = item != nullptr ? LevelPanels::Localized(item->Description()) : std::string();
    SetText(uiView->Title, title);
    // The booster's picture: the layout leaves the image empty, which drew a white box.
    if (uiView->Icon != nullptr)
        if (const std::string url = UIHelp::GetItemImageUrlById(m_Model.m_ItemID); !url.empty())
            uiView->Icon->SetSprite(url);
    const GameMain::UGUI::BuyPropPanel& v = *uiView;
    Platform::TextLabel* tips[] = {v.TipTxt0, v.TipTxt1, v.TipTxt2};
    const LevelPanelServices& s = GetLevelPanelServices();
    const int shown = BuyPropTipIndex(SEAM(s, difficulty).Or(0));
    // The three labels get the same text and just one is shown: difficulty 0 shows TipTxt0, 1
    // shows TipTxt1 and any other value TipTxt2.
    for (int i = 0; i < 3; ++i)
    {
        SetText(tips[i], description);
        Show(tips[i], i == shown);
    }
    SetText(uiView->PlayOnTxt, LevelPanels::Localized("Level.Board_3"));
    SetText(uiView->Num, "x" + std::to_string(m_Model.m_BuyNum));
    RefreshCoins();
}

void BuyPropPanelPresenter::RefreshCoins()
{
    if (uiView == nullptr || uiView->GoldBtn1 == nullptr) return;
    const LevelPanelServices& s = GetLevelPanelServices();
    const CoinCounterText counter = CoinCounter(SEAM(s, coins).Or(0));
    // The coin counter's text node, once the counter template has one.
    if (Platform::SceneObject* gold = FindChildByName(uiView->GoldBtn1->Object(), "_goldNum"))
        if (auto* label = gold->GetComponent<Platform::TextLabel>()) label->SetText(counter.text);
}

void BuyPropPanelPresenter::OnClose()
{
    if (m_Flow) m_Flow->OnClose();
    PresenterBase::OnClose();
    LevelPanels::PlaySound(7);
}

} // namespace Orvik::Level
