/*
 * Follows the remote constants from the encoded body to the typed lookups. ConstantsModel decodes
 * a body and keeps it in memory and in a cache file; ConstantsMgr downloads a new one, raises the
 * finish event and answers lookups, falling back to the default JSON. Both are shared instances,
 * so a test that reloads calls Clear or Clean first. Download tests register the route and the
 * event counter, call Init, and look at the result only after Pump.
 */
#include "RemoteConfigFixture.h"
#include "config/constants/ConstantsEvents.h"
#include "frame/util/Base64Helper.h"
#include "platform/engine/Folders.h"
#include "support/LogCapture.h"

#include <fstream>
#include <msgpack.hpp>
#include <utility>

using namespace Orvik;
using Testing::EventCounter;

namespace
{
ConstantsHelp::ConstantsConfig Config(int version, std::vector<ConstantsHelp::ConstantData> params)
{
    ConstantsHelp::ConstantsConfig c;
    c.version = version;
    c.param = std::move(params);
    return c;
}

// Sets every field, so an empty string passed here is a present but empty value, unlike a field
// left out of a short record.
ConstantsHelp::ConstantData Data(int id, std::string key, std::string value, int def, std::string type)
{
    ConstantsHelp::ConstantData d;
    d.id = id;
    d.key = std::move(key);
    d.value = std::move(value);
    d.def = def;
    d.type = std::move(type);
    return d;
}

// Builds the form that both the server reply and the cache file use: MessagePack bytes, then
// Base64.
std::string Body(const ConstantsHelp::ConstantsConfig& c)
{
    return Base64Helper::Encode(ConstantsHelp::EncodeConstantsMsgPack(c));
}

// auditIOS appears only in these defaults, and level_A has a value no server or cache body uses,
// so a result shows which source answered.
const char* DefaultsJson = R"({"version":1,"param":[
    {"id":1,"key":"auditIOS","value":"7","def":0,"type":""},
    {"id":10,"key":"level_A","value":"A","def":1,"type":"level"}]})";
} // namespace

class ConstantsTest : public Testing::RemoteConfigFixture
{
};

TEST_F(ConstantsTest, CacheRoundTripAndShorterArrays)
{
    auto config = Config(7, {Data(5, "k", "v", 1, "t")});
    std::string error;
    auto back = ConstantsHelp::DecodeConstantsMsgPack(ConstantsHelp::EncodeConstantsMsgPack(config), error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->version, 7);
    EXPECT_EQ((*back->param)[0].Key(), "k");
    EXPECT_EQ((*back->param)[0].def, 1);

    // [3, [[9, "only"]]] : shorter records leave the rest at defaults; extra elements are skipped.
    msgpack::sbuffer buf;
    msgpack::packer<msgpack::sbuffer> pk(buf);
    // The outer array announces three elements although a config has two; the decoder has to step
    // over the third.
    pk.pack_array(3);
    pk.pack(3);
    pk.pack_array(1);
    pk.pack_array(2);
    pk.pack(9);
    pk.pack(std::string("only"));
    pk.pack(std::string("extra"));
    auto shorter = ConstantsHelp::DecodeConstantsMsgPack(std::string(buf.data(), buf.size()), error);
    ASSERT_TRUE(shorter.has_value()) << error;
    EXPECT_EQ((*shorter->param)[0].id, 9);
    // A field that is not in the record stays unset, which is different from an empty string.
    EXPECT_FALSE((*shorter->param)[0].value.has_value());

    // A wrong type is refused as a whole.
    msgpack::sbuffer bad;
    msgpack::packer<msgpack::sbuffer> pb(bad);
    pb.pack_array(2);
    // Text stands where the version number belongs, so even a valid second element does not save
    // the body.
    pb.pack(std::string("seven"));
    pb.pack_nil();
    EXPECT_FALSE(ConstantsHelp::DecodeConstantsMsgPack(std::string(bad.data(), bad.size()), error).has_value());

    // A short body whose list header claims four billion entries is refused before any allocation.
    const std::string huge = {'\x92', '\x07', '\xDD', '\xFF', '\xFF', '\xFF', '\xFF'};
    EXPECT_FALSE(ConstantsHelp::DecodeConstantsMsgPack(huge, error).has_value());
    // The message shows that the size limit refused it, not simply that the bytes ran out.
    EXPECT_NE(error.find("size overflow"), std::string::npos) << error;

    ConstantsModel& model = ConstantsModel::Instance();
    ASSERT_TRUE(model.WriteCache(Body(config)));
    // Clear drops what is in memory but leaves the file, so version 7 after Initial can only come
    // from disk.
    model.Clear();
    EXPECT_FALSE(model.HasCache());
    model.Initial();
    EXPECT_TRUE(model.HasCache());
    EXPECT_EQ(model.V(), 7);
    std::string onDisk;
    ASSERT_TRUE(Platform::ReadWholeFile(ConstantsModel::CachePath(), onDisk));
    EXPECT_EQ(onDisk, "\xEF\xBB\xBF" + Body(config)) << "the body is saved unchanged, after a byte-order mark";
}

