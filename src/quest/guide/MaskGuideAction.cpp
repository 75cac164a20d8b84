/*
 * Darkens the screen for a guide step, leaves chosen cells or rectangles open and brings named
 * objects in front. Do builds or reuses two shared objects, draws the darkness, then lifts the
 * TopObject names: world objects are moved and change layer, UI objects are copied. OnUpdate keeps
 * the copies like their sources. Finish undoes the lifting and removes the holes but keeps the
 * shared objects for the next step; Dispose destroys those.
 */
#include "quest/guide/MaskGuideAction.h"

#include "config/ConstantLevel.h"
#include "frame/core/Framework.h"
#include "frame/guide/GuideRunTime.h"
#include "level/panels/hud/PropMaskOutline.h"
#include "match/model/BoardContext.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "platform/engine/WorldDumpMark.h"
#include "quest/guide/GuideScene.h"
#include "ui/core/UGUIComponent.h"
#include "ui/layout/UILayoutLibrary.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Orvik
{
namespace
{
// Kept as ids, not pointers, because the objects can be destroyed elsewhere, for instance with the
// board. An id that no longer resolves makes the next step build the object again. All mask
// actions share both.
Platform::SceneObjectId g_MaskObj;  // the shared dark sheet ("GuideMask(Clone)")
Platform::SceneObjectId g_UguiMask; // the shared UI layer ("GuideMaskUgui(Clone)")
constexpr int BoardRowCount = 11;
constexpr int BoardColCount = 9;

// Rows 0 to 10 and columns 0 to 8 pass. It is checked before ConvertCoordToIndex, so only real
// cells become indices.
bool OnBoard(int row, int col)
{
    return row >= 0 && row < BoardRowCount && col >= 0 && col < BoardColCount;
}
} // namespace

const char* const MaskGuideAction::tileBgFrameArray[5] = {"GuideTile0001", "GuideTile0002", "GuideTile0003",
                                                          "GuideTile0004", "GuideTile0005"};

// Maps the four cells around a grid corner to an index into tileBgFrameArray and a turn in
// degrees. The key reads upper left, upper right, lower left, lower right, with 1 for a cut cell.
// Index 4 serves one cut cell, 3 two side by side, 2 two on a diagonal, 1 three and 0 all four.
const std::map<std::string, MaskGuideAction::TilePart>& MaskGuideAction::TilePartShapeConfig()
{
    static const std::map<std::string, TilePart> table = {
        {"1000", {4, 180}}, {"0100", {4, 90}},  {"0010", {4, -90}}, {"0001", {4, 0}},  {"1100", {3, -90}},
        {"1010", {3, 0}},   {"0101", {3, 180}}, {"0011", {3, 90}},  {"1001", {2, 0}},  {"0110", {2, 90}},
        {"1110", {1, -90}}, {"1011", {1, 0}},   {"1101", {1, 180}}, {"0111", {1, 90}}, {"1111", {0, 0}},
    };
    return table;
}

// Walks the corners between cells and gives one border piece for each corner that touches a cut
// cell. With only row 2, column 3 cut, corner (2,3) gives "0001", which is GuideTile0005 unturned;
// (2,4) gives "0010" at -90, (3,3) "0100" at 90 and (3,4) "1000" at 180. Duplicate cells count
// once.
std::vector<MaskGuideAction::TilePiece> MaskGuideAction::TilePieces(const std::vector<GuideVector2>& cells)
{
    std::set<int> cut;
    for (const GuideVector2& p : cells)
    {
        // Checked before the casts, since converting NaN or a float beyond the range of int is
        // undefined in C++. x is the column and y the row.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1000.0f || std::fabs(p.y) > 1000.0f)
            continue;
        const int row = static_cast<int>(p.y); // fractions cut off
        const int col = static_cast<int>(p.x);
        if (OnBoard(row, col)) cut.insert(ConvertCoordToIndex(row, col));
    }
    auto isCut = [&](int r, int c) { return OnBoard(r, c) && cut.count(ConvertCoordToIndex(r, c)) > 0; };
    std::vector<TilePiece> out;
    if (cut.empty()) return out;
    // Both loops include their upper bound: 11 rows have 12 corner lines and 9 columns have 10.
    // Neighbours off the board count as not cut.
    for (int r = 0; r <= BoardRowCount; ++r)
        for (int c = 0; c <= BoardColCount; ++c)
        {
            const bool ul = isCut(r - 1, c - 1), ur = isCut(r - 1, c), dl = isCut(r, c - 1), dr = isCut(r, c);
            if (!ul && !ur && !dl && !dr) continue;
            std::string pattern{ul ? '1' : '0', ur ? '1' : '0', dl ? '1' : '0', dr ? '1' : '0'};
            auto it = TilePartShapeConfig().find(pattern);
            if (it == TilePartShapeConfig().end()) continue;
            out.push_back({tileBgFrameArray[it->second.FrameIndex], it->second.Rotation, r, c, pattern});
        }
    return out;
}

Platform::SceneObject* MaskGuideAction::MaskObject()
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine ? engine->Resolve(g_MaskObj) : nullptr;
}

