#include "devtools/DebugWebhook.h"

#include "frame/core/Framework.h"
#include "frame/util/Base64Helper.h"
#include "platform/core/Log.h"
#include "platform/framework/HttpClient.h"
#include "platform/framework/SettingComponent.h"

#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace Orvik::DebugUpload
{
namespace
{
std::vector<uint8_t> Bytes(std::string_view text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Two members in order: {"msgtype": type, type: {name: value}}.
std::string Message(const char* type, const char* name, const std::string& value)
{
    nlohmann::ordered_json body;
    body["msgtype"] = type;
    body[type][name] = value;
    // Invalid UTF-8 (a clipboard of any bytes) is replaced rather than refused.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
} // namespace

WebhookSettings ReadWebhookSettings()
{
    WebhookSettings settings;
    if (const Platform::SettingComponent* store = Framework::HasSetting())
    {
        settings.baseUrl = store->GetString(BaseUrlSetting, "");
        settings.key = store->GetString(KeySetting, "");
    }
    return settings;
}

bool IsWellFormedKey(std::string_view key)
{
    if (key.size() != 36) return false;
    for (size_t i = 0; i < key.size(); ++i)
    {
        const char c = key[i];
        if (i == 8 || i == 13 || i == 18 || i == 23)
        {
            if (c != '-') return false;
        }
        else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

std::string MessageEndpoint(const WebhookSettings& settings)
{
    return settings.baseUrl + "/cgi-bin/webhook/send?key=" + settings.key;
}

std::string MediaEndpoint(const WebhookSettings& settings)
{
    return settings.baseUrl + "/cgi-bin/webhook/upload_media?key=" + settings.key + "&type=file";
}

std::string WithoutQuery(const std::string& url)
{
    return url.substr(0, url.find('?'));
}

std::string MarkdownMessage(const std::string& content)
{
    return Message("markdown", "content", content);
}

std::string TextMessage(const std::string& content)
{
    return Message("text", "content", content);
}

std::string ImageMessage(std::string_view pngBytes)
{
    nlohmann::ordered_json body;
    body["msgtype"] = "image";
    body["image"]["base64"] = Base64Helper::Encode(pngBytes);
    body["image"]["md5"] = GetMD5Hash(pngBytes);
    return body.dump();
}

std::string FileMessage(const std::string& mediaId)
{
    return Message("file", "media_id", mediaId);
}

std::string GetMD5Hash(std::string_view data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1)
    {
        Platform::Log::Error("MD5 failed: {0}", "EVP_Digest");
        return {};
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i)
    {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::optional<WeChatUploadFile> ParseUploadAnswer(const std::string& answer, std::string& why)
{
    const nlohmann::json json = nlohmann::json::parse(answer, nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        why = "the answer is not a JSON object";
        return std::nullopt;
    }
    WeChatUploadFile file;
    auto text = [&json](const char* name)
    {
        const auto it = json.find(name);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const auto code = json.find("errcode");
    if (code != json.end() && code->is_number_integer()) file.errcode = code->get<int32_t>();
    file.errmsg = text("errmsg");
    file.type = text("type");
    file.media_id = text("media_id");
    file.created_at = text("created_at");
    if (file.errcode != 0)
    {
        why = "error code " + std::to_string(file.errcode) + " (" + file.errmsg + ")";
        return std::nullopt;
    }
    if (file.media_id.empty())
    {
        why = "the answer names no media_id";
        return std::nullopt;
    }
    return file;
}

std::string Redact(std::string text, const std::vector<std::string>& secrets)
{
    for (const std::string& secret : secrets)
    {
        if (secret.size() < 4) continue; // too short to tell from ordinary text
        const std::string masked = Platform::MaskSecret(secret);
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + masked.size()))
            text.replace(at, secret.size(), masked);
    }
    return text;
}

std::string LogFileName(const std::string& env, int64_t localUnixSeconds)
{
    const std::time_t t = static_cast<std::time_t>(localUnixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
    return "Orvik-Orv-" + env + "-" + stamp + ".log";
}

int64_t LocalTicksNow()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t unixTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    constexpr int64_t TicksPerSecond = 10000000;
    constexpr int64_t UnixEpochTicks = 621355968000000000; // 1970-01-01 counted from the year 1
    return UnixEpochTicks + unixTicks + static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

std::string LogUploadBoundary(int64_t localTicks)
{
    return fmt::format("---------------------------{0:x}", localTicks);
}

std::string ReplayUploadBoundary(int64_t localTicks)
{
    return fmt::format("----{0:x}", localTicks);
}

std::string LogUploadBody(const std::string& boundary, const std::vector<std::pair<std::string, std::string>>& fields,
                          const std::string& paramName, const std::string& fileName, const std::string& contentType,
                          const std::string& fileContent)
{
    const std::string separator = "\r\n--" + boundary + "\r\n";
    std::string body;
    for (const auto& [name, value] : fields)
        body += separator + fmt::format("Content-Disposition: form-data; name=\"{0}\"\r\n\r\n{1}", name, value);
    body += separator;
    body += fmt::format("Content-Disposition: form-data; name=\"{0}\"; filename=\"{1}\"\r\nContent-Type: {2}\r\n\r\n",
                        paramName, fileName, contentType);
    body += fileContent;
    body += "\r\n--" + boundary + "--\r\n";
    return body;
}

std::string ReplayUploadBody(const std::string& boundary, const std::string& fileName, const std::string& bytes)
{
    std::string body = "--" + boundary +
                       fmt::format("\r\nContent-Disposition: form-data; name=\"media\"; filename=\"{0}\"\r\n"
                                   "Content-Type: application/octet-stream\r\n\r\n",
                                   fileName);
    body += bytes;
    body += "\r\n--" + boundary + "--\r\n";
    return body;
}

bool Webhook::IsOn() const
{
    if (!m_Settings.IsSet())
    {
        Platform::Log::Warning("debug uploads are off: {0} and {1} are not set", BaseUrlSetting, KeySetting);
        return false;
    }
    if (!IsWellFormedKey(m_Settings.key))
    {
        Platform::Log::Warning("debug uploads are off: {0} is not a key of the webhook's form", KeySetting);
        return false;
    }
    return true;
}

bool Webhook::sendWxMsg(const std::string& content, int type) const
{
    if (!IsOn()) return false;
    Platform::HttpRequestSpec spec;
    spec.url = MessageEndpoint(m_Settings);
    spec.post = true;
    spec.body = Bytes(content);
    spec.contentType = type == 1 ? "application/octet-stream" : "application/json";
    spec.timeoutSeconds = MessageTimeoutSeconds;
    const auto op = Platform::HttpClient::Perform(spec);
    if (!op->IsSuccess())
    {
        Platform::Log::Error("Work-chat post failed: {0}",
                             op->IsHttpError() ? std::to_string(op->StatusCode()) : op->Error());
        return false;
    }
    Platform::Log::Info("Work-chat post answered: {0}", op->Text());
    return true;
}

std::string Webhook::WeChatHttpUploadFile(const std::string& fileName, const std::string& fileContent,
                                          const std::string& paramName, const std::string& contentType) const
{
    if (!IsOn()) return {};
    const std::string url = MediaEndpoint(m_Settings);
    Platform::Log::Info("Uploading {0} to {1}", fileName, WithoutQuery(url));
    Platform::HttpRequestSpec spec;
    spec.url = url;
    spec.post = true;
    spec.timeoutSeconds = MessageTimeoutSeconds;
    const std::string boundary = LogUploadBoundary(LocalTicksNow());
    spec.contentType = "multipart/form-data; boundary=" + boundary;
    spec.headers = {"Connection: keep-alive"};
    spec.body = Bytes(LogUploadBody(boundary, {}, paramName, fileName, contentType, fileContent));
    const auto op = Platform::HttpClient::Perform(spec);
    if (!op->IsSuccess())
    {
        Platform::Log::Error("Error uploading file {0}",
                             op->IsHttpError() ? "HTTP " + std::to_string(op->StatusCode()) : op->Error());
        return {};
    }
    Platform::Log::Info("File uploaded, server response is: {0}", op->Text());
    std::string why;
    const auto file = ParseUploadAnswer(op->Text(), why);
    if (!file)
    {
        Platform::Log::Error("Error uploading file: {0}", why);
        return {};
    }
    return file->media_id;
}

bool Webhook::ReplayFileInfo(const std::string& path) const
{
    if (!IsOn()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        Platform::Log::Error("replay upload: {0} cannot be read", path);
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name =
        path.substr(path.find_last_of("/\\") == std::string::npos ? 0 : path.find_last_of("/\\") + 1);
    Platform::HttpRequestSpec spec;
    spec.url = MediaEndpoint(m_Settings);
    spec.post = true;
    spec.timeoutSeconds = ReplayTimeoutSeconds;
    spec.headers = {std::string("Accept: ") + ReplayAccept, std::string("User-Agent: ") + ReplayUserAgent,
                    "Connection: keep-alive"};
    const std::string boundary = ReplayUploadBoundary(LocalTicksNow());
    spec.contentType = "multipart/form-data; boundary=" + boundary;
    spec.body = Bytes(ReplayUploadBody(boundary, name, bytes));
    const auto op = Platform::HttpClient::Perform(spec);
    if (!op->IsSuccess())
    {
        Platform::Log::Error("replay upload of {0} failed: {1}", name,
                             op->IsHttpError() ? "HTTP " + std::to_string(op->StatusCode()) : op->Error());
        return false;
    }
    std::string why;
    const auto file = ParseUploadAnswer(op->Text(), why);
    if (!file)
    {
        Platform::Log::Warning("replay upload of {0}: {1}", name, why);
        return false;
    }
    return sendWxMsg(FileMessage(file->media_id), 1);
}

bool Webhook::SendLogFile(const std::string& fileName, const std::string& redactedLog) const
{
    const std::string mediaId = WeChatHttpUploadFile(fileName, redactedLog, "media", "multipart/form-data");
    if (mediaId.empty())
    {
        Platform::Log::Warning("Upload log file failed");
        return false;
    }
    return sendWxMsg(FileMessage(mediaId), 0);
}

bool Webhook::PostImage(std::string_view pngBytes) const
{
    return sendWxMsg(ImageMessage(pngBytes), 0);
}

} // namespace Orvik::DebugUpload
