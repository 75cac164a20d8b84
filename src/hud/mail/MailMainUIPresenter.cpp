/*
 * Runs the mail window, which shows one mail at a time from the model's id list and detail map.
 * Init borrows both containers, hides the town screen if it is open, binds the buttons and lays
 * out the first mail. A button press asks the model to mark the mail read; the answer then flies
 * the rewards, shows the next mail or closes the window. The handlers do not advance the index:
 * the next mail is whatever the list then holds at that place. Answers and tweens may come after
 * closing, so they test a weak token first.
 */
#include "hud/mail/MailMainUIPresenter.h"

#include "config/ErrorCodeDesc.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/mail/MailAwardLayout.h"
#include "hud/mail/MailModel.h"
#include "hud/mail/TownScreenHooks.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LineBreak.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/Tween.h"
#include "ui/ViewHelp.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIHelp.h"

#include <algorithm>
#include <cmath>

namespace Orvik
{
using namespace HudPanels;
using GameMain::UGUI::MailGiftItemPrefab;

namespace
{
// The read failed: the mail stays and the player is told (a failed read is local code 110).
constexpr int ReadFailedCode = 110;

// A copy of the attachment template gets a binder of its own, bound to the copy's nodes.
MailGiftItemPrefab* BinderOf(Platform::SceneObject& copy)
{
    // A copy that already carries the component only has it initialised on its own nodes;
    // otherwise the registry attaches one. The cast gives null for a binder of another type, so
    // the result needs a check.
    if (auto* item = copy.GetComponent<MailGiftItemPrefab>())
    {
        item->Init();
        return item;
    }
    return dynamic_cast<MailGiftItemPrefab*>(TemplateRegistry::Instance().Attach(copy, "MailGiftItem"));
}

void SetScale(Platform::Component* c, float scale)
{
    if (c != nullptr && c->Object() != nullptr) c->Object()->SetLocalScale({scale, scale, 1.0f});
}
} // namespace

void MailMainUIPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::MailMainUI*>(view);
}

void MailMainUIPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    InitData();
    InitClick();
    InitUI();
}

void MailMainUIPresenter::InitData()
{
    m_mailIndex = 0;
    m_scalingFactor = 0.5f;
    m_canClaim = true;
    m_awardList.clear();
    m_flying.clear();
    MailModel& model = MailModel::Instance();
    // These are pointers to the model's own containers, not copies, so mails the model adds or
    // drops later are seen here without another fetch.
    m_mailIds = &model.GetMailIDs();
    m_mailDic = &model.GetAllMailInfo();
    CreateGiftPosDic();
    TownScreenHooks& town = GetTownScreenHooks();
    // The town is hidden only when it is open, and the flag records that this window did it, so
    // OnClose does not bring back a screen it had not hidden.
    if (SEAM(town, isOpen).Or(false) && SEAM(town, hideTownMainUI).Ready())
    {
        town.hideTownMainUI();
        m_townHidden = true;
    }
}

void MailMainUIPresenter::CreateGiftPosDic()
{
    // Collects the world anchors for five to nine attachments, keyed by their count: n = 7 reads
    // sets[2], which is Point7. Only active children count, and their order decides which
    // attachment lands on which point. A missing set leaves no entry, and the lookup in
    // CreateMailGiftItem copes with that.
    m_giftPosDic.clear();
    if (uiView == nullptr) return;
    Platform::RectTransform* sets[] = {uiView->Point5, uiView->Point6, uiView->Point7, uiView->Point8, uiView->Point9};
    for (int n = 5; n <= 9; ++n)
    {
        Platform::RectTransform* set = sets[n - 5];
        if (set == nullptr) continue;
        std::vector<Platform::SceneObject*> points;
        for (Platform::SceneObject* child : set->Object()->Children())
            if (child->ActiveSelf()) points.push_back(child);
        m_giftPosDic[n] = std::move(points);
    }
}

