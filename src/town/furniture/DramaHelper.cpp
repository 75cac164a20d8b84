/*
 * Previews furniture skins locally and equips them through the server, then shows the change on
 * the furniture's scene object. Two hooks must be installed from outside: a lookup from furniture
 * id to scene object, and a decoder that turns a story script into a picture animation.
 * PreViewSkin changes the look without a request, while SkinCheck sends one and redraws in the
 * response. A look with skeletons gets a numbered skin and plays its animations; a look made of
 * pictures swaps image files and may go on to PlayPictureSkin. Callbacks keep object ids and
 * resolve them when they run, because the furniture can disappear in between.
 */
#include "town/furniture/DramaHelper.h"

#include "config/constants/ServerValueControl.h"
#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRFurnituregroup.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "net/protocol/ProtocolFacade.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Motion.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/framework/EventComponent.h"
#include "town/camera/CameraComponent.h"
#include "town/furniture/AnimationCommonUtil.h"
#include "town/furniture/FurnitureChangeLogic.h"
#include "town/map/TownEvents.h"

#include <string>

namespace Orvik
{
namespace
{
// Shared by all callers. While it is unset each lookup by id gives null, and the preview and skin
// functions leave the scene alone.
std::function<Platform::SceneObject*(int)> g_FurnitureGo;
// While it is unset, furniture drawn with pictures still gets its new image, but without an
// entrance animation.
DramaHelper::PictureChangeDecoder g_PictureChange;

// A null root gives an empty list, so callers can pass on the result of a failed search.
std::vector<Platform::SkeletonAnimation*> Skeletons(Platform::SceneObject* root, bool includeInactive)
{
    std::vector<Platform::SkeletonAnimation*> out;
    if (root != nullptr) root->GetComponentsInChildren(out, includeInactive);
    return out;
}

// A furniture look wears a numbered skin unless its skeleton's data lacks it (a look drawn
// from one picture per skin has no data and wears any). The skin it starts with may be
// empty: the town's looks are built without one.
bool WearsSkin(const Platform::SkeletonAnimation& skeleton, int skinNumber)
{
    const Platform::SkeletonData* data = skeleton.Data();
    return data == nullptr || data->FindSkin(std::to_string(skinNumber)) != nullptr;
}

// A look drawn as one picture (the town's looks) wears a numbered skin as the picture
// "<picture>.skin-N.png" beside its own, when the art has one; otherwise it keeps its own.
std::string SkinnedPicture(const Platform::Engine& engine, std::string own, int skinNumber)
{
    // A skin already worn is stripped first, so changes do not pile up: "sofa.skin-2.png" becomes
    // "sofa.png", and skin 3 then asks for "sofa.skin-3.png". If that image does not exist the
    // result is "sofa.png", not the skin worn before.
    if (const size_t worn = own.find(".skin-"); worn != std::string::npos) own = own.substr(0, worn) + ".png";
    // An empty result means the picture is not a .png and must be left as it is; callers test for
    // it.
    if (!own.ends_with(".png")) return {};
    const std::string skinned = own.substr(0, own.size() - 4) + ".skin-" + std::to_string(skinNumber) + ".png";
    return engine.Assets().Exists(skinned) ? skinned : own;
}

void WearSkinPicture(Platform::SceneObject* look, int skinNumber)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (look == nullptr || engine == nullptr) return;
    std::vector<Platform::SpriteRenderer*> pictures;
    // Inactive children are included, so a part that is hidden now already has the right skin when
    // it is shown.
    look->GetComponentsInChildren(pictures, true);
    for (Platform::SpriteRenderer* picture : pictures)
    {
        const std::string wanted = SkinnedPicture(*engine, picture->Sprite(), skinNumber);
        if (!wanted.empty() && picture->Sprite() != wanted) picture->SetSprite(wanted);
    }
}

Platform::SceneObjectId IdOf(Platform::SceneObject* o)
{
    return o != nullptr ? o->Id() : Platform::SceneObjectId{};
}

// Turns an id kept by a delayed callback back into a skeleton. Null covers a missing engine, a
// destroyed object and an object without a skeleton, so callers need a single check.
Platform::SkeletonAnimation* LiveSkeleton(Platform::SceneObjectId object)
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* o = engine != nullptr ? engine->Resolve(object) : nullptr;
    return o != nullptr ? o->GetComponent<Platform::SkeletonAnimation>() : nullptr;
}
} // namespace

