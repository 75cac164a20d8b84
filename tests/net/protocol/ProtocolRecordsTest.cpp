// Golden bytes and reading rules of the protocol records.

#include "net/protocol/ProtocolEnvelope.h"
#include "net/protocol/ProtocolFacade.h"

#include <gtest/gtest.h>
#include <string>

using namespace Orvik;
using namespace Orvik::Communication;

namespace
{
// Packs a value the way a record goes on the wire, so tests can compare exact bytes. The result is
// a raw byte string, not text.
template <class T> std::string Pack(const T& value)
{
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    // The length is passed because packed data may hold 0x00 bytes, as RewardRef{1001, 5, 0} does;
    // a null-terminated copy would stop there.
    return std::string(buffer.data(), buffer.size());
}

// Reads one value back and lets msgpack::type_error reach the caller, which the EXPECT_THROW
// checks rely on. The handle owns the unpacked memory, so T has to be fully converted before it
// goes out of scope.
template <class T> T Unpack(const std::string& bytes)
{
    msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
    return handle.get().as<T>();
}

std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The bytes are taken as unsigned char: with a signed char, 0xcd would be negative and c >> 4
    // would index before the digit table. Here 0xcd gives 12 and 13, so "cd".
    for (unsigned char c : bytes)
    {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Takes ints so that values above 0x7f and characters such as 'a' can stand in one list without a
// narrowing error.
std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}
} // namespace

TEST(ProtocolRecordsTest, WorkedBytesOfTheRecordFamily)
{
    // A record is an array of its fields in key order. 93 opens three elements, 1001 is 0x03e9 and
    // needs the two-byte form cd, and 5 and 0 fit in one byte each.
    EXPECT_EQ(Hex(Pack(RewardRef{1001, 5, 0})), "93 cd 03 e9 05 00");
    EXPECT_EQ(Hex(Pack(std::optional<RewardRef>())), "c0");
    EXPECT_EQ(Hex(Pack(EndLevelResponseBean{})), "90");
    SyncDataRequestBean sync;
    sync.ClientTopLevel = 12;
    // The first key is nil, so ClientTopLevel 12 (0c) stands second.
    EXPECT_EQ(Hex(Pack(sync)), "92 c0 0c");

    // The bytes of the reward above also read as a PropRef, since no type name is written and only
    // positions count.
    PropRef prop = Unpack<PropRef>(Bytes({0x93, 0xcd, 0x03, 0xe9, 0x05, 0x00}));
    EXPECT_EQ(prop.ItemId, 1001);
    EXPECT_EQ(prop.Num, 5);
    // An array shorter than the record is accepted: 91 07 fills the first field and the other two
    // keep their zero defaults.
    RewardRef shortReward = Unpack<RewardRef>(Bytes({0x91, 0x07}));
    EXPECT_EQ(shortReward, (RewardRef{7, 0, 0}));
}

// The cases sit at the borders of the msgpack forms. 200 is above 127 and needs cc, -1 fits in one
// byte, -33 is one below the one-byte range that ends at -32 and needs d0, and 70000 is 0x00011170
// in four bytes.
TEST(ProtocolRecordsTest, IntegersTakeTheirShortestForm)
{
    struct Case
    {
        int32_t value;
        const char* hex;
    } cases[] = {{.value = 200, .hex = "91 cc c8"},
                 {.value = -1, .hex = "91 ff"},
                 {.value = 0, .hex = "91 00"},
                 {.value = -33, .hex = "91 d0 df"},
                 {.value = 70000, .hex = "91 ce 00 01 11 70"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Hex(Pack(EndlessTreasureDataRef{c.value})), c.hex);
    }
    IslandLeagueDataRef none;
    none.Id = -1;
    EXPECT_EQ(Unpack<IslandLeagueDataRef>(Pack(none)).Id, -1);
}

TEST(ProtocolRecordsTest, ReservedKeysAreNilAndSkipped)
{
    EndlessTreasureRequestBean chest;
    chest.Index = 3;
    // Index is the second of five elements; the first and third are nil placeholders that keep the
    // later fields in position.
    EXPECT_EQ(Hex(Pack(chest)), "95 c0 03 c0 00 00");
    SendLocationRequestBean location;
    location.Longitude = 1.5;
    location.Latitude = 2.5;
    EXPECT_EQ(Hex(Pack(location)), "93 c0 cb 3f f8 00 00 00 00 00 00 cb 40 04 00 00 00 00 00 00");
    SyncDataResponseBean data;
    EXPECT_EQ(Hex(Pack(data)), "94 c0 c0 c0 c0");
    // whatever stands in a reserved slot is skipped, however deep
    SendLocationRequestBean read = Unpack<SendLocationRequestBean>(Bytes({0x93, 0x92, 0x01, 0x91, 0x02, 0x01, 0x02}));
    // The first slot holds the nested array [1, [2]]. It has to be skipped as a whole, or its
    // inner 1 and 2 would be taken for the coordinates. The values that follow are integers, which
    // the floating-point fields accept.
    EXPECT_EQ(read.Longitude.value, 1.0);
    EXPECT_EQ(read.Latitude.value, 2.0);
}