// The order counts: ShowTop puts its copies under the layer that CreateMaskUgui makes, and without
// that layer it skips UI objects.
void MaskGuideAction::Do()
{
    CreateMask();
    CreateMaskUgui();
    ShowTop();
}

void MaskGuideAction::CreateMaskUgui()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr || engine->Resolve(g_UguiMask) != nullptr) return;
    Platform::SceneObject* layer = nullptr;
    UILayoutLibrary& layouts = UILayoutLibrary::Instance();
    if (layouts.HasReader())
        if (const UILayout* layout = layouts.Get(GuideScene::PrefabPath("GuideMaskUgui")))
            layer = layouts.Build(*engine, *layout, nullptr);
    if (layer == nullptr) return; // no layout: lifted objects still change layer
    layer->SetName("GuideMaskUgui(Clone)");
    layer->SetLayerRecursively(Constant::Layer::GuideLayerId);
    UGUIComponent* ui = Framework::HasUGUI();
    if (auto* canvas = layer->GetComponent<Platform::Canvas>())
    {
        // Drawn by the guide camera with the darkness: over it (order 90), under the pointing
        // hand and the bubble (100 and up), so the lifted copies show bright.
        canvas->SetWorldCamera(ui != nullptr ? ui->GuideCamera() : nullptr);
        canvas->SetSortingLayerName("Foreground");
        canvas->SetSortingOrder(95);
    }
    if (ui != nullptr) ui->SetUISuitableScreen(layer);
    // Stored only after a successful build, so a step without a layout leaves the next one free to
    // try again.
    g_UguiMask = layer->Id();
}

void MaskGuideAction::CreateMask()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    Platform::SceneObject* mask = MaskObject();
    if (mask == nullptr)
    {
        mask = engine->CreateObject("GuideMask(Clone)");
        g_MaskObj = mask->Id();
        mask->AddComponent<Platform::WorldDumpMark>()->kind = "guide_darkness"; // checked from outside
        // In the board's own space, so the holes sit on the cells (and go with the board).
        if (Platform::SceneObject* board = engine->Find("Game")) mask->SetParent(board, false);
        mask->SetLocalPosition({0.0f, 0.0f, 0.0f});
        mask->SetLocalScale({1.0f, 1.0f, 1.0f});
        Platform::SceneObject* dk = engine->CreateObject("MaskDk", mask);
        dk->SetLayer(Constant::Layer::GuideLayerId);
        auto* sheet = dk->AddComponent<Platform::SpriteRenderer>();
        sheet->SetSprite(GuideScene::SpritePath("Guide/GuideMaskDk"));
        sheet->SetDrawSize(Platform::Vector2{SheetWidth, SheetHeight});
        sheet->SetSortingLayerName("Foreground");
        sheet->SetSortingOrder(90);
        // Parent of the holes and dark pieces, so Finish can clear a step's drawing without
        // touching the sheet.
        engine->CreateObject("MaskPos", mask);
    }
    if (Platform::SceneObject* dk = GuideScene::Child(mask, "MaskDk"))
    {
        // Each mask step fades the sheet in afresh, from transparent to 0.8 black in 0.3 s.
        if (auto* sheet = dk->GetComponent<Platform::SpriteRenderer>())
        {
            // The old fade is stopped first, or it could go on writing the alpha beside the new
            // one. The renderer is switched on again below because an earlier step with holes may
            // have switched it off.
            engine->Tweens().Kill(dk->Id());
            sheet->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
            engine->Tweens().Fade(sheet, 0.8f, 0.3f).SetEase(Platform::Ease::Linear);
            sheet->SetEnabled(true);
        }
        dk->SetActive(_maskGuideData.Enable);
    }
    // Must come last: when there are holes to show, it switches the sheet's renderer off again and
    // draws pieces in its place.
    CreateMaskItem();
}

