#pragma once
// Registers the presenters of the mail, pop-up and settings panels (error code, gift, mail
// window, settings window, profile editor, language, about) and fills the seams they open
// through: the error text's panel and the steps of a language change.

namespace Orvik
{
void RegisterMailSettingPanels();
}
