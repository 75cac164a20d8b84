/*
 * Runs two panels of a ranked season: the leaderboard with its podium, scrolling list and gift
 * tips, and a rules panel that counts down to the end. Opening the leaderboard caches the model,
 * the board rows and the player's rank, and the list cells, pinned own row, tips and claim then
 * work from those cached values. Board ranks start at 1, row indexes at 0, and list index 1 stands
 * for rank 4, so the small offsets in the code must change together. Answers and list events can
 * come after the panel has closed, so their callbacks test a weak token before touching the
 * presenter. A successful claim ends the season once, either on closing or in the late answer
 * itself.
 */
#include "liveops/ranked/leaderboard/MasterChefScreens.h"

#include "config/ErrorCodeDesc.h"
#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetCaches.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/town/TownMainUIPresenter.h"
#include "liveops/frame/ActivityHelper.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/frame/ActivitySeams.h"
#include "liveops/ranked/RankBoard.h"
#include "liveops/ranked/RankedRows.h"
#include "liveops/ranked/leaderboard/MasterChefModel.h"
#include "liveops/ranked/league/FullLevelModel.h"
#include "match/session/level/LevelConfigModel.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/DragHandler.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/ScrollRect.h"
#include "player/widgets/IdentityWidgets.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/StaticData.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIDepth.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/list/UILoopScrollView.h"
#include "ui/pop/CheckPanelPopMgr.h"
#include "ui/util/UIExtend.h"

#include <fmt/format.h>

namespace Orvik
{
using namespace HudPanels;

namespace
{
// May give null, so both Init methods fall back to activity id 0 and the code using the model
// tests it first.
MasterChefModel* Registered()
{
    return ActivityMgr::Instance().GetActivityModelByType<MasterChefModel>(ActivityEnum::MasterChef);
}

// The division drops the fraction toward zero: 999 past the end still gives 0 and only 1000 past
// it gives -1. Callers that test for a negative value therefore see the end one full second after
// it.
int64_t SecondsLeft(int id)
{
    return (ActivityHelper::GetEndTime(id, false) - ActivitySeams::Now()) / 1000;
}

constexpr int TipSound = 10;
// The closed pictures sit at the even indexes, so podium rank r takes 2 * (r - 1), which is 0, 2
// or 4, and the rows below the podium take 6.
const auto& BoxSprites = StaticData::CommonBoxSprites; // closed and open: gold, silver, purple, wooden

// The sprite of a button's own image, when it has one.
void SetSprite(Platform::SceneObject* o, const char* path)
{
    if (o == nullptr) return;
    if (auto* image = o->GetComponent<Platform::SpriteRenderer>()) image->SetSprite(path);
}

// Name and score colours of the player's row and of the others.
const Platform::Color OwnColor{24 / 255.0f, 98 / 255.0f, 70 / 255.0f, 1.0f};
const Platform::Color OtherColor{137 / 255.0f, 39 / 255.0f, 5 / 255.0f, 1.0f};

// Both the conversion and the sending stand inside the try, so a failure derived from
// std::exception ends as a log line and the tap or claim that reported the event goes on.
void Track(const nlohmann::json& properties)
{
    try
    {
        AnalyticsProperties p = properties;
        Analytics::Track("g_leaderboard", p);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("Track {0}", e.what());
    }
}
} // namespace

std::string GetFirstTenCharacters(const std::string& name)
{
    // Characters, not bytes: a UTF-8 sequence counts once.
    size_t chars = 0, cut = name.size();
    for (size_t i = 0; i < name.size(); ++i)
    {
        // Continuation bytes have 10 as their top two bits. Skipping them means that cut can fall
        // only where a character begins, so no sequence is split in half.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        if (chars == 8) cut = i;
        ++chars;
    }
    return chars < 9 ? name : name.substr(0, cut) + "...";
}

// ---- main panel

void MasterChefMainPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type leaves uiView null, which is why the drawing methods test it before
    // use.
    uiView = dynamic_cast<GameMain::UGUI::MasterChefMain*>(view);
}

