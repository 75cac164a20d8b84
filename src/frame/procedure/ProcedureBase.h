#pragma once
// Base of every game phase. UseNativeDialog tells the dialog helper whether a dialog
// request confirms itself at once (start-up phases) or opens the dialog form.
// Entering a phase is logged at info level with its name.

#include "platform/framework/ProcedureComponent.h"

namespace Orvik
{
using ProcedureOwner = Platform::ProcedureOwner;

class ProcedureBase : public Platform::ProcedureBase
{
public:
    virtual bool UseNativeDialog() const = 0;

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    // Seconds since the application started, as the start-up log lines print them.
    static double SecondsSinceStart();
};
} // namespace Orvik
