/*
 * Checks the script codec in both directions. Records built in memory are encoded and compared
 * with exact bytes or with their own re-encoding, while byte strings assembled by hand are decoded
 * and inspected. The hand-built side wraps an action list in a full script, decodes it through
 * MustDecode and looks inside with ActionAt and DataAt, which check neither index nor type. Filler
 * supplies the values for the round trips. Between them the cases separate input that is
 * tolerated, such as short arrays, extra elements, unknown types and nil lists, from input that
 * fails the whole decode, such as nil vectors, oversized integers and leftover bytes.
 */
#include "cutscene/format/DramaDataCodec.h"

#include "cutscene/format/DramaFieldIO.h"
#include "cutscene/format/DramaRecordTypes.h"
#include "cutscene/format/MsgBytes.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
using namespace Drama;
using namespace Testing::Msg;

// Dereferences both the list and the entry, so the list must be present, i in range and the action
// not nil. Tests that expect a nil action index the list directly instead.
const ExportBehaviorDataData& ActionAt(const ExportDramaData& d, size_t i)
{
    return *(*d.dramaDataActions)[i];
}

// The cast is unchecked: T must be the record that the action's dramaType selects, and the action
// must have an extension. Tests of actions without data look at ActionAt(d, i).extension instead.
template <class T> const T& DataAt(const ExportDramaData& d, size_t i)
{
    return static_cast<const T&>(*ActionAt(d, i).extension);
}

// Decodes a script that is expected to be good. A failure is recorded with the decoder's error
// text and an empty script is returned. EXPECT is used because a gtest ASSERT only works in
// functions returning void.
ExportDramaData MustDecode(const std::string& bytes)
{
    auto result = DramaDataCodec::Decode(bytes);
    EXPECT_TRUE(result) << result.error;
    return result ? std::move(*result.value) : ExportDramaData{};
}

// Gives every field of a record a value unlike its default, different per field.
struct Filler
{
    // Shared by all the fields one Filler visits and raised as values are handed out, so two
    // fields of the same kind that were swapped in the layout would show up as different bytes.
    int n = 1;
    // The quarter is exact in binary, so a float 32 holds the value without rounding: the first
    // field gets 1.25.
    void operator()(const char*, float& v) { v = n++ + 0.25f; }
    void operator()(const char*, int32_t& v) { v = n++ * 300; } // past one-byte integers
    void operator()(const char*, bool& v) { v = (n++ % 2) == 1; }
    void operator()(const char*, std::string& v) { v = "s" + std::to_string(n++); }
    void operator()(const char*, Platform::Vector2& v) { v = {n++ + 0.5f, -1.5f}; }
    void operator()(const char*, Platform::Vector3& v) { v = {n++ + 0.5f, 2.0f, -10.0f}; }
    void operator()(const char*, std::optional<DramaCurve>& v)
    {
        // Two keys, then the wrap modes. The modes differ (2 and 1), so reading them in the wrong
        // order cannot go unnoticed.
        v = DramaCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, float(n++), 0.5f, 0.0f}}, 2, 1};
    }
    // The slot holds no value to fill, so it is left alone and the counter does not move.
    void operator()(const char*, RuntimeObjectSlot&) {}
    // Strings and vectors have no Fields method to recurse into. For these two lists the plain
    // overloads win over the template below, which calls Fields on each element.
    void operator()(const char*, DramaList<std::string>& v)
    {
        v = std::vector<std::string>{"a", "b" + std::to_string(n++)};
    }
    void operator()(const char*, DramaList<Platform::Vector3>& v)
    {
        v = std::vector<Platform::Vector3>{{1, 2, 3}, {4, 5, float(n++)}};
    }
    template <class T> void operator()(const char*, DramaList<T>& v)
    {
        // Makes the list present with two default elements. They are then filled by this same
        // Filler, so the counter runs on and the second element gets other numbers than the first.
        v.emplace(2);
        for (T& e : *v)
            e.Fields(*this);
    }
};

// Encodes the record's own array only, without the surrounding pair of type and data that
// EncodeAction writes.
template <class T> std::string RecordBytes(T& record)
{
    msgpack::sbuffer buffer;
    FieldIO::Packer p(buffer);
    FieldIO::WriteRecord(p, record);
    return std::string(buffer.data(), buffer.size());
}

