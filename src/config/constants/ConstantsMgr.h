#pragma once
// Named tunable values: the shipped defaults (JSON asset "Constants") and the current
// constants from the game server's configuration endpoint (cached by ConstantsModel). A
// lookup asks the current map first, then the defaults. ConstantsFinishEventArgs is
// published once the current map is ready. Main thread only.

#include "config/constants/ConstantsHelp.h"
#include "frame/core/Singleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class HttpOperation;
}

namespace Orvik
{
// Insertion-ordered key -> constant map (selection walks it in configuration order).
class ConstantMap
{
public:
    void Clear()
    {
        m_Order.clear();
        m_Index.clear();
    }
    // A key met twice keeps its first entry (later duplicates are ignored).
    void Add(const ConstantsHelp::ConstantData& data);
    const ConstantsHelp::ConstantData* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return m_Index.count(key) != 0; }
    const std::vector<ConstantsHelp::ConstantData>& Items() const { return m_Order; }
    size_t Size() const { return m_Order.size(); }

private:
    std::vector<ConstantsHelp::ConstantData> m_Order;
    std::map<std::string, size_t> m_Index;
};

class ConstantsMgr final : public ModelSingle<ConstantsMgr>
{
public:
    struct ConstantKeys
    {
        static constexpr const char* CloseInterstitialKey = "closeInterstitial";
    };
    // Starts a routine (the login passes its local-server component's runner).
    using RoutineStarter = std::function<void(Platform::RoutineStep)>;

    void Init(const RoutineStarter& startRoutine);
    // The download routine runs on the host component's object (the login passes the local server).
    void Init(Platform::Component& host);
    void OfflineInit();
    void CancelInit();
    void Clean() { _isInit = false; }
    void Clear();

    const ConstantsHelp::ConstantData* GetConstData(const std::string& key) const;
    std::optional<std::string> GetConstValue(const std::string& key) const;
    bool GetConstBoolValue(const std::string& key) const;
    int32_t GetConstIntValue(const std::string& key) const;
    bool IsInReview() const;

    bool IsFinish() const { return _isFinish; }
    const ConstantMap& DefaultConstants() const { return _defaultConstants; }
    const ConstantMap& Constants() const { return _constants; }

    // Text of the defaults asset, stored by the preload so start-up does not load it twice.
    std::optional<std::string> CachedConstantsJson;

    // The URL of the download (exposed for tests and logs).
    std::string BuildDownloadUrl() const;

private:
    void LoadDefaults();
    void OnDownloadDone(const Platform::HttpOperation& op);
    void FinishWithCache();
    static void BuildMap(ConstantMap& map, const std::optional<ConstantsHelp::ConstantsConfig>& config);

    bool _isInit = false;
    bool _isFinish = false;
    bool _isCanceled = false;
    ConstantMap _defaultConstants;
    ConstantMap _constants;
    uint64_t m_Generation = 0; // a reply of an older start is dropped
};

// Scheme, host and port of a URL as "{0}://{1}:{2}" (default port of the scheme when absent);
// empty for a text that is not an http(s) URL.
std::string UrlOrigin(const std::string& url);

// Percent-encodes every byte of a query value except the unreserved characters, so a value
// taken from player data can not add or change query parameters.
std::string EscapeQueryValue(const std::string& value);

// Starts the GET of a remote configuration (constants, shop catalogue). Null when no request may
// go out; whyNot always names what a null result would mean, for the caller's log line.
std::shared_ptr<Platform::HttpOperation> StartConfigDownload(const std::string& url, const char*& whyNot);
} // namespace Orvik
