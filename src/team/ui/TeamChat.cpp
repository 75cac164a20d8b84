/*
 * Draws the team chat as a scrolling list whose rows borrow their parts from a pool, chosen by the
 * type of the record. InitData measures the records and gives the heights to the list, which calls
 * LoopScroll to fill each row it shows. Events then add, delete or update single rows; adding and
 * deleting leave their animation in _animItemData and the scroll target in _lastPos before
 * ShowList runs. Loads, timers and server answers can come back after a row or the tab has gone,
 * so their callbacks carry object ids, a fill number or a lifetime token to check first.
 */
#include "team/ui/TeamChat.h"

#include "config/ErrorCodeDesc.h"
#include "config/TextSplit.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "hud/HudViewHelpers.h"
#include "localserver/ServerModel.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/ScrollRect.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "team/SensitiveFilter.h"
#include "team/TeamEvents.h"
#include "team/TeamModel.h"
#include "team/TeamText.h"
#include "team/ui/EnergyBagModel.h"
#include "team/ui/TeamChatRows.h"
#include "team/ui/UIChatLoopScrollView.h"
#include "ui/ViewHelp.h"
#include "ui/core/InputBind.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ItemCommon.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string_view>

namespace Orvik::GameMain::UGUI
{
using Hud::Localized;
using Hud::SetText;
using Hud::Show;

namespace
{
int64_t Uid()
{
    return UserInfoModel::Instance().Uid;
}

// Player-written texts go in escaped; our own texts as they are.
void SetRich(Platform::TextLabel* label, const std::string& rich)
{
    // A label that is no RichText would show the tags as letters, so it gets the text without
    // them. A null label falls through both branches.
    if (auto* r = dynamic_cast<Platform::RichText*>(label))
        r->SetRichText(rich);
    else if (label != nullptr)
        label->SetText(Platform::RichText::StripTags(rich));
}

// A chat line wraps at its place's width and grows down from the place's top, so a long line
// stays inside its bubble instead of spreading above it. Its height is the one the row was
// measured with (the bubble's), so the text and its bubble always agree.
void SetChatLine(Platform::TextLabel* label, const std::string& rich, float measured)
{
    SetRich(label, rich);
    auto* text = dynamic_cast<Platform::RichText*>(label);
    auto* rect = label != nullptr ? label->Object()->GetComponent<Platform::RectTransform>() : nullptr;
    if (rect == nullptr) return;
    // Starts from the measured height and grows if this label wraps into more lines. At 20 per
    // line, three lines need 60, so a measured 40 becomes 60.
    float height = measured;
    if (text != nullptr)
    {
        text->SetEnableWordWrapping(true);
        text->ForceMeshUpdate(true);
        const float line = Platform::MeasureTextLayout("Ag", text->FontSize()).y;
        height = std::max(height, line * static_cast<float>(std::max(1, text->LineCount())));
    }
    // A plain label without a measured height keeps the box it has.
    if (height <= 0.0f) return;
    // The top edge is the pivot's position plus the part of the box above the pivot, and it must
    // be read before the size changes. With y 0, height 40 and pivot 0.5 the top is 20; at height
    // 100 the new y is 20 - 50 = -30, and the top is still 20.
    const float top = rect->AnchoredPosition().y + rect->SizeDelta().y * (1.0f - rect->Pivot().y);
    // The pivot stays (the text is drawn about it): the box moves so its top stays put.
    rect->SetSizeDelta({rect->SizeDelta().x, height});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, top - height * (1.0f - rect->Pivot().y)});
    // The lines were laid out in the place's old box: lay them out again in the new one.
    if (text != nullptr) text->ForceMeshUpdate(true);
}

void SetHeight(Platform::SpriteRenderer* image, float height)
{
    if (image == nullptr) return;
    if (auto* rect = image->Object()->GetComponent<Platform::RectTransform>())
        rect->SetSizeDelta({rect->SizeDelta().x, height});
}

// The player's own name takes nothing from the record. Another sender's name is player-written, so
// it goes in escaped. A widget of another class is left untouched and is not shown either.
void SenderName(CommonNameStylePrefab* widget, const ::Message& record, bool own)
{
    auto* style = dynamic_cast<CommonNameStyle*>(widget);
    if (style == nullptr) return;
    if (own)
        style->SetUserData(110.0f);
    else
        style->SetNameStyleData(TeamText::EscapeRichText(record.sender().name()), 110.0f, record.sender().avatarfont(),
                                std::string());
    Show(widget, true);
}

std::string Progress(const ::Message& record)
{
    return std::to_string(record.life().current()) + "/" + std::to_string(record.life().max());
}

// The record itself lists the players who have given, so the answer is only as fresh as the copy
// of the record passed in.
bool HasGiven(const ::Message& record, int64_t uid)
{
    const auto& uids = record.life().uids();
    return std::find(uids.begin(), uids.end(), uid) != uids.end();
}

int64_t NowSeconds()
{
    return WallClock::UnixMillisecondsNow() / 1000;
}

// The whole text must be a number that fits 32 bits: "12" passes, while "12x", " 12" and empty
// text fail. A failed call may still have written out, as "12x" does with 12, so callers must test
// the result before they use the value.
bool ParseInt(const std::string& text, int32_t& out)
{
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

float LifeFraction(const ::Message& record)
{
    // A maximum of 0 gives an empty bar instead of a division by zero. The result can pass 1 when
    // current is above max, so both places that scale the bar clamp it.
    const uint32_t max = record.life().max();
    return max == 0 ? 0.0f : static_cast<float>(record.life().current()) / static_cast<float>(max);
}

// The bar's fill sits under "GameObject", pivoted on its left edge, and is scaled sideways.
Platform::SceneObject* LifeFill(Platform::SpriteRenderer* slider)
{
    return slider != nullptr ? slider->Object()->Find("GameObject") : nullptr;
}

void SetLifeFill(Platform::SpriteRenderer* slider, float fraction)
{
    if (Platform::SceneObject* fill = LifeFill(slider))
        fill->SetLocalScale({std::clamp(fraction, 0.0f, 1.0f), 1.0f, 1.0f});
}
} // namespace

