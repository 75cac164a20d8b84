#pragma once
// The explicit map from action type to behaviour factory. The behaviour folder fills it
// from one function at start-up (RegisterDramaBehaviors, called by the app root); the
// runner asks it for one new behaviour per action. A type without a factory gets none,
// and the runner drops that action with its error log.

#include "cutscene/format/DramaDefine.h"
#include "cutscene/runner/BehaviorBase.h"

#include <functional>
#include <map>
#include <memory>

namespace Drama
{

using BehaviorFactory = std::function<std::unique_ptr<BehaviorBase>()>;

class BehaviorRegistry
{
public:
    static BehaviorRegistry& Instance();

    // A second registration of a type replaces the first.
    void Register(eDramaType type, BehaviorFactory factory);
    template <class T> void Register(eDramaType type)
    {
        Register(type, [] { return std::unique_ptr<BehaviorBase>(std::make_unique<T>()); });
    }
    bool Has(eDramaType type) const;
    // Null when the type has no factory or the factory gives nothing.
    std::unique_ptr<BehaviorBase> Create(eDramaType type) const;
    void Clear();

private:
    std::map<int32_t, BehaviorFactory> m_Factories;
};

// Defined by the behaviour folder: registers every usable behaviour.
void RegisterDramaBehaviors(BehaviorRegistry& registry);

} // namespace Drama
