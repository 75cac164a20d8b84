#pragma once
// The option container of the debug panel: its fields, switches and buttons (cheats, GM
// commands, uploads, tools). One instance, SROptions::Current(), made at start-up and kept
// for the process. Every local change of a GM option runs only in its success action, so a
// refused command leaves the game as it was. GmProtocol is also the player layer's test
// payment ("payTest").
//
// Main thread only.

#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik
{

// The speed choices, shown by their names (TimeScalesName).
enum class TimeScales : int32_t
{
    Normal = 0,   // "速度1倍"
    Faster3 = 1,  // "加速3倍"
    Faster5 = 2,  // "加速5倍"
    Slower2 = 3,  // "减速2倍"
    Slower10 = 4, // "减速10倍"
};
const char* TimeScalesName(TimeScales scale);
float TimeScalesSpeed(TimeScales scale);

#define SR_OPTIONS_SEAMS(X)                                                                                            \
    /* Sends "gm"; calls exactly one of success or failed (with the code). None: fails at once. */                     \
    X(sendGm, void(const std::string& cmd, const std::optional<std::vector<std::string>>& args,                        \
                   std::function<void()> success, std::function<void(int)> failed))                                    \
    X(setClipboard, void(const std::string&))                                                                          \
    X(clipboard, std::string())                                                                                        \
    X(dataFolder, std::filesystem::path()) /* the persistent data folder */                                            \
    X(deleteAllPrefs, void())              /* every player preference, saved */                                        \
    X(hasPref, bool(const std::string&))                                                                               \
    X(setPrefInt, void(const std::string&, int32_t)) /* saved at once */                                               \
    X(deletePref, void(const std::string&))          /* saved at once */                                               \
    X(quit, void())                                                                                                    \
    X(setGameSpeed, void(float))                                                                                       \
    X(unbindPlatform, void(int32_t))                                                                                   \
    X(logoutAccount, void())                                                                                           \
    X(notifyRewardVideoAdStatus, void(bool))                                                                           \
    X(openReplayPanel, void()) /* hides the menu background, sets the scene type, opens the panel */                   \
    /* Uploads (the webhook layer): each logs what it did. */                                                          \
    X(postMarkdown, void(const std::string& markdown))                                                                 \
    X(postText, void(const std::string& text))                                                                         \
    X(uploadLogFile, void())                                                                                           \
    X(postScreenshot, void())                                                                                          \
    X(uploadReplayFile, void(const std::string& path))
// What the options reach outside the models; each unfilled slot answers the safe way.
struct SROptionsSeams
{
    SEAM_TABLE(SROptionsSeams, SR_OPTIONS_SEAMS)
};

class SROptions
{
public:
    // Category titles.
    static constexpr const char* CategoryLevel = "关卡";
    static constexpr const char* CategoryGuide = "引导";
    static constexpr const char* CategoryAccount = "账号";
    static constexpr const char* CategoryTask = "任务";
    static constexpr const char* CategoryABTest = "A/B Test";
    static constexpr const char* CategorySystem = "系统";
    static constexpr const char* CategoryItem = "道具";
    static constexpr const char* Userlabel = "用户分层";
    static constexpr const char* CategorySceneQuadTree = "SceneQuadTree";

    static constexpr const char* DisableUpdateKey = "Developer_DisableUpdate";
    static constexpr const char* SkipPlotKey = "SkipPlot";

    // Makes the instance (once) and keeps it as Current.
    static SROptions& OnStartup();
    static SROptions* Current();
    static void DestroyForTests();
    static void SetSeams(SROptionsSeams seams);
    static SROptionsSeams& Seams();

    // Sends a GM command; success logs "GM Success -->>dev" then runs successAction, failure
    // runs failedAction then logs "GM Failed -->>dev". Offline (no server to ask) it fails at once.
    static void GmProtocol(const std::string& cmd, const std::vector<std::string>& args,
                           std::function<void()> successAction, std::function<void()> failedAction);
    // Deletes the files directly inside the data folder (folders stay), then every player
    // preference, then quits. Returns the files deleted.
    static std::vector<std::filesystem::path> CleanLocalData();

    // ---- fields
    std::string iTemType = "1001";
    std::string itemCount = "500";
    std::string GuideId = "20000";
    std::string TaskId = "10006";
    std::string Uid;
    std::string crabNum = "0";
    int32_t LevelId = 1;
    TimeScales _timeScales = TimeScales::Normal;
    bool isOpenAd = false;

    // ---- 账号
    std::string ShowUid() const;
    void CopyUid();
    void Uid2Wx();
    void ClearUser();
    void DelUser();
    void UnbindPlatform();
    void LogoutFacebook();
    // ---- 系统
    void Log2Wx();
    void SendLogFileToWeChat();
    void ScreenShot2Wx();
    void ReplayFile2Wx();
    void ReplayRecentFile2Wx();
    void ClearUpdatePackage();
    bool DisableUpdate() const;
    void SetDisableUpdate(bool on);
    bool CheckAdvertisement() const { return isOpenAd; }
    void SetCheckAdvertisement(bool on);
    TimeScales SetGameSpeed1() const { return _timeScales; }
    void SetSetGameSpeed1(TimeScales scale);
    bool DisableGuide() const;
    void SetDisableGuide(bool on);
    // ---- 关卡
    bool AutoCompleteLevel() const;
    void SetAutoCompleteLevel(bool on);
    // Only inside a level (a level helper exists); outside none, and a write changes nothing.
    std::optional<bool> UnlockLevelItem() const;
    void SetUnlockLevelItem(bool on);
    int32_t GetLevelId();
    void SetGetLevelId(int32_t value) { LevelId = value; }
    void ChangeLevelId();
    void Replay();
    // ---- 引导
    void ReSetGuideData();
    void ChangeGuideId();
    // ---- 任务
    bool HangUp() const;
    void SetHangUp(bool on);
    void ChangeTaskId();
    // ---- 道具
    void AddItem();
    void SetCrabNum();
    // ---- A/B Test
    std::string AbTestInfo() const;
    std::string AbTestGroupInfo() const;
    // ---- 用户分层
    void SetPurchaseLabel();
    void SetActivityLabel();
    void SetMiddleLabel();
    void SetNatureLabel();
    void ShowLabel();
    void ShowAB();
    // ---- SceneQuadTree
    void OpenSceneQuadTree();
    void CloseSceneQuadTree();

    // Raised by nothing in the options; kept for the panel's refresh.
    std::function<void(SROptions& sender, const std::string& name)> PropertyChanged;
    void OnPropertyChanged(const std::string& name);

private:
    void SetSourceLabel(int32_t index, const char* line);
};

} // namespace Orvik
