/*
 * Gives each 3-D character a cell in a shared off-screen picture and makes its plane on the map
 * show just that cell. Map3DPlaneRender::Initial hands model and plane to the manager, which picks
 * the first renderer with a free cell or adds a new one. That renderer parks the model before its
 * camera and sets the plane's material to the matching part of the texture. Objects are held by id
 * and looked up through LiveObject at each use, so one destroyed elsewhere is skipped. Cells are
 * released by config id.
 */
#include "town/entity/Map3DPlaneRender.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/RenderTextureCamera.h"
#include "platform/engine/SceneObject.h"
#include "town/entity/LiveObject.h"

namespace Orvik
{
namespace
{
Platform::Renderer* FirstRenderer(Platform::SceneObject* plane)
{
    return plane != nullptr ? plane->GetComponentInChildren<Platform::Renderer>(true) : nullptr;
}
} // namespace

void ModelToPlaneRendererDefine::DefineInitial(float aspect)
{
    if (_bInital) return;
    _bInital = true;
    fMertarialOffset = 1.0f / nLength;
    const float w = CameraSize * aspect;
    const float h = CameraSize;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            ModelLocalPosOffset.push_back({-w + (2.0f * w / 3.0f) * (i + 0.5f), h - (2.0f * h / 3.0f) * (j + 1)});
            ModelMertarialOffset.push_back({i / 3.0f, 2.0f / 3.0f - j / 3.0f - 0.06f});
            PlaneLocalPosOffset.push_back({0.0f, 0.65f});
        }
}

ModelToPlaneRenderer::ModelToPlaneRenderer(int index)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    Platform::SceneObject* cameraObject = engine->CreateObject("RTCamera");
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetBackgroundColor({0, 0, 0, 0});
    camera->SetOrthographicSize(ModelToPlaneRendererDefine::CameraSize);
    // The camera sees only the layer that AddModelToRenderer gives to models, so nothing else gets
    // into the texture.
    camera->SetCullingMask(1u << ModelToPlaneRendererDefine::nRtShowRenderLayer);
    // Drawn into its texture only: the camera never draws to the screen.
    camera->SetEnabled(false);
    auto texture = std::make_shared<Platform::RenderTexture>();
    texture->width = 1024;
    texture->height = 1024;
    texture->depth = 32;
    texture->name = "RoleRenderTexture" + std::to_string(index);
    cameraObject->AddComponent<Platform::RenderTextureCamera>()->SetTexture(std::move(texture));
    // Each index gets its own height, 100 for index 0 and 120 for index 1. A view reaches 4.2 up
    // and down from its camera, so neighbouring renderers don't see each other's models.
    const float height = 20.0f * float(index + 5);
    _modelCenterVector3 = {0.0f, height, 10.0f};
    cameraObject->SetPosition({0.0f, height - 0.5f, 0.0f});
    _rtCamera = cameraObject->Id();
    // Aspect 1 matches the square 1024 x 1024 texture.
    ModelToPlaneRendererDefine::DefineInitial(1.0f);
}

ModelToPlaneRenderer::~ModelToPlaneRenderer()
{
    Destroy();
}

Platform::SceneObject* ModelToPlaneRenderer::CameraObject() const
{
    return LiveObject(_rtCamera);
}

// Takes the middle row first (1, 4, 7), then the top and bottom cells column by column. None comes
// back only when all nine are taken.
eModelPosType ModelToPlaneRenderer::CaleEModelPosType() const
{
    static constexpr eModelPosType order[] = {eModelPosType::Pos1, eModelPosType::Pos4, eModelPosType::Pos7,
                                              eModelPosType::Pos0, eModelPosType::Pos2, eModelPosType::Pos3,
                                              eModelPosType::Pos5, eModelPosType::Pos6, eModelPosType::Pos8};
    for (eModelPosType cell : order)
        if (_modelRendererMap.count(cell) == 0) return cell;
    return eModelPosType::None;
}

eModelPosType ModelToPlaneRenderer::CellOf(int configId) const
{
    for (const auto& [cell, renderer] : _modelRendererMap)
        if (renderer.nModelConfigId == configId) return cell;
    return eModelPosType::None;
}

void ModelToPlaneRenderer::AddModelToRenderer(int configId, Platform::SceneObject* model, Platform::SceneObject* plane)
{
    const eModelPosType cell = CaleEModelPosType();
    if (cell == eModelPosType::None)
    {
        Platform::Log::Error("AddModelToRenderer error!");
        return;
    }
    const size_t c = static_cast<size_t>(cell);
    if (model != nullptr)
    {
        model->SetLayerRecursively(ModelToPlaneRendererDefine::nRtShowRenderLayer);
        const Platform::Vector2 offset = ModelToPlaneRendererDefine::ModelLocalPosOffset[c];
        // For renderer 0 the first model takes cell 1 and stands at (-2.8, 98.6, 10).
        model->SetPosition(_modelCenterVector3 + Platform::Vector3{offset.x, offset.y, 0.0f});
        model->SetEulerAngles({0, 0, 0});
    }
    if (Platform::Renderer* renderer = FirstRenderer(plane))
    {
        const Platform::Vector2 offset = ModelToPlaneRendererDefine::ModelMertarialOffset[c];
        // A scale of one third on both axes shows one ninth of the texture; the offset picks which
        // ninth.
        renderer->SetMaterialFloat("_MainTex_ScaleX", ModelToPlaneRendererDefine::MertarialScale.x);
        renderer->SetMaterialFloat("_MainTex_ScaleY", ModelToPlaneRendererDefine::MertarialScale.y);
        renderer->SetMaterialFloat("_MainTex_OffsetX", offset.x);
        renderer->SetMaterialFloat("_MainTex_OffsetY", offset.y);
        const Platform::Vector2 local = ModelToPlaneRendererDefine::PlaneLocalPosOffset[c];
        renderer->Object()->SetLocalPosition({local.x, local.y, 0.0f});
        renderer->Object()->SetLocalScale({0.4f, 0.4f, 0.4f});
    }
    // The cell is taken even when model or plane is null. Only the plane's id is kept: this class
    // destroys planes, while the 3-D model stays with its owner.
    _modelRendererMap[cell] = {configId, plane != nullptr ? plane->Id() : Platform::SceneObjectId{}};
}

