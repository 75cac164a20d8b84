#pragma once
// The first phases: launch (services in a fixed order), splash (chooses the resource
// path) and the package-mode resource initialisation.

#include "frame/procedure/ProcedureBase.h"

#include <string>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{
class ProcedureLaunch final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return true; }
    // The accepted languages; any other value becomes English.
    static bool IsAcceptedLanguage(int32_t language);
    // Device language code to language value ("es" Spanish ... anything else English).
    static int32_t LanguageFromSdkCode(const std::string& code);
    static std::string VariantOf(int32_t language);
    // The device language as a language code, read from the engine's device (the account SDK's
    // answer on this desktop).
    static std::string DeviceLanguageCode();

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;

private:
    void InitLanguageSettings();
    void InitCurrentVariant();
    void InitSoundSettings();
};

class ProcedureSplash final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return true; }

protected:
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;
};

class ProcedureInitResources final : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return true; }

protected:
    void OnEnter(ProcedureOwner& fsm) override;
    void OnUpdate(ProcedureOwner& fsm, float elapsed, float realElapsed) override;

private:
    bool m_InitResourcesComplete = false;
};

// Placement of the splash art and of the menu background.
class SplashUtility
{
public:
    static constexpr const char* ScenePath = "/Background/Splash";
    // World position (0, 5.4 / a, 0), a = width / height capped at 0.5625; scale 1.6875.
    static void SetSplashAndMenuUI(Platform::SceneObject& object, int screenWidth, int screenHeight);
    static void SetSplashAndMenuUI(Platform::SceneObject& object);
};
} // namespace Orvik
