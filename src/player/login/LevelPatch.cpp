/*
 * Keeps a downloaded level patch in step with the game server and stores it as one Base64 text
 * file holding a MessagePack record. CheckUpdate reads the stored version, asks the server, and
 * hands the answer to ApplyLocal, which keeps, drops or replaces the local patch. A replacement
 * passes through Download and OnDownloaded, where its origin, digest and outer format are checked
 * before WriteCache saves and preloads it. The web exchanges are polled by a frame timer whose id
 * is in m_Poll, while m_Checking prevents a second check from running alongside. The cache folder
 * is shared state and has to be set before file paths are used.
 */
#include "player/login/LevelPatch.h"

#include "config/constants/ConstantsMgr.h"
#include "config/constants/RemoteConfigEnvironment.h"
#include "frame/core/Framework.h"
#include "frame/time/WallClock.h"
#include "frame/timer/TimerMgr.h"
#include "frame/util/Base64Helper.h"
#include "frame/util/LocalCacheUtility.h"
#include "match/session/level/LevelConfigModel.h"
#include "net/protocol/CommunicationComponent.h"
#include "platform/core/Log.h"
#include "platform/engine/Folders.h"
#include "platform/framework/WebRequestComponent.h"
#include "player/login/LoginModel.h"
#include "player/login/LoginServices.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <limits>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <system_error>

