/*
 * Collects advertisement events and uploads them in batches, keeping each record until an upload
 * that contained it succeeds. Track queues a record with a running number and calls TryToSend,
 * which posts the whole queue once enough records are new or the wait is over. Update must be
 * called regularly with the elapsed time: it drives the clock behind the wait, polls the uploads
 * and retries. A successful upload leads to Acknowledge, which removes the records it covered.
 */
#include "shop/ads/AdAnalytics.h"

#include "frame/core/Framework.h"
#include "platform/framework/WebRequestComponent.h"
#include "shop/ads/OrvikAdsClock.h"
#include "shop/ads/OrvikSDKLog.h"

#include <msgpack.hpp>

namespace OrvikSDK::Runtime::Ad
{
using Core::OrvikSDKLog;

AdAnalytics& AdAnalytics::Instance()
{
    static AdAnalytics instance;
    return instance;
}

void AdAnalytics::Init(const std::string& serverURL)
{
    _serverURL = serverURL;
    m_Initialised = true;
    m_Now = 0.0;
    m_Timer = 0.0f;
}

void AdAnalytics::Reset()
{
    *this = AdAnalytics();
}

void AdAnalytics::Track(int32_t eventType, int32_t adverSourceId, int32_t flowRateGroupId, int32_t adverId,
                        float cacheTime)
{
    Orvik::Communication::AdLogDataRef r;
    r.AdverSourceId = adverSourceId;
    r.FlowRateGroupId = flowRateGroupId;
    r.AdverId = adverId;
    r.Time = OrvikAdsClock::LocalDate(OrvikAdsClock::NowSeconds(), "%Y-%m-%d");
    r.CacheTime = cacheTime;
    r.CacheCount = 1;
    switch (eventType)
    {
    case 0: r.Request = 1; break;
    case 1: r.RequestSuccess = 1; break;
    case 2: r.Show = 1; break;
    case 3: r.Click = 1; break;
    default: OrvikSDKLog::W("OrvikAdsTrack: error type"); break;
    }
    ADLogDataList.push_back(std::move(r));
    // The record and its number share the same position in the two lists, so both lists must grow
    // and shrink together.
    ++_adLogSentNum;
    ADLogSentNumList.push_back(_adLogSentNum);
    // A batch waits from its first record; stamped here, so a later timer check does not
    // restart the wait of a lone record.
    if (_adLogSentNum - _adLogLastSendNum == 1) _adLogLastReportTime = m_Now;
    TryToSend();
}

std::vector<uint8_t> AdAnalytics::Encode() const
{
    Orvik::Communication::AdLogRequestRef request;
    request.Uid = _adLogUid;
    request.List.emplace();
    for (const auto& r : ADLogDataList)
        request.List->push_back(r);
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, request);
    return std::vector<uint8_t>(buffer.data(), buffer.data() + buffer.size());
}

void AdAnalytics::TryToSend()
{
    // Counts the records added since the last attempt: with 7 tracked and 4 at that attempt, 3 are
    // unsent.
    const int32_t unsent = _adLogSentNum - _adLogLastSendNum;
    const bool waited = m_Now - _adLogLastReportTime > AdLogMaxEventTimeout;
    // New records by the count or the wait; or, with nothing new, a batch that was never
    // acknowledged and has no upload in flight is sent again after the wait.
    const bool due = unsent >= AdLogMaxEventNumber || (unsent >= 1 && waited) ||
                     (unsent < 1 && !ADLogDataList.empty() && m_Uploads.empty() && waited);
    if (!due) return;
    // Leaves before the counters move, so the records still count as unsent.
    if (!m_Initialised)
    {
        OrvikSDKLog::E("OrvikAdsTrack: Not initialized");
        return;
    }
    // Marked as sent before the post. If no upload starts, the records stay queued and the last
    // condition of due picks them up after the wait.
    _adLogLastSendNum = _adLogSentNum;
    _adLogLastReportTime = m_Now;
    const std::string url = _serverURL + AdLogURL;
    Platform::WebRequestComponent* web = Orvik::Framework::HasWebRequest();
    std::shared_ptr<Platform::HttpOperation> op =
        web != nullptr ? web->Post(url, Encode(), "application/octet-stream", 30.0f) : nullptr;
    if (!op)
    {
        OrvikSDKLog::W("OrvikAdsTrack: {0} Response {1}", url, "no web request component");
        return;
    }
    // The number is that of the newest record in the batch, which tells Acknowledge how far the
    // success reaches.
    m_Uploads.push_back({std::move(op), _adLogSentNum});
}

void AdAnalytics::Update(float deltaTime)
{
    m_Now += deltaTime;
    for (auto it = m_Uploads.begin(); it != m_Uploads.end();)
    {
        if (!it->operation->IsDone())
        {
            ++it;
            continue;
        }
        const Platform::HttpOperation& op = *it->operation;
        if (op.IsSuccess())
        {
            OrvikSDKLog::D("OrvikAdsTrack: {0} Response {1}", op.Url(), op.Text());
            Acknowledge(it->number);
        }
        else
            OrvikSDKLog::W("OrvikAdsTrack: {0} Response {1}", op.Url(),
                           op.IsHttpError() ? std::to_string(op.StatusCode()) : op.Error());
        // A failed upload is dropped as well, but its records remain queued. The reference op is
        // invalid from here on.
        it = m_Uploads.erase(it);
    }
    if (!m_Initialised) return;
    m_Timer += deltaTime;
    if (m_Timer >= AdLogMaxEventTimeout)
    {
        m_Timer = 0.0f;
        TryToSend();
    }
}

void AdAnalytics::Acknowledge(int32_t number)
{
    // Numbers ascend, so the covered records form the front of the list. With 1 to 5 queued,
    // number 3 removes three and leaves 4 and 5; a number already covered removes nothing.
    size_t n = 0;
    while (n < ADLogSentNumList.size() && ADLogSentNumList[n] <= number)
        ++n;
    ADLogSentNumList.erase(ADLogSentNumList.begin(), ADLogSentNumList.begin() + static_cast<std::ptrdiff_t>(n));
    ADLogDataList.erase(ADLogDataList.begin(), ADLogDataList.begin() + static_cast<std::ptrdiff_t>(n));
}
} // namespace OrvikSDK::Runtime::Ad
