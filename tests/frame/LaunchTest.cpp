/*
 * Checks the launch procedure's static language rules without starting a framework: device code to
 * language, which languages are accepted, and language to resource variant.
 */
#include "frame/procedure/StartupProcedures.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/Language.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
using Platform::Language;

TEST(LaunchTest, DeviceLanguageCodes)
{
    struct Case
    {
        const char* code;
        Language language;
    };
    // Korean, Japanese and simplified Chinese devices get English, the same answer as "en",
    // although Korean is accepted as a language below. The device mapping is therefore narrower
    // than the accepted list.
    const Case cases[] = {{"es", Language::Spanish}, {"it", Language::Italian}, {"ru", Language::Russian},
                          {"fr", Language::French},  {"de", Language::German},  {"pt", Language::PortuguesePortugal},
                          {"ko", Language::English}, {"ja", Language::English}, {"zh_Hans", Language::English},
                          {"en", Language::English}};
    for (const Case& c : cases)
        EXPECT_EQ(ProcedureLaunch::LanguageFromSdkCode(c.code), static_cast<int32_t>(c.language)) << c.code;
}

TEST(LaunchTest, AcceptedLanguagesAndVariants)
{
    EXPECT_TRUE(ProcedureLaunch::IsAcceptedLanguage(static_cast<int32_t>(Language::Korean)));
    EXPECT_FALSE(ProcedureLaunch::IsAcceptedLanguage(static_cast<int32_t>(Language::Japanese)));
    EXPECT_EQ(ProcedureLaunch::VariantOf(static_cast<int32_t>(Language::Korean)), "ko-kr");
    // French gives the "zh-cn" variant, not the English one, so the variant cannot be guessed from
    // the language.
    EXPECT_EQ(ProcedureLaunch::VariantOf(static_cast<int32_t>(Language::French)), "zh-cn");
    EXPECT_EQ(ProcedureLaunch::VariantOf(static_cast<int32_t>(Language::ChineseTraditional)), "zh-tw");
    EXPECT_EQ(ProcedureLaunch::VariantOf(static_cast<int32_t>(Language::English)), "en-us");
}
} // namespace
} // namespace Orvik
