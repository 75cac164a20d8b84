#pragma once
// The drawn dialogue screen: an instance of the "DramaDialogUI" template with four portrait
// slots and their name plates, the line's text and the floating picture. It draws what
// DramaDialogUI tells it; its full-screen "BkImage" button is the player's tap. Holds its
// objects by id, so a slide or a late call after the screen went is dropped.

#include "cutscene/ui/DramaDialogUI.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"

#include <array>
#include <functional>

namespace Platform
{
class Engine;
class SceneObject;
} // namespace Platform

namespace Orvik
{

class DramaDialogView final : public IDramaDialogView
{
public:
    static constexpr const char* TemplateName = "DramaDialogUI";
    static constexpr float m_HeadOffset = 450.0f;

    // Builds the template under parent; without the layout nothing is built (logged) and
    // every call does nothing.
    DramaDialogView(Platform::Engine& engine, Platform::SceneObject* parent);
    ~DramaDialogView() override;

    bool IsBuilt() const;
    Platform::SceneObject* Root() const;
    // The tap handler of "BkImage".
    void SetTapHandler(std::function<void()> tap);

    void SetDialogText(const std::string& text) override;
    void SetHead(int slot, const DialogHeadItemData& head, const std::string& roleName,
                 std::function<void()> shown) override;
    void HideHead(int slot) override;
    void SlideOut(int slot) override;
    void SlideIn(int slot) override;
    void ParkOutside(int slot) override;
    void ShowPicture(const std::string& imagePath) override;
    void HidePicture() override;
    void Destroy() override;

private:
    Platform::SceneObject* Resolve(Platform::SceneObjectId id) const;
    float Outside(int slot) const;

    Platform::Engine& m_Engine;
    Platform::SceneObjectId m_Root;
    Platform::SceneObjectId m_Text;
    std::array<Platform::SceneObjectId, 4> m_Heads{};
    std::array<Platform::SceneObjectId, 4> m_Plates{};
    std::array<Platform::Vector3, 4> m_Home{};
    Platform::SceneObjectId m_Picture;
    Platform::Tween m_Bob;
};

} // namespace Orvik
