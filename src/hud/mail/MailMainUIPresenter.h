#pragma once
// The mail window: always the first mail of the mailbox, its title, text and attachments,
// and claim / claim-and-next (with attachments) or continue / next (without). It borrows the
// model's list and map and sees every change. A claim flies its attachments only after the
// read succeeded; a failed read keeps the window on the mail and shows an error.

#include "net/protocol/ProtocolRecords.h"
#include "ui/core/PresenterBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
namespace GameMain::UGUI
{
class MailMainUI;
class MailGiftItemPrefab;
} // namespace GameMain::UGUI

class MailMainUIPresenter final : public PresenterBase
{
public:
    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void SetMaskType(Defines::UIMaskType type) override { PresenterBase::SetMaskType(type); }
    void OnClose() override;

    void InitMailUI(const std::string& mailID);
    void CloseBtnClick() { Close(); }
    void ClaimBtnClick();
    void ClaimAndNextClick();
    void ContinueClick();
    void NextClick();

    // The items on show (their count is what a test checks).
    const std::vector<GameMain::UGUI::MailGiftItemPrefab*>& AwardList() const { return m_awardList; }
    bool CanClaim() const { return m_canClaim; }
    static void SetAwardItemData(GameMain::UGUI::MailGiftItemPrefab* mailGift, const Communication::RewardRef& reward,
                                 bool isFly);

private:
    void InitData();
    void InitClick();
    void InitUI();
    void CreateMailGiftItem(const std::vector<Communication::RewardRef>& rewards);
    // The window less trim + spare: its frames shorter, all of it centred (see the definition).
    void FitWindow(float trim, float spare);
    // The height of the mail's text box it does not need: its lines, wrapped as drawn, and a
    // margin above and below.
    float SpareTextRoom(float room) const;
    void CreateGiftPosDic();
    void FlyReward(const std::vector<Communication::RewardRef>& rewards, std::function<void()> action);
    void ClearAwards();
    const Communication::MailRef* Shown() const;
    // Mails of the list whose details are known.
    int ShownMailCount() const;
    // After a read: the next mail, or the window closes when none is left.
    void ShowNextOrClose();
    static std::vector<Communication::RewardRef> RewardsOf(const Communication::MailRef& mail);

    GameMain::UGUI::MailMainUI* uiView = nullptr;
    std::vector<std::string>* m_mailIds = nullptr;
    std::map<std::string, Communication::MailRef>* m_mailDic = nullptr;
    static inline int m_mailIndex = 0;
    std::vector<GameMain::UGUI::MailGiftItemPrefab*> m_awardList;
    std::vector<Platform::SceneObject*> m_flying;
    std::map<int, std::vector<Platform::SceneObject*>> m_giftPosDic;
    // The window's parts as laid out (heights of its two frames, heights of the rest), before
    // FitWindow trims it for a mail.
    std::map<Platform::RectTransform*, Platform::Vector2> m_laidOut;
    float m_textBoxHeight = -1.0f; // the text's box as laid out, kept from the first mail shown
    float m_scalingFactor = 0.5f;
    bool m_canClaim = true;
    bool m_pending = false; // a read is out: every claim waits for it
    bool m_townHidden = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
