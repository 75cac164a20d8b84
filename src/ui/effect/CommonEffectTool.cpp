/*
 * Runs endless letter fades on rich text and fills reward cells. Both fade variants go through
 * Play, which first clears the text's earlier fades and then starts one looping tween per letter;
 * the tweens of a text share one id, by which clearTextShiny can stop them all. Reward cells are
 * filled by looking up named children, and any child a layout lacks is skipped.
 */
#include "ui/effect/CommonEffectTool.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/SingleArrayItemRef.h"
#include "config/datatable/rows/DRItem.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RichText.h"
#include "ui/core/UGUIComponent.h"
#include "ui/util/UIHelp.h"
#include "ui/widgets/CommonGetRewardPanelPresenter.h"

#include <string>

namespace Orvik
{
namespace
{
std::string ShinyId(const Platform::RichText& text)
{
    // Uses index and generation together, so an object that reuses an index gets a different id.
    // Index 12 with generation 3 gives "TextShiny12:3".
    return "TextShiny" + std::to_string(text.Object()->Id().index) + ":" +
           std::to_string(text.Object()->Id().generation);
}

void Play(Platform::RichText* text, float fade, float step, bool lastAtOnce)
{
    // Stops the earlier fades first, or a second call would leave two sets of tweens writing the
    // same letters. It makes its own null test, so it can stand before the one below.
    CommonEffectTool::clearTextShiny(text);
    if (text == nullptr || text->Object() == nullptr) return;
    // Has the text laid out now, before its letters are counted.
    text->ForceMeshUpdate(true);
    Platform::Engine& engine = text->GetEngine();
    const Platform::SceneObjectId id = text->Object()->Id();
    const int count = text->CharacterCount();
    for (int i = 0; i < count; ++i)
    {
        // With a step of 0.1 and five letters the delays are 0, 0.1, 0.2, 0.3 and 0.4; with
        // lastAtOnce the fifth is 0 instead.
        const float delay = lastAtOnce && i == count - 1 ? 0.0f : step * static_cast<float>(i);
        engine.Tweens()
            .Float(1.0f, 0.0f, fade,
                   [&engine, id, i](float alpha)
                   {
                       // The tween loops without end and can outlast the text, so each tick looks
                       // the object up by id instead of keeping the text pointer.
                       Platform::SceneObject* o = engine.Resolve(id);
                       auto* t = o ? o->GetComponent<Platform::RichText>() : nullptr;
                       if (t == nullptr) return;
                       t->SetCharacterAlpha(i, alpha);
                       t->UpdateVertexData();
                   })
            .SetDelay(delay)
            .SetLoops(-1, Platform::LoopType::Yoyo)
            .SetId(ShinyId(*text))
            .SetTarget(id);
    }
}
} // namespace

void CommonEffectTool::clearTextShiny(Platform::RichText* text)
{
    if (text == nullptr || text->Object() == nullptr) return;
    // The tweens must stop before the letters are made opaque, or their next tick would overwrite
    // the alpha again.
    text->GetEngine().Tweens().KillById(ShinyId(*text));
    for (int i = 0; i < text->CharacterCount(); ++i)
        text->SetCharacterAlpha(i, 1.0f);
    text->UpdateVertexData();
}

void CommonEffectTool::PlayTextShiny(Platform::RichText* text)
{
    Play(text, 1.5f, 0.2f, false);
}

void CommonEffectTool::PlayTextShinyName(Platform::RichText* text)
{
    Play(text, 0.8f, 0.1f, true);
}

void CommonEffectTool::SetRewardItemUI(Platform::SceneObject* item, const SingleArrayItemInfoRef& reward,
                                       const RewardCellHelp& uiHelp)
{
    if (item == nullptr) return;
    const int32_t id = reward.itemId;
    // Naming the cell lets it be found later by its item id.
    item->SetName(std::to_string(id));
    // Layout children carry a leading "_" ("_Num"); either spelling is found.
    auto child = [item](const char* name)
    {
        Platform::SceneObject* found = item->FindDeep(name);
        return found ? found : item->FindDeep(std::string("_") + name);
    };
    auto show = [](Platform::SceneObject* o, bool on)
    {
        if (o) o->SetActive(on);
    };
    auto setText = [](Platform::SceneObject* o, const std::string& text)
    {
        if (auto* label = o ? o->GetComponent<Platform::TextLabel>() : nullptr) label->SetText(text);
    };
    // Ids 2000 to 2999 are timed. 2005 shows the limit frame and hides "Num", while 2001 is timed
    // but keeps "Num" and no frame.
    const bool timed = id >= 2000 && id <= 2999;
    const bool limited = timed && id != 2001;
    // Each part is switched on or off explicitly, so a cell filled earlier with another kind of
    // item ends up right.
    show(child("BgFront"), limited);
    show(child("BgLater"), limited);
    show(child("Limit"), limited);
    Platform::SceneObject* num = child("Num");
    show(num, !limited);
    if (auto* label = num ? num->GetComponent<Platform::TextLabel>() : nullptr)
        label->SetAlignment(id == 1001 || id == 2001 ? Platform::TextAlignment::Center
                                                     : Platform::TextAlignment::Right);
    const DRItem* row = DataTableUtility::GetItemById(id);
    // A missing row gives the empty icon name.
    const std::string itemSprite = AssetUtility::GetSpriteAsset("Item/" + (row ? row->Icon() : std::string()));
    std::string sprite = itemSprite;
    if (timed)
    {
        const std::string duration =
            uiHelp.GetTimeBySecondToHOrM ? uiHelp.GetTimeBySecondToHOrM(reward.second) : std::to_string(reward.second);
        // Both labels get the duration: 2001 shows it in "Num", which is hidden for the other
        // timed items. Without the helper the text is the bare number of seconds, such as "90".
        setText(num, duration);
        setText(child("Time"), duration);
    }
    else if (id == 1001)
    {
        // The coin picture depends on the amount and replaces the icon from the item table.
        sprite = UIHelp::GetGoldGearImageUrl(reward.num);
        setText(num, std::to_string(reward.num));
    }
    else
        setText(num, "X" + std::to_string(reward.num));
    Platform::SceneObject* icon = child("Icon");
    auto* image = icon ? icon->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (image == nullptr) return;
    // A caller that supplies LoadSprite takes over the loading; otherwise the path is set on the
    // image directly.
    if (uiHelp.LoadSprite)
        uiHelp.LoadSprite(image, sprite);
    else
        image->SetSprite(sprite);
}

// Takes the data and the callback by value and moves them on to the panel manager. With no manager
// the request ends with a log entry and callBack isn't run.
void CommonEffectTool::OpenGetRewardPanel(GetRewardData data, std::function<void()> callBack)
{
    UGUIComponent* ui = Framework::HasUGUI();
    if (ui == nullptr)
    {
        Platform::Log::Error("OpenGetRewardPanel: no panel manager");
        return;
    }
    ui->OpenUI(UIName::CommonGetRewardPanel, UIConfig::UILayer::Panel, std::move(callBack), std::move(data), false);
}
} // namespace Orvik
