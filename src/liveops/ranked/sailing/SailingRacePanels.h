#pragma once
// The race's screens: the join panel (join, or close a race whose time ran out), the race
// panel (one lane per racer, the leader's marker, the claim) and the rules panel. Each closes
// with its work: a late answer after a close finds no panel (a lifetime token).

#include "liveops/ranked/sailing/SailingMatchModel.h"
#include "platform/engine/Tween.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PresenterBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{
struct PropsData;
namespace GameMain::UGUI
{
class SailingRacePreparePanel;
class SailingRacePanel;
class SailingRaceGuidePanel;
class SailingRaceItemPrefab;
} // namespace GameMain::UGUI
class SailingMatchModel;
struct SailingLevelRow;

class SailingRacePreparePanelPresenter final : public PresenterBase
{
public:
    static constexpr float JoinWaitSeconds = 8.0f;

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void CloseBtnClick();
    void PlayOnBtnClick();
    // The 8-second wait for the join answer ran out (the timer's body).
    void JoinTimedOut();
    bool IsStart() const { return _isStart; }
    bool Joining() const { return m_Joining; }

private:
    void Begin(bool ok);
    void EndTrack(bool ok);
    void Track(int code);
    void RefreshSailingTime();

    GameMain::UGUI::SailingRacePreparePanel* uiView = nullptr;
    SailingMatchModel* _sailingMatchModel = nullptr;
    const SailingLevelRow* _drSailingmatch = nullptr;
    bool _isStart = false;
    bool _isOver = false;
    bool m_Joining = false;
    uint64_t cutCoroutine = 0;
    uint64_t m_JoinWait = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class SailingRacePanelPresenter final : public PresenterBase
{
public:
    // One lane as the panel laid it out (for tests and the developer's view).
    struct Lane
    {
        int64_t playerId = 0;
        int beforeScore = 0;
        int nowScore = 0;
        float fromX = 0;
        float toX = 0;
        bool mine = false;
        GameMain::UGUI::SailingRaceItemPrefab* item = nullptr;
        Platform::Tween sail; // invalid when the boat stayed where it was
    };

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void GetReward();
    void DetailsBtnClick();
    void ExitClick();
    const std::vector<Lane>& Lanes() const { return m_Lanes; }
    int LeaderLane() const { return m_Leader; }
    bool ClaimShown() const { return m_ClaimShown; }
    bool Claiming() const { return m_Claiming; }
    // The prize tip's own close is pending (it shows by itself once per level and cycle).
    bool TipClosePending() const { return _timeOut != 0; }
    static constexpr float NameWidth = 100.0f; // of a lane's name-style widget
    // The prize tip beside the finish line: its gap to the line, its least width, the size of its
    // rewards and how far the card's middle hangs under (or over) the trophy, in canvas units.
    static constexpr float TipLineGap = 4.0f;
    static constexpr float TipMinWidth = 100.0f;
    static constexpr float TipItemSize = 0.8f;
    static constexpr float TipDrop = 170.0f;
    // A finished boat's bow past the finish line's far side, and the room between the boat's
    // stern and its claim button, in canvas units: the bow keeps clear of the prize tip's card.
    static constexpr float FinishBow = 2.0f;
    static constexpr float ClaimGap = 8.0f;
    static_assert(FinishBow < TipLineGap);
    static constexpr const char* DefaultPrizePicture = "Assets/GameMain/Sprites/Item/goldBox.png";
    const std::string& PrizePicture() const { return m_PrizePicture; }
    const std::string& PrizeSkin() const { return m_PrizeSkin; }

private:
    void InitPrizeBox();
    void InitList();
    void CloseTip();
    void CloseUI(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void SetItemView(Lane& lane, const std::string& prizePicture);
    struct Finish
    {
        float boatX = 0; // where a finished boat stands
        float claimX = 0;
    };
    Finish FinishOf(const GameMain::UGUI::SailingRaceItemPrefab& item, float endX) const;
    // The finish line's band, on the water; none when the layout has no line.
    Platform::SceneObject* FinishLine() const;
    std::optional<float> LineRightIn(const Platform::SceneObject& in) const;
    void ShowRacer(GameMain::UGUI::SailingRaceItemPrefab& item, const Lane& lane);
    void Reward(bool ok);
    void SendEnd();
    void ShowTip();
    bool PlaceTipBesideTheLine(PropsData& props) const;
    bool Fresh() const;

    GameMain::UGUI::SailingRacePanel* uiView = nullptr;
    SailingMatchModel* _model = nullptr;
    const SailingLevelRow* _curLevelData = nullptr;
    std::vector<Lane> m_Lanes;
    std::vector<Platform::SceneObject*> m_Copies;
    int m_Leader = -1;
    bool m_ClaimShown = false;
    bool m_Claiming = false;
    bool _isOpenEnd = false;
    uint64_t _timeOut = 0; // the prize tip's pending close
    std::optional<SailingPrizeResource> _drUniversalresource;
    int _order = 0; // the panel's drawing order
    std::string m_PrizePicture;
    std::string m_PrizeSkin; // the chest's skin; empty: its own
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class SailingRaceGuidePanelPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

private:
    GameMain::UGUI::SailingRaceGuidePanel* uiView = nullptr;
};

// The race model in the event registry, its pop-up checks, its panels and its town button.
void InstallSailingRace();
// The panel previews: the race's row open (ActivityHelper::OpenForPreview) and a race of the
// first stage; once `joined`, a race of that stage with these streaks (the player first), in
// the server's order (best first), over or running with forty minutes left.
void PrepareSailingRacePreview(const std::vector<int>& scores, bool over, bool joined = true, int stage = 1);
} // namespace Orvik
