#include "liveops/ranked/sailing/SailingRacePanels.h"

#include "config/ErrorCodeDesc.h"
#include "config/datatable/rows/DRHeads.h"
#include "config/datatable/rows/DRNamestyle.h"
#include "frame/asset/AssetUtility.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "frame/timer/TimerMgr.h"
#include "hud/mail/HudPanelHelp.h"
#include "liveops/frame/ActivityMgr.h"
#include "liveops/ranked/sailing/SailingMatchModel.h"
#include "liveops/ranked/sailing/SailingRaceLaneAnim.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/DataTableComponent.h"
#include "player/NameStyleModel.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "ui/ViewHelp.h"
#include "ui/core/PresenterRegistry.h"
#include "ui/core/SafeAssetName.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UGUIComponent.h"
#include "ui/core/UIDepth.h"
#include "ui/core/UIEvents.h"
#include "ui/effect/CommonEffectTool.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/widgets/CommonBoxReward.h"
#include "ui/widgets/TipPanelUIPresenter.h"

#include <algorithm>
#include <charconv>

namespace Orvik
{
using namespace HudPanels;
using GameMain::UGUI::SailingRaceItemPrefab;

namespace
{
SailingMatchModel* RaceModel()
{
    return ActivityMgr::Instance().GetActivityModelByType<SailingMatchModel>(ActivityEnum::SailingMatch);
}

void Tip(const std::string& key)
{
    if (ErrorCodeDesc::HasInstance()) ErrorCodeDesc::Instance().ShowTip(key);
}

void OpenPanel(UIName name, std::any data = {}, std::function<void()> opened = {})
{
    if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenUI(name, UIConfig::UILayer::Panel, std::move(opened), std::move(data));
}

void PublishRefresh()
{
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(nullptr, RefreshSailingRaceBtnStateEventArgs::Create());
}

float LocalX(Platform::Component* c)
{
    return c != nullptr && c->Object() != nullptr ? c->Object()->LocalPosition().x : 0.0f;
}

// The head picture of a racer's head id: the first Heads row of that head; none without one
// (the template's picture stays) or for a name that is not plain.
std::string HeadPicture(const std::string& head)
{
    if (!IsSafeAssetName(head)) return {};
    Platform::DataTableComponent* store = Framework::HasDataTable();
    const auto* table = store ? store->GetDataTable<DRHeads>() : nullptr;
    if (table == nullptr) return {};
    for (const DRHeads* row : table->GetAllDataRows())
    {
        if (row->Head() != head) continue;
        if (row->Description().empty()) return "Assets/GameMain/Sprites/Avatar/" + head + ".png";
        if (!IsSafeAssetName(row->Description())) return {};
        return "Assets/GameMain/Sprites/SmallRole/" + row->Description() + ".png";
    }
    return {};
}

// The player's own lane shows the player's name, head, frame and name style; they are kept on
// the record's row, so the next opening's snapshot carries them too.
void FillOwnRow(Communication::RankUserDataRef& row)
{
    const UserInfoModel& user = UserInfoModel::Instance();
    const NameStyleModel& styles = NameStyleModel::Instance();
    row.Name = GameMain::UGUI::OwnDisplayName();
    row.Head = user.Head;
    const DRNamestyle* frame = styles.GetFrameDRNamestyle();
    row.AvatarFrame = frame != nullptr ? std::to_string(frame->ItemId()) : std::string();
    const DRNamestyle* font = styles.GetNameStyleDRNamestyle();
    row.AvatarFont = font != nullptr ? std::to_string(font->ItemId()) : std::string();
}

// The identity widgets are made at their own size: scaled down to the slot the lane gives them.
void FitToSlot(Platform::Component* widget, Platform::Component* natural)
{
    if (widget == nullptr || natural == nullptr) return;
    auto* slot = widget->Object()->GetComponent<Platform::RectTransform>();
    auto* own = natural->Object()->GetComponent<Platform::RectTransform>();
    if (slot == nullptr || own == nullptr || own->Size().x <= 0.0f || own->Size().y <= 0.0f) return;
    const float fit = std::min({1.0f, slot->Size().x / own->Size().x, slot->Size().y / own->Size().y});
    widget->Object()->SetLocalScale({fit, fit, 1.0f});
}

int32_t ItemIdOf(const std::optional<std::string>& text)
{
    int32_t value = 0;
    if (!text || text->empty()) return 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    return ec == std::errc() && end == text->data() + text->size() ? value : 0;
}

// The prize tip opens by itself once the boats have sailed, and closes a few seconds later.
constexpr float TipOpensAfter = SailingRaceLaneAnim::SailDelay + SailingRaceLaneAnim::SailSeconds + 0.1f;
constexpr float TipShownFor = 3.0f;

// Gives a node a drawing order of its own: as a canvas of its own (ui) over the panel's, or as
// the sorting order of the renderers under it.
void SetDepth(Platform::Component* node, int order, bool ui)
{
    if (node != nullptr) UIDepth::GiveOwnOrder(node->Object(), order, ui);
}
} // namespace

// ---- join panel

void SailingRacePreparePanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::SailingRacePreparePanel*>(view);
}

void SailingRacePreparePanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    _sailingMatchModel = RaceModel();
    if (_sailingMatchModel == nullptr)
    {
        Platform::Log::Error("SailingRacePreparePanel: the event registry holds no race model");
        return;
    }
    _drSailingmatch = _sailingMatchModel->GetCurLevelData();
    _isStart = _sailingMatchModel->GetCureenState() == SailingMatchState::NoStart;
    if (uiView != nullptr)
    {
        OnClick(uiView->CloseBtn, [this] { CloseBtnClick(); });
        OnClick(uiView->PlayOnBtn, [this] { PlayOnBtnClick(); });
        SetText(uiView->btnText, Localized("General.Button.Start"));
        if (_drSailingmatch != nullptr)
        {
            if (!_drSailingmatch->Title_language.empty())
                SetText(uiView->Title, Localized(_drSailingmatch->Title_language));
            if (!_drSailingmatch->Description_language.empty())
                SetText(uiView->Tip, Localized(_drSailingmatch->Description_language));
            if (IsSafeAssetName(_drSailingmatch->Picresource) && UIHelp)
                UIHelp->LoadSprite("Assets/GameMain/UI/UguiSprite/CompetitiveStreak/" + _drSailingmatch->Picresource +
                                       ".png",
                                   uiView->PrepareImg, {}, true);
        }
        Show(uiView->LoadingMask, false);
        if (!_isStart)
        {
            SetText(uiView->Tip, Localized("Sailing.Race.Tip_5_3"));
            SetText(uiView->btnText, Localized("Settings.Button.Continue"));
        }
    }
    RefreshSailingTime();
    // The closing form ends the race that ran out on the server at once.
    if (!_isStart)
    {
        std::weak_ptr<bool> alive = m_Alive;
        _sailingMatchModel->WinStreakEnd(
            [this, alive](bool ok)
            {
                if (!alive.expired()) EndTrack(ok);
            });
    }
}

void SailingRacePreparePanelPresenter::RefreshSailingTime()
{
    if (!UIHelp || _sailingMatchModel == nullptr) return;
    if (cutCoroutine != 0) TimerMgr::Stop(cutCoroutine);
    cutCoroutine = UIHelp->AddIntervalCall(
        [this]
        {
            const auto [text, state] = _sailingMatchModel->GetShowText();
            if (uiView != nullptr) SetText(uiView->Time, text);
            if (text == Localized("General.Event.Finish"))
            {
                _isOver = true;
                if (cutCoroutine != 0) TimerMgr::Stop(cutCoroutine);
                cutCoroutine = 0;
            }
        },
        1.0f, -1, true, true);
}

void SailingRacePreparePanelPresenter::EndTrack(bool ok)
{
    SailingMatchModel& m = *_sailingMatchModel;
    const int rank = m.GetRank();
    const int score = m.GetWinStreakData().Score;
    if (ok) m.GetWinStreakData().Level = 1;
    m.Track("result", {{"g_sailingmatch_result", ok ? 2 : 0},
                       {"g_sailingmatch_period", m.GetWinStreakData().Level},
                       {"g_sailingmatch_ranking", rank},
                       {"g_sailingmatch_quality", score}});
}

void SailingRacePreparePanelPresenter::Track(int code)
{
    if (_sailingMatchModel == nullptr) return;
    _sailingMatchModel->Track(
        "closeIntroduce",
        {{"g_sailingmatch_start", code}, {"g_sailingmatch_period", _drSailingmatch ? _drSailingmatch->Period : 0}});
}

void SailingRacePreparePanelPresenter::CloseBtnClick()
{
    if (_isStart && !m_Joining) Track(0);
    Close();
}