// ---- pool ----

TeamChatPool& TeamChatPool::Instance()
{
    static TeamChatPool pool;
    return pool;
}

// Gives the callback a part placed under the parent, from the pool or freshly loaded. A pooled
// part arrives before this method returns, a loaded one possibly later, so callers must cope with
// both. The callback does not run at all when there is no engine or parent, or when the load
// fails.
void TeamChatPool::GetPrefab(UguiIPrefabName name, Platform::SceneObject* parent,
                             std::function<void(PrefabBase*)> callback)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || parent == nullptr) return;
    // A pooled part still has the position and scale of its last use. Both are reset under the new
    // parent, and the part becomes active only after that.
    const auto place = [](Platform::SceneObject& part, Platform::SceneObject* under)
    {
        part.SetParent(under, false);
        if (auto* rect = part.GetComponent<Platform::RectTransform>()) rect->SetAnchoredPosition({0, 0});
        part.SetLocalScale(Platform::Vector3::One());
        part.SetActive(true);
    };
    std::deque<Platform::SceneObjectId>& queue = _chatPool[name];
    while (!queue.empty())
    {
        Platform::SceneObject* part = engine->Resolve(queue.front());
        // Taken off before the check, so a dead id leaves the queue for good and a living part
        // cannot be lent twice.
        queue.pop_front();
        if (part == nullptr) continue; // destroyed with its window
        place(*part, parent);
        if (callback) callback(part->GetComponent<PrefabBase>());
        return;
    }
    // Kept as an id, because a pointer could dangle by the time the load ends.
    const Platform::SceneObjectId parentId = parent->Id();
    // Static, so the loader outlives the row that asked, and the callback has to find out for
    // itself whether the parent still exists.
    static ViewHelp loader;
    loader.LoadPrefab(name,
                      [parentId, place, callback](Platform::SceneObject* part)
                      {
                          Platform::Engine* e = Platform::Engine::Current();
                          Platform::SceneObject* under = e ? e->Resolve(parentId) : nullptr;
                          if (part == nullptr) return;
                          if (under == nullptr)
                          {
                              e->Destroy(part); // the row went away while its part loaded
                              return;
                          }
                          place(*part, under);
                          if (callback) callback(part->GetComponent<PrefabBase>());
                      });
}

void TeamChatPool::EnqueuePrefab(UguiIPrefabName name, PrefabBase* part)
{
    if (part == nullptr || part->Object() == nullptr) return;
    // An idle part stays a child of the row it was used in. Its inactive state is what tells
    // TeamChatItem::Reset that it is already queued; an idle part left active would be queued a
    // second time and later lent to two rows.
    part->Object()->SetActive(false);
    _chatPool[name].push_back(part->Object()->Id());
}

void TeamChatPool::Release()
{
    // Forgets the ids only; the idle objects stay where they are in the scene.
    _chatPool.clear();
}

size_t TeamChatPool::IdleCount(UguiIPrefabName name) const
{
    // A lookup with find adds no empty queue for an unknown name, which operator[] would do and
    // which a const method could not.
    const auto it = _chatPool.find(name);
    return it == _chatPool.end() ? 0 : it->second.size();
}

// ---- row ----

namespace
{
constexpr const char* NormalState = "An_TeamChatltem_Normal";
constexpr const char* AppearState = "An_TeamChatltem_Appear";
constexpr const char* CloseState = "An_TeamChatltem_Close";

// The stand-in animator keeps states but moves nothing: the pose of a row state is tweened on
// the row's "Anim" child beside it (appear grows in, close shrinks away, normal stands).
void RowPose(Platform::SceneObject* row, const char* state, float seconds)
{
    Platform::SceneObject* anim = row != nullptr ? row->FindDeep("Anim") : nullptr;
    if (anim == nullptr) return;
    Platform::TweenManager& tweens = anim->GetEngine().Tweens();
    // A tween still running from the last state would go on writing its own scale over the new
    // pose.
    tweens.Kill(anim->Id());
    // With no length there is nothing to tween, so the row stands at full size whatever the state.
    if (std::string_view(state) == NormalState || seconds <= 0.0f)
    {
        anim->SetLocalScale(Platform::Vector3::One());
        return;
    }
    const bool appear = std::string_view(state) == AppearState;
    // Appear grows from nothing on both axes, while close starts at full size and flattens only
    // the height. The start is set here because a reused row can be in some other pose.
    anim->SetLocalScale(appear ? Platform::Vector3{0.0f, 0.0f, 1.0f} : Platform::Vector3::One());
    tweens.Scale(anim, appear ? Platform::Vector3::One() : Platform::Vector3{1.0f, 0.0f, 1.0f}, seconds)
        .SetEase(appear ? Platform::Ease::OutBack : Platform::Ease::InQuad);
}

float PlayRowState(Platform::SceneObject* row, const char* state)
{
    auto* animator = row != nullptr ? row->GetComponent<Platform::Animator>() : nullptr;
    if (animator == nullptr) return 0.0f;
    // Play comes first, since the length that times the tween is read from the state it starts.
    // Without an animator the method has already returned 0 and the pose is not touched.
    animator->Play(state, 0, 0.0f);
    const float length = animator->CurrentState().length;
    RowPose(row, state, length);
    return length;
}
} // namespace

void TeamChatItem::Init()
{
    TeamChatItemPrefab::Init();
    // A row may already have an animator, for instance after an earlier Init, so one is added only
    // when missing and its controller is set only when it differs.
    auto* animator = Object()->GetOrAddComponent<Platform::Animator>();
    if (animator->Controller() != Controller) animator->SetController(Controller);
}

