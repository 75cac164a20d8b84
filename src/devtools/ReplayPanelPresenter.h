#pragma once
// The developer panel that lists the replay files under "<data>/Replay": a short press plays
// one in the test match scene, a press of 4 s or longer uploads it to the developers' chat.
// A file that is no replay shows why and changes nothing.

#include "platform/core/SeamAudit.h"
#include "ui/core/PresenterBase.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Orvik
{
namespace GameMain::UGUI
{
class ReplayPanel;
}
class UILoopScrollView;

class ReplayPanelPresenter final : public PresenterBase
{
public:
    static constexpr float LongPressDuration = 4.0f; // seconds

#define REPLAY_PANEL_PRESENTER_SERVICES(X)                                                                             \
    /* The data folder as the running engine has it (read at each opening: it is known */                              \
    /* only once the engine has started). */                                                                           \
    X(dataFolder, std::filesystem::path())                                                                             \
    X(upload, void(const std::string& path))     /* the long press */                                                  \
    X(showTip, void(const std::string& message)) /* none: logged only */
    struct Services
    {
        SEAM_TABLE(ReplayPanelPresenter::Services, REPLAY_PANEL_PRESENTER_SERVICES)
    };
    static void SetServices(Services services);
    static Services& GetServices();

    // Every file of folder/"Replay" in listing order (names without extension, full paths).
    static void ListReplayFiles(const std::filesystem::path& dataFolder, std::vector<std::string>& names,
                                std::vector<std::string>& paths);

    void SetView(ViewBase* view) override;
    void Init(const std::any& data) override;
    void OnClose() override;

    void LoopScroll(Platform::SceneObject* cell, int idx);
    void PostClickEvent(int index);
    void PostClickEvent(int index, double now);
    // True when the replay was accepted and the scene change asked for.
    bool ClickItem(int index);
    void Send2Vx(int index);
    void UpdateTime();

    std::vector<std::string> fileNameList;
    std::vector<std::string> filePathList;
    double _pressedTime = 0.0;

private:
    GameMain::UGUI::ReplayPanel* uiView = nullptr;
    UILoopScrollView* m_List = nullptr;
};

} // namespace Orvik