void SailingRacePreparePanelPresenter::PlayOnBtnClick()
{
    if (_sailingMatchModel == nullptr || m_Joining) return;
    const SailingMatchState state = _sailingMatchModel->GetCureenState();
    if ((_sailingMatchModel->IsFinish() && state == SailingMatchState::Finish) || state == SailingMatchState::Close)
        _isOver = true;
    if (_isOver)
    {
        Close();
        Tip("General.Event.Finish_Pop");
        return;
    }
    if (!_isStart)
    {
        Close();
        return;
    }
    m_Joining = true;
    if (uiView != nullptr)
    {
        Show(uiView->PlayOnBtn, false);
        Show(uiView->LoadingMask, true);
    }
    if (UIHelp) m_JoinWait = UIHelp->SetTimeOut([this] { JoinTimedOut(); }, JoinWaitSeconds);
    std::weak_ptr<bool> alive = m_Alive;
    _sailingMatchModel->WinStreakBegin(
        [this, alive](bool ok)
        {
            if (!alive.expired()) Begin(ok);
        });
}

// The wait ran out: the panel says so and closes. The answer, when it comes, is still the
// model's (the race joined on the server shows on the town button), but it opens nothing.
void SailingRacePreparePanelPresenter::JoinTimedOut()
{
    m_JoinWait = 0;
    Track(0);
    Tip("Sailing.Race.Tip_4");
    Close();
}

void SailingRacePreparePanelPresenter::Begin(bool ok)
{
    m_Joining = false;
    if (m_JoinWait != 0) TimerMgr::Stop(m_JoinWait);
    m_JoinWait = 0;
    if (uiView != nullptr) Show(uiView->LoadingMask, false);
    if (!ok)
    {
        Close();
        Track(0);
        Tip("Sailing.Race.Tip_4");
        return;
    }
    Track(1);
    std::weak_ptr<bool> alive = m_Alive;
    SailingMatchModel* model = _sailingMatchModel;
    OpenPanel(UIName::SailingRacePanel, true,
              [this, alive, model]
              {
                  model->Track("openMain", {{"g_sailingmatch_open", 2}});
                  if (!alive.expired()) Close();
              });
}

void SailingRacePreparePanelPresenter::OnClose()
{
    m_Alive = std::make_shared<bool>(true);
    if (m_JoinWait != 0) TimerMgr::Stop(m_JoinWait);
    m_JoinWait = 0;
    cutCoroutine = 0;
    const bool closingForm = !_isStart && _sailingMatchModel != nullptr;
    PresenterBase::OnClose();
    if (closingForm) _sailingMatchModel->Track("closeEnd");
}

// ---- race panel

void SailingRacePanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::SailingRacePanel*>(view);
}

bool SailingRacePanelPresenter::Fresh() const
{
    const bool* fresh = std::any_cast<bool>(&userData);
    return fresh != nullptr && *fresh;
}

void SailingRacePanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    _model = RaceModel();
    if (_model == nullptr)
    {
        Platform::Log::Error("SailingRacePanel: the event registry holds no race model");
        return;
    }
    _curLevelData = _model->GetCurLevelData();
    if (uiView != nullptr)
    {
        OnClick(uiView->DetailsBtn, [this] { DetailsBtnClick(); });
        OnClick(uiView->Exit, [this] { ExitClick(); });
        if (Platform::SceneObject* root = uiView->GetObject())
            if (const auto* depth = root->GetComponent<UIDepth>()) _order = depth->order;
        // The water (with the lanes) above the panel's backdrop, the upper layer above both.
        SetDepth(uiView->Water, _order + 1, true);
        SetDepth(uiView->UpObj, _order + 2, true);
        // The finish line's band lies on the water: over the lanes' ropes and wake, under a boat
        // that crosses it.
        UIDepth::GiveOwnOrder(FinishLine(), _order + 2, false);
    }
    const Communication::WinStreakDataRef& cur = _model->GetWinStreakData();
    InitPrizeBox();
    if (_curLevelData != nullptr && uiView != nullptr)
    {
        SetText(uiView->Title, Localized(_curLevelData->Match_title_language));
        if (cur.Over == 1)
            SetText(uiView->TextMatchTip,
                    Localized(cur.Score == cur.MaxScore ? "Sailing.Race.Tip_5_1" : "Sailing.Race.Tip_5_2"));
        else
            SetText(uiView->TextMatchTip, Localized(_curLevelData->Match_tip_language));
    }
    if (UIHelp)
        UIHelp->AddIntervalCall(
            [this]
            {
                if (!_isOpenEnd && uiView != nullptr) SetText(uiView->Time, _model->GetShowText().first);
            },
            1.0f, -1, true, true);
    InitList();
    // The prize tip shows by itself once per race level, cycle and player, placed once the boats
    // stand where they stay.
    if (PlayerSettingComponent* s = Framework::HasPlayerSetting())
    {
        const std::string key = "SailingMatchShowTip_" + std::to_string(cur.Level) + "_" +
                                std::to_string(_model->GetActiivityCycle()) + "_" +
                                std::to_string(UserInfoModel::Instance().Uid);
        if (!s->HasSetting(key))
        {
            s->SetInt(key, 0);
            s->Save();
            if (UIHelp)
            {
                UIHelp->SetTimeOut([this] { ShowTip(); }, TipOpensAfter);
                _timeOut = UIHelp->SetTimeOut(
                    [this]
                    {
                        _timeOut = 0;
                        CloseTip();
                    },
                    TipOpensAfter + TipShownFor);
            }
        }
    }
    // A tip closed by any other means cancels its pending close, so a later tip stays.
    if (UIHelp) UIHelp->SubscribeEvent(UGUICloseEventArgs::EventId, this, &SailingRacePanelPresenter::CloseUI);
    SendEnd();
}