// Opens the holes in one of two ways. With NameMaskGrid empty, PosMaskGrid lists board cells;
// otherwise each name stands for one rectangle, with its position and size taken from the other
// two lists. The hole objects are made even when the mask is not enabled, the darkness only when
// it is.
void MaskGuideAction::CreateMaskItem()
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* parent = GuideScene::Child(MaskObject(), "MaskPos");
    if (engine == nullptr || parent == nullptr) return;
    const float offsetX = Match::BoardContext::GetViewOffsetX();
    const float offsetY = Match::BoardContext::GetViewOffsetY();
    if (_maskGuideData.NameMaskGrid.empty())
    {
        const std::vector<TilePiece> pieces = TilePieces(_maskGuideData.PosMaskGrid);
        for (const TilePiece& piece : pieces)
        {
            Platform::SceneObject* unit = engine->CreateObject("Guide/" + piece.frame, parent);
            // Column 4 and row 5 are centred on the view offset, and y falls as the row grows. The
            // half steps lead from a cell's centre to its upper left corner: corner (2,3) lands at
            // offsetX - 1.5, offsetY + 3.5.
            unit->SetLocalPosition({offsetX - 4.0f + static_cast<float>(piece.cornerCol) - 0.5f,
                                    offsetY + 5.0f - static_cast<float>(piece.cornerRow) + 0.5f, 0.0f});
            unit->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(piece.rotation)});
            unit->SetLayer(Constant::Layer::GuideLayerId);
            auto* hole = unit->AddComponent<Platform::SpriteMask>();
            hole->SetSprite(GuideScene::SpritePath("Guide/" + piece.frame));
            hole->SetEnabled(false); // the drawn darkness below leaves the cells out itself
        }
        // With no valid cell the whole sheet stays as the darkness.
        if (!pieces.empty() && _maskGuideData.Enable) DrawDarknessAroundCells(*parent, offsetX, offsetY);
        return;
    }
    std::vector<HoleRect> holes;
    for (size_t i = 0; i < _maskGuideData.NameMaskGrid.size(); ++i)
    {
        // Both lists may be shorter than the names: a missing position takes the default vector, a
        // missing scale 1 by 1.
        const GuideVector2 pos = i < _maskGuideData.PosMaskGrid.size() ? _maskGuideData.PosMaskGrid[i] : GuideVector2{};
        const GuideVector2 scale =
            i < _maskGuideData.ScaleMaskGrid.size() ? _maskGuideData.ScaleMaskGrid[i] : GuideVector2{1.0f, 1.0f};
        Platform::SceneObject* hole = engine->CreateObject("MaskItem(Clone)", parent);
        hole->SetLocalPosition({pos.x, pos.y, 0.0f});
        hole->SetLocalScale({scale.x, scale.y, 0.0f});
        hole->SetLayer(Constant::Layer::GuideLayerId);
        auto* mask = hole->AddComponent<Platform::SpriteMask>();
        mask->SetSprite(GuideScene::SpritePath("Guide/MaskItem"));
        mask->SetEnabled(false); // the drawn darkness below leaves the hole out itself
        // The size is taken without its sign, because a negative width or height would fail the
        // cover test in DarknessOutside for every piece.
        holes.push_back({pos.x, pos.y, std::fabs(scale.x), std::fabs(scale.y)});
    }
    if (!holes.empty() && _maskGuideData.Enable) DrawDarknessOutside(*parent, holes);
}

