/*
 * Connects the cutscene system to the town. InstallCutscene registers behaviours, panels, preview
 * folders and screens, then has InstallTownDramaWorld fill the DramaWorld table with functions
 * through which cutscene behaviours reach actors, furniture, effects, sounds and the skin panel.
 * These functions take ids or names and look the target up when called, so a missing one gives
 * null, an empty value or no action. Created effects are remembered by name in one shared map,
 * which links the function that makes them to the one that finds them.
 */
#include "cutscene/behaviour/DramaSetup.h"

#include "config/datatable/DataTableUtility.h"
#include "config/datatable/rows/DRFurnituregroup.h"
#include "config/datatable/rows/DRMapskin.h"
#include "cutscene/behaviour/BehaviourMath.h"
#include "cutscene/behaviour/DramaWorld.h"
#include "cutscene/format/DramaDataCodec.h"
#include "cutscene/runner/BehaviorRegistry.h"
#include "cutscene/runner/TownCinemaStage.h"
#include "cutscene/ui/DramaPanels.h"
#include "cutscene/ui/DramaPreviewListComponent.h"
#include "cutscene/ui/DramaPreviewUIPresenter.h"
#include "cutscene/ui/DramaScreens.h"
#include "frame/asset/AssetUtility.h"
#include "frame/core/Framework.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "platform/framework/SoundComponent.h"
#include "town/entity/EntityFurniture.h"
#include "town/entity/EntityRole.h"
#include "town/furniture/DramaHelper.h"
#include "town/furniture/FurnitureChangeLogic.h"
#include "town/furniture/FurnitureChangeUIPresenter.h"
#include "town/map/BigMapRoot.h"
#include "town/path/PathRoot.h"
#include "ui/core/UGUIComponent.h"

#include <map>
#include <memory>