void MailMainUIPresenter::InitClick()
{
    if (uiView == nullptr) return;
    OnClick(uiView->CloseBtn, [this] { CloseBtnClick(); });
    Wire(uiView->Claim, Localized("Mail.Button.Claim"), [this] { ClaimBtnClick(); });
    Wire(uiView->ClaimAndNext, Localized("Mail.Button.ClaimnNext"), [this] { ClaimAndNextClick(); });
    Wire(uiView->Continue, Localized("Mail.Button.Continue"), [this] { ContinueClick(); });
    Wire(uiView->Next, Localized("Mail.Button.Next"), [this] { NextClick(); });
}

void MailMainUIPresenter::InitUI()
{
    // The emptiness check keeps the index in range; with no mail the view stays as the layout made
    // it, and the opening is still tracked.
    if (m_mailIds != nullptr && !m_mailIds->empty()) InitMailUI((*m_mailIds)[m_mailIndex]);
    MailModel::GmailTrack("openMail", m_mailDic != nullptr ? static_cast<int>(m_mailDic->size()) : 0, "");
}

const Communication::MailRef* MailMainUIPresenter::Shown() const
{
    // Gives null when there is no list, when it is empty, or when its current id has no details in
    // the map. The pointer leads into the model's map, so the click handlers copy what they need
    // before they ask for a read.
    if (m_mailIds == nullptr || m_mailDic == nullptr || m_mailIds->empty()) return nullptr;
    auto it = m_mailDic->find((*m_mailIds)[m_mailIndex]);
    return it != m_mailDic->end() ? &it->second : nullptr;
}

int MailMainUIPresenter::ShownMailCount() const
{
    // Counts the listed ids that have details: three ids of which one is missing from the map give
    // 2.
    if (m_mailIds == nullptr || m_mailDic == nullptr) return 0;
    return static_cast<int>(std::count_if(m_mailIds->begin(), m_mailIds->end(),
                                          [this](const std::string& id) { return m_mailDic->count(id) > 0; }));
}

std::vector<Communication::RewardRef> MailMainUIPresenter::RewardsOf(const Communication::MailRef& mail)
{
    // Null entries are dropped here, so the layout is chosen by what can be drawn: five entries
    // with one null make four rewards, which fit the small row.
    std::vector<Communication::RewardRef> rewards;
    if (mail.Rewards)
        for (const auto& reward : *mail.Rewards)
            if (reward) rewards.push_back(*reward);
    return rewards;
}

void MailMainUIPresenter::ClearAwards()
{
    // Destroys the copies of the mail shown before; without this the next mail's attachments would
    // join them in the same container.
    for (MailGiftItemPrefab* item : m_awardList)
        if (item != nullptr && item->Object() != nullptr) item->Object()->GetEngine().Destroy(item->Object());
    m_awardList.clear();
}

void MailMainUIPresenter::InitMailUI(const std::string& mailID)
{
    if (m_mailDic == nullptr) return;
    auto found = m_mailDic->find(mailID);
    // An id without details leaves the window as it is.
    if (found == m_mailDic->end()) return;
    const Communication::MailRef& mail = found->second;
    if (uiView == nullptr) return;
    // Counted over the list (not the map, which may hold mails the list lost), so next is
    // offered only while another mail can really be shown.
    const bool more = ShownMailCount() > 1;
    Show(uiView->ClaimAndNext, more);
    Show(uiView->Next, more);
    SetText(uiView->MailTitle, mail.Title.value_or(""));
    SetText(uiView->Content, mail.Content.value_or(""));
    ClearAwards();
    const std::vector<Communication::RewardRef> rewards = RewardsOf(mail);
    const bool has = !rewards.empty();
    Show(uiView->zhezhao1, has);
    Show(uiView->zhezhao2, !has);
    Show(uiView->ButtonContent1, has);
    Show(uiView->ButtonContent2, !has);
    // The text list has less height when attachments stand under it. SpareTextRoom measures the
    // text already set on the label, so the content has to be written before this point.
    const float room = has ? 326.8034f : 483.2621f;
    const float spare = SpareTextRoom(room);
    if (uiView->ScrollList != nullptr) uiView->ScrollList->SetSizeDelta({445.7957f, room - spare});
    // The text's box shrinks with its list, so the lines stand in the middle of what is left.
    if (auto* box =
            uiView->Content != nullptr ? uiView->Content->Object()->GetComponent<Platform::RectTransform>() : nullptr)
    {
        // The laid-out height is kept once, a negative value meaning not yet read. Each mail then
        // shrinks from that height and not from the last result: with 300 kept, a spare of 100
        // gives 200, and a later spare of 50 gives 250 instead of 150.
        if (m_textBoxHeight < 0) m_textBoxHeight = box->SizeDelta().y;
        box->SetSizeDelta({box->SizeDelta().x, std::max(0.0f, m_textBoxHeight - spare)});
    }
    // Must run before FitWindow, which shifts the attachments' box from the position set in here.
    // Only the small row gives a trim: three rewards yield 120, six yield 0.
    if (has) CreateMailGiftItem(rewards);
    FitWindow(has ? PlaceMailAwards(static_cast<int>(rewards.size())).trim : 0.0f, spare);
}

