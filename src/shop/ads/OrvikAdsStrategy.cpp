/*
 * Fetches the advert strategy from the server at an interval and hands it to the reward and
 * interstitial configurations. Update collects finished requests and starts new ones through
 * StartAttempt; OnResponse checks an answer, and ParseAndApply picks the text to use, applies it
 * and tells the subscribers. The text comes from memory, then from the settings, then from the
 * shipped file. _isForceRequest stays set until an answer from the server has been applied. Init
 * comes before StartUpdate, because it clears the user id that StartUpdate sets.
 */
#include "shop/ads/OrvikAdsStrategy.h"

#include "config/constants/ConstantsMgr.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/WebRequestComponent.h"
#include "shop/ads/OrvikSDKLog.h"

#include <fmt/format.h>

namespace OrvikSDK::Runtime::Ad
{
using Core::OrvikSDKLog;

namespace
{
// A ResourceReader, when set, replaces the resource component completely, even if it returns
// nothing. It gets the bare path; the "Resources/" prefix is added for the component only.
std::optional<std::string> ReadShipped(const std::string& path)
{
    if (OrvikAdsStrategy::ResourceReader) return OrvikAdsStrategy::ResourceReader(path);
    Platform::ResourceComponent* resources = Orvik::Framework::HasResource();
    std::string bytes;
    if (resources != nullptr && resources->Resolver().ReadBytes("Resources/" + path, bytes)) return bytes;
    return std::nullopt;
}
} // namespace

// The compiler joins the adjacent pieces into one JSON text, so commas and brackets must still fit
// across the breaks. It holds one reward entry (type 1) with one unit and one interstitial entry
// (type 5) with two, priced 5 and 3.
const char* DevelopmentStrategyText()
{
    return R"({"adver":[{"adverId":49,"adverType":1,"parallelRequest":1,"autoRequest":0,"bottomPrice":0,"showDay":0,)"
           R"("showHour":0,"showInterval":0,"flow":[{"id":118,"bidingFlows":[],"priceFlows":[{"id":80,"price":5,)"
           R"("fAppId":"dev-app","fUnitId":"dev-reward-unit","adverPlat":"applovin","firstLoad":0}]}]},)"
           R"({"adverId":50,"adverType":5,"parallelRequest":1,"autoRequest":0,"bottomPrice":0,"showDay":0,)"
           R"("showHour":0,"showInterval":0,"flow":[{"id":117,"bidingFlows":[],"priceFlows":[{"id":72,"price":5,)"
           R"("fAppId":"dev-app","fUnitId":"dev-inter-fb","adverPlat":"fb","firstLoad":0},{"id":73,"price":3,)"
           R"("fAppId":"dev-app","fUnitId":"dev-inter-is","adverPlat":"ironsource","firstLoad":0}]}]}]})";
}

// Stores the request values and sends nothing. The cached text, the last strategy and requests
// already under way are left as they are.
void OrvikAdsStrategy::Init(const std::string& serverURL, const std::string& area, const std::string& version,
                            const std::string& channel, const std::string& ct, const std::string& packageName,
                            bool force)
{
    _serverURL = serverURL;
    _area = area;
    _version = version;
    _channel = channel;
    _ct = ct;
    _packageName = packageName;
    _isForceRequest = force;
    _uid.clear();
}

// Only opens the timer in Update; the request itself goes out once the elapsed time reaches
// UpdateInterval. The area given here replaces the one from Init.
void OrvikAdsStrategy::StartUpdate(const std::string& uid, const std::string& area)
{
    _uid = uid;
    _area = area;
    _startUpdate = true;
}

std::string OrvikAdsStrategy::BuildUrl() const
{
    // Every value is percent-encoded, so player data can not add or change parameters.
    using Orvik::EscapeQueryValue;
    // The server address is joined outside the format string, so a brace in it is not read as a
    // placeholder.
    return _serverURL + fmt::format("/newAdConfig?area={0}&av={1}&channel={2}&ct={3}&package={4}&uid={5}&force={6}",
                                    EscapeQueryValue(_area), EscapeQueryValue(_version), EscapeQueryValue(_channel),
                                    EscapeQueryValue(_ct), EscapeQueryValue(_packageName), EscapeQueryValue(_uid),
                                    _isForceRequest ? "True" : "False");
}

void OrvikAdsStrategy::Update(float deltaTime)
{
    // Answers first, so an exchange that finished is handled in the frame it is seen.
    if (!m_Pending.empty())
    {
        // Finished requests are first moved to a list of their own. OnResponse can run
        // subscribers, and one that starts a new attempt would add to m_Pending and invalidate an
        // iterator over it. The shared pointers keep the operations alive after the erase.
        std::vector<std::shared_ptr<Platform::HttpOperation>> done;
        for (auto it = m_Pending.begin(); it != m_Pending.end();)
        {
            if ((*it)->IsDone())
            {
                done.push_back(*it);
                it = m_Pending.erase(it);
            }
            else
                ++it;
        }
        for (const auto& op : done)
            OnResponse(*op);
    }
    // Stands after the answers, so a request already sent is still handled when automatic requests
    // are switched off.
    if (!_startUpdate || !IsAutoRequest) return;
    _elapsedTime += deltaTime;
    if (_elapsedTime >= UpdateInterval)
    {
        // Subtracting keeps the time beyond the interval. One frame starts at most one attempt;
        // after a very long frame the rest follows in later frames.
        _elapsedTime -= UpdateInterval;
        StartAttempt();
    }
}

// Takes the first source that applies: the development text, the local copies when offline, or the
// server. A request that can not be sent also falls back to the local copies, so subscribers can
// still get a strategy.
void OrvikAdsStrategy::StartAttempt()
{
    if (IsForceFakeData)
    {
        std::string error;
        // Applied directly, so the development text reaches neither _cacheResponse nor the
        // settings.
        if (auto strategy = OrvikAdsStrategyData_V2::ParseStrategy(DevelopmentStrategyText(), error))
        {
            Apply(*strategy);
            RaiseComplete();
        }
        return;
    }
    if (_offline)
    {
        ParseAndApply(false, "");
        return;
    }
    const std::string url = BuildUrl();
    Platform::WebRequestComponent* web = Orvik::Framework::HasWebRequest();
    const bool allowed = Orvik::RemoteConfigEnvironment::Current().IsTransportAllowed(url);
    std::shared_ptr<Platform::HttpOperation> op = web && allowed ? web->Get(url, 30.0f) : nullptr;
    if (!op)
    {
        OrvikSDKLog::W("OrvikAdsStrategy: {0} {1}", url,
                       allowed ? "no web request component" : "unencrypted transport refused");
        // The next address will carry force=True. ParseAndApply clears the flag only when told of
        // success, so it survives the fallback below.
        _isForceRequest = true;
        ParseAndApply(false, "");
        return;
    }
    m_Pending.push_back(std::move(op));
}

void OrvikAdsStrategy::OnResponse(const Platform::HttpOperation& op)
{
    // Set first, so each way out of this method that does not apply a server answer leaves the
    // next request forced. A status other than 200 or 304 that is not reported as an error is only
    // logged, and no strategy is applied.
    _isForceRequest = true;
    if (op.IsNetworkError() || op.IsHttpError())
    {
        OrvikSDKLog::W("OrvikAdsStrategy: {0} {1}", op.Url(),
                       op.IsHttpError() ? std::to_string(op.StatusCode()) : op.Error());
        ParseAndApply(false, "");
        return;
    }
    const std::string body = op.Text();
    if (op.StatusCode() == 200)
    {
        OrvikSDKLog::D("Download Strategy success\n{0}", body);
        // The same text as in memory needs no second check or save. After a restart the memory is
        // empty, so the first answer is always checked and stored.
        if (!_cacheResponse || *_cacheResponse != body)
        {
            // Only a text that decodes replaces the good copy, so a broken answer never
            // overwrites the last good strategy on disk.
            std::string error;
            if (OrvikAdsStrategyData_V2::ParseStrategy(body, error))
            {
                _cacheResponse = body;
                if (Platform::SettingComponent* prefs = Orvik::Framework::HasSetting())
                {
                    prefs->SetString(StrategyCacheResponse, body);
                    prefs->Save();
                }
            }
            else
            {
                OrvikSDKLog::W("OrvikAdsStrategy: JSON Parse failed. {0}", error);
                // Falls back to the copy in use before this answer; the broken body is passed on
                // for the log only.
                ParseAndApply(false, body);
                return;
            }
        }
        ParseAndApply(true, body);
    }
    else if (op.StatusCode() == 304)
    {
        OrvikSDKLog::D("Download Strategy using cache\n{0}", body);
        // "Not modified" names the copy this client keeps: with none in memory yet (a new
        // process) that is the stored copy, else the shipped file, so ads do not stay off
        // for half an hour behind a server that answers 304 to a forced request.
        Platform::SettingComponent* prefs = Orvik::Framework::HasSetting();
        // Both cases find their text in ParseAndApply. The value decides whether the force flag is
        // cleared: a copy from memory or settings counts as a successful answer, while the shipped
        // file keeps the next request forced.
        const bool known = _cacheResponse || (prefs != nullptr && prefs->HasSetting(StrategyCacheResponse));
        ParseAndApply(known, body);
    }
    else
        OrvikSDKLog::W("Download Strategy fail\n{0}", body);
}

// Chooses the text, decodes it and applies the result. The success argument does not change which
// text is used, because a copy in memory always wins; it decides only whether the force flag is
// cleared. If no strategy can be found, the method returns without telling the subscribers.
void OrvikAdsStrategy::ParseAndApply(bool success, const std::string& body)
{
    if (!success || !_cacheResponse)
    {
        Platform::SettingComponent* prefs = Orvik::Framework::HasSetting();
        const bool stored = prefs != nullptr && prefs->HasSetting(StrategyCacheResponse);
        if (!stored && !_cacheResponse)
        {
            // Nothing stored and nothing in memory: the shipped file of the platform.
            const std::optional<std::string> shipped = ReadShipped(AdStrategyAndroidPath);
            if (!shipped)
            {
                OrvikSDKLog::W("OrvikAdsStrategy: the shipped strategy {0} can not be read", AdStrategyAndroidPath);
                return;
            }
            // Kept in memory only; the settings are written just for answers from the server.
            _cacheResponse = *shipped;
        }
        else if (stored && !_cacheResponse)
            _cacheResponse = prefs->GetString(StrategyCacheResponse, "");
    }
    std::optional<OrvikAdsStrategyData_V2::Strategy> strategy;
    if (_cacheResponse)
    {
        std::string error;
        strategy = OrvikAdsStrategyData_V2::ParseStrategy(*_cacheResponse, error);
        if (!strategy) OrvikSDKLog::W("OrvikAdsStrategy: JSON Parse failed. {0}", error);
    }
    // If the text does not decode, the strategy applied last stays in use, and the stored copy is
    // removed only when there is none.
    if (!strategy) strategy = _strategy;
    if (!strategy)
    {
        // A stored copy that does not decode is dropped for the shipped file, so rewarded
        // adverts do not stay off behind a broken save.
        ::Platform::Log::Error("the stored advert strategy does not decode; the shipped one is used");
        if (Platform::SettingComponent* prefs = Orvik::Framework::HasSetting();
            prefs != nullptr && prefs->HasSetting(StrategyCacheResponse))
        {
            prefs->RemoveSetting(StrategyCacheResponse);
            prefs->Save();
        }
        // Emptied first, because ShippedStrategy fills it again only with a text that decodes. If
        // that fails too, the next attempt searches from the start and not from the broken text.
        _cacheResponse.reset();
        strategy = ShippedStrategy();
    }
    if (!strategy)
    {
        OrvikSDKLog::W("OrvikAdsStrategy parse strategy failed {0}", body);
        return;
    }
    // Applied before the subscribers run, so they read the new configurations and not the old
    // ones.
    Apply(*strategy);
    if (success) _isForceRequest = false;
    RaiseComplete();
}

// Keeps the shipped text in _cacheResponse only once it has decoded, so a later attempt does not
// start from a broken copy.
std::optional<OrvikAdsStrategyData_V2::Strategy> OrvikAdsStrategy::ShippedStrategy()
{
    const std::optional<std::string> shipped = ReadShipped(AdStrategyAndroidPath);
    if (!shipped) return std::nullopt;
    std::string error;
    std::optional<OrvikAdsStrategyData_V2::Strategy> strategy = OrvikAdsStrategyData_V2::ParseStrategy(*shipped, error);
    if (strategy)
        _cacheResponse = *shipped;
    else
        OrvikSDKLog::W("OrvikAdsStrategy: the shipped strategy does not decode. {0}", error);
    return strategy;
}

// Remembers the strategy as a fallback for texts that do not decode, then gives each entry to the
// configuration of its type. Empty entries are skipped. A type that the strategy does not mention
// keeps the configuration it had.
void OrvikAdsStrategy::Apply(const OrvikAdsStrategyData_V2::Strategy& strategy)
{
    _strategy = strategy;
    for (const auto& entry : strategy.adver)
    {
        if (!entry) continue;
        if (entry->adverType == 5)
            _interstitialAdsStrategyConfig.Init(entry);
        else if (entry->adverType == 1)
            _rewardAdsStrategyConfig.Init(entry);
        else
            OrvikSDKLog::W("OrvikAdsStrategy advertType {0} not exist", entry->adverType);
    }
}

// Adding to the member list while looping over it could invalidate the loop, which the copy also
// prevents. Empty handlers are skipped, since calling an empty std::function throws.
void OrvikAdsStrategy::RaiseComplete()
{
    // A copy, so a subscriber added during the call waits for the next strategy.
    const auto handlers = OnDownloadComplete;
    for (const auto& h : handlers)
        if (h) h();
}
} // namespace OrvikSDK::Runtime::Ad
