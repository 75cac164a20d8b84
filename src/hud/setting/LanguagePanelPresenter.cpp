/*
 * Builds the language list once in Init and hands a click on to LanguageChange. The table's rows
 * come first, each as a copy of the template button, and their language numbers are gathered in
 * _drMultilinguals. That list then decides which greyed entries are hidden, so the rows must be
 * handled before the entries. The panel does not close itself after a choice; the steps given to
 * LanguageChange do that.
 */
#include "hud/setting/LanguagePanelPresenter.h"

#include "config/datatable/rows/DRMultilingual.h"
#include "frame/analytics/Analytics.h"
#include "frame/analytics/AnalyticsGuard.h"
#include "frame/core/Framework.h"
#include "hud/mail/HudPanelHelp.h"
#include "hud/setting/LanguageChange.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"

#include <algorithm>
#include <optional>

namespace Orvik
{
using namespace HudPanels;

namespace
{
// The language is added to the event only when there is one: a click sends its number, a closing
// sends the action alone.
void TrackSetting(const char* action, std::optional<int> language)
{
    AnalyticsGuarded("Track ",
                     [&]
                     {
                         AnalyticsProperties p = {{"action", action}};
                         if (language) p["g_click_language"] = *language;
                         Analytics::Track("g_general_setting", p);
                     });
}

// Whether a table row offers one of the languages.
bool Offered(const std::vector<int>& offered, const std::vector<Platform::Language>& languages)
{
    for (Platform::Language language : languages)
        if (std::find(offered.begin(), offered.end(), static_cast<int>(language)) != offered.end()) return true;
    return false;
}
} // namespace

void LanguagePanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // A view of another type gives null here, and Init then stops before it wires anything.
    uiView = dynamic_cast<GameMain::UGUI::LanguagePanel*>(view);
}

void LanguagePanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    if (uiView == nullptr) return;
    OnClick(uiView->CloseBtn, [this] { CloseBtnClick(); });
    SetText(uiView->Title, Localized("Language.Button.Lan"));
    // A missing table is logged but does not end Init: with no rows gathered, the greyed entries
    // are still placed and none of them is hidden.
    Platform::DataTableComponent* tables = Framework::HasDataTable();
    const auto* table = tables != nullptr ? tables->GetDataTable<DRMultilingual>() : nullptr;
    if (table == nullptr)
        Platform::Log::Error("LanguagePanel: the Multilingual table is not loaded; no language is offered");
    Platform::SceneObject* content = uiView->LanguageContent != nullptr ? uiView->LanguageContent->Object() : nullptr;
    // Both the parent and the template button are needed from here on; the close button and the
    // title are already set up if either is absent.
    if (content == nullptr || uiView->OtherBtn == nullptr) return;
    Platform::Engine& engine = content->GetEngine();
    // without a localisation no button is marked
    const std::optional<Platform::Language> current =
        Framework::HasLocalization() != nullptr ? std::optional(Framework::Localization().GetLanguage()) : std::nullopt;
    if (table != nullptr)
        for (const DRMultilingual* row : table->GetAllDataRows())
        {
            // A row with an unknown number is skipped before it is gathered, so it gets no button
            // and cannot hide a greyed entry. The rows after it are still handled.
            if (!Platform::LanguageFromInt(row->Muti_id()))
            {
                Platform::Log::Error("LanguagePanel: Multilingual row {0} names language {1}, which is not known; "
                                     "the row is left out",
                                     row->Id(), row->Muti_id());
                continue;
            }
            _drMultilinguals.push_back(row->Muti_id());
            Platform::SceneObject* copy = engine.Instantiate(*uiView->OtherBtn->Object(), content, false);
            copy->SetActive(true);
            // The copy gets a binder of its own, bound to the copy's nodes.
            auto* button = copy->GetComponent<GameMain::UGUI::GreenBtnNoFH_109Prefab>();
            if (button != nullptr)
                button->Init();
            else
                button = dynamic_cast<GameMain::UGUI::GreenBtnNoFH_109Prefab*>(
                    TemplateRegistry::Instance().Attach(*copy, "GreenBtnNoFH_109"));
            // The click runs long after this loop, so it captures the plain number and not the
            // row's pointer.
            const int language = row->Muti_id();
            if (button != nullptr)
                Wire(button, Localized(row->Muti_key()), [this, language] { ChangeLanguage(language); });
            // Without a button binder the copy is still marked; MarkCurrent then puts the mark on
            // the copy itself.
            if (current && static_cast<int>(*current) == language) MarkCurrent(*copy, button);
        }
    // A greyed entry stands for languages not offered yet; one whose language a row offers is
    // left hidden, so no language is listed twice.
    using Platform::Language;
    // One entry may stand for several languages, and a single offered one is enough to hide it. If
    // the rows offer ChineseTraditional but not ChineseSimplified, GrayChineseBtn is hidden; with
    // neither offered it stays.
    const struct
    {
        Platform::RectTransform* entry;
        std::vector<Language> languages;
    } greyed[] = {
        {uiView->GrayChineseBtn, {Language::ChineseSimplified, Language::ChineseTraditional}},
        {uiView->GrayJanpaneseBtn, {Language::Japanese}},
        {uiView->GrayKoreanBtn, {Language::Korean}},
    };
    for (const auto& grey : greyed)
        if (grey.entry != nullptr)
        {
            // Moved under the content only now, after the copies, so the greyed entries follow the
            // buttons in the list. The world position is not kept, because the content lays out
            // its children.
            grey.entry->Object()->SetParent(content, false);
            if (Offered(_drMultilinguals, grey.languages)) grey.entry->Object()->SetActive(false);
        }
}

// Hangs a copy of the layout's mark on the button's clickable node, or on the whole copy when
// there is no such node. Called at most once per row, for the row whose number equals the current
// language.
void LanguagePanelPresenter::MarkCurrent(Platform::SceneObject& copy, GameMain::UGUI::GreenBtnNoFH_109Prefab* button)
{
    if (uiView->CurrentMark == nullptr)
    {
        Platform::Log::Error("LanguagePanel: the layout has no _CurrentMark; the language in use is not marked");
        return;
    }
    // A copy made after the button's: drawn in making order, it lies over the button, where the
    // layout's own mark, made before every button, would lie under it.
    Platform::SceneObject* on = button != nullptr && button->ClickBtn != nullptr ? button->ClickBtn->Object() : &copy;
    Platform::SceneObject* mark = copy.GetEngine().Instantiate(*uiView->CurrentMark->Object(), on, false);
    mark->SetName("_CurrentMark");
    mark->SetActive(true);
}

void LanguagePanelPresenter::ChangeLanguage(int language)
{
    // Reported before the number is checked, so the event records the click and not a change that
    // succeeded.
    TrackSetting("clickLanguageButton", language);
    const std::optional<Platform::Language> value = Platform::LanguageFromInt(language);
    if (!value)
    {
        Platform::Log::Error("LanguagePanel: language {0} is not known; nothing changes", language);
        return;
    }
    // The change goes on after this call returns: the screens close only once the dictionary read
    // has ended. While an earlier change waits, a further click changes nothing.
    LanguageChange::Instance().ChangeLanguage(*value);
}

void LanguagePanelPresenter::OnClose()
{
    TrackSetting("closeLanguageSetting", std::nullopt);
    PresenterBase::OnClose();
}
} // namespace Orvik
