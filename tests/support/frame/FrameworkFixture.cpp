/*
 * Builds the component root on a new temporary folder, registers pointers to its components and
 * takes everything down again. The registry is given raw pointers into the root and the fixture,
 * so it is filled after the root exists and emptied before the root goes. Pump advances frames in
 * a fixed order of steps.
 */
#include "support/frame/FrameworkFixture.h"

#include "frame/localization/XmlLocalizationAdapter.h"
#include "frame/timer/TimerMgr.h"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Testing
{
namespace
{
std::filesystem::path FreshFolder()
{
    // The process id separates parallel test processes and the counter separates fixtures within
    // one: the second folder of process 812 ends in "812-1".
    static std::atomic<int> counter{0};
    const auto path = std::filesystem::temp_directory_path() /
                      ("orvik-frame-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    std::filesystem::create_directories(path, ec);
    return path;
}
} // namespace

void FrameworkFixture::SetUp()
{
    m_Log = std::make_unique<LogCapture>();
    m_Frames = std::make_unique<FrameStepper>();
    m_DataFolder = FreshFolder();
    Platform::FrameworkSettings settings;
    settings.persistentFolder = m_DataFolder;
    m_Root = std::make_unique<Platform::FrameworkRoot>(nullptr, nullptr, settings);
    m_Root->Localization().SetHelper(std::make_unique<Orvik::XmlLocalizationAdapter>());

    const Parts parts = WantedParts();
    if (parts.builtin)
    {
        Orvik::BuiltinComponents b;
        b.Base = &m_Root->Base();
        b.Config = &m_Root->Config();
        b.DataNode = &m_Root->DataNode();
        b.DataTable = &m_Root->DataTable();
        b.Download = &m_Root->Download();
        b.Entity = &m_Root->Entity();
        b.Event = &m_Root->Event();
        b.FileSystem = &m_Root->FileSystem();
        b.Fsm = &m_Root->Fsm();
        b.Localization = &m_Root->Localization();
        b.Network = &m_Root->Network();
        b.ObjectPool = &m_Root->ObjectPool();
        b.Procedure = &m_Root->Procedure();
        b.Resource = &m_Root->Resource();
        b.Scene = &m_Root->Scene();
        b.Setting = &m_Root->Setting();
        b.Sound = &m_Root->Sound();
        b.UI = &m_Root->UI();
        b.WebRequest = &m_Root->WebRequest();
        Orvik::Framework::InitBuiltinComponents(b);
    }
    // Runs even with playerSetting off; the record then goes in with its slot at the default.
    Orvik::CustomComponents c;
    if (parts.playerSetting) c.PlayerSetting = &m_PlayerSetting;
    Orvik::Framework::InitCustomComponents(c);
}

void FrameworkFixture::TearDown()
{
    Orvik::Framework::Uninstall();
    // GoogleTest calls TearDown even after SetUp failed, so the root may be missing.
    if (m_Root) m_Root->Shutdown();
    m_Root.reset();
    m_Frames.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_DataFolder, ec);
    m_Log.reset();
}

void FrameworkFixture::Pump(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        // The clock moves first, so modules and timers both read this frame's time.
        m_Frames->AdvanceClock();
        m_Root->Update(1.0f / 60.0f, 1.0f / 60.0f);
        m_Frames->TickTimers();
    }
}
} // namespace Testing