TEST(ProtocolRecordsTest, FloatsStayFloatsEvenWhenWhole)
{
    ShopRef shop;
    shop.Price = 90.0f;
    const std::string bytes = Pack(shop);
    // Written as an integer, 90 would be the single byte 5a. The record must write the marker ca
    // and the four float bytes instead. Only a part is searched for because the other shop fields
    // surround it.
    EXPECT_NE(Hex(bytes).find("ca 42 b4 00 00"), std::string::npos);
    EXPECT_EQ(Unpack<ShopRef>(bytes).Price.value, 90.0f);
}

TEST(ProtocolRecordsTest, AbsentAndEmptyAreDifferent)
{
    MailRef absent;
    MailRef empty;
    empty.Id = "";
    empty.Rewards = std::vector<std::optional<RewardRef>>{};
    // Nil (c0) marks an absent value, a0 an empty string and 90 an empty array. Merging these
    // cases would change what is written back.
    EXPECT_EQ(Hex(Pack(absent)), "94 c0 c0 c0 c0");
    EXPECT_EQ(Hex(Pack(empty)), "94 a0 c0 c0 90");
    MailRef back = Unpack<MailRef>(Pack(empty));
    ASSERT_TRUE(back.Id.has_value());
    EXPECT_TRUE(back.Id->empty());
    ASSERT_TRUE(back.Rewards.has_value());
    EXPECT_FALSE(Unpack<MailRef>(Pack(absent)).Title.has_value());
}

