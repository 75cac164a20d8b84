/*
 * Guards and forwards to a state machine that exists only once Initialize has run: before that, a
 * start returns false, while Update and Shutdown do nothing.
 */
#include "platform/framework/ProcedureComponent.h"

namespace Platform
{
bool ProcedureComponent::Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures)
{
    CHECK_OR_RETURN(m_Machine == nullptr, false, "Procedure machine is already initialized.");
    m_Machine = std::make_unique<ProcedureOwner>("Procedure", *this, std::move(procedures));
    return true;
}

bool ProcedureComponent::StartProcedure(std::string_view className)
{
    CHECK_OR_RETURN(m_Machine != nullptr, false, "You must initialize procedure first.");
    return m_Machine->Start(className);
}

void ProcedureComponent::Update(float elapsed, float realElapsed)
{
    if (m_Machine) m_Machine->Update(elapsed, realElapsed);
}

void ProcedureComponent::Shutdown()
{
    // The machine object is kept, so a later Initialize is still refused.
    if (m_Machine) m_Machine->Shutdown();
}
} // namespace Platform
