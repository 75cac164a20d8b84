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
    // The disabled look is the grey button itself, not the usual faded tint over its colour, and
    // one look on every panel: a coloured picture turns to the grey one of its shape; a white one
    // coloured by its layout turns to the kit's grey button, drawn as it is.
    if (auto* image = button->Object()->GetComponent<Platform::SpriteRenderer>())
    {
        std::string grey = GreyButtonPicture(image->Sprite());
        image->SetSprite(grey.empty() ? std::string(NotSoldPicture) : std::move(grey));
        image->SetColor({1.0f, 1.0f, 1.0f, image->GetColor().a});
    }
    if (button->Transition() == Platform::ButtonTransition::ColorTint)
    {
        Platform::ColorBlock colors = button->Colors();
        colors.disabledColor = {1.0f, 1.0f, 1.0f, colors.normalColor.a};
        button->SetColors(colors);
    }
    if (caption == nullptr) return;
    PaintPriceCaption(*caption, true);
    KeepInside(*button, *caption);
}

void PaintPriceCaption(Platform::TextLabel& caption, bool grey)
{
    const float a = caption.GetColor().a;
    caption.SetColor(grey ? Platform::Color{NotSoldCaption[0], NotSoldCaption[1], NotSoldCaption[2], a}
                          : Platform::Color{1.0f, 1.0f, 1.0f, a});
}
} // namespace Orvik