// One 2 by 2 hole in the middle of a larger sheet cuts x and y at -1 and 1, which makes nine
// pieces; the middle one is covered and the other eight are returned. With no holes the single
// piece is the whole sheet.
std::vector<MaskGuideAction::HoleRect> MaskGuideAction::DarknessOutside(const std::vector<HoleRect>& holes)
{
    // Cut the sheet along every hole edge; each piece of that grid is dark unless a hole
    // covers it, so any number of overlapping holes show through.
    std::vector<float> xs{-SheetWidth / 2.0f, SheetWidth / 2.0f}, ys{-SheetHeight / 2.0f, SheetHeight / 2.0f};
    auto clampX = [](float v) { return std::clamp(v, -SheetWidth / 2.0f, SheetWidth / 2.0f); };
    auto clampY = [](float v) { return std::clamp(v, -SheetHeight / 2.0f, SheetHeight / 2.0f); };
    for (const HoleRect& h : holes)
    {
        if (!std::isfinite(h.x) || !std::isfinite(h.y) || !std::isfinite(h.w) || !std::isfinite(h.h)) continue;
        // Clamping keeps the pieces within the sheet. A hole wholly to one side has both its cuts
        // land on that edge, where they are dropped as duplicates below.
        xs.push_back(clampX(h.x - h.w / 2.0f));
        xs.push_back(clampX(h.x + h.w / 2.0f));
        ys.push_back(clampY(h.y - h.h / 2.0f));
        ys.push_back(clampY(h.y + h.h / 2.0f));
    }
    for (std::vector<float>* edges : {&xs, &ys})
    {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    std::vector<HoleRect> dark;
    for (size_t j = 0; j + 1 < ys.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i)
        {
            // Testing the centre is enough: the cuts run along the hole edges, so no piece lies
            // partly inside a hole.
            const float cx = (xs[i] + xs[i + 1]) / 2.0f, cy = (ys[j] + ys[j + 1]) / 2.0f;
            const bool covered =
                std::any_of(holes.begin(), holes.end(),
                            [&](const HoleRect& h)
                            { return std::fabs(cx - h.x) < h.w / 2.0f && std::fabs(cy - h.y) < h.h / 2.0f; });
            if (!covered) dark.push_back({cx, cy, xs[i + 1] - xs[i], ys[j + 1] - ys[j]});
        }
    return dark;
}

void MaskGuideAction::DrawDarknessOutside(Platform::SceneObject& parent, const std::vector<HoleRect>& holes)
{
    // The full sheet would cover the holes too, so it is switched off while the pieces stand in
    // for it.
    if (Platform::SceneObject* dk = GuideScene::Child(MaskObject(), "MaskDk"))
        if (auto* sheet = dk->GetComponent<Platform::SpriteRenderer>()) sheet->SetEnabled(false);
    for (const HoleRect& piece : DarknessOutside(holes))
        AddDarkPiece(parent, piece.x, piece.y, piece.w, piece.h);
}

// Takes the sheet's sprite, layer, order and fade, so the pieces together look like the one sheet.
// x and y are the piece's middle in the parent's space.
void MaskGuideAction::AddDarkPiece(Platform::SceneObject& parent, float x, float y, float w, float h)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    Platform::SceneObject* piece = engine->CreateObject("MaskDkPart", &parent);
    piece->SetLocalPosition({x, y, 0.0f});
    piece->SetLayer(Constant::Layer::GuideLayerId);
    auto* r = piece->AddComponent<Platform::SpriteRenderer>();
    r->SetSprite(GuideScene::SpritePath("Guide/GuideMaskDk"));
    r->SetDrawSize(Platform::Vector2{w, h});
    r->SetSortingLayerName("Foreground");
    r->SetSortingOrder(90);
    r->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    engine->Tweens().Fade(r, 0.8f, 0.3f).SetEase(Platform::Ease::Linear);
}

// The engine draws no renderer "outside" a sprite mask, so a cell-hole step draws its
// darkness itself: one dark square per board cell that is not cut, and four bands around
// the board, in place of the whole sheet.
void MaskGuideAction::DrawDarknessAroundCells(Platform::SceneObject& parent, float offsetX, float offsetY)
{
    if (Platform::SceneObject* dk = GuideScene::Child(MaskObject(), "MaskDk"))
        if (auto* sheet = dk->GetComponent<Platform::SpriteRenderer>()) sheet->SetEnabled(false);
    // Picks cells by the same rules as TilePieces, so darkness and border agree: x 3.9 and y 2.2
    // give row 2, column 3 in both.
    std::set<int> cut;
    for (const GuideVector2& p : _maskGuideData.PosMaskGrid)
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < 1000.0f && std::fabs(p.y) < 1000.0f &&
            OnBoard(static_cast<int>(p.y), static_cast<int>(p.x)))
            cut.insert(ConvertCoordToIndex(static_cast<int>(p.y), static_cast<int>(p.x)));
    for (const Level::DarkRect& r : Level::DarknessAroundCells(cut, offsetX, offsetY, SheetWidth, SheetHeight))
        AddDarkPiece(parent, r.x, r.y, r.w, r.h);
}

