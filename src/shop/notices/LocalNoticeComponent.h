#pragma once
// The local notification centre and its framework component. The desktop's service is the
// recording platform (its schedule goes to the --notices file); the centre registers the two
// channels, then the scheduler runs each frame.

#include "platform/engine/Component.h"
#include "shop/notices/LocalNoticePushControl.h"
#include "shop/notices/Notice.h"

#include <filesystem>
#include <memory>

namespace Orvik
{
class LocalNoticeCenter
{
public:
    static constexpr const char* ChannelId1 = "Local_Notice1";
    static constexpr const char* ChannelId2 = "Local_Notice2";

    explicit LocalNoticeCenter(std::unique_ptr<INoticePlatform> platform, LocalNoticePushControl::Sources sources = {});
    void Initial();
    void Tick(float dt);
    void Destroy();

    INoticePlatform& Platform() { return *m_Platform; }
    LocalNoticePushControl* PushControl() { return m_PushControl.get(); }

private:
    std::unique_ptr<INoticePlatform> m_Platform;
    LocalNoticePushControl::Sources m_Sources;
    std::unique_ptr<LocalNoticePushControl> m_PushControl;
};

class LocalNoticeComponent final : public Platform::Component
{
public:
    // Where the desktop service writes its schedule (empty: in memory only). Set before start.
    static void SetRecordFile(std::filesystem::path file);
    // What the scheduler reads (the composition root fills it). Set before start.
    static void SetSources(LocalNoticePushControl::Sources sources);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    LocalNoticeCenter* LocalNotice() { return m_Center.get(); }

private:
    std::unique_ptr<LocalNoticeCenter> m_Center;
};
} // namespace Orvik
