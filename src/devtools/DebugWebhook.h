#pragma once
// The uploads of the debug layer to the developers' group chat webhook: JSON messages to its
// message endpoint, files by multipart upload to its media endpoint (answered with a media id
// that a file message then names). Every exchange blocks the main thread, bounded by a time
// limit. The address and key are the settings DebugWebhookBaseUrl and DebugWebhookKey, empty
// by default; without both every upload says the uploads are off and sends nothing. The key
// only ever travels in the request address: it is never logged, and log texts are stripped
// of it, the session key and the device id before they leave.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik::DebugUpload
{

inline constexpr const char* BaseUrlSetting = "DebugWebhookBaseUrl";
inline constexpr const char* KeySetting = "DebugWebhookKey";
inline constexpr float MessageTimeoutSeconds = 15.0f;
inline constexpr float ReplayTimeoutSeconds = 20.0f;
inline constexpr const char* ReplayAccept =
    "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,*/*;q=0.8";
inline constexpr const char* ReplayUserAgent = "Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/537.36 (KHTML, like "
                                               "Gecko) Chrome/31.0.1650.57 Safari/537.36";

struct WebhookSettings
{
    std::string baseUrl; // scheme and host
    std::string key;     // 8-4-4-4-12 hexadecimal digits
    bool IsSet() const { return !baseUrl.empty() && !key.empty(); }
};
// From the settings store; empty when unset.
WebhookSettings ReadWebhookSettings();
// The key has the UUID form (the only text it may be, so nothing else rides in the query).
bool IsWellFormedKey(std::string_view key);

std::string MessageEndpoint(const WebhookSettings& settings);
std::string MediaEndpoint(const WebhookSettings& settings);
// An address with its query removed, for logs.
std::string WithoutQuery(const std::string& url);

// The JSON messages, written compactly with their members in order.
std::string MarkdownMessage(const std::string& content);
std::string TextMessage(const std::string& content);
std::string ImageMessage(std::string_view pngBytes);
std::string FileMessage(const std::string& mediaId);

// MD5 as 32 lowercase hexadecimal digits; empty when the digest fails.
std::string GetMD5Hash(std::string_view data);

// The media endpoint's answer.
struct WeChatUploadFile
{
    int32_t errcode = 0;
    std::string errmsg;
    std::string type;
    std::string media_id;
    std::string created_at;
};
// None (and why) when the answer is no JSON object, has an error code or no media id.
std::optional<WeChatUploadFile> ParseUploadAnswer(const std::string& answer, std::string& why);

// Replaces every occurrence of each secret (of four characters or more) by its masked form.
std::string Redact(std::string text, const std::vector<std::string>& secrets);

// "Orvik-Orv-" + env + "-" + local "yyyyMMdd-HHmmss" + ".log".
std::string LogFileName(const std::string& env, int64_t localUnixSeconds);

// The local time in ticks: 100-nanosecond units since the start of the year 1 (the boundaries'
// unique part).
int64_t LocalTicksNow();
// "---------------------------" (27 hyphens) + ticks in lowercase hexadecimal.
std::string LogUploadBoundary(int64_t localTicks);
// "----" + ticks in lowercase hexadecimal.
std::string ReplayUploadBoundary(int64_t localTicks);
// The log upload's body: each field, then the file part; it starts with a line break before
// the first boundary line (the media endpoint reads a preamble).
std::string LogUploadBody(const std::string& boundary, const std::vector<std::pair<std::string, std::string>>& fields,
                          const std::string& paramName, const std::string& fileName, const std::string& contentType,
                          const std::string& fileContent);
// The replay upload's body: one "media" part of octets, starting directly with its boundary line.
std::string ReplayUploadBody(const std::string& boundary, const std::string& fileName, const std::string& bytes);

// The uploads; each returns whether it got as far as a good answer and logs what happened.
class Webhook
{
public:
    explicit Webhook(WebhookSettings settings) : m_Settings(std::move(settings)) {}

    // type 1 posts with "application/octet-stream", any other with "application/json".
    bool sendWxMsg(const std::string& content, int type) const;
    // The media id, or empty on any failure.
    std::string WeChatHttpUploadFile(const std::string& fileName, const std::string& fileContent,
                                     const std::string& paramName, const std::string& contentType) const;
    // Uploads the file and posts a file message with its media id (type 1).
    bool ReplayFileInfo(const std::string& path) const;
    // Uploads the log text as a file and posts a file message.
    bool SendLogFile(const std::string& fileName, const std::string& redactedLog) const;
    bool PostImage(std::string_view pngBytes) const;

private:
    bool IsOn() const;
    WebhookSettings m_Settings;
};

} // namespace Orvik::DebugUpload
