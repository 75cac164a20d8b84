// The townsfolk's shipped skeleton: each of its animations moves the figure's parts in a way of
// its own, the way its name says, so a player tells a walker from a talker at a glance.

#include "platform/engine/Motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string ActorSource = std::string(ORVIK_CONTENT_DIR) + "/motion/skeletons/20-actor.json";

// A bone's own pose, on its parent: its turn (degrees), offset (pixels) and scale.
enum Channel
{
    Angle,
    X,
    Y,
    ScaleX,
    ScaleY,
    Channels
};

struct Track
{
    std::vector<float> values; // one per sample
    float Min() const { return *std::min_element(values.begin(), values.end()); }
    float Max() const { return *std::max_element(values.begin(), values.end()); }
    float Swing() const { return Max() - Min(); }
    float Mean() const
    {
        float sum = 0.0f;
        for (float v : values)
            sum += v;
        return sum / static_cast<float>(values.size());
    }
    // How alike two tracks run: 1 together, -1 each against the other, 0 for a still one.
    float With(const Track& other) const
    {
        const float ma = Mean(), mb = other.Mean();
        float ab = 0.0f, aa = 0.0f, bb = 0.0f;
        for (size_t i = 0; i < values.size(); ++i)
        {
            ab += (values[i] - ma) * (other.values[i] - mb);
            aa += (values[i] - ma) * (values[i] - ma);
            bb += (other.values[i] - mb) * (other.values[i] - mb);
        }
        return aa > 0.0f && bb > 0.0f ? ab / std::sqrt(aa * bb) : 0.0f;
    }
};

// Every bone's channels sampled over the animation's length (the rest pose without one).
struct Sampled
{
    const SkeletonData* data = nullptr;
    std::vector<std::array<Track, Channels>> bones;
    const Track& Of(const char* bone, Channel c) const
    {
        const int32_t i = data->BoneIndex(bone);
        EXPECT_GE(i, 0) << bone;
        return bones[static_cast<size_t>(std::max(i, 0))][c];
    }
    float Rest(const char* bone, Channel c) const
    {
        const SkeletonBone& b = data->bones[static_cast<size_t>(std::max(data->BoneIndex(bone), 0))];
        const float rest[Channels] = {b.rotation, b.x, b.y, b.scaleX, b.scaleY};
        return rest[c];
    }
};

constexpr int Samples = 48;

Sampled Sample(const SkeletonData& data, const SkeletonMotion* motion)
{
    Sampled out;
    out.data = &data;
    out.bones.resize(data.bones.size());
    std::vector<BoneWorld> world;
    const float length = motion != nullptr ? motion->info.duration : 1.0f;
    for (int s = 0; s <= Samples; ++s)
    {
        PoseBones(data, {{motion, length * static_cast<float>(s) / Samples}}, world);
        for (size_t i = 0; i < data.bones.size(); ++i)
        {
            // the bone's own transform: its parent's undone
            BoneWorld l = world[i];
            if (const int32_t p = data.bones[i].parent; p >= 0)
            {
                const BoneWorld& m = world[static_cast<size_t>(p)];
                const float det = m.a * m.d - m.b * m.c;
                const float ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
                const BoneWorld& w = world[i];
                l = {ia * w.a + ib * w.c,
                     ia * w.b + ib * w.d,
                     ic * w.a + id * w.c,
                     ic * w.b + id * w.d,
                     ia * (w.tx - m.tx) + ib * (w.ty - m.ty),
                     ic * (w.tx - m.tx) + id * (w.ty - m.ty)};
            }
            const float v[Channels] = {std::atan2(l.c, l.a) * 180.0f / 3.14159265f, l.tx, l.ty, std::hypot(l.a, l.c),
                                       std::hypot(l.b, l.d)};
            for (int c = 0; c < Channels; ++c)
                out.bones[i][c].values.push_back(v[c]);
        }
    }
    return out;
}