// The cached state is filled before InitUI runs, because InitUI and the methods it calls read
// m_Rank, MasterChefRobot and _isFinished. Handlers are set on each opening, as the view may be
// one kept from an earlier one.
void MasterChefMainPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // The pointer form of any_cast gives null instead of throwing when data holds no int; m_Rank
    // then keeps the value it had.
    if (const int* rank = std::any_cast<int>(&data)) m_Rank = *rank;
    PlaySound(OpenSound);
    canClickClaim = true;
    _masterChefModel = Registered();
    _activityId = _masterChefModel ? _masterChefModel->GetId() : 0;
    if (_masterChefModel) MasterChefRobot = _masterChefModel->GetMasterChefRobots();
    _isFinished = _masterChefModel && _masterChefModel->IsMainFlagSet(_activityId);
    m_Claimed = m_SeasonEnded = false;
    // These positions are read from the town panel's widgets while that panel can be found.
    // Whatever is missing there leaves its position at zero.
    PlayBtnPosition = GoldBtnPosition = BalanceBtnPosition = {};
    if (UGUIComponent* ui = Framework::HasUGUI())
        if (auto* town = ui->GetUIPresenter<Hud::TownMainUIPresenter>(UIName::TownMainUI); town && town->View())
        {
            GameMain::UGUI::TownMainUI* v = town->View();
            if (v->levelNumGreen) PlayBtnPosition = v->levelNumGreen->Object()->Position();
            if (v->balanceIcon) BalanceBtnPosition = v->balanceIcon->Object()->Position();
            if (v->GoldBtn && v->GoldBtn->GoldIcon) GoldBtnPosition = v->GoldBtn->GoldIcon->Object()->Position();
        }
    // Gift ranks start at 1, so 0 matches no gift and the first tap opens a tip instead of being
    // taken for a second tap.
    lastIndex = lastRank = 0;
    _showTip = {};
    _tipItemPrefabs.clear();
    if (uiView != nullptr)
    {
        OnClick(uiView->CloseBtn, [this] { Close(); });
        OnClick(uiView->InfoBtn, [this] { OpenRule(); });
        OnClick(uiView->CloseTip, [this] { CloseTip(); });
        OnClick(uiView->MaskBtn, [this] { PlayGetGiftAnim(); });
        // Over the list's cells, which are made later.
        if (uiView->ChefItemBottom != nullptr) Ranked::DrawAbove(uiView->ChefItemBottom->Object());
        for (Platform::Component* over : std::initializer_list<Platform::Component*>{
                 uiView->TipPanel, uiView->TipItem1, uiView->TipItem2, uiView->TipItem3, uiView->MaskBtn,
                 uiView->MasterChefBox, uiView->Char})
            if (over != nullptr) Ranked::DrawAbove(over->Object(), 2);
        Show(uiView->MaskBtn, false);
        Show(uiView->MasterChefBox, false);
        Platform::Button* gifts[] = {uiView->GiftBtn1, uiView->GiftBtn2, uiView->GiftBtn3};
        for (int r = 1; r <= 3; ++r)
        {
            OnClick(gifts[r - 1],
                    [this, r]
                    {
                        PlaySound(TipSound);
                        GiftBtnClick(r);
                    });
            if (gifts[r - 1] != nullptr) SetSprite(gifts[r - 1]->Object(), BoxSprites[2 * (r - 1)]);
        }
        OnClick(uiView->ClaimBtn, [this] { ClaimReward(); });
        OnClick(uiView->ContinueBtn, [this] { Continue(); });
    }
    InitUI();
    AutoScreen(); // the top below a notch
}

// Looks the list up at each call and may give null, so callers test the result. The last argument
// accepts as a cell only an object that carries the ChefItemPrefab binder.
UILoopScrollView* MasterChefMainPresenter::List() const
{
    if (uiView == nullptr) return nullptr;
    return Ranked::RankingList(uiView->ChefItemLoop, uiView->content, UguiIPrefabName::ChefItem, "ChefItem",
                               [](Platform::SceneObject& cell)
                               { return cell.GetComponent<GameMain::UGUI::ChefItemPrefab>() != nullptr; });
}

// Fills one cell with a board row. The three podium rows are left out and idx starts at 1, so idx
// 1 reads row index 3 and shows rank 4; with 50 rows the last cell is idx 47, row index 49, rank
// 50.
void MasterChefMainPresenter::LoopScroll(Platform::SceneObject* cell, int idx)
{
    auto* item = cell != nullptr ? cell->GetComponent<GameMain::UGUI::ChefItemPrefab>() : nullptr;
    const size_t at = static_cast<size_t>(idx + 2);
    // The idx test also covers negative values, which would have become huge when converted to
    // size_t.
    if (item == nullptr || idx < 1 || at >= MasterChefRobot.size()) return;
    const Communication::LeaderboardUserRef& row = MasterChefRobot[at];
    const int rank = idx + 3;
    // The row's user id decides the colours, bars and name style, while the selected frame below
    // goes by m_Rank.
    const bool own = row.Uid == Ranked::OwnPlayerId();
    SetText(item->Name, GetFirstTenCharacters(row.Name.value_or("")));
    // The name style widget draws the name, so the plain label gets its text and colour but stays
    // hidden.
    Show(item->Name, false);
    if (auto* nameStyle = dynamic_cast<GameMain::UGUI::CommonNameStyle*>(item->CommonNameStyle))
    {
        if (own)
            nameStyle->SetUserData(160.0f);
        else
            nameStyle->SetNameStyleData(GetFirstTenCharacters(row.Name.value_or("")), 160.0f,
                                        row.AvatarFont.value_or(""), row.AvatarLogo.value_or(""));
    }
    // The player's real row has just been filled in the list, so the pinned copy of it gives way.
    // OnListMoved later corrects this by what is in view.
    if (own && uiView != nullptr) Show(uiView->ChefItemBottom, false);
    SetText(item->index, std::to_string(rank));
    Show(item->selected, rank == m_Rank);
    for (Platform::TextLabel* label : {item->Name, item->collect})
        if (label != nullptr) label->SetColor(own ? OwnColor : OtherColor);
    Show(item->bars, own);
    Show(item->baro, !own);
    SetText(item->collect, std::to_string(row.Score));
    // Gifts go down to rank 10: idx 7 is rank 10 and still has one, idx 8 is rank 11 and has none.
    // SetChefItemBottomState keeps the same limit with m_Rank < 11.
    Show(item->GiftBtn, idx < 8);
    if (item->GiftBtn != nullptr)
    {
        // A cell can be filled again for another row. The old listener carries the former rank, so
        // it must go before a new one is added, or one tap would open tips for two ranks.
        item->GiftBtn->RemoveAllListeners();
        if (idx < 8)
        {
            Platform::Button* gift = item->GiftBtn;
            // The position is read at the tap and not here, because the list may have moved the
            // cell since it was filled.
            gift->AddListener([this, rank, gift] { OnClickGiftBtn(rank, gift->Object()->Position()); });
        }
        if (item->GiftBtn->Object() != nullptr) SetSprite(item->GiftBtn->Object(), BoxSprites[6]);
        // While the result bar shows, a drag from a gift stays with it: a still nested view on
        // the gift owns that press, so the list lets it be.
        if (Platform::SceneObject* giftObject = item->GiftBtn->Object())
        {
            auto* swallow = giftObject->GetOrAddComponent<Platform::ScrollRect>();
            swallow->SetHorizontal(false);
            swallow->SetVertical(false);
            swallow->SetEnabled(_isFinished);
        }
    }
    OnClick(item->moveBg, [this] { CloseTip(); }); // a press on the list hides the tip
    CloseTip();                                    // and so does the list moving on
}

