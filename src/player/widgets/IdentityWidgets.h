#pragma once
// The widgets that show a player: a head icon in a head frame, a name plain or in a name
// style (coloured, with a shadow text and a shimmer), a badge beside the name. They show the
// current player (user info and name-style models) or another one (an sNameStyleStruct or
// item ids from the caller). Main thread only; sprite and template loads finish in later frames.

#include "player/NameStyleModel.h"
#include "ui/generated/UIBinders.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{
class LayoutElement;
}

namespace Orvik
{
class DRNamestyle;
class UI3DEffect;

namespace GameMain::UGUI
{
// Attaches these classes to their templates wherever the templates are built.
void RegisterIdentityWidgets();
// The player's name on their own rows: the nickname, else "you" in the player's language (a
// new player has not named themselves yet).
std::string OwnDisplayName();

class CommonHeadFrame final : public CommonHeadFramePrefab
{
public:
    static constexpr const char* PlainFrameSprite = "Assets/GameMain/UI/UguiSprite/CommonFrames/SysFrame37.png";
    static constexpr const char* FrameEffect = "Effect_NameStyle_Frame_Small/Effect_NameStyle_Frame_Small";

    void Init() override;
    void SetIsOpenNameStyle(bool isOpen);
    void SetUserData();
    void SetNameStyleData(const sNameStyleStruct& info);
    void SetHead(const std::string& head, const std::string& itemId);
    void SetHead(const std::string& head, int32_t itemId);
    void SetDataByItemId(int32_t itemId);
    void SetDataByDRNamestyle(const DRNamestyle* row);

    Platform::SpriteRenderer* HeadIcon = nullptr;
    Platform::SpriteRenderer* HeadFrame = nullptr;
    Platform::SpriteRenderer* HeadFrameNormal = nullptr;
    bool isOpenNameStyle = false;
    Platform::SceneObject* EffectPoint = nullptr;
    const DRNamestyle* cutDRNamestyle = nullptr;
    UI3DEffect* _ui3DEffect = nullptr;
    bool isAddEffect = false;

protected:
    void OnDestroy() override;
};

class CommonNameBadge final : public CommonNameBadgePrefab
{
public:
    void Init() override;
    void SetUserData();
    void SetBadgeDataByItemId(const std::string& itemId);
    void SetBadgeDataByItemId(int32_t itemId);
    void SetBadgeDataByDRNamestyle(const DRNamestyle* row);

    std::vector<const DRNamestyle*> tagDataDrNamestyleList;
    Platform::SceneObject* commonBadgeParentGB = nullptr;
    const DRNamestyle* cutBadgeDrNamestyle = nullptr;
    bool isOpenNameBadge = false;

protected:
    void OnDestroy() override;
};

class CommonNameStyle final : public CommonNameStylePrefab
{
public:
    // A name set but never woken gets no OnDestroy: its canvas hook goes with it here.
    ~CommonNameStyle() override;
    void Init() override;
    void SetIsOpenNameStyle(bool isOpen);
    void SetUserData(float nameWidth);
    void SetNameStyleData(const std::string& name, float nameWidth, const std::string& styleId,
                          const std::string& badgeId);
    void SetNameStyleData(const sNameStyleStruct& info);
    void SetNameStyleData(const std::string& name, float nameWidth, int32_t styleId, int32_t badgeId);
    void SetName(const std::string& text);
    void PlayEffect();
    // The width fit, run once just before the canvases are next drawn.
    void UpdateCurve();
    // The badge widget (the generated field of the same name holds it as its template class).
    ::Orvik::GameMain::UGUI::CommonNameBadge* Badge() const;

    Platform::LayoutElement* NameNormalLayoutElement = nullptr;
    Platform::LayoutElement* NameVipLayoutElement = nullptr;
    bool isOpenNameStyle = false;
    const DRNamestyle* cutDRNamestyle = nullptr;
    float nameTextWidth = 100.0f;
    int32_t cutNameStyleItemId = 0;

protected:
    void OnDestroy() override;

private:
    void ApplyNameStyle();
    int m_CurveHook = 0;
};

class CommonNameHead final : public CommonNameHeadPrefab
{
public:
    void SetUserData(float nameWidth);
    void SetNameStyleData(const sNameStyleStruct& info);
    void SetNameStyleData(const std::string& nameStr, float nameWidth, const std::string& headId,
                          const std::string& styleId, const std::string& frameId, const std::string& badgeId);
    CommonHeadFrame* Frame() const;
    CommonNameStyle* Style() const;
};

class CommonNameStyleTagStar final : public CommonNameStyleTagStarPrefab
{
public:
    static constexpr const char* StarSprite = "Assets/GameMain/UI/UguiSprite/CommonIcons/NameStyleStar_1.png";
    void Init() override;
};
} // namespace GameMain::UGUI
} // namespace Orvik
