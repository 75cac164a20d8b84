#pragma once
// Town characters are 3-D models parked far above the map in front of off-screen cameras
// that draw them into shared render textures; each character's plane on the map shows its
// ninth of a texture (one camera serves nine characters in a 3 x 3 grid). Moving a character
// moves its plane; turning it turns its model's "AnimatorRoot". In this build the models
// are placeholder quads and the planes draw a placeholder of the character.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"

#include <map>
#include <memory>
#include <vector>

namespace Platform
{
class Renderer;
class SceneObject;
} // namespace Platform

namespace Orvik
{

enum class eModelPosType : int32_t
{
    None = -1,
    Pos0 = 0,
    Pos1 = 1,
    Pos2 = 2,
    Pos3 = 3,
    Pos4 = 4,
    Pos5 = 5,
    Pos6 = 6,
    Pos7 = 7,
    Pos8 = 8,
};

struct ModelToPlaneRendererDefine
{
    static constexpr float Ratio = 0.3f;
    static constexpr float CameraSize = Ratio * 3.5f * 4.0f;
    static constexpr int nRtShowRenderLayer = 30;
    static constexpr int nLength = 3;
    static constexpr int nWidth = 3;
    static inline float fMertarialOffset = 0.0f;
    static inline Platform::Vector2 MertarialScale{1.0f / 3.0f, 1.0f / 3.0f};
    static inline bool _bInital = false;
    static inline std::vector<Platform::Vector2> ModelLocalPosOffset;
    static inline std::vector<Platform::Vector2> PlaneLocalPosOffset;
    static inline std::vector<Platform::Vector2> ModelMertarialOffset;
    static void DefineInitial(float aspect);
};

class ModelToPlaneRenderer
{
public:
    explicit ModelToPlaneRenderer(int index);
    ~ModelToPlaneRenderer();
    bool HaveEmpty() const { return _modelRendererMap.size() < 9; }
    eModelPosType CaleEModelPosType() const;
    void AddModelToRenderer(int configId, Platform::SceneObject* model, Platform::SceneObject* plane);
    bool RemoveModelRenderer(int configId);
    void Destroy();
    Platform::SceneObject* CameraObject() const;
    Platform::Vector3 ModelCenter() const { return _modelCenterVector3; }
    eModelPosType CellOf(int configId) const;

private:
    struct ModelRenderer
    {
        int nModelConfigId = 0;
        Platform::SceneObjectId _planeGo;
    };
    Platform::SceneObjectId _rtCamera;
    std::map<eModelPosType, ModelRenderer> _modelRendererMap;
    Platform::Vector3 _modelCenterVector3;
};

class ModelToPlaneRendererMgr
{
public:
    static ModelToPlaneRendererMgr& Instance();
    void AddModelToRenderer(int configId, Platform::SceneObject* model, Platform::SceneObject* plane);
    void RemoveModelRenderer(int configId);
    void Destroy();
    const std::vector<std::unique_ptr<ModelToPlaneRenderer>>& Renderers() const { return _planeRenderers; }

private:
    std::vector<std::unique_ptr<ModelToPlaneRenderer>> _planeRenderers;
};

class Map3DPlaneRender
{
public:
    void Initial(Platform::SceneObject* model3d, Platform::SceneObject* model2d, int configId);
    void SetModelRotate(Platform::Vector3 euler);
    void SetModelPosition(Platform::Vector3 position);
    void SetModelScale(float f);
    Platform::SceneObject* Model2dGo() const;
    Platform::SceneObject* ModelRotateGo() const;
    Platform::SceneObject* Model3dGo() const;
    void OnDestroy();

private:
    Platform::SceneObjectId _model3dGo;
    Platform::SceneObjectId _model2dGo;
    Platform::SceneObjectId _modelRotateGo;
    int _nConfigId = 0;
};

} // namespace Orvik
