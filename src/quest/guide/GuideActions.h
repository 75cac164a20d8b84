#pragma once
// The remaining step actions: the pointer, the text bubble, the pictures, the board
// restrictions and the event a step sends. The pointer, bubble and pictures are scene
// objects on the render layer "Guide", so they show above the dark sheet.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "quest/guide/GuideData.h"
#include "quest/guide/GuideList.h"

#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Orvik
{

class SpineGuideAction final : public IGuideAction
{
public:
    explicit SpineGuideAction(const SpineGuideData& data) : _spineGuideData(data) {}
    ~SpineGuideAction() override;
    void Do() override;
    void Finish() override;
    void Dispose() override {}
    void Update();

private:
    void Place();
    SpineGuideData _spineGuideData;
    Platform::SceneObjectId _rootObj;
    Platform::SceneObjectId _tempObj;
    bool m_Following = false;
};

class TextGuideAction final : public IGuideAction
{
public:
    explicit TextGuideAction(const TextGuideData& data) : _textGuideData(data) {}
    ~TextGuideAction() override;
    void Do() override;
    void Finish() override;
    void Dispose() override {}
    void Update();
    // The backdrop around a text of that size (board units): a margin of 0.61 across and 0.38
    // down, the text cut to a height of 1.
    static Platform::Vector2 BubbleSize(Platform::Vector2 textSize);
    Platform::SceneObject* Bubble() const;

    // The tail's size in canvas units of the interface the tip speaks over.
    static constexpr Platform::Vector2 TailSize{40.0f, 32.0f};

private:
    void Place();
    void PointTail(Platform::SceneObject& bubble, Platform::SceneObject& anchor);
    TextGuideData _textGuideData;
    Platform::SceneObjectId m_Obj;
    Platform::SceneObjectId m_Tail;
    Platform::Vector2 m_TailSize{};
    bool m_Following = false;
};

class TextureGuideAction final : public IGuideAction
{
public:
    explicit TextureGuideAction(const TextureGuideData& data) : _textureGuideData(data) {}
    ~TextureGuideAction() override { Finish(); }
    void Do() override;
    void Finish() override;
    void Dispose() override {}

private:
    TextureGuideData _textureGuideData;
    std::vector<Platform::SceneObjectId> objList;
};

class BoardGuideAction final : public IGuideAction
{
public:
    explicit BoardGuideAction(const BoardGuideData& data) : _boardGuideData(data) {}
    void Do() override;
    void Finish() override;
    void Dispose() override {}

private:
    BoardGuideData _boardGuideData;
};

class EventGuideAction final : public IGuideAction
{
public:
    explicit EventGuideAction(const EventGuideData& data) : m_EventGuideData(data) {}
    void Do() override;
    void Finish() override {}
    void Dispose() override {}

private:
    EventGuideData m_EventGuideData;
};

} // namespace Orvik