void TeamChatItem::Reset()
{
    // The copies are gathered first and destroyed after the loop, so no child list changes while
    // it is being walked.
    std::vector<Platform::SceneObject*> copied;
    for (Platform::RectTransform* container : {Head, Self, Other, Request, System})
    {
        if (container == nullptr) continue;
        for (Platform::SceneObject* child : container->Object()->Children())
        {
            auto* part = child->GetComponent<PrefabBase>();
            // A row made as a copy of a filled row carries copies of its parts without their
            // class: they belong to no pool and would show the other row's record.
            if (part == nullptr)
                copied.push_back(child);
            else if (child->ActiveSelf())
                TeamChatPool::Instance().EnqueuePrefab(part->GetUguiIPrefabName(), part);
        }
    }
    for (Platform::SceneObject* copy : copied)
    {
        copy->SetActive(false);
        GetEngine().Destroy(copy);
    }
    // A row that was closed is still flattened; the normal state stands it up again before its
    // next record.
    PlayRowState(Object(), NormalState);
}

// Fills the row in two steps: the old parts go back to the pool, then new ones are requested by
// record type. The texts are set in the callbacks, which can run during this call or after it, so
// the row may stand empty for a while.
void TeamChatItem::SetData(const ::Message& record, float height, int n)
{
    // Must come before the requests below, because it gives back every active part it finds in the
    // row, new ones included.
    Reset();
    // LifeGiven compares this record's id with its own to see whether the row still shows the same
    // message.
    m_Record = record;
    const bool own = TeamChatRows::IsSender(record, Uid());
    // The callbacks share this copy, as the reference passed in may be gone when a part arrives.
    // LifeGiven edits the copy too and so leaves the model's record alone.
    auto alive = std::make_shared<::Message>(record);
    // A part that arrives after the row was filled again (its template was still loading)
    // belongs to an earlier record: it goes back to the pool instead of into the row.
    const uint32_t fill = ++m_Fill;
    // Ties each request to the row's id and fill number. If the row is filled as 7 and again as 8
    // before a part arrives, the part asked for under 7 meets m_Fill 8 and is put back.
    struct FreshParts
    {
        Platform::SceneObjectId row;
        uint32_t fill;
        void GetPrefab(UguiIPrefabName name, Platform::SceneObject* parent,
                       std::function<void(PrefabBase*)> callback) const
        {
            TeamChatPool::Instance().GetPrefab(
                name, parent,
                [row = row, fill = fill, name, callback = std::move(callback)](PrefabBase* part)
                {
                    const Platform::Engine* e = Platform::Engine::Current();
                    Platform::SceneObject* rowObject = e != nullptr ? e->Resolve(row) : nullptr;
                    auto* item = rowObject != nullptr ? rowObject->GetComponent<TeamChatItem>() : nullptr;
                    if (item == nullptr || item->m_Fill != fill)
                    {
                        TeamChatPool::Instance().EnqueuePrefab(name, part);
                        return;
                    }
                    if (callback) callback(part);
                });
        }
    };
    const FreshParts pool{Object()->Id(), fill};
    // Used by the chat, life and application rows; system lines show no head. The part holds both
    // heads, and each is set explicitly because a pooled part may last have served the other side.
    const auto head = [this, &pool, alive, own]
    {
        if (Head == nullptr) return;
        pool.GetPrefab(UguiIPrefabName::TeamChatHead, Head->Object(),
                       [alive, own](PrefabBase* base)
                       {
                           auto* part = dynamic_cast<TeamChatHeadPrefab*>(base);
                           if (part == nullptr) return;
                           Show(part->SelfHead, own);
                           Show(part->OtherHead, !own);
                           if (auto* mine = dynamic_cast<CommonHeadFrame*>(part->SelfHead)) mine->SetUserData();
                           if (auto* other = dynamic_cast<CommonHeadFrame*>(part->OtherHead))
                               other->SetHead(alive->sender().head(), alive->sender().avatarframe());
                       });
    };
    switch (record.type())
    {
    case ::SYS:
        if (System == nullptr) break;
        pool.GetPrefab(UguiIPrefabName::TeamChatSystem, System->Object(),
                       [alive, height](PrefabBase* base)
                       {
                           auto* part = dynamic_cast<TeamChatSystemPrefab*>(base);
                           if (part == nullptr) return;
                           const ::Message& m = *alive;
                           // A system type without a text has an empty key; an empty template is
                           // then passed on instead of looking up a blank key.
                           const std::string key = TeamChatRows::SysTextKey(m.sys().type());
                           const TeamChatRows::SystemLine line = TeamChatRows::ComposeSystemLine(
                               key.empty() ? std::string() : Localized(key), m.sys().type(), m.sender().name(),
                               m.sys().operator_().name());
                           SetRich(part->NameText, line.nameText);
                           SetRich(part->SystemText, line.systemText);
                           SetHeight(part->SystemDk, height);
                       });
        break;
    case ::CHAT:
    {
        // The side of the row follows the sender, and the part requested below must be the one
        // made for that side.
        Platform::RectTransform* body = own ? Self : Other;
        if (body == nullptr) break;
        pool.GetPrefab(own ? UguiIPrefabName::TeamChatSelf : UguiIPrefabName::TeamChatOther, body->Object(),
                       [alive, height, own](PrefabBase* base)
                       {
                           const ::Message& m = *alive;
                           const std::string chat = TeamText::EscapeRichText(m.chat().content());
                           // Worked out when the part is filled; it stays as it is until the row
                           // is filled again.
                           const std::string age = TeamChatRows::AgeText(NowSeconds(), m.timestamp());
                           if (auto* self = dynamic_cast<TeamChatSelfPrefab*>(base))
                           {
                               SenderName(self->ChatName, m, true);
                               // The height of the bubble came from the text's height through
                               // BackgroundHeight, so taking off its value for no text leaves the
                               // text's share. If that value is 30, a bubble of 90 leaves 60 for
                               // the text.
                               SetChatLine(self->ChatText, chat, height - TeamChatRows::BackgroundHeight(::CHAT, 0.0f));
                               SetHeight(self->ChatDk, height);
                               SetText(self->TimeText, age);
                           }
                           else if (auto* other = dynamic_cast<TeamChatOtherPrefab*>(base))
                           {
                               SenderName(other->ChatName, m, own);
                               SetChatLine(other->ChatText, chat,
                                           height - TeamChatRows::BackgroundHeight(::CHAT, 0.0f));
                               SetHeight(other->ChatDk, height);
                               SetText(other->TimeText, age);
                           }
                       });
        head();
        break;
    }
    case ::LIFE:
    {
        Platform::RectTransform* body = own ? Self : Other;
        if (body == nullptr) break;
        pool.GetPrefab(own ? UguiIPrefabName::TeamChatHelpSelf : UguiIPrefabName::TeamChatOtherHelp, body->Object(),
                       [alive](PrefabBase* base)
                       {
                           const ::Message& m = *alive;
                           const std::string tip =
                               TeamChatRows::FillOne(Localized("Team.Tip.asking_lives"), std::string());
                           if (auto* self = dynamic_cast<TeamChatHelpSelfPrefab*>(base))
                           {
                               SenderName(self->Name, m, true);
                               SetLifeFill(self->HelpSlider, LifeFraction(m));
                               SetText(self->HelpSliderText, Progress(m));
                               SetRich(self->HelpTipText, TeamText::EscapeRichText(tip));
                           }
                           else if (auto* other = dynamic_cast<TeamChatOtherHelpPrefab*>(base))
                           {
                               // Decided when the part is filled. LifeGiven adds the player to the
                               // record later without swapping the buttons; that happens at the
                               // next fill.
                               const bool given = HasGiven(m, Uid());
                               SenderName(other->Name, m, false);
                               SetLifeFill(other->HelpSlider, LifeFraction(m));
                               SetText(other->SliderText, Progress(m));
                               SetRich(other->HelpTipText, TeamText::EscapeRichText(tip));
                               SetText(other->HelpText, Localized("Team.Button.Help"));
                               if (other->NoHelp != nullptr)
                                   SetText(other->NoHelp->TextInfo, Localized("Team.Button.Help"));
                               Show(other->HelpBtn, !given);
                               Show(other->NoHelp, given);
                               // Both buttons do the same: the grey one only tells that this life was given.
                               const Platform::SceneObjectId partId = other->Object()->Id();
                               // The part goes along as an id, because it may be destroyed or lent
                               // to another row between the click and the server's answer.
                               const auto click = [alive, partId] { TeamChatItem::HelpBtnClick(alive, partId); };
                               for (Platform::Button* button :
                                    {other->HelpBtn, other->NoHelp != nullptr ? other->NoHelp->ClickBtn : nullptr})
                                   if (button != nullptr)
                                   {
                                       // The part is reused, and a listener left from its last use
                                       // would still give a life to the earlier record.
                                       button->RemoveAllListeners();
                                       button->AddListener(click);
                                   }
                           }
                       });
        head();
        break;
    }
    case ::APPLY:
        if (Request == nullptr) break;
        pool.GetPrefab(
            UguiIPrefabName::TeamChatRequest, Request->Object(),
            [alive](PrefabBase* base)
            {
                auto* part = dynamic_cast<TeamChatRequestPrefab*>(base);
                if (part == nullptr) return;
                // The buttons need only the id, and a copy of it keeps them independent of the row
                // and its record.
                const uint64_t id = alive->id();
                SenderName(part->RequestName, *alive, false);
                SetText(part->RequestHelpTipText,
                        TeamChatRows::FillOne(Localized("Team.Tip.join_team"), std::string()));
                SetText(part->RequestConfirmText, Localized("General.Button.Yes"));
                SetText(part->RquestCancelText, Localized("General.Button.No"));
                if (part->ConfirmBtn != nullptr)
                {
                    // Without this, a reused part would also accept the application it showed
                    // before; the cancel button below needs the same.
                    part->ConfirmBtn->RemoveAllListeners();
                    part->ConfirmBtn->AddListener([id] { TeamModel::Instance().ApplyOperateTeam(id, true); });
                }
                if (part->CancelBtn != nullptr)
                {
                    part->CancelBtn->RemoveAllListeners();
                    part->CancelBtn->AddListener([id] { TeamModel::Instance().ApplyOperateTeam(id, false); });
                }
            });
        head();
        break;
    // For other types the row stays empty, since Reset has already taken the earlier parts away.
    default:
        break;
    }
    (void)n;
}