// Destroys the plane and frees the cell, at most one per call. The erase ends the iterator, so the
// loop must return at once.
bool ModelToPlaneRenderer::RemoveModelRenderer(int configId)
{
    for (auto it = _modelRendererMap.begin(); it != _modelRendererMap.end(); ++it)
        if (it->second.nModelConfigId == configId)
        {
            if (Platform::SceneObject* plane = LiveObject(it->second._planeGo)) plane->GetEngine().Destroy(plane);
            _modelRendererMap.erase(it);
            return true;
        }
    return false;
}

// Clearing the map and the camera id makes a second call, such as the one from the destructor, do
// nothing.
void ModelToPlaneRenderer::Destroy()
{
    for (auto& [cell, renderer] : _modelRendererMap)
        if (Platform::SceneObject* plane = LiveObject(renderer._planeGo)) plane->GetEngine().Destroy(plane);
    _modelRendererMap.clear();
    if (Platform::SceneObject* camera = LiveObject(_rtCamera)) camera->GetEngine().Destroy(camera);
    _rtCamera = {};
}

ModelToPlaneRendererMgr& ModelToPlaneRendererMgr::Instance()
{
    static ModelToPlaneRendererMgr instance;
    return instance;
}

void ModelToPlaneRendererMgr::AddModelToRenderer(int configId, Platform::SceneObject* model,
                                                 Platform::SceneObject* plane)
{
    for (auto& renderer : _planeRenderers)
        if (renderer->HaveEmpty())
        {
            renderer->AddModelToRenderer(configId, model, plane);
            return;
        }
    // The current count serves as the index. Renderers are never removed singly, so no two share a
    // height; the tenth character opens index 1.
    _planeRenderers.push_back(std::make_unique<ModelToPlaneRenderer>(static_cast<int>(_planeRenderers.size())));
    _planeRenderers.back()->AddModelToRenderer(configId, model, plane);
}

// The id may sit in any renderer, so all are asked. One left empty stays in the list and its cells
// are used again.
void ModelToPlaneRendererMgr::RemoveModelRenderer(int configId)
{
    for (auto& renderer : _planeRenderers)
        renderer->RemoveModelRenderer(configId);
}

void ModelToPlaneRendererMgr::Destroy()
{
    for (auto& renderer : _planeRenderers)
        renderer->Destroy();
    _planeRenderers.clear();
}

void Map3DPlaneRender::Initial(Platform::SceneObject* model3d, Platform::SceneObject* model2d, int configId)
{
    _model3dGo = model3d != nullptr ? model3d->Id() : Platform::SceneObjectId{};
    _model2dGo = model2d != nullptr ? model2d->Id() : Platform::SceneObjectId{};
    _nConfigId = configId;
    // A model without this node leaves an empty id, and SetModelRotate then does nothing.
    Platform::SceneObject* rotate = model3d != nullptr ? model3d->FindDeep("AnimatorRoot") : nullptr;
    _modelRotateGo = rotate != nullptr ? rotate->Id() : Platform::SceneObjectId{};
    ModelToPlaneRendererMgr::Instance().AddModelToRenderer(configId, model3d, model2d);
}

void Map3DPlaneRender::SetModelRotate(Platform::Vector3 euler)
{
    if (Platform::SceneObject* rotate = LiveObject(_modelRotateGo)) rotate->SetLocalEulerAngles(euler);
}

// Moves the plane alone: the 3-D model must stay in its cell, or the camera would draw it in the
// wrong part of the texture.
void Map3DPlaneRender::SetModelPosition(Platform::Vector3 position)
{
    if (Platform::SceneObject* plane = LiveObject(_model2dGo)) plane->SetPosition(position);
}

void Map3DPlaneRender::SetModelScale(float f)
{
    if (Platform::SceneObject* plane = LiveObject(_model2dGo)) plane->SetLocalScale({f, f, f});
}

Platform::SceneObject* Map3DPlaneRender::Model2dGo() const
{
    return LiveObject(_model2dGo);
}

Platform::SceneObject* Map3DPlaneRender::ModelRotateGo() const
{
    return LiveObject(_modelRotateGo);
}

Platform::SceneObject* Map3DPlaneRender::Model3dGo() const
{
    return LiveObject(_model3dGo);
}

// Must be called when the character goes, since no destructor does it; otherwise the cell stays
// taken. It destroys the plane but not the 3-D model.
void Map3DPlaneRender::OnDestroy()
{
    ModelToPlaneRendererMgr::Instance().RemoveModelRenderer(_nConfigId);
}

} // namespace Orvik