TEST(ProtocolRecordsTest, NilElementsOfRecordArraysAreAbsentRecords)
{
    // a timed buff (Id, BuffData): the array and each of its records may be nil
    struct Case
    {
        const char* name;
        std::string bytes;
        // An outer nullopt means that the array itself is nil, while an empty vector means an
        // array with no elements.
        std::optional<std::vector<bool>> present; // per element: a record or none
    } cases[] = {
        {.name = "absent array", .bytes = Bytes({0x92, 0x01, 0xc0}), .present = std::nullopt},
        {.name = "empty array", .bytes = Bytes({0x92, 0x01, 0x90}), .present = std::vector<bool>{}},
        {.name = "one nil element", .bytes = Bytes({0x92, 0x01, 0x91, 0xc0}), .present = std::vector<bool>{false}},
        {.name = "nil around a record",
         .bytes = Bytes({0x92, 0x01, 0x93, 0xc0, 0x92, 0x01, 0x02, 0xc0}),
         .present = std::vector<bool>{false, true, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TimeBuffNewRef read = Unpack<TimeBuffNewRef>(c.bytes);
        EXPECT_EQ(read.Id, 1);
        // These checks are ASSERTs because the lines after them dereference BuffData and index it
        // by the expected size.
        ASSERT_EQ(read.BuffData.has_value(), c.present.has_value());
        if (c.present)
        {
            ASSERT_EQ(read.BuffData->size(), c.present->size());
            for (size_t i = 0; i < c.present->size(); ++i)
                EXPECT_EQ((*read.BuffData)[i].has_value(), (*c.present)[i]) << i;
        }
        EXPECT_EQ(Hex(Pack(read)), Hex(c.bytes)); // written back byte for byte
    }
    // This depends on the order of the table: index 3 is the case with nil around a record, whose
    // middle element 92 01 02 is BuffDataRef{1, 2}.
    TimeBuffNewRef mixed = Unpack<TimeBuffNewRef>(cases[3].bytes);
    EXPECT_EQ((*mixed.BuffData)[1], (BuffDataRef{1, 2}));
    // an element of another type is still a type error, not an absent record
    EXPECT_THROW(Unpack<TimeBuffNewRef>(Bytes({0x92, 0x01, 0x91, 0xa1, 'x'})), msgpack::type_error);
    // A plain integer is refused as well; nil is the one non-array element here that stands for a
    // missing record.
    EXPECT_THROW(Unpack<TimeBuffNewRef>(Bytes({0x92, 0x01, 0x91, 0x05})), msgpack::type_error);
}

TEST(ProtocolRecordsTest, NilElementsOfStringArraysAreAbsentStrings)
{
    // "mailDetail" request (Ids, Lang) with Ids ["a", nil, ""]
    const std::string bytes = Bytes({0x92, 0x93, 0xa1, 'a', 0xc0, 0xa0, 0xc0});
    MailDetailRequestBean read = Unpack<MailDetailRequestBean>(bytes);
    ASSERT_TRUE(read.Ids && read.Ids->size() == 3);
    EXPECT_EQ(read.Ids->at(0), "a");
    EXPECT_FALSE(read.Ids->at(1).has_value());
    ASSERT_TRUE(read.Ids->at(2).has_value());
    EXPECT_TRUE(read.Ids->at(2)->empty());
    EXPECT_FALSE(read.Lang.has_value());
    // Writing must keep the nil element and the empty string apart, and must also write the absent
    // Lang as a final nil.
    EXPECT_EQ(Hex(Pack(read)), Hex(bytes));
    // The element is the integer 5 inside Ids. The outer array is also one short, which alone
    // would be accepted.
    EXPECT_THROW(Unpack<MailDetailRequestBean>(Bytes({0x91, 0x91, 0x05})), msgpack::type_error);
}

TEST(ProtocolRecordsTest, AnAnswerWithANilRecordInItsListStillReads)
{
    // Decoding by method name looks the record type up in the registry, so the methods have to be
    // registered first.
    ProtocolFacade::Initialize();
    // "mailDetail" answer: MailList [nil, mail "a"]
    const std::string bytes = Bytes({0x91, 0x92, 0xc0, 0x94, 0xa1, 'a', 0xc0, 0xc0, 0xc0});
    std::optional<TypedResponse> back = ProtocolEnvelope::DecodeResponseData("mailDetail", bytes);
    ASSERT_TRUE(back && back->data);
    // The data pointer carries no type of its own, so this cast is right only while "mailDetail"
    // is registered with MailDetailResponseBean as its answer.
    const auto& answer = *static_cast<const MailDetailResponseBean*>(back->data.get());
    ASSERT_TRUE(answer.MailList && answer.MailList->size() == 2);
    EXPECT_FALSE(answer.MailList->at(0).has_value());
    ASSERT_TRUE(answer.MailList->at(1).has_value());
    EXPECT_EQ(answer.MailList->at(1)->Id, "a");
}

// A record without fields reads nothing, so a filled array, a string or a bare integer is accepted
// in place of the array. Records with fields are stricter: RewardRef refuses a map.
TEST(ProtocolRecordsTest, EmptyRecordsSkipWhateverTheyFind)
{
    for (const std::string& bytes : {Bytes({0x90}), Bytes({0x92, 0x01, 0x91, 0x02}), Bytes({0xa1, 'x'}), Bytes({0x05})})
        EXPECT_NO_THROW(Unpack<BuyResponseBean>(bytes));
}

TEST(ProtocolRecordsTest, ExtraElementsAreSkippedAndWrongTypesFail)
{
    // a reward with two extra elements, one of them nested
    RewardRef extra = Unpack<RewardRef>(Bytes({0x95, 0x01, 0x02, 0x03, 0x92, 0x04, 0x05, 0xc0}));
    // The first three elements fill the fields. The nested [4, 5] and the nil after them are
    // dropped, so a longer record from a newer sender still reads.
    EXPECT_EQ(extra, (RewardRef{1, 2, 3}));
    EXPECT_THROW(Unpack<RewardRef>(Bytes({0x91, 0xa1, 'x'})), msgpack::type_error);
    // a value too large for an int field
    EXPECT_THROW(Unpack<RewardRef>(Bytes({0x91, 0xce, 0xff, 0xff, 0xff, 0xff})), msgpack::type_error);
    // 81 opens a map, and a record with fields takes only an array at its root.
    EXPECT_THROW(Unpack<RewardRef>(Bytes({0x81, 0x01, 0x02})), msgpack::type_error);
}

TEST(ProtocolRecordsTest, ShortInitAnswerLeavesTheTailAbsent)
{
    InitResponseBean full;
    full.User = UserRef{42, 100, 3, 0, 5, 1700000000000, std::nullopt};
    full.LifeBagReqTime = 99;
    full.IconItemList = std::vector<std::optional<TimeBuffNewRef>>{};
    // keep only the first 20 elements
    msgpack::object_handle handle = msgpack::unpack(Pack(full).data(), Pack(full).size());
    msgpack::object root = handle.get();
    // Lowering the element count of the unpacked array makes the repacking below write the first
    // 20 elements and a matching header, as a sender with fewer fields would.
    root.via.array.size = 20;
    msgpack::sbuffer shortened;
    msgpack::pack(shortened, root);
    InitResponseBean read = Unpack<InitResponseBean>(std::string(shortened.data(), shortened.size()));
    EXPECT_EQ(read.User, full.User);
    // The full record held an empty list here and 99 in LifeBagReqTime. Reading nullopt and 0
    // therefore shows that both lie past the cut and fall back to their defaults.
    EXPECT_FALSE(read.IconItemList.has_value());
    EXPECT_FALSE(read.LifeBagNames.has_value());
    EXPECT_EQ(read.LifeBagReqTime, 0);
    EXPECT_FALSE(read.IslandLeagueDataBean.has_value());
}

TEST(ProtocolRecordsTest, EventStateRoundTripsThroughBase64Data)
{
    BattlePassRef pass;
    pass.Num = 3;
    pass.Vip = true;
    pass.RewardState = std::vector<int32_t>(81, 1);
    pass.VipRewardState = std::vector<int32_t>(81, 0);
    // There are two layers: the pass is packed on its own and its bytes become the Data field of
    // the info record. Reading it back needs two unpack steps, the outer record first.
    ActivityInfoRef info{7, Pack(pass), 2};
    // Five characters cover the first two bytes, the array header and Id 7.
    EXPECT_EQ(Hex(Pack(info)).substr(0, 5), "93 07"); // Id, Data, Cycle
    EXPECT_EQ(Unpack<BattlePassRef>(*Unpack<ActivityInfoRef>(Pack(info)).Data), pass);
}

TEST(ProtocolRecordsTest, BattlePassRequestsKeepTheirOwnKeyOrders)
{
    BattlePassRewardRequestBean reward;
    reward.Index = std::vector<int32_t>{4};
    BattlePassEndRequestBean end;
    end.Index = std::vector<int32_t>{4};
    // The two requests differ only in where Index stands: fourth here, fifth in the end request.
    // Sharing one key order between them would put the list in the wrong slot.
    EXPECT_EQ(Hex(Pack(reward)), "96 00 00 00 91 04 c0 c0");
    EXPECT_EQ(Hex(Pack(end)), "96 00 00 00 c0 91 04 c0");
}

TEST(ProtocolRecordsTest, EveryRegisteredRecordRoundTripsByMethodName)
{
    ProtocolFacade::Initialize();
    // The number has to change with the list of registered methods. Other tests may already have
    // called Initialize in the same process, so a repeated call must not add to it.
    EXPECT_EQ(ProtocolRegistry::Instance().Count(), 57u);
    EndLevelRequestBean endLevel;
    endLevel.LevelId = 12;
    endLevel.LogInfo = LevelLogInfoRef{};
    endLevel.ActivityData = std::vector<std::optional<ActivityDataRef>>{ActivityDataRef{1, 2, std::vector<int32_t>{3}}};
    // The typeid travels beside the untyped pointer so that encoding can tell whether the record
    // belongs to the method.
    TypedRequest request{std::make_shared<EndLevelRequestBean>(endLevel), typeid(EndLevelRequestBean)};
    std::optional<std::string> bytes = ProtocolEnvelope::EncodeRequestData("endLevel", request);
    ASSERT_TRUE(bytes);
    std::optional<TypedRequest> back = ProtocolEnvelope::DecodeRequestData("endLevel", *bytes);
    ASSERT_TRUE(back && back->data);
    EXPECT_EQ(*static_cast<const EndLevelRequestBean*>(back->data.get()), endLevel);
    // a record of another type than the method's is refused
    EXPECT_FALSE(ProtocolEnvelope::EncodeRequestData("beginLevel", request));
    // An unknown method name gives an empty result, not an exception.
    EXPECT_FALSE(ProtocolEnvelope::DecodeRequestData("noSuchMethod", *bytes));
}

TEST(ProtocolRecordsTest, NestingBeyondTheLimitIsAnError)
{
    ProtocolFacade::Initialize();
    // One hundred one-element arrays inside each other around a single 0, far deeper than any
    // record here. The decoder must return an empty result and fill the error text.
    std::string deep(100, static_cast<char>(0x91));
    deep += static_cast<char>(0x00);
    std::string error;
    EXPECT_FALSE(ProtocolEnvelope::DecodeRequestData("sign", deep, &error));
    EXPECT_FALSE(error.empty());
    // the deepest real record still reads
    WinStreakBeginResponseBean race;
    // Each optional on the way down is filled, because a nil would end the nesting early. The
    // result is five arrays deep: answer, streak data, rank data, user list, user.
    race.Data = WinStreakDataRef{};
    race.Data->Data = RankDataRef{};
    race.Data->Data->Data = std::vector<std::optional<RankUserDataRef>>{RankUserDataRef{}};
    TypedResponse response{std::make_shared<WinStreakBeginResponseBean>(race), typeid(WinStreakBeginResponseBean)};
    auto bytes = ProtocolEnvelope::EncodeResponseData("winStreakBegin", response);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(ProtocolEnvelope::DecodeResponseData("winStreakBegin", *bytes));
}