void DramaHelper::SetFurnitureGoLookup(std::function<Platform::SceneObject*(int)> lookup)
{
    g_FurnitureGo = std::move(lookup);
}

Platform::SceneObject* DramaHelper::GetFurnitureGoById(int furnitureId)
{
    return g_FurnitureGo ? g_FurnitureGo(furnitureId) : nullptr;
}

// Lets a null root through, so it can be chained straight onto GetFurnitureGoById.
Platform::SceneObject* DramaHelper::FindChildByName(Platform::SceneObject* root, const char* name)
{
    return root != nullptr ? root->FindDeep(name) : nullptr;
}

float DramaHelper::CaleCameraDefaultSize()
{
    Platform::Engine* engine = Platform::Engine::Current();
    // The Orvik:: prefix picks the free function that takes a screen size; without it the name
    // would find this member, which takes no argument. With no engine there is no screen to
    // measure, and the fixed quotient, about 8.205, is returned.
    return engine != nullptr ? Orvik::CaleCameraDefaultSize(engine->ScreenSize()) : 4.6153846f / 0.5625f;
}

bool DramaHelper::GetCanChange(int furnitureId)
{
    // Before the remote values are read (the town entered straight from the start menu)
    // there is no value: skins are off.
    if (!ServerValueControl::Instance().IsAbTestInitComplete()) return false;
    const AbTestFuncData* config = ServerValueControl::Instance().GetConfig("mapSkin");
    if (config == nullptr) return false;
    // Any value containing "FALSE" in capitals turns skins off. A config entry without a value
    // leaves them on.
    if (config->ConstantData.value && config->ConstantData.value->find("FALSE") != std::string::npos) return false;
    // The id -1 asks whether skins are on at all, without looking at a particular furniture.
    if (furnitureId == -1) return true;
    return FurnitureChangeLogic::Instance().GetSkinData(furnitureId) != nullptr;
}

const std::vector<const DRMapskin*>* DramaHelper::GetDramaSkinData(int furnitureId)
{
    return FurnitureChangeLogic::Instance().GetSkinData(furnitureId);
}

// Names the image a skin would show, without changing the scene. The first .png picture under the
// normal look decides. When the art has no such skin the plain picture comes back, so a result
// that is not empty does not prove that the skin has its own image.
std::string DramaHelper::SkinPicture(int furnitureId, int skinNumber)
{
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::SceneObject* furniture = GetFurnitureGoById(furnitureId);
    Platform::SceneObject* normal = FindChildByName(furniture, "Normal");
    if (normal == nullptr) normal = FindChildByName(furniture, "Normal_Sprite");
    if (normal == nullptr || engine == nullptr) return {};
    std::vector<Platform::SpriteRenderer*> pictures;
    normal->GetComponentsInChildren(pictures, true);
    for (Platform::SpriteRenderer* picture : pictures)
        if (std::string wanted = SkinnedPicture(*engine, picture->Sprite(), skinNumber); !wanted.empty()) return wanted;
    return {};
}

