#pragma once
// The asset slider as a screen draws it: its track and a fill from the track's left edge as long
// as the share given (the loading screen's and the update window's bars are one prefab's).
#include "platform/engine/Engine.h"
#include "platform/engine/UiDump.h"

#include <gtest/gtest.h>
#include <optional>

namespace Testing
{
// track: where the track was drawn, for a caller's own checks beside it.
inline void ExpectSliderFilled(Platform::Engine& engine, float share, Platform::UiPicture* trackOut = nullptr)
{
    std::optional<Platform::UiPicture> track, fill;
    for (const Platform::UiPicture& p : Platform::UiInspect::ShownPictures(engine))
    {
        if (p.path.ends_with("_AssetSlider/Back")) track = p;
        if (p.path.ends_with("_AssetSlider/Fill Area/Fill")) fill = p;
    }
    ASSERT_TRUE(track.has_value()) << "no track is drawn";
    ASSERT_TRUE(fill.has_value()) << "no fill is drawn";
    EXPECT_NEAR(fill->screen.x, track->screen.x, 1.0f) << "the fill starts at the track's left edge";
    EXPECT_NEAR(fill->screen.width, track->screen.width * share, 2.0f);
    if (trackOut != nullptr) *trackOut = *track;
}
} // namespace Testing
