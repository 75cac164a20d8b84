#include "liveops/frame/sign/SignPanelPresenter.h"

#include "config/datatable/SingleArrayItemRef.h"
#include "frame/analytics/Analytics.h"
#include "frame/asset/AssetUtility.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/sign/SignManager.h"
#include "liveops/frame/sign/SignRules.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Skeleton.h"
#include "platform/framework/SoundComponent.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIHelp.h"
#include "ui/widgets/CommonBoxReward.h"

namespace Orvik
{
using namespace HudPanels;
using GameMain::UGUI::DayPrefab;

namespace
{
constexpr int TapSound = 10;

std::vector<SingleArrayItemInfoRef> RewardsOf(int row)
{
    return SignManager::DayRewards(row).value_or(std::vector<SingleArrayItemInfoRef>{});
}

void SetSprite(Platform::SpriteRenderer* image, const std::string& path)
{
    if (image != nullptr) image->SetSprite(path);
}

template <class T> Platform::SceneObject* ObjectOf(T* c)
{
    return c != nullptr ? c->Object() : nullptr;
}

std::string Amount(const SingleArrayItemInfoRef& r)
{
    return "X" + std::to_string(r.num);
}
} // namespace

void SignPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::SignPanel*>(view);
}

void SignPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    PlaySound(OpenSound);
    if (uiView == nullptr) return;
    DayPrefab* cells[] = {uiView->Day1, uiView->Day2, uiView->Day3, uiView->Day4, uiView->Day5, uiView->Day6};
    for (int r = 1; r <= 6; ++r)
        SignDayUnits[r] = cells[r - 1];
    if (uiView->SignBtn != nullptr) OnClick(uiView->SignBtn->ClickBtn, [this] { ClaimClick(); });
    OnClick(uiView->CloseBtn, [this] { CloseClick(); });
    OnClick(uiView->Exit, [this] { Exit(); });
    OnClick(uiView->TipClose, [this] { TipClose(); });
    OnClick(uiView->Box7,
            [this]
            {
                PlaySound(TapSound);
                ShowTip(7, uiView->TipPos7);
            });
    Show(uiView->TipClose, false);
    PlayPanelState("Panel");
    StartLeaf();
    Fill();
}

// The panel's own animator: "Panel" when it shows, "Panel_Out" when it leaves.
void SignPanelPresenter::PlayPanelState(const char* state)
{
    Platform::SceneObject* root = uiView != nullptr ? uiView->UIObj : nullptr;
    Platform::SceneObject* panel = root != nullptr ? root->FindDeep("_Panel") : nullptr;
    if (panel == nullptr) panel = root;
    if (panel == nullptr) return;
    ani = panel->GetOrAddComponent<Platform::Animator>();
    if (ani->Controller() != PanelController) ani->SetController(PanelController);
    ani->Play(state);
}

// The leaf decoration: its skeleton's "idle" once, under the leaf node.
void SignPanelPresenter::StartLeaf()
{
    if (uiView == nullptr || uiView->leaf == nullptr) return;
    Platform::SceneObject* leafNode = uiView->leaf->Object();
    Platform::SceneObject* spine = leafNode->Find("SpineLeaf");
    if (spine == nullptr) spine = leafNode->GetEngine().CreateObject("SpineLeaf", leafNode);
    spine->SetLocalPosition({0.0f, 0.0f, 0.0f});
    spine->SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* skeleton = spine->GetOrAddComponent<Platform::SkeletonAnimation>();
    skeleton->SetDataAsset(LeafAsset);
    skeleton->SetAnimation(0, "idle", false);
}

void SignPanelPresenter::StopGlowSound()
{
    if (_playSound != 0)
        if (Platform::SoundComponent* sound = Framework::HasSound()) sound->StopSound(_playSound);
    _playSound = 0;
}