// Shows a skin on the furniture without telling the server. The active states and the picture
// change at once, the skeletons a frame later. The last parameter is not used.
void DramaHelper::PreViewSkin(int furnitureId, int skinNumber, int)
{
    Platform::SceneObject* furniture = GetFurnitureGoById(furnitureId);
    if (furniture == nullptr) return;
    const DRFurnituregroup* group = DataTableUtility::GetDRFurnitureById(furnitureId);
    Platform::SceneObject* normal = FindChildByName(furniture, "Normal");
    if (normal == nullptr) normal = FindChildByName(furniture, "Normal_Sprite");
    if (Platform::SceneObject* broken = FindChildByName(furniture, "Break")) broken->SetActive(false);
    if (normal == nullptr) return;
    normal->SetActive(true);
    WearSkinPicture(normal, skinNumber);
    std::vector<Platform::SkeletonAnimation*> taken = Skeletons(normal, true);
    const std::string node = "Root/NodeRoot/Skin" + std::to_string(skinNumber);
    // Some looks have a separate node for each skin. Skin1 to Skin3 are all switched off before
    // the wanted one goes on, so for skin 2 only Skin2 stays visible, and only its skeletons are
    // animated below.
    if (Platform::SceneObject* skinNode = normal->Find(node))
    {
        for (int n = 1; n <= 3; ++n)
            if (Platform::SceneObject* other = normal->Find("Root/NodeRoot/Skin" + std::to_string(n)))
                other->SetActive(false);
        skinNode->SetActive(true);
        taken = Skeletons(skinNode, true);
    }
    // Furniture without a table row counts as not looping.
    const bool loop = group != nullptr && group->Loop() == 1;
    // The animation starts in the next frame, when these skeletons may no longer exist, so their
    // ids are kept instead of pointers.
    std::vector<Platform::SceneObjectId> ids;
    for (Platform::SkeletonAnimation* skeleton : taken)
        ids.push_back(skeleton->Object()->Id());
    TimerMgr::NextFrame(
        [ids, loop, skinNumber]
        {
            for (Platform::SceneObjectId id : ids)
            {
                Platform::SkeletonAnimation* skeleton = LiveSkeleton(id);
                if (skeleton == nullptr) continue;
                // A skeleton whose data lacks the skin keeps the one it has and only plays its
                // resting animation, if it has that; its enabled state is not touched.
                if (!WearsSkin(*skeleton, skinNumber))
                {
                    if (skeleton->HasAnimation("Normal_Static")) skeleton->SetAnimation(0, "Normal_Static", loop);
                    continue;
                }
                skeleton->SetEnabled(true);
                skeleton->SetSkin(std::to_string(skinNumber));
                skeleton->SetAnimation(0, "Normal_Static", loop);
                // Without looping the skeleton is enabled for one frame to take up the pose and is
                // then switched off, so it does not go on updating. The id is resolved again
                // because another frame has passed.
                if (!loop)
                    TimerMgr::NextFrame(
                        [id]
                        {
                            if (Platform::SkeletonAnimation* s = LiveSkeleton(id)) s->SetEnabled(false);
                        });
            }
        });
}

// Swaps the two looks back after a preview: the broken one shows and the normal one hides. The
// skin put on by the preview is not taken off the hidden look.
void DramaHelper::RePreviewSkin(int furnitureId)
{
    Platform::SceneObject* furniture = GetFurnitureGoById(furnitureId);
    if (Platform::SceneObject* broken = FindChildByName(furniture, "Break")) broken->SetActive(true);
    if (Platform::SceneObject* normal = FindChildByName(furniture, "Normal")) normal->SetActive(false);
}