// Pins the wire layout of one action rather than just its round trip, since an encoder and decoder
// that shared a mistake would still agree with each other.
TEST(DramaDataCodecTest, ShowActionMatchesTheDocumentedBytes)
{
    ExportBehaviorDataData action;
    action.dramaType = eDramaType::ActorShow;
    auto data = std::make_unique<ActorShowEventData>();
    data->SetTime(1.5f, 0.0f);
    data->ActorUId = "abc";
    data->ActorConfigId = 5;
    action.extension = std::move(data);
    // Reads as: 92 array of two, 10 type 16, 94 array of four, CA 3F C0 00 00 fire time 1.5, CA
    // and four zero bytes duration 0, A3 61 62 63 the string "abc", 05 the config id.
    const std::string expected = "92 10 94 CA 3F C0 00 00 CA 00 00 00 00 A3 61 62 63 05";
    const std::string bytes = DramaDataCodec::EncodeAction(&action);
    EXPECT_EQ(Hex(bytes), expected);

    auto back = DramaDataCodec::DecodeAction(bytes);
    ASSERT_TRUE(back) << back.error;
    // Both the action pointer and its extension can be null in a successful result, so both are
    // asserted before the cast below.
    ASSERT_TRUE(*back.value && (*back.value)->extension);
    const auto& show = static_cast<const ActorShowEventData&>(*(*back.value)->extension);
    EXPECT_EQ((*back.value)->dramaType, eDramaType::ActorShow);
    EXPECT_FLOAT_EQ(show.FireTime, 1.5f);
    EXPECT_EQ(show.ActorUId, "abc");
    EXPECT_EQ(show.ActorConfigId, 5);
}

// Builds one action for each type number from 0 to MaxDramaType, so a new type is covered as soon
// as the maximum is raised. The counts 37 and 41 and the nil action's index 40 then have to change
// too.
TEST(DramaDataCodecTest, EveryRecordRoundTripsThroughAWholeScript)
{
    ExportDramaData script;
    script.dramaDataName = "Story_All";
    script.dramaDataTotalDuration = 42.5f;
    script.cameraDefaultPosV3 = {1, 2, -10};
    script.cameraDefaultSize = 8.2f;
    script.dramaDataActions.emplace();
    int types = 0;
    for (int32_t t = 0; t <= DramaDefine::MaxDramaType; ++t)
    {
        auto action = std::make_unique<ExportBehaviorDataData>();
        action->dramaType = static_cast<eDramaType>(t);
        // Null for a type that has no record. Such an action is still added below, with its type
        // alone.
        action->extension = DramaDataCodec::CreateExtension(action->dramaType);
        if (action->extension)
        {
            ++types;
            // The extension is held through a base pointer, so its concrete type has to be
            // recovered before Fields can be called. The tag serves only for its type: the lambda
            // strips the pointer from it and casts the extension to that record.
            WithRecordType(action->dramaType,
                           [&](auto* tag)
                           {
                               Filler fill;
                               static_cast<std::remove_pointer_t<decltype(tag)>&>(*action->extension).Fields(fill);
                           });
        }
        // Added whether or not there is a record, which keeps an action's index equal to its type
        // number. The lookups after decoding rely on this.
        script.dramaDataActions->push_back(std::move(action));
    }
    script.dramaDataActions->push_back(nullptr); // a nil action keeps its place
    script.rolesData =
        std::vector<std::optional<ExportRoleData>>{ExportRoleData{3, "npc_3", {1, 2, 0}, {0, 180, 0}}, std::nullopt};
    EXPECT_EQ(types, 37); // every type but None, PlayBGM and StopBGM selects a record

    const std::string bytes = DramaDataCodec::Encode(script);
    // 0x96 is a MessagePack array of six: name, total duration, camera position, camera size,
    // actions and roles.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x96u);
    ExportDramaData back = MustDecode(bytes);
    // Byte equality stands in for comparing every field of every record. A filled value that was
    // dropped in reading would be written back as its default and change the bytes. The checks
    // that follow sample a few values directly.
    EXPECT_EQ(DramaDataCodec::Encode(back), bytes);
    EXPECT_EQ(back.dramaDataName, "Story_All");
    // Types 0 to 39 make 40 actions, and the nil one at the end makes 41.
    EXPECT_EQ(back.dramaDataActions->size(), 41u);
    EXPECT_EQ((*back.dramaDataActions)[40], nullptr);
    // Index 1 is type 1, the camera move, because actions were added in type order.
    const auto& curve = *DataAt<CameraMoveActionData>(back, 1).Curve;
    EXPECT_EQ(curve.keys.size(), 2u);
    EXPECT_EQ(curve.postWrapMode, 2);
    ASSERT_TRUE(back.rolesData && (*back.rolesData)[0]);
    EXPECT_EQ((*back.rolesData)[0]->strRoleUid, "npc_3");
    EXPECT_FALSE((*back.rolesData)[1]);
}