// Sets up the copy of the player's row that stays at the list's lower edge. It reads the board by
// rank instead of by user id, so it can be drawn for a player without a board row.
void MasterChefMainPresenter::SetChefItemBottomState()
{
    if (uiView == nullptr || uiView->ChefItemBottom == nullptr) return;
    GameMain::UGUI::ChefItemPrefab* item = uiView->ChefItemBottom;
    // Any rank of the list: until its rows show the player's row is in view nowhere; then the
    // rows the layout fits decide (OnListMoved), not a fixed rank.
    Show(item, m_Rank > 3);
    Show(item->selected, true);
    SetText(item->index, std::to_string(m_Rank));
    // The board row of the rank; the last row when the player has none (rank 50).
    const size_t at = static_cast<size_t>(std::max(1, m_Rank) - 1);
    // Rank 12 reads index 11. A rank of 50 on a board of 40 rows lies past the end and takes the
    // last row's score, and an empty board gives 0.
    const int score = at < MasterChefRobot.size() ? MasterChefRobot[at].Score
                      : MasterChefRobot.empty()   ? 0
                                                  : MasterChefRobot.back().Score;
    SetText(item->collect, std::to_string(score));
    if (auto* nameStyle = dynamic_cast<GameMain::UGUI::CommonNameStyle*>(item->CommonNameStyle))
        nameStyle->SetUserData(160.0f);
    Show(item->Name, false);
    for (Platform::TextLabel* label : {item->Name, item->collect})
        if (label != nullptr) label->SetColor(OwnColor);
    Show(item->baro, false);
    Show(item->bars, true);
    Show(item->GiftBtn, m_Rank < 11);
    if (item->GiftBtn != nullptr) item->GiftBtn->RemoveAllListeners(); // a tap on it does nothing
    OnClick(item->moveBg, [this] { BottomClick(); });
    // A drag from before must not count as still running once the row is set up anew, so the flag
    // and the interactable state are reset together.
    m_PinnedPassing = false;
    if (item->moveBg != nullptr)
    {
        item->moveBg->SetInteractable(true);
        // The row is set up again at each opening of a kept view. Without the clearing, the three
        // drag entries would pile up and one drag would be passed on several times.
        item->moveBg->ClearEntries();
        // OnClose replaces m_Alive, so this weak copy expires with the opening it was taken in.
        std::weak_ptr<bool> alive = m_Alive;
        for (Platform::EventTriggerType type : {Platform::EventTriggerType::BeginDrag, Platform::EventTriggerType::Drag,
                                                Platform::EventTriggerType::EndDrag})
            item->moveBg->AddEntry(type,
                                   [this, alive, type](const Platform::PointerEventData& data)
                                   {
                                       if (!alive.expired()) PinnedDrag(type, data);
                                   });
    }
}

// Hands a drag that started on the pinned row over to the list, so the list scrolls as if it had
// been dragged itself. BeginDrag switches the row's button off and EndPinnedPass must switch it on
// again, whichever of the two ends of the drag arrives first.
void MasterChefMainPresenter::PinnedDrag(Platform::EventTriggerType type, const Platform::PointerEventData& data)
{
    UILoopScrollView* list = List();
    auto* scroll = list != nullptr ? list->Object()->GetComponent<Platform::ScrollRect>() : nullptr;
    if (type == Platform::EventTriggerType::BeginDrag)
    {
        CloseTip();
        m_PinnedPassing = true;
        if (uiView != nullptr && uiView->ChefItemBottom != nullptr && uiView->ChefItemBottom->moveBg != nullptr)
            uiView->ChefItemBottom->moveBg->SetInteractable(false);
        // The list tells when its drag ends, once per panel.
        if (scroll != nullptr && !m_ListEndWired)
        {
            m_ListEndWired = true;
            // This entry is added once and has to work in later openings too. It therefore tests
            // m_PinnedToken, which OnClose leaves alone; a copy of m_Alive would have expired at
            // the first close.
            std::weak_ptr<bool> token = m_PinnedToken;
            scroll->AddEntry(Platform::EventTriggerType::EndDrag,
                             [this, token](const Platform::PointerEventData&)
                             {
                                 if (!token.expired()) EndPinnedPass();
                             });
        }
    }
    // A press reaches only the topmost element under it, so a drag that began on the pinned row
    // is the row's even inside the list's rectangle: it is handed on unless the row lies within
    // the list (then the list has it already).
    Platform::SceneObject* row =
        uiView != nullptr && uiView->ChefItemBottom != nullptr && uiView->ChefItemBottom->moveBg != nullptr
            ? uiView->ChefItemBottom->moveBg->Object()
            : nullptr;
    const bool listHasIt = row != nullptr && scroll != nullptr && row->IsChildOf(*scroll->Object());
    if (scroll != nullptr && scroll->IsActiveAndEnabled() && !listHasIt)
        Platform::ExecuteEvents::ExecuteHierarchy(scroll->Object(), type, data);
    if (type == Platform::EventTriggerType::EndDrag) EndPinnedPass();
}

// Can be reached twice for one drag, from the row's own EndDrag and from the list's, and again
// from OnClose. The flag makes the later calls do nothing.
void MasterChefMainPresenter::EndPinnedPass()
{
    if (!m_PinnedPassing) return;
    m_PinnedPassing = false;
    if (uiView != nullptr && uiView->ChefItemBottom != nullptr && uiView->ChefItemBottom->moveBg != nullptr)
        uiView->ChefItemBottom->moveBg->SetInteractable(true);
}

