#pragma once
// The recycling list of the developer panels, put on the layout's "_LoopScrollView" node when
// the panel opens: a template list (ui/list/TemplateList.h), 3 cells a row, 15 apart.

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
