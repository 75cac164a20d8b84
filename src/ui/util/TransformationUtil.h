#pragma once
// Conversions between screen points, interface elements and the scene. Two cameras are kept
// by id and filled on first use: ScenceCamera (the scene camera of the town or the board) and
// UGUICamera (the panels' camera, found as the object named "UICamera"). Screen points are
// pixels with the origin at the bottom-left.

#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"

namespace Platform
{
class Camera;
class RectTransform;
class SceneObject;
} // namespace Platform

namespace Orvik
{

class TransformationUtil
{
public:
    // Through ScenceCamera (the main camera while none is kept).
    static Platform::Vector3 WorldToScreenPoint(Platform::Vector3 world);
    static Platform::Vector3 WorldToScreenPoint(const Platform::Camera* camera, Platform::Vector3 world);
    static Platform::Vector3 UIPointToScreenPoint(Platform::Vector3 world);
    // Whether the screen point's ray meets the rectangle's plane, and where. Through
    // UGUICamera unless a camera is given; an element of a canvas drawn without a camera
    // (an overlay) is reached through the canvas.
    static bool ScreenPointToWorldPointInRectangle(const Platform::RectTransform& rect, Platform::Vector2 screen,
                                                   Platform::Vector3& world, const Platform::Camera* camera = nullptr);
    static bool ScreenPointToLocalPointInRectangle(const Platform::RectTransform& rect, Platform::Vector2 screen,
                                                   Platform::Vector2& local, const Platform::Camera* camera = nullptr);
    // The scene-world point under the same screen position as an interface element's world point.
    static Platform::Vector3 CalTargetPos(Platform::Vector3 uiWorld);
    // The same for an element itself: a screen-space canvas (the panels', camera or not) is drawn
    // in its own units over the screen, so the screen point comes through the canvas.
    static Platform::Vector3 CalTargetPos(const Platform::SceneObject& uiElement);
    // The other way: the point of the element's canvas over a scene-world point.
    static Platform::Vector3 SceneToUIPoint(const Platform::SceneObject& uiElement, Platform::Vector3 sceneWorld);
    // A screen-space canvas lays its elements out in its own units, not in the panels' camera's
    // world: the world point of the element's canvas over a screen point (false off such a
    // canvas), and a length of UGUICamera's world in the canvas's units (unchanged without either).
    static bool ScreenPointToCanvasWorld(const Platform::SceneObject& uiElement, Platform::Vector2 screen,
                                         Platform::Vector3& world);
    static float CameraLengthToCanvas(const Platform::SceneObject& uiElement, float length);

    static void SetScenceCamera(const Platform::Camera* camera);
    static void SetUGUICamera(const Platform::Camera* camera);
    static Platform::Camera* ScenceCamera();
    static Platform::Camera* UGUICamera();

private:
    static inline Platform::SceneObjectId s_ScenceCamera;
    static inline Platform::SceneObjectId s_UGUICamera;
};

} // namespace Orvik