float MailMainUIPresenter::SpareTextRoom(float room) const
{
    // Returns the part of room the text does not need, found by breaking the text at the label's
    // width and counting lines. With a line height of 30, four lines need (4 + 1) * 30 + 32 = 182,
    // so a room of 326.8 leaves 144.8 spare. A text taller than the room gives 0, and the list
    // keeps its full height.
    if (uiView == nullptr || uiView->Content == nullptr) return 0.0f;
    const auto* box = uiView->Content->Object()->GetComponent<Platform::RectTransform>();
    const int size = uiView->Content->FontSize();
    const std::string& text = uiView->Content->Text();
    const auto measure = [size](const std::string& line) { return Platform::MeasureTextLayout(line, size).x; };
    const std::string broken = Platform::BreakLines(text, box != nullptr ? box->SizeDelta().x : 0.0f, measure);
    const float lines = text.empty() ? 0.0f : 1.0f + static_cast<float>(std::count(broken.begin(), broken.end(), '\n'));
    constexpr float Margin = 16.0f; // above and below the lines, and a line's slack for the drawn font
    const float needed = (lines + 1.0f) * Platform::MeasureTextLayout({}, size).y + 2 * Margin;
    return std::max(0.0f, room - needed);
}

// The window gives up `trim` under the attachments' box and `spare` of the text's box: the
// title and the text's top come down, the box and the attachments come up under the text, the
// buttons up under the box; the window keeps its middle.
void MailMainUIPresenter::FitWindow(float trim, float spare)
{
    // The nodes are found from the list upwards: its parent holds the parts to move, and the
    // parent of that holds the frames to shorten.
    if (uiView == nullptr || uiView->ScrollList == nullptr) return;
    Platform::SceneObject* content = uiView->ScrollList->Object()->Parent();
    Platform::SceneObject* panel = content != nullptr ? content->Parent() : nullptr;
    if (panel == nullptr) return;
    // (height, y) as laid out, kept from the first mail shown so every mail trims the same window
    auto laidOut = [this](Platform::RectTransform& r) {
        // try_emplace stores a value only at the first call for a rect and returns the stored one
        // afterwards, so cuts do not add up from mail to mail.
        return m_laidOut.try_emplace(&r, Platform::Vector2{r.SizeDelta().y, r.AnchoredPosition().y}).first->second;
    };
    const float cut = trim + spare;
    // Every frame loses the whole cut in height, always taken from its first recorded height.
    for (Platform::SceneObject* frame : panel->Children())
        if (auto* r = frame->GetComponent<Platform::RectTransform>())
            r->SetSizeDelta({r->SizeDelta().x, laidOut(*r).x - cut});
    const Platform::SceneObject* cover = uiView->zhezhao1 != nullptr ? uiView->zhezhao1->Object() : nullptr;
    for (Platform::SceneObject* part : content->Children())
    {
        auto* r = part->GetComponent<Platform::RectTransform>();
        if (r == nullptr) continue;
        const auto isOf = [part](const auto* view) { return view != nullptr && part == view->Object(); };
        const bool buttons = isOf(uiView->ButtonContent1) || isOf(uiView->ButtonContent2);
        const bool top = isOf(uiView->MailTitle) || isOf(uiView->ScrollList) || isOf(uiView->CloseBtn);
        // the cover was just placed for this mail; the rest from where the layout put them
        const float y = part == cover ? r->AnchoredPosition().y : laidOut(*r).y;
        // With trim 120 and spare 40 the cut is 160: the buttons rise 80, the title and text drop
        // 80, and the rest drops 40. The gap between text and box thus closes by 40, the spare,
        // and the gap between box and buttons by 120, the trim.
        const float move = buttons ? cut / 2 : top ? -cut / 2 : (spare - trim) / 2;
        r->SetAnchoredPosition({r->AnchoredPosition().x, y + move});
    }
}

