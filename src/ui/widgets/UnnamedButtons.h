#pragma once
// The two coloured buttons without a template name: they exist only as components placed on
// other assets, so they bind their children and set their sprite when they are created, and
// their Init stays the base one.

#include "ui/core/PrefabBase.h"

namespace Platform
{
class Button;
class TextLabel;
} // namespace Platform

namespace Orvik
{
class UnnamedButtonBase : public PrefabBase
{
public:
    Platform::Button* ClickBtn = nullptr;
    Platform::TextLabel* TextInfo = nullptr;

protected:
    explicit UnnamedButtonBase(const char* sprite) : m_Sprite(sprite) {}
    void Awake() override;

private:
    const char* m_Sprite;
};

class BlueBtnNoFH_110Prefab final : public UnnamedButtonBase
{
public:
    BlueBtnNoFH_110Prefab() : UnnamedButtonBase("Assets/GameMain/UI/UguiSprite/CommonBtns/noframe85%yellow_btn.png") {}
};

class GreenBtnNoFH_129Prefab final : public UnnamedButtonBase
{
public:
    GreenBtnNoFH_129Prefab() : UnnamedButtonBase("Assets/GameMain/UI/UguiSprite/CommonBtns/noframe100%green_btn.png") {}
};
} // namespace Orvik