// Two animations pose the parts alike when no bone's channel differs, in its mean or in its
// swing (largest less smallest) over the animation, by more than this: 6 degrees, 6 pixels or
// a twentieth of its size. Apart, a player sees some part move otherwise.
constexpr float Tolerance[Channels] = {6.0f, 6.0f, 6.0f, 0.05f, 0.05f};
constexpr const char* ChannelName[Channels] = {"turn", "x", "y", "scaleX", "scaleY"};

// The first bone channel in which they differ, or empty when they pose the parts alike.
std::string Difference(const Sampled& a, const Sampled& b)
{
    for (size_t i = 0; i < a.bones.size(); ++i)
        for (int c = 0; c < Channels; ++c)
        {
            const Track &ta = a.bones[i][c], &tb = b.bones[i][c];
            if (std::fabs(ta.Mean() - tb.Mean()) > Tolerance[c] || std::fabs(ta.Swing() - tb.Swing()) > Tolerance[c])
                return a.data->bones[i].name + " " + ChannelName[c];
        }
    return {};
}

SkeletonData ShippedActor()
{
    SkeletonData data;
    std::string error;
    EXPECT_TRUE(ReadSkeletonSource(nlohmann::ordered_json::parse(ReadFile(ActorSource)), data, &error)) << error;
    return data;
}

void ExpectEveryPairApart(const SkeletonData& data)
{
    ASSERT_GE(data.animations.size(), 2u);
    for (size_t i = 0; i < data.animations.size(); ++i)
        for (size_t j = i + 1; j < data.animations.size(); ++j)
        {
            const SkeletonMotion &a = data.animations[i], &b = data.animations[j];
            EXPECT_NE(Difference(Sample(data, &a), Sample(data, &b)), "")
                << a.info.name << " and " << b.info.name << " pose every part alike";
        }
}
} // namespace

TEST(ActorMotionTest, EveryTwoAnimationsOfTheActorMoveItsPartsOtherwise)
{
    ExpectEveryPairApart(ShippedActor());
}

// As the game plays them: each townsperson's skeleton of the compiled file, its animations
// timed as its model's are. One the model names and the source lacks would be the fallback's
// pose under another name, alike it.
TEST(ActorMotionTest, EveryTownspersonsCompiledAnimationsMoveItsPartsOtherwise)
{
    MotionLibrary library;
    std::string error;
    ASSERT_TRUE(library.LoadSkeletons(
        ReadFile(std::string(ORVIK_GENERATED_CONTENT_DIR) + "/" + MotionLibrary::SkeletonsFile), &error))
        << error;
    const SkeletonData source = ShippedActor();
    ASSERT_FALSE(source.templates.empty());
    for (const std::string& figure : source.templates)
    {
        SCOPED_TRACE(figure);
        const SkeletonData* compiled = library.FindSkeleton(figure);
        ASSERT_NE(compiled, nullptr);
        ExpectEveryPairApart(*compiled);
    }
}

