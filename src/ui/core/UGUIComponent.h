#pragma once
// The panel manager: opens panels by name on five layers, loads them one at a time through
// a queue, builds view and presenter, sorts and masks them, closes them, releases their
// atlases some frames after the last panel using them closed, and runs the automatic
// pop-up queue.
//
// Index: [opening] [closing] [queries] [load queue] [pop-up queue] [frame]

#include "platform/core/SeamAudit.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/framework/EventComponent.h"
#include "ui/core/PanelAssets.h"
#include "ui/core/PanelConfig.h"
#include "ui/core/PresenterBase.h"
#include "ui/core/UIConfig.h"

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class Camera;
struct SeamSlot;
class SceneObject;
} // namespace Platform

namespace Orvik
{
class PresenterBase;
struct AssetsDepend;

#define UGUI_SEAMS(X)                                                                                                  \
    X(isEnterGame, bool())                              /* a level is running */                                       \
    X(isAssetReady, bool(const std::string& assetPath)) /* default: UpdateManager::IsAssetReady */                     \
    X(matchPassSprites, std::vector<std::string>())     /* battle-pass reward sprites */                               \
    X(taskSprites, std::vector<std::string>())          /* icons of the chapter's open tasks */                        \
    X(isEditorResourceMode, bool())
// What the panel manager asks of higher layers; unfilled answers are "no level running",
// "every asset present" and "no extra sprites".
struct UGUISeams
{
    SEAM_TABLE(UGUISeams, UGUI_SEAMS)
};

class UGUIComponent final : public Platform::Component
{
public:
    static constexpr int UILayerInterval = 20;
    static constexpr int WaitTimesDestroy = 300;

    UGUIComponent();
    ~UGUIComponent() override;

    static void SetSeams(UGUISeams seams);
    static const UGUISeams& Seams();

    // Start-up: state, subscriptions, cameras and layer roots (Start runs it; tests may too).
    void Setup();

    // [opening]
    void OpenUI(UIName uiName, UIConfig::UILayer layer, std::function<void()> callBack = {}, std::any data = {},
                bool isAnimator = false);
    void OpenQueuePanel(UIName uiName, UIConfig::UILayer layer, std::function<void()> callBack, std::any userData,
                        bool isAnimator, int group);
    void LoadAssetsBeforeOpen(UIName uiName, std::function<void(const std::shared_ptr<PanelAssets>&)> callBack = {});
    void SetUISuitableScreen(Platform::SceneObject* panel);

    // [closing]
    bool Close(UIName uiName);
    void CloseUI(UIName uiName) { Close(uiName); }
    void CloseAllUI(UIConfig::UILayer layer);
    void ClearLastSceneWindow() { CloseAllUI(UIConfig::UILayer::Panel); }
    void RemovePanel(int group, UIName uiName);

    // [queries]
    bool IsOpenView(UIName uiName) const { return ViewOpenDic.count(uiName) != 0; }
    // The panel opened last among those still open; none when every panel is closed.
    std::optional<UIName> CurrentPanel() const
    {
        return m_OpenOrder.empty() ? std::nullopt : std::optional<UIName>(m_OpenOrder.back());
    }
    PresenterBase* GetUIPresenter(UIName uiName) const;
    // The presenter as T; null when closed or of another class.
    template <class T> T* GetUIPresenter(UIName uiName) const { return dynamic_cast<T*>(GetUIPresenter(uiName)); }
    int GetOpenUICount(UIConfig::UILayer layer) const;
    int GetOpenUICount() const { return static_cast<int>(ViewOpenDic.size()); }
    const std::vector<UIName>* OpenPanelsOn(UIConfig::UILayer layer) const;
    Platform::Camera* UICamera();
    Platform::Camera* WindowCamera();
    Platform::Camera* GuideCamera();
    Platform::SceneObject* Root();
    Platform::SceneObject* LayerRoot(UIConfig::UILayer layer) const;
    int MaxLayer(UIConfig::UILayer layer) const;
    const std::map<std::string, std::shared_ptr<DestroyPanelInfo>>& PendingAtlasReleases() const
    {
        return DestroySpriteAtlasDic;
    }
    size_t LoadQueueLength() const { return m_LoadAssetsQueue.size(); }
    // Asked to open and still loading its assets (not yet open).
    bool IsLoadingView(UIName uiName) const;

    // [load queue]
    void AddLoadAssetsQueue(UIName uiName, std::function<void(const std::shared_ptr<PanelAssets>&)> callBack);