void MailMainUIPresenter::CreateMailGiftItem(const std::vector<Communication::RewardRef>& rewards)
{
    if (uiView == nullptr || uiView->MailGiftItem == nullptr) return;
    // The number of rewards alone picks the container, the scales and the size of the box behind
    // them.
    const MailAwardPlacement place = PlaceMailAwards(static_cast<int>(rewards.size()));
    Platform::RectTransform* parent = place.parent == MailAwardParent::Small   ? uiView->smallContent
                                      : place.parent == MailAwardParent::Large ? uiView->largeContent
                                                                               : uiView->manyContent;
    if (parent == nullptr) return;
    // One reward is 117 wide, and 480 / 117 is capped at 1.4; four take 516 with their gaps, so
    // the row shrinks to about 0.93. The other containers get 1, which also undoes nothing set by
    // the row, as each has its own node.
    parent->Object()->SetLocalScale({place.rowScale, place.rowScale, 1.0f});
    if (uiView->zhezhao1 != nullptr)
        if (auto* cover = uiView->zhezhao1->Object()->GetComponent<Platform::RectTransform>())
        {
            // Absolute values, so showing another mail starts afresh; FitWindow adds its shift
            // afterwards.
            cover->SetSizeDelta({cover->SizeDelta().x, place.coverHeight});
            cover->SetAnchoredPosition({cover->AnchoredPosition().x, place.coverY});
        }
    // Stays null for the small row and the grid, whose containers place the copies themselves. For
    // the point sets it also stays null when the layout lacks the set.
    const std::vector<Platform::SceneObject*>* points = nullptr;
    if (place.parent == MailAwardParent::Large)
        if (auto it = m_giftPosDic.find(place.pointSet); it != m_giftPosDic.end()) points = &it->second;
    Platform::Engine& engine = parent->Object()->GetEngine();
    for (size_t i = 0; i < rewards.size(); ++i)
    {
        Platform::SceneObject* copy = engine.Instantiate(*uiView->MailGiftItem->Object(), parent->Object(), false);
        copy->SetActive(true);
        // The centre is the starting place; a point, when there is one, replaces it by world
        // position, because the points hang under a different node from the copies.
        copy->SetLocalPosition({0, 0, 0});
        // A point set with fewer points than attachments (bad layout) leaves the rest at the centre.
        if (points != nullptr && i < points->size()) copy->SetPosition((*points)[i]->Position());
        copy->SetLocalScale({place.scale, place.scale, 1.0f});
        MailGiftItemPrefab* item = BinderOf(*copy);
        if (item == nullptr) continue;
        m_awardList.push_back(item);
        SetAwardItemData(item, rewards[i], false);
    }
}

