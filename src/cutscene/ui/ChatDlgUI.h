#pragma once
// The chat bubble over a town character: a template instance whose text and background size
// follow the line, placed over the character's picture every frame, popped in and faded out.
// Destroys itself after a hide with destroy set, and hides itself when a cutscene begins.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"
#include "platform/framework/EventComponent.h"

#include <string>

namespace Platform
{
class Engine;
class EventArgsBase;
class SceneObject;
} // namespace Platform

namespace Drama
{

class ChatDlgUI
{
public:
    static constexpr const char* TemplateName = "ChatDlg";

    // Builds the template under parent (the UI root); without the layout nothing is built.
    ChatDlgUI(Platform::Engine& engine, Platform::SceneObject* parent);
    ~ChatDlgUI();
    ChatDlgUI(const ChatDlgUI&) = delete;
    ChatDlgUI& operator=(const ChatDlgUI&) = delete;

    void SetData(const std::string& actorUid, int actorConfigId, float offsetX, float offsetY, float tailOffset,
                 bool isLeft, const std::string& text);
    void Show();
    void Hide(bool destroy);
    void FollowPos(float off);
    void ShowText(const std::string& text);
    void Destroy();

    bool IsAlive() const;
    bool UsesWrappedText() const { return m_Wrapped; }
    Platform::Vector2 BackgroundSize() const { return m_BgSize; }
    Platform::SceneObject* Root() const;

    void OnDramaBegin(Platform::EventSender sender, const Platform::EventArgsBase& e);

private:
    Platform::Engine& m_Engine;
    Platform::SceneObjectId m_Root;
    Platform::SceneObjectId m_Follow;
    Platform::Vector2 Offest;
    Platform::Vector2 m_BgSize;
    bool m_Wrapped = false;
    int m_Subscription = 0;
};

} // namespace Drama
