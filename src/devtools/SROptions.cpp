/*
 * Carries out the developer options: account, system, level, guide, quest, item and test-group
 * actions. One SROptions object lives in s_Current from the first OnStartup on, and platform work
 * such as preferences, clipboard and uploads goes through the function table s_Seams. Options that
 * send a command use GmProtocol and change local data only in its success callback, so a failed
 * command leaves that data as it was. Other options write directly to the model, setting or static
 * flag they show.
 */
#include "devtools/SROptions.h"

#include "config/ConstantKeys.h"
#include "config/abtest/ABTestMgr.h"
#include "frame/core/Framework.h"
#include "frame/core/ModuleComponent.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "level/LevelHelperBase.h"
#include "level/LevelHelperBridge.h"
#include "level/panels/start/CrabModel.h"
#include "localserver/ServerModel.h"
#include "match/model/BoardContext.h"
#include "match/session/SessionEvents.h"
#include "match/session/replay/ReplayExecutor.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/SettingComponent.h"
#include "player/ItemModel.h"
#include "player/UserInfoModel.h"
#include "player/UserLabelModel.h"
#include "quest/guide/GuideMgr.h"
#include "town/map/BigMapRoot.h"

#include <charconv>
#include <system_error>

namespace Orvik
{
namespace
{
// Null until OnStartup has run, so callers of Current must allow for null.
std::unique_ptr<SROptions> s_Current;
SROptionsSeams s_Seams;

// A whole decimal integer, nothing around it.
std::optional<int32_t> ParseWhole(const std::string& text)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so "12a" yields 12 with ptr before
    // the end and is refused below. A leading space or plus sign and a number beyond int32 are
    // refused too.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Gives "a,b" for two entries; a missing list and an empty one both give an empty string.
std::string Join(const std::optional<std::vector<std::string>>& list)
{
    std::string out;
    if (!list) return out;
    for (size_t i = 0; i < list->size(); ++i)
    {
        if (i > 0) out += ',';
        out += (*list)[i];
    }
    return out;
}
} // namespace

const char* TimeScalesName(TimeScales scale)
{
    switch (scale)
    {
    case TimeScales::Normal:
        return "速度1倍";
    case TimeScales::Faster3:
        return "加速3倍";
    case TimeScales::Faster5:
        return "加速5倍";
    case TimeScales::Slower2:
        return "减速2倍";
    case TimeScales::Slower10:
        return "减速10倍";
    }
    // A value outside the cases gets an empty name here and normal speed in TimeScalesSpeed.
    return "";
}

float TimeScalesSpeed(TimeScales scale)
{
    switch (scale)
    {
    case TimeScales::Normal:
        return 1.0f;
    case TimeScales::Faster3:
        return 3.0f; // the choice says three times; giving 1 would look like it works and do nothing
    case TimeScales::Faster5:
        return 5.0f;
    case TimeScales::Slower2:
        return 0.5f;
    case TimeScales::Slower10:
        return 0.1f;
    }
    return 1.0f;
}

SROptions& SROptions::OnStartup()
{
    // Later calls return the same object, so values typed into the options are kept.
    if (!s_Current) s_Current = std::make_unique<SROptions>();
    return *s_Current;
}

SROptions* SROptions::Current()
{
    return s_Current.get();
}

void SROptions::DestroyForTests()
{
    s_Current.reset();
    // The seams are static and outlive the object, so they are reset as well; otherwise one test's
    // functions would still be in place for the next.
    s_Seams = {};
}

void SROptions::SetSeams(SROptionsSeams seams)
{
    s_Seams = std::move(seams);
    Platform::SeamAudit::RegisterTable([]() -> const SROptionsSeams& { return s_Seams; });
}

SROptionsSeams& SROptions::Seams()
{
    return s_Seams;
}

void SROptions::OnPropertyChanged(const std::string& name)
{
    if (PropertyChanged) PropertyChanged(*this, name);
}

// Sends one command and runs one of the two actions; either may be null. With no sender set, the
// failure action runs before this method returns.
void SROptions::GmProtocol(const std::string& cmd, const std::vector<std::string>& args,
                           std::function<void()> successAction, std::function<void()> failedAction)
{
    auto failed = [failedAction](int)
    {
        if (failedAction) failedAction();
        Platform::Log::Info("GM Failed -->>dev");
    };
    if (!SEAM(s_Seams, sendGm).Ready())
    {
        failed(0);
        return;
    }
    // No arguments go out as an empty optional, not as an empty list.
    std::optional<std::vector<std::string>> sent;
    if (!args.empty()) sent = args;
    // The callbacks hold copies of the actions, so they stay valid if the answer comes after this
    // method has returned.
    s_Seams.sendGm(
        cmd, sent,
        [successAction]
        {
            Platform::Log::Info("GM Success -->>dev");
            if (successAction) successAction();
        },
        failed);
}

// Deletes the files at the top of the data folder, then the preferences, then asks the game to
// quit. Returns the files that were really removed.
std::vector<std::filesystem::path> SROptions::CleanLocalData()
{
    std::vector<std::filesystem::path> deleted;
    if (SEAM(s_Seams, dataFolder).Ready())
    {
        const std::filesystem::path folder = s_Seams.dataFolder();
        std::error_code ec;
        // The files are gathered first and removed afterwards, because the standard leaves open
        // what a directory iterator returns for entries removed while it runs.
        std::vector<std::filesystem::path> files;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        {
            // Only plain files at the top: subfolders (replays, account folders) stay, and a
            // link is never followed out of the folder.
            std::error_code typeError;
            // The engine's lock of the folder is not data: the running game still holds it.
            if (it->path().filename() == "orvik.lock") continue;
            if (it->is_regular_file(typeError) && !it->is_symlink(typeError)) files.push_back(it->path());
        }
        if (ec) Platform::Log::Error("CleanLocalData: the data folder could not be listed: {0}", ec.message());
        for (const auto& file : files)
        {
            std::error_code removeError;
            Platform::Log::Info("File deleted: {0}", file.generic_string());
            // A file that is already gone returns false without an error, so it is neither
            // reported as a failure nor listed as deleted.
            if (std::filesystem::remove(file, removeError))
                deleted.push_back(file);
            else if (removeError)
                Platform::Log::Error("CleanLocalData: {0} could not be deleted: {1}", file.generic_string(),
                                     removeError.message());
        }
    }
    // These two run even when the folder could not be listed or a file could not be removed. Quit
    // stays last, after the clearing.
    SEAM(s_Seams, deleteAllPrefs)();
    SEAM(s_Seams, quit)();
    return deleted;
}

// ---- 账号

std::string SROptions::ShowUid() const
{
    return std::to_string(UserInfoModel::Instance().PlayerId);
}

void SROptions::CopyUid()
{
    SEAM(s_Seams, setClipboard)(ShowUid());
}

void SROptions::Uid2Wx()
{
    SEAM(s_Seams, postMarkdown)("当前玩家UID：" + ShowUid());
}

void SROptions::ClearUser()
{
    // The local data goes only once the command has succeeded, and CleanLocalData then also asks
    // the game to quit.
    GmProtocol(
        "clearUser", {}, [] { CleanLocalData(); }, nullptr);
}

void SROptions::DelUser()
{
    GmProtocol(
        "delUser", {}, [] { CleanLocalData(); }, nullptr);
}

void SROptions::UnbindPlatform()
{
    SEAM(s_Seams, unbindPlatform)(11);
}

void SROptions::LogoutFacebook()
{
    SEAM(s_Seams, logoutAccount)();
}

// ---- 系统

void SROptions::Log2Wx()
{
    SEAM(s_Seams, postText)(SEAM(s_Seams, clipboard).Or(std::string()));
}

void SROptions::SendLogFileToWeChat()
{
    SEAM(s_Seams, uploadLogFile)();
}

void SROptions::ScreenShot2Wx()
{
    SEAM(s_Seams, postScreenshot)();
}

void SROptions::ReplayFile2Wx()
{
    SEAM(s_Seams, uploadReplayFile)(Match::ReplayExecutor::Instance().ReplayFilePath);
}

void SROptions::ReplayRecentFile2Wx()
{
    SEAM(s_Seams, uploadReplayFile)(Match::ReplayExecutor::Instance().RecentFilePath);
}

void SROptions::ClearUpdatePackage()
{
    if (!SEAM(s_Seams, dataFolder).Ready()) return;
    const std::filesystem::path folder = s_Seams.dataFolder() / "Update";
    const std::string path = folder.generic_string();
    std::error_code ec;
    // False for a missing folder, for a plain file of that name and when the check itself fails,
    // so remove_all is reached only for a directory.
    if (!std::filesystem::is_directory(folder, ec))
    {
        Platform::Log::Warning("The update package folder does not exist: {0}", path);
        return;
    }
    std::filesystem::remove_all(folder, ec);
    if (ec)
    {
        Platform::Log::Error("ClearUpdatePackage: {0} could not be deleted: {1}", path, ec.message());
        return;
    }
    Platform::Log::Info("Cleared: {0}", path);
}

bool SROptions::DisableUpdate() const
{
    // The key's presence is the flag; its value is not read.
    return SEAM(s_Seams, hasPref).Or(false, DisableUpdateKey);
}

void SROptions::SetDisableUpdate(bool on)
{
    if (on)
    {
        // The 1 is only a filler. Turning the option off has to delete the key, since a stored 0
        // would still read as on.
        SEAM(s_Seams, setPrefInt)(DisableUpdateKey, 1);
    }
    else if (SEAM(s_Seams, deletePref).Ready())
        s_Seams.deletePref(DisableUpdateKey);
}

void SROptions::SetCheckAdvertisement(bool on)
{
    isOpenAd = on;
    SEAM(s_Seams, notifyRewardVideoAdStatus)(on);
}

void SROptions::SetSetGameSpeed1(TimeScales scale)
{
    _timeScales = scale;
    // The seam goes before the base component. With neither present only the shown choice changes,
    // not the game's speed.
    if (SEAM(s_Seams, setGameSpeed).Ready())
        s_Seams.setGameSpeed(TimeScalesSpeed(scale));
    else if (Platform::BaseComponent* base = Framework::HasBase())
        base->SetGameSpeed(TimeScalesSpeed(scale));
}

bool SROptions::DisableGuide() const
{
    return GuideMgr::DisableGuide;
}

void SROptions::SetDisableGuide(bool on)
{
    GuideMgr::DisableGuide = on;
}

// ---- 关卡

bool SROptions::AutoCompleteLevel() const
{
    return Match::BoardContext::IsAutoComplete;
}

void SROptions::SetAutoCompleteLevel(bool on)
{
    Match::BoardContext::IsAutoComplete = on;
}

std::optional<bool> SROptions::UnlockLevelItem() const
{
    const Level::LevelHelperBase* helper = Level::LevelHelperBridge::Instance().Current();
    // An empty result means that no level is running, which differs from a level whose flag is
    // off.
    if (helper == nullptr) return std::nullopt;
    return helper->GMUnlockProps;
}

void SROptions::SetUnlockLevelItem(bool on)
{
    Level::LevelHelperBase* helper = Level::LevelHelperBridge::Instance().Current();
    if (helper == nullptr)
    {
        Platform::Log::Warning("Unlock items: no level is running; nothing changed");
        return;
    }
    // The flag is stored on the helper and not here, so it lasts only as long as that helper.
    helper->GMUnlockProps = on;
}

int32_t SROptions::GetLevelId()
{
    // Reading also writes: LevelId is set back to the player's top level, so a number typed before
    // this call is lost.
    LevelId = UserInfoModel::Instance().TopLevel;
    return LevelId;
}

void SROptions::ChangeLevelId()
{
    // For LevelId 20 the command and the local server's record get 19, while the player's top
    // level becomes 20. The callback holds its own copy, so editing LevelId while the command is
    // under way has no effect on it.
    const int32_t id = LevelId - 1;
    GmProtocol(
        "levelUpdate", {std::to_string(id)},
        [id]
        {
            if (Platform::EventComponent* events = Framework::HasEvent())
                events->Fire(nullptr, GameOverEventArgs::Create(true, -1));
            UserInfoModel::Instance().SetTopLevel(id + 1);
            LocalServer::ServerModel& server = LocalServer::ServerModel::Instance();
            // The record is optional and has to exist before TopLevel can be written through it.
            if (!server.ServerBaseInfoValue) server.ServerBaseInfoValue.emplace();
            server.ServerBaseInfoValue->TopLevel = id;
            server.Save(false);
        },
        nullptr);
}

void SROptions::Replay()
{
    SEAM(s_Seams, openReplayPanel)();
}

// ---- 引导

void SROptions::ReSetGuideData()
{
    // The running manager forgets its finished guides, in memory and in the player's
    // settings, and registers every guide's triggers again.
    GuideMgr& guides = GuideMgr::Instance();
    guides.ClearTrigger();
    if (PlayerSettingComponent* settings = Framework::HasPlayerSetting())
    {
        settings->SetString(Constant::Setting::GuideTrigger, "");
        // A failed save does not stop the reset; the guides are registered again below either way.
        if (!settings->Save()) Platform::Log::Error("Reset guides: the player's settings could not be saved");
    }
    guides.InitData(guides.Data());
    Platform::Log::Info("Guides reset");
}

void SROptions::ChangeGuideId()
{
    // GuideId is sent as typed, and success changes nothing locally.
    GmProtocol("guide", {GuideId}, nullptr, nullptr);
}

// ---- 任务

bool SROptions::HangUp() const
{
    const Platform::SettingComponent* settings = Framework::HasSetting();
    // Reads as off when the setting component is absent or the key was never written.
    return settings != nullptr && settings->GetBool(SkipPlotKey, false);
}

void SROptions::SetHangUp(bool on)
{
    if (Platform::SettingComponent* settings = Framework::HasSetting()) settings->SetBool(SkipPlotKey, on);
}

void SROptions::ChangeTaskId()
{
    GmProtocol(
        "updateTask", {TaskId}, [] {}, nullptr);
}

// ---- 道具

void SROptions::AddItem()
{
    // Copies, so that the success callback grants what was sent even if the fields are edited in
    // the meantime.
    const std::string type = iTemType;
    const std::string count = itemCount;
    GmProtocol(
        "addItem", {type, count},
        [type, count]
        {
            const std::optional<int32_t> id = ParseWhole(type);
            const std::optional<int32_t> num = ParseWhole(count);
            // The command has already succeeded at this point, so text that is no whole number
            // stops only the local grant.
            if (!id || !num)
            {
                Platform::Log::Warning("Add items: \"{0}\" x \"{1}\" are not whole numbers; nothing granted here", type,
                                       count);
                return;
            }
            // The id decides where the amount goes: 1004 is added to the user model as a resource,
            // 1005 to the item model.
            if (*id < 1005)
                UserInfoModel::Instance().AddResById(*id, *num);
            else
                ItemModel::Instance().AddItemById(*id, *num);
            LocalServer::ServerModel& server = LocalServer::ServerModel::Instance();
            // The local server's record gets the same grant for both kinds and is then saved, so
            // that it agrees with the models above.
            server.AddCommonItem({*id, *num});
            server.Save(false);
        },
        nullptr);
}

void SROptions::SetCrabNum()
{
    // Only these four exact texts are passed on; others, such as "4" or "02", are ignored without
    // a message.
    if (crabNum == "0" || crabNum == "1" || crabNum == "2" || crabNum == "3")
        Level::CrabModel::Instance().SetNum(crabNum);
}

// ---- A/B Test

std::string SROptions::AbTestInfo() const
{
    return Join(ABTestMgr::Instance().curGroupNames);
}

std::string SROptions::AbTestGroupInfo() const
{
    return Join(ABTestMgr::Instance().curAbTests);
}

// ---- 用户分层

void SROptions::SetSourceLabel(int32_t index, const char* line)
{
    // Shared by the four segment options, which pass 0 to 3. It clears all preferences, not just
    // those of the segment, but unlike CleanLocalData it keeps the data files and does not quit.
    UserLabelModel::Instance().SetSourceLabel(index);
    SEAM(s_Seams, deleteAllPrefs)();
    Platform::Log::Info("{0}", line);
}

void SROptions::SetPurchaseLabel()
{
    SetSourceLabel(0, "Segment source set: Purchase");
}

void SROptions::SetActivityLabel()
{
    SetSourceLabel(1, "Segment source set: Activity");
}

void SROptions::SetMiddleLabel()
{
    SetSourceLabel(2, "Segment source set: Middle");
}

void SROptions::SetNatureLabel()
{
    SetSourceLabel(3, "Segment source set: Nature");
}

void SROptions::ShowLabel()
{
    ModuleComponent::UserLabel();
}

void SROptions::ShowAB()
{
    ModuleComponent::ShowAbTest();
}

// ---- SceneQuadTree

void SROptions::OpenSceneQuadTree()
{
    Town::BigMapRoot::Instance().OpenSceneQuadTree();
}

void SROptions::CloseSceneQuadTree()
{
    Town::BigMapRoot::Instance().CloseSceneQuadTree();
}

} // namespace Orvik
