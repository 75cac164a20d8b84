/*
 * Connects the town to the rest of the game. Registration supplies the scene's camera and the town
 * procedure, and the hooks give the town callbacks for chat bubbles, the local server's skins and
 * the main screen's slide. Entering is asynchronous: a frame loop polls the map data and fires the
 * scene change once loading has ended well. Chat dialogs that are still fading when their owner
 * lets go move to a shared list, which is swept whenever another bubble is requested.
 */
#include "app/TownEntry.h"

#include "cutscene/ui/ChatDlgUI.h"
#include "frame/core/Framework.h"
#include "frame/events/SceneChangeEvents.h"
#include "frame/procedure/StartupFailure.h"
#include "frame/timer/TimerMgr.h"
#include "hud/town/TownMainUIPresenter.h"
#include "localserver/ServerModel.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "town/ProcedureTown.h"
#include "town/camera/CameraComponent.h"
#include "town/map/BigMapRoot.h"
#include "ui/core/UGUIComponent.h"

namespace Orvik::App
{
namespace
{
// Bubbles that were hidden for good live on until their fade has destroyed their object.
std::vector<std::unique_ptr<Drama::ChatDlgUI>>& FadingBubbles()
{
    // Allocated once and never deleted, so no dialog is destroyed during static teardown, when the
    // engine it was built on may already be gone.
    static auto* bubbles = new std::vector<std::unique_ptr<Drama::ChatDlgUI>>();
    return *bubbles;
}

// Adapts the cutscene dialog to the town's bubble interface and owns it, except that a dialog
// still fading at destruction passes to FadingBubbles.
class TownChatBubble final : public IChatBubble
{
public:
    explicit TownChatBubble(std::unique_ptr<Drama::ChatDlgUI> ui) : m_Ui(std::move(ui)) {}
    ~TownChatBubble() override
    {
        // After Hide(true) the owner may drop this wrapper at once and the fade still plays out.
        // Without a destroying hide, or once the object is gone, the dialog is destroyed together
        // with the wrapper.
        if (m_Fading && m_Ui->IsAlive()) FadingBubbles().push_back(std::move(m_Ui));
    }
    void SetData(int roleId, const std::string& text) override { m_Ui->SetData("", roleId, 0, 0, 0, false, text); }
    void Show() override { m_Ui->Show(); }
    void Hide(bool destroy) override
    {
        m_Ui->Hide(destroy);
        // Sticky: a later Hide(false) must not cancel the hand-over that an earlier Hide(true)
        // asked for.
        m_Fading = m_Fading || destroy;
    }
    void FollowPos(float off) override { m_Ui->FollowPos(off); }

private:
    std::unique_ptr<Drama::ChatDlgUI> m_Ui;
    bool m_Fading = false;
};

void MakeChatBubble(std::function<void(std::unique_ptr<IChatBubble>)> onBubble)
{
    // Finished fades are released here and not per frame, so the last ones stay in the list until
    // the next request. The sweep comes before the early returns, so a request that fails still
    // cleans up.
    std::erase_if(FadingBubbles(), [](const std::unique_ptr<Drama::ChatDlgUI>& b) { return !b->IsAlive(); });
    Platform::Engine* engine = Platform::Engine::Current();
    UGUIComponent* ui = Framework::HasUGUI();
    // On failure onBubble is not called at all, so a caller must not depend on its callback
    // arriving. On success it runs before this function returns.
    if (engine == nullptr || ui == nullptr || !onBubble) return;
    auto bubble = std::make_unique<Drama::ChatDlgUI>(*engine, ui->LayerRoot(UIConfig::UILayer::UI));
    if (!bubble->IsAlive())
    {
        Platform::Log::Error("The chat bubble template \"{0}\" did not build; the townsperson speaks without one",
                             Drama::ChatDlgUI::TemplateName);
        return;
    }
    onBubble(std::make_unique<TownChatBubble>(std::move(bubble)));
}
} // namespace

Town::TownSceneHooks MakeTownSceneHooks()
{
    Town::TownSceneHooks hooks;
    hooks.chatBubble = MakeChatBubble;
    hooks.skinList = []
    {
        std::vector<std::pair<int, int>> list;
        // Without skin info from the server the list is empty, which a caller cannot tell from a
        // server that holds no skins.
        if (const auto& skins = LocalServer::ServerModel::Instance().ServerSkinInfoValue)
            for (const LocalServer::ServerSkinItem& item : skins->SkinList)
                list.emplace_back(item.Id, item.Status);
        return list;
    };
    hooks.townHud = [](bool show)
    {
        // Both lookups happen on every call, so the hooks can be made before the main screen
        // exists; until then a call does nothing.
        UGUIComponent* ui = Framework::HasUGUI();
        auto* town = ui != nullptr ? ui->GetUIPresenter<Hud::TownMainUIPresenter>(UIName::TownMainUI) : nullptr;
        if (town == nullptr) return;
        if (show)
            town->ShowTownMainUI();
        else
            town->HideTownMainUI();
    };
    return hooks;
}

bool ParseTownOption(const std::vector<std::string>& args, size_t& i, bool& town)
{
    // The flag carries no value, so i stays where it is. The caller must pass a valid index, and
    // town keeps its value for any other option.
    if (args[i] != "--town") return false;
    town = true;
    return true;
}

void RegisterTownScene(Platform::Engine& engine)
{
    engine.RegisterSceneBuilder("Town",
                                [](Platform::Engine& e, Platform::SceneHandle)
                                {
                                    Platform::SceneObject* camera = e.CreateObject("Main Camera");
                                    camera->SetTag("MainCamera");
                                    camera->SetLocalPosition({-10.44f, -11.85f, -10});
                                    auto* lens = camera->AddComponent<Platform::Camera>();
                                    // The size is worked out once, from the screen size at the
                                    // moment the scene is built.
                                    lens->SetOrthographicSize(CaleCameraDefaultSize(e.ScreenSize()));
                                    lens->SetBackgroundColor({0.36f, 0.55f, 0.35f, 1});
                                });
}

void AddTownProcedure(std::vector<std::unique_ptr<Platform::ProcedureBase>>& procedures)
{
    procedures.push_back(std::make_unique<Town::ProcedureTown>());
}

void EnterTownWhenMapReady()
{
    Town::BigMapRoot& root = Town::BigMapRoot::Instance();
    root.Initial();
    // The callback has to stop its own timer, but the handle is known only after LoopFrames has
    // received the callback. Sharing one cell lets the later assignment reach the copy inside the
    // lambda; 0 means no timer yet.
    auto handle = std::make_shared<RoutineHandle>(0);
    const auto check = [handle]
    {
        Town::BigMapRoot& map = Town::BigMapRoot::Instance();
        if (map.IsMapDataLoading()) return;
        // Stopping comes before both outcomes, so neither the failure record nor the scene change
        // is repeated on the next frame.
        if (*handle != 0) TimerMgr::Stop(*handle);
        *handle = 0;
        // Loading has ended by now, so data that is not ready means failure, not a reason to keep
        // waiting.
        if (!map.IsMapDataReady())
        {
            const std::string reason = "the town map did not load: " + map.MapDataProblem();
            Platform::Log::Error("Staying in the start menu: {0}", reason);
            StartupFailure::Record(reason);
            return;
        }
        Framework::Event().Fire(nullptr, ChangeSceneEventArgs::Create(ChangeSceneEventArgs::ChangeSceneId::Town));
    };
    *handle = TimerMgr::LoopFrames(check);
}

} // namespace Orvik::App
