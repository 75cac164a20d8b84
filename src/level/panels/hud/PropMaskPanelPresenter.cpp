/*
 * Dresses the aiming overlay for the armed booster and takes its scene objects down again on
 * closing. Init reads the board and the booster ids, then InitView asks PropMaskDressFor for the
 * look, builds the darkening and fills and places the tip card. The board's UsePropId and
 * IsRefresh carry the outcome: RefreshClick sets IsRefresh before closing, and OnClose uses it to
 * decide whether the booster stays armed. The darkening lives partly under the view and partly
 * under the board object, so OnClose removes both.
 */
#include "level/panels/hud/PropMaskPanelPresenter.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "level/panels/LevelPanelServices.h"
#include "level/panels/LevelScreenServices.h"
#include "level/panels/hud/GamePropItemRules.h"
#include "level/panels/hud/PropMaskOutline.h"
#include "match/model/BoardContext.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldDumpMark.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/framework/DataTableComponent.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIViews.h"
#include "ui/util/TransformationUtil.h"

#include <algorithm>
#include <set>

namespace Orvik::Level
{
namespace
{
void Show(Platform::Component* c, bool shown)
{
    // Switches the whole object, children included; a part the view lacks is skipped.
    if (c != nullptr) c->Object()->SetActive(shown);
}
} // namespace

void PropMaskPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type leaves this null, and the methods below test for that.
    uiView = dynamic_cast<GameMain::UGUI::PropMaskPanel*>(view);
}

void PropMaskPanelPresenter::Init(const std::any& data)
{
    // Touches pass through to the board below.
    SetMaskType(Defines::UIMaskType::TransparentThrough);
    PresenterBase::Init(data);
    // The pointer form of any_cast gives null for empty or different data instead of throwing.
    // _context then keeps its value, which is null after a close.
    if (Match::BoardContext* const* board = std::any_cast<Match::BoardContext*>(&data)) _context = *board;
    if (_context == nullptr) Platform::Log::Debug("PropMaskPanel opened without a board");
    // Table order matters: PropMaskDressFor reports a booster's position in this list as its row.
    // Clearing first keeps a second Init from appending the ids again.
    propList.clear();
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    const auto* table = tables != nullptr ? tables->GetDataTable<DRItem>() : nullptr;
    if (table != nullptr)
        for (const DRItem* row : table->GetAllDataRows())
            if (IsHudBooster(row->Id())) propList.push_back(row->Id());
    // Without a table or matching rows, the four booster ids stand in, so an armed booster is
    // still found.
    if (propList.empty()) propList = {3004, 3005, 3006, 3007};
    InitView();
    if (uiView == nullptr) return;
    if (uiView->mask != nullptr)
    {
        // Old listeners go first, so opening again with the same view doesn't make one tap close
        // the panel twice.
        uiView->mask->RemoveAllListeners();
        uiView->mask->AddListener([this] { Close(); });
    }
    if (uiView->refreshBtn != nullptr)
    {
        uiView->refreshBtn->RemoveAllListeners();
        uiView->refreshBtn->AddListener([this] { RefreshClick(); });
    }
}

void PropMaskPanelPresenter::RefreshClick()
{
    // Must be set before Close: OnClose keeps 3007 armed with this flag set and resets it to 0
    // without it.
    if (_context != nullptr) _context->IsRefresh = true;
    Close();
}

