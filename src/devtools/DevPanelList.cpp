#include "devtools/DevPanelList.h"

#include "ui/list/TemplateList.h"

namespace Orvik
{
UILoopScrollView* MakeDevPanelList(Platform::RectTransform* node, int32_t cellTemplate, const char* templateName,
                                   UILoopScrollView::FillCallBack fill)
{
    return MakeTemplateList(node, cellTemplate, templateName, 3, 15.0f, std::move(fill));
}
} // namespace Orvik