void TeamChatItem::HelpBtnClick(const std::shared_ptr<::Message>& record, Platform::SceneObjectId part)
{
    if (!record) return;
    if (HasGiven(*record, Uid())) return ErrorCodeDesc::Instance().ShowTip("Team.Pop_13");
    // The life counts once, on the server's word; the row's buttons and count redraw when its
    // status push replaces the record. The answer holds the record: the push may refill the row
    // first, and the gift still counts and pays.
    TeamModel::Instance().GiveLife(record->id(), [record, part] { LifeGiven(*record, part); });
}

// Runs after the server has accepted the gift. The first half counts and pays it whatever has
// become of the row; the second half, from the engine lookup on, only draws and stops as soon as
// the row is gone or shows another record.
void TeamChatItem::LifeGiven(::Message& record, Platform::SceneObjectId part)
{
    TeamModel& model = TeamModel::Instance();
    model.GTeamTrack("sendLives", -1, -1);
    // Raised on the shared copy so that LifeFraction below gives the new level: 2 of 5 becomes 3
    // of 5, and the bar runs to 0.6.
    record.mutable_life()->set_current(record.life().current() + 1);
    model.SetSelfHelpCount();
    // Marks the copy as given, so another press on the same part ends at the tip in HelpBtnClick
    // even before the row is filled again.
    if (!HasGiven(record, Uid())) record.mutable_life()->add_uids(Uid());
    const Orvik::DRTeamconfig* row = model.GetClubConfigByType(TeamModel::TeamConfig::LifeReward);
    const std::string reward = row != nullptr ? row->Value() : std::string();
    if (!reward.empty())
    {
        LocalServer::ServerModel::Instance().AddItem(std::string_view(reward), WallClock::UnixMillisecondsNow());
        const std::vector<std::string> pieces = SplitConfigText(reward, ',');
        int32_t itemId = 0, count = 0;
        // A reward of "1,50" gives item 1 and count 50. Both pieces must parse before either is
        // used, because a failed ParseInt can leave a partial number behind.
        if (pieces.size() >= 2 && ParseInt(pieces[0], itemId) && ParseInt(pieces[1], count))
        {
            UserInfoModel::Instance().GetCoinTrack(itemId, 12, count);
            UserInfoModel::Instance().ResAddById(itemId, count);
        }
    }
    const Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* object = engine != nullptr ? engine->Resolve(part) : nullptr;
    auto* help = object != nullptr ? object->GetComponent<TeamChatOtherHelpPrefab>() : nullptr;
    // The row may have gone, or been lent to another record, before the answer.
    const auto* shown = help != nullptr ? object->GetComponentInParent<TeamChatItem>() : nullptr;
    if (shown == nullptr || !object->ActiveInHierarchy() || shown->Record().id() != record.id()) return;
    // The scale is clamped as in SetLifeFill, so a count above the maximum cannot push the fill
    // out of its bar.
    if (Platform::SceneObject* fill = LifeFill(help->HelpSlider))
        fill->GetEngine().Tweens().Scale(fill, {std::clamp(LifeFraction(record), 0.0f, 1.0f), 1.0f, 1.0f}, 0.2f);
    if (reward.empty() || help->HelpBtn == nullptr) return;
    // The reward cell loads on its own time, so the button is looked up again by id when the cell
    // is there.
    const Platform::SceneObjectId button = help->HelpBtn->Object()->Id();
    static ViewHelp loader;
    loader.LoadPrefab(UguiIPrefabName::ItemCommon,
                      [reward, button](Platform::SceneObject* cell)
                      {
                          if (cell == nullptr) return;
                          Platform::Engine* e = Platform::Engine::Current();
                          Platform::SceneObject* target = e != nullptr ? e->Resolve(button) : nullptr;
                          auto* item = cell->GetComponent<ItemCommon>();
                          if (target == nullptr || item == nullptr)
                          {
                              // With no button to rise from, the loaded cell would be left over
                              // without an owner, so it is destroyed.
                              cell->GetEngine().Destroy(cell);
                              return;
                          }
                          // The cell becomes a sibling of the button, not its child, so hiding the
                          // button does not hide the flying reward.
                          cell->SetParent(target->Parent(), false);
                          item->InitItem(reward, true);
                          item->PlayUpAnim(target);
                      });
}