    // [pop-up queue]
    void AddQueuePanelData(int group, PanelInfo info);
    void RemovePanel();
    PanelState GetCurrentState() const { return CurrentState; }
    void ChangeState(PanelState state);
    void CheckPanelQueuePopup(int group);
    bool CanBePopNext(int group) const;
    bool AutoCanBeClickOpenUI() const;
    bool CanBeOpenPanel() const { return CurrentState == PanelState::None || CurrentState == PanelState::Click; }
    void CheckEndPanelIsOpen(UIName uiName);
    // The tutorial layer calls these when a guide finishes or starts.
    void ChangePanelQueueState();
    void OnGuideStarted();
    void ResetQueueData();
    void ClearQueuePanel();
    void ChangeUIToTop(UIName uiName);
    int QueuePanelCount() const { return static_cast<int>(QueuePanelMap.size()); }
    const std::vector<PanelInfo>* QueueOf(int group) const;
    int OpenCount(int group) const;
    int LastGroup() const { return lastGroup; }
    // A pop-up opens only at a quiet moment: no press held, none pressed or let go in the last
    // QuietFrames frames, no panel loading and no panel open on the Panel layer. A run that
    // meets a busy moment waits (counted in frames) and goes on by itself.
    static constexpr int QuietFrames = 6;
    bool QuietForPopUp() const;
    int WaitingGroup() const { return m_WaitingGroup; }

    // [frame] The release sweep and count (the component's Update runs it).
    void Tick();

protected:
    void Start() override { Setup(); }
    void Update() override { Tick(); }
    void OnDestroy() override;

private:
    void Init(UIName uiName, UIConfig::UILayer layer, UIConfig::UIFormShowMode mode, bool isAnimator,
              const std::any& data, const std::shared_ptr<PanelAssets>& panelAssets);
    void RollBack(UIName uiName, UIConfig::UILayer layer, Platform::SceneObjectId instance);
    void PlayOpenAnimation(Platform::SceneObject* instance);
    void UnLoadAssets(UIName uiName);
    void UnloadSpriteAssets(const PanelAssets& record);
    void ExecuteLoadAssets();
    void LoadPrefabSuccess();
    void LoadSecondAssets();
    void LoadSpriteSuccess();
    void LoadNextPanelAssets();
    void LoadUIOtherAssets(UIName panel, AssetsDepend& request, PanelAssets& record);
    void LoadSpriteAtlas(UIName owner, AssetsDepend& request, PanelAssets& record);
    void OnCheckPanelPop(Platform::EventSender sender, const Platform::EventArgsBase& e);
    bool IsEnterGame() const;
    bool PointerActive() const;
    void TickPopUpWait();
    // The player's tap opens a panel in a run (loading: the pop-up's panel is still loading),
    // or the pop-up's panel is ready while a press is down: the pop-up goes back to the queue.
    void PutBackPopping(bool loading);
    bool AtlasUsedByOpenPanel(const std::string& atlasPath) const;
    Platform::Camera* FindOrCreateCamera(Platform::SceneObjectId& slot, const char* name, float depth, int layer);
    int& Counter(UIConfig::UILayer layer);

    // Pop-up queue state.
    int lastGroup = 1;
    std::map<int, int> OpenQueuePanelCountDic;
    std::map<int, std::vector<PanelInfo>> QueuePanelMap;
    PanelState CurrentState = PanelState::None;
    int m_QuietFrames = QuietFrames; // frames since the pointer was last held, pressed or let go
    int m_WaitingGroup = 0;          // the group of a run waiting for a quiet moment
    bool m_PlayerPanelWaits = false; // the run waits for a panel the player opened
    struct PoppingEntry
    {
        int group;
        PanelInfo info;
    };
    std::optional<PoppingEntry> m_Popping; // the pop-up shown last, until its panel is built
    std::optional<UIName> m_PutBack;       // a put-back pop-up whose panel load is still out

    std::map<UIName, std::unique_ptr<PresenterBase>> ViewOpenDic;
    std::vector<UIName> m_OpenOrder; // ViewOpenDic's keys in opening order
    std::map<UIConfig::UILayer, std::vector<UIName>> LayerOpenDic;
    std::map<std::string, std::shared_ptr<DestroyPanelInfo>> DestroySpriteAtlasDic;
    std::map<UIName, std::shared_ptr<PanelAssets>> ViewPoolDic;
    std::map<UIConfig::UILayer, Platform::SceneObjectId> LayersDic;
    std::deque<LoadAssetsQueue> m_LoadAssetsQueue;
    std::vector<std::shared_ptr<AssetsLoadHelper>> m_RetiredLoaders; // dropped at the next frame
    int UIMaxLayer = 0, PanelMaxLayer = 0, TipsMaxLayer = 0, GuideMaxLayer = 0, EffectMaxLayer = 0;
    Platform::SceneObjectId uiCamera, windowCamera, guideCamera, root;
    bool m_Setup = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
} // namespace Orvik