void MasterChefMainPresenter::LiftList(bool barShown)
{
    if (uiView == nullptr) return;
    // One value serves the list and the pinned row, so they move by the same amount; without the
    // result bar it is 0.
    const float lift = barShown ? ResultBarLift : 0.0f;
    if (uiView->ChefItemLoop != nullptr) Ranked::LiftLowerEdge(*uiView->ChefItemLoop, lift);
    // The pinned row keeps to the list's lower edge.
    if (uiView->ChefItemBottom != nullptr)
        if (auto* rect = uiView->ChefItemBottom->Object()->GetComponent<Platform::RectTransform>())
            Ranked::LiftAnchoredY(*rect, lift);
}

// The effect is remembered by id and looked up at each call. Null means that there is none at
// present, and SetPlayerState then creates it.
Platform::SceneObject* MasterChefMainPresenter::SelectEffect() const
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr ? engine->Resolve(_effSelectIns) : nullptr;
}

void MasterChefMainPresenter::SetPlayerState()
{
    if (uiView == nullptr) return;
    Platform::SpriteRenderer* frames[] = {uiView->xz1, uiView->xz2, uiView->xz3};
    Platform::SpriteRenderer* icons[] = {uiView->icon1, uiView->icon2, uiView->icon3};
    for (Platform::SpriteRenderer* frame : frames)
        Show(frame, false);
    // Guards the index m_Rank - 1 into the two arrays of three: ranks 1 to 3 give 0 to 2, while
    // rank 0 or rank 4 and beyond would read outside them.
    const bool podium = m_Rank >= 1 && m_Rank <= 3;
    if (podium) Show(frames[m_Rank - 1], true);
    Platform::SceneObject* effect = SelectEffect();
    // The glow is created once and reused until OnClose destroys it. Without its particle in the
    // cache only the podium frame is shown.
    if (effect == nullptr)
    {
        if (GameObjectCacheManager::Instance().GetParticle(SelectParticle) == nullptr || uiView->UIObj == nullptr)
            return;
        effect = uiView->UIObj->GetEngine().CreateObject("Effect_MasterChef", uiView->UIObj);
        effect->AddComponent<Platform::ParticleSystem>();
        _effSelectIns = effect->Id();
    }
    // Null off the podium or when the icon is missing. The effect then keeps its present parent
    // and is switched off instead of being moved under an icon.
    Platform::SceneObject* under = podium && icons[m_Rank - 1] != nullptr ? icons[m_Rank - 1]->Object() : nullptr;
    if (under != nullptr) effect->SetParent(under, false);
    effect->SetActive(under != nullptr);
    // On a canvas the glow's parts are the panel's own pixels: at 0.08 of its own size it stays
    // round the podium's icon.
    effect->SetLocalScale({SelectScale, SelectScale, SelectScale});
    effect->SetLocalPosition({0, 0, 0});
    const UIDepth* root = uiView->UIObj ? uiView->UIObj->GetComponent<UIDepth>() : nullptr;
    auto* depth = effect->GetOrAddComponent<UIDepth>();
    depth->isUI = false;
    // One above the panel's own order, so the glow is sorted in front of the panel it belongs to;
    // a panel without a UIDepth counts as order 0.
    depth->order = (root != nullptr ? root->order : 0) + 1;
    // A negative answer for the layer name becomes layer 0, as a negative number is no usable
    // layer.
    effect->SetLayerRecursively(std::max(0, Platform::Layers::NameToLayer("Window")));
}

// Tells the row's own active flag only; a hidden parent doesn't change the answer.
bool MasterChefMainPresenter::PinnedShown() const
{
    return uiView != nullptr && uiView->ChefItemBottom != nullptr && uiView->ChefItemBottom->Object()->ActiveSelf();
}

// Shows or hides the pinned row by whether the player's real row is in view. Podium players have
// no list row and are left out. m_Rank - 3 reverses the offset used in LoopScroll: rank 12 is list
// index 9. An empty answer leaves the row as it is.
void MasterChefMainPresenter::OnListMoved()
{
    if (uiView == nullptr || m_Rank <= 3) return;
    const UILoopScrollView* list = List();
    if (list == nullptr || !list->IsShown()) return;
    if (const std::optional<bool> wanted = Ranked::PinnedRowWanted(*list, m_Rank - 3))
        Show(uiView->ChefItemBottom, *wanted);
}

void MasterChefMainPresenter::BottomClick()
{
    CloseTip();
    if (UILoopScrollView* list = List())
        list->MoveToIndex(m_Rank - 3, AnimType::Bottom, 0.6f, Platform::Ease::Linear, 0.0f);
}