void MailMainUIPresenter::SetAwardItemData(MailGiftItemPrefab* mailGift, const Communication::RewardRef& reward,
                                           bool isFly)
{
    // Fills one attachment, either in the window or as a flying copy. The order of the cases
    // matters: item 1001 is taken first, even with a duration; then any reward with a duration,
    // which shows its time and no count; then the rest, split by isFly.
    if (mailGift == nullptr) return;
    const std::string num = std::to_string(reward.Num);
    auto icon = [&](const std::string& url)
    {
        // An empty address leaves the sprite that is already there.
        if (mailGift->Icon != nullptr && !url.empty()) mailGift->Icon->SetSprite(url);
    };
    if (reward.ItemId == 1001)
    {
        icon(isFly ? UIHelp::GetGoldGearImageBlackUrl(reward.Num) : UIHelp::GetGoldGearImageUrl(reward.Num));
        SetScale(mailGift->Icon, 1.2f);
        Show(mailGift->GiftItem, false);
        SetText(mailGift->GoldNum, num);
        SetText(mailGift->GoldNumOutLine, isFly ? num : "");
        SetText(mailGift->NumOutLine, "");
        if (!isFly)
        {
            SetText(mailGift->Time, "");
            SetText(mailGift->Num, "");
        }
    }
    else if (reward.Expire >= 1)
    {
        icon(isFly ? UIHelp::GetEndlessTreasureItemUrlById(reward.ItemId) : UIHelp::GetItemImageUrlById(reward.ItemId));
        Show(mailGift->GiftItem, true);
        SetText(mailGift->Time, ViewHelp::GetTimeBySecondToHOrM(reward.Expire));
        for (Platform::TextLabel* t :
             {mailGift->GoldNum, mailGift->Num, mailGift->GoldNumOutLine, mailGift->NumOutLine})
            SetText(t, "");
    }
    else if (!isFly)
    {
        icon(UIHelp::GetItemImageUrlById(reward.ItemId));
        SetScale(mailGift->Icon, 1.1f);
        Show(mailGift->GiftItem, false);
        // For a quantity of 3, item 1002 reads "3", item 2005 shows no count, and other items read
        // "X3".
        SetText(mailGift->Num, reward.ItemId == 1002 ? num : reward.ItemId == 2005 ? "" : "X" + num);
        for (Platform::TextLabel* t :
             {mailGift->GoldNum, mailGift->Time, mailGift->NumOutLine, mailGift->GoldNumOutLine})
            SetText(t, "");
    }
    else
    {
        icon(UIHelp::GetEndlessTreasureItemUrlById(reward.ItemId));
        Show(mailGift->GiftItem, false);
        // Label and outline carry the same text, so a quantity of 3 flies as "+3" on both.
        SetText(mailGift->Num, "+" + num);
        SetText(mailGift->NumOutLine, "+" + num);
        for (Platform::TextLabel* t : {mailGift->GoldNum, mailGift->Time, mailGift->GoldNumOutLine})
            SetText(t, "");
    }
    // Comes after the cases to override the 1.1 set above, and before the scale is read below, so
    // the count is placed for the final size.
    if (reward.ItemId == 1002) SetScale(mailGift->Icon, 1.2f);
    // The counts hang under the picture, so they are placed for its scale: on the time's row.
    auto* picture =
        mailGift->Icon != nullptr ? mailGift->Icon->Object()->GetComponent<Platform::RectTransform>() : nullptr;
    const float scale = picture != nullptr ? picture->Object()->LocalScale().y : 0.0f;
    // The outlines scale with the picture, so the wanted height is converted into its space. With
    // the picture at y 16 and scale 1.2, (-104 - 16) / 1.2 = -100, which is drawn 120 below the
    // picture, at -104. A missing picture or a scale near zero would mean dividing by zero, so it
    // is skipped.
    if (std::fabs(scale) > 1e-4f)
        for (Platform::TextLabel* t : {mailGift->GoldNumOutLine, mailGift->NumOutLine})
            if (auto* r = t != nullptr ? t->Object()->GetComponent<Platform::RectTransform>() : nullptr)
                r->SetAnchoredPosition(
                    {r->AnchoredPosition().x, (MailLabelRow - picture->AnchoredPosition().y) / scale});
}

