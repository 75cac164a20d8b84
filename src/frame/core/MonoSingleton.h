#pragma once
// A single component that needs the engine's per-frame calls and survives scene changes.
// Instance finds the first active component of the type in the loaded scenes, else creates
// an object "Singleton of <full type name>" kept across scene loads. Once that component
// has been destroyed (normally at quit), Instance answers null for the rest of the process.

#include "frame/util/TypeName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

#include <string>

namespace Orvik
{

std::string FullTypeNameDotted(const std::type_info& type);

template <class T> class MonoSingleton : public Platform::Component
{
public:
    static T* Instance()
    {
        if (s_ApplicationIsQuitting) return nullptr;
        Platform::Engine* engine = Platform::Engine::Current();
        if (engine == nullptr) return nullptr;
        if (s_Instance == nullptr) s_Instance = engine->FindComponentOfType<T>(false);
        if (s_Instance == nullptr)
        {
            Platform::SceneObject* object = engine->CreateObject("Singleton of " + FullTypeNameDotted(typeid(T)));
            s_Instance = object->AddComponent<T>();
            engine->MarkPersistent(object);
        }
        return s_Instance;
    }
    static bool ApplicationIsQuitting() { return s_ApplicationIsQuitting; }
    // Tests: back to the state of a fresh process.
    static void ResetForTests()
    {
        s_Instance = nullptr;
        s_ApplicationIsQuitting = false;
    }

protected:
    void OnDestroy() override
    {
        s_ApplicationIsQuitting = true;
        if (s_Instance == this) s_Instance = nullptr;
    }

private:
    static inline T* s_Instance = nullptr;
    static inline bool s_ApplicationIsQuitting = false;
};

} // namespace Orvik