void SignPanelPresenter::Fill()
{
    SetText(uiView->Title, Localized("Sign_Title"));
    if (uiView->SignBtn != nullptr) SetText(uiView->SignBtn->TextInfo, Localized("Sign.Button.Claim"));
    const UserInfoModel& user = UserInfoModel::Instance();
    isReward = user.SignTime() == SignManager::Today();
    day = SignRules::OfferedDay(user.SignDay(), isReward);
    if (uiView->SignBtn != nullptr && uiView->SignBtn->ClickBtn != nullptr)
        uiView->SignBtn->ClickBtn->SetInteractable(!isReward);
    SetText(uiView->TitleInfo, Localized("Sign_explain"));
    for (int r : SignManager::TableDays())
    {
        const std::vector<SingleArrayItemInfoRef> rewards = RewardsOf(r);
        if (r == 7)
            FillChest(rewards);
        else if (SignDayUnits.count(r) != 0)
            FillDay(r, rewards);
        else
            Platform::Log::Error("Sign row {0} has no day cell; it is not shown", r);
    }
}

bool SignPanelPresenter::DayShownClaimed(int r) const
{
    return SignRules::DayClaimed(r, day, isReward);
}

void SignPanelPresenter::FillDay(int r, const std::vector<SingleArrayItemInfoRef>& rewards)
{
    DayPrefab* cell = SignDayUnits[r];
    if (cell == nullptr) return;
    const bool claimed = DayShownClaimed(r);
    const bool single = rewards.size() < 2;
    SetText(cell->Title, Localized("Sign_Day." + std::to_string(r)));
    Show(cell->canReardEffect, false);
    if (r == day) Glow(ObjectOf(cell->canReardEffect), 1);
    Show(cell->SignOk, claimed);
    Show(cell->RewardMask, claimed);
    Show(cell->commonBoxBg, single);
    Show(cell->commonBoxConner, single && !claimed);
    Show(cell->boxBg, !single);
    Show(cell->boxConner, !single && !claimed);
    Show(cell->BoxGift, !single && !claimed);
    Show(cell->SignGift, single);
    Show(cell->Box, !single);
    if (single && !rewards.empty())
    {
        const SingleArrayItemInfoRef& reward = rewards.front();
        SetSprite(cell->Icon, UIHelp::GetItemImageUrlById(reward.itemId));
        SetText(cell->num, Amount(reward));
        Show(cell->num, reward.second < 1);
        Show(cell->Limit, reward.second >= 1);
        if (reward.second >= 1) SetText(cell->limitNum, ViewHelp::GetTimeBySecondToHOrM(reward.second));
    }
    else if (!single)
    {
        if (cell->Box != nullptr)
            if (auto* image = ObjectOf(cell->Box)->GetComponent<Platform::SpriteRenderer>())
                image->SetSprite(UIHelp::GetItemImageUrlByName(claimed ? "box_open" : "box_close"));
        OnClick(cell->Box,
                [this, r, cell]
                {
                    PlaySound(TapSound);
                    ShowTip(r, cell->TipPos);
                });
    }
}

void SignPanelPresenter::FillChest(const std::vector<SingleArrayItemInfoRef>& rewards)
{
    SetText(uiView->BigTitle7, Localized("Sign_Day.7"));
    Show(uiView->canReardEffect7, false);
    if (day == 7) Glow(ObjectOf(uiView->canReardEffect7), 2);
    Show(uiView->canRewardBg7, true);
    Show(uiView->RewardList7, false);
    Show(uiView->BoxImage7, true);
    SetSprite(uiView->BoxImage7, UIHelp::GetItemImageUrlByName(DayShownClaimed(7) ? "chest_open" : "chest_close"));
}

void SignPanelPresenter::Glow(Platform::SceneObject* node, int n)
{
    if (node == nullptr || UIHelp == nullptr) return;
    const std::string name = "Effect_qiriqiandao_0" + std::to_string(n);
    std::weak_ptr<bool> alive = m_Alive;
    UIHelp->CreateUIEffect(
        node, name + "/" + name,
        [this, node, alive](Platform::SceneObject* effect)
        {
            if (alive.expired() || effect == nullptr) return;
            node->SetActive(true);
            // The glow's sound loops while the panel is open (one at a time).
            StopGlowSound();
            if (Platform::SoundComponent* sound = Framework::HasSound())
                _playSound = SoundExtension::PlaySound(*sound, GlowSound, 1.0f, true);
        },
        5, 100);
}