void TeamChatItem::Appear()
{
    PlayRowState(Object(), AppearState);
}

void TeamChatItem::PlayUp(float height, float delay)
{
    auto* rect = Object()->GetComponent<Platform::RectTransform>();
    if (rect == nullptr) return;
    // The list has already put the row in its final place, which is read here as the goal. For a y
    // of -300 and a height of 80 the row starts at -380 and slides back up.
    const Platform::Vector2 to = rect->AnchoredPosition();
    // Moved at once and not by the tween, or the row would stand in its final place during the
    // delay and then jump down.
    rect->SetAnchoredPosition({to.x, to.y - height});
    const Platform::SceneObjectId id = Object()->Id();
    GetEngine()
        .Tweens()
        .Float(to.y - height, to.y, 0.2f,
               [id](float y)
               {
                   // Looked up at each step, since the row can be destroyed while it slides. Only
                   // y is written; x is read afresh.
                   const Platform::Engine* e = Platform::Engine::Current();
                   Platform::SceneObject* o = e ? e->Resolve(id) : nullptr;
                   if (auto* r = o ? o->GetComponent<Platform::RectTransform>() : nullptr)
                       r->SetAnchoredPosition({r->AnchoredPosition().x, y});
               })
        .SetDelay(delay)
        .SetEase(Platform::Ease::OutBack)
        .SetTarget(id); // the list ends it when it places the row elsewhere
}

// Three ways lead to onFinish: at once when there is no animator or helper, at the first timer
// when the close clip is not found running, and otherwise after that clip's duration.
void TeamChatItem::DisappearAnim(std::function<void()> onFinish)
{
    auto* animator = Object()->GetComponent<Platform::Animator>();
    if (animator == nullptr || !uiHelp)
    {
        if (onFinish) onFinish();
        return;
    }
    PlayRowState(Object(), CloseState);
    // The clip's length is read once the state runs, on the next frame.
    const Platform::SceneObjectId id = Object()->Id();
    // The lambda is mutable so that onFinish can be moved on into the second timer.
    uiHelp->SetTimeOut(
        [this, id, onFinish = std::move(onFinish)]() mutable
        {
            float length = 0.0f;
            const Platform::Engine* e = Platform::Engine::Current();
            Platform::SceneObject* row = e != nullptr ? e->Resolve(id) : nullptr;
            if (auto* a = row != nullptr ? row->GetComponent<Platform::Animator>() : nullptr)
                for (const Platform::AnimationInfo& clip : a->GetCurrentClips(0))
                    if (clip.name == CloseState) length = clip.duration;
            if (length <= 0.0f || !uiHelp)
            {
                if (onFinish) onFinish();
                return;
            }
            uiHelp->SetTimeOut(std::move(onFinish), length);
        },
        0.0f);
}

// ---- tab ----

void TeamChat::Init()
{
    TeamChatPrefab::Init();
    // Without the view m_List stays null, and the methods that work on the list test for that.
    if (LoopScrollView == nullptr) return;
    Platform::SceneObject* view = LoopScrollView->Object();
    auto* scroll = view->GetComponent<Platform::ScrollRect>();
    // An existing component is used before one is added, so a second Init on the same object does
    // not stack another scroll view or list on it.
    if (scroll == nullptr) scroll = view->AddComponent<Platform::ScrollRect>();
    if (Platform::SceneObject* content = view->FindDeep("Content")) scroll->SetContent(content->Id());
    m_List = view->GetComponent<UIChatLoopScrollView>();
    if (m_List == nullptr) m_List = view->AddComponent<UIChatLoopScrollView>();
    m_List->m_Direction = e_Direction::Vertical;
    m_List->m_Row = 1;
    m_List->m_Spacing = 0.0f;
    m_List->m_IsShowArrow = false;
    m_List->CellPrefabName = static_cast<int32_t>(UguiIPrefabName::TeamChatItem);
    // Copies of the row template carry no class of their own: each gets its row class once.
    m_List->m_CellInit = [](Platform::SceneObject* cell)
    {
        if (cell != nullptr && cell->GetComponent<TeamChatItem>() == nullptr)
            TemplateRegistry::Instance().Attach(*cell, "TeamChatItem");
    };
}