// The prize box of the race level comes from its resource row; a level without one (or with a
// picture name that is not a plain name) keeps the layout's gold box and the chest's own skin.
void SailingRacePanelPresenter::InitPrizeBox()
{
    m_PrizePicture = DefaultPrizePicture;
    m_PrizeSkin.clear();
    _drUniversalresource.reset();
    if (_curLevelData == nullptr) return;
    _drUniversalresource = SailingMatchModel::GetUniversalresource(_curLevelData->Reward_type);
    if (!_drUniversalresource)
    {
        Platform::Log::Error("SailingRacePanel: no prize resource {0} for race level {1}", _curLevelData->Reward_type,
                             _curLevelData->Period);
        return;
    }
    if (IsSafeAssetName(_drUniversalresource->Picresource))
        m_PrizePicture = "Assets/GameMain/Sprites/Item/" + _drUniversalresource->Picresource + ".png";
    else
        Platform::Log::Error("SailingRacePanel: prize picture \"{0}\" is not a plain name",
                             _drUniversalresource->Picresource);
    m_PrizeSkin = _drUniversalresource->Spinesource;
    if (UIHelp && uiView != nullptr && uiView->Box != nullptr)
        UIHelp->LoadSprite(m_PrizePicture, uiView->Box, {}, true);
}

void SailingRacePanelPresenter::InitList()
{
    m_Lanes.clear();
    m_Leader = -1;
    m_ClaimShown = false;
    if (_curLevelData == nullptr) return;
    const SailingLineup::Rows now = _model->GetCurData();
    const SailingLineup::Rows& before = _model->GetBeforeData();
    // No more lanes than racers: a short line-up shows what it has.
    const size_t lanes = std::min<size_t>(static_cast<size_t>(std::max(_curLevelData->People, 0)), now.size());
    if (lanes != now.size() || static_cast<int>(now.size()) != _curLevelData->People)
        Platform::Log::Warning("SailingRacePanel: {0} racers for a race of {1}", now.size(), _curLevelData->People);
    const int64_t uid = UserInfoModel::Instance().Uid;
    for (size_t i = 0; i < lanes; ++i)
    {
        Lane lane;
        lane.playerId = now[i].PlayerId;
        lane.nowScore = now[i].Score;
        // The snapshot row of the same racer, by id; a racer new to it starts on the line.
        const Communication::RankUserDataRef* was = SailingLineup::FindById(before, now[i].PlayerId);
        lane.beforeScore = was != nullptr ? was->Score : 0;
        lane.mine = now[i].PlayerId == uid;
        m_Lanes.push_back(lane);
    }
    const SailingLineup::Rows shown(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(lanes));
    m_Leader = SailingLineup::LeaderIndex(shown);
    if (m_Leader < 0)
        for (size_t i = 0; i < m_Lanes.size(); ++i)
            if (m_Lanes[i].mine) m_Leader = static_cast<int>(i);
    for (Lane& lane : m_Lanes)
        SetItemView(lane, m_PrizePicture);
    _model->SetBeforeStreakData();
    if (m_Leader < 0) return;
    const Lane& leader = m_Lanes[static_cast<size_t>(m_Leader)];
    const int target = _curLevelData->Level;
    SailingRaceItemPrefab* item = leader.item;
    const bool alreadyFinished = leader.beforeScore == leader.nowScore && leader.nowScore == target;
    if (item != nullptr)
    {
        Show(item->First, !alreadyFinished);
        OnClick(item->First, [this] { ShowTip(); });
        if (_model->GetCureenState() == SailingMatchState::End && leader.nowScore == target)
            Show(item->YellowBtn, true);
    }
    if (leader.mine)
    {
        if (item != nullptr) Show(item->YellowBtn, false);
        m_ClaimShown = _model->GetWinStreakData().Score >= target;
        if (item != nullptr) Show(item->GreenBtn, m_ClaimShown);
    }
}

