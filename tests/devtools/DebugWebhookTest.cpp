// The chat webhook uploads against a cpp-httplib webhook on 127.0.0.1: the exact JSON bodies,
// the multipart bodies byte for byte, the answers that end an upload, and that the key stays out of logs.

#include "devtools/DebugWebhook.h"

#include "support/LogCapture.h"
#include "support/TempPath.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <regex>
#include <thread>

namespace
{
using namespace Orvik::DebugUpload;
constexpr const char* Key = "0a1b2c3d-4e5f-6789-abcd-ef0123456789";

struct Seen
{
    std::string path;
    std::string key;
    std::string type; // the query's "type"
    std::string contentType;
    std::string body;
    std::string userAgent;
    std::string accept;
    std::string boundary; // of a multipart body, from its content type
    std::vector<httplib::MultipartFormData> parts;
};

class DebugWebhookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A multipart body is read part by part (its parts are compared whole), any other raw.
        auto record = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read)
        {
            Seen s;
            auto append = [](std::string& to)
            {
                return [&to](const char* data, size_t size)
                {
                    to.append(data, size);
                    return true;
                };
            };
            if (req.is_multipart_form_data())
                read(
                    [&s](const httplib::MultipartFormData& part)
                    {
                        s.parts.push_back(part);
                        return true;
                    },
                    [&s](const char* data, size_t size)
                    {
                        s.parts.back().content.append(data, size);
                        return true;
                    });
            else
                read(append(s.body));
            s.path = req.path;
            s.key = req.get_param_value("key");
            s.type = req.get_param_value("type");
            s.contentType = req.get_header_value("Content-Type");
            s.userAgent = req.get_header_value("User-Agent");
            s.accept = req.get_header_value("Accept");
            const std::string prefix = "multipart/form-data; boundary=";
            if (s.contentType.rfind(prefix, 0) == 0) s.boundary = s.contentType.substr(prefix.size());
            std::lock_guard<std::mutex> lock(mutex);
            seen.push_back(s);
            res.set_content(s.path.find("upload_media") != std::string::npos ? mediaAnswer : "{\"errcode\":0}",
                            "application/json");
        };
        server.Post("/cgi-bin/webhook/send", record);
        server.Post("/cgi-bin/webhook/upload_media", record);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    void TearDown() override
    {
        server.stop();
        thread.join();
    }
    WebhookSettings Settings() const { return {"http://127.0.0.1:" + std::to_string(port), Key}; }
    std::vector<Seen> Requests()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::vector<Seen> seen;
    std::string mediaAnswer = R"({"errcode":0,"errmsg":"ok","type":"file","media_id":"M-77","created_at":"1"})";
    Testing::LogCapture logs;
};

