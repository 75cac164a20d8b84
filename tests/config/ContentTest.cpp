// The shipped configuration files parse with the system's own readers.
#include "config/BuildInfo.h"
#include "config/abtest/AbTestData.h"
#include "config/constants/ConstantsHelp.h"
#include "config/constants/ServerValueControl.h"
#include "platform/engine/Folders.h"

#include <gtest/gtest.h>
#include <set>

using namespace Orvik;

namespace
{
// Uses EXPECT because the ASSERT macros return without a value and cannot be used in a function
// that returns a string. After a failed read the test goes on, and the parse that follows will
// usually fail as well.
std::string Read(const std::string& relative)
{
    std::string text;
    EXPECT_TRUE(Platform::ReadWholeFile(std::string(ORVIK_CONTENT_DIR) + "/" + relative, text)) << relative;
    return text;
}
} // namespace

TEST(ContentTest, ConfigurationsParse)
{
    auto constants = ConstantsHelp::ParseConstantsJson(Read("Assets/GameMain/Configs/Constants.json"));
    ASSERT_TRUE(constants.has_value());
    std::set<std::string> keys;
    std::set<std::string> defaultTypes;
    // One pass collects two sets: the keys, which the A/B test check below relies on, and the
    // types that have at least one constant with def equal to 1. insert reports false in second
    // when the key was already there.
    for (const auto& c : *constants->param)
    {
        EXPECT_TRUE(keys.insert(c.Key()).second) << "duplicate key " << c.Key();
        if (c.def == 1) defaultTypes.insert(c.Type());
    }
    // A listed type fails if it is absent altogether, and also if it occurs only in constants
    // whose def is not 1.
    for (const char* type : {"level", "pass", "winBuff", "levelActivity", "wheel", "wheelABTest", "team_ab", "sailing",
                             "oneHour", "mapSkin", "guide_ab", "giftbox_ab", "minigame_on", "video_open",
                             "prelevel_video_switch", "level_failed_video_count", "shop_close_video_level"})
        EXPECT_TRUE(defaultTypes.count(type)) << type;

    auto ab = AbRegionData::Parse(Read("Assets/GameMain/Configs/ABTest.json"));
    ASSERT_TRUE(ab.has_value());
    // A test with an empty constant_key refers to no constant and is skipped. Any other key must
    // be among those gathered from Constants.json above.
    for (const auto& region : ab->region)
        for (const auto& group : region.group)
            for (const auto& test : group.ab_test)
                for (const char* key : {test.constant_key.c_str()})
                    if (*key) EXPECT_TRUE(keys.count(key)) << key;

    EXPECT_TRUE(LabelJsonData::Parse(Read("Assets/GameMain/Configs/UserLabel.json")).has_value());
    auto build = BuildInfo::Parse(Read("Assets/GameMain/Configs/BuildInfo.json"));
    ASSERT_TRUE(build.has_value());
    EXPECT_EQ(build->GameVersion, "1.2.3");
    auto app = AppConfig::Parse(Read("StreamingAssets/AppConfig.json"));
    ASSERT_TRUE(app.has_value());
    // The environment chosen in one file must be one for which the other gives a server address.
    EXPECT_TRUE(build->ServerUrlForEnv(*app->env).has_value());
    EXPECT_EQ(*app->env, "pro");
    // test and dev talk to a loopback server; the others only over https
    EXPECT_EQ(build->ServerUrlForEnv("test")->rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(build->ServerUrlForEnv("dev")->rfind("http://127.0.0.1:", 0), 0u);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the address starts with the prefix.
    for (const char* env : {"qa", "pre", "pro"})
        EXPECT_EQ(build->ServerUrlForEnv(env)->rfind("https://", 0), 0u) << env;
}

TEST(ContentTest, AppConfigEqualityAndServerEnv)
{
    // The first two texts are identical and the third differs only in logLevel, so the inequality
    // below shows that logLevel takes part in the comparison.
    auto a = AppConfig::Parse(R"({"branch":"VB","env":"pro","versionUrl":"u","logLevel":1})");
    auto b = AppConfig::Parse(R"({"branch":"VB","env":"pro","versionUrl":"u","logLevel":1})");
    auto c = AppConfig::Parse(R"({"branch":"VB","env":"pro","versionUrl":"u","logLevel":2})");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(*a, *b);
    // Equal objects must give equal hashes. The reverse is not required, so the hash of the third
    // is not compared.
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(*a == *c);
    BuildInfo info;
    info.ServerOrvEnvProduct = "https://p/";
    EXPECT_EQ(*info.ServerUrlForEnv("pro"), "https://p/");
    EXPECT_FALSE(info.ServerUrlForEnv("stage").has_value());
    // A value of the wrong type refuses the whole document rather than leaving that one field
    // unset.
    EXPECT_FALSE(AppConfig::Parse(R"({"logLevel":"one"})").has_value());
}