void SailingRacePanelPresenter::SetItemView(Lane& lane, const std::string& prizePicture)
{
    const int target = _curLevelData->Level;
    if (uiView == nullptr || uiView->RaceItem == nullptr || uiView->Content == nullptr) return;
    Platform::Engine& engine = uiView->Content->Object()->GetEngine();
    Platform::SceneObject* copy = engine.Instantiate(*uiView->RaceItem->Object(), uiView->Content->Object(), false);
    copy->SetActive(true);
    m_Copies.push_back(copy);
    auto* item = dynamic_cast<SailingRaceItemPrefab*>(TemplateRegistry::Instance().Attach(*copy, "SailingRaceItem"));
    if (item == nullptr) item = copy->GetComponent<SailingRaceItemPrefab>();
    if (item == nullptr) return;
    item->Init();
    lane.item = item;
    Show(item->WaterFlow, false);
    SetText(item->TextInfo, Localized("General.Botton.Claim"));
    const float startX = LocalX(item->StartPosition);
    const float endX = LocalX(item->EndPosition);
    const Finish finish = FinishOf(*item, endX);
    auto place = [&](int score)
    { return target > 0 && score >= target ? finish.boatX : SailingLineup::BoatX(startX, endX, target, score); };
    lane.fromX = place(lane.beforeScore);
    lane.toX = place(lane.nowScore);
    SailingRaceLaneAnim::Course course;
    course.fromX = lane.fromX;
    course.toX = lane.toX;
    course.endX = endX;
    course.claimX = finish.claimX;
    course.moved = lane.beforeScore != lane.nowScore;
    course.finishes = target > 0 && lane.nowScore >= target;
    lane.sail = SailingRaceLaneAnim::Sail(*item, course);
    SetDepth(item->IdleWater, _order + 1, false);
    SetDepth(item->WaterFlow, _order + 1, false);
    SetDepth(item->boat, _order + 4, false);
    // The boat is a picture drawn above the lane; it lets taps through to what lies under it.
    if (item->boat != nullptr) item->boat->SetRaycastTarget(false);
    ShowRacer(*item, lane);
    if (UIHelp)
    {
        UIHelp->LoadSprite(prizePicture, lane.mine ? item->GreenCalimBox : item->YellowCalimBox, {}, true);
        static const char* const BoatStrings[] = {"Assets/GameMain/UI/UguiSprite/CompetitiveStreak/Level1.png",
                                                  "Assets/GameMain/UI/UguiSprite/CompetitiveStreak/Level1Red.png",
                                                  "Assets/GameMain/UI/UguiSprite/CompetitiveStreak/Level2.png",
                                                  "Assets/GameMain/UI/UguiSprite/CompetitiveStreak/Level2Red.png",
                                                  "Assets/GameMain/UI/UguiSprite/CompetitiveStreak/Level3.png",
                                                  "Assets/GameMain/UI/UguiSprite/CompetitiveStreak/Level3Red.png"};
        UIHelp->LoadSprite(BoatStrings[SailingLineup::BoatPicture(_curLevelData->Period, lane.mine)], item->boat, {},
                           true);
    }
    if (lane.mine) OnClick(item->ClickBtn, [this] { GetReward(); });
    Show(item->Tip, lane.nowScore != 0);
    SetText(item->TipNum, std::to_string(lane.nowScore));
    // The streak mark over the finish line's band, as its boat is; under the boat. Once shown,
    // so its picture and number take the order.
    SetDepth(item->Tip, _order + 3, false);
}

Platform::SceneObject* SailingRacePanelPresenter::FinishLine() const
{
    return uiView != nullptr && uiView->Water != nullptr ? uiView->Water->Object()->Find("destination") : nullptr;
}

// The finish line's far edge, in the space of `in`; none when the layout has no line.
std::optional<float> SailingRacePanelPresenter::LineRightIn(const Platform::SceneObject& in) const
{
    Platform::SceneObject* line = FinishLine();
    const auto* rect = line != nullptr ? line->GetComponent<Platform::RectTransform>() : nullptr;
    if (rect == nullptr) return std::nullopt;
    return in.InverseTransformPoint(rect->WorldCorners()[2]).x;
}

