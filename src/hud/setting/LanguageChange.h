#pragma once
// A language change at run time: the new language is set and stored ("Setting.Language"),
// the loaded strings are dropped and the "Default" dictionary of the new language is read.
// The settings screens close and the town main screen, when it was open, is opened again
// only once that read has ended, so the town is never built against an empty dictionary. A failed read is
// logged and the town still reopens (its texts then show their keys).

#include "platform/framework/EventComponent.h"
#include "platform/framework/Language.h"

#include <functional>

namespace Orvik
{
class LanguageChange
{
public:
    struct Steps
    {
        // Language panel, settings window, town main screen; true when the town main screen
        // was open (only then is it opened again: not over the opening comic).
        std::function<bool()> closeScreens;
        std::function<void()> reopenTown; // isEnterDrama set, TownMainUI opened with false
    };

    static LanguageChange& Instance();
    void SetSteps(Steps steps) { m_Steps = std::move(steps); }

    // True when the change started (the dictionary read is out).
    bool ChangeLanguage(Platform::Language language);
    bool IsWaiting() const { return m_Waiting; }
    // The game goes (a restart): a change still waiting for its read ends unfinished, since the
    // read's events go with the framework; the next composition sets its own steps.
    void Reset();

    void OnLoadDictionarySuccess(Platform::EventSender sender, const Platform::EventArgsBase& e);
    void OnLoadDictionaryFailure(Platform::EventSender sender, const Platform::EventArgsBase& e);

private:
    void Finish();
    void Subscribe(bool on);

    Steps m_Steps;
    bool m_Waiting = false;
    Platform::EventComponent* m_Events = nullptr;
};
} // namespace Orvik