void TeamChat::Release()
{
    // Comes first, so that the tokens held by the close and send callbacks expire and a late
    // answer returns before it touches the tab.
    m_Lifetime.Reset();
    // Dropped and not run: the list has no need to catch up when the tab goes away.
    m_PendingClose = nullptr;
    // The countdown's tick captures this tab and must not go on after it.
    if (_timer != 0) TimerMgr::Stop(_timer);
    _timer = 0;
    if (uiHelp)
    {
        uiHelp->ClearEvent();
        uiHelp->ClearTimerIntervalCall();
    }
    // The subscriptions were cleared above, so the next InitData has to bind them again even when
    // isInit is false.
    m_Subscribed = false;
    TeamChatPrefab::Release();
}

void TeamChat::InitData(bool isInit)
{
    // The heights have to be in the list before InitLoopScroll shows it.
    RefreshListData();
    // A repeated call with isInit false only redraws the list and the texts; the bindings stay
    // until Release.
    if (isInit || !m_Subscribed)
    {
        const auto bind = [](Platform::Button* button, std::function<void()> action)
        {
            if (button == nullptr) return;
            button->RemoveAllListeners();
            button->AddListener(std::move(action));
        };
        bind(RequestClickBtn, [this] { RequestBtnClick(); });
        bind(NoRequestClickBtn, [this] { RequestBtnClick(); });
        bind(MessageBtn, [this] { MessageBtnClick(); });
        // The send box: its text follows the typing, and the end of an edit sends the line.
        BindInput(
            InputIp, [this](const std::string& text) { InputText = text; },
            [this](const std::string& text) { EndEditor(text); });
        if (uiHelp)
        {
            uiHelp->SubscribeEvent(TeamChatNewMessageEventArgs::EventId, this, &TeamChat::AddNewMessage);
            uiHelp->SubscribeEvent(RefreshTeamChatUIEventArgs::EventId, this, &TeamChat::RefreshUI);
            uiHelp->SubscribeEvent(DeleteTeamChatEventArgs::EventId, this, &TeamChat::DeleteChatItem);
            uiHelp->SubscribeEvent(UpdateTeamChatEventArgs::EventId, this, &TeamChat::UpdateChatItem);
            uiHelp->SubscribeEvent(TeamChatDataRefreshEventArgs::EventId, this, &TeamChat::InitChatData);
        }
        m_Subscribed = true;
    }
    InitLoopScroll();
    InitUI();
    // The window makes the tab on the team data's arrival, so that refresh came before the tab.
    if (TeamModel::Instance().JoinClub()) Show(Loading, false);
}

// Lays the text out in one of the tab's own labels and counts the lines: three lines at 24 give
// 72. Empty text still counts as one line, and a label that is no RichText gives 0.
float TeamChat::Measure(Platform::TextLabel* label, const std::string& text)
{
    auto* rich = dynamic_cast<Platform::RichText*>(label);
    if (rich == nullptr) return 0.0f;
    rich->SetEnableWordWrapping(true);
    rich->SetRichText(text);
    // LineCount is read from the finished layout; without this step it could still belong to the
    // text measured before.
    rich->ForceMeshUpdate(true);
    const float line = Platform::MeasureTextLayout("Ag", rich->FontSize()).y;
    return line * static_cast<float>(std::max(1, rich->LineCount()));
}

// With slot set this is the room the row takes in the list, otherwise the height of its bubble.
// Both come from the same measurement, so they fit each other. Only chat and system lines depend
// on their text; for the other types the measured part is 0.
float TeamChat::GetChatHeight(const ::Message& record, bool slot)
{
    float measured = 0.0f;
    if (record.type() == ::CHAT)
        measured = Measure(SelfChatText, TeamChatRows::MeasureText(record, {}));
    else if (record.type() == ::SYS)
    {
        const std::string key = TeamChatRows::SysTextKey(record.sys().type());
        measured = Measure(SystemText, TeamChatRows::MeasureText(record, key.empty() ? std::string() : Localized(key)));
    }
    return slot ? TeamChatRows::SlotHeight(record.type(), measured)
                : TeamChatRows::BackgroundHeight(record.type(), measured);
}

void TeamChat::RefreshListData()
{
    if (m_List == nullptr) return;
    // A close still waiting names its row by its index among the old heights, so it has to finish
    // before they are thrown away.
    FlushClose();
    // Heights are added in the order of the records, so entry i belongs to record i. Deleting
    // relies on that match.
    m_List->ClearHeight();
    for (const ::Message& record : TeamModel::Instance().GetChatData())
        m_List->AddHeight(GetChatHeight(record, true));
}

void TeamChat::InitLoopScroll()
{
    if (m_List == nullptr) return;
    const int count = static_cast<int>(TeamModel::Instance().GetChatData().size());
    // Both callbacks are set before ShowList, which uses them to fill the rows and to settle the
    // scroll position.
    m_List->Init([this](Platform::SceneObject* cell, int n) { LoopScroll(cell, n); });
    m_List->RegisterShowListFinish([this] { OnShowFinished(); });
    // Starts at the last record, where new messages are added.
    m_List->InitScrollToIdx(count - 1);
    m_List->ShowList(count);
}

