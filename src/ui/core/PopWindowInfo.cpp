/*
 * Fills the message box's open data, resolving the default button captions once, at construction.
 * They are plain public strings afterwards, so a caller may replace them before opening the box.
 */
#include "ui/core/PopWindowInfo.h"

#include "frame/core/Framework.h"
#include "platform/framework/LocalizationComponent.h"

namespace Orvik
{
namespace
{
std::string Localized(const char* key)
{
    // Without a localization component the key itself becomes the caption.
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString(key) : std::string(key);
}
} // namespace

PopWindowInfo::PopWindowInfo(std::string title, std::string content, std::string iconUrl, int count,
                             continueDelegate con, yesDelegate yes, noDelagate no, bool autoSize)
    : Title(std::move(title)), Content(std::move(content)), iconUrl(std::move(iconUrl)), Count(count),
      Continue(std::move(con)), Yes(std::move(yes)), No(std::move(no)), autoSize(autoSize),
      btnContent(Localized("General.Button.Continue")), yesContent(Localized("fb_bottom_01")),
      noContent(Localized("fb_bottom_02"))
{
}
} // namespace Orvik
