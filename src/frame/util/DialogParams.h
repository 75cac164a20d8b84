/*
 * Carries the texts, callbacks and options of one dialog; every field has a default, so a caller
 * sets just those it needs.
 */
#pragma once
// Parameters of a framework dialog; plain data.

#include <functional>
#include <string>

namespace Orvik
{
struct DialogParams
{
    using Callback = std::function<void(const std::string& userData)>;

    int Mode = 0;
    std::string Title;
    std::string Message;
    bool PauseGame = false;
    std::string ConfirmText;
    // Empty until set, and calling an empty std::function throws, so test it before the call.
    Callback OnClickConfirm;
    std::string CancelText;
    Callback OnClickCancel;
    std::string OtherText;
    Callback OnClickOther;
    std::string UserData;
};
} // namespace Orvik
