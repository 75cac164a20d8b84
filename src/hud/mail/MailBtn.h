#pragma once
// The town's mail button (right column): shown while at least one mail with details is
// known, with that count on its red dot; a click opens the mail window. The town screen owns
// the binder and calls Init when its view is built and Release when it goes.

#include "platform/framework/EventComponent.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Orvik
{
class MailModel;
namespace GameMain::UGUI
{
class MailBtnPrefab;
}

// What the button shows: the town screen may read it without a binder.
struct MailBtnDot
{
    bool shown = false; // the button and its red dot
    int count = 0;      // mails with details
};
MailBtnDot GetMailBtnDot(const MailModel& model);

class MailBtn
{
public:
    // binder: borrowed from the town screen until Release. openWindow: asks the UI layer for
    // the mail window (none: the button opens MailMainUI itself).
    void Init(GameMain::UGUI::MailBtnPrefab* binder, std::function<void()> openWindow = {});
    void Release();
    // The binder may already be gone with its view here: drop only the subscriptions.
    ~MailBtn()
    {
        m_Binder = nullptr;
        Release();
    }

    void InitUI() { CheckMail(); }
    void CheckMail();
    void InitMailBtn();
    void GetMailHandle(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void RefreshMailState(Platform::EventSender sender, const Platform::EventArgsBase& e);

    // The count sent with the click's "clickMail" (the one shown at the last refresh).
    int ClickCount() const { return m_ShownCount; }

private:
    void Click();

    GameMain::UGUI::MailBtnPrefab* m_Binder = nullptr;
    std::function<void()> m_OpenWindow;
    bool m_Subscribed = false;
    int m_ShownCount = 0;
    // Bumped by Release; shared with the answers in flight, so a late one finds the button gone
    // (released or destroyed) without reading it.
    std::shared_ptr<uint64_t> m_Generation = std::make_shared<uint64_t>(0);
};
} // namespace Orvik