// Slides the visible rows in one after another, each starting 0.1 after the one before. Inactive
// cells are passed over so they leave no gap in the sequence. With six rows the last starts at
// 0.5, and the pinned row starts together with it.
void MasterChefMainPresenter::PlayItemAni()
{
    UILoopScrollView* list = List();
    if (list == nullptr || uiView == nullptr) return;
    std::vector<Platform::SceneObject*> bars;
    if (uiView->content != nullptr)
        for (Platform::SceneObject* child : uiView->content->Object()->Children())
            if (child->ActiveSelf())
                if (auto* item = child->GetComponent<GameMain::UGUI::ChefItemPrefab>(); item && item->moveBg)
                    bars.push_back(item->moveBg->Object());
    for (size_t k = 0; k < bars.size(); ++k)
        Ranked::SlideIn(bars[k], 0.2f, static_cast<float>(k) * 0.1f);
    // With no pinned row on show, the slides above are all that happens and the final
    // straightening below is not set up.
    if (!PinnedShown() || uiView->ChefItemBottom->moveBg == nullptr) return;
    const float last = bars.empty() ? 0.0f : static_cast<float>(bars.size() - 1) * 0.1f;
    Platform::Tween t = Ranked::SlideIn(uiView->ChefItemBottom->moveBg->Object(), 0.2f, last);
    if (!t.IsValid()) return;
    // When the pinned row lands every row stands in place.
    std::weak_ptr<bool> alive = m_Alive;
    // The children are walked again because the pointers in bars may be out of date by then. Only
    // x is set to 0, y is kept. The alive test has to come first, since reading uiView already
    // goes through this.
    t.OnComplete(
        [this, alive]
        {
            if (alive.expired() || uiView == nullptr || uiView->content == nullptr) return;
            for (Platform::SceneObject* child : uiView->content->Object()->Children())
                if (auto* item = child->GetComponent<GameMain::UGUI::ChefItemPrefab>(); item && item->moveBg)
                    if (auto* rect = item->moveBg->Object()->GetComponent<Platform::RectTransform>())
                        rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
        });
}

// ---- gift tips

Platform::SceneObject* MasterChefMainPresenter::ShownTip() const
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* tip = engine ? engine->Resolve(_showTip) : nullptr;
    // A tip that was hidden or can no longer be found counts as not shown. The gift handlers rely
    // on this to tell a second tap from a new one.
    return tip != nullptr && tip->ActiveSelf() ? tip : nullptr;
}

// Does no harm when no tip is open. lastRank and lastIndex are left as they are, which is why the
// gift handlers also ask ShownTip before they treat a tap as the closing one.
void MasterChefMainPresenter::CloseTip()
{
    if (Platform::SceneObject* tip = ShownTip()) tip->SetActive(false);
    _showTip = {};
}

// Chooses the layout by the item id: 1001 shows an amount, a first digit of 3 shows a count such
// as "X2", and a first digit of 2 shows a duration made from reward.second. These branches write
// both text fields, one of them empty, because list tips reuse their entries and old text would
// remain.
void MasterChefMainPresenter::RefreshTipItem(GameMain::UGUI::TipItemPrefab& item, const MasterChefReward& reward)
{
    const std::string id = std::to_string(reward.itemId);
    auto icon = [&item, &reward]
    {
        // An item without a table row leaves the icon the entry already had.
        if (const DRItem* row = DataTableUtility::GetItemById(reward.itemId); row && item.Icon)
            item.Icon->SetSprite("Assets/GameMain/Sprites/Item/" + row->Icon() + ".png");
    };
    if (reward.itemId == 1001)
    {
        if (item.Icon != nullptr) item.Icon->SetSprite("Assets/GameMain/Sprites/Item/Gold.png");
        SetText(item.GoldNum, std::to_string(reward.num));
        SetText(item.Num, "");
    }
    else if (id[0] == '3')
    {
        icon();
        SetText(item.GoldNum, "");
        SetText(item.Num, "X" + std::to_string(reward.num));
    }
    else if (id[0] == '2')
    {
        icon();
        SetText(item.GoldNum, ViewHelp::GetTimeBySecondToHOrM(reward.second));
        SetText(item.Num, "");
    }
    // any other id leaves the entry as it was
}

namespace
{
// A new tip entry from the panel's template, named after the item.
GameMain::UGUI::TipItemPrefab* NewTipEntry(GameMain::UGUI::TipItemPrefab* tmpl, Platform::SceneObject* parent,
                                           int itemId)
{
    // Gives null without an engine, template or parent, and also when the copy ends up without a
    // binder, so callers test the result before filling it.
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || tmpl == nullptr || parent == nullptr) return nullptr;
    Platform::SceneObject* copy = engine->Instantiate(*tmpl->Object(), parent);
    copy->SetName(std::to_string(itemId));
    copy->SetLocalScale({1, 1, 1});
    copy->SetActive(true);
    Ranked::DrawAbove(copy, 2);
    // Copies carry the objects, not the binder: bind the copy as its own template.
    if (copy->GetComponent<GameMain::UGUI::TipItemPrefab>() == nullptr)
        TemplateRegistry::Instance().Attach(*copy, "TipItem");
    return copy->GetComponent<GameMain::UGUI::TipItemPrefab>();
}

void ClickBoxTrack(int tipRank, int ownRank)
{
    // Podium ranks are reported as types 1 to 3 and all lower ranks share type 4: a tap on rank 7
    // sends type 4 with the player's own ranking beside it.
    Track({{"g_action", "clickReward"}, {"g_leader_type", std::min(tipRank, 4)}, {"g_leader_ranking", ownRank}});
}
} // namespace

