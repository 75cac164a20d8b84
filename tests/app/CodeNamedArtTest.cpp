// Images the code names by itself (goal icons, the level frame by difficulty, board sprites a
// blocker draws) are not in any layout, so the art build finds them only through the recipes'
// name lists. Each must have a picture in the built content, or it shows as a placeholder.
// (Templates drawn as one picture are checked by playing the levels: see RunLevelsArt.cmake.)

#include "config/Constant.h"
#include "frame/asset/AssetUtility.h"
#include "match/session/level/MatchAssetDepend.h"
#include "platform/core/BuildPathMacros.h"
#include "ui/core/StaticData.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using namespace Orvik;

bool Drawn(const std::string& asset)
{
    return std::filesystem::exists(std::filesystem::path(ORVIK_GENERATED_CONTENT_DIR) / asset);
}

template <typename List> void Add(std::vector<std::string>& out, const List& list)
{
    for (const char* path : list)
        out.emplace_back(path);
}

TEST(CodeNamedArtTest, EveryImageTheCodeNamesHasAPicture)
{
    std::vector<std::string> named;
    for (const auto& [type, icon] : Constant::TargetIconDic())
    {
        (void)type;
        named.push_back(AssetUtility::GetMatchSpriteAsset(icon));
    }
    Add(named, StaticData::difficultyTopBg);
    Add(named, StaticData::difficultyBg);
    Add(named, StaticData::difficultyCommonBg);
    Add(named, StaticData::GameDiffTopBg);
    Add(named, StaticData::GameDiffBottomBg);
    Add(named, StaticData::GameDiffTopMoves);
    Add(named, StaticData::GameDiffTopTarget);
    Add(named, StaticData::GameDiffIcon1);
    Add(named, StaticData::GameDiffIcon2);
    Add(named, StaticData::chechState);
    Add(named, StaticData::boosterBg);
    Add(named, StaticData::GameViewArt);
    Add(named, StaticData::OutOfMoveBg);
    Add(named, StaticData::OutLineItems);
    Add(named, StaticData::CommonBoxSprites);
    Add(named, StaticData::Coin);
    Add(named, std::vector<const char*>{StaticData::LockIcon});
    // What a board loads for each kind of tile content, drawn as plain sprites by its view.
    for (const auto& [type, row] : MatchAssetDepend::MatchDepends())
    {
        (void)type;
        for (const std::string& sprite : row.Sprites)
            named.push_back(AssetUtility::GetMatchSpriteAsset(sprite));
        for (const auto& [atlas, sprites] : row.Atlases)
        {
            (void)atlas;
            for (const auto& [sprite, asset] : sprites)
            {
                (void)sprite;
                named.push_back(AssetUtility::GetMatchSpriteAsset(asset));
            }
        }
    }

    std::string missing;
    for (const std::string& asset : named)
        if (!Drawn(asset)) missing += "\n  " + asset;
    EXPECT_TRUE(missing.empty()) << "named by the code, with no picture in the built content:" << missing;
}
} // namespace
