// The recorded request and answer pairs and cache files shipped as fixtures read as expected.

#include "frame/util/LocalCacheUtility.h"
#include "net/protocol/CommunicationConvertor.h"
#include "net/protocol/ProtocolTestRig.h"
#include "platform/engine/Folders.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Orvik;
using namespace Orvik::Communication;

namespace
{
std::string Fixture(const std::string& name)
{
    std::string bytes;
    EXPECT_TRUE(Platform::ReadWholeFile(std::filesystem::path(PROTOCOL_FIXTURES) / name, bytes)) << name;
    return bytes;
}

std::vector<std::string> Methods(const std::optional<std::vector<ProtocolRequestBody>>& bodies)
{
    std::vector<std::string> out;
    for (const auto& body : bodies.value())
        out.push_back(body.Method.value_or(""));
    return out;
}
} // namespace

TEST(ProtocolFixturesTest, RecordedPairsDecryptAndDecode)
{
    ProtocolFacade::Initialize();
    struct Case
    {
        const char* name;
        std::vector<std::string> methods;
    } cases[] = {
        {.name = "login", .methods = {"login"}},
        {.name = "init", .methods = {"useItems", "init"}},
        {.name = "sync", .methods = {"endLevel", "syncEnd"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto request = ProtocolEnvelope::DecodeRequest(
            CommunicationConvertor::DecryptRequest(Fixture(std::string(c.name) + "_request.bin")).value());
        ASSERT_TRUE(request);
        EXPECT_EQ(Methods(request->BodyList), c.methods);
        auto response = ProtocolEnvelope::DecodeResponse(
            CommunicationConvertor::DecryptConvert(Fixture(std::string(c.name) + "_response.bin")).value());
        ASSERT_TRUE(response && response->BodyList);
        EXPECT_EQ(response->BodyList->size(), c.methods.size());
        // the keys do not open the other direction's bytes
        EXPECT_FALSE(ProtocolEnvelope::DecodeResponse(
            CommunicationConvertor::DecryptConvert(Fixture(std::string(c.name) + "_request.bin")).value_or("")));
    }
}

TEST(ProtocolFixturesTest, ARecordedSyncAnsweredWith11001KeepsTheCache)
{
    Testing::LogCapture log;
    Testing::ProtocolTestRig rig;
    std::filesystem::create_directories(rig.comm->PlayerDataDirectory(77));
    std::filesystem::copy_file(std::filesystem::path(PROTOCOL_FIXTURES) / "CommunicationCache_valid.dat",
                               rig.comm->PlayerDataDirectory(77) / CommunicationComponent::CacheFileName);
    rig.comm->InitOfflineCache();
    ASSERT_EQ(rig.comm->OfflineCache().size(), 2u);
    int code = -1;
    rig.comm->SendSyncRequest(nullptr, [&](int c) { code = c; });
    ProtocolResponse response =
        ProtocolEnvelope::DecodeResponse(CommunicationConvertor::DecryptConvert(Fixture("sync_response.bin")).value())
            .value();
    response.BodyList->insert(response.BodyList->begin() + 1, ProtocolResponseBody{std::string("useItems"), 0, {}});
    rig.AnswerRaw(0, ProtocolEnvelope::EncodeResponse(response).value());
    EXPECT_EQ(code, 11001);
    EXPECT_EQ(rig.comm->OfflineCache().size(), 2u);
}

TEST(ProtocolFixturesTest, CacheFilesReadWithTheirFaults)
{
    using Fault = CommunicationComponent::CacheFileFault;
    ProtocolFacade::Initialize();
    struct Case
    {
        const char* file;
        size_t entries;
        Fault fault;
    } cases[] = {
        {.file = "CommunicationCache_valid.dat", .entries = 2, .fault = Fault::None},
        {.file = "CommunicationCache_empty.dat", .entries = 0, .fault = Fault::NotJson},
        {.file = "CommunicationCache_not_array.dat", .entries = 0, .fault = Fault::NotAnArray},
        {.file = "CommunicationCache_missing_keys.dat", .entries = 2, .fault = Fault::None},
        {.file = "CommunicationCache_undecodable.dat", .entries = 1, .fault = Fault::BadEntries},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        Fault fault = Fault::None;
        auto entries = CommunicationComponent::ParseCacheText(Fixture(c.file), 5, fault);
        EXPECT_EQ(entries.size(), c.entries);
        EXPECT_EQ(fault, c.fault);
    }
}

TEST(ProtocolFixturesTest, ACurrentFileNamingAnotherPlayerLooksInThatPlayersFolder)
{
    Testing::ProtocolTestRig rig; // the player is 77
    std::filesystem::create_directories(rig.dataDir);
    std::filesystem::copy_file(std::filesystem::path(PROTOCOL_FIXTURES) / "CurrentCommunicationCache_other_player.dat",
                               rig.dataDir / CommunicationComponent::CurrentCacheFileName);
    EXPECT_FALSE(rig.comm->HasOfflineCacheRequests());
    std::filesystem::create_directories(rig.comm->PlayerDataDirectory(78));
    std::filesystem::copy_file(std::filesystem::path(PROTOCOL_FIXTURES) / "CommunicationCache_valid.dat",
                               rig.comm->PlayerDataDirectory(78) / CommunicationComponent::CacheFileName);
    EXPECT_TRUE(rig.comm->HasOfflineCacheRequests());
    rig.comm->InitOfflineCache(); // player 77's own cache is empty
    EXPECT_TRUE(rig.comm->OfflineCache().empty());
}
