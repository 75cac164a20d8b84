#pragma once
// Jumps a laid-out scroll list (a vertical or horizontal layout group on its content) so that
// the item with a given index comes to its start. A content no longer than its viewport has
// nothing to scroll and gives the start position.

#include "platform/engine/Component.h"

namespace Platform
{
class ScrollRect;
}

namespace Orvik
{

class ScrollViewNevigation : public Platform::Clonable<ScrollViewNevigation>
{
public:
    // With inverse set the list runs the other way: the result is measured from the end.
    float GetScrollViewNormalizedPosition(int index, bool inverse, float offset);
    void Nevigate(int index, bool inverse, float offset);

private:
    Platform::ScrollRect* scrollRect = nullptr; // on this object, found on first use
};

} // namespace Orvik
