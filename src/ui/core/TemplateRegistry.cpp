/*
 * Builds the table from class name to factory on first use and attaches the matching component to
 * an object.
 */
#include "ui/core/TemplateRegistry.h"

#include "platform/engine/SceneObject.h"
#include "ui/core/PrefabBase.h"
#include "ui/widgets/CommonBoxReward.h"
#include "ui/widgets/CommonMainGetAnim.h"
#include "ui/widgets/ItemCommon.h"

namespace Orvik
{
TemplateRegistry& TemplateRegistry::Instance()
{
    static TemplateRegistry registry = []
    {
        TemplateRegistry r;
        // Works on the local r, since calling Instance() during its own initialisation would be
        // undefined. Register overwrites, so the hand-written classes must come after the binders
        // to win a shared name.
        RegisterGeneratedBinders(r);
        // Hand-written classes of this layer that bear a template's own name.
        r.Register<ItemCommon>("ItemCommon");
        r.Register<CommonBoxReward>("CommonBoxReward");
        r.Register<CommonMainGetAnim>("CommonMainGetAnim");
        r.Register<CommonItem>("CommonItem");
        return r;
    }();
    return registry;
}

PrefabBase* TemplateRegistry::Attach(Platform::SceneObject& object, const std::string& templateName) const
{
    auto found = m_Factories.find(templateName);
    // For example "GoldBtn" has no entry of its own and is found as "GoldBtnPrefab".
    if (found == m_Factories.end()) found = m_Factories.find(templateName + "Prefab");
    if (found == m_Factories.end()) return nullptr;
    PrefabBase* prefab = found->second(object);
    if (prefab != nullptr) prefab->Init();
    return prefab;
}
} // namespace Orvik
