#include "quest/guide/MaskGuideAction.h"

#include "config/ConstantLevel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "quest/guide/GuideScene.h"

#include <cmath>
#include <set>

namespace Orvik
{
namespace
{
Platform::SceneObjectId g_MaskObj; // the shared dark sheet ("GuideMask(Clone)")
constexpr int BoardRowCount = 11;
constexpr int BoardColCount = 9;

bool OnBoard(int row, int col)
{
    return row >= 0 && row < BoardRowCount && col >= 0 && col < BoardColCount;
}
} // namespace

const char* const MaskGuideAction::tileBgFrameArray[5] = {"GuideTile0001", "GuideTile0002", "GuideTile0003",
                                                          "GuideTile0004", "GuideTile0005"};

const std::map<std::string, MaskGuideAction::TilePart>& MaskGuideAction::TilePartShapeConfig()
{
    static const std::map<std::string, TilePart> table = {
        {"1000", {4, 180}}, {"0100", {4, 90}},  {"0010", {4, -90}}, {"0001", {4, 0}},   {"1100", {3, -90}},
        {"1010", {3, 0}},   {"0101", {3, 180}}, {"0011", {3, 90}},  {"1001", {2, 0}},   {"0110", {2, 90}},
        {"1110", {1, -90}}, {"1011", {1, 0}},   {"1101", {1, 180}}, {"0111", {1, 90}},  {"1111", {0, 0}},
    };
    return table;
}

std::vector<MaskGuideAction::TilePiece> MaskGuideAction::TilePieces(const std::vector<GuideVector2>& cells)
{
    std::set<int> cut;
    for (const GuideVector2& p : cells)
    {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1000.0f || std::fabs(p.y) > 1000.0f)
            continue;
        const int row = static_cast<int>(p.y); // fractions cut off
        const int col = static_cast<int>(p.x);
        if (OnBoard(row, col)) cut.insert(ConvertCoordToIndex(row, col));
    }
    auto isCut = [&](int r, int c) { return OnBoard(r, c) && cut.count(ConvertCoordToIndex(r, c)) > 0; };
    std::vector<TilePiece> out;
    if (cut.empty()) return out;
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

void MaskGuideAction::Do()
{
    CreateMask();
    ShowTop();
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
        mask->SetLocalPosition({0.0f, 0.0f, 0.0f});
        mask->SetLocalScale({BoardScale, BoardScale, 0.0f});
        Platform::SceneObject* dk = engine->CreateObject("MaskDk", mask);
        dk->SetLayer(Constant::Layer::GuideLayerId);
        auto* sheet = dk->AddComponent<Platform::SpriteRenderer>();
        sheet->SetSprite(GuideScene::SpritePath("GuideMaskDk"));
        sheet->SetSortingLayerName("Foreground");
        sheet->SetSortingOrder(90);
        dk->SetLocalScale({20.0f, 30.0f, 1.0f});
        engine->CreateObject("MaskPos", mask);
    }
    if (Platform::SceneObject* dk = GuideScene::Child(mask, "MaskDk"))
    {
        // Each mask step starts the sheet afresh; the fade itself is drawn as the end alpha.
        if (auto* sheet = dk->GetComponent<Platform::SpriteRenderer>()) sheet->SetColor({0.0f, 0.0f, 0.0f, 0.8f});
        dk->SetActive(_maskGuideData.Enable);
    }
    CreateMaskItem();
}

void MaskGuideAction::CreateMaskItem()
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* parent = GuideScene::Child(MaskObject(), "MaskPos");
    if (engine == nullptr || parent == nullptr) return;
    if (_maskGuideData.NameMaskGrid.empty())
    {
        for (const TilePiece& piece : TilePieces(_maskGuideData.PosMaskGrid))
        {
            Platform::SceneObject* unit = engine->CreateObject("Guide/" + piece.frame, parent);
            unit->SetLocalPosition({BoardOffsetX - 4.0f + static_cast<float>(piece.cornerCol) - 0.5f,
                                    BoardOffsetY + 5.0f - static_cast<float>(piece.cornerRow) + 0.5f, 0.0f});
            unit->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(piece.rotation)});
            unit->SetLayer(Constant::Layer::GuideLayerId);
            unit->AddComponent<Platform::SpriteMask>()->SetSprite(GuideScene::SpritePath("Guide/" + piece.frame));
        }
        return;
    }
    for (size_t i = 0; i < _maskGuideData.NameMaskGrid.size(); ++i)
    {
        const GuideVector2 pos = i < _maskGuideData.PosMaskGrid.size() ? _maskGuideData.PosMaskGrid[i] : GuideVector2{};
        const GuideVector2 scale =
            i < _maskGuideData.ScaleMaskGrid.size() ? _maskGuideData.ScaleMaskGrid[i] : GuideVector2{1.0f, 1.0f};
        Platform::SceneObject* hole = engine->CreateObject("MaskItem(Clone)", parent);
        hole->SetLocalPosition({pos.x, pos.y, 0.0f});
        hole->SetLocalScale({scale.x, scale.y, 0.0f});
        hole->SetLayer(Constant::Layer::GuideLayerId);
        hole->AddComponent<Platform::SpriteMask>()->SetSprite(GuideScene::SpritePath("Guide/MaskItem"));
    }
}

void MaskGuideAction::ShowTop()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    for (const std::string& name : _maskGuideData.TopObject)
    {
        Platform::SceneObject* object = GuideScene::FindActive(name);
        if (object == nullptr) continue; // absent or inactive: skipped silently
        std::vector<Platform::SceneObject*> all{object};
        GuideScene::Descendants(object, all);
        for (Platform::SceneObject* o : all)
        {
            if (layMask.count(o->Id().Value()) == 0) layMask[o->Id().Value()] = o->Layer();
            o->SetLayer(Constant::Layer::GuideLayerId);
        }
        m_Lifted.push_back(object->Id().Value());
    }
}

void MaskGuideAction::ReShowTop()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    for (const std::string& name : _maskGuideData.TopObject)
    {
        Platform::SceneObject* object = GuideScene::FindActive(name);
        if (object == nullptr) continue;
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

void MaskGuideAction::Finish()
{
    ReShowTop();
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* holes = GuideScene::Child(MaskObject(), "MaskPos");
    if (engine == nullptr || holes == nullptr) return;
    const std::vector<Platform::SceneObject*> children = holes->Children();
    for (Platform::SceneObject* child : children)
        engine->Destroy(child);
}

void MaskGuideAction::Dispose()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (Platform::SceneObject* mask = MaskObject()) engine->Destroy(mask);
    g_MaskObj = {};
}

} // namespace Orvik