namespace Orvik
{
namespace
{
// Limits the patch download as well as the version check.
constexpr float CheckTimeoutSeconds = 8.0f;

// A function-local static is built on first use, so it does not depend on the order in which other
// static objects start.
std::filesystem::path& Folder()
{
    static std::filesystem::path folder;
    return folder;
}

// MessagePack keeps non-negative and negative integers in different union members, so each is
// range-checked in its own type. 2147483647 is accepted and 2147483648 is not; on failure the
// output is left untouched.
bool ReadInt32(const msgpack::object& o, int32_t& out)
{
    if (o.type == msgpack::type::POSITIVE_INTEGER)
    {
        if (o.via.u64 > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(o.via.u64);
        return true;
    }
    if (o.type == msgpack::type::NEGATIVE_INTEGER)
    {
        if (o.via.i64 < std::numeric_limits<int32_t>::min()) return false;
        out = static_cast<int32_t>(o.via.i64);
        return true;
    }
    return false;
}

std::string Shorten(const std::string& text)
{
    // For the log only: a text of 100 characters is cut to its first 64 followed by "... (100
    // characters)".
    return text.size() <= 64 ? text : text.substr(0, 64) + fmt::format("... ({0} characters)", text.size());
}

// The body must be what the level configuration reads: Base64 of a MessagePack list.
bool IsLevelList(const std::string& body)
{
    const std::optional<std::string> bytes = Base64Helper::Decode(body);
    if (!bytes) return false;
    try
    {
        // No container can have more elements than there are input bytes, so the input size caps
        // what a forged length could make the unpacker allocate. Nesting is held to 64 levels.
        const auto n = static_cast<std::size_t>(std::min<size_t>(bytes->size(), 0xffffffffu));
        const msgpack::object_handle handle =
            msgpack::unpack(bytes->data(), bytes->size(), nullptr, nullptr, msgpack::unpack_limit(n, n, n, n, n, 64));
        // Only the outer type is tested; the entries of the list are not examined here.
        return handle.get().type == msgpack::type::ARRAY;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// Polls an exchange once per frame and hands it over when it has ended.
uint64_t WhenDone(std::shared_ptr<Platform::HttpOperation> op, std::function<void(const Platform::HttpOperation&)> done)
{
    // The timer id is known only after LoopFrames returns, yet the callback needs it to stop
    // itself, so both share it through this pointer.
    auto handle = std::make_shared<uint64_t>(0);
    *handle = TimerMgr::LoopFrames(
        [op, done, handle]
        {
            if (!op->IsDone()) return;
            // Stopped before the result is handed over, so the handler runs once and may start a
            // timer of its own.
            TimerMgr::Stop(*handle);
            done(*op);
        });
    return *handle;
}
} // namespace

// ---------------------------------------------------------------- record

std::string LevelPatchDef::Encode() const
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    // Fields are stored by position: LevelData, Rv, AppVersion. Decode reads the same order, so a
    // new field belongs at the end.
    packer.pack_array(3);
    if (LevelData)
        packer.pack(*LevelData);
    else
        packer.pack_nil();
    packer.pack(Rv);
    packer.pack(AppVersion);
    return std::string(buffer.data(), buffer.size());
}

// An empty result has two meanings: with an error text the bytes are not a valid record, with an
// empty error they are a plain nil. Fields missing from a short array keep their defaults, and
// extra ones are ignored.
std::optional<LevelPatchDef> LevelPatchDef::Decode(std::string_view bytes, std::string& error)
{
    try
    {
        // No honest container is longer than the input.
        const auto n = static_cast<std::size_t>(std::min<size_t>(bytes.size(), 0xffffffffu));
        std::size_t offset = 0;
        const msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr,
                                                              msgpack::unpack_limit(n, n, n, n, n, 8));
        // Unpacking stops after the first object, so leftover bytes have to be detected by
        // comparing the offset with the input size.
        if (offset != bytes.size())
        {
            error = "bytes after the record";
            return std::nullopt;
        }
        const msgpack::object& root = handle.get();
        if (root.type == msgpack::type::NIL)
        {
            // Clears any older text in the caller's string, because the empty error is what marks
            // a nil record.
            error.clear();
            return std::nullopt;
        }
        if (root.type != msgpack::type::ARRAY)
        {
            error = "the record is not an array";
            return std::nullopt;
        }
        LevelPatchDef def;
        const auto& a = root.via.array;
        if (a.size > 0)
        {
            if (a.ptr[0].type == msgpack::type::STR)
                def.LevelData = std::string(a.ptr[0].via.str.ptr, a.ptr[0].via.str.size);
            else if (a.ptr[0].type != msgpack::type::NIL)
            {
                error = "LevelData is not text";
                return std::nullopt;
            }
        }
        // The size test comes first, so an array with one element yields the level data alone and
        // is still accepted.
        if (a.size > 1 && !ReadInt32(a.ptr[1], def.Rv))
        {
            error = "Rv is not a 32-bit integer";
            return std::nullopt;
        }
        if (a.size > 2 && !ReadInt32(a.ptr[2], def.AppVersion))
        {
            error = "AppVersion is not a 32-bit integer";
            return std::nullopt;
        }
        return def;
    }
    catch (const std::exception& e)
    {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<LevelPatchDef> LevelPatchDef::DecodeFileText(std::string_view text, std::string& error)
{
    // Drops a UTF-8 byte order mark, which is not part of the Base64 text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const std::optional<std::string> bytes = Base64Helper::Decode(text);
    if (!bytes)
    {
        error = "not Base64";
        return std::nullopt;
    }
    auto def = Decode(*bytes, error);
    // A file must hold a real record, so the nil case gets a reason of its own here for the
    // callers that log it.
    if (!def && error.empty()) error = "a nil record";
    return def;
}

std::string LevelPatchDef::EncodeFileText() const
{
    return Base64Helper::Encode(Encode());
}

std::optional<LevelVersionDef> LevelVersionDef::Parse(std::string_view json)
{
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    const nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    LevelVersionDef def;
    auto text = [&](const char* key, std::string& out)
    {
        const auto it = j.find(key);
        // A missing or null key is fine and keeps the default, but a wrong type rejects the whole
        // answer: {"rv":5} reads, {"rv":"5"} does not.
        if (it == j.end() || it->is_null()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    auto number = [&](const char* key, int32_t& out)
    {
        const auto it = j.find(key);
        if (it == j.end() || it->is_null()) return true;
        if (!it->is_number_integer()) return false;
        const int64_t v = it->get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(v);
        return true;
    };
    if (!number("result", def.result) || !text("md5", def.md5) || !text("url", def.url) || !number("rv", def.rv))
        return std::nullopt;
    return def;
}

// ---------------------------------------------------------------- file

void LevelPatchModel::SetCacheFolder(std::filesystem::path folder)
{
    Folder() = std::move(folder);
}

std::string LevelPatchModel::FilePath()
{
    std::string path = (Folder() / CacheFileName).string();
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string LevelPatchModel::DownloadPath()
{
    return FilePath() + ".download";
}

std::optional<std::string> LevelPatchModel::ReadCache() const
{
    return LocalCacheUtility::Load(FilePath());
}

// Saves first and then preloads, so the level configuration picks up the new file. True means that
// the file was saved; the outcome of the preload is not part of it.
bool LevelPatchModel::WriteCache(const std::string& content)
{
    try
    {
        Platform::Log::Info("write cache :{0}", Shorten(content));
        if (!LocalCacheUtility::Save(FilePath(), content)) return false;
        LevelConfigModel::PreloadLevelPatchConfig();
        return true;
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("{0}", e.what());
        return false;
    }
}

void LevelPatchModel::RemoveCache()
{
    LocalCacheUtility::Delete(FilePath());
}

// Gets an unreadable file out of the way of later reads. It is renamed with the current time so
// that it stays available for inspection, or deleted if the rename fails. The error-code forms of
// the file calls keep this from throwing.
void LevelPatchModel::MoveAside(const std::string& reason)
{
    const std::string target = fmt::format("{0}.bad-{1}", FilePath(), WallClock::UnixMillisecondsNow());
    std::error_code ec;
    std::filesystem::rename(FilePath(), target, ec);
    if (ec) std::filesystem::remove(FilePath(), ec);
    Platform::Log::Error("LevelPatch.dat does not read ({0}); moved aside as {1}", reason, target);
}

// ---------------------------------------------------------------- check and download

LevelPatchManager::~LevelPatchManager()
{
    // The pending poll callback holds a raw pointer to this object, so it has to be stopped before
    // the object goes.
    if (m_Poll != 0) TimerMgr::Stop(m_Poll);
}

std::string LevelPatchManager::Md5Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    std::string hex;
    // Two lowercase digits per byte, zero-padded: the byte 10 becomes "0a", and a 16-byte MD5
    // gives 32 characters. The empty result above stands for a failed digest.
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{0:02x}", digest[i]);
    return hex;
}

// Gives 0 when there is no readable patch, and that 0 goes to the server as the local version.
int32_t LevelPatchManager::GetLevelPatchVersion()
{
    const auto text = LevelPatchModel::Instance().ReadCache();
    if (!text) return 0;
    std::string error;
    const auto def = LevelPatchDef::DecodeFileText(*text, error);
    if (!def)
    {
        // Kept, it would block every later check; moved aside, the next check starts clean.
        LevelPatchModel::Instance().MoveAside(error);
        return 0;
    }
    return def->Rv;
}

// Uses only the origin of the protocol address and drops its path. The version fields must be set
// beforehand; an empty result tells CheckUpdate that no request can be made.
std::string LevelPatchManager::BuildCheckUrl(int64_t uid, int32_t platform) const
{
    CommunicationComponent* comm = Framework::HasCommunication();
    const std::string origin = UrlOrigin(comm ? comm->ProtocolURL() : RemoteConfigEnvironment::Current().ProtocolUrl());
    if (origin.empty()) return {};
    return origin + fmt::format("/levelResUpdate?uid={0}&v={1}&rv={2}&ct={3}", uid, appVersion, levelVersion, platform);
}

void LevelPatchManager::CheckUpdate()
{
    if (m_Checking)
    {
        Platform::Log::Debug("Level patch check already running");
        return;
    }
    // Both versions are set before the URL is built, since BuildCheckUrl reads them; ApplyLocal
    // later compares the stored patch with appVersion.
    levelVersion = GetLevelPatchVersion();
    CommunicationComponent* comm = Framework::HasCommunication();
    appVersion = comm ? comm->GetProtocolVersionNum() : RemoteConfigEnvironment::Current().ProtocolVersionNum();
    Platform::WebRequestComponent* web = Framework::HasWebRequest();
    const std::string url = BuildCheckUrl(LoginModel::Instance().uid, RemoteConfigEnvironment::Current().AppPlatform());
    if (web == nullptr || url.empty() || LoginServices::Current().offline ||
        !CommunicationComponent::IsAddressAllowed(url, RemoteConfigEnvironment::Current().EnvironmentName()))
    {
        // Without a usable connection or address the local patch is still applied if it fits, and
        // m_Checking is never raised.
        ApplyLocal(std::nullopt);
        return;
    }
    m_Checking = true;
    m_Poll =
        WhenDone(web->Get(url, CheckTimeoutSeconds),
                 [this](const Platform::HttpOperation& op)
                 {
                     // The check's timer has already stopped. Clearing its id first lets a
                     // non-zero value further down mean that ApplyLocal has started a download.
                     m_Poll = 0;
                     if (!op.IsSuccess() || op.StatusCode() != 200)
                     {
                         if (op.StatusCode() == 304)
                             Platform::Log::Warning("This version of the file already exists locally or not patch");
                         ApplyLocal(std::nullopt);
                     }
                     else
                     {
                         const auto answer = LevelVersionDef::Parse(op.Text());
                         if (!answer) Platform::Log::Warning("Level patch check answer does not read");
                         ApplyLocal(answer);
                     }
                     // With a download running the check is not over yet; its own handler calls
                     // Finish, and until then another CheckUpdate is turned away.
                     if (m_Poll == 0) Finish();
                 });
}

void LevelPatchManager::Finish()
{
    m_Checking = false;
}

void LevelPatchManager::Preload()
{
    if (!LevelConfigModel::PreloadLevelPatchConfig()) Platform::Log::Warning("Level patch could not be loaded");
}

// Settles what happens to the stored patch; an empty answer means that the server gave nothing
// usable. With a stored patch of version 4 for the running app and an answer of 5, version 4 is
// preloaded at once and 5 is downloaded. An answer of 4 downloads nothing.
void LevelPatchManager::ApplyLocal(const std::optional<LevelVersionDef>& answer)
{
    try
    {
        LevelPatchModel& model = LevelPatchModel::Instance();
        const auto text = model.ReadCache();
        if (!text)
        {
            if (answer) Download(*answer);
            return;
        }
        std::string error;
        const auto stored = LevelPatchDef::DecodeFileText(*text, error);
        if (!stored)
        {
            model.MoveAside(error);
            if (answer) Download(*answer);
            return;
        }
        if (stored->AppVersion == appVersion)
        {
            Preload();
            // The stored patch stays until the new one has downloaded and verified.
            if (answer && answer->rv != stored->Rv) Download(*answer);
            return;
        }
        // A patch saved under another app version is removed even when no replacement is on offer,
        // so it is not loaded by this version.
        model.RemoveCache();
        if (answer) Download(*answer);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning("{0}", e.what());
    }
}

void LevelPatchManager::Download(const LevelVersionDef& answer)
{
    CommunicationComponent* comm = Framework::HasCommunication();
    const std::string configured =
        UrlOrigin(comm ? comm->ProtocolURL() : RemoteConfigEnvironment::Current().ProtocolUrl());
    // The patch must come from the same origin as the game server. The test for an empty
    // configured origin matters, because two empty origins would compare as equal.
    if (answer.url.empty() || UrlOrigin(answer.url) != configured || configured.empty())
    {
        Platform::Log::Error("Level patch refused: {0} is not on the configured game server", answer.url);
        return;
    }
    // Without an announced digest the body could not be verified, so it is not even fetched.
    if (answer.md5.empty())
    {
        Platform::Log::Error("Level patch refused: the check announced no digest");
        return;
    }
    Platform::WebRequestComponent* web = Framework::HasWebRequest();
    if (web == nullptr) return;
    // The answer is captured by value because the handler runs in a later frame, when the caller's
    // object is gone. The new poll id also tells the check handler not to finish yet.
    m_Poll = WhenDone(web->Get(answer.url, CheckTimeoutSeconds),
                      [this, answer](const Platform::HttpOperation& op)
                      {
                          m_Poll = 0;
                          if (!op.IsSuccess() || op.StatusCode() != 200)
                              Platform::Log::Warning("Download Level Patch Fail, errorCode: {0}", op.StatusCode());
                          else
                              OnDownloaded(answer, op.Text());
                          Finish();
                      });
}

void LevelPatchManager::OnDownloaded(const LevelVersionDef& answer, const std::string& body)
{
    // The body lands in a temporary file first; only a verified one replaces the patch.
    const std::string download = LevelPatchModel::DownloadPath();
    std::string error;
    if (!Platform::WriteFileAtomic(download, body, &error))
    {
        Platform::Log::Warning("Download Level Patch Fail, errorCode: {0}", error);
        return;
    }
    std::string stored;
    // The digest is taken from what was read back from disk, so a damaged write is caught too.
    const bool read = Platform::ReadWholeFile(download, stored);
    std::error_code ec;
    // Removed before the checks, so a refused body leaves no temporary file behind; the text
    // needed is already in memory.
    std::filesystem::remove(download, ec);
    std::string digest = answer.md5;
    // Md5Hex writes lowercase, so the announced digest is lowered to match. The unsigned char
    // parameter matters, as tolower is undefined for negative values.
    std::transform(digest.begin(), digest.end(), digest.begin(), [](unsigned char c) { return std::tolower(c); });
    // A failed Md5Hex gives an empty text, which cannot match because Download has already turned
    // away an empty digest.
    if (!read || Md5Hex(stored) != digest)
    {
        Platform::Log::Error("Level patch refused: its digest does not match");
        return;
    }
    if (!IsLevelList(stored))
    {
        Platform::Log::Error("Level patch refused: it is not a list of levels");
        return;
    }
    LevelPatchDef def;
    // The body stays in its own Base64 form inside the record, and EncodeFileText encodes the
    // whole record once more.
    def.LevelData = stored;
    def.Rv = answer.rv;
    CommunicationComponent* comm = Framework::HasCommunication();
    // Ties the patch to the app version in use now; ApplyLocal drops it once that version changes.
    def.AppVersion = comm ? comm->GetProtocolVersionNum() : RemoteConfigEnvironment::Current().ProtocolVersionNum();
    LevelPatchModel::Instance().WriteCache(def.EncodeFileText());
}
} // namespace Orvik