// A finished boat stops with its bow just over the finish line, short of the trophy beyond it
// and of the prize tip's card, so it stands whole on the screen; its claim waits in the lane
// just behind it. Both in the lane's own units. Without a line in the layout the boat stops
// at the course's end.
SailingRacePanelPresenter::Finish SailingRacePanelPresenter::FinishOf(const SailingRaceItemPrefab& item,
                                                                      float endX) const
{
    const auto width = [](const Platform::RectTransform* r) { return r != nullptr ? r->Size().x : 0.0f; };
    const float boat = width(item.Move);
    const std::optional<float> lineRight = item.Object() != nullptr ? LineRightIn(*item.Object()) : std::nullopt;
    Finish finish;
    if (lineRight)
        finish.boatX = *lineRight + FinishBow - boat / 2;
    else
    {
        Platform::Log::Error("SailingRacePanel: no finish line; a finished boat stops at the course's end");
        finish.boatX = endX;
    }
    finish.claimX = finish.boatX - boat / 2 - ClaimGap - width(item.GreenBtn) / 2;
    return finish;
}

// Who sails the lane: head picture, name, and the name style and head frame of the racer.
void SailingRacePanelPresenter::ShowRacer(SailingRaceItemPrefab& item, const Lane& lane)
{
    Communication::WinStreakDataRef& cur = _model->GetWinStreakData();
    Communication::RankUserDataRef* row = nullptr;
    if (cur.Data && cur.Data->Data)
        for (auto& r : *cur.Data->Data)
            if (r && r->PlayerId == lane.playerId)
            {
                row = &*r;
                break;
            }
    if (row == nullptr) return;
    if (lane.mine) FillOwnRow(*row);
    const std::string head = HeadPicture(row->Head.value_or(""));
    if (!head.empty() && UIHelp) UIHelp->LoadSprite(head, item.HeadIcon, {}, true);
    SetText(item.Name, row->Name.value_or(""));
    // A framed racer's name and its backdrop draw above the boats. They take renderer orders
    // inside the water's canvas: the engine stand-in draws a canvas's contents from the screen
    // centre, so a canvas of their own would move them off their lane.
    if (NameStyleModel::GetIsNameStyleFrameItem(ItemIdOf(row->AvatarFrame)))
    {
        SetDepth(item.CommonNameStyle, _order + 7, false);
        SetDepth(item.nameBg, _order + 6, false);
    }
    sNameStyleStruct info = NameStyleModel::RankUserDataRefToNameStyleStruct(*row, NameWidth);
    info.badgeId.clear();
    if (auto* style = dynamic_cast<GameMain::UGUI::CommonNameStyle*>(item.CommonNameStyle))
    {
        Show(item.Name, false); // the widget draws the name
        // Fitted by its name, not its badge's room (the badge is emptied): the name keeps its size.
        FitToSlot(style, style->NameNormal);
        style->SetNameStyleData(info);
    }
    if (auto* frame = dynamic_cast<GameMain::UGUI::CommonHeadFrame*>(item.CommonHeadFrame))
    {
        FitToSlot(frame, frame->HeadFrame);
        frame->SetNameStyleData(info);
    }
}

void SailingRacePanelPresenter::SendEnd()
{
    const Communication::WinStreakDataRef& cur = _model->GetWinStreakData();
    if (cur.Over != 1 || cur.Score == cur.MaxScore || !Fresh()) return;
    const int rank = _model->GetRank();
    const int score = cur.Score;
    const int level = cur.Level;
    std::weak_ptr<bool> alive = m_Alive;
    SailingMatchModel* model = _model;
    model->WinStreakEnd(
        [this, alive, model, rank, score, level](bool ok)
        {
            model->Track("result", {{"g_sailingmatch_result", ok ? 2 : 0},
                                    {"g_sailingmatch_period", level},
                                    {"g_sailingmatch_ranking", rank},
                                    {"g_sailingmatch_quality", score}});
            if (!alive.expired()) _isOpenEnd = ok;
        });
}

