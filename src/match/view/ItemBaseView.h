#pragma once
// A plain coloured piece: one pooled sprite, with an optional glow and the magnet's
// selection mark.

#include "match/view/ViewController.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObjectId.h"
#include "platform/engine/Tween.h"

#include <string>

namespace Orvik::Match
{

class ItemData;
struct Vector3;

class ItemBaseView final : public ViewController
{
public:
    ItemBaseView(const ItemData& itemData, Platform::SceneObject* viewRoot);

    ViewClass Class() const override { return ViewClass::ItemBaseView; }
    Platform::SceneObject* GetView() const override;
    using ViewController::PlayDestroy;
    void PlayDestroy(std::function<void()> finalComplete) override;
    void CleanUp() override;

    void SetItemLight(int color, int loopCount);
    void DelItemLight();
    void PlayMagnetSelectEffect(int colorType);
    void CloseMagnetSelectEffect(const Vector3& position);
    void RemoveMagnetSelectView();

    bool HasLight() const { return !lightView.IsNone(); }

private:
    Platform::SceneObjectId view;
    Platform::SceneObjectId lightView;
    Platform::SceneObjectId magnetSelectBg;
    Platform::SceneObjectId magnetSelectFg;
    Platform::Tween magnetSelectSeq;
    Platform::Tween lightSeq;
    std::string assetPath;
    std::string lightAssetPath;
    std::string magnetSelectBgPath;
    std::string magnetSelectFgPath;
};

// White when the piece's image exists; else a tint per colour for the placeholder.
Platform::Color PlaceholderTint(const std::string& path, int colorNumber);

// The endless shake-and-scale of a piece chosen by a magnet.
Platform::Tween MagnetSelectShake(Platform::SceneObject* target);

} // namespace Orvik::Match