void SignPanelPresenter::ShowTip(int row, Platform::RectTransform* anchor)
{
    TipClose();
    if (uiView == nullptr || anchor == nullptr || UIHelp == nullptr) return;
    Show(uiView->TipClose, true);
    std::weak_ptr<bool> alive = m_Alive;
    const std::vector<SingleArrayItemInfoRef> rewards = RewardsOf(row);
    Platform::SceneObject* anchorObject = anchor->Object();
    UIHelp->LoadPrefab(
        UguiIPrefabName::SignTip,
        [this, alive, rewards, anchorObject](Platform::SceneObject* tip)
        {
            if (tip == nullptr) return;
            // A tip closed before it loaded is dropped.
            if (alive.expired() || (uiView->TipClose != nullptr && !uiView->TipClose->Object()->ActiveSelf()))
            {
                tip->GetEngine().Destroy(tip);
                return;
            }
            // The tip stands on its anchor, its pointer on the chest it lists.
            tip->SetParent(anchorObject, false);
            tip->SetLocalPosition({0, 0, 0});
            tip->SetLocalScale({1, 1, 1});
            TipPre = tip;
            auto* binder = tip->GetComponent<GameMain::UGUI::SignTipPrefab>();
            Platform::SceneObject* content = binder != nullptr ? ObjectOf(binder->Signcontent) : tip;
            auto next = std::make_shared<size_t>(0);
            for (size_t i = 0; i < rewards.size(); ++i)
                UIHelp->LoadPrefab(UguiIPrefabName::SignGift,
                                   [this, alive, rewards, content, next, tip](Platform::SceneObject* gift)
                                   {
                                       if (gift == nullptr) return;
                                       if (alive.expired() || TipPre != tip || *next >= rewards.size())
                                       {
                                           gift->GetEngine().Destroy(gift);
                                           return;
                                       }
                                       const SingleArrayItemInfoRef& reward = rewards[(*next)++];
                                       gift->SetParent(content, false);
                                       gift->SetLocalScale({1, 1, 1});
                                       auto* g = gift->GetComponent<GameMain::UGUI::SignGiftPrefab>();
                                       if (g == nullptr) return;
                                       SetSprite(g->Icon, UIHelp::GetItemImageUrlById(reward.itemId));
                                       SetText(g->num, Amount(reward));
                                       Show(g->num, reward.second <= 0);
                                       Show(g->Limit, reward.second > 0);
                                       if (reward.second > 0)
                                           SetText(g->limitNum, ViewHelp::GetTimeBySecondToHOrM(reward.second));
                                   });
        });
}

void SignPanelPresenter::TipClose()
{
    if (TipPre != nullptr) TipPre->GetEngine().Destroy(TipPre);
    TipPre = nullptr;
    if (uiView != nullptr) Show(uiView->TipClose, false);
}

void SignPanelPresenter::CloseClick()
{
    SignAnalytics::Track("CloseSign", UserInfoModel::Instance().TopLevel);
    Exit();
}

void SignPanelPresenter::Exit()
{
    if (m_Exiting) return;
    m_Exiting = true;
    if (uiView != nullptr && uiView->Exit != nullptr) uiView->Exit->SetInteractable(false);
    TipClose();
    PlaySound(TapSound);
    PlayPanelState("Panel_Out");
    std::weak_ptr<bool> alive = m_Alive;
    if (UIHelp != nullptr)
        UIHelp->SetTimeOut(
            [this, alive]
            {
                if (!alive.expired()) Close();
            },
            1.0f);
    else
        Close();
}

