/*
 * Ties the reminder scheduler to the component's life cycle: Start builds a LocalNoticeCenter over
 * a RecordingNoticePlatform, Update feeds it the frame time and OnDestroy takes it down. The
 * record path and the sources are process-wide statics that Start copies, so setting them later
 * does not reach a running centre.
 */
#include "shop/notices/LocalNoticeComponent.h"

#include "platform/engine/Time.h"
#include "shop/notices/RecordingNoticePlatform.h"

namespace Orvik
{
namespace
{
std::filesystem::path& RecordFile()
{
    static std::filesystem::path s_File;
    return s_File;
}

LocalNoticePushControl::Sources& Sources()
{
    static LocalNoticePushControl::Sources s_Sources;
    return s_Sources;
}
} // namespace

LocalNoticeCenter::LocalNoticeCenter(std::unique_ptr<INoticePlatform> platform, LocalNoticePushControl::Sources sources)
    : m_Platform(std::move(platform)), m_Sources(std::move(sources))
{
}

void LocalNoticeCenter::Initial()
{
    AndroidNoticeChannel channel1(ChannelId1, "Game Channel", "Generic notifications");
    AndroidNoticeChannel channel2(ChannelId2, "Game Channel", "Generic notifications");
    m_Platform->Initial(channel1, channel2);
    // The scheduler keeps a reference to *m_Platform, which therefore has to outlive it. The
    // channels are registered first because the notices it schedules name them by id.
    m_PushControl = std::make_unique<LocalNoticePushControl>(*m_Platform, m_Sources);
    m_PushControl->Initial();
}

void LocalNoticeCenter::Tick(float dt)
{
    if (m_PushControl) m_PushControl->Tick(dt);
}

void LocalNoticeCenter::Destroy()
{
    // Destroying the scheduler ends its event subscription; m_Platform stays, and Tick then does
    // nothing.
    m_PushControl.reset();
}

void LocalNoticeComponent::SetRecordFile(std::filesystem::path file)
{
    RecordFile() = std::move(file);
}

void LocalNoticeComponent::SetSources(LocalNoticePushControl::Sources sources)
{
    Sources() = std::move(sources);
}

void LocalNoticeComponent::Start()
{
    m_Center = std::make_unique<LocalNoticeCenter>(std::make_unique<RecordingNoticePlatform>(RecordFile()), Sources());
    m_Center->Initial();
}

void LocalNoticeComponent::Update()
{
    if (m_Center) m_Center->Tick(Platform::Time::DeltaTime());
}

void LocalNoticeComponent::OnDestroy()
{
    // Pending notifications stay with the service.
    if (m_Center) m_Center->Destroy();
    m_Center.reset();
}
} // namespace Orvik