void MailMainUIPresenter::ShowNextOrClose()
{
    // Also closes when the list still has an id at this place but its details are gone, since
    // there would be nothing to draw.
    if (m_mailIds == nullptr || m_mailIds->empty() || Shown() == nullptr)
    {
        Close();
        return;
    }
    InitMailUI((*m_mailIds)[m_mailIndex]);
}

void MailMainUIPresenter::ClaimBtnClick()
{
    const Communication::MailRef* mail = Shown();
    // While a read is in flight further presses do nothing, so a mail is not claimed twice by a
    // quick double press.
    if (m_pending || mail == nullptr) return;
    // Id and rewards are copied because the answer comes later, when the model may have dropped
    // the entry that mail points to.
    const std::string id = *mail->Id;
    const std::vector<Communication::RewardRef> rewards = RewardsOf(*mail);
    m_pending = true;
    std::weak_ptr<bool> alive = m_Alive;
    MailModel::Instance().ReadMailInfo(id, mail->Rewards,
                                       [this, alive, rewards](bool ok)
                                       {
                                           if (alive.expired()) return;
                                           // Cleared before the result is looked at, so a failed
                                           // read leaves the mail on show and ready for another
                                           // try.
                                           m_pending = false;
                                           if (!ok)
                                           {
                                               ErrorCodeDesc::Instance().ToString(ReadFailedCode);
                                               return;
                                           }
                                           FlyReward(rewards, [this] { Close(); });
                                       });
    // Sent at the press, not at the answer, with one taken off the map's size and never below
    // zero: three mails send 2, one sends 0.
    MailModel::GmailTrack("claimMail", std::max(0, static_cast<int>(m_mailDic->size()) - 1), id);
}

void MailMainUIPresenter::ClaimAndNextClick()
{
    const Communication::MailRef* mail = Shown();
    // Two gates: m_pending covers the request, m_canClaim also the time after it until the answer
    // decides whether another mail can follow.
    if (m_pending || !m_canClaim || mail == nullptr) return;
    const std::string id = *mail->Id;
    const std::vector<Communication::RewardRef> rewards = RewardsOf(*mail);
    m_pending = true;
    m_canClaim = false;
    std::weak_ptr<bool> alive = m_Alive;
    MailModel::Instance().ReadMailInfo(id, mail->Rewards,
                                       [this, alive, rewards, id](bool ok)
                                       {
                                           if (alive.expired()) return;
                                           m_pending = false;
                                           if (!ok)
                                           {
                                               // The mail stays on show and can be claimed again.
                                               m_canClaim = true;
                                               ErrorCodeDesc::Instance().ToString(ReadFailedCode);
                                               return;
                                           }
                                           // Opens the gate again only while the list holds more
                                           // than one id. This uses the threshold that shows the
                                           // button in InitMailUI, though that one counts only ids
                                           // with details.
                                           m_canClaim = m_mailIds->size() > 1;
                                           // Tracked in the answer, so a failed read sends
                                           // nothing, and with the map's size as it is then.
                                           MailModel::GmailTrack("claimNextMail", static_cast<int>(m_mailDic->size()),
                                                                 id);
                                           FlyReward(rewards, [this] { ShowNextOrClose(); });
                                       });
}

void MailMainUIPresenter::ContinueClick()
{
    const Communication::MailRef* mail = Shown();
    if (m_pending || mail == nullptr) return;
    const std::string id = *mail->Id;
    // A mail without attachments: nothing is lost when the read fails; it shows again later.
    MailModel::Instance().ReadMailInfo(id, std::nullopt, {});
    MailModel::GmailTrack("claimMail", std::max(0, static_cast<int>(m_mailDic->size()) - 1), id);
    // The window closes without waiting for the answer; the empty callback touches nothing here,
    // so it needs no token.
    Close();
}

