#include "player/widgets/PriceButton.h"

#include "platform/engine/Button.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "player/PlayerSeams.h"

#include <regex>

namespace Orvik
{
bool SellsHere()
{
    return SEAM(GetPlayerSeams(), sellsHere).Or(true);
}

std::string GreyButtonPicture(const std::string& picture)
{
    static const std::regex coloured("([_%])(blue|green|red|yellow|purple|orange|grey)_btn\\.png$");
    if (!std::regex_search(picture, coloured)) return std::string();
    return std::regex_replace(picture, coloured, "$1grey_btn.png");
}

namespace
{
// The grey of a button drawn white and tinted by its renderer (the palette's "off" grey, lit).
constexpr Platform::Color TintedGrey{0.66f, 0.69f, 0.74f, 1.0f};

// A caption wider than the button less its margins is narrowed to it and centred (a line
// shrinks to fit its rectangle when drawn, so the text stays clear of the button's rim), and
// one that could wrap is kept to one line: a box two lines tall breaks "Not sold here".
void KeepInside(Platform::Button& button, Platform::TextLabel& caption)
{
    auto* face = button.Object()->GetComponent<Platform::RectTransform>();
    auto* text = caption.Object()->GetComponent<Platform::RectTransform>();
    if (face == nullptr || text == nullptr) return;
    Platform::Vector2 size = text->SizeDelta();
    const float room = face->GetRect().width * (1.0f - 2.0f * PriceCaptionMargin);
    const float width = text->GetRect().width;
    if (width > room) size.x -= width - room;
    const float line = caption.PreferredSize().y;
    const float height = text->GetRect().height;
    if (line > 0.0f && height >= 2.0f * line) size.y -= height - 1.5f * line;
    text->SetSizeDelta(size);
    // A caption set off centre (room for a mark beside it) would keep one margin only.
    if (width > room && text->AnchorMin().x == 0.5f && text->AnchorMax().x == 0.5f && text->Pivot().x == 0.5f)
        text->SetAnchoredPosition({0.0f, text->AnchoredPosition().y});
}
} // namespace

void ShowPrice(Platform::Button* button, Platform::TextLabel* caption, const std::string& price)
{
    if (caption != nullptr) caption->SetText(price);
    if (button == nullptr || button->Object() == nullptr) return;
    const bool sold = SellsHere();
    button->SetInteractable(sold);
    if (sold) return;
    // The disabled look is the grey button itself, not the usual faded tint over its colour:
    // a coloured picture turns to its grey one; a white one coloured by the layout turns grey.
    auto* image = button->Object()->GetComponent<Platform::SpriteRenderer>();
    std::string grey = image != nullptr ? GreyButtonPicture(image->Sprite()) : std::string();
    if (!grey.empty()) image->SetSprite(std::move(grey));
    if (button->Transition() == Platform::ButtonTransition::ColorTint)
    {
        Platform::ColorBlock colors = button->Colors();
        colors.disabledColor = colors.normalColor;
        if (image != nullptr && image->Sprite().find("grey_btn") == std::string::npos)
            colors.disabledColor = {TintedGrey.r, TintedGrey.g, TintedGrey.b, colors.normalColor.a};
        button->SetColors(colors);
    }
    else if (image != nullptr && image->Sprite().find("grey_btn") == std::string::npos)
        image->SetColor({TintedGrey.r, TintedGrey.g, TintedGrey.b, image->GetColor().a});
    if (caption != nullptr) KeepInside(*button, *caption);
}
} // namespace Orvik
