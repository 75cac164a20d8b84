/*
 * Carries out cutscene events as the timeline starts, ends, skips or stops them. Dialogue, chat
 * bubbles, the loading curtain and the item picture go through the cutscene helper, while music,
 * sound, particle effects and furniture go through the world's slots. An event with a missing
 * record or an unfilled slot does nothing. Bubbles and effects arrive through callbacks that may
 * run after their behaviour is gone, so these test a liveness token before touching any member.
 * Effects and tweened furniture are held by object id and looked up again at each use, since
 * something else may have destroyed them meanwhile.
 */
#include "cutscene/behaviour/EventBehaviors.h"

#include "cutscene/behaviour/DramaWorld.h"
#include "cutscene/runner/DramaHelper.h"
#include "cutscene/ui/ChatDlgUI.h"
#include "frame/core/Framework.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/LocalizationComponent.h"

#include <vector>

namespace Drama
{
namespace
{
DramaHelper& Helper()
{
    return DramaHelper::Instance();
}

DramaWorld& World()
{
    return DramaWorld::Instance();
}

// Gives null when no engine is running as well as when the engine finds no object for the id, so
// callers need a single test.
Platform::SceneObject* Resolve(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Platform::Engine::Current();
    return engine != nullptr ? engine->Resolve(id) : nullptr;
}

// Without a localization component the key itself is shown, so the bubble still has text.
std::string Localize(const std::string& key)
{
    return Orvik::Framework::HasLocalization() != nullptr ? Orvik::Framework::Localization().GetString(key) : key;
}

// Opens a dialogue from its record. The record belongs to the script, which outlives the
// pending action; the behaviour may not (its command ends while the player still reads).
void OpenDialogOf(const DialogTextEventData* data)
{
    if (data == nullptr) return;
    Helper().SetRunningTimeSpeed(1.0f);
    Helper().ShowNpcDialogUI(*data);
}

void SpriteTree(Platform::SceneObject* root, std::vector<Platform::SpriteRenderer*>& out)
{
    // A null root leaves the list as it was, so callers can pass a missing object and simply loop
    // over nothing.
    if (root == nullptr) return;
    root->GetComponentsInChildren(out, true);
}
} // namespace

// ---- dialogue ----
void DialogTextEventBehavior::Trigger()
{
    if (m_Record == nullptr) return;
    // With no dialogue up, the record opens at once. Otherwise the play pauses and the opening is
    // handed to the helper as an action, so the line being read is not replaced under the player.
    if (!Helper().HasDialog())
    {
        OpenDialog();
        return;
    }
    Helper().DramaRunPause();
    const DialogTextEventData* data = m_Record;
    // Captures the record pointer and not this, because the action can run after the behaviour has
    // been destroyed.
    Helper().SetDialogAction([data] { OpenDialogOf(data); });
}

void DialogTextEventBehavior::OpenDialog()
{
    OpenDialogOf(m_Record);
}

void DialogTextEventBehavior::Jump()
{
    Helper().HideNpcDialogUI();
}

void DialogTextEventBehavior::Stop()
{
    Helper().HideNpcDialogUI();
}

void DialogTextEndEventBehavior::Trigger()
{
    Helper().SetRunningTimeSpeed(1.0f);
    Helper().ClearDialogDataHistory();
    // Set before the branches, so the end is marked whichever way the dialogue closes below.
    Helper().SetIsEnd(true);
    // During a speed-up nobody is reading, so the dialogue is hidden and marked closed at once. At
    // normal speed an open dialogue pauses the play, and with none open only the flag is cleared.
    if (Helper().IsAddSpeed())
    {
        Helper().HideNpcDialogUI();
        Helper().SetDialogOpen(false);
    }
    else if (Helper().HasDialog())
        Helper().DramaRunPause(); // the screen resumes and closes after the last line
    else
        Helper().SetDialogOpen(false);
}

void DialogTextEndEventBehavior::End()
{
    Helper().SetRunningTimeSpeed(1.0f);
}

// A skip leaves no dialogue behind: the screen is hidden, its history is emptied and the end mark
// that Trigger sets is taken back.
void DialogTextEndEventBehavior::Jump()
{
    Helper().HideNpcDialogUI();
    Helper().ClearDialogDataHistory();
    Helper().SetIsEnd(false);
}

// ---- chat bubble ----
void ChatDlgActionBehavior::Trigger()
{
    if (m_Record == nullptr) return;
    // Cleared on each firing, because an earlier End leaves it set and the new bubble would then
    // be destroyed on arrival.
    m_Ended = false;
    // The token expires when the behaviour is destroyed, which lets the callback find out without
    // reading the behaviour itself.
    std::weak_ptr<char> alive = m_Alive;
    Helper().GetChatDlg(
        [this, alive](ChatDlgUI* bubble)
        {
            if (bubble == nullptr) return;
            // A bubble that arrives after its action has ended is dropped, not left on screen.
            if (alive.expired() || m_Ended)
            {
                bubble->Destroy();
                return;
            }
            chat = bubble;
            chat->SetData(m_Record->ActorUId, m_Record->ActorConfigId, m_Record->Pos.x, m_Record->Pos.y,
                          m_Record->HormOffset, m_Record->isLeft, Localize(m_Record->DialogLangId));
            chat->Show();
        });
}

void ChatDlgActionBehavior::UpdateTime(float, float)
{
    // The bubble is placed again on each update so that it keeps up with its actor. Until the
    // callback has delivered it there is nothing to move.
    if (chat != nullptr && chat->IsAlive()) chat->FollowPos(1.2f);
}

void ChatDlgActionBehavior::End()
{
    // Marks the action ended even if no bubble has come yet, so a late one is destroyed by the
    // callback. Dropping the pointer afterwards makes a second End harmless, which matters because
    // Stop, Jump and ReverseEnd all come here.
    m_Ended = true;
    if (chat != nullptr && chat->IsAlive()) chat->Hide(true);
    chat = nullptr;
}

// ---- loading ----
void DramaLoadingEventBehavior::Trigger()
{
    if (m_Record != nullptr) Helper().ShowDramaLoadingUI(*m_Record);
}

void DramaLoadingEventBehavior::Jump()
{
    Helper().CloseDramaLoadingUI();
}

// ---- music and sound ----
void StopBGMEventBehavior::Trigger()
{
    // An unfilled slot yields the null fallback, the same as a scene without that object, so one
    // test covers both.
    Platform::SceneObject* bgm = SEAM(World(), findObject).Or(nullptr, "Audio_BGM");
    if (bgm != nullptr) bgm->GetEngine().Destroy(bgm);
}

void PlaySoundEffectEventBehavior::Trigger()
{
    // Reset before the early return, so Played() tells of this firing and never of an earlier one.
    m_Played = false;
    if (m_Record == nullptr || m_Record->audioClip.empty()) return;
    // Played through the sound service: one clip per firing and no source left behind.
    m_Played = SEAM(World(), playSound).Ready() && World().playSound(m_Record->audioClip);
}

// ---- particle effects ----
void ParticleEffectPlayEventBehavior::Init(BehaviorDataBase& data)
{
    // The base goes first because the checks below read m_Record.
    RecordBehavior::Init(data);
    // Init runs again before every skip and speed-up; the effect is created once.
    if (m_Record == nullptr || m_Requested || !SEAM(World(), createEffect).Ready()) return;
    // Set before the request goes out, so a repeated Init while the effect is still loading does
    // not create a second one.
    m_Requested = true;
    std::weak_ptr<char> alive = m_Alive;
    World().createEffect(m_Record->EffectName, m_Record->EffectOffsetV3,
                         [this, alive](Platform::SceneObject* effect)
                         {
                             if (effect == nullptr) return;
                             if (alive.expired())
                             {
                                 // The behaviour is gone and nobody will trigger this effect, so
                                 // it is switched off without touching any member.
                                 effect->SetActive(false);
                                 return;
                             }
                             _effectGo = effect->Id();
                             // Loading and Trigger may come in either order. If the effect loads
                             // first it stays hidden until Trigger shows it; if Trigger came
                             // first, _bTrigger is already true and the effect appears on arrival.
                             effect->SetActive(_bTrigger);
                         });
}

void ParticleEffectPlayEventBehavior::Trigger()
{
    _bTrigger = true;
    if (Platform::SceneObject* effect = Resolve(_effectGo)) effect->SetActive(true);
}

void ParticleEffectPlayEventBehavior::Stop()
{
    // A stop event of the same name may have destroyed the effect already; the id then resolves to
    // null and nothing is destroyed twice.
    if (Platform::SceneObject* effect = Resolve(_effectGo)) effect->GetEngine().Destroy(effect);
    _effectGo = {};
}

// Stopping takes two steps: the instances are hidden when the event fires and destroyed when it
// ends or is skipped.
void ParticleEffectStopEventBehavior::Trigger()
{
    if (m_Record == nullptr || !SEAM(World(), findEffects).Ready()) return;
    for (Platform::SceneObject* effect : World().findEffects(m_Record->EffectName))
        if (effect != nullptr) effect->SetActive(false);
}

void ParticleEffectStopEventBehavior::End()
{
    if (m_Record == nullptr || !SEAM(World(), findEffects).Ready()) return;
    // Every instance of the name goes, not only the first.
    for (Platform::SceneObject* effect : World().findEffects(m_Record->EffectName))
        if (effect != nullptr) effect->GetEngine().Destroy(effect);
}

// ---- item picture ----
void GiveItemEventBehavior::Trigger()
{
    if (m_Record == nullptr) return;
    // The play is held while the player looks at the picture. Stop closes the picture but does not
    // itself resume the play.
    Helper().DramaRunPause();
    Helper().OpenPictureUI(*m_Record);
}

void GiveItemEventBehavior::Stop()
{
    Helper().ClosePictureUI();
}

// ---- room unlock ----
void RoomUnlockEventBehavior::Trigger()
{
    if (m_Record == nullptr || !SEAM(World(), furnitureGroup).Ready()) return;
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) return;
    const float time = m_Record->AnimationTime;
    for (Platform::SceneObject* furniture : World().furnitureGroup(m_Record->UnlockType))
    {
        std::vector<Platform::MeshRenderer*> meshes;
        if (furniture != nullptr) furniture->GetComponentsInChildren(meshes, true);
        for (Platform::MeshRenderer* mesh : meshes)
        {
            // Written as a negation so that a NaN time takes the immediate path too, along with
            // zero and negative ones.
            if (!(time > 0.0f))
            {
                mesh->SetMaterialFloat("_FillPhase", 0.0f);
                continue;
            }
            // The tween outlives this call, so it keeps the id and looks the renderer up at every
            // step; if the furniture has gone, the step does nothing.
            const Platform::SceneObjectId id = mesh->Object()->Id();
            // With a time of 2, _FillPhase runs from 0.5 to 0 over two seconds, while the sprites
            // below go from half grey to white over the same span.
            engine->Tweens().Float(0.5f, 0.0f, time,
                                   [engine, id](float v)
                                   {
                                       Platform::SceneObject* o = engine->Resolve(id);
                                       auto* m = o != nullptr ? o->GetComponent<Platform::MeshRenderer>() : nullptr;
                                       if (m != nullptr) m->SetMaterialFloat("_FillPhase", v);
                                   });
        }
        std::vector<Platform::SpriteRenderer*> sprites;
        SpriteTree(furniture, sprites);
        for (Platform::SpriteRenderer* sprite : sprites)
        {
            if (!(time > 0.0f))
            {
                sprite->SetColor(Platform::Color::White()); // no time: the end state at once
                continue;
            }
            const Platform::SceneObjectId id = sprite->Object()->Id();
            engine->Tweens().Float(0.5f, 1.0f, time,
                                   [engine, id](float v)
                                   {
                                       Platform::SceneObject* o = engine->Resolve(id);
                                       auto* s = o != nullptr ? o->GetComponent<Platform::SpriteRenderer>() : nullptr;
                                       // The same value goes to red, green and blue with alpha
                                       // fixed at 1, so 0.5 gives a mid grey tint and 1 gives
                                       // plain white. Any tint or transparency the sprite had
                                       // before is replaced.
                                       if (s != nullptr) s->SetColor({v, v, v, 1.0f});
                                   });
        }
    }
}

