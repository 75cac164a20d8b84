#pragma once
// The jam: a 2x2 basket of up to four coloured jars. Each hit takes one jar out: it jumps,
// flies along a curve to the jam goal in the HUD, wobbles there and is counted; the last
// hit plays the basket's end and the view removes itself 2 s later. Taps wobble the
// basket and the jars still in it.
//
// Hits come straight from the jam's destroy command (through the command view), not from
// the cell view's hit dispatch; the command lets go of the view with the last jar, so
// everything that runs later holds scene-object ids and copies, never the view.

#include "match/view/ViewController.h"
#include "platform/engine/SceneObjectId.h"

#include <array>
#include <string>
#include <vector>

namespace Platform
{
class SkeletonAnimation;
}

namespace Orvik::Match
{

class ItemData;
class BoardContext;
struct Vector3;

class BlockerJamView final : public ViewController
{
public:
    static constexpr int SlotCount = 4;
    static constexpr float FlyDelay = 0.41714287f; // seconds from the hit to the jar's flight
    static constexpr float FlySeconds = 0.9f;

    // context: where the jam goal sits in the HUD and where its count is published; may be
    // null (no flight target, no count).
    BlockerJamView(const ItemData& itemData, Platform::SceneObject* viewRoot, BoardContext* context = nullptr);
    ViewClass Class() const override { return ViewClass::BlockerJamView; }
    Platform::SceneObject* GetView() const override;
    void PlayClickAnim() override;
    // index: the jar's slot; level: jars left after this hit.
    void PlayDestroy(int index, int level) override;
    void RefreshJam();
    void ClearAll();

    // Skin of a jar by colour value; kept by value, so Purple (5) wears "Brown" and Brown
    // (6) wears "Purple".
    static const std::string& SkinOf(Constant::BoardColorType color);
    // The two points a jar flies through, from its world position and the goal's.
    static std::vector<Platform::Vector3> AddPosToList(const Platform::Vector3& jar, const Vector3& target);

    Platform::SceneObject* Jar(int slot) const;
    Platform::SkeletonAnimation* JarSkeleton(int slot) const;
    Platform::SkeletonAnimation* Bg() const;
    Platform::SkeletonAnimation* Front() const;

private:
    static void ClearParts(Platform::SceneObjectId obj, const std::vector<Platform::SceneObjectId>& jars);

    static const std::array<std::string, 7> _strings;
    Platform::SceneObjectId m_Obj;
    const ItemData* m_ItemData = nullptr;                      // the board's item, read again on every tap
    std::vector<Platform::SceneObjectId> componentsInChildren; // the jars, one per slot
    Platform::SceneObjectId bg;
    Platform::SceneObjectId front;
    Platform::SceneObjectId root;
    BoardContext* m_Board = nullptr; // owns the board this view draws; outlives it
    bool isPlayClickSound = true;
};

} // namespace Orvik::Match