void SailingRacePanelPresenter::ShowTip()
{
    if (_curLevelData == nullptr) return;
    PropsData props;
    for (const SingleArrayItemInfoRef& cell : _curLevelData->Rewards)
        props.AddProps(cell.itemId, cell.num, cell.second);
    const int n = static_cast<int>(_curLevelData->Rewards.size());
    const bool grid = n > 4;
    props.edge = Edge::Right;
    props.IsGrid = grid;
    if (m_Leader >= 0 && m_Lanes[static_cast<size_t>(m_Leader)].item != nullptr)
        if (Platform::Button* first = m_Lanes[static_cast<size_t>(m_Leader)].item->First)
            props.TargetPos = props.centerPos = first->Object()->Position();
    // The leader's lane and the player's own stay in sight around the tip where they can; where
    // they leave no room, it lies over the open lanes by the trophy.
    for (size_t i = 0; i < m_Lanes.size(); ++i)
        if ((static_cast<int>(i) == m_Leader || m_Lanes[i].mine) && m_Lanes[i].item != nullptr)
            props.KeepInSight.push_back(m_Lanes[i].item->Object()->Id());
    // The header's subtitle and time, on their plates, and its prize are never covered.
    if (uiView != nullptr)
    {
        for (const Platform::TextLabel* label : {uiView->TextMatchTip, uiView->Time})
            if (label != nullptr && label->Object()->Parent() != nullptr)
                props.KeepClear.push_back(label->Object()->Parent()->Id());
        if (uiView->Box != nullptr) props.KeepClear.push_back(uiView->Box->Object()->Id());
    }
    props.Content = "Sailing.Race.Tip_3";
    props.PinOffset = 0;
    props.ItemSpace = 10.0f;
    if (!PlaceTipBesideTheLine(props))
    {
        const int m = grid ? n / 2 : n;
        props.Offset = {0, grid ? -150.0f : -110.0f, 0};
        props.BottomOffset = {0, grid ? 220.0f : 180.0f, 0};
        props.Width = 300;
        props.PinOffset = -40;
        props.ItemSpace = m < 4 ? 20.0f : 10.0f;
    }
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->OpenUI(UIName::TipPanelUI, UIConfig::UILayer::Tips, {}, props);
}

// The card hangs from the trophy into the room between the finish line and the screen's right
// edge, its rewards one over another: the lanes, their ends and the line stay in sight. Both
// canvases scale alike, so the race's canvas units are the card's. False where the layout gives
// no line or no room (the card then stands by the trophy as any tip does).
bool SailingRacePanelPresenter::PlaceTipBesideTheLine(PropsData& props) const
{
    if (uiView == nullptr || uiView->UpObj == nullptr || m_Leader < 0) return false;
    const SailingRaceItemPrefab* leader = m_Lanes[static_cast<size_t>(m_Leader)].item;
    Platform::SceneObject* up = uiView->UpObj->Object();
    const std::optional<float> lineRight = LineRightIn(*up);
    if (leader == nullptr || leader->First == nullptr || !lineRight)
    {
        Platform::Log::Error("SailingRacePanel: no finish line or trophy to hang the prize tip by");
        return false;
    }
    const float trophy = up->InverseTransformPoint(leader->First->Object()->Position()).x;
    const float screenRight = uiView->UpObj->Size().x * (1.0f - uiView->UpObj->Pivot().x);
    const float left = *lineRight + TipLineGap;
    const float width = screenRight - TipPanelUIPresenter::ScreenMargin - left;
    // The pointer keeps clear of the card's corners: the trophy must stand that far inside.
    if (width < TipMinWidth || trophy < left + TipPanelUIPresenter::PointerInset ||
        trophy > left + width - TipPanelUIPresenter::PointerInset)
        return false;
    const float shift = left + width - trophy; // the card is anchored by its right edge
    props.Width = width;
    props.IsGrid = props.PropsItems.size() > 1;
    props.ItemSize = TipItemSize;
    props.Offset = {shift, -TipDrop, 0};
    props.BottomOffset = {shift, TipDrop, 0};
    return true;
}

void SailingRacePanelPresenter::CloseTip()
{
    if (UGUIComponent* ui = Framework::HasUGUI()) ui->Close(UIName::TipPanelUI);
}

void SailingRacePanelPresenter::CloseUI(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (static_cast<const UGUICloseEventArgs&>(e).uiName != UIName::TipPanelUI || _timeOut == 0) return;
    TimerMgr::Stop(_timeOut);
    _timeOut = 0;
}