// Opens the tip of a podium gift; each of the three ranks has its own tip and its own reward list.
// The list is filled only while it has no children, so later taps show the entries made the first
// time.
void MasterChefMainPresenter::GiftBtnClick(int r)
{
    if (uiView == nullptr || r < 1 || r > 3 || _masterChefModel == nullptr) return;
    Platform::SpriteRenderer* tips[] = {uiView->TipItem1, uiView->TipItem2, uiView->TipItem3};
    Platform::RectTransform* lists[] = {uiView->TipList1, uiView->TipList2, uiView->TipList3};
    Platform::SceneObject* tip = tips[r - 1] ? tips[r - 1]->Object() : nullptr;
    if (tip == nullptr) return;
    // Both tests are needed. lastRank keeps its value after a tip was closed by a tap elsewhere,
    // and the next tap on the same gift must then open it again.
    if (r == lastRank && ShownTip() == tip) return CloseTip();
    lastRank = r;
    CloseTip();
    ClickBoxTrack(r, m_Rank);
    const std::vector<MasterChefReward>* rewards = _masterChefModel->GetLeaderBoardInfoByID(r);
    const size_t count = rewards ? rewards->size() : 0;
    for (Platform::RectTransform* list : lists)
        if (list != nullptr)
            if (auto* grid = list->Object()->GetComponent<Platform::GridLayoutGroup>())
                grid->constraintCount = count < 5 ? 1 : 2;
    Platform::RectTransform* list = lists[r - 1];
    if (list != nullptr && list->Object()->ChildCount() == 0 && rewards != nullptr)
        for (const MasterChefReward& reward : *rewards)
            if (auto* entry = NewTipEntry(uiView->TipItem, list->Object(), reward.itemId))
                RefreshTipItem(*entry, reward);
    tip->SetActive(true);
    _showTip = tip->Id();
    // The open tip is now a podium one, so no list gift counts as the last one tapped.
    lastIndex = 0;
}

// Opens the one tip panel that all list rows share, filled for rank r and placed at height p.y.
// Since the panel is the same object for each row, lastIndex is what tells which gift it belongs
// to.
void MasterChefMainPresenter::OnClickGiftBtn(int r, Platform::Vector3 p)
{
    if (uiView == nullptr || uiView->TipPanel == nullptr || _masterChefModel == nullptr) return;
    Platform::SceneObject* panel = uiView->TipPanel->Object();
    if (r == lastIndex && ShownTip() == panel) return CloseTip();
    lastIndex = r;
    ClickBoxTrack(r, m_Rank);
    CloseTip();
    const std::vector<MasterChefReward>* rewards = _masterChefModel->GetLeaderBoardInfoByID(r);
    const size_t count = rewards ? rewards->size() : 0;
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine != nullptr && uiView->TipList != nullptr)
    {
        // The entries form a pool that only grows while the panel is open. After a gift with three
        // rewards, one with five adds two entries, and one with two hides the last three. When
        // there are no rewards count is 0, so the null pointer is not read.
        for (size_t i = _tipItemPrefabs.size(); i < count; ++i)
            if (auto* entry = NewTipEntry(uiView->TipItem, uiView->TipList->Object(), (*rewards)[i].itemId))
                _tipItemPrefabs.push_back(entry->Object()->Id());
        for (size_t i = 0; i < _tipItemPrefabs.size(); ++i)
        {
            Platform::SceneObject* o = engine->Resolve(_tipItemPrefabs[i]);
            if (o == nullptr) continue;
            o->SetActive(i < count);
            if (i >= count) continue;
            o->SetName(std::to_string((*rewards)[i].itemId));
            if (auto* entry = o->GetComponent<GameMain::UGUI::TipItemPrefab>()) RefreshTipItem(*entry, (*rewards)[i]);
        }
    }
    // Below the gift when it stands above the middle, above it otherwise.
    const float centerY = uiView->Center ? uiView->Center->Object()->Position().y : 0.0f;
    const bool above = p.y > centerY;
    Show(uiView->TipItemTop, above);
    Show(uiView->TipItemBottom, !above);
    if (uiView->Tip != nullptr)
    {
        Platform::Vector3 at = uiView->Tip->Object()->Position();
        // Moves the tip by 1.5 toward the middle and leaves x alone. With the middle at 0, a gift
        // at 2 puts the tip at 0.5, and a gift at -1 puts it at 0.5 as well.
        at.y = above ? p.y - 1.5f : p.y + 1.5f;
        uiView->Tip->Object()->SetPosition(at);
    }
    panel->SetActive(true);
    _showTip = panel->Id();
    PlaySound(TipSound);
    // Mirrors GiftBtnClick: with a list tip open, no podium gift counts as the last one tapped.
    lastRank = 0;
}

// Draws the whole panel from the cached state. The order matters: the layout and the pinned row
// are settled before ShowList, and the list's callbacks are registered before it too, so that the
// first fill already reaches them.
void MasterChefMainPresenter::InitUI()
{
    if (uiView == nullptr) return;
    SetText(uiView->Title, Localized("Event_Notice_0004_1"));
    UIExtend::Instance().SetTextGradient(dynamic_cast<Platform::RichText*>(uiView->Title), GradientType::Title);
    SetText(uiView->Char, Localized("Event_Guide_0001_1"));
    Platform::TextLabel* names[] = {uiView->name1, uiView->name2, uiView->name3};
    Platform::TextLabel* collects[] = {uiView->collect1, uiView->collect2, uiView->collect3};
    for (size_t i = 0; i < 3; ++i)
    {
        // A board of fewer than three rows blanks the unused podium places, so a kept view doesn't
        // show old names there.
        const bool has = i < MasterChefRobot.size();
        SetText(names[i], has ? GetFirstTenCharacters(MasterChefRobot[i].Name.value_or("")) : std::string());
        SetText(collects[i], has ? std::to_string(MasterChefRobot[i].Score) : std::string());
    }
    SetPlayerState();
    // The lower edge first: the list measures its view when it shows.
    LiftList(_isFinished);
    // The pinned own row first: a row fill of the player's own row hides it again.
    SetChefItemBottomState();
    if (UILoopScrollView* list = List())
    {
        // The template may arrive after the panel has closed: its calls then belong to nobody.
        std::weak_ptr<bool> alive = m_Alive;
        list->Init(
            [this, alive](Platform::SceneObject* cell, int idx)
            {
                if (!alive.expired()) LoopScroll(cell, idx);
            });
        list->ScrollMoveListener(
            [this, alive](Platform::Vector2)
            {
                if (!alive.expired()) OnListMoved();
            });
        list->RegisterShowListFinish(
            [this, alive]
            {
                if (alive.expired()) return;
                // This comes before the animation because PlayItemAni asks PinnedShown whether the
                // pinned row takes part in the slide.
                OnListMoved();
                PlayItemAni();
            });
        // The podium takes three rows, so 50 rows give 47 cells. A board of two would give -1 and
        // is raised to 0.
        list->ShowList(std::max(0, static_cast<int>(MasterChefRobot.size()) - 3));
    }
    // One timer per opening: m_Counting stays set until OnClose, so drawing the panel again only
    // refreshes the text.
    if (!m_Counting && UIHelp)
    {
        m_Counting = true;
        UIHelp->AddIntervalCall([this] { SetMasterChefTime(); }, 1.0f, 0, true, true);
    }
    else
        SetMasterChefTime();
    Show(uiView->Bottom, _isFinished);
    Show(uiView->InfoBtn, !_isFinished);
    UpdateBottomState();
}