TEST(DebugWebhookMessages, BodiesAreCompactWithMembersInOrder)
{
    EXPECT_EQ(MarkdownMessage("当前玩家UID：42"), R"({"msgtype":"markdown","markdown":{"content":"当前玩家UID：42"}})");
    EXPECT_EQ(TextMessage(""), R"({"msgtype":"text","text":{"content":""}})") << "an empty clipboard";
    EXPECT_EQ(TextMessage("a\"b\n"), R"({"msgtype":"text","text":{"content":"a\"b\n"}})");
    EXPECT_EQ(FileMessage("M-1"), R"({"msgtype":"file","file":{"media_id":"M-1"}})");
    EXPECT_EQ(ImageMessage("abc"),
              R"({"msgtype":"image","image":{"base64":"YWJj","md5":"900150983cd24fb0d6963f7d28e17f72"}})");
    EXPECT_EQ(GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(DebugWebhookMessages, EndpointsAndTheKeyForm)
{
    const WebhookSettings s{"https://chat.example", Key};
    EXPECT_EQ(MessageEndpoint(s), std::string("https://chat.example/cgi-bin/webhook/send?key=") + Key);
    EXPECT_EQ(MediaEndpoint(s),
              std::string("https://chat.example/cgi-bin/webhook/upload_media?key=") + Key + "&type=file");
    EXPECT_EQ(WithoutQuery(MediaEndpoint(s)), "https://chat.example/cgi-bin/webhook/upload_media");
    struct Case
    {
        const char* key;
        bool ok;
    };
    const Case cases[] = {{Key, true},
                          {"0A1B2C3D-4E5F-6789-ABCD-EF0123456789", true},
                          {"0a1b2c3d-4e5f-6789-abcd-ef012345678", false},
                          {"0a1b2c3d-4e5f-6789-abcd-ef0123456789&x=1", false},
                          {"0a1b2c3d04e5f-6789-abcd-ef0123456789", false},
                          {"0a1b2c3d-4e5f-6789-abcd-ef012345678g", false},
                          {"", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(IsWellFormedKey(c.key), c.ok);
    }
}

TEST(DebugWebhookMessages, LogFileNameAndRedaction)
{
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(LogFileName("dev", 1766896496), "Orvik-Orv-dev-20251228-043456.log");
    const std::string log = "login sk=abcd1234efgh device 0123456789abcdef0123456789abcdef ok\nshort ab";
    const std::string out = Redact(log, {"abcd1234efgh", "0123456789abcdef0123456789abcdef", "ab", ""});
    EXPECT_EQ(out.find("abcd1234efgh"), std::string::npos);
    EXPECT_EQ(out.find("0123456789abcdef0123456789abcdef"), std::string::npos);
    EXPECT_NE(out.find(Platform::MaskSecret("abcd1234efgh")), std::string::npos);
    EXPECT_NE(out.find("short ab"), std::string::npos) << "texts under four characters are left alone";
}

TEST(DebugWebhookMessages, MultipartBoundariesAndFieldParts)
{
    EXPECT_EQ(LogUploadBoundary(0x8dd2a1b3c4e5f60), std::string(27, '-') + "8dd2a1b3c4e5f60");
    EXPECT_EQ(ReplayUploadBoundary(0x8dd2a1b3c4e5f60), "----8dd2a1b3c4e5f60");
    // each field before the file part, each behind its own separator
    EXPECT_EQ(LogUploadBody("B", {{"a", "1"}, {"b", "二"}}, "media", "f.log", "text/plain", "x"),
              "\r\n--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1"
              "\r\n--B\r\nContent-Disposition: form-data; name=\"b\"\r\n\r\n二"
              "\r\n--B\r\nContent-Disposition: form-data; name=\"media\"; filename=\"f.log\"\r\nContent-Type: "
              "text/plain\r\n\r\nx\r\n--B--\r\n");
    // ticks count from the year 1: the Unix epoch is 621355968000000000 of them
    EXPECT_GT(LocalTicksNow(), 621355968000000000 + int64_t{17} * 365 * 24 * 3600 * 10000000);
}

TEST(DebugWebhookMessages, UploadAnswersThatEndTheUpload)
{
    struct Case
    {
        const char* answer;
        bool ok;
    };
    const Case cases[] = {
        {R"({"errcode":0,"media_id":"M1"})", true},
        {R"({"errcode":40001,"errmsg":"invalid key","media_id":"M1"})", false},
        {R"({"errcode":0})", false},
        {"<html>bad gateway</html>", false},
        {"[1,2]", false},
        {"", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        std::string why;
        const auto file = ParseUploadAnswer(c.answer, why);
        EXPECT_EQ(file.has_value(), c.ok);
        EXPECT_EQ(why.empty(), c.ok);
    }
}

TEST_F(DebugWebhookTest, MessagePostCarriesTheJsonBody)
{
    ASSERT_TRUE(Webhook(Settings()).sendWxMsg(MarkdownMessage("当前玩家UID：42"), 0));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/cgi-bin/webhook/send");
    EXPECT_EQ(requests[0].key, Key);
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_EQ(requests[0].body, R"({"msgtype":"markdown","markdown":{"content":"当前玩家UID：42"}})");
    EXPECT_TRUE(logs.Contains("Work-chat post answered: {\"errcode\":0}"));
}

TEST_F(DebugWebhookTest, LogUploadSendsTheFileThenItsFileMessage)
{
    const std::string name = "Orvik-Orv-dev-20261228-043456.log";
    ASSERT_TRUE(Webhook(Settings()).SendLogFile(name, "[INFO] line one\n[INFO] 删除文件：x\n"))
        << (logs.Records().empty() ? std::string() : logs.Records().back().message);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/cgi-bin/webhook/upload_media");
    EXPECT_EQ(requests[0].type, "file");
    // 27 hyphens and the local time in ticks; the body opens with a line break.
    const std::string b = requests[0].boundary;
    EXPECT_TRUE(std::regex_match(b, std::regex("-{27}[0-9a-f]{15,16}"))) << b;
    EXPECT_GT(std::strtoull(b.c_str() + 27, nullptr, 16), 630000000000000000ull) << "ticks of a year past 1997";
    ASSERT_EQ(requests[0].parts.size(), 1u);
    EXPECT_EQ(requests[0].parts[0].name, "media");
    EXPECT_EQ(requests[0].parts[0].filename, name);
    EXPECT_EQ(requests[0].parts[0].content_type, "multipart/form-data");
    EXPECT_EQ(requests[0].parts[0].content, "[INFO] line one\n[INFO] 删除文件：x\n");
    // the bytes on the wire are those of the body below, a line break before its first line
    EXPECT_EQ(LogUploadBody(b, {}, "media", name, "multipart/form-data", "x"),
              "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"media\"; filename=\"" + name +
                  "\"\r\nContent-Type: multipart/form-data\r\n\r\nx\r\n--" + b + "--\r\n");
    EXPECT_EQ(requests[1].body, R"({"msgtype":"file","file":{"media_id":"M-77"}})");
    EXPECT_EQ(requests[1].contentType, "application/json");
    for (const Platform::LogRecord& r : logs.Records())
        EXPECT_EQ(r.message.find(Key), std::string::npos) << r.message;
    EXPECT_TRUE(logs.Contains("Uploading " + name + " to http://127.0.0.1:" + std::to_string(port) +
                              "/cgi-bin/webhook/upload_media"));
}

TEST_F(DebugWebhookTest, ReplayUploadOfAnEmptyFilePostsItsFileMessageAsOctets)
{
    // the name is what the upload must carry; a folder of its own keeps two runs apart
    const std::filesystem::path folder = Testing::UniqueTempPath("orvik-webhook-");
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "20261228101010.txt").string();
    std::ofstream(path, std::ios::binary).close();
    ASSERT_TRUE(Webhook(Settings()).ReplayFileInfo(path));
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    // four hyphens and the ticks; the body starts directly with its boundary line, and the
    // part has a header and no data
    const std::string b = requests[0].boundary;
    EXPECT_TRUE(std::regex_match(b, std::regex("-{4}[0-9a-f]{15,16}"))) << b;
    ASSERT_EQ(requests[0].parts.size(), 1u);
    EXPECT_EQ(requests[0].parts[0].filename, "20261228101010.txt");
    EXPECT_EQ(requests[0].parts[0].content_type, "application/octet-stream");
    EXPECT_EQ(requests[0].parts[0].content, "");
    EXPECT_EQ(ReplayUploadBody(b, "20261228101010.txt", ""),
              "--" + b +
                  "\r\nContent-Disposition: form-data; name=\"media\"; filename=\"20261228101010.txt\"\r\n"
                  "Content-Type: application/octet-stream\r\n\r\n\r\n--" +
                  b + "--\r\n");
    EXPECT_EQ(requests[0].userAgent, ReplayUserAgent);
    EXPECT_EQ(requests[0].accept, ReplayAccept);
    EXPECT_EQ(requests[1].contentType, "application/octet-stream");
    EXPECT_EQ(requests[1].body, R"({"msgtype":"file","file":{"media_id":"M-77"}})");
    std::filesystem::remove_all(folder);
}

TEST_F(DebugWebhookTest, BadMediaAnswersPostNoFileMessage)
{
    for (const char* answer : {R"({"errcode":45009,"errmsg":"api freq out of limit"})", "not json", R"({"errcode":0})"})
    {
        SCOPED_TRACE(answer);
        mediaAnswer = answer;
        {
            std::lock_guard<std::mutex> lock(mutex);
            seen.clear();
        }
        logs.Clear();
        EXPECT_FALSE(Webhook(Settings()).SendLogFile("a.log", "x"));
        EXPECT_EQ(Requests().size(), 1u) << "only the upload";
        EXPECT_TRUE(logs.Contains(Platform::LogLevel::Warning, "Upload log file failed"));
    }
}

TEST_F(DebugWebhookTest, WithoutSettingsNothingIsSent)
{
    const WebhookSettings cases[] = {{"", ""}, {Settings().baseUrl, ""}, {"", Key}, {Settings().baseUrl, "not-a-key"}};
    for (const WebhookSettings& s : cases)
    {
        logs.Clear();
        EXPECT_FALSE(Webhook(s).sendWxMsg(TextMessage("x"), 0));
        EXPECT_TRUE(Webhook(s).WeChatHttpUploadFile("a.log", "x", "media", "multipart/form-data").empty());
        EXPECT_TRUE(logs.Contains(Platform::LogLevel::Warning, "debug uploads are off"));
    }
    EXPECT_TRUE(Requests().empty());
}

TEST_F(DebugWebhookTest, AnUnreachableWebhookFailsWithinItsTimeLimit)
{
    server.stop();
    thread.join();
    thread = std::thread([] {});
    EXPECT_FALSE(Webhook(Settings()).sendWxMsg(TextMessage("x"), 0));
    EXPECT_TRUE(Webhook(Settings()).WeChatHttpUploadFile("a.log", "x", "media", "multipart/form-data").empty());
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "Error uploading file"));
}
} // namespace