// The whole-script test reaches a record only through its action type, so these three are written
// and read directly through FieldIO. Each is filled, encoded, read into a fresh default record and
// encoded again, and the two encodings must match.
TEST(DramaDataCodecTest, RecordsNoTypeSelectsRoundTripOnTheirOwn)
{
    auto check = [](auto record)
    {
        Filler fill;
        record.Fields(fill);
        const std::string bytes = RecordBytes(record);
        decltype(record) back;
        auto handle = Orvik::LevelMsg::UnpackAll(bytes);
        FieldIO::ReadRecordInto(handle.get(), back, "record");
        EXPECT_EQ(RecordBytes(back), bytes);
    };
    check(AnimatorPlayEventData{});
    check(PlayBGMEventData{});
    check(StopBGMEventData{});
}

TEST(DramaDataCodecTest, FloatsAreWrittenAsFloat32AndIntegersShortest)
{
    ActorShowEventData d;
    d.FireTime = 2.0f; // a whole number stays a float 32
    d.ActorConfigId = 70000;
    const std::string bytes = RecordBytes(d);
    // 70000 is 0x00011170, too big for 16 bits, so it takes the 32-bit form CE 00 01 11 70. A0 is
    // the empty ActorUId. The duration 0.0 is a full CA float as well, not the one-byte integer 0.
    EXPECT_EQ(Hex(bytes), "94 CA 40 00 00 00 CA 00 00 00 00 A0 CE 00 01 11 70");
}

struct LenientCase
{
    const char* name;
    // An encoded action list, not a whole script. The loop at the end of the test wraps it with
    // nil roles.
    std::string actions;
    std::function<void(const ExportDramaData&)> check;
};