void MailMainUIPresenter::NextClick()
{
    const Communication::MailRef* mail = Shown();
    if (m_pending || mail == nullptr) return;
    const std::string id = *mail->Id;
    // Unlike ContinueClick this waits for the answer, because the next mail is shown only after a
    // successful read. A failure just clears the flag, and the button can be pressed again.
    m_pending = true;
    std::weak_ptr<bool> alive = m_Alive;
    MailModel::Instance().ReadMailInfo(id, std::nullopt,
                                       [this, alive](bool ok)
                                       {
                                           if (alive.expired()) return;
                                           m_pending = false;
                                           if (ok) ShowNextOrClose();
                                       });
    MailModel::GmailTrack("claimNextMail", std::max(0, static_cast<int>(m_mailDic->size()) - 1), id);
}

void MailMainUIPresenter::FlyReward(const std::vector<Communication::RewardRef>& rewards, std::function<void()> action)
{
    // An empty list ends here without running action; the follow-up depends on at least one
    // reward.
    if (rewards.empty()) return;
    if (uiView == nullptr || uiView->MailGiftItem == nullptr || uiView->flyTransform == nullptr)
    {
        if (action) action(); // nothing to fly: the window moves on at once
        return;
    }
    Platform::SceneObject* from = uiView->flyTransform->Object();
    Platform::Engine& engine = from->GetEngine();
    Platform::TweenManager& tw = engine.Tweens();
    const int n = static_cast<int>(rewards.size());
    // One counter shared by all copies, so action runs once, after the last of them has finished.
    auto remaining = std::make_shared<int>(n);
    std::weak_ptr<bool> alive = m_Alive;
    const float f = m_scalingFactor;
    for (int i = 0; i < n; ++i)
    {
        Platform::SceneObject* copy = engine.Instantiate(*uiView->MailGiftItem->Object(), from, false);
        copy->SetName("flyGift_" + std::to_string(i));
        copy->SetActive(true);
        copy->SetAsFirstSibling();
        const MailFlySlot slot = MailFlySlotOf(i, n);
        copy->SetLocalPosition({slot.x, 0, 0});
        // Starts at zero so a copy stays unseen during its delay.
        copy->SetLocalScale({0, 0, 1});
        SetAwardItemData(BinderOf(*copy), rewards[static_cast<size_t>(i)], true);
        m_flying.push_back(copy);
        // The id is kept instead of the pointer, since the copy may be gone before its sequence
        // ends; Resolve then finds nothing to destroy.
        const Platform::SceneObjectId id = copy->Id();
        Platform::Tween seq = tw.Sequence();
        // The steps run one after another: with a factor of 0.5 the copy pops to 0.6, dips to
        // 0.45, rises to 0.525, settles at 0.5 and then moves off. That takes about 0.97 s after
        // the delay, so the last of four copies, delayed by 0.6 s, ends at about 1.57 s.
        seq.AppendInterval(slot.delay)
            .Append(tw.Scale(copy, 1.2f * f, 0.13333334f))
            .Append(tw.Scale(copy, 0.9f * f, 0.1f))
            .Append(tw.Scale(copy, 1.05f * f, 0.1f))
            .Append(tw.Scale(copy, 1.0f * f, 0.13333334f))
            .Append(tw.MoveLocalAxis(copy, 1, 100.0f, 0.5f).SetEase(Platform::Ease::OutQuad))
            .OnComplete(
                [this, alive, remaining, action, id, &engine]
                {
                    if (Platform::SceneObject* done = engine.Resolve(id)) engine.Destroy(done);
                    // The copy is removed and counted even when the window has closed; only action
                    // needs the window, so only it depends on the token.
                    if (--*remaining == 0 && !alive.expired() && action) action();
                });
    }
}

void MailMainUIPresenter::OnClose()
{
    // Expires the token before anything else, so read answers and tween ends that come later leave
    // this presenter alone.
    m_Alive.reset();
    PresenterBase::OnClose();
    MailModel::GmailTrack("closeMail", m_mailDic != nullptr ? static_cast<int>(m_mailDic->size()) : 0, "");
    TownScreenHooks& town = GetTownScreenHooks();
    if (m_townHidden) SEAM(town, showTownMainUI)();
    m_townHidden = false;
    ClearAwards();
    // Drops only the pointers; a copy still in flight is destroyed at the end of its own sequence.
    m_flying.clear();
}
} // namespace Orvik