// Asks the server to equip skinId and changes the look only in the response handler. skinIndex
// counts from 0 while names in the scene count from 1, so index 0 means "Skin1" and
// "SpriteSkin_1". playAnimation matters only for looks drawn with pictures; skeletons play their
// entrance either way.
void DramaHelper::SkinCheck(int furnitureId, int skinIndex, int skinId, bool playAnimation)
{
    Communication::EquipSkinRequestBean request;
    request.SkinId = skinId;
    request.FurnitureId = furnitureId;
    ProtocolFacade::EquipSkin(request,
                              [furnitureId, skinIndex, playAnimation](const Communication::EquipSkinResponseBean&)
                              {
                                  // For id 68 the look is left alone and only the event is fired.
                                  if (furnitureId != 68)
                                  {
                                      Platform::SceneObject* furniture = GetFurnitureGoById(furnitureId);
                                      Platform::SceneObject* normal = FindChildByName(furniture, "Normal");
                                      const DRFurnituregroup* group = DataTableUtility::GetDRFurnitureById(furnitureId);
                                      // the chosen skin is the one drawn from now on
                                      WearSkinPicture(normal, skinIndex + 1);
                                      // Only active skeletons count here, and they decide the
                                      // branch: with none found, the look is treated as drawn with
                                      // pictures.
                                      std::vector<Platform::SkeletonAnimation*> taken = Skeletons(normal, false);
                                      if (!taken.empty())
                                      {
                                          // normal needs no check of its own here, since a null
                                          // one would have given an empty list.
                                          if (Platform::SceneObject* node =
                                                  normal->Find("Root/NodeRoot/Skin" + std::to_string(skinIndex + 1)))
                                          {
                                              node->SetActive(true);
                                              taken = Skeletons(node, true);
                                          }
                                          const bool loop = group != nullptr && group->Loop() == 1;
                                          for (Platform::SkeletonAnimation* skeleton : taken)
                                          {
                                              // the chosen skin is the one drawn from now on
                                              if (WearsSkin(*skeleton, skinIndex + 1))
                                                  skeleton->SetSkin(std::to_string(skinIndex + 1));
                                              // A skeleton without an entrance animation has its
                                              // new skin by now and simply goes on with what it
                                              // was doing.
                                              if (!skeleton->HasAnimation("Normal_Born")) continue;
                                              skeleton->SetEnabled(true);
                                              Platform::TrackEntry* entry =
                                                  skeleton->SetAnimation(0, "Normal_Born", false);
                                              const Platform::SceneObjectId id = skeleton->Object()->Id();
                                              // When the entrance ends, a looping furniture goes
                                              // over to its resting animation, and any other is
                                              // switched off and stays in its last pose.
                                              if (entry != nullptr)
                                                  entry->Complete = [id, loop](Platform::TrackEntry&)
                                                  {
                                                      Platform::SkeletonAnimation* s = LiveSkeleton(id);
                                                      if (s == nullptr) return;
                                                      // The resting loop starts a frame later and not
                                                      // inside the callback of the entry that is just
                                                      // ending. The skeleton is looked up again, as it may
                                                      // be gone by then.
                                                      if (loop)
                                                          TimerMgr::NextFrame(
                                                              [id]
                                                              {
                                                                  if (auto* again = LiveSkeleton(id))
                                                                      again->SetAnimation(0, "Normal_Static", true);
                                                              });
                                                      else
                                                          s->SetEnabled(false);
                                                  };
                                          }
                                      }
                                      else if (normal != nullptr && playAnimation && g_PictureChange)
                                      {
                                          // A furniture drawn with pictures appears again in its new
                                          // skin the way the story that brings it says.
                                          const Platform::SceneObjectId normalId = normal->Id();
                                          // The script is delivered through a callback, so both
                                          // the look and the decoder are checked again inside it.
                                          DataTableUtility::GetFurnitureCommonType(
                                              furnitureId,
                                              [normalId, skinIndex](int id, const std::vector<uint8_t>& script)
                                              {
                                                  // Without a decoded change nothing is animated; the
                                                  // new picture was already put on above.
                                                  const std::optional<FurniturePictureChange> change =
                                                      g_PictureChange ? g_PictureChange(script) : std::nullopt;
                                                  Platform::Engine* engine = Platform::Engine::Current();
                                                  Platform::SceneObject* look =
                                                      engine != nullptr ? engine->Resolve(normalId) : nullptr;
                                                  if (change && look != nullptr)
                                                      PlayPictureSkin(id, skinIndex, look, *change);
                                              });
                                      }
                                  }
                                  // Fired as soon as the look has been updated, without waiting
                                  // for an entrance to finish, so listeners may run while it is
                                  // still playing.
                                  if (Platform::EventComponent* events = Framework::HasEvent())
                                      events->Fire(nullptr, FurnitureSkinChangeSuccessEventArgs::Create());
                              },
                              {});
}

bool DramaHelper::HasPictureChangeDecoder()
{
    return static_cast<bool>(g_PictureChange);
}

bool DramaHelper::HasFurnitureGoLookup()
{
    return static_cast<bool>(g_FurnitureGo);
}

