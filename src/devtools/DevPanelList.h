#pragma once
// The recycling list of the developer panels, put on the layout's "_LoopScrollView" node when
// the panel opens: a scroll view, its content and the list, 3 cells a row, 15 apart. Each cell is
// a copy of the template and gets the template's binder (templateName) when it is made.

#include "ui/list/UILoopScrollView.h"

namespace Platform
{
class RectTransform;
}

namespace Orvik
{
// Null when the node is missing.
UILoopScrollView* MakeDevPanelList(Platform::RectTransform* node, int32_t cellTemplate, const char* templateName,
                                   UILoopScrollView::FillCallBack fill);
} // namespace Orvik