void SignPanelPresenter::ClaimClick()
{
    if (m_Claiming || isReward) return;
    const std::optional<std::vector<SingleArrayItemInfoRef>> rewards = SignManager::DayRewards(day);
    if (!rewards || rewards->empty())
    {
        Platform::Log::Error("Sign row {0} is missing or has no reward; nothing is claimed", day);
        return;
    }
    m_Claiming = true;
    if (uiView != nullptr && uiView->SignBtn != nullptr && uiView->SignBtn->ClickBtn != nullptr)
        uiView->SignBtn->ClickBtn->SetInteractable(false);
    Communication::SignRequestBean request;
    request.Day = day;
    request.Rewards.emplace();
    for (const SingleArrayItemInfoRef& r : *rewards)
        request.Rewards->push_back(Communication::RewardRef{r.itemId, r.num, r.second});
    std::weak_ptr<bool> alive = m_Alive;
    auto success = [this, alive, rewards = *rewards]
    {
        if (alive.expired()) return;
        const SignSeams& s = SignSeams::Current();
        if (SEAM(s, trackPerDay).Ready())
            s.trackPerDay("custom_active", "sign", "1");
        else
            Analytics::TrackGameEventPerDay("custom_active", "sign", "1");
        Grant(rewards);
    };
    auto failed = [this, alive](int code)
    {
        if (alive.expired()) return;
        // Nothing was paid: the button comes back, and the player hears of it.
        m_Claiming = false;
        if (uiView != nullptr && uiView->SignBtn != nullptr && uiView->SignBtn->ClickBtn != nullptr)
            uiView->SignBtn->ClickBtn->SetInteractable(true);
        Platform::Log::Warning("sign claim failed with code {0}", code);
        SEAM(SignSeams::Current(), showTip)("General.Tip.Connection_Lost");
    };
    if (SignSeams::Current().sendSign)
        SignSeams::Current().sendSign(request, std::move(success), std::move(failed));
    else
        ProtocolFacade::Sign(
            request, [success](const Communication::SignResponseBean&) { success(); }, std::move(failed));
}

void SignPanelPresenter::Grant(const std::vector<SingleArrayItemInfoRef>& rewards)
{
    PlaySound(TapSound);
    TipClose();
    UserInfoModel& user = UserInfoModel::Instance();
    ItemModel& items = ItemModel::Instance();
    for (const SingleArrayItemInfoRef& r : rewards)
    {
        user.AddResById(r.itemId, r.num);
        items.AddItemById(r.itemId, r.num);
        const bool ofOne = std::to_string(r.itemId).front() == '1';
        if (r.itemId >= 2000 && r.itemId <= 2999)
        {
            items.AddBuff(r.itemId, r.second);
            items.GetItemTrack(r.itemId, 1, 9, r.num, 0);
            user.SendChangeEnergy(-1);
        }
        else if (ofOne)
            user.GetCoinTrack(r.itemId, 9, r.num);
        else
            items.GetItemTrack(r.itemId, 1, 9, r.num, 0);
    }
    user.SetSignDay(day);
    user.SetSignTime(SignManager::Today());
    const SignSeams& s = SignSeams::Current();
    if (rewards.size() == 1)
    {
        const SingleArrayItemInfoRef& r = rewards.front();
        user.AddTemp(r.itemId, r.second >= 1 ? r.second : r.num);
        // Day 7 has no small cell: the fly-in starts from the chest.
        Platform::SceneObject* from = nullptr;
        if (day == 7)
            from = ObjectOf(uiView != nullptr ? uiView->BoxImage7 : nullptr);
        else if (SignDayUnits.count(day) != 0 && SignDayUnits[day] != nullptr)
            from = ObjectOf(SignDayUnits[day]->Icon);
        const Platform::Vector3 pos = from != nullptr ? from->Position() : Platform::Vector3{0, 0, 0};
        if (SEAM(s, playSignAnim).Ready())
            s.playSignAnim(pos, 0.01f);
        else
            Platform::Log::Warning("sign reward fly-in has no town screen to land on");
    }
    else
    {
        CommonAwardData data;
        data.RewardList = rewards;
        data.SpinePath = day == 7 ? AssetUtility::GetPrefabAsset("SignBigBoxSpine", "Sign")
                                  : AssetUtility::GetPrefabAsset("GIftSpine", "Task");
        data.SkinName = day == 7 ? "default" : "giftbox_1";
        if (SEAM(s, openCommonReward).Ready())
            s.openCommonReward(data);
        else if (UGUIComponent* ui = Framework::HasUGUI())
            ui->OpenUI(UIName::CommonReward, UIConfig::UILayer::Panel, {}, std::any(data), true);
    }
    SignAnalytics::Track("ClaimSign", day, user.TopLevel);
    Close();
}

void SignPanelPresenter::OnClose()
{
    StopGlowSound();
    m_Alive.reset();
    TipPre = nullptr;
    PresenterBase::OnClose();
    PlaySound(CloseSound);
}

void RegisterSignPanel()
{
    PresenterRegistry::Register(UIName::SignPanel, [] { return std::make_unique<SignPanelPresenter>(); });
}
} // namespace Orvik