// An empty decoder removes the current one.
void DramaHelper::SetPictureChangeDecoder(PictureChangeDecoder decoder)
{
    g_PictureChange = std::move(decoder);
}

// Plays the entrance a story script describes. commonAnimation 1 to 3 choose a canned appear
// effect, 7 goes on to the tile reveal below, and any other value leaves the look as it is.
void DramaHelper::PlayPictureSkin(int furnitureId, int skinIndex, Platform::SceneObject* normal,
                                  const FurniturePictureChange& change)
{
    if (normal == nullptr) return;
    std::vector<Platform::SpriteRenderer*> sprites;
    // Only active pictures take part, so hidden skin variants are not faded in.
    normal->GetComponentsInChildren(sprites, false);
    switch (change.commonAnimation)
    {
    case 1:
        AnimationCommonUtil::GameObjectBorn1(normal, &sprites);
        return;
    case 2:
        // From id 1000 on the look itself is passed as the object to rotate, so it rocks as one;
        // below that each picture rocks by itself.
        AnimationCommonUtil::GameObjectBorn2(normal, furnitureId >= 1000 ? normal : nullptr, &sprites);
        return;
    case 3:
        AnimationCommonUtil::GameObjectBorn3(normal, &sprites);
        return;
    case 7:
        break;
    default:
        return;
    }
    const std::string name = "SpriteSkin_" + std::to_string(skinIndex + 1);
    Platform::SceneObject* picture = FindChildByName(normal, name.c_str());
    auto* sprite = picture != nullptr ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr;
    Platform::Engine* engine = Platform::Engine::Current();
    // The parent is needed because the tiles are placed beside the picture, not under it.
    if (sprite == nullptr || picture->Parent() == nullptr || engine == nullptr) return;
    // The grid comes from a downloaded script: sizes outside 1..64 show the picture at once.
    if (change.width < 1 || change.height < 1 || change.width > 64 || change.height > 64)
    {
        Platform::Log::Error("SkinCheck: grid {0} x {1} refused; the picture shows at once", change.width,
                             change.height);
        picture->SetActive(true);
        return;
    }
    // A sibling of the picture: as its child the grid would be hidden with it on the next line.
    Platform::SceneObject* grids = engine->CreateObject("Grids", picture->Parent());
    picture->SetActive(false);
    const TileGrid grid = AnimationCommonUtil::SplitSpriteRenderer(sprite, grids, change.width, change.height);
    // The reveal runs over many frames, so the completion holds ids and does nothing for an object
    // that has gone.
    const Platform::SceneObjectId pictureId = picture->Id();
    const Platform::SceneObjectId gridsId = grids->Id();
    auto done = [pictureId, gridsId]
    {
        Platform::Engine* e = Platform::Engine::Current();
        if (e == nullptr) return;
        // The whole picture comes back in the same call that destroys the tiles, so there is no
        // frame without either.
        if (Platform::SceneObject* p = e->Resolve(pictureId)) p->SetActive(true);
        if (Platform::SceneObject* g = e->Resolve(gridsId)) e->Destroy(g);
    };
    std::unique_ptr<IRoutine> routine;
    // The corner the reveal starts from: 1 left top, 2 left bottom, 3 right top, 4 right bottom.
    switch (change.bornDir)
    {
    case 1:
        routine = AnimationCommonUtil::BornLeftTop(grid, done, change.bornSpeed);
        break;
    case 2:
        routine = AnimationCommonUtil::BornLeftButtom(grid, done, change.bornSpeed);
        break;
    case 3:
        routine = AnimationCommonUtil::BornRightTop(grid, done, change.bornSpeed);
        break;
    case 4:
        routine = AnimationCommonUtil::BornRightButtom(grid, done, change.bornSpeed);
        break;
    default:
        return; // another corner: the picture stays hidden behind its grid
    }
    // The timer takes over the routine. The local grid may go out of scope here because the
    // routine made its own table of tile ids.
    TimerMgr::Run(std::move(routine));
}

} // namespace Orvik