void PropMaskPanelPresenter::InitView()
{
    const LevelScreenServices& s = GetLevelScreenServices();
    const int usePropId = _context != nullptr ? static_cast<int>(_context->UsePropId) : 0;
    const int gamePropId = SEAM(s, gamePropId).Or(0);
    m_Dress = PropMaskDressFor(usePropId, gamePropId, propList);
    const bool guide = SEAM(s, guideRunning).Or(false);
    // False just for an armed 3007, so the guide branch below concerns the shuffle alone.
    // CreateMaskItem runs before the view is tested, because it counts the outline pieces even
    // without a view.
    if (m_Dress.buildDarkening)
        CreateMaskItem();
    else if (guide && uiView != nullptr)
        // the texts go with the card behind them
        for (Platform::Component* c :
             {static_cast<Platform::Component*>(uiView->mask), static_cast<Platform::Component*>(uiView->TextCard),
              static_cast<Platform::Component*>(uiView->UseItemEff), static_cast<Platform::Component*>(uiView->UseItem),
              static_cast<Platform::Component*>(uiView->SelectItem)})
            Show(c, false);
    if (uiView == nullptr) return;
    if (uiView->refreshTxt != nullptr) uiView->refreshTxt->SetText(LevelPanels::Localized("Level.Button.Shuffle"));
    // found needs an armed id from 3004 to 3007 that is also in propList; a last tapped id alone
    // doesn't count. Returning here leaves the card, the mask colour and the refresh button as the
    // view has them.
    if (!m_Dress.found)
    {
        Platform::Log::Debug("PropMaskPanel: no booster row for {0} / {1}", usePropId, gamePropId);
        return;
    }
    const int shown = usePropId != 0 ? usePropId : gamePropId;
    if (const DRItem* item = DataTableUtility::GetItemById(shown))
    {
        if (uiView->ItemIcon != nullptr)
            uiView->ItemIcon->SetSprite("Assets/GameMain/Sprites/Item/" + item->Icon() + ".png");
        if (uiView->PropDes != nullptr) uiView->PropDes->SetText(LevelPanels::Localized(item->Description()));
        if (uiView->PropTitle != nullptr) uiView->PropTitle->SetText(LevelPanels::Localized(item->Title()));
        // Comes after the texts are set, since it measures them.
        LayTipLine();
        PlaceTipCard();
    }
    // Alpha is 0.8 for the shuffle and 0 for the targeted boosters, whose mask is clear but keeps
    // its closing listener.
    if (uiView->mask != nullptr)
        if (auto* image = uiView->mask->Object()->GetComponent<Platform::SpriteRenderer>())
            image->SetColor({0, 0, 0, m_Dress.maskAlpha});
    Show(uiView->refreshBtn, m_Dress.refreshShown);
    if (uiView->SelectItem != nullptr)
    {
        // The index is the armed id minus 3004, so 3006 puts the copy third among its siblings,
        // over the third slot.
        uiView->SelectItem->Object()->SetSiblingIndex(m_Dress.siblingIndex);
        // placed over its slot now, not a frame later: the overlay's first frame shows it there
        if (auto* slots = uiView->SelectItem->Object()->Parent()->GetComponent<Platform::RectTransform>())
            Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*slots);
    }
}

void PropMaskPanelPresenter::LayTipLine()
{
    if (uiView->TextCard == nullptr || uiView->PropTitle == nullptr || uiView->PropDes == nullptr) return;
    auto* card = uiView->TextCard->Object()->GetComponent<Platform::RectTransform>();
    auto* title = uiView->PropTitle->Object()->GetComponent<Platform::RectTransform>();
    auto* des = uiView->PropDes->Object()->GetComponent<Platform::RectTransform>();
    if (card == nullptr || title == nullptr || des == nullptr) return;
    // the title takes a quarter of the card at most; its text shrinks into that
    constexpr float Padding = 16.0f, Gap = 16.0f, TitleShare = 0.25f;
    // For a card 600 wide the title may take 150. A title of 120 and a description of 500 give
    // widths 120 and 432, centred at -224 and 68, so the line ends 16 short of each card edge.
    // Just x and width change below; y and height stay as laid out.
    const float width = card->SizeDelta().x;
    const PropTipLine line = PropTipLineFor(Platform::LayoutUtility::GetPreferredSize(*title->Object(), 0),
                                            Platform::LayoutUtility::GetPreferredSize(*des->Object(), 0), width,
                                            width * TitleShare, Padding, Gap);
    title->SetAnchoredPosition({line.titleX, title->AnchoredPosition().y});
    title->SetSizeDelta({line.titleWidth, title->SizeDelta().y});
    des->SetAnchoredPosition({line.desX, des->AnchoredPosition().y});
    des->SetSizeDelta({line.desWidth, des->SizeDelta().y});
}

