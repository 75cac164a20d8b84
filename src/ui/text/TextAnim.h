#pragma once
// Splits a rich text into one copy per visible character, laid out on an upward arc of the
// text's curve radius (a straight line without a curve, or with radius 0), and pops the
// copies in one after another: copy i shows at delay × i, grows to `scale` in `duration` and
// shrinks back in `fduration`.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"

#include <string>
#include <vector>

namespace Platform
{
class RichText;
}

namespace Orvik
{
class TextProOnACircleCurve;

struct TextInfo
{
    std::string str;
    Platform::Vector2 anchPos;
    Platform::Quaternion rotation;
};

class TextAnim : public Platform::Clonable<TextAnim>
{
public:
    TextAnim() = default;
    TextAnim(const TextAnim& other)
        : Clonable(other), radius(other.radius), scale(other.scale), duration(other.duration),
          fduration(other.fduration), delay(other.delay), e(other.e)
    {
    }

    float radius = 0.0f;
    float scale = 1.8f;
    float duration = 0.1f;
    float fduration = 0.2f;
    float delay = 0.05f;
    Platform::Ease e = Platform::Ease::InOutBack;

    void Init();
    void PlayAnim();
    Platform::SceneObject* InstObj();
    std::vector<TextInfo> GTextInfos();
    // The copies' objects, in character order.
    const std::vector<Platform::SceneObjectId>& animList() const { return m_AnimList; }

private:
    Platform::RichText* _text = nullptr;
    TextProOnACircleCurve* _circleCurve = nullptr;
    std::vector<Platform::SceneObjectId> m_AnimList;
};

} // namespace Orvik