// Each case decodes successfully and then checks what was kept, what was skipped and what stayed
// at its default.
TEST(DramaDataCodecTest, ReadingIsLenientWhereTheLayoutAllows)
{
    const std::string show = Arr({Int(16), Arr({F32(1), F32(0), Str("u"), Int(2)})});
    // Proves that the reader got past an odd first action without losing its place: the list must
    // still have two entries and the second must be the intact show action with config id 2.
    const auto nextIsShow = [](const ExportDramaData& d)
    {
        ASSERT_EQ(d.dramaDataActions->size(), 2u);
        EXPECT_EQ(DataAt<ActorShowEventData>(d, 1).ActorConfigId, 2);
    };
    const LenientCase cases[] = {
        {.name = "type only", .actions = Arr({Arr({Int(16)})}),
         .check = [](const ExportDramaData& d)
         {
             EXPECT_EQ(ActionAt(d, 0).dramaType, eDramaType::ActorShow);
             // A type without data is valid even for a type that has a record. The extension stays
             // null instead of becoming a default record.
             EXPECT_FALSE(ActionAt(d, 0).extension);
         }},
        {.name = "empty action", .actions = Arr({Arr({})}),
         .check = [](const ExportDramaData& d)
         {
             // With no elements at all, the type stays at None.
             EXPECT_EQ(ActionAt(d, 0).dramaType, eDramaType::None);
             EXPECT_FALSE(ActionAt(d, 0).extension);
         }},
        {.name = "type 9 with data", .actions = Arr({Arr({Int(9), Arr({F32(1), Map1(Str("k"), Nil())})}), show}), .check = nextIsShow},
        {.name = "type 10 with data", .actions = Arr({Arr({Int(10), Str("x")}), show}), .check = nextIsShow},
        {.name = "type 0 with data", .actions = Arr({Arr({Int(0), Arr({Arr({})})}), show}), .check = nextIsShow},
        {.name = "type 40", .actions = Arr({Arr({Int(40), Arr({F32(1), F32(2), Int(3)})}), show}),
         .check = [&](const ExportDramaData& d)
         {
             // A number above the highest known type is kept as it is, so the action can still be
             // identified, while its data is skipped.
             EXPECT_EQ(static_cast<int>(ActionAt(d, 0).dramaType), 40);
             EXPECT_FALSE(ActionAt(d, 0).extension);
             nextIsShow(d);
         }},
        {.name = "type -1", .actions = Arr({Arr({Int(-1), Bool(true)}), show}),
         .check = [&](const ExportDramaData& d)
         {
             // Negative types are treated like unknown high ones: the number is kept and the data
             // passed over.
             EXPECT_EQ(static_cast<int>(ActionAt(d, 0).dramaType), -1);
             nextIsShow(d);
         }},
        {.name = "extras after the data", .actions = Arr({Arr({Int(16), Arr({F32(1), F32(0), Str("u"), Int(2)}), Int(7), Nil()})}),
         .check = [](const ExportDramaData& d) { EXPECT_EQ(DataAt<ActorShowEventData>(d, 0).ActorUId, "u"); }},
        {.name = "two extra trailing fields", .actions = Arr({Arr({Int(16), Arr({F32(1), F32(0), Str("u"), Int(2), Int(9), Str("z")})})}),
         .check = [](const ExportDramaData& d) { EXPECT_EQ(DataAt<ActorShowEventData>(d, 0).ActorConfigId, 2); }},
        {.name = "fire time only", .actions = Arr({Arr({Int(15), Arr({F32(3)})})}),
         .check = [](const ExportDramaData& d)
         {
             // Only the first of the record's elements is present. The fire time is read and the
             // fields after it keep their defaults.
             const auto& c = DataAt<ActorCreateEventData>(d, 0);
             EXPECT_FLOAT_EQ(c.FireTime, 3.0f);
             EXPECT_FLOAT_EQ(c.Duration, 0.0f);
             EXPECT_EQ(c.ActorUId, "");
             EXPECT_FALSE(c.ActorDefaultState);
         }},
        {.name = "type 16 with nil data", .actions = Arr({Arr({Int(16), Nil()}), show}),
         .check = [&](const ExportDramaData& d)
         {
             // Nil data gives the same result as leaving the data out.
             EXPECT_FALSE(ActionAt(d, 0).extension);
             nextIsShow(d);
         }},
        {.name = "nil action in the list", .actions = Arr({Nil(), show}),
         .check = [&](const ExportDramaData& d)
         {
             // A nil entry becomes a null pointer and is not dropped, so the show action after it
             // stays at index 1.
             EXPECT_EQ((*d.dramaDataActions)[0], nullptr);
             nextIsShow(d);
         }},
        {.name = "integer fire time", .actions = Arr({Arr({Int(16), Arr({Int(2), F64(0.5)})})}),
         .check = [](const ExportDramaData& d)
         {
             // Float fields accept other number kinds: the integer 2 becomes 2.0, and the 64-bit
             // 0.5 is narrowed to a float.
             EXPECT_FLOAT_EQ(DataAt<ActorShowEventData>(d, 0).FireTime, 2.0f);
             EXPECT_FLOAT_EQ(DataAt<ActorShowEventData>(d, 0).Duration, 0.5f);
         }},
        {.name = "fade of five elements", .actions = Arr({Arr({Int(34), Arr({F32(1), F32(2), Int(12), Map1(Int(1), Int(2)), Int(1)})})}),
         .check = [](const ExportDramaData& d)
         {
             // The fourth element stands in the scene-object slot, here a map. It must be passed
             // over whole for the fifth to arrive as FurnitureType. The case after this one stops
             // at three elements, so the type stays 0.
             const auto& f = DataAt<FurnitureFadeActionData>(d, 0);
             EXPECT_EQ(f.FurnitureId, 12);
             EXPECT_EQ(f.FurnitureType, 1); // the scene-object slot is skipped
         }},
        {.name = "fade of three elements", .actions = Arr({Arr({Int(34), Arr({F32(1), F32(2), Int(12)})})}),
         .check = [](const ExportDramaData& d) { EXPECT_EQ(DataAt<FurnitureFadeActionData>(d, 0).FurnitureType, 0); }},
        {.name = "type 21 reads its record", .actions = Arr({Arr({Int(21), Arr({F32(0), F32(1), Str("sp"), Str("run"), Bool(true)})})}),
         .check = [](const ExportDramaData& d) { EXPECT_EQ(DataAt<PlaySpineActionData>(d, 0).animationName, "run"); }},
        {.name = "type 37 short of its list", .actions = Arr({Arr({Int(37), Arr({F32(0), F32(1), Int(21), Int(1)})})}),
         .check = [](const ExportDramaData& d)
         {
             const auto& a = DataAt<FurnitureCommonAnimation2ActionData>(d, 0);
             // A list missing from the end of a short record is present and empty, whereas an
             // explicit nil in its place, as in the next case, makes it absent. Code that reads
             // the list has to handle both.
             ASSERT_TRUE(a.SpriteRenderers);
             EXPECT_TRUE(a.SpriteRenderers->empty());
         }},
        {.name = "type 37 with a nil list", .actions = Arr({Arr({Int(37), Arr({F32(0), F32(1), Int(21), Int(1), Nil()})})}),
         .check = [](const ExportDramaData& d)
         { EXPECT_FALSE(DataAt<FurnitureCommonAnimation2ActionData>(d, 0).SpriteRenderers); }},
        {.name = "group with nil and empty steps",
         .actions = Arr({Arr({Int(19), Arr({F32(0), F32(1), Str("u"), Int(1), Nil()})}),
              Arr({Int(19), Arr({F32(0), F32(1), Str("u"), Int(1), Arr({})})})}),
         .check = [](const ExportDramaData& d)
         {
             // Nil and an empty array are kept apart: the first gives an absent list, the second a
             // present list of size 0.
             EXPECT_FALSE(DataAt<AnimatorGroupPlayActionData>(d, 0).AnimationData);
             ASSERT_TRUE(DataAt<AnimatorGroupPlayActionData>(d, 1).AnimationData);
             EXPECT_TRUE(DataAt<AnimatorGroupPlayActionData>(d, 1).AnimationData->empty());
         }},
        {.name = "dialogue line with nil portraits",
         .actions = Arr({Arr({Int(3), Arr({F32(0), F32(0), Arr({Arr({Int(1), Str("k"), Nil()})})})})}),
         .check = [](const ExportDramaData& d)
         {
             // Nil is accepted for the portraits inside a nested record too, and leaves only that
             // list absent; the line and its text survive.
             const auto& lines = *DataAt<DialogTextEventData>(d, 0).DialogTextDatas;
             ASSERT_EQ(lines.size(), 1u);
             EXPECT_EQ(lines[0].DialogDes, "k");
             EXPECT_FALSE(lines[0].RoleHeads);
         }},
        {.name = "sound with a nil clip", .actions = Arr({Arr({Int(11), Arr({F32(0), F32(0), Nil()})})}),
         .check = [](const ExportDramaData& d) { EXPECT_EQ(DataAt<PlaySoundEffectEventData>(d, 0).audioClip, ""); }},
        {.name = "path of one point", .actions = Arr({Arr({Int(5), Arr({F32(0), F32(1), Str("a|b|3|u"), Arr({Arr({F32(1), F32(2)})})})})}),
         .check = [](const ExportDramaData& d)
         {
             // A point of two elements follows the short-array rule: x and y are read and z stays
             // 0.
             const auto& points = *DataAt<ModelMoveActionData>(d, 0).PathPoints;
             ASSERT_EQ(points.size(), 1u);
             EXPECT_FLOAT_EQ(points[0].y, 2.0f);
             EXPECT_FLOAT_EQ(points[0].z, 0.0f);
         }},
    };
    for (const LenientCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.check(MustDecode(Script(c.actions, Nil())));
    }
}