void PropMaskPanelPresenter::CreateMaskItem()
{
    // Reset first, so that opening without a board or tile list reports no pieces from an earlier
    // opening.
    m_Outline = 0;
    if (_context == nullptr || _context->TileListDef == nullptr) return;
    // A set, so a cell listed by several tile definitions counts once.
    std::set<int> cells;
    for (const LevelTileDefinition& tile : *_context->TileListDef)
        for (int index : tile.indexList)
            cells.insert(index);
    const std::vector<OutlinePiece> pieces = BuildMaskOutline(cells, _context->Difficulty);
    // Stored before the engine and view are tested, so the count holds even when no objects can be
    // made.
    m_Outline = pieces.size();
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || uiView == nullptr || uiView->GetObject() == nullptr) return;
    _maskObj = engine->CreateObject("GuideMask", uiView->GetObject());
    for (const OutlinePiece& piece : pieces)
    {
        Platform::SceneObject* part = engine->CreateObject(piece.name, _maskObj);
        part->SetLocalPosition({piece.x, piece.y, 0});
        part->SetLocalEulerAngles({0, 0, static_cast<float>(piece.rotation)});
    }
    // The board around the level's cells and the scene around the board go dark, so the pieces
    // the booster can take stand out; drawn in the board's space, under the overlay's cards.
    Platform::SceneObject* board = engine->Find("Game");
    // Without the board object the outline stays, but neither the dark sheets nor the dimmed bars
    // are set up.
    if (board == nullptr) return;
    Platform::SceneObject* darkness = engine->CreateObject("PropMaskDarkness", board);
    darkness->AddComponent<Platform::WorldDumpMark>()->kind = "booster_darkness";
    // Kept as an id, as this object hangs under the board rather than the view. OnClose resolves
    // it and destroys it only if it still exists.
    _darkness = darkness->Id();
    constexpr float SheetWidth = 40.0f, SheetHeight = 60.0f; // covers any screen around the board
    // The board's view offsets are passed here because the sheets are placed directly in the
    // board's space, while the outline above was built with zero offsets. If the level fills all
    // 99 cells, just the four outer sheets remain.
    for (const DarkRect& r : DarknessAroundCells(cells, Match::BoardContext::GetViewOffsetX(),
                                                 Match::BoardContext::GetViewOffsetY(), SheetWidth, SheetHeight))
    {
        Platform::SceneObject* piece = engine->CreateObject("MaskDkPart", darkness);
        piece->SetLocalPosition({r.x, r.y, 0.0f});
        // Puts the sheet on the board's layer, so a camera that selects by layer treats both
        // alike.
        piece->SetLayer(board->Layer());
        auto* sheet = piece->AddComponent<Platform::SpriteRenderer>();
        sheet->SetSprite(AssetUtility::GetSpriteAsset("Guide/GuideMaskDk"));
        sheet->SetDrawSize(Platform::Vector2{r.w, r.h});
        sheet->SetSortingLayerName("UIEffect");
        sheet->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    }
    DimAroundBoard();
}

// The board's rim, its top and bottom edges, in the panel's space; false without a board.
bool PropMaskPanelPresenter::BoardRim(const Platform::SceneObject& panel, float& top, float& bottom) const
{
    Platform::Engine* engine = Platform::Engine::Current();
    const Platform::SceneObject* board = engine != nullptr ? engine->Find("Game") : nullptr;
    // top and bottom are left untouched here, so callers must check the result before using them.
    if (board == nullptr) return false;
    const float x = Match::BoardContext::GetViewOffsetX(), y = Match::BoardContext::GetViewOffsetY();
    const auto rimY = [&](float boardY)
    {
        // The rim goes from board space to world, then to a UI point, then into the panel's own
        // space. The board is a scene object, so its world point can't be compared with UI
        // positions directly.
        const Platform::Vector3 world = board->TransformPoint({x, boardY, 0.0f});
        return panel.InverseTransformPoint(TransformationUtil::SceneToUIPoint(panel, world)).y;
    };
    // The board is 11 rows high, so its edges lie 5.5 units from the view offset.
    top = rimY(y + 5.5f);
    bottom = rimY(y - 5.5f);
    return true;
}

