/*
 * The tests feed ad events to an AdAnalytics object and inspect the msgpack batches it posts. A
 * local route on the web component stands in for the server: it keeps each request body in batches
 * and then answers or fails, depending on serverUp. Frame is the only thing that moves time and
 * delivers answers, so a test tracks records, runs frames and then compares the stored batches
 * with the queue length.
 */
#include "shop/ads/AdAnalytics.h"

#include "AdsFixture.h"

#include <msgpack.hpp>

namespace
{
using namespace OrvikSDK::Runtime::Ad;

class AdLogTest : public Testing::AdsFixture
{
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        Platform::LocalHttpRoute route;
        route.matches = [](const std::string& url) { return url.rfind("http://adlog.test", 0) == 0; };
        route.answer = [this](const Platform::HttpRequestSpec& spec) -> std::optional<Platform::LocalHttpAnswer>
        {
            // Stored before serverUp is looked at, so failed attempts also count in
            // batches.size().
            batches.push_back(spec.body);
            if (!serverUp) return std::nullopt; // a network error
            return Platform::LocalHttpAnswer{200, {'o', 'k'}};
        };
        m_Web->SetLocalRoute(std::move(route));
        log.Init("http://adlog.test");
        log.SetUid(77);
    }
    // Lets answers arrive: the route answers at the next poll.
    void Frame(float dt)
    {
        // The web component is polled before the log is updated. A batch sent during log.Update
        // therefore gets its answer in the following Frame, which is why the tests add a
        // Frame(0.0f) before checking the queue.
        m_Web->Update(0.0f, 0.0f);
        log.Update(dt);
    }
    // Records in a sent batch (uid checked too).
    size_t Records(size_t batch)
    {
        const auto& bytes = batches.at(batch);
        msgpack::object_handle h = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        Orvik::Communication::AdLogRequestRef request;
        h.get().convert(request);
        EXPECT_EQ(request.Uid, 77);
        // A batch without a list counts as zero records instead of being dereferenced.
        return request.List ? request.List->size() : 0;
    }
    AdAnalytics log;
    std::vector<std::vector<uint8_t>> batches;
    bool serverUp = true;
};

TEST_F(AdLogTest, TenRecordsMakeABatchAndAnAcknowledgementEmptiesTheQueue)
{
    // Nine records with no time passing must stay queued; the tenth triggers the batch although
    // the timer has not moved.
    for (int i = 0; i < 9; ++i)
        log.Track(0, 80, 118, 49, 0.0f);
    Frame(0.0f);
    EXPECT_TRUE(batches.empty());
    log.Track(2, 80, 118, 49, 1.5f);
    Frame(0.0f);
    Frame(0.0f);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(Records(0), 10u);
    EXPECT_EQ(log.QueuedCount(), 0u);
}

TEST_F(AdLogTest, ALoneRecordGoesOnTheTimerAndAFailedBatchIsRetriedWithoutNewRecords)
{
    serverUp = false;
    log.Track(1, 80, 118, 49, 0.0f);
    Frame(5.0f);
    EXPECT_TRUE(batches.empty());
    Frame(5.5f); // the timer fires more than ten seconds after the record
    Frame(0.0f);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(log.QueuedCount(), 1u); // kept after the failure
    serverUp = true;
    // Each frame is longer than the ten second timer. The bound of three stops the loop if no
    // retry ever comes, and the assertion below then reports it.
    for (int i = 0; i < 3 && batches.size() < 2; ++i)
        Frame(10.5f);
    Frame(0.0f);
    ASSERT_EQ(batches.size(), 2u);
    // Nothing was tracked since the failure, so this one record is the original, sent again.
    EXPECT_EQ(Records(1), 1u);
    EXPECT_EQ(log.QueuedCount(), 0u);
}

TEST_F(AdLogTest, ARecordEncodesAsTenFieldsAndUnknownTypesSetNoFlag)
{
    log.Track(9, 1, 2, 3, 0.25f);
    const std::vector<uint8_t> bytes = log.Encode();
    msgpack::object_handle h = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const msgpack::object& o = h.get();
    ASSERT_EQ(o.type, msgpack::type::ARRAY);
    ASSERT_EQ(o.via.array.size, 2u);
    // The outer array has two elements; index 1 is the record list and index 0 within it the
    // single tracked record.
    const msgpack::object& record = o.via.array.ptr[1].via.array.ptr[0];
    ASSERT_EQ(record.via.array.size, 10u);
    // Pins the wire type: packing the value as a double would still decode, but as FLOAT64.
    EXPECT_EQ(record.via.array.ptr[7].type, msgpack::type::FLOAT32);
    for (int flag : {4, 5, 6, 9})
        EXPECT_EQ(record.via.array.ptr[flag].as<int>(), 0);
}
} // namespace