// Null when no engine runs, the layer was not built or it has no ObjNode child.
Platform::SceneObject* MaskGuideAction::UguiParent()
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine ? GuideScene::Child(engine->Resolve(g_UguiMask), "ObjNode") : nullptr;
}

namespace
{
constexpr int UguiFollowTag = 1;

// A UI object is one with a canvas above it (or on it).
bool IsUiObject(const Platform::SceneObject& object)
{
    return object.GetComponentInParent<Platform::Canvas>() != nullptr;
}
} // namespace

void MaskGuideAction::ShowTop()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    // Kept in a member because ReShowTop must add back the same amount, even if the camera has
    // moved since. With the camera at (2,3), a world object at (5,7) goes to (3,4); its depth
    // stays.
    offest = {};
    if (Platform::Camera* camera = Platform::Camera::Main(*engine))
        offest = {camera->Object()->Position().x, camera->Object()->Position().y, 0.0f};
    Platform::SceneObject* copies = UguiParent();
    for (const std::string& name : _maskGuideData.TopObject)
    {
        Platform::SceneObject* object = GuideScene::FindAnchor(name);
        if (object == nullptr) continue; // absent or inactive: skipped silently
        if (IsUiObject(*object))
        {
            // no UI layer to copy it to: left as it is, not moved like a world object
            if (copies == nullptr) continue;
            // a copy above the darkness; taps go through it to the source underneath
            Platform::SceneObject* copy = engine->Instantiate(*object, copies, false);
            UguiPrefabDo(*copy, *object);
            copy->SetPosition(object->Position());
            copy->SetLayerRecursively(Constant::Layer::GuideLayerId);
            _uguiList.emplace_back(copy->Id(), object->Id());
            continue;
        }
        object->SetPosition(object->Position() - offest);
        std::vector<Platform::SceneObject*> all{object};
        GuideScene::Descendants(object, all);
        for (Platform::SceneObject* o : all)
        {
            // The first layer seen is kept. An object reached twice, by its own name and under a
            // listed parent, is already on the guide layer the second time, and saving that would
            // lose the real one.
            if (layMask.count(o->Id().Value()) == 0) layMask[o->Id().Value()] = o->Layer();
            o->SetLayer(Constant::Layer::GuideLayerId);
        }
        m_Lifted.push_back(object->Id().Value());
    }
    // The callback holds a bare this, so the action must stay alive until ClearUITop unregisters
    // it.
    if (!_uguiList.empty()) GuideRunTime::Hub().Register(this, UguiFollowTag, [this] { OnUpdate(); });
}

void MaskGuideAction::UguiPrefabDo(Platform::SceneObject& copy, const Platform::SceneObject& source)
{
    std::vector<Platform::SpriteRenderer*> mine, theirs;
    copy.GetComponentsInChildren(mine, true);
    source.GetComponentsInChildren(theirs, true);
    for (size_t i = 0; i < mine.size(); ++i)
    {
        mine[i]->SetRaycastTarget(false); // a tap goes through the copy to the source below
        if (i >= theirs.size() || theirs[i]->Sprite().empty()) continue;
        // An image the source keeps see-through (an animation's holder) stays so: made opaque it
        // would draw as a blank box over the copy.
        if (theirs[i]->GetColor().a <= 0.0f) continue;
        mine[i]->SetSprite(theirs[i]->Sprite());
        Platform::Color c = mine[i]->GetColor();
        c.a = 1.0f;
        mine[i]->SetColor(c);
    }
    std::vector<Platform::Button*> buttons;
    copy.GetComponentsInChildren(buttons, true);
    for (Platform::Button* button : buttons)
        button->SetEnabled(false);
    std::vector<Platform::RectTransform*> rects;
    copy.GetComponentsInChildren(rects, true);
    for (Platform::RectTransform* rect : rects)
    {
        Platform::Vector3 p = rect->Object()->LocalPosition();
        rect->Object()->SetLocalPosition({p.x, p.y, 0.0f});
    }
    // A running animator could change the copy against what is set here and in OnUpdate.
    std::vector<Platform::Animator*> animators;
    copy.GetComponentsInChildren(animators, true);
    for (Platform::Animator* animator : animators)
        animator->SetEnabled(false);
}