void SailingRacePanelPresenter::GetReward()
{
    if (_model == nullptr || m_Claiming) return;
    const Communication::WinStreakDataRef& cur = _model->GetWinStreakData();
    const int period = _curLevelData ? _curLevelData->Period : 0;
    if (!Fresh())
    {
        // Standings not fresh: the claim waits for a view of the server's.
        _model->Track("result", {{"g_sailingmatch_result", 0},
                                 {"g_sailingmatch_period", period},
                                 {"g_sailingmatch_ranking", _model->GetRank()},
                                 {"g_sailingmatch_quality", cur.Score}});
        Close();
        Tip("Sailing.Race.Tip_7");
        return;
    }
    m_Claiming = true;
    if (uiView != nullptr && uiView->Loading != nullptr) Show(uiView->Loading, true);
    std::weak_ptr<bool> alive = m_Alive;
    _model->WinStreakReward(
        [this, alive](bool ok)
        {
            if (!alive.expired()) Reward(ok);
        });
}

void SailingRacePanelPresenter::Reward(bool ok)
{
    m_Claiming = false;
    const int period = _curLevelData ? _curLevelData->Period : 0;
    _model->Track("result", {{"g_sailingmatch_result", ok ? 1 : 0},
                             {"g_sailingmatch_period", period},
                             {"g_sailingmatch_ranking", _model->GetRank()},
                             {"g_sailingmatch_quality", _model->GetWinStreakData().Score}});
    if (uiView != nullptr && uiView->Loading != nullptr) Show(uiView->Loading, false);
    if (!ok)
    {
        Tip("Sailing.Race.Tip_7");
        Close();
        return;
    }
    CommonAwardData award;
    if (_curLevelData != nullptr) award.RewardList = _curLevelData->Rewards;
    award.SpinePath = AssetUtility::GetPrefabAsset("MasterChefBox", "MasterChef");
    award.SkinName = m_PrizeSkin;
    award.SmallScale = {0.2f, 0.2f, 0.2f};
    award.AnimType = PlayAnimType::SmallToLarge;
    // The chest lands on the player's own prize box.
    for (const Lane& lane : m_Lanes)
        if (lane.mine && lane.item != nullptr && lane.item->GreenCalimBox != nullptr)
            award.TargetPos = lane.item->GreenCalimBox->Object()->Position();
    SailingMatchModel* model = _model;
    award.CloseAction = [model]
    {
        const SailingMatchState s = model->GetCureenState();
        if (s != SailingMatchState::Finish && s != SailingMatchState::Close)
            OpenPanel(UIName::SailingRacePreparePanel, {},
                      [model] {
                          model->Track("openIntroduce", {{"g_sailingmatch_open", 2}});
                      });
        PublishRefresh();
    };
    std::weak_ptr<bool> alive = m_Alive;
    OpenPanel(UIName::CommonReward, award,
              [this, alive]
              {
                  if (!alive.expired() && UIHelp) UIHelp->SetTimeOut([this] { Close(); }, 0.02f);
              });
}

void SailingRacePanelPresenter::DetailsBtnClick()
{
    SailingMatchModel* model = _model;
    OpenPanel(UIName::SailingRaceGuidePanel, {},
              [model]
              {
                  if (model) model->Track("openRule");
              });
}

void SailingRacePanelPresenter::ExitClick()
{
    Close();
}

void SailingRacePanelPresenter::OnClose()
{
    m_Alive = std::make_shared<bool>(true);
    _timeOut = 0; // released with the screen's timers
    for (Lane& lane : m_Lanes)
        lane.sail.Kill();
    m_Lanes.clear();
    PresenterBase::OnClose();
    if (_model) _model->Track("closeMain");
    PublishRefresh();
}

// ---- rules panel

void SailingRaceGuidePanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    uiView = dynamic_cast<GameMain::UGUI::SailingRaceGuidePanel*>(view);
}

void SailingRaceGuidePanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (uiView == nullptr) return;
    OnClick(uiView->CloseBtn, [this] { Close(); });
    SetText(uiView->title, Localized("Sailing.Race.Title_1"));
    SetText(uiView->titleSG, Localized("Sailing.Race.Title_1"));
    CommonEffectTool::PlayTextShiny(dynamic_cast<Platform::RichText*>(uiView->titleSG));
    SetText(uiView->Text1, Localized("Sailing.Race.Guide_4"));
    SetText(uiView->Text2, Localized("Sailing.Race.Guide_3"));
    SetText(uiView->Text3, Localized("Sailing.Race.Guide_2"));
    Wire(uiView->OkBtn, Localized("Task.Guide4"), [this] { Close(); });
    SetText(uiView->Desc, Localized("Sailing.Race.Guide_5"));
}

void SailingRaceGuidePanelPresenter::OnClose()
{
    PresenterBase::OnClose();
    if (SailingMatchModel* model = RaceModel()) model->Track("closeRule");
}
} // namespace Orvik