void MasterChefMainPresenter::UpdateBottomState()
{
    if (uiView == nullptr) return;
    // The two conditions complement each other, so exactly one button is asked to show for any
    // rank: 10 claims, 11 continues.
    Show(uiView->ClaimBtn, m_Rank <= 10);
    Show(uiView->ContinueBtn, m_Rank >= 11);
    SetText(uiView->ClaimText, Localized("General.Botton.Claim"));
    SetText(uiView->ContinueText, Localized("General.Button.Continue"));
    if (_isFinished) Show(uiView->CloseBtn, false);
}

// Called by the timer. The finished text wins when the model or this opening says so, and also
// without an activity, since an id of 0 has no end time to count down to.
void MasterChefMainPresenter::SetMasterChefTime()
{
    if (uiView == nullptr) return;
    if ((_masterChefModel && _masterChefModel->MasterChefHasFinished()) || _isFinished || _activityId == 0)
        return SetText(uiView->Time, Localized("General.Event.Finish"));
    const int64_t s = SecondsLeft(_activityId);
    if (s < 0)
    {
        // Time ran out while the panel was open. Setting the flag records this in the model, but
        // _isFinished is left alone, so the result bar doesn't appear in the middle of this
        // opening.
        if (_masterChefModel) _masterChefModel->SetMainFlag(_activityId, true);
        return SetText(uiView->Time, Localized("General.Event.Finish"));
    }
    SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(s));
}

// Brings the player's row to the top and then sends the claim. Ranks 1 to 3 have no list row, and
// without an engine or content there is nothing to move, so these cases send at once.
void MasterChefMainPresenter::ClaimReward()
{
    if (!canClickClaim || _masterChefModel == nullptr || _activityId == 0) return;
    canClickClaim = false; // once per opening: a failed claim leaves the panel as it is
    UILoopScrollView* list = List();
    // The list is stopped so that a drag can't work against the movement below; SendClaim enables
    // it again after a successful answer.
    if (list != nullptr) list->Disable();
    Platform::Engine* engine = Platform::Engine::Current();
    if (m_Rank < 4 || engine == nullptr || uiView == nullptr || uiView->content == nullptr) return SendClaim();
    // Rows are 114 high: the player's row comes to the top first.
    Platform::RectTransform* content = uiView->content;
    // This equals (m_Rank - 4) * 114, as rank 4 is the first row: rank 4 gives 0 and rank 10 gives
    // 1140 - 456 = 684.
    const float end = static_cast<float>(m_Rank) * 114.0f - 456.0f;
    std::weak_ptr<bool> alive = m_Alive;
    Keep(engine->Tweens()
             .To([content] { return content->AnchoredPosition().y; },
                 [content](float y) {
                     content->SetAnchoredPosition({content->AnchoredPosition().x, y});
                 },
                 end, 0.5f)
             .SetTarget(content->Object()->Id())
             .OnComplete(
                 [this, alive]
                 {
                     if (!alive.expired()) SendClaim();
                 }));
}

void MasterChefMainPresenter::SendClaim()
{
    PlaySound(ClickSound);
    const std::vector<MasterChefReward>* found = _masterChefModel->GetLeaderBoardInfoByID(m_Rank);
    // The rewards are copied because the answer comes later, when the model's own list may have
    // changed. The copy travels in the callback to the animation.
    const std::vector<MasterChefReward> rewards = found ? *found : std::vector<MasterChefReward>{};
    const int boxType = std::min(m_Rank, 4);
    const int collected = _masterChefModel->GetPlayerCollectPlane();
    std::weak_ptr<bool> alive = m_Alive;
    // The callback needs the model even after the presenter is gone, so it captures the pointer
    // itself instead of reaching it through this. The model has to outlive the request.
    MasterChefModel* model = _masterChefModel;
    const int rank = m_Rank;
    model->LeaderboardRewardRequest(_activityId, model->RequestCycle(),
                                    found ? std::optional<std::vector<MasterChefReward>>(rewards) : std::nullopt,
                                    collected,
                                    [this, alive, model, rank, boxType, collected, rewards](bool ok)
                                    {
                                        if (!ok) return;
                                        // Reported before the alive test because it uses captured
                                        // values only, so a claim counts even when the panel has
                                        // closed meanwhile.
                                        Track({{"g_action", "claimReward"},
                                               {"g_leader_ranking", rank},
                                               {"g_leader_type", boxType},
                                               {"g_leader_top", collected}});
                                        // From here on the presenter's members are used. If the
                                        // panel closed before the answer, m_Claimed was still
                                        // false and EndSeason did nothing in OnClose, so the reset
                                        // here is the only one.
                                        if (alive.expired())
                                        {
                                            // The panel went before the answer: the season still ends, once.
                                            model->ResetSeasonData();
                                            return;
                                        }
                                        // Makes EndSeason effective: from now on closing the panel
                                        // ends the season.
                                        m_Claimed = true;
                                        if (UILoopScrollView* list = List()) list->Enable();
                                        PlayRewardAni(rank, rewards);
                                    });
}