TEST(ActorMotionTest, EachAnimationMovesThePartsItsNameSays)
{
    struct Case
    {
        const char* animation;
        const char* moves; // what a player sees
        std::function<bool(const Sampled&)> holds;
    };
    const auto swing = [](const Sampled& s, const char* bone, Channel c) { return s.Of(bone, c).Swing(); };
    // how far the bone turns from hanging at rest, at its furthest
    const auto raised = [](const Sampled& s, const char* bone)
    {
        const Track& t = s.Of(bone, Angle);
        const float rest = s.Rest(bone, Angle);
        return std::max(std::fabs(t.Max() - rest), std::fabs(t.Min() - rest));
    };
    const char* parts[] = {"body", "figure", "head", "armL", "armR", "legL", "legR"};
    const Case cases[] = {
        {.animation = "idle",
         .moves = "breathes only: no part turns more than 5 degrees or shifts more than 5 px",
         .holds =
             [&](const Sampled& s)
         {
             return std::all_of(std::begin(parts), std::end(parts),
                                [&](const char* b) {
                                    return swing(s, b, Angle) <= 5.0f && swing(s, b, X) <= 5.0f &&
                                           swing(s, b, Y) <= 5.0f;
                                });
         }},
        {.animation = "walk",
         .moves = "both legs swing 20 degrees, in turn, the arms against them, and the body bobs",
         .holds =
             [&](const Sampled& s)
         {
             return swing(s, "legL", Angle) >= 20.0f && swing(s, "legR", Angle) >= 20.0f &&
                    s.Of("legL", Angle).With(s.Of("legR", Angle)) < -0.8f &&
                    s.Of("armL", Angle).With(s.Of("legL", Angle)) < -0.8f &&
                    s.Of("armR", Angle).With(s.Of("legR", Angle)) < -0.8f && swing(s, "body", Y) >= 8.0f;
         }},
        {.animation = "talk",
         .moves = "the head nods or tilts (6 degrees or 3 px) and an arm gestures (30 degrees)",
         .holds =
             [&](const Sampled& s)
         {
             return (swing(s, "head", Angle) >= 6.0f || swing(s, "head", Y) >= 3.0f) &&
                    std::max(swing(s, "armL", Angle), swing(s, "armR", Angle)) >= 30.0f;
         }},
        {.animation = "wave",
         .moves = "one arm goes up (90 degrees) and swings, 60 degrees more than the other",
         .holds =
             [&](const Sampled& s)
         {
             const float l = swing(s, "armL", Angle), r = swing(s, "armR", Angle);
             return std::max(raised(s, "armL"), raised(s, "armR")) >= 90.0f && std::fabs(l - r) >= 60.0f;
         }},
        {.animation = "happy",
         .moves = "both arms go up (100 degrees) and the body hops (20 px)",
         .holds = [&](const Sampled& s)
         { return raised(s, "armL") >= 100.0f && raised(s, "armR") >= 100.0f && swing(s, "body", Y) >= 20.0f; }},
        {.animation = "cheer",
         .moves = "both arms go high (150 degrees) and the body jumps (40 px)",
         .holds = [&](const Sampled& s)
         { return raised(s, "armL") >= 150.0f && raised(s, "armR") >= 150.0f && swing(s, "body", Y) >= 40.0f; }},
        {.animation = "sit",
         .moves = "the hips go down 20 px and stay there, the legs fold (to 0.7 of their length)",
         .holds =
             [&](const Sampled& s)
         {
             return s.Of("body", Y).values.back() <= s.Rest("body", Y) - 20.0f &&
                    s.Of("legL", ScaleY).values.back() <= 0.7f && s.Of("legR", ScaleY).values.back() <= 0.7f;
         }},
        {.animation = "sweep",
         .moves = "both arms push a broom together (30 degrees, the same way) while the body sways",
         .holds =
             [&](const Sampled& s)
         {
             return swing(s, "armL", Angle) >= 30.0f && swing(s, "armR", Angle) >= 30.0f &&
                    s.Of("armL", Angle).With(s.Of("armR", Angle)) > 0.8f && swing(s, "body", Angle) >= 6.0f;
         }},
        {.animation = "drink",
         .moves = "one arm lifts a cup (90 degrees) and the head tips back (6 degrees)",
         .holds = [&](const Sampled& s)
         { return std::max(raised(s, "armL"), raised(s, "armR")) >= 90.0f && raised(s, "head") >= 6.0f; }},
        {.animation = "surprise",
         .moves = "both arms fly out (45 degrees) and the body starts up (20 px)",
         .holds = [&](const Sampled& s)
         { return raised(s, "armL") >= 45.0f && raised(s, "armR") >= 45.0f && swing(s, "body", Y) >= 20.0f; }},
    };
    const SkeletonData data = ShippedActor();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.animation);
        const SkeletonMotion* motion = data.FindAnimation(c.animation);
        ASSERT_NE(motion, nullptr);
        EXPECT_TRUE(c.holds(Sample(data, motion))) << c.animation << ": " << c.moves;
    }
    // and the actor has no animation this does not describe
    for (const SkeletonMotion& m : data.animations)
        EXPECT_TRUE(
            std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) { return m.info.name == c.animation; }))
            << m.info.name;
}