TEST_F(ConstantsTest, CacheFileReadsWithAndWithoutByteOrderMark)
{
    const std::string body = Body(Config(12, {Data(3, "closeInterstitial", "true", 0, "")}));
    struct Case
    {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"as written now, with the mark", "\xEF\xBB\xBF" + body},
        {"as older builds wrote it, without the mark", body},
        {"with a line break at the end", "\xEF\xBB\xBF" + body + "\r\n"},
    };
    ConstantsModel& model = ConstantsModel::Instance();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Writes the file directly, not through WriteCache, so that Initial meets each form as it
        // is.
        ASSERT_TRUE(Platform::WriteFileAtomic(ConstantsModel::CachePath(), c.file));
        // Without this the second and third cases could pass on the version 12 left from the case
        // before.
        model.Clear();
        model.Initial();
        EXPECT_TRUE(model.HasCache());
        EXPECT_EQ(model.V(), 12);
    }
}

TEST_F(ConstantsTest, BadBodyKeepsTheOldCache)
{
    Testing::LogCapture log;
    ConstantsModel& model = ConstantsModel::Instance();
    ASSERT_TRUE(model.WriteCache(Body(Config(4, {Data(1, "a", "1", 0, "")}))));
    // The two bodies fail at different stages: this one is not Base64, the next is valid Base64
    // around bytes that are not MessagePack.
    EXPECT_FALSE(model.WriteCache("%%% not base64 %%%"));
    EXPECT_FALSE(model.WriteCache(Base64Helper::Encode("\xc1 junk")));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "ConstantsModel WriteCache failed."));
    EXPECT_EQ(model.V(), 4);
    // Version 4 was still in memory; reloading shows that the file was not overwritten either.
    model.Clear();
    model.Initial();
    EXPECT_EQ(model.V(), 4);

    // A damaged file counts as no cache.
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Initial reads the file.
        std::ofstream(ConstantsModel::CachePath()) << "garbage!";
    }
    model.Clear();
    model.Initial();
    EXPECT_FALSE(model.HasCache());
}

TEST_F(ConstantsTest, DownloadSuccessBecomesCurrent)
{
    std::string query;
    m_Http.Server().Get("/config/constant",
                        [&](const httplib::Request& req, httplib::Response& res)
                        {
                            query = req.target;
                            res.set_content(Body(Config(9, {Data(10, "level_A", "server", 1, "level")})), "text/plain");
                        });
    ConstantsMgr& mgr = ConstantsMgr::Instance();
    mgr.CachedConstantsJson = DefaultsJson;
    // The counter must exist before Init, or an event raised early would not be counted.
    EventCounter finished(*m_Events, ConstantsFinishEventArgs::EventId);
    mgr.Init(Starter());
    Pump();
    EXPECT_EQ(finished.count, 1);
    EXPECT_TRUE(mgr.IsFinish());
    // version=0 tells the server that nothing is cached yet. The comparison is on the whole text,
    // so the order of the parameters counts too.
    EXPECT_EQ(query, "/config/constant?appVersion=10002&version=0&uid=123456789012&pack=pack&area=EU&ct=3");
    EXPECT_EQ(*mgr.GetConstValue("level_A"), "server");
    Testing::LogCapture log;
    // The downloaded list has no auditIOS; the lookup logs that and then takes 7 from the
    // defaults.
    EXPECT_EQ(mgr.GetConstIntValue("auditIOS"), 7) << "falls back to the defaults";
    EXPECT_TRUE(log.Contains(" constants has no key:auditIOS"));
    EXPECT_EQ(ConstantsModel::Instance().V(), 9);
}

TEST_F(ConstantsTest, NotModifiedKeepsCacheAndBadBodyKeepsOld)
{
    ConstantsModel::Instance().WriteCache(Body(Config(7, {Data(10, "level_A", "cached", 1, "level")})));
    // The handler holds this by reference, so changing it later changes the next reply without a
    // new route.
    int status = 304;
    m_Http.Server().Get("/config/constant",
                        [&](const httplib::Request&, httplib::Response& res)
                        {
                            res.status = status;
                            if (status == 200) res.set_content("not base64 !!", "text/plain");
                        });
    ConstantsMgr& mgr = ConstantsMgr::Instance();
    mgr.CachedConstantsJson = DefaultsJson;
    EventCounter finished(*m_Events, ConstantsFinishEventArgs::EventId);
    mgr.Init(Starter());
    Pump();
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(*mgr.GetConstValue("level_A"), "cached");

    status = 200;
    Testing::LogCapture log;
    // Resets the manager so that the second Init really downloads again; the event count then goes
    // from 1 to 2.
    mgr.Clean();
    mgr.Init(Starter());
    Pump();
    EXPECT_EQ(finished.count, 2);
    // The broken body is refused by WriteCache, so the value from the first run is still served.
    EXPECT_EQ(*mgr.GetConstValue("level_A"), "cached");
    EXPECT_TRUE(log.Contains("ConstantsModel WriteCache failed."));
}