TEST(DramaDataCodecTest, NilListsReadAsAbsent)
{
    // Nil for either list is not an error, but the list is then absent rather than empty and must
    // be tested before use.
    ExportDramaData d = MustDecode(Script(Nil(), Nil()));
    EXPECT_FALSE(d.dramaDataActions);
    EXPECT_FALSE(d.rolesData);
    // A script may itself be short. This one is an array holding only the name, so everything
    // after it keeps its default.
    d = MustDecode(Arr({Str("short")}));
    EXPECT_EQ(d.dramaDataName, "short");
    EXPECT_FALSE(d.dramaDataActions);
}

// A single bad value anywhere, even deep inside one action, makes Decode fail for the entire
// script; no partial result is returned.
TEST(DramaDataCodecTest, MalformedFilesFailWhole)
{
    const std::string goodShow = Arr({Int(16), Arr({F32(1), F32(0), Str("u"), Int(2)})});
    struct Case
    {
        const char* name;
        std::string bytes;
        std::string error; // empty: any error
    };
    // Vectors cannot be nil, unlike lists, strings and records, and that failure has a fixed
    // message. Integers must fit 32 bits, which 1 << 33 and 1 << 40 do not. The truncated case
    // keeps 20 bytes: 8 for the header, name and total, 1 for the camera array, 10 for two
    // coordinates and the marker of the third, whose value is missing. The trailing case is a
    // complete script followed by one more nil.
    const Case cases[] = {
        {.name = "nil vector",
         .bytes = Script(Arr({Arr({Int(15), Arr({F32(0), F32(0), Str("u"), Int(1), Nil()})})}), Nil()),
         .error = "typecode is null, struct not supported"},
        {.name = "nil camera position",
         .bytes = Arr({Str("t"), F32(1), Nil(), F32(1), Arr({}), Nil()}),
         .error = "typecode is null, struct not supported"},
        {.name = "nil role position",
         .bytes = Script(Arr({}), Arr({Arr({Int(1), Str("u"), Nil()})})),
         .error = "typecode is null, struct not supported"},
        {.name = "string where a float belongs",
         .bytes = Script(Arr({Arr({Int(16), Arr({Str("x")})})}), Nil()),
         .error = ""},
        {.name = "integer beyond 32 bits",
         .bytes = Script(Arr({Arr({Int(16), Arr({F32(0), F32(0), Str("u"), Int(1ll << 33)})})}), Nil()),
         .error = ""},
        {.name = "type beyond 32 bits", .bytes = Script(Arr({Arr({Int(1ll << 40)})}), Nil()), .error = ""},
        {.name = "truncated", .bytes = Script(Arr({goodShow}), Nil()).substr(0, 20), .error = ""},
        {.name = "trailing bytes", .bytes = Script(Arr({}), Nil()) + Nil(), .error = ""},
        {.name = "not an array", .bytes = Str("script"), .error = ""},
        {.name = "empty", .bytes = std::string(), .error = ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto result = DramaDataCodec::Decode(c.bytes);
        EXPECT_FALSE(result);
        if (!c.error.empty()) EXPECT_EQ(result.error, c.error);
        EXPECT_TRUE(DramaDataCodec::Decode(Script(Arr({goodShow}), Nil()))); // nothing half-built stays behind
    }
}

// The flag passed to Encode chooses between two layouts of the fade record. The short one ends
// after FurnitureId, so FurnitureType, which comes after the slot, is not written either.
TEST(DramaDataCodecTest, ShortFadeStopsBeforeTheSceneObjectSlot)
{
    ExportDramaData script;
    script.dramaDataActions.emplace();
    auto action = std::make_unique<ExportBehaviorDataData>();
    action->dramaType = eDramaType::FurnitureFade;
    auto fade = std::make_unique<FurnitureFadeActionData>();
    fade->FurnitureId = 12;
    action->extension = std::move(fade);
    script.dramaDataActions->push_back(std::move(action));
    // 92 is the action pair and 22 is type 34. The next byte gives the record's length: 93 for
    // three elements, 95 for five.
    EXPECT_NE(Hex(DramaDataCodec::Encode(script, true)).find("92 22 93"), std::string::npos);
    EXPECT_NE(Hex(DramaDataCodec::Encode(script, false)).find("92 22 95"), std::string::npos);
}

TEST(DramaDataCodecTest, FindsTheFirstPictureChangeOfAScript)
{
    // Two actions of type 38 follow a show action that has no data. The search must step over the
    // show and stop at the first match, so the id must be 21 and not 99.
    const std::string png =
        Arr({Int(38), Arr({F32(0), F32(1), Int(21), Int(1), Int(7), Int(2), F32(1.5f), Int(4), Int(3)})});
    const std::string later = Arr({Int(38), Arr({F32(0), F32(1), Int(99)})});
    auto found = DramaDataCodec::FindFurniturePngChange(Script(Arr({Arr({Int(16)}), png, later}), Nil()));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->FurnitureId, 21);
    EXPECT_EQ(found->FurnitureCommonAnimation, 7);
    EXPECT_EQ(found->Width, 4);
    // A valid script without such an action yields an empty result.
    EXPECT_FALSE(DramaDataCodec::FindFurniturePngChange(Script(Arr({}), Nil())));
}

} // namespace
