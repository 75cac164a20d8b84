#pragma once
// Template classes by class name: the generated binders ("GoldBtnPrefab") and the
// hand-written classes that bear a template's own name ("ItemCommon"), registered by their
// layers. Attach looks the template's own name up first, then its binder.

#include "platform/engine/SceneObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Orvik
{
class PrefabBase;

class TemplateRegistry
{
public:
    using Factory = std::function<PrefabBase*(Platform::SceneObject&)>;

    // The registry of the process, with the generated binders in it.
    static TemplateRegistry& Instance();

    template <class T> void Register(const std::string& className)
    {
        m_Factories[className] = [](Platform::SceneObject& object) -> PrefabBase* { return object.AddComponent<T>(); };
    }
    bool Has(std::string_view className) const { return m_Factories.find(std::string(className)) != m_Factories.end(); }
    // Attaches the class of the template name and runs its Init; null when none is registered.
    PrefabBase* Attach(Platform::SceneObject& object, const std::string& templateName) const;

private:
    std::map<std::string, Factory> m_Factories;
};

void RegisterGeneratedBinders(TemplateRegistry& registry);
} // namespace Orvik