TEST_F(ConstantsTest, ServerErrorFinishesWithCacheAndWarns)
{
    m_Http.Server().Get("/config/constant", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    Testing::LogCapture log;
    ConstantsMgr& mgr = ConstantsMgr::Instance();
    EventCounter finished(*m_Events, ConstantsFinishEventArgs::EventId);
    mgr.Init(Starter());
    mgr.Init(Starter()); // a second start while running does nothing
    Pump();
    // The finish event comes even after an error, so code that waits for it can go on.
    EXPECT_EQ(finished.count, 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "download constants wrong: "));
    // There was neither a cache nor a usable reply, so the list is empty.
    EXPECT_EQ(mgr.Constants().Size(), 0u);
}

TEST_F(ConstantsTest, CancelledDownloadIsDroppedAndOfflineFinishesOnce)
{
    m_Http.Server().Get("/config/constant", [&](const httplib::Request&, httplib::Response& res)
                        { res.set_content(Body(Config(9, {Data(10, "level_A", "late", 1, "level")})), "text/plain"); });
    ConstantsMgr& mgr = ConstantsMgr::Instance();
    mgr.CachedConstantsJson = DefaultsJson;
    EventCounter finished(*m_Events, ConstantsFinishEventArgs::EventId);
    mgr.Init(Starter());
    // Cancelling comes before Pump, while the reply has not been handled. OfflineInit then raises
    // the one finish event, and the late reply must add no second one.
    mgr.CancelInit();
    mgr.OfflineInit();
    Pump();
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(ConstantsModel::Instance().HasCache()) << "the late reply writes nothing";
}

TEST_F(ConstantsTest, LookupBeforeFinishLogsAndMissingKeysGiveDefaults)
{
    Testing::LogCapture log;
    ConstantsMgr& mgr = ConstantsMgr::Instance();
    // Init has not run, so the call logs two messages, one for the early use and one for the key
    // missing from the defaults, and returns null.
    EXPECT_EQ(mgr.GetConstData("nothing"), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "constant not init complete,key:nothing can not use"));
    EXPECT_TRUE(log.Contains(" default constants has no key:nothing"));
    EXPECT_FALSE(mgr.GetConstBoolValue("nothing"));
    EXPECT_EQ(mgr.GetConstIntValue("nothing"), 0);
}

TEST_F(ConstantsTest, UrlOriginKeepsSchemeHostPort)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://game.example.invalid/api/x", "https://game.example.invalid:443"},
        {"http://127.0.0.1:9000/", "http://127.0.0.1:9000"},
        {"HTTPS://Game.Example:8443?q=1", "https://Game.Example:8443"},
        {"Http://host#frag", "http://host:80"},
        {"http://host:/x", "http://host:80"},   // a colon without digits: the default port
        {"http://host:12ab", "http://host:12"}, // the digits that follow the colon
        {"https://h", "https://h:443"},
        {"ftp://x", ""},
        {"http://", ""},
        {"http:///path", ""},
        {"https//host", ""},
        {"httpx://host", ""},
        {" http://host", ""},
        {"", ""},
    };
    for (const auto& [url, origin] : cases)
        EXPECT_EQ(UrlOrigin(url), origin) << url;
}

TEST_F(ConstantsTest, AreaCanNotAddQueryParameters)
{
    EXPECT_EQ(EscapeQueryValue("EU"), "EU");
    // With & and = escaped, the text stays one value and cannot start a second uid parameter.
    EXPECT_EQ(EscapeQueryValue("a b&uid=1"), "a%20b%26uid%3D1");
    // Escaping works on bytes, so one character of three UTF-8 bytes becomes three escapes.
    EXPECT_EQ(EscapeQueryValue("\xE4\xB8\xAD"), "%E4%B8%AD");
}

TEST(ConstantDataTest, TypedValues)
{
    ConstantsHelp::ConstantData d;
    // With no value set, the argument is returned as the default.
    EXPECT_EQ(d.GetIntValue(5), 5);
    EXPECT_FALSE(d.GetBoolValue());
    d.value = "TRUE";
    EXPECT_TRUE(d.GetBoolValue());
    d.value = "12";
    EXPECT_EQ(d.GetIntValue(), 12);
    // Text that is not a number also gives the caller's default.
    d.value = "x";
    EXPECT_EQ(d.GetIntValue(3), 3);
}
