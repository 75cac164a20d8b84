#pragma once
// A recycling list put on a layout node that has none: a scroll view, its content and the list,
// `perRow` cells a row, `spacing` apart. Each cell is a copy of the template and gets the
// template's binder (templateName) when it is made: a copy carries no binder of its own.

#include "ui/list/UILoopScrollView.h"

namespace Platform
{
class RectTransform;
}

namespace Orvik
{
// The node's list when it has one already; null when the node is missing.
UILoopScrollView* MakeTemplateList(Platform::RectTransform* node, int32_t cellTemplate, const char* templateName,
                                   int perRow, float spacing, UILoopScrollView::FillCallBack fill);
} // namespace Orvik