// Called through the guide hub while copies exist. Labels and pictures are paired by index up to
// the shorter list, so a source that gained or lost children causes no overrun.
void MaskGuideAction::OnUpdate()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    for (const auto& [copyId, sourceId] : _uguiList)
    {
        Platform::SceneObject* copy = engine->Resolve(copyId);
        Platform::SceneObject* source = engine->Resolve(sourceId);
        if (copy == nullptr || source == nullptr) return; // one is gone: wait for the step's end
        const Platform::Vector3 at{source->Position().x, source->Position().y, 0.0f};
        if (copy->Position().x != at.x || copy->Position().y != at.y || copy->Position().z != at.z)
            copy->SetPosition(at);
        // the copy shows what the source's labels show now
        std::vector<Platform::TextLabel*> mine, theirs;
        copy->GetComponentsInChildren(mine, true);
        source->GetComponentsInChildren(theirs, true);
        for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i)
            if (mine[i]->Text() != theirs[i]->Text()) mine[i]->SetText(theirs[i]->Text());
        // and its pictures where the source shows them: a badge the guide hides (the hammer's
        // plus while its use is free) is gone from the copy too
        std::vector<Platform::SpriteRenderer*> pictures, sources;
        copy->GetComponentsInChildren(pictures, true);
        source->GetComponentsInChildren(sources, true);
        for (size_t i = 0; i < pictures.size() && i < sources.size(); ++i)
            if (pictures[i]->Object()->ActiveSelf() != sources[i]->Object()->ActiveSelf())
                pictures[i]->Object()->SetActive(sources[i]->Object()->ActiveSelf());
    }
}

// Reverses ShowTop for world objects, and only for those recorded in m_Lifted, so an object that
// appeared after the lift is not shifted. Clearing both lists makes a second call harmless.
void MaskGuideAction::ReShowTop()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    for (const std::string& name : _maskGuideData.TopObject)
    {
        Platform::SceneObject* object = GuideScene::FindAnchor(name);
        if (object == nullptr || IsUiObject(*object)) continue;
        if (std::find(m_Lifted.begin(), m_Lifted.end(), object->Id().Value()) == m_Lifted.end()) continue;
        object->SetPosition(object->Position() + offest);
        std::vector<Platform::SceneObject*> all{object};
        GuideScene::Descendants(object, all);
        for (Platform::SceneObject* o : all)
        {
            auto it = layMask.find(o->Id().Value());
            if (it != layMask.end()) o->SetLayer(it->second);
        }
    }
    layMask.clear();
    m_Lifted.clear();
}

void MaskGuideAction::ClearUITop()
{
    if (_uguiList.empty()) return;
    // Unregistered before the copies go, so no update runs for them. With no copies ShowTop
    // registered nothing, hence the early return above.
    GuideRunTime::Hub().UnRegister(this, UguiFollowTag);
    if (Platform::Engine* engine = Platform::Engine::Current())
        for (const auto& entry : _uguiList)
            if (Platform::SceneObject* copy = engine->Resolve(entry.first)) engine->Destroy(copy);
    _uguiList.clear();
}

void MaskGuideAction::Finish()
{
    // Restoring comes before the mask checks, so lifted objects go back even when the mask itself
    // is already gone.
    ReShowTop();
    ClearUITop();
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* holes = GuideScene::Child(MaskObject(), "MaskPos");
    if (engine == nullptr || holes == nullptr) return;
    // Walks a copy of the child list, as destroying a child can change the parent's own list.
    const std::vector<Platform::SceneObject*> children = holes->Children();
    for (Platform::SceneObject* child : children)
        engine->Destroy(child);
}

// Destroys the objects all mask actions share, so the next step builds them afresh. It neither
// puts lifted objects back nor unregisters OnUpdate; that is the work of Finish.
void MaskGuideAction::Dispose()
{
    Platform::Engine* engine = Platform::Engine::Current();
    // MaskObject gives an object only while an engine runs, so the engine pointer is not null in
    // this branch.
    if (Platform::SceneObject* mask = MaskObject()) engine->Destroy(mask);
    if (engine != nullptr)
        if (Platform::SceneObject* layer = engine->Resolve(g_UguiMask)) engine->Destroy(layer);
    g_MaskObj = {};
    g_UguiMask = {};
}

} // namespace Orvik
