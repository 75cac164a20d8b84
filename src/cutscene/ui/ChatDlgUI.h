#pragma once
// The chat bubble over a town character: a template instance whose text and background size
// follow the line, placed over the character's picture every frame, popped in and faded out.
// Destroys itself after a hide with destroy set, and hides itself when a cutscene begins.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"
#include "platform/framework/EventComponent.h"

#include <optional>
#include <string>

namespace Platform
{
class Engine;
class EventArgsBase;
class SceneObject;
} // namespace Platform

namespace Drama
{

// Where a bubble stands once kept inside the safe area: its centre and its tail's local x.
struct BubblePlace
{
    Platform::Vector2 center;
    float tailX = 0.0f;
};
// at: the bubble's centre over its character; bubble: its background's size; safeMin/safeMax:
// the safe area in the same units; tailX: the tail's own offset. The bubble moves inside the
// area by a margin (centred where it is wider), and its tail moves back by as much, within
// the bubble, so it still points at the character.
BubblePlace KeepBubbleInside(Platform::Vector2 at, Platform::Vector2 bubble, Platform::Vector2 safeMin,
                             Platform::Vector2 safeMax, float tailX);
// The tail's centre height under a bubble of that height (centred on 0): its top rows lie over
// the bubble's lower border, so the two join.
float TailY(float bubbleHeight, float tailHeight);
// The top of a character's head in the world: the top middle of what its skeleton draws now;
// none for a figure without a drawn skeleton.
std::optional<Platform::Vector3> HeadTop(const Platform::SceneObject& figure);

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
    static constexpr float SafeMargin = 12.0f; // units between a bubble and the safe area's edge
    static constexpr float TailInset = 24.0f;  // the tail stays this far inside the bubble's ends
    static constexpr float TailJoin = 5.0f;    // the tail's top lies this far over the bubble's edge
    static constexpr float HeadGap = 6.0f;     // units between the tail's tip and the speaker's head
    Platform::SceneObject* Root() const;

    void OnDramaBegin(Platform::EventSender sender, const Platform::EventArgsBase& e);

private:
    Platform::Engine& m_Engine;
    Platform::SceneObjectId m_Root;
    Platform::SceneObjectId m_Follow;
    Platform::Vector2 Offest;
    Platform::Vector2 m_BgSize;
    float m_TailOffset = 0.0f;
    bool m_Wrapped = false;
    int m_Subscription = 0;
};

} // namespace Drama