namespace Orvik
{
using namespace Town;

namespace
{
// Seconds the play waits for the skin panel to show before it takes the first skin.
constexpr float SkinPanelWait = 3.0f;

// The map's tables hold wrappers; the character and furniture entities sit behind them.
EntityRole* Role(int configId)
{
    // An unknown id and an entity with no role behind it both give null, so callers need a single
    // check.
    ITownRoleEntity* e = BigMapRoot::Instance().GetRoleEntity(configId);
    return e != nullptr ? e->Role() : nullptr;
}

FurnitureCombinationControl* Combination(int furnitureId)
{
    // Null at any of the three steps, from the entity to the furniture to its control, ends in
    // null.
    ITownEntity* e = BigMapRoot::Instance().GetEntityFurnitureById(furnitureId);
    EntityFurniture* f = e != nullptr ? e->Furniture() : nullptr;
    return f != nullptr ? f->CombinationControl() : nullptr;
}

// The animator of the actor's model (on its rotate object or below it).
Platform::Animator* AnimatorOf(int configId)
{
    EntityRole* r = Role(configId);
    Platform::SceneObject* rotate = r != nullptr ? r->ModelRotateGo() : nullptr;
    if (rotate == nullptr) return nullptr;
    // The rotate object's own animator wins; the search below it runs only when it has none.
    if (auto* a = rotate->GetComponent<Platform::Animator>()) return a;
    std::vector<Platform::Animator*> below;
    rotate->GetComponentsInChildren(below, false);
    return below.empty() ? nullptr : below.front();
}

// Effects made for cutscenes, by name, so a stop finds every instance.
std::map<std::string, std::vector<Platform::SceneObjectId>>& Effects()
{
    // Holds ids and not pointers, so an effect destroyed elsewhere can be recognised and dropped
    // later. It is built on first use and lasts for the whole process.
    static std::map<std::string, std::vector<Platform::SceneObjectId>> s_Effects;
    return s_Effects;
}
} // namespace

// Starts an animation by name through the table that maps names to parameter values. A null reload
// module or animator is allowed, and an empty or unlisted name starts nothing.
void DramaAnimatorPlay(ModelReloadModule* reload, Platform::Animator* animator,
                       const std::map<std::string, int32_t>& table, const std::string& animationName)
{
    if (animationName.empty()) return;
    // Comes before the table lookup, so the reload module hears of the name even when the table
    // does not list it or no animator exists yet.
    if (reload != nullptr) reload->CheckModelReloading(animationName);
    const auto it = table.find(animationName);
    if (it == table.end() || animator == nullptr) return;
    // The parameter remembers what was started last, so asking for the same animation again does
    // not restart it.
    if (animator->GetInteger("AnimationParam") == it->second) return;
    animator->SetInteger("AnimationParam", it->second);
    // The stand-in animator has no transitions: the parameter's state starts by name.
    animator->Play(animationName, 0, 0.0f);
}

void InstallTownDramaWorld(bool headless)
{
    Drama::DramaWorld& w = Drama::DramaWorld::Instance();
    // Clears functions left from an earlier install. The headless flag has to be set after this,
    // or the reset would wipe it.
    w = {};
    w.headless = headless;
    // Reads the object from the map's wrapper itself, so unlike the two functions below it does
    // not need a role behind it.
    w.actorObject = [](int id) -> Platform::SceneObject*
    {
        ITownRoleEntity* e = BigMapRoot::Instance().GetRoleEntity(id);
        return e != nullptr ? e->EntityGo() : nullptr;
    };
    // The object that actorMove walks along its path.
    w.actorPlane = [](int id) -> Platform::SceneObject*
    {
        EntityRole* r = Role(id);
        return r != nullptr ? r->Model2dGo() : nullptr;
    };
    // The object whose animator the animator functions use, either its own or one below it.
    w.actorRotate = [](int id) -> Platform::SceneObject*
    {
        EntityRole* r = Role(id);
        return r != nullptr ? r->ModelRotateGo() : nullptr;
    };
    w.createActor = [](const std::string& uid, int id, Platform::Vector3 pos, Platform::Vector3 angle,
                       Drama::DramaWorld::ObjectCallback loaded)
    {
        ExportRoleData data;
        data.nRoleConfigId = id;
        data.strRoleUid = uid;
        data.roleDefaultPos = pos;
        data.roleDefaultAngle = angle;
        // The callback keeps its own copies of the id, the position and the loaded function, so it
        // does not depend on this call's locals.
        BigMapRoot::Instance().AddEntityNpc(data,
                                            [loaded, id, pos](Platform::SceneObject* go, const std::string&)
                                            {
                                                Drama::MarkStoryActor(id, pos);
                                                if (loaded) loaded(go);
                                            });
        // Marked here as well as in the callback, so the mark does not have to wait for the object
        // to load.
        Drama::MarkStoryActor(id, pos);
    };
    // Walks an actor to x, y in the given time along a path found by PathRoot. An unknown actor or
    // a missing engine ends the call before a path is looked for.
    w.actorMove = [](int id, float duration, float x, float y)
    {
        EntityRole* r = Role(id);
        Platform::SceneObject* plane = r != nullptr ? r->Model2dGo() : nullptr;
        Platform::Engine* engine = Platform::Engine::Current();
        if (plane == nullptr || engine == nullptr) return;
        const std::optional<PathNodeList> path =
            PathRoot::Instance().FindWay(plane->Position(), Platform::Vector3{x, y, 0.0f});
        // No path at all leaves the actor in place and unmarked, unlike the empty path below.
        if (!path)
        {
            Platform::Log::Warning("ActorMove FindPath Fail,ConfigId {0} ", id);
            return;
        }
        // Records the target before the walk begins, and does so for an empty path too.
        Drama::MarkStoryActor(id, Platform::Vector3{x, y, 0.0f});
        // An empty path is a found one: the target lies in the cell the actor stands on (a story's
        // half-step), so there is nowhere to walk.
        if (path->empty()) return;
        // The current position goes first so that the stretch to the first node is measured as
        // well.
        std::vector<Platform::Vector3> points{plane->Position()};
        for (const PathNode* node : *path)
            if (node != nullptr) points.push_back(node->scenePosV3);
        // Only the sum is used further on: it equals the duration for a path with length, give or
        // take rounding, and 0 when the length or the duration is unusable. If all nodes were
        // null, a single point remains, there are no times and the sum is again 0.
        const std::vector<float> times = BehaviourMath::SegmentTimes(points, duration);
        float total = 0.0f;
        for (float t : times)
            total += t;
        // A path of no length (or no time) puts the actor at the end at once.
        if (!(total > 0.0f))
        {
            plane->SetPosition(points.back());
            return;
        }
        // The start point was needed just for measuring; the tween gets the points still ahead of
        // the actor.
        points.erase(points.begin());
        // Linear easing keeps the pace even over the whole walk.
        engine->Tweens().Path(plane, points, total).SetEase(Platform::Ease::Linear);
    };
    w.animatorPlay = [](int id, const std::string& name)
    {
        EntityRole* r = Role(id);
        // An unknown actor passes null for both pointers, which DramaAnimatorPlay accepts.
        DramaAnimatorPlay(r != nullptr ? r->ReloadModule() : nullptr, AnimatorOf(id),
                          BigMapRoot::Instance().AnimationInfoValue().AnimationInfoMap, name);
    };
    w.animatorSpeed = [](int id, float speed)
    {
        if (Platform::Animator* a = AnimatorOf(id)) a->SetSpeed(speed);
    };
    w.animatorCurrent = [](int id) -> std::string
    {
        Platform::Animator* a = AnimatorOf(id);
        if (a == nullptr) return {};
        const std::vector<Platform::AnimationInfo> clips = a->GetCurrentClips(0);
        // Several clips can play at once on the layer; the first one's name stands for them, and
        // an empty name means nothing is playing.
        return clips.empty() ? std::string() : clips.front().name;
    };
    w.animatorProgress = [](int id)
    {
        Platform::Animator* a = AnimatorOf(id);
        // Without an animator this gives 0, the same value as an animation that has just begun.
        return a != nullptr ? a->CurrentState().normalizedTime : 0.0f;
    };
    w.clipLength = [](int id, const std::string& name)
    {
        Platform::Animator* a = AnimatorOf(id);
        if (a == nullptr) return 0.0f;
        // The name must match exactly. A result of 0 means that the actor, its animator or the
        // clip was not found.
        for (const Platform::AnimationInfo& clip : a->Clips())
            if (clip.name == name) return clip.duration;
        return 0.0f;
    };
    w.findObject = [](const std::string& name) -> Platform::SceneObject*
    {
        Platform::Engine* engine = Platform::Engine::Current();
        // An empty name is turned away before the engine is asked to search.
        return engine != nullptr && !name.empty() ? engine->Find(name) : nullptr;
    };
    w.createEffect = [](const std::string& name, Platform::Vector3 position, Drama::DramaWorld::ObjectCallback loaded)
    {
        Platform::Engine* engine = Platform::Engine::Current();
        const std::string recipe = AssetUtility::GetSceneEffectPrefab(name);
        // Returns before an object is made, and in that case the loaded callback is not called.
        if (engine == nullptr || recipe.empty()) return;
        Platform::SceneObject* effect = engine->CreateObject("Effect|" + name);
        // the particles are the effect's own recipe; the object's name is not its path
        effect->AddComponent<Platform::ParticleSystem>()->SetRecipeName(recipe);
        effect->SetPosition(position);
        // Stored under the plain name, not the prefixed object name, because findEffects is asked
        // for the plain one.
        Effects()[name].push_back(effect->Id());
        // Called before createEffect returns, once the effect has its recipe and position and is
        // in the map.
        if (loaded) loaded(effect);
    };
    w.findEffects = [](const std::string& name)
    {
        std::vector<Platform::SceneObject*> found;
        Platform::Engine* engine = Platform::Engine::Current();
        auto it = Effects().find(name);
        if (engine == nullptr || it == Effects().end()) return found;
        // Drops the ids of destroyed effects first, so the loop below adds no null: of three
        // effects with one destroyed, two are returned and two ids stay in the map.
        std::erase_if(it->second, [engine](Platform::SceneObjectId id) { return engine->Resolve(id) == nullptr; });
        for (Platform::SceneObjectId id : it->second)
            found.push_back(engine->Resolve(id));
        return found;
    };
    // Plays one effect per name at the object's position. These effects are not put into the
    // shared map, so findEffects does not return them; a timer removes each one.
    w.playFurnitureEffect = [](Platform::SceneObject* at, const std::vector<std::string>& names, float lifetime)
    {
        Platform::Engine* engine = Platform::Engine::Current();
        if (engine == nullptr || at == nullptr) return;
        for (const std::string& name : names)
        {
            const std::string recipe = name.empty() ? std::string() : AssetUtility::GetSceneEffectPrefab(name);
            // A name that is empty or has no recipe is skipped, and the remaining names still
            // play.
            if (recipe.empty()) continue;
            Platform::SceneObject* effect = engine->CreateObject("Effect|" + name);
            effect->AddComponent<Platform::ParticleSystem>()->SetRecipeName(recipe);
            effect->SetPosition(at->Position());
            // The born and die effects go by themselves once played.
            TimerMgr::SetTimeout(
                [id = effect->Id()]
                {
                    // Engine and effect are looked up again when the timer fires, since either may
                    // be gone by then; the timer holds just the id.
                    Platform::Engine* e = Platform::Engine::Current();
                    if (Platform::SceneObject* o = e != nullptr ? e->Resolve(id) : nullptr) e->Destroy(o);
                },
                lifetime);
        }
    };
    w.playSound = [](const std::string& clip)
    {
        Platform::SoundComponent* sound = Framework::HasSound();
        const std::string asset = AssetUtility::GetSoundAsset(clip);
        if (sound == nullptr || asset.empty()) return false;
        // True only when the sound component gave a non-zero result. A missing component or an
        // empty asset path also counts as not played.
        return sound->PlaySound(asset, "Sound") != 0;
    };
    w.furnitureComplete = [](int id)
    {
        FurnitureCombinationControl* c = Combination(id);
        // Furniture that is unknown or has no combination control counts as not complete.
        return c != nullptr && c->FurnitureComplete();
    };
    w.loadFurnitureComplete = [](int id, std::function<void()> done)
    {
        // The callback is handed on only when a control exists; for other ids it is dropped
        // without being called.
        if (FurnitureCombinationControl* c = Combination(id)) c->LoadCompleteFurniture(std::move(done));
    };
    // The kind is cast without a check, so the caller must pass a number that is a value of
    // eFurnitureType.
    w.setGridObstacle = [](int id, int kind, bool obstacle)
    { PathRoot::Instance().SetGridObstacleState(id, static_cast<eFurnitureType>(kind), obstacle); };
    w.furnitureGroup = [](int roomType)
    {
        std::vector<Platform::SceneObject*> out;
        for (ITownEntity* e : BigMapRoot::Instance().GetFurnitureByRoomType(roomType))
            if (e != nullptr && e->EntityGo() != nullptr) out.push_back(e->EntityGo());
        return out;
    };
    w.furnitureRow = [](int id) -> std::optional<Drama::DramaWorld::FurnitureRow>
    {
        const DRFurnituregroup* row = DataTableUtility::GetDRFurnitureById(id);
        // An empty optional tells an unknown id apart from a row whose fields happen to be empty.
        if (row == nullptr) return std::nullopt;
        // The values are passed by position, so their order has to match FurnitureRow.
        return Drama::DramaWorld::FurnitureRow{row->Loop(), row->ResBornEffectName(), row->ResDieEffectName(),
                                               row->Born(), row->Death()};
    };
    w.furniturePicture = [](int id)
    {
        for (const MapFurnitureData& f : BigMapRoot::Instance().MapInfoData().FurnitureDatas)
        {
            // The first entry with this id decides; later ones are not looked at.
            if (f.FurnitureItemId != id) continue;
            // The normal prefab is preferred, then the other prefab, and the furniture's name
            // serves when both are empty.
            const std::string& look = !f.FurnitureNormalPrefab.empty()  ? f.FurnitureNormalPrefab
                                      : !f.FurnitureOtherPrefab.empty() ? f.FurnitureOtherPrefab
                                                                        : f.FurnitureName;
            // the look's template draws as the picture beside it
            std::string path = AssetUtility::GetMapFurniturePrefab(look);
            // Swaps just the ending, so a template called chair becomes chair.png in the same
            // folder. A path with another ending is returned unchanged.
            if (path.ends_with(AssetUtility::TemplateExtension))
                path.replace(path.size() - AssetUtility::TemplateExtension.size(), std::string::npos, ".png");
            return path;
        }
        return std::string{};
    };
    w.skinIds = [](int id)
    {
        std::vector<int> ids;
        // No skin data for the id gives an empty list; otherwise the ids keep the order of the
        // rows.
        if (const std::vector<const DRMapskin*>* rows = DramaHelper::GetDramaSkinData(id))
            for (const DRMapskin* r : *rows)
                if (r != nullptr) ids.push_back(r->Id());
        return ids;
    };
    // Asks the player for a skin. The result says that a request was made, not that an answer has
    // come: the answer arrives later through confirm, and false means confirm will not be called.
    w.openSkinPanel = [](int id, std::function<void(int, int, int)> confirm, std::function<void(int, int, int)> preview)
    {
        UGUIComponent* ui = Framework::HasUGUI();
        if (ui == nullptr) return false;
        // One answer: the panel's confirm, or the first skin when the panel never opens (the
        // play is paused for it and nothing else would resume it).
        auto answered = std::make_shared<bool>(false);
        // The panel and the timer each hold a copy of this function, so the flag is shared through
        // a pointer and whichever answers first wins.
        auto once = [answered, confirm](int f, int index, int skin)
        {
            // The flag is set before confirm runs, so a confirm that leads back here is ignored as
            // well.
            if (*answered) return;
            *answered = true;
            if (confirm) confirm(f, index, skin);
        };
        auto show = [id, once, preview]
        {
            UGUIComponent* u = Framework::HasUGUI();
            auto* panel =
                u != nullptr ? u->GetUIPresenter<FurnitureChangeUIPresenter>(UIName::FurnitureChangeUI) : nullptr;
            // The panel gets the guarded function and not confirm itself; preview goes in
            // unguarded because it may run many times before the choice.
            if (panel != nullptr) panel->Show(id, once, preview, nullptr, 0, false);
        };
        // An open panel is filled at once; otherwise show is passed along to run when the panel
        // has been opened.
        if (ui->IsOpenView(UIName::FurnitureChangeUI))
            show();
        else
            ui->OpenUI(UIName::FurnitureChangeUI, UIConfig::UILayer::UI, show);
        // The wait limits the opening and not the choice: if the panel is open when the timer
        // fires, nothing happens and the player may take as long as needed.
        TimerMgr::SetTimeout(
            [id, answered, once]
            {
                UGUIComponent* u = Framework::HasUGUI();
                if (*answered || (u != nullptr && u->IsOpenView(UIName::FurnitureChangeUI))) return;
                Platform::Log::Error("Cutscene: the skin panel of furniture {0} did not open; the first skin is taken",
                                     id);
                const std::vector<const DRMapskin*>* rows = DramaHelper::GetDramaSkinData(id);
                // Takes the first skin of the list, or -1 when the furniture has no rows or the
                // first is null. Confirm therefore has to cope with -1.
                const int first =
                    rows != nullptr && !rows->empty() && rows->front() != nullptr ? rows->front()->Id() : -1;
                // Goes through the same guard, so a panel that opens and answers after this has no
                // further effect.
                once(id, 0, first);
            },
            SkinPanelWait);
        return true;
    };
    // Runs last, when the functions above are all in place.
    Drama::DramaWorld::RegisterSeams();
}

void InstallCutscene(bool headless, const std::filesystem::path& dataFolder, bool developerMode)
{
    // Behaviours, panels and folders are registered before the screens and the world are
    // installed.
    Drama::BehaviorRegistry& registry = Drama::BehaviorRegistry::Instance();
    Drama::RegisterDramaBehaviors(registry);
    RegisterDramaPanels();
    DramaPreviewUIPresenter::Register();
    DramaPreviewUIPresenter::SetFolder(dataFolder, developerMode);
    // The preview list and the preview presenter above get the same folder and mode, so both work
    // on the same data.
    DramaPreviewListComponent::SetFolder(dataFolder, developerMode);
    DramaScreens::Instance().Install(headless);
    InstallTownDramaWorld(headless);
    // Hands the town's helper a function to read cutscene scripts with, so the helper is given the
    // decoder instead of naming the codec itself.
    DramaHelper::SetPictureChangeDecoder(DecodePictureChange);
}

std::optional<FurniturePictureChange> DecodePictureChange(const std::vector<uint8_t>& script)
{
    // A view of the script's own bytes without a copy; the vector has to stay alive and unchanged
    // while the codec reads it.
    const std::string_view bytes(reinterpret_cast<const char*>(script.data()), script.size());
    const std::optional<Drama::FurniturePngChangeActionData> d = Drama::DramaDataCodec::FindFurniturePngChange(bytes);
    // An empty result means the codec found no picture change in the script.
    if (!d) return std::nullopt;
    // Passed by position, so the order has to match the fields of FurniturePictureChange.
    return FurniturePictureChange{d->FurnitureCommonAnimation, d->BornDir, d->BornSpeed, d->Width, d->Height};
}

} // namespace Orvik
