#include "config/constants/ConstantsMgr.h"

#include "config/constants/ConstantsEvents.h"
#include "config/constants/ConstantsModel.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/HttpOperation.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/WebRequestComponent.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace Orvik
{

void ConstantMap::Add(const ConstantsHelp::ConstantData& data)
{
    const std::string& key = data.Key();
    if (m_Index.count(key) != 0) return;
    m_Index.emplace(key, m_Order.size());
    m_Order.push_back(data);
}

const ConstantsHelp::ConstantData* ConstantMap::Find(const std::string& key) const
{
    auto it = m_Index.find(key);
    return it == m_Index.end() ? nullptr : &m_Order[it->second];
}

std::string UrlOrigin(const std::string& url)
{
    // "http" or "https" (any case), "://", a host up to the first of "/:?#", an optional
    // ":digits". By hand: compiling a regular expression cost more than the rest of the start.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (url.size() < 4) return {};
    std::string scheme;
    for (size_t i = 0; i < 4; ++i)
        scheme += lower(url[i]);
    if (scheme != "http") return {};
    size_t at = 4;
    if (at < url.size() && lower(url[at]) == 's')
    {
        scheme += 's';
        ++at;
    }
    if (url.compare(at, 3, "://") != 0) return {};
    at += 3;
    const size_t hostEnd = std::min(url.find_first_of("/:?#", at), url.size());
    if (hostEnd == at) return {};
    std::string port = scheme == "https" ? "443" : "80";
    if (hostEnd < url.size() && url[hostEnd] == ':' && hostEnd + 1 < url.size() && isDigit(url[hostEnd + 1]))
    {
        size_t end = hostEnd + 1;
        while (end < url.size() && isDigit(url[end]))
            ++end;
        port = url.substr(hostEnd + 1, end - hostEnd - 1);
    }
    return fmt::format("{0}://{1}:{2}", scheme, url.substr(at, hostEnd - at), port);
}

std::string EscapeQueryValue(const std::string& value)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value)
    {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
        {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

void ConstantsMgr::BuildMap(ConstantMap& map, const std::optional<ConstantsHelp::ConstantsConfig>& config)
{
    map.Clear();
    if (!config || !config->param) return;
    for (const auto& data : *config->param)
        map.Add(data);
}

void ConstantsMgr::LoadDefaults()
{
    std::optional<std::string> text;
    if (CachedConstantsJson && !CachedConstantsJson->empty())
        text = CachedConstantsJson;
    else if (Platform::ResourceComponent* resources = Framework::HasResource())
    {
        std::string bytes;
        if (resources->Resolver().ReadBytes(AssetUtility::GetJsonConfigAsset("Constants"), bytes)) text = bytes;
    }
    if (!text) return;
    auto config = ConstantsHelp::ParseConstantsJson(*text);
    if (config)
        BuildMap(_defaultConstants, config);
    else
        Platform::Log::Warning("The default constants are not a constants configuration; the old defaults stay.");
}

std::shared_ptr<Platform::HttpOperation> StartConfigDownload(const std::string& url, const char*& whyNot)
{
    // A plain-http url is refused before any component is asked.
    const bool allowed = RemoteConfigEnvironment::Current().IsTransportAllowed(url);
    whyNot = allowed ? "no web request component" : "unencrypted transport refused";
    if (!allowed) return nullptr;
    Platform::WebRequestComponent* web = Framework::HasWebRequest();
    return web != nullptr ? web->Get(url, 8.0f) : nullptr;
}

std::string ConstantsMgr::BuildDownloadUrl() const
{
    const RemoteConfigEnvironment& env = RemoteConfigEnvironment::Current();
    const std::string origin = UrlOrigin(env.ProtocolUrl());
    return origin + fmt::format("/config/constant?appVersion={0}&version={1}&uid={2}&pack=pack&area={3}&ct={4}",
                                env.ProtocolVersionNum(), ConstantsModel::Instance().V(), env.Uid(),
                                EscapeQueryValue(env.Area()), env.AppPlatform());
}

void ConstantsMgr::Init(const RoutineStarter& startRoutine)
{
    if (_isInit) return;
    _isCanceled = false;
    _isInit = true;
    LoadDefaults();
    const uint64_t generation = ++m_Generation;
    const std::string url = BuildDownloadUrl();
    const char* whyNot = nullptr;
    std::shared_ptr<Platform::HttpOperation> op = StartConfigDownload(url, whyNot);
    if (!op)
    {
        Platform::Log::Warning("download constants wrong: {0} {1}", url, whyNot);
        FinishWithCache();
        return;
    }
    startRoutine(
        [this, op, generation, step = 0]() mutable -> Platform::Wait
        {
            if (step++ == 0) return Platform::Wait::Until([op] { return op->IsDone(); });
            if (_isCanceled || generation != m_Generation) return Platform::Wait::Done();
            OnDownloadDone(*op);
            return Platform::Wait::Done();
        });
}

void ConstantsMgr::Init(Platform::Component& host)
{
    Init([&host](Platform::RoutineStep step) { host.StartRoutine(std::move(step)); });
}

void ConstantsMgr::OnDownloadDone(const Platform::HttpOperation& op)
{
    if (op.IsSuccess() && op.StatusCode() == 200)
    {
        Platform::Log::Debug("Download constants success\n{0}", op.Text());
        ConstantsModel::Instance().WriteCache(op.Text()); // a bad body is refused and the old cache stays
    }
    else if (op.StatusCode() != 304)
    {
        Platform::Log::Warning("download constants wrong: {0} {1}", op.Url(),
                               op.Error().empty() ? fmt::format("HTTP {0}", op.StatusCode()) : op.Error());
    }
    FinishWithCache();
}

void ConstantsMgr::FinishWithCache()
{
    BuildMap(_constants, ConstantsModel::Instance().ConstantsConfig());
    _isFinish = true;
    if (Platform::EventComponent* events = Framework::HasEvent())
        events->Fire(this, ConstantsFinishEventArgs::Create());
}

void ConstantsMgr::OfflineInit()
{
    if (_isInit) return;
    _isInit = true;
    LoadDefaults();
    FinishWithCache();
}

void ConstantsMgr::CancelInit()
{
    _isInit = false;
    _isCanceled = true;
}

void ConstantsMgr::Clear()
{
    _isInit = false;
    _isFinish = false;
    _isCanceled = false;
    _defaultConstants.Clear();
    _constants.Clear();
    CachedConstantsJson.reset();
    ++m_Generation;
}

const ConstantsHelp::ConstantData* ConstantsMgr::GetConstData(const std::string& key) const
{
    if (!_isFinish)
        Platform::Log::Error("constant not init complete,key:{0} can not use ,please update your code !!!", key);
    if (const auto* data = _constants.Find(key)) return data;
    Platform::Log::Warning(" constants has no key:{0}", key);
    if (const auto* data = _defaultConstants.Find(key)) return data;
    Platform::Log::Warning(" default constants has no key:{0}", key);
    return nullptr;
}

std::optional<std::string> ConstantsMgr::GetConstValue(const std::string& key) const
{
    const auto* data = GetConstData(key);
    if (data == nullptr) return std::nullopt;
    return data->value;
}

bool ConstantsMgr::GetConstBoolValue(const std::string& key) const
{
    const auto* data = GetConstData(key);
    return data != nullptr && data->GetBoolValue();
}

int32_t ConstantsMgr::GetConstIntValue(const std::string& key) const
{
    const auto* data = GetConstData(key);
    return data == nullptr ? 0 : data->GetIntValue(0);
}

bool ConstantsMgr::IsInReview() const
{
    const RemoteConfigEnvironment& env = RemoteConfigEnvironment::Current();
    return env.IsIOS() && env.ProtocolVersionNum() == GetConstIntValue("auditIOS");
}

} // namespace Orvik