// The level's screen bars (targets and moves above the board, the boosters below) are drawn
// over the board's space, so the overlay dims them itself: a sheet from each screen edge to the
// board's rim. The armed booster's copy stands over the lower one, lit.
void PropMaskPanelPresenter::DimAroundBoard()
{
    Platform::SceneObject* panel = uiView->GetObject()->Find("Panel");
    auto* frame = panel != nullptr ? panel->GetComponent<Platform::RectTransform>() : nullptr;
    float top = 0, bottom = 0;
    if (frame == nullptr || !BoardRim(*panel, top, bottom)) return;
    const Platform::Rect r = frame->GetRect();
    // Rect heights count from the panel's pivot, but anchored positions here from its centre;
    // subtracting this converts one to the other. It is 0 for a centred pivot and half the height
    // for a pivot at the bottom.
    const float centre = r.y + r.height / 2.0f;
    const auto place = [&](const char* name, float from, float to)
    {
        Platform::SceneObject* sheet = panel->Find(name);
        auto* rect = sheet != nullptr ? sheet->GetComponent<Platform::RectTransform>() : nullptr;
        if (rect == nullptr) return;
        rect->SetAnchoredPosition({0.0f, (from + to) / 2.0f - centre});
        // A width delta of 0 leaves the width to the sheet's anchors. With equal ends the height
        // is 0 and the sheet is switched off.
        rect->SetSizeDelta({0.0f, std::max(0.0f, to - from)});
        sheet->SetActive(to > from);
    };
    // The clamps keep a rim beyond the screen from giving a negative sheet. For a panel from -960
    // to 960 and a rim at 700, the upper sheet is 260 high, centred at 830.
    place("DimAbove", std::min(top, r.y + r.height), r.y + r.height);
    place("DimBelow", r.y, std::max(bottom, r.y));
}

// Every booster's card stands clear of the level's top bar, and of the board when the band
// between them holds it.
void PropMaskPanelPresenter::PlaceTipCard()
{
    if (uiView->TextCard == nullptr || uiView->GetObject() == nullptr) return;
    auto* card = uiView->TextCard->Object()->GetComponent<Platform::RectTransform>();
    Platform::SceneObject* panel = uiView->GetObject()->Find("Panel");
    auto* frame = panel != nullptr ? panel->GetComponent<Platform::RectTransform>() : nullptr;
    float top = 0, bottom = 0;
    if (card == nullptr || frame == nullptr || !BoardRim(*panel, top, bottom)) return;
    const Platform::Rect r = frame->GetRect();
    constexpr float CardMargin = 4.0f;
    const float barBottom = std::min(TopBarBottom(*panel, r.y + r.height), r.y + r.height);
    // With the bar ending at 800 and a card 120 high, a board top at 600 leaves a band of 200,
    // more than the 128 needed, and the card is centred at 700. A board top at 700 leaves 100, so
    // the card goes to 736, just under the bar and over the rim. Only y changes, converted to the
    // panel's centre as in DimAroundBoard.
    card->SetAnchoredPosition(
        {card->AnchoredPosition().x,
         PropTipCardY(barBottom, top, card->SizeDelta().y, CardMargin) - (r.y + r.height / 2.0f)});
}

// The lower edge of the level's top bar (goals, moves) in the panel's space; the panel's top
// without one.
float PropMaskPanelPresenter::TopBarBottom(const Platform::SceneObject& panel, float panelTop) const
{
    const UGUIComponent* ui = Framework::HasUGUI();
    const PresenterBase* hud = ui != nullptr ? ui->GetUIPresenter(UIName::GameView) : nullptr;
    const auto* view = hud != nullptr ? dynamic_cast<const GameMain::UGUI::GameView*>(hud->GetView()) : nullptr;
    // A missing or hidden bar takes no room, so the card may use the space up to the panel's top.
    if (view == nullptr || view->TopUI == nullptr || !view->TopUI->Object()->ActiveInHierarchy()) return panelTop;
    const auto* bar = view->TopUI->Object()->GetComponent<Platform::RectTransform>();
    if (bar == nullptr) return panelTop;
    float lowest = panelTop;
    // The bar is a UI object like the panel, so its corners convert directly, without the
    // scene-to-UI step BoardRim needs. Taking the lowest of them doesn't depend on their order.
    for (const Platform::Vector3& corner : bar->WorldCorners())
        lowest = std::min(lowest, panel.InverseTransformPoint(corner).y);
    return lowest;
}

void PropMaskPanelPresenter::OnClose()
{
    // Must run while _context is still set. An unconfirmed 3007 becomes 0; a targeted booster such
    // as 3004 stays armed, so closing the overlay doesn't cancel it.
    if (_context != nullptr)
        _context->UsePropId = static_cast<Constant::PropType>(
            UsePropIdAfterClose(static_cast<int>(_context->UsePropId), _context->IsRefresh));
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        if (_maskObj != nullptr) engine->Destroy(_maskObj);
        if (Platform::SceneObject* darkness = engine->Resolve(_darkness)) engine->Destroy(darkness);
    }
    _maskObj = nullptr;
    _darkness = {};
    // Cleared so that a later Init without a board doesn't go on using this one.
    _context = nullptr;
    PresenterBase::OnClose();
}

} // namespace Orvik::Level
