#pragma once
// Reports the per-unit ad activity to the game server in MessagePack batches (POST
// "/adLog"): a batch goes when ten new records have collected or the oldest unsent one has
// waited more than ten seconds. Records stay queued until a batch that held them is
// acknowledged; a failed batch is sent again on the timer, so nothing waits for a new
// record to be retried.

#include "net/protocol/records/ConfigRefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class HttpOperation;
}

namespace OrvikSDK::Runtime::Ad
{
class AdAnalytics
{
public:
    static constexpr int32_t AdLogMaxEventNumber = 10;
    static constexpr float AdLogMaxEventTimeout = 10.0f;
    static constexpr const char* AdLogURL = "/adLog";

    static AdAnalytics& Instance();
    void Init(const std::string& serverURL);
    void SetUid(int64_t uid) { _adLogUid = uid; }
    void Track(int32_t eventType, int32_t adverSourceId, int32_t flowRateGroupId, int32_t adverId, float cacheTime);
    void TryToSend();
    // Per frame: the ten-second timer and the answers of running uploads.
    void Update(float deltaTime);
    void Reset();

    size_t QueuedCount() const { return ADLogDataList.size(); }
    int32_t SentNum() const { return _adLogSentNum; }
    int InFlight() const { return static_cast<int>(m_Uploads.size()); }
    // The bytes of a batch, as sent.
    std::vector<uint8_t> Encode() const;

private:
    void Acknowledge(int32_t number);

    bool m_Initialised = false;
    std::string _serverURL;
    std::vector<Orvik::Communication::AdLogDataRef> ADLogDataList;
    std::vector<int32_t> ADLogSentNumList;
    int32_t _adLogSentNum = 0;
    int64_t _adLogUid = 0;
    int32_t _adLogLastSendNum = 0;
    double m_Now = 0.0;              // seconds of updates since Init
    double _adLogLastReportTime = 0.0;
    float m_Timer = 0.0f;
    struct Upload
    {
        std::shared_ptr<Platform::HttpOperation> operation;
        int32_t number = 0;
    };
    std::vector<Upload> m_Uploads;
};
} // namespace OrvikSDK::Runtime::Ad