// Ends the season after a successful claim and does nothing in any other case, so closing the
// panel just to look at the board leaves the season running.
void MasterChefMainPresenter::EndSeason()
{
    if (!m_Claimed || m_SeasonEnded || _masterChefModel == nullptr) return;
    // Set before the reset, so that a listener which closes the panel in response can't cause a
    // second one.
    m_SeasonEnded = true;
    // ResetSeasonData publishes the season's reset once.
    _masterChefModel->ResetSeasonData();
}

// The way out for ranks from 11 on, which have no gift. The request carries no rewards and the
// season is reset without waiting for the answer. The cycle and the collected count are read
// before the reset, and the callback captures nothing, so it may arrive after the panel is gone.
void MasterChefMainPresenter::Continue()
{
    if (_masterChefModel == nullptr || _activityId == 0) return Close();
    const int collected = _masterChefModel->GetPlayerCollectPlane();
    _masterChefModel->LeaderboardRewardRequest(_activityId, _masterChefModel->RequestCycle(), std::nullopt, collected,
                                               [](bool ok)
                                               {
                                                   if (ok) Platform::Log::Info("Leaderboard period marked complete");
                                               });
    _masterChefModel->ResetSeasonData();
    Close();
}

void MasterChefMainPresenter::OpenRule()
{
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenUI(UIName::MasterChefRule, UIConfig::UILayer::Panel,
                   [] {
                       Track({{"g_action", "openRule"}, {"g_leader_open", 1}});
                   });
    Close();
}

// Undoes what this opening set up, since the presenter and its view may be used again. EndSeason
// has to run before m_Claimed is cleared, or a claimed season would stay open.
void MasterChefMainPresenter::OnClose()
{
    for (Platform::Tween& t : m_Tweens)
        if (t.IsValid()) t.Kill();
    m_Tweens.clear();
    EndSeason(); // a claimed season ends even when the panel goes before the collect tap
    if (Platform::SceneObject* effect = SelectEffect()) effect->GetEngine().Destroy(effect);
    _effSelectIns = {};
    // A panel closed in the middle of a drag would otherwise keep the pinned row's button switched
    // off.
    EndPinnedPass();
    m_Claimed = m_SeasonEnded = false;
    _list.clear();
    // The box copy and its rewards go with this opening (a kept view opens without them).
    if (Platform::SceneObject* box = RewardBox()) box->GetEngine().Destroy(box);
    _rewardBox = {};
    PlaySound(CloseSound);
    m_Counting = false;
    // Letting go of the old value expires the weak copies held by callbacks of this opening, and
    // the new one serves the next. Without the exchange, a late answer would act on a closed or
    // newly opened panel.
    m_Alive = std::make_shared<bool>(true);
    PresenterBase::OnClose();
}

// ---- rules panel

void MasterChefRulePresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::MasterChefRule*>(view);
}

// Tells the model that the rules were shown, wires the buttons and starts a countdown. Without a
// model the activity id is 0.
void MasterChefRulePresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    MasterChefModel* model = Registered();
    activeId = model ? model->GetId() : 0;
    if (model != nullptr) model->RuleShown(activeId);
    if (uiView != nullptr)
    {
        OnClick(uiView->CloseBtn,
                [this]
                {
                    PlaySound(CloseSound);
                    Close();
                });
        OnClick(uiView->PlayBtn, [this] { Play(); });
        OnClick(uiView->GrayBtn, [this] { Play(); });
        SetText(uiView->Title, Localized("Event_Notice_0004_1"));
        SetText(uiView->des, Localized("Event_Notice_0004_2"));
        SetText(uiView->PlayText, Localized("Level.Button.Play"));
        // One of two buttons takes the place for playing. Both call Play, which tests the levels
        // again and answers a tap on the gray one with a tip.
        const bool allDone = LevelConfigModel::CheckLevelIsEnd();
        Show(uiView->PlayBtn, !allDone);
        Show(uiView->GrayBtn, allDone);
    }
    if (UIHelp) UIHelp->AddIntervalCall([this] { SetMasterChefTime(); }, 1.0f, 0, true, true);
}

// Unlike the main panel, which shows a finished text, this one closes itself when the time has run
// out.
void MasterChefRulePresenter::SetMasterChefTime()
{
    const int64_t s = SecondsLeft(activeId);
    if (s < 0) return Close();
    if (uiView != nullptr) SetText(uiView->Time, ViewHelp::GetTimeTextByTimestamp(s));
}

// Goes on to the level panel that FullLevelModel picks and closes this one. When no level is left
// only a tip is shown and the rules stay open.
void MasterChefRulePresenter::Play()
{
    if (LevelConfigModel::CheckLevelIsEnd())
    {
        if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip("Level.Full.Tip");
        return;
    }
    CheckPanelPopMgr::Instance().ChangeState(PanelState::Click);
    FullLevel::FullLevelModel::Instance().CheckOpenWhichPanel();
    Close();
}

void MasterChefRulePresenter::OnClose()
{
    PresenterBase::OnClose();
}

// Has to run before either panel is opened by name, because the registry creates their presenters
// through these functions.
void RegisterMasterChefPanels()
{
    PresenterRegistry::Register(UIName::MasterChefMain, [] { return std::make_unique<MasterChefMainPresenter>(); });
    PresenterRegistry::Register(UIName::MasterChefRule, [] { return std::make_unique<MasterChefRulePresenter>(); });
}
} // namespace Orvik