// Writes the values the tweens end on, fill 0 and white, so a skipped unlock looks like one that
// has played through.
void RoomUnlockEventBehavior::Jump()
{
    if (m_Record == nullptr || !SEAM(World(), furnitureGroup).Ready()) return;
    for (Platform::SceneObject* furniture : World().furnitureGroup(m_Record->UnlockType))
    {
        std::vector<Platform::MeshRenderer*> meshes;
        if (furniture != nullptr) furniture->GetComponentsInChildren(meshes, true);
        for (Platform::MeshRenderer* mesh : meshes)
            mesh->SetMaterialFloat("_FillPhase", 0.0f);
        std::vector<Platform::SpriteRenderer*> sprites;
        SpriteTree(furniture, sprites);
        for (Platform::SpriteRenderer* sprite : sprites)
            sprite->SetColor(Platform::Color::White());
    }
}

// ---- sprite change ----
void SpriteChangeEventBehavior::Trigger()
{
    if (m_Record == nullptr) return;
    // No map item can be looked up by name and there is no picker: pausing here would hold
    // the cutscene until a skip, so the play goes on.
    std::vector<std::string> parts;
    size_t start = 0;
    const std::string& id = m_Record->MapItemName;
    // Splits on the bar and keeps empty pieces: "a|b||d" gives four parts, the third empty, and an
    // empty name gives one empty part.
    for (;;)
    {
        const size_t at = id.find('|', start);
        parts.push_back(id.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // Only a name of exactly four parts is reported by its last part, so "a|b|c|d" logs "d"; "a|b"
    // is logged whole.
    if (parts.size() == 4)
        Platform::Log::Error("EntityGameObject is null,{0}", parts[3]);
    else
        Platform::Log::Error("FindMapItemById id error,{0}", id);
}

} // namespace Drama
