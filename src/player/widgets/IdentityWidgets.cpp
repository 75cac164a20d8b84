/*
 * Draws a player's identity: a head icon in a frame, a name and a badge, each plain or styled by a
 * row of the name-style table. Item ids, as text or numbers, are turned into rows through
 * NameStyleModel, and a null row selects the plain look or hides the badge. The combined
 * head-and-name widget only hands data on to its frame and name parts, and the name hands the
 * badge id to its badge. A name is set in two steps: the texts change at once, while the width
 * fit, the colours and the shimmer wait for the next canvas draw. Pictures, effects and badge
 * templates load through uiHelp, which the frame, badge and name widgets release in OnDestroy.
 */
#include "player/widgets/IdentityWidgets.h"

#include "config/datatable/rows/DRNamestyle.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasUpdateRegistry.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/LocalizationComponent.h"
#include "player/ItemModel.h"
#include "player/PlayerSeams.h"
#include "player/UserInfoModel.h"
#include "ui/ViewHelp.h"
#include "ui/core/TemplateRegistry.h"
#include "ui/core/UIBind.h"
#include "ui/core/UINameTables.h"
#include "ui/effect/CommonEffectTool.h"
#include "ui/effect/UI3DEffect.h"

#include <charconv>

namespace Orvik::GameMain::UGUI
{
namespace
{
// Empty text counts as 0; text that is not a whole number too (with a warning).
int32_t ItemIdOf(const std::string& text)
{
    if (text.empty()) return 0;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: "12a" parses as 12 without an error but stops before the end, while
    // a number too large for 32 bits is read to the end and reports a range error. A leading space
    // or plus sign is refused as well, so " 12" gives 0.
    if (ec != std::errc() || end != text.data() + text.size())
    {
        Platform::Log::Warning("name-style item \"{0}\" is not a number; none is shown", text);
        return 0;
    }
    return value;
}

// A missing component, or one without an object, is skipped, so callers can pass optional template
// parts unchecked.
void Show(Platform::Component* component, bool shown)
{
    if (component != nullptr && component->Object() != nullptr) component->Object()->SetActive(shown);
}

// Reads the object's own active flag, not its parents', so a label inside a hidden panel still
// counts as shown and its width can be fitted.
bool Shown(const Platform::Component* component)
{
    return component != nullptr && component->Object() != nullptr && component->Object()->ActiveSelf();
}

// "#RRGGBB" or "#RRGGBBAA"; none for anything else.
std::optional<Platform::Color> HtmlColor(std::string text)
{
    // The leading # is optional: "FF8000" reads the same as "#FF8000".
    if (!text.empty() && text.front() == '#') text.erase(0, 1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Six digits carry no alpha, so they move up one byte and get a full one: FF8000 becomes
    // FF8000FF, which the channels below split into 1, about 0.5, 0 and 1.
    if (text.size() == 6) value = (value << 8) | 0xFFu;
    auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    return Platform::Color{channel(24), channel(16), channel(8), channel(0)};
}

template <class T> T* Bind(Platform::SceneObject* root, const char* path)
{
    return UIBind::Get<T>(root, path);
}
} // namespace

// Badge, Frame and Style depend on these entries: their dynamic casts give null for a part that
// was not built as one of these classes, and the data meant for it is then skipped.
void RegisterIdentityWidgets()
{
    TemplateRegistry& registry = TemplateRegistry::Instance();
    registry.Register<CommonHeadFrame>("CommonHeadFrame");
    registry.Register<CommonNameBadge>("CommonNameBadge");
    registry.Register<CommonNameHead>("CommonNameHead");
    registry.Register<CommonNameStyle>("CommonNameStyle");
    registry.Register<CommonNameStyleTagStar>("CommonNameStyleTagStar");
}

// ---- CommonHeadFrame ----------------------------------------------------------------------

void CommonHeadFrame::Init()
{
    CommonHeadFramePrefab::Init();
    Platform::SceneObject* root = Object();
    HeadIcon = Bind<Platform::SpriteRenderer>(root, "HeadIcon");
    HeadFrame = Bind<Platform::SpriteRenderer>(root, "HeadFrame");
    HeadFrameNormal = Bind<Platform::SpriteRenderer>(root, "HeadFrameNormal");
    EffectPoint = root != nullptr ? root->Find("HeadFrame/EffectPoint") : nullptr;
    // Both renderers start with the plain picture, so the styled frame has something to show when
    // it is switched on before its own picture has loaded.
    if (HeadFrame != nullptr) HeadFrame->SetSprite(PlainFrameSprite);
    if (HeadFrameNormal != nullptr) HeadFrameNormal->SetSprite(PlainFrameSprite);
    SetIsOpenNameStyle(false);
}

void CommonHeadFrame::SetIsOpenNameStyle(bool isOpen)
{
    isOpenNameStyle = isOpen;
    Show(HeadFrameNormal, !isOpen);
    Show(HeadFrame, isOpen);
}

// The frame's row is reduced to its item id and looked up again further down, so the current
// player takes the same path as any other. Without a frame row the id is 0, which ends in the
// plain frame.
void CommonHeadFrame::SetUserData()
{
    const NameStyleModel& styles = NameStyleModel::Instance();
    const DRNamestyle* frame = styles.GetFrameDRNamestyle();
    SetHead(styles.GetUserHead(), frame != nullptr ? frame->ItemId() : 0);
}

void CommonHeadFrame::SetNameStyleData(const sNameStyleStruct& info)
{
    SetHead(info.headId, info.frameId);
}

void CommonHeadFrame::SetHead(const std::string& head, const std::string& itemId)
{
    SetHead(head, ItemIdOf(itemId));
}

void CommonHeadFrame::SetHead(const std::string& head, int32_t itemId)
{
    const PlayerSeams& seams = GetPlayerSeams();
    // An unfilled seam gives an empty path. The icon then keeps its present picture, but the frame
    // below is still updated.
    const std::string path = SEAM(seams, headIconPath).OrElse([&] { return std::string(); }, head);
    if (!path.empty() && HeadIcon != nullptr) uiHelp->LoadSprite(path, HeadIcon, nullptr, true);
    SetDataByItemId(itemId);
}

void CommonHeadFrame::SetDataByItemId(int32_t itemId)
{
    SetDataByDRNamestyle(itemId != 0 ? NameStyleModel::Instance().GetDrNamestyleByItemId(itemId) : nullptr);
}

// A null row means the plain frame. The three renderers are checked together because the code
// below switches between the two frames and loads into one of them; if one is missing, nothing
// changes, not even the stored row.
void CommonHeadFrame::SetDataByDRNamestyle(const DRNamestyle* row)
{
    if (HeadIcon == nullptr || HeadFrame == nullptr || HeadFrameNormal == nullptr) return;
    cutDRNamestyle = row;
    SetIsOpenNameStyle(row != nullptr);
    if (row == nullptr || row->PicStr().empty()) return;
    // The table holds only the bare file name: a PicStr of "Frame_2" loads Frame_2.png from the
    // CommonFrames folder.
    uiHelp->LoadSprite("Assets/GameMain/UI/UguiSprite/CommonFrames/" + row->PicStr() + ".png", HeadFrame, nullptr,
                       true);
    if (isAddEffect || EffectPoint == nullptr) return;
    // Set before the effect is requested, so a second call while the first effect is still loading
    // does not ask for another. EffectPoint lies under HeadFrame, so the effect disappears with
    // the styled frame and needs no switch of its own.
    isAddEffect = true; // once per widget; later frames keep the same effect
    EffectPoint->SetActive(true);
    uiHelp->CreateEffect(
        EffectPoint, FrameEffect, [this](UI3DEffect& effect) { _ui3DEffect = &effect; }, 12.6f, 0, 28);
}

void CommonHeadFrame::OnDestroy()
{
    // The effect was created through uiHelp, so the pointer is dropped before uiHelp lets go of
    // what it holds.
    _ui3DEffect = nullptr;
    uiHelp->Release();
}

// ---- CommonNameBadge ----------------------------------------------------------------------

void CommonNameBadge::Init()
{
    CommonNameBadgePrefab::Init();
    commonBadgeParentGB = Object() != nullptr ? Object()->Find("CommonBadgeParent") : nullptr;
}

void CommonNameBadge::SetUserData()
{
    SetBadgeDataByDRNamestyle(NameStyleModel::Instance().getNameTagDRNamestyle());
}

void CommonNameBadge::SetBadgeDataByItemId(const std::string& itemId)
{
    SetBadgeDataByItemId(ItemIdOf(itemId));
}

void CommonNameBadge::SetBadgeDataByItemId(int32_t itemId)
{
    SetBadgeDataByDRNamestyle(itemId != 0 ? NameStyleModel::Instance().GetDrNamestyleByItemId(itemId) : nullptr);
}

// Badges that were loaded stay under the parent and are shown or hidden by scale, so going back to
// an earlier one needs no new load. With a null row, or one without a template name, every badge
// is scaled to zero and the widget's parent object is switched off.
void CommonNameBadge::SetBadgeDataByDRNamestyle(const DRNamestyle* row)
{
    if (Object() == nullptr || Object()->IsDestroyRequested() || commonBadgeParentGB == nullptr) return;
    for (Platform::SceneObject* child : commonBadgeParentGB->Children())
    {
        // Children that carry no template class are not badges and keep their scale.
        if (child->GetComponent<PrefabBase>() == nullptr) continue;
        const bool wanted = row != nullptr && child->Name() == row->PrefabName();
        child->SetLocalScale(wanted ? Platform::Vector3{1, 1, 1} : Platform::Vector3{0, 0, 0});
    }
    // The parent object is switched, not the widget itself, so whatever else sits under that
    // parent appears and disappears with the badge.
    Platform::SceneObject* group = Object()->Parent();
    if (row == nullptr || row->PrefabName().empty())
    {
        isOpenNameBadge = false;
        if (group != nullptr) group->SetActive(false);
        return;
    }
    isOpenNameBadge = true;
    if (group != nullptr) group->SetActive(true);
    for (const DRNamestyle* loaded : tagDataDrNamestyleList)
        if (loaded->PrefabName() == row->PrefabName()) return; // already under the parent, shown above
    cutBadgeDrNamestyle = row;
    // Listed when the load is requested, not when it finishes, so the loop above also stops a
    // second load of a template still on its way. A name with no template is listed too, so this
    // widget warns about it only once.
    tagDataDrNamestyleList.push_back(row);
    const UguiIPrefabName name = UIPrefabNameGen::FromName(row->PrefabName());
    if (name == UguiIPrefabName::None)
    {
        Platform::Log::Warning("badge template \"{0}\" does not exist", row->PrefabName());
        return;
    }
    uiHelp->LoadPrefab(name,
                       [this](Platform::SceneObject* badge)
                       {
                           if (badge == nullptr || commonBadgeParentGB == nullptr) return;
                           std::string name = badge->Name();
                           // The suffix is cut because the badges are found by comparing object
                           // names with the table's template name: "Star(Clone)" has to become
                           // "Star". The 7 is the length of "(Clone)".
                           if (const auto clone = name.find("(Clone)"); clone != std::string::npos)
                               name.erase(clone, 7);
                           badge->SetName(name);
                           badge->SetParent(commonBadgeParentGB, false);
                           if (auto* rect = badge->GetComponent<Platform::RectTransform>())
                           {
                               // Anchors and pivot all go to the top left corner, so a zero
                               // position puts the badge's corner on the parent's, whatever the
                               // size of either.
                               rect->SetAnchorMin({0, 1});
                               rect->SetAnchorMax({0, 1});
                               rect->SetPivot({0, 1});
                               rect->SetAnchoredPosition({0, 0});
                           }
                           badge->SetLocalPosition({0, 0, 0});
                           // The load may finish after another badge was requested. If A arrives
                           // once B has been put up for loading, the stored row names B, and A is
                           // attached at scale zero.
                           const bool wanted =
                               cutBadgeDrNamestyle != nullptr && name == cutBadgeDrNamestyle->PrefabName();
                           badge->SetLocalScale(wanted ? Platform::Vector3{1, 1, 1} : Platform::Vector3{0, 0, 0});
                       });
}

void CommonNameBadge::OnDestroy()
{
    uiHelp->Release();
}

// ---- CommonNameStyle ----------------------------------------------------------------------

void CommonNameStyle::Init()
{
    CommonNameStylePrefab::Init();
    // The layout elements are added when the template has none; SetName and UpdateCurve use them
    // to lift and set the width limit.
    if (NameNormal != nullptr)
        NameNormalLayoutElement = NameNormal->Object()->GetOrAddComponent<Platform::LayoutElement>();
    if (NameVip != nullptr) NameVipLayoutElement = NameVip->Object()->GetOrAddComponent<Platform::LayoutElement>();
    SetIsOpenNameStyle(false);
}

UGUI::CommonNameBadge* CommonNameStyle::Badge() const
{
    return dynamic_cast<UGUI::CommonNameBadge*>(CommonNameBadge);
}

void CommonNameStyle::SetIsOpenNameStyle(bool isOpen)
{
    isOpenNameStyle = isOpen;
    Show(NameNormal, !isOpen);
    Show(NameVip, isOpen);
    Show(NameVipSG, isOpen);
}

std::string OwnDisplayName()
{
    if (UserInfoModel::HasInstance() && !UserInfoModel::Instance().NickName.empty())
        return UserInfoModel::Instance().NickName;
    // Without a localization component the text key itself is returned, so the result is never
    // empty on that path.
    return Framework::HasLocalization() != nullptr ? Framework::Localization().GetString("Rank.You") : "Rank.You";
}

// The width and the style id must be stored before SetName: it reads the id to choose the labels,
// and the fit it schedules reads the width.
void CommonNameStyle::SetUserData(float nameWidth)
{
    nameTextWidth = nameWidth;
    const DRNamestyle* style = NameStyleModel::Instance().GetNameStyleDRNamestyle();
    cutNameStyleItemId = style != nullptr ? style->ItemId() : 0;
    SetName(OwnDisplayName());
    if (UGUI::CommonNameBadge* badge = Badge()) badge->SetUserData();
}

void CommonNameStyle::SetNameStyleData(const std::string& name, float nameWidth, const std::string& styleId,
                                       const std::string& badgeId)
{
    nameTextWidth = nameWidth;
    cutNameStyleItemId = ItemIdOf(styleId);
    SetName(name);
    if (UGUI::CommonNameBadge* badge = Badge()) badge->SetBadgeDataByItemId(badgeId);
}

void CommonNameStyle::SetNameStyleData(const sNameStyleStruct& info)
{
    SetNameStyleData(info.nameStr, info.nameWidth, info.styleId, info.badgeId);
}

void CommonNameStyle::SetNameStyleData(const std::string& name, float nameWidth, int32_t styleId, int32_t badgeId)
{
    nameTextWidth = nameWidth;
    cutNameStyleItemId = styleId;
    SetName(name);
    if (UGUI::CommonNameBadge* badge = Badge()) badge->SetBadgeDataByItemId(badgeId);
}

// With any of the three labels missing, it returns before the hook is added; UpdateCurve and
// ApplyNameStyle rely on this, since they use the labels unchecked.
void CommonNameStyle::SetName(const std::string& text)
{
    if (NameNormal == nullptr || NameVip == nullptr || NameVipSG == nullptr) return;
    // A negative preferred width switches the limit off. Without this, a limit left from a longer
    // name would still hold when the new text is measured.
    if (NameNormalLayoutElement != nullptr) NameNormalLayoutElement->preferredWidth = -1.0f;
    if (NameVipLayoutElement != nullptr) NameVipLayoutElement->preferredWidth = -1.0f;
    NameNormal->SetText(text);
    NameVip->SetText(text);
    NameVipSG->SetText(text);
    // An id without a table row counts as unstyled, so the plain label is shown and not a styled
    // one that would get no colours.
    const bool styled =
        cutNameStyleItemId != 0 && NameStyleModel::Instance().GetDrNamestyleByItemId(cutNameStyleItemId) != nullptr;
    SetIsOpenNameStyle(styled);
    // The hook id doubles as the "fit pending" mark: three names set before one draw lead to a
    // single fit, made on the last text.
    if (m_CurveHook == 0)
        m_CurveHook = Platform::CanvasUpdateRegistry::AddWillRenderCanvases([this] { UpdateCurve(); });
}

void CommonNameStyle::UpdateCurve()
{
    // Removed and cleared first, so the fit runs once and the next SetName can schedule another.
    if (m_CurveHook != 0) Platform::CanvasUpdateRegistry::RemoveWillRenderCanvases(m_CurveHook);
    m_CurveHook = 0;
    Platform::TextLabel* shown = Shown(NameNormal) ? NameNormal : (Shown(NameVip) ? NameVip : nullptr);
    if (shown != nullptr)
    {
        const float width = shown->PreferredSize().x;
        // With 100 of room, a name measured at 130 gets a preferred width of 100, while one
        // measured at 80 keeps its natural width in the layout.
        if (width > nameTextWidth)
        {
            if (NameNormalLayoutElement != nullptr) NameNormalLayoutElement->preferredWidth = nameTextWidth;
            if (NameVipLayoutElement != nullptr) NameVipLayoutElement->preferredWidth = nameTextWidth;
        }
        // The labels wrap at their rectangle, and the measured width is only an estimate of the
        // drawn glyphs: a rectangle cut to it broke short names into a letter a line. They take
        // the whole room the caller gives the name (centred text draws in the same place).
        for (Platform::TextLabel* label : {NameNormal, NameVip})
            if (auto* rect = label->Object()->GetComponent<Platform::RectTransform>())
                rect->SetSizeDelta({nameTextWidth, rect->SizeDelta().y});
        // The shadow takes the room's width and the styled label's height, so both texts are laid
        // out in boxes of the same size.
        auto* shadow = NameVipSG->Object()->GetComponent<Platform::RectTransform>();
        auto* vip = NameVip->Object()->GetComponent<Platform::RectTransform>();
        if (shadow != nullptr && vip != nullptr) shadow->SetSizeDelta({nameTextWidth, vip->SizeDelta().y});
    }
    ApplyNameStyle();
}

// Looks the row up again from the id, because it runs at draw time, later than SetName. Without a
// row it stops before the colours and the shimmer; the plain label is the one shown then.
void CommonNameStyle::ApplyNameStyle()
{
    const DRNamestyle* row =
        cutNameStyleItemId != 0 ? NameStyleModel::Instance().GetDrNamestyleByItemId(cutNameStyleItemId) : nullptr;
    cutDRNamestyle = row;
    if (row == nullptr) return;
    // A colour text that HtmlColor cannot read leaves that label's colour as it was.
    if (const auto color = HtmlColor(row->ColorStr())) NameVip->SetColor(*color);
    if (const auto color = HtmlColor(row->ColorStr2())) NameVipSG->SetColor(*color);
    uiHelp->SetTimeOut([this] { PlayEffect(); }, 0.0f);
}

void CommonNameStyle::PlayEffect()
{
    // This runs from a timer, and a plain name may have been set in the meantime; the shadow label
    // is hidden then and needs no shimmer.
    if (!Shown(NameVipSG)) return;
    CommonEffectTool::PlayTextShinyName(dynamic_cast<Platform::RichText*>(NameVipSG));
}

CommonNameStyle::~CommonNameStyle()
{
    if (m_CurveHook != 0) Platform::CanvasUpdateRegistry::RemoveWillRenderCanvases(m_CurveHook);
}

void CommonNameStyle::OnDestroy()
{
    // The hook's callback holds this widget's pointer, so it must not outlive the widget. Clearing
    // the id afterwards keeps the destructor from removing the same hook twice.
    if (m_CurveHook != 0) Platform::CanvasUpdateRegistry::RemoveWillRenderCanvases(m_CurveHook);
    m_CurveHook = 0;
    uiHelp->Release();
}

// ---- CommonNameHead -----------------------------------------------------------------------

CommonHeadFrame* CommonNameHead::Frame() const
{
    return dynamic_cast<CommonHeadFrame*>(HeadFrame);
}

CommonNameStyle* CommonNameHead::Style() const
{
    return dynamic_cast<CommonNameStyle*>(NameStyle);
}

void CommonNameHead::SetUserData(float nameWidth)
{
    if (CommonHeadFrame* frame = Frame()) frame->SetUserData();
    if (CommonNameStyle* style = Style()) style->SetUserData(nameWidth);
}

void CommonNameHead::SetNameStyleData(const sNameStyleStruct& info)
{
    SetNameStyleData(info.nameStr, info.nameWidth, info.headId, info.styleId, info.frameId, info.badgeId);
}

// The frame and the name are independent: a missing frame does not keep the name from being set,
// but without a name part there is no badge to fill.
void CommonNameHead::SetNameStyleData(const std::string& nameStr, float nameWidth, const std::string& headId,
                                      const std::string& styleId, const std::string& frameId,
                                      const std::string& badgeId)
{
    if (CommonHeadFrame* frame = Frame()) frame->SetHead(headId, frameId);
    CommonNameStyle* style = Style();
    if (style == nullptr) return;
    style->SetNameStyleData(nameStr, nameWidth, styleId, std::string());
    // This has to come after the name call, which was given a blank badge id and so has just
    // hidden the badge and its parent; the real id shows them again.
    if (UGUI::CommonNameBadge* badge = style->Badge()) badge->SetBadgeDataByItemId(badgeId);
}

// ---- CommonNameStyleTagStar ---------------------------------------------------------------

void CommonNameStyleTagStar::Init()
{
    CommonNameStyleTagStarPrefab::Init();
    // The picture is set once here, and a template without that node is left as it is.
    if (auto* star = UIBind::Get<Platform::SpriteRenderer>(Object(), "starAni/ImageStar")) star->SetSprite(StarSprite);
}
} // namespace Orvik::GameMain::UGUI