void TeamChat::LoopScroll(Platform::SceneObject* cell, int n)
{
    auto& chat = TeamModel::Instance().GetChatData();
    // Rows are counted from 1 here, records from 0: row 1 shows chat[0]. A number outside the chat
    // leaves the cell as it is.
    if (cell == nullptr || n < 1 || n > static_cast<int>(chat.size())) return;
    auto* row = cell->GetComponent<TeamChatItem>();
    if (row == nullptr) return;
    const ::Message& record = chat[static_cast<size_t>(n - 1)];
    row->SetData(record, GetChatHeight(record, false), n);
    // For an added message MoveStartIdx is the row number counted from 1, so with 12 records only
    // row 12 appears.
    if (_animItemData.IsAddAnim && n == _animItemData.MoveStartIdx) row->Appear();
    // After a delete MoveStartIdx is the removed index counted from 0. With index 2 removed, row 3
    // now shows the record that followed it and starts after 0.1 seconds, row 4 after 0.2; rows 1
    // and 2 stay still.
    if (_animItemData.isMoveAnim && _animItemData.MoveStartIdx < n)
        row->PlayUp(_animItemData.MoveHeight, static_cast<float>(n - _animItemData.MoveStartIdx) * 0.1f);
}

void TeamChat::OnShowFinished()
{
    if (m_List == nullptr) return;
    const int count = m_List->MaxCount();
    // A value of -1 means that no position is kept and the list runs to its end. Any other value
    // is the content's y that DeleteChatItem worked out to keep the view steady.
    if (_lastPos != -1.0f)
    {
        if (Platform::SceneObject* content = m_List->Object()->FindDeep("Content"))
            if (auto* rect = content->GetComponent<Platform::RectTransform>()) rect->SetAnchoredPosition({0, _lastPos});
    }
    else if (count > 0)
    {
        // The animated move comes first; half a second later a second move without duration
        // settles on the last row. It asks for the count again, since rows may have come or gone
        // in between.
        m_List->MoveToIndex(count - 1, AnimType::Bottom, 0.1f, Platform::Ease::Linear, 0.0f);
        if (uiHelp)
            uiHelp->SetTimeOut(
                [this]
                {
                    if (m_List != nullptr && m_List->MaxCount() > 0)
                        m_List->MoveToIndex(m_List->MaxCount() - 1, AnimType::Middle, 0.0f, Platform::Ease::Linear,
                                            0.0f);
                },
                0.5f);
    }
    else
        return;
    _deleteIdx = -1;
}

void TeamChat::ClearAnim()
{
    if (!uiHelp) return;
    // The flags stay set for half a second so that rows filled in that time can animate. If they
    // were never cleared, a row scrolled into view later would play the add or delete animation
    // again.
    uiHelp->SetTimeOut(
        [this]
        {
            _animItemData.IsAddAnim = false;
            _animItemData.isMoveAnim = false;
            if (m_List) m_List->SetMovementType(UIChatLoopScrollView::MovementType::Elastic);
        },
        0.5f);
}

void TeamChat::AddNewMessage(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != TeamChatNewMessageEventArgs::EventId || m_List == nullptr) return;
    // A waiting close writes _animItemData, _lastPos and the heights, so it has to run before the
    // lines below set them for the new message.
    FlushClose();
    const int count = static_cast<int>(TeamModel::Instance().GetChatData().size());
    // In order: no distance to move, the new row's number, appear on, slide off.
    _animItemData = {0.0f, count, true, false};
    m_List->SetMovementType(UIChatLoopScrollView::MovementType::Clamped);
    // Makes OnShowFinished go to the end, even if an earlier delete had kept a position.
    _lastPos = -1.0f;
    RefreshListData();
    m_List->ShowList(count);
    ClearAnim();
}

void TeamChat::DeleteChatItem(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != DeleteTeamChatEventArgs::EventId || m_List == nullptr) return;
    // Only one close can wait at a time. An earlier one is completed here, before its pending step
    // would be overwritten.
    FlushClose();
    _deleteIdx = static_cast<const DeleteTeamChatEventArgs&>(e).Index;
    m_List->SetMovementType(UIChatLoopScrollView::MovementType::Clamped);
    const int idx = _deleteIdx;
    // Without a cell for this index there is nothing to animate, and the code after the block
    // removes the row at once.
    Platform::SceneObject* cell = m_List->GetObjByIndex(idx);
    if (auto* row = cell != nullptr ? cell->GetComponent<TeamChatItem>() : nullptr)
    {
        // The row closes first; then the rows below slide up into its place.
        const uint32_t seq = ++m_CloseSeq;
        m_PendingClose = [this, idx]
        {
            // Read before RemoveDeletedHeight drops the entry. The value is both the distance the
            // lower rows slide and the correction of the scroll position.
            const float h = m_List->GetItemHeight(idx);
            _animItemData = {h, idx, false, true};
            _lastPos = m_List->GetCurrentHeight();
            // The view moves back only if it starts below the removed row. For a row at 200 with
            // height 80, a position of 500 becomes 420, while 250 lies inside the row and stays.
            if (m_List->GetCurrentHeight() > m_List->GetIndexHeight(idx) + h) _lastPos -= h;
            RemoveDeletedHeight(idx);
            m_List->ShowList(static_cast<int>(TeamModel::Instance().GetChatData().size()));
            ClearAnim();
        };
        // The row's timer can fire after the tab is gone, so the token is tested before the tab is
        // used.
        row->DisappearAnim(
            [this, seq, alive = m_Lifetime.Token()]
            {
                if (!alive.expired()) FinishClose(seq);
            });
        return;
    }
    // Here the correction stops at 0: a position of 50 with a removed height of 80 gives 0 and not
    // -30.
    _lastPos = m_List->GetCurrentHeight();
    // Rows above the removed one stay where they were on screen.
    if (m_List->GetIndexHeight(idx) < _lastPos) _lastPos = std::max(0.0f, _lastPos - m_List->GetItemHeight(idx));
    RemoveDeletedHeight(idx);
    m_List->ShowList(static_cast<int>(TeamModel::Instance().GetChatData().size()));
}

