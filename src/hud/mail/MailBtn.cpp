/*
 * Keeps the town's mail button in step with MailModel. Init subscribes to two events: a read mail
 * redraws the button from the model, while a fetch request loads the mail list, then the details
 * of new mails, and redraws only if both succeed. Both paths end in CheckMail, which shows or
 * hides the button and leaves its count and click to InitMailBtn.
 */
#include "hud/mail/MailBtn.h"

#include "frame/core/Framework.h"
#include "hud/mail/MailEvents.h"
#include "hud/mail/MailModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "ui/core/UGUIComponent.h"
#include "ui/generated/UIBinders.h"

#include <string>

namespace Orvik
{
MailBtnDot GetMailBtnDot(const MailModel& model)
{
    const int n = model.GetMailCount();
    return MailBtnDot{n > 0, n};
}

void MailBtn::Init(GameMain::UGUI::MailBtnPrefab* binder, std::function<void()> openWindow)
{
    // Drops any earlier binding first, so a second Init does not subscribe the same handlers
    // twice.
    Release();
    m_Binder = binder;
    m_OpenWindow = std::move(openWindow);
    if (Platform::EventComponent* events = Framework::HasEvent())
    {
        events->Subscribe(ReadMailEventArgs::EventId, this, &MailBtn::RefreshMailState);
        events->Subscribe(GetMailEventArgs::EventId, this, &MailBtn::GetMailHandle);
        m_Subscribed = true;
    }
    CheckMail();
}

void MailBtn::Release()
{
    // Makes answers still in flight stale: a fetch begun at generation 1 finds 2 here and does
    // nothing.
    ++*m_Generation;
    if (m_Subscribed)
        if (Platform::EventComponent* events = Framework::HasEvent())
        {
            events->Unsubscribe(ReadMailEventArgs::EventId, this, &MailBtn::RefreshMailState);
            events->Unsubscribe(GetMailEventArgs::EventId, this, &MailBtn::GetMailHandle);
        }
    m_Subscribed = false;
    // The destructor clears m_Binder before it calls Release, so this line is skipped when the
    // view may already be gone.
    if (m_Binder != nullptr && m_Binder->MailButton != nullptr) m_Binder->MailButton->RemoveAllListeners();
    m_Binder = nullptr;
}

void MailBtn::GetMailHandle(Platform::EventSender, const Platform::EventArgsBase& e)
{
    if (!static_cast<const GetMailEventArgs&>(e).GetMail) return;
    const uint64_t generation = *m_Generation;
    MailModel& model = MailModel::Instance();
    // The lambda holds the shared counter and the value at the time of asking. It compares these
    // before using this, which may be destroyed by then.
    model.GetMailList(
        [this, live = m_Generation, generation, &model](bool ok)
        {
            if (!ok || generation != *live) return;
            model.GetMailDetail(model.GetMailNewIDs(),
                                [this, live, generation](bool detailOk)
                                {
                                    if (detailOk && generation == *live) CheckMail();
                                });
        });
}

void MailBtn::RefreshMailState(Platform::EventSender, const Platform::EventArgsBase&)
{
    CheckMail();
}

void MailBtn::CheckMail()
{
    const MailBtnDot dot = GetMailBtnDot(MailModel::Instance());
    if (m_Binder != nullptr && m_Binder->Object() != nullptr) m_Binder->Object()->SetActive(dot.shown);
    // With no mail the button is just hidden; its last count text and click stay as they were.
    if (dot.shown) InitMailBtn();
}

void MailBtn::InitMailBtn()
{
    const MailBtnDot dot = GetMailBtnDot(MailModel::Instance());
    // Stored before the binder check, so ClickCount follows the model even without a view.
    m_ShownCount = dot.count;
    if (m_Binder == nullptr) return;
    if (m_Binder->MailRedPoint != nullptr) m_Binder->MailRedPoint->Object()->SetActive(dot.shown);
    if (m_Binder->MailCount != nullptr) m_Binder->MailCount->SetText(std::to_string(dot.count));
    // One click action at a time: a refresh replaces it, so a click tracks once and asks for
    // the window once, with the count shown now.
    if (m_Binder->MailButton != nullptr)
    {
        m_Binder->MailButton->RemoveAllListeners();
        m_Binder->MailButton->AddListener([this] { Click(); });
    }
}

void MailBtn::Click()
{
    MailModel::GmailTrack("clickMail", m_ShownCount, "");
    if (m_OpenWindow)
        m_OpenWindow();
    else if (UGUIComponent* ui = Framework::HasUGUI())
        ui->OpenUI(UIName::MailMainUI, UIConfig::UILayer::Panel, {}, {}, true);
}
} // namespace Orvik
