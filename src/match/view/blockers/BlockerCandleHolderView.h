#pragma once
// The candle holder: eight candles, two per colour, lit one per hit (a holder of fewer hits
// begins with the others lit), a gauge of lit candles, a final loop with big flames once all
// burn, and the burst when its blast ends.
// The colour of a colourless hit is drawn by the board (the cell view asks it before
// calling here), so drawing never changes the seeded sequence.

#include "match/view/blockers/BlockerSpriteView.h"

#include <memory>
#include <utility>
#include <vector>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class BoardContext;

class BlockerCandleHolderView final : public BlockerSpriteView
{
public:
    BlockerCandleHolderView(const ItemData& itemData, Platform::SceneObject* viewRoot);
    ViewClass Class() const override { return ViewClass::BlockerCandleHolderView; }
    void PlayClickAnim() override;
    void PlayIdleAnim() override;
    void PlayDestroy(int originLevel, int matchCount) override;
    void PlayDestroy() override { PlayDestroy(0, 0); }
    void PlayRealDestroy() override;
    using BlockerSpriteView::PlayCollectAnim;
    // One candle lit in `lit`, the colour the board has already settled (and counted down).
    void PlayCollectAnim(BoardContext& context, int itemIndex, Constant::BoardColorType lit);
    void PlayCollectAnim(Constant::BoardColorType colorType) override {}

    // "red", "yellow", "blue", "green"; empty for other colours.
    static std::string ColorName(Constant::BoardColorType color);
    bool IsLit(const std::string& candle) const;
    int LitCount() const { return lit; }
    const std::string& LastLitCandle() const { return lastLit; }
    Platform::SkeletonAnimation* Part(const std::string& name) const;
    size_t ParticleCount() const { return ParticleList->size(); }

private:
    using SkeletonEntry = std::pair<std::string, Platform::SceneObjectId>;
    static void Restart(Platform::SkeletonAnimation* skeleton, const std::string& name);
    static void Replay(Platform::SkeletonAnimation* skeleton, const std::string& name);
    static bool IsCandle(const std::string& name);
    using FlameList = std::shared_ptr<std::vector<Platform::SceneObjectId>>;
    // Handlers keep the list, not the view: the cell view may drop the view before they run.
    static void AddFlame(Platform::SceneObjectId holder, const FlameList& list, const std::string& particle,
                         const std::string& candle);
    // The candle a hit of the colour lights: its first unlit one, else any unlit one.
    std::string CandleToLight(const std::string& colorName) const;
    void UpdateLabel();

    Int2 coord;
    Platform::SceneObjectId candleHolder;
    std::vector<SkeletonEntry> skeDic;
    FlameList ParticleList = std::make_shared<std::vector<Platform::SceneObjectId>>();
    int lit = 0;
    std::string lastLit;
    std::vector<std::string> litCandles;
};

} // namespace Orvik::Match