void TeamChat::RemoveDeletedHeight(int idx)
{
    if (m_List == nullptr) return;
    // Takes a height out only while the list has more of them than there are records. If a message
    // arrives during a close, 5 heights meet 5 records again; nothing is removed here, and
    // RefreshListData rebuilds them all afterwards.
    if (m_List->HeightCount() > static_cast<int>(TeamModel::Instance().GetChatData().size()))
        m_List->RemoveItemHeight(idx);
}

void TeamChat::FinishClose(uint32_t seq)
{
    // A callback from an earlier close carries an older number and must not run the step of a
    // later one.
    if (seq != m_CloseSeq || !m_PendingClose || m_List == nullptr) return;
    // Moved out and cleared before it runs, so the step runs once and a call made from inside it
    // finds nothing pending.
    std::function<void()> rest = std::move(m_PendingClose);
    m_PendingClose = nullptr;
    rest();
}

void TeamChat::FlushClose()
{
    // The current number passes the check, so a waiting step runs now. When the animation ends
    // later, its own callback finds nothing left to do.
    FinishClose(m_CloseSeq);
}

void TeamChat::UpdateChatItem(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != UpdateTeamChatEventArgs::EventId || m_List == nullptr) return;
    const int index = static_cast<const UpdateTeamChatEventArgs&>(e).Index;
    auto& chat = TeamModel::Instance().GetChatData();
    // The event carries an index counted from 0, which may no longer fit the chat.
    if (index < 0 || index >= static_cast<int>(chat.size())) return;
    Platform::SceneObject* cell = m_List->GetObjByIndex(index);
    // Fills the row again but leaves its height in the list alone, which suits changes such as a
    // life count that do not alter the text's length. A row without a cell is filled from the
    // model when the list next shows it.
    if (auto* row = cell ? cell->GetComponent<TeamChatItem>() : nullptr)
        row->SetData(chat[static_cast<size_t>(index)], GetChatHeight(chat[static_cast<size_t>(index)], false),
                     index + 1);
}

void TeamChat::RefreshUI(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() == RefreshTeamChatUIEventArgs::EventId) InitUI();
}

void TeamChat::InitChatData(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (e.Id() != TeamChatDataRefreshEventArgs::EventId) return;
    // The order is the one InitData uses: heights, then the list, then the texts. The loading
    // cover goes last, when there is something to see.
    RefreshListData();
    InitLoopScroll();
    InitUI();
    Show(Loading, false);
}

void TeamChat::InitUI()
{
    const ::Team& team = TeamModel::Instance().GetSelfTeamData();
    SetRich(TopName, TeamText::EscapeRichText(team.name()));
    if (TopBadge != nullptr && uiHelp && !team.icon().empty())
        uiHelp->LoadSprite("Assets/GameMain/Sprites/ClubBadge/" + team.icon() + ".png", TopBadge, {}, true);
    SetText(RequestTextInfo, Localized("Team.Button.Request"));
    SetText(NoRequestTextInfo, Localized("Team.Button.Request"));
    SetText(MessageTextInfo, Localized("Team.Button.Message"));
    // These are the seconds left until the next request is allowed. The method of the same name in
    // EnergyBagModel returns the moment of the last request instead.
    const int64_t left = TeamModel::Instance().GetLastRequestTime();
    if (RequestBtn != nullptr)
    {
        const float s = left < 1 ? 1.0f : 0.9f;
        RequestBtn->Object()->SetLocalScale({s, s, s});
    }
    Show(NoRequest, left > 0);
    if (left < 1) return;
    // InitUI runs again on each refresh, and without this stop a second timer would tick beside
    // the first.
    if (_timer != 0) TimerMgr::Stop(_timer);
    const auto tick = [this]
    {
        const int64_t now = TeamModel::Instance().GetLastRequestTime();
        if (now > 0)
        {
            SetText(RequestTime, UIUtils::CountdownRule(now));
            return;
        }
        // Stopped and cleared before InitUI runs, so no old timer id is left behind. With no time
        // left, InitUI puts the buttons back and returns before it starts another countdown.
        if (_timer != 0) TimerMgr::Stop(_timer);
        _timer = 0;
        InitUI();
    };
    // The first tick runs at once, or the label would show its old text for a second.
    tick();
    // Asked again because the tick above may have found the time used up, and then no timer is
    // wanted.
    if (TeamModel::Instance().GetLastRequestTime() > 0) _timer = TimerMgr::CallInterval(tick, 1.0f, -1, true);
}

void TeamChat::RequestBtnClick()
{
    // Ten or more unclaimed lives block a new request. This test comes before the countdown, so
    // when both apply the player sees Team.Pop_15.
    if (EnergyBag::EnergyBagModel::Instance().GetLiftCount() >= 10)
        return ErrorCodeDesc::Instance().ShowTip("Team.Pop_15");
    if (TeamModel::Instance().GetLastRequestTime() >= 1) return ErrorCodeDesc::Instance().ShowTip("Team.Pop_16");
    TeamModel::Instance().GTeamTrack("requestLives", -1, -1);
    TeamModel::Instance().Life();
    if (Platform::EventComponent* events = Framework::HasEvent()) events->Fire(this, RefreshHelpRedEventArgs::Create());
}

void TeamChat::MessageBtnClick()
{
    Show(InputIp, true);
}

void TeamChat::EndEditor(const std::string& text)
{
    // Leaving the box without typing also ends an edit, so empty text is dropped without a tip.
    if (text.empty()) return;
    // Refused before it is tracked or sent, and the box keeps its text so the player can change
    // it.
    if (SensitiveFilter::HasSensitive(text)) return ErrorCodeDesc::Instance().ShowTip("Team.Pop_14");
    TeamModel::Instance().GTeamTrack("sendMessage", -1, -1);
    // The box empties only when the server took the line; a refused line stays to be edited.
    TeamModel::Instance().MessageSend(text,
                                      [this, alive = m_Lifetime.Token()](const ::Message&)
                                      {
                                          if (alive.expired()) return; // the chat went away first
                                          InputText.clear();
                                          SetInputText(InputIp, "");
                                      });
}
} // namespace Orvik::GameMain::UGUI
