// The cutscene's furniture behaviours. Sections, in order (search for the first name):
// the shared helpers (anonymous namespace), FurnitureSpineBehaviorBase, FurnitureSpineEventBehavior,
// FurnitureSpineChangeActionBehavior (a style chosen in the story), FurnitureSpineActionBehavior,
// FurnitureFadeActionBehavior, FurnitureCommonAnimationActionBehavior,
// FurniturePngChangeActionBehavior, FurnitureCommonBornBehavior.
#include "cutscene/behaviour/FurnitureBehaviors.h"

#include "cutscene/behaviour/BehaviourMath.h"
#include "cutscene/behaviour/DramaWorld.h"
#include "cutscene/runner/DramaHelper.h"
#include "frame/timer/TimerMgr.h"
#include "platform/core/Log.h"
#include "platform/core/SeamAudit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "town/furniture/AnimationCommonUtil.h"

#include <algorithm>
#include <charconv>

namespace Drama
{
namespace
{
// Both values do double duty: they are the spine types that SpineAnimationPlay switches on, and
// the kind that Obstacle passes on to the path grid.
constexpr int FurnitureBorn = 1;
constexpr int FurnitureDie = 2;
constexpr float EffectLifetime = 3.0f;
// Dissolve turns this rate into a tween length: 1 / 0.3 gives about 3.33 seconds from fully
// visible to gone.
constexpr float DissolveSpeed = 0.3f; // per second
constexpr std::string_view ClipValue = "_ClipValue";
constexpr int HideLayer = 25;

DramaWorld& World()
{
    return DramaWorld::Instance();
}

Platform::Engine* Eng()
{
    return Platform::Engine::Current();
}

// Callbacks that run after the current call hold a SceneObjectId and come back through here,
// because a raw pointer could outlive its object by then. The result may be null, so each use has
// to allow for that.
Platform::SceneObject* Resolve(Platform::SceneObjectId id)
{
    Platform::Engine* engine = Eng();
    return engine != nullptr ? engine->Resolve(id) : nullptr;
}

Platform::SceneObject* Furniture(int id)
{
    return DramaHelper::GetFurnitureGoById(id);
}

Platform::SceneObject* Child(int id, const char* name)
{
    return DramaHelper::FindChildByName(Furniture(id), name);
}

bool Complete(int id)
{
    // Without a town to ask, a furniture whose object exists counts as loaded.
    return SEAM(World(), furnitureComplete).OrElse([&] { return Furniture(id) != nullptr; }, id);
}

// Runs then at once, inside this call, when the furniture is already loaded; otherwise it is
// handed to the loader and runs later. A caller must therefore have its own state ready before
// calling. The alive token guards the late path: callers pass closures that hold this, and an
// expired token means that the behaviour is gone and the closure must not run.
void WhenComplete(int id, std::weak_ptr<char> alive, std::function<void()> then)
{
    if (Complete(id))
    {
        then();
        return;
    }
    if (!SEAM(World(), loadFurnitureComplete).Ready()) return; // never loads: never plays
    World().loadFurnitureComplete(id,
                                  [alive, then = std::move(then)]
                                  {
                                      if (!alive.expired()) then();
                                  });
}

// Acts only on a change of state, and accepts null so that callers can pass the result of a child
// lookup directly.
void Show(Platform::SceneObject* o)
{
    if (o != nullptr && !o->ActiveSelf()) o->SetActive(true);
}

void Hide(Platform::SceneObject* o)
{
    if (o != nullptr && o->ActiveSelf()) o->SetActive(false);
}

// Collects the skeletons under root, leaving out those whose object bears the name reserved for
// spines that must not be played. A null root gives an empty list, which callers treat as nothing
// to play.
std::vector<Platform::SkeletonAnimation*> Skeletons(Platform::SceneObject* root, bool includeInactive)
{
    std::vector<Platform::SkeletonAnimation*> all;
    std::vector<Platform::SkeletonAnimation*> out;
    if (root == nullptr) return out;
    root->GetComponentsInChildren(all, includeInactive);
    for (Platform::SkeletonAnimation* s : all)
        if (s->Object()->Name() != DramaDefine::StrNoPlayAnimationSpine) out.push_back(s);
    return out;
}

std::vector<Platform::SpriteRenderer*> Sprites(Platform::SceneObject* root, bool includeInactive)
{
    std::vector<Platform::SpriteRenderer*> out;
    if (root != nullptr) root->GetComponentsInChildren(out, includeInactive);
    return out;
}

std::vector<Platform::MeshRenderer*> Meshes(Platform::SceneObject* root, bool includeInactive)
{
    std::vector<Platform::MeshRenderer*> out;
    if (root != nullptr) root->GetComponentsInChildren(out, includeInactive);
    return out;
}

template <class R> std::vector<Platform::SceneObjectId> IdsOf(const std::vector<R*>& renderers)
{
    std::vector<Platform::SceneObjectId> ids;
    for (R* r : renderers)
        ids.push_back(r->Object()->Id());
    return ids;
}

// Resolves each id again on every call, so a mesh destroyed in the middle of a fade is skipped
// while the others carry on.
void SetClip(const std::vector<Platform::SceneObjectId>& meshes, float value)
{
    for (Platform::SceneObjectId id : meshes)
        if (Platform::SceneObject* o = Resolve(id))
            if (auto* m = o->GetComponent<Platform::MeshRenderer>()) m->SetMaterialFloat(ClipValue, value);
}

// A freshly started skeleton hides on the hide layer until its first pose is in.
void HideOnLayerBriefly(Platform::SceneObject* o)
{
    o->SetLayerRecursively(HideLayer);
    // The earlier layer is not remembered: after 0.1 seconds the whole subtree is on layer 0,
    // whatever it was on before. Holding the id lets the object disappear in the meantime.
    const Platform::SceneObjectId id = o->Id();
    Drama::DramaHelper::DelayAction(
        [id]
        {
            if (Platform::SceneObject* again = Resolve(id)) again->SetLayerRecursively(0);
        },
        0.1f);
}

void Start(Platform::SkeletonAnimation* s, std::string_view name, bool loop, float speed)
{
    // A skeleton may have been disabled by an earlier freeze or a finished drop, and a disabled
    // one would not advance through the new animation.
    if (!s->Enabled()) s->SetEnabled(true);
    // The time scale stays on the skeleton, so an animation set later without Start, such as the
    // static pose after a birth, keeps running at this speed.
    s->SetTimeScale(speed);
    s->SetAnimation(0, name, loop);
}

// Freezes the skeleton's pose on the next frame (a static look that does not loop).
void FreezeNextFrame(Platform::SkeletonAnimation* s)
{
    // The delay lets the animation that was just set reach its pose before the skeleton stops.
    // Another Start on the same skeleton before the next frame would be frozen as well, so this
    // belongs after the last animation change.
    const Platform::SceneObjectId id = s->Object()->Id();
    Orvik::TimerMgr::NextFrame(
        [id]
        {
            Platform::SceneObject* o = Resolve(id);
            if (auto* skeleton = o != nullptr ? o->GetComponent<Platform::SkeletonAnimation>() : nullptr)
                skeleton->SetEnabled(false);
        });
}

// Runs once when the skeleton's current entry completes, then removes itself.
void OnceComplete(Platform::SkeletonAnimation* s, std::function<void(Platform::SkeletonAnimation&)> then)
{
    // The handler's number is known only once AddCompleteHandler returns, yet the closure needs it
    // to remove itself. The shared integer is captured first and filled in by the assignment that
    // follows.
    auto handler = std::make_shared<int>(0);
    const Platform::SceneObjectId id = s->Object()->Id();
    *handler = s->AddCompleteHandler(
        [handler, id, then = std::move(then)](Platform::TrackEntry&)
        {
            Platform::SceneObject* o = Resolve(id);
            auto* skeleton = o != nullptr ? o->GetComponent<Platform::SkeletonAnimation>() : nullptr;
            if (skeleton == nullptr) return;
            skeleton->RemoveHandler(*handler);
            then(*skeleton);
        });
}

// Without table access or a row for this id the answer is false, so callers then play the static
// pose once and freeze it. Only a loop cell of exactly 1 means looping.
bool LoopOf(int id)
{
    if (!SEAM(World(), furnitureRow).Ready()) return false;
    const std::optional<DramaWorld::FurnitureRow> row = World().furnitureRow(id);
    return row && row->loop == 1;
}

// An empty cell or one that reads as an integer names no effect.
std::vector<std::string> GetEffectNameArray(const std::string& effect)
{
    std::vector<std::string> names;
    if (effect.empty()) return names;
    // The whole text has to parse as a number to be discarded: "12" or "-1" yields no names, while
    // "12a" stops the parse before the end and is kept as a name.
    int n = 0;
    const auto [end, ec] = std::from_chars(effect.data(), effect.data() + effect.size(), n);
    if (ec == std::errc{} && end == effect.data() + effect.size()) return names;
    size_t start = 0;
    // Splits on the bar and keeps empty parts: "a|b" gives a and b, and "a||b" gives a, an empty
    // name and b. The last part is added before the loop ends, so text without a bar gives one
    // name.
    for (;;)
    {
        const size_t at = effect.find('|', start);
        names.push_back(effect.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return names;
}

// Reads the birth or death cell of the furniture's row and plays its effects at the given object.
// A missing object, row or world hook means no effect; the look itself does not depend on this.
void PlayEffects(int id, Platform::SceneObject* at, bool born)
{
    if (at == nullptr || !SEAM(World(), furnitureRow).Ready() || !SEAM(World(), playFurnitureEffect).Ready()) return;
    const std::optional<DramaWorld::FurnitureRow> row = World().furnitureRow(id);
    if (!row) return;
    const std::vector<std::string> names = GetEffectNameArray(born ? row->bornEffects : row->dieEffects);
    if (!names.empty()) World().playFurnitureEffect(at, names, EffectLifetime);
}

void Obstacle(int id, int kind, bool obstacle)
{
    SEAM(World(), setGridObstacle)(id, kind, obstacle);
}

// The colour is written as plain white with the given alpha, so a tint the sprite had is replaced.
// The clamp keeps tween or progress values outside 0..1 from reaching the renderer.
void SetSpriteAlpha(Platform::SpriteRenderer* s, float alpha)
{
    s->SetColor({1.0f, 1.0f, 1.0f, std::clamp(alpha, 0.0f, 1.0f)});
}

// The broken look's pictures fade out while the new look is born, then it goes.
void Dissolve(Platform::SceneObject* piece)
{
    Platform::Engine* engine = Eng();
    if (piece == nullptr || engine == nullptr) return;
    // The caller may have hidden this piece just before, and the searches below skip inactive
    // children, so it has to be active before its renderers are gathered.
    piece->SetActive(true);
    std::vector<Platform::SceneObjectId> ids;
    for (Platform::SpriteRenderer* s : Sprites(piece, false))
        ids.push_back(s->Object()->Id());
    const std::vector<Platform::SceneObjectId> meshes = IdsOf(Meshes(piece, false));
    const Platform::SceneObjectId pieceId = piece->Id();
    // One tween drives both kinds of renderer in opposite directions: at v = 0.25 the meshes have
    // a clip value of 0.25 and the sprites an alpha of 0.75. The closures keep ids because the
    // tween runs on for seconds after this call returns.
    engine->Tweens()
        .Float(0.0f, 1.0f, 1.0f / DissolveSpeed,
               [ids, meshes](float v)
               {
                   SetClip(meshes, v);
                   for (Platform::SceneObjectId id : ids)
                       if (Platform::SceneObject* o = Resolve(id))
                           if (auto* s = o->GetComponent<Platform::SpriteRenderer>()) SetSpriteAlpha(s, 1.0f - v);
               })
        .SetEase(Platform::Ease::Linear)
        .OnComplete(
            [pieceId]
            {
                if (Platform::SceneObject* p = Resolve(pieceId)) p->SetActive(false);
            });
}

// Puts the normal look into the chosen skin before its birth plays. A skin of -1 means that none
// was chosen and leaves everything as it is.
void SkinStep(Platform::SceneObject* normal, int skin, bool loop)
{
    if (normal == nullptr || skin == -1) return;
    std::vector<Platform::SkeletonAnimation*> list;
    // Two layouts are handled. If the look has a node for this skin, that node is shown alone and
    // only its skeletons are used; otherwise every skeleton of the look takes part, and the skin
    // is told apart by its name inside the skeleton.
    if (Platform::SceneObject* node = normal->Find("Root/NodeRoot/Skin" + std::to_string(skin)))
    {
        // The siblings are switched off only once the wanted node is known to exist, so a skin
        // number without a node cannot blank the furniture. The wanted node is switched off here
        // too and comes back on right after.
        for (int n = 1; n <= 3; ++n)
            if (Platform::SceneObject* other = normal->Find("Root/NodeRoot/Skin" + std::to_string(n)))
                other->SetActive(false);
        node->SetActive(true);
        list = Skeletons(node, true);
    }
    else
        list = Skeletons(normal, true);
    for (Platform::SkeletonAnimation* s : list)
    {
        // Only a skeleton that already names an initial skin gets the number as its new name, for
        // example "2"; one without a named skin keeps its setup.
        if (!s->InitialSkinName().empty()) s->SetInitialSkinName(std::to_string(skin));
        if (s->HasAnimation(DramaDefine::StrNormalStatic)) s->SetAnimation(0, DramaDefine::StrNormalStatic, loop);
    }
}
} // namespace

// ==== types 25 and 26 ====
void FurnitureSpineBehaviorBase::Prepare(int furnitureId, int spineType, float breakTime)
{
    m_FurnitureId = furnitureId;
    m_SpineType = spineType;
    m_BreakTime = breakTime;
    // Must come before WhenComplete, which may run FunctionInit at once: PlayForState then sees
    // Initial and plays nothing. If loading takes longer, a Trigger or Jump overwrites this value,
    // and the late FunctionInit plays what was asked for.
    _curState = eDramaState::Initial;
    WhenComplete(furnitureId, m_Alive, [this] { FunctionInit(); });
}

// Runs once the furniture is loaded. It hides the extra pieces that belong to a change in
// progress, then lets the derived class catch up with a state that arrived during loading.
void FurnitureSpineBehaviorBase::FunctionInit()
{
    Hide(Child(m_FurnitureId, DramaDefine::StrBreakBk.data()));
    Hide(Child(m_FurnitureId, "Break_Other"));
    Hide(Child(m_FurnitureId, "Normal_Sprite"));
    PlayForState();
}

// Puts the furniture into the look that the spine type asks for. The types are 0 hide both looks,
// 1 birth, 2 death, 3 normal at rest, 4 broken at rest, 5 broken piece dropping and 6 broken
// pictures fading; other values change nothing. Speed is 1 for a normal play and 3 when the story
// is skipped or sped up.
void FurnitureSpineBehaviorBase::SpineAnimationPlay(float speed)
{
    const int id = m_FurnitureId;
    Platform::SceneObject* normal = Child(id, "Normal");
    Platform::SceneObject* broken = Child(id, "Break");
    Platform::SceneObject* other = Child(id, "Break_Other");
    Platform::SceneObject* bk = Child(id, DramaDefine::StrBreakBk.data());
    const bool loop = LoopOf(id);
    const bool both = id == 9; // this piece keeps its other look visible
    switch (m_SpineType)
    {
    case 0:
        if (normal != nullptr) normal->SetActive(false);
        if (broken != nullptr) broken->SetActive(false);
        break;
    case 3:
        Show(normal);
        Hide(broken);
        // Gathered after Show, because the search leaves out inactive objects; the same order
        // matters in the cases below.
        for (Platform::SkeletonAnimation* s : Skeletons(normal, false))
        {
            Start(s, DramaDefine::StrNormalStatic, loop, speed);
            // A looping piece has to stay enabled to keep moving; one that does not loop needs
            // only its pose.
            if (!loop) FreezeNextFrame(s);
        }
        break;
    case 4:
        Show(broken);
        Hide(normal);
        for (Platform::SkeletonAnimation* s : Skeletons(broken, false))
        {
            Start(s, DramaDefine::StrBreakStatic, false, speed);
            FreezeNextFrame(s);
        }
        break;
    case 5:
        Show(broken);
        Hide(normal);
        for (Platform::SkeletonAnimation* s : Skeletons(broken, false))
        {
            s->Object()->SetActive(true);
            Start(s, DramaDefine::StrBreakDrop, false, speed);
            // The skeleton is disabled, not hidden, so the piece stays visible in the last pose of
            // its fall.
            OnceComplete(s, [](Platform::SkeletonAnimation& done) { done.SetEnabled(false); });
        }
        break;
    case 6:
    {
        Show(broken);
        Platform::Engine* engine = Eng();
        for (Platform::SpriteRenderer* s : Sprites(broken, false))
        {
            // Written as a negated comparison so that a break time of zero, a negative one and NaN
            // all take the immediate path.
            if (engine == nullptr || !(m_BreakTime > 0.0f))
            {
                SetSpriteAlpha(s, 0.0f); // no time: faded at once
                continue;
            }
            const Platform::SceneObjectId sid = s->Object()->Id();
            // Starts from the sprite's present alpha, so a picture already at 0.4 fades from 0.4
            // to 0 and does not flash to full first. Speed has no influence here; the length is
            // always the record's break time.
            const float from = s->GetColor().a;
            engine->Tweens().Float(from, 0.0f, m_BreakTime,
                                   [sid](float a)
                                   {
                                       Platform::SceneObject* o = Resolve(sid);
                                       if (auto* r =
                                               o != nullptr ? o->GetComponent<Platform::SpriteRenderer>() : nullptr)
                                           SetSpriteAlpha(r, a);
                                   });
        }
        break;
    }
    case FurnitureDie:
    {
        Show(broken);
        Show(other);
        if (!both) Hide(normal);
        const std::vector<Platform::SkeletonAnimation*> list = Skeletons(broken, false);
        // Without a skeleton there is no death to play, and the effects and the grid are left
        // alone too.
        if (list.empty()) break;
        for (Platform::SkeletonAnimation* s : list)
        {
            Show(s->Object());
            Start(s, DramaDefine::StrBreaklDie, false, speed);
            // Each skeleton hides its own object when its death ends, so pieces with clips of
            // different lengths vanish one by one.
            OnceComplete(s, [](Platform::SkeletonAnimation& done) { done.Object()->SetActive(false); });
        }
        // The effects hang on the parent of the look, not on the look itself, whose pieces are
        // hidden when their animation ends.
        PlayEffects(id, broken != nullptr ? broken->Parent() : nullptr, false);
        Obstacle(id, FurnitureDie, false);
        break;
    }
    case FurnitureBorn:
    {
        Show(normal);
        Show(other);
        if (!both) Hide(broken);
        // A style change dissolves the background piece, and one particular furniture dissolves
        // its broken look in ordinary events; for others nothing dissolves. The broken look may
        // have been hidden just above, which is fine because Dissolve activates the piece again.
        Platform::SceneObject* dissolving = IsChange() ? bk : (id == DramaDefine::WDFurnitureId ? broken : nullptr);
        Show(bk);
        // Has to precede the search for skeletons below: it decides which skin node is active, and
        // only active skeletons are born.
        if (IsChange()) SkinStep(normal, _skinId, loop);
        const std::vector<Platform::SkeletonAnimation*> list = Skeletons(normal, false);
        if (list.empty()) break;
        // The completion callbacks fire long after this call, so they carry ids. A default id
        // stands for a piece this furniture does not have.
        const Platform::SceneObjectId bkId = bk != nullptr ? bk->Id() : Platform::SceneObjectId{};
        const Platform::SceneObjectId otherId = other != nullptr ? other->Id() : Platform::SceneObjectId{};
        for (size_t i = 0; i < list.size(); ++i)
        {
            Platform::SkeletonAnimation* s = list[i];
            Show(s->Object());
            HideOnLayerBriefly(s->Object());
            // A skin without a birth clip stays in the static pose that SkinStep gave it.
            if (IsChange() && !s->HasAnimation(DramaDefine::StrNormalBorn)) continue;
            Start(s, DramaDefine::StrNormalBorn, false, speed);
            // Only the callback of the last skeleton in the list hides the background, and only
            // for an event; in a style change Dissolve hides that piece when its fade ends.
            const bool last = i + 1 == list.size();
            const bool event = !IsChange();
            OnceComplete(s,
                         [otherId, bkId, loop, last, event](Platform::SkeletonAnimation& done)
                         {
                             Hide(Resolve(otherId));
                             // The birth clip plays once, so the resting pose has to be set by
                             // hand when it ends, and is then frozen unless the table says it
                             // loops.
                             done.SetAnimation(0, DramaDefine::StrNormalStatic, loop);
                             if (!loop) FreezeNextFrame(&done);
                             if (event && last) Hide(Resolve(bkId));
                         });
            Obstacle(id, FurnitureBorn, true);
        }
        if (dissolving != nullptr) Dissolve(dissolving);
        PlayEffects(id, normal != nullptr ? normal->Parent() : nullptr, true);
        break;
    }
    default:
        break;
    }
}

void FurnitureSpineEventBehavior::Init(BehaviorDataBase& data)
{
    auto* record = dynamic_cast<FurnitureSpineEventData*>(&data);
    if (record == nullptr) return;
    Prepare(record->FurnitureId, record->FurnitureSpineType, record->BreakTime);
}

// Called from FunctionInit when loading ends. It repeats the choice of speed made in Trigger, Jump
// and SpeedUp, which only record the state while the furniture is not loaded; in the Initial state
// nothing plays.
void FurnitureSpineEventBehavior::PlayForState()
{
    if (_curState == eDramaState::Trigger)
        SpineAnimationPlay(1.0f);
    else if (_curState == eDramaState::Jump || _curState == eDramaState::Speed)
        SpineAnimationPlay(3.0f);
}

void FurnitureSpineEventBehavior::Trigger()
{
    _bTrigger = true;
    _curState = eDramaState::Trigger;
    if (Complete(m_FurnitureId)) SpineAnimationPlay(1.0f);
}

// Ignored after a Trigger, whose play has already put the furniture on its way to the final look.
// _bTrigger stays false here, so a later SpeedUp does nothing.
void FurnitureSpineEventBehavior::Jump()
{
    if (_bTrigger) return;
    _curState = eDramaState::Jump;
    if (Complete(m_FurnitureId)) SpineAnimationPlay(3.0f);
}

// Only a triggered play can be sped up. The look is started again from the beginning at triple
// speed, not continued from where it was.
void FurnitureSpineEventBehavior::SpeedUp()
{
    if (!_bTrigger) return;
    _curState = eDramaState::Speed;
    if (Complete(m_FurnitureId)) SpineAnimationPlay(3.0f);
}

void FurnitureSpineChangeActionBehavior::Init(BehaviorDataBase& data)
{
    auto* record = dynamic_cast<FurnitureSpineChangeActionData*>(&data);
    if (record == nullptr) return;
    Prepare(record->FurnitureId, record->FurnitureSpineType, record->BreakTime);
}

// A Trigger that arrived during loading goes through the skin choice first, while a skip or
// speed-up plays the change directly.
void FurnitureSpineChangeActionBehavior::PlayForState()
{
    if (_curState == eDramaState::Trigger)
        FunctionTrigger();
    else if (_curState == eDramaState::Jump || _curState == eDramaState::Speed)
        SpineAnimationPlay(3.0f);
}

void FurnitureSpineChangeActionBehavior::Trigger()
{
    _curState = eDramaState::Trigger;
    if (Complete(m_FurnitureId)) FunctionTrigger();
}

// A skip does not open the skin panel: it plays with the _skinId held at that moment. After
// Continue has run, the change has been played and the skip is ignored.
void FurnitureSpineChangeActionBehavior::Jump()
{
    if (_bTrigger) return;
    _curState = eDramaState::Jump;
    SpineAnimationPlay(3.0f);
}

// _bTrigger is set in Continue, not in Trigger, so speeding up has no effect while the player is
// still choosing a skin.
void FurnitureSpineChangeActionBehavior::SpeedUp()
{
    if (!_bTrigger) return;
    _curState = eDramaState::Speed;
    SpineAnimationPlay(3.0f);
}

namespace
{
std::vector<int> SkinIdsOf(int id)
{
    return SEAM(World(), skinIds).OrElse([&] { return std::vector<int>{}; }, id);
}

// The skin panel with confirm and preview, or (headless, skins off, no panel) the first
// skin at once. Returns true when the panel is open and the play waits for it.
template <class B> bool ChooseSkin(B* self, int id, std::weak_ptr<char> alive, bool& paused)
{
    const std::vector<int> skins = SkinIdsOf(id);
    if (DramaHelper::GetCanChange(id) && !World().headless && World().openSkinPanel)
    {
        DramaHelper::Instance().CloseDramaMainUI();
        DramaHelper::Instance().DramaRunPause();
        // Set before the panel is asked to open, since from here on the story is paused. If the
        // panel does not open, control falls through to Continue below, which sees this flag and
        // resumes the story.
        paused = true;
        const bool open = World().openSkinPanel(
            id,
            [self, alive](int f, int idx, int skin)
            {
                // The panel can stay open longer than the behaviour lives, so the raw self pointer
                // is used only while the token is still valid.
                if (!alive.expired()) self->Continue(f, idx, skin);
            },
            [self, alive](int f, int idx, int skin)
            {
                if (!alive.expired()) self->Preview(f, idx, skin);
            });
        if (open) return true;
    }
    if (DramaHelper::GetCanChange(id) && World().headless && !skins.empty())
        self->Preview(id, 1, skins.front()); // headless: the first skin, as if chosen
    // Reached only when no panel is open. With no skins the value is -1, which tells Continue to
    // skip SkinCheck and just play.
    self->Continue(id, 0, skins.empty() ? -1 : skins.front());
    return false;
}
} // namespace

void FurnitureSpineChangeActionBehavior::FunctionTrigger()
{
    // Clears an index left from an earlier preview, so that SkinStep leaves a furniture that
    // cannot be changed in its present skin.
    if (!DramaHelper::GetCanChange(m_FurnitureId)) _skinId = -1;
    ChooseSkin(this, m_FurnitureId, m_Alive, m_PausedForSkin);
}

// Keeps the position in the panel, not the skin's own id, because SkinStep builds the node name
// from it: position 2 selects the node Skin2. The last preview before confirming therefore decides
// which skin is born.
void FurnitureSpineChangeActionBehavior::Preview(int, int idx, int skinId)
{
    _skinId = idx;
    DramaHelper::PreViewSkin(m_FurnitureId, idx);
    (void)skinId;
}

// The end of every choice, whether confirmed in the panel or made automatically. It ends the
// preview, brings the main interface back, applies the skin if there is one, and only then plays
// the change at normal speed and resumes the story.
void FurnitureSpineChangeActionBehavior::Continue(int furnitureId, int idx, int skinId)
{
    DramaHelper::RePreviewSkin(m_FurnitureId);
    DramaHelper::Instance().OpenDramaMainUI();
    if (skinId != -1) DramaHelper::SkinCheck(furnitureId, idx, skinId, false);
    _bTrigger = true;
    SpineAnimationPlay(1.0f);
    // Only a play this choice paused is resumed: without the panel, a runner held by a
    // waiting dialogue must stay held.
    if (m_PausedForSkin) DramaHelper::Instance().DramaContinue();
    m_PausedForSkin = false;
}

// ==== type 27 ====
void FurnitureSpineActionBehavior::Init(BehaviorDataBase& data)
{
    RecordBehavior::Init(data);
    if (m_Record == nullptr) return;
    const int id = m_Record->FurnitureId;
    const std::optional<DramaWorld::FurnitureRow> row =
        SEAM(World(), furnitureRow).OrElse([&] { return std::optional<DramaWorld::FurnitureRow>{}; }, id);
    const char* objectName = m_Record->FurnitureSpineType == FurnitureDie    ? "Die"
                             : m_Record->FurnitureSpineType == FurnitureBorn ? "Born"
                                                                             : nullptr;
    if (objectName == nullptr) return;
    Platform::SceneObject* o = Child(id, objectName);
    auto* skeleton = o != nullptr ? o->GetComponent<Platform::SkeletonAnimation>() : nullptr;
    // The id is stored only if the object really has a skeleton, so Trigger can tell from an
    // unresolved id that it must fall back to the ordinary looks.
    _spineAnimation = skeleton != nullptr ? o->Id() : Platform::SceneObjectId{};
    if (!row) return;
    // The record's type picks the cell, and the loop below splits it at the bars, dropping empty
    // parts and "-1". For example "open|-1|close" leaves open and close, and "-1" alone leaves an
    // empty list.
    const std::string& text = m_Record->FurnitureSpineType == FurnitureDie ? row->death : row->born;
    size_t start = 0;
    for (;;)
    {
        const size_t at = text.find('|', start);
        std::string part = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!part.empty() && part != "-1") _animationNameList.push_back(std::move(part));
        if (at == std::string::npos) break;
        start = at + 1;
    }
}

void FurnitureSpineActionBehavior::Trigger()
{
    if (m_Record == nullptr) return;
    const int id = m_Record->FurnitureId;
    Platform::SceneObject* o = Resolve(_spineAnimation);
    auto* skeleton = o != nullptr ? o->GetComponent<Platform::SkeletonAnimation>() : nullptr;
    // Without a dedicated skeleton or any animation names, the furniture's ordinary normal or
    // broken look plays its own birth or death clip.
    if (skeleton == nullptr || _animationNameList.empty())
    {
        ShowEndLook(true);
        return;
    }
    if (m_Record->FurnitureSpineType == FurnitureDie) Hide(Child(id, "Break"));
    // Tells a later Jump that the change is already under way, so it does not force the end look
    // on top of it.
    _shown = true;
    Show(o);
    skeleton->SetAnimation(0, _animationNameList.front(), false);
    // The first name replaces whatever is on the track, and the others queue behind it in table
    // order with no extra delay.
    for (size_t i = 1; i < _animationNameList.size(); ++i)
        skeleton->AddAnimation(0, _animationNameList[i], false, 0.0f);
    const bool born = m_Record->FurnitureSpineType == FurnitureBorn;
    OnceComplete(skeleton,
                 [born, id](Platform::SkeletonAnimation& done)
                 {
                     if (born) Show(Child(id, "Normal"));
                     done.Object()->SetActive(false);
                 });
}

void FurnitureSpineActionBehavior::Jump()
{
    // A skipped story still leaves the piece in the look its list ends in.
    if (m_Record != nullptr && !_shown) ShowEndLook(false);
}

// Shows the furniture as it is after its birth or death. With animate the look plays its clip and
// effects; without it, as when the story is skipped, a born piece goes straight to its static
// pose. Types other than birth and death are ignored. The caller must have checked m_Record.
void FurnitureSpineActionBehavior::ShowEndLook(bool animate)
{
    const int type = m_Record->FurnitureSpineType;
    if (type != FurnitureBorn && type != FurnitureDie) return;
    // Set before the wait for loading, so a Jump during that wait does not queue a second end
    // look.
    _shown = true;
    const int id = m_Record->FurnitureId;
    // The closure copies plain values, so it needs nothing from the behaviour when loading ends;
    // the token still drops it if the behaviour has gone.
    WhenComplete(id, m_Alive,
                 [id, type, animate]
                 {
                     const bool born = type == FurnitureBorn;
                     Platform::SceneObject* look = Child(id, born ? "Normal" : "Break");
                     Show(look);
                     Hide(Child(id, born ? "Break" : "Normal"));
                     const bool loop = LoopOf(id);
                     for (Platform::SkeletonAnimation* s : Skeletons(look, false))
                     {
                         Show(s->Object());
                         const std::string_view first = born ? DramaDefine::StrNormalBorn : DramaDefine::StrBreaklDie;
                         // A skeleton without the clip falls through to the static pose if it is
                         // being born, and is left as it is if it is dying.
                         if (animate && s->HasAnimation(first))
                         {
                             Start(s, first, false, 1.0f);
                             if (born)
                                 OnceComplete(s,
                                              [loop](Platform::SkeletonAnimation& done)
                                              {
                                                  done.SetAnimation(0, DramaDefine::StrNormalStatic, loop);
                                                  if (!loop) FreezeNextFrame(&done);
                                              });
                         }
                         else if (born && s->HasAnimation(DramaDefine::StrNormalStatic))
                             Start(s, DramaDefine::StrNormalStatic, loop, 1.0f);
                     }
                     if (animate) PlayEffects(id, look != nullptr ? look->Parent() : nullptr, born);
                     // Done in both modes, so a skipped story leaves the path grid blocked by a
                     // born piece and free after a dead one, just like a played one.
                     Obstacle(id, type, born);
                 });
}

void FurnitureSpineActionBehavior::UpdateTime(float, float)
{
    // The engine advances enabled skeletons in its own step; nothing more to do here.
}

// ==== type 34 ====
void FurnitureFadeActionBehavior::Trigger()
{
    if (m_Record == nullptr) return;
    // Emptied before anything can return, so that UpdateTime and ReverseTrigger touch nothing left
    // from an earlier trigger when the object is missing.
    _bkSpriteRenderers.clear();
    _bkMeshRenderers.clear();
    Platform::SceneObject* go = Furniture(m_Record->FurnitureId);
    if (go == nullptr) return; // no object yet: nothing to fade
    // Type 0 fades the furniture out and any other value fades it in. Meshes run opposite to
    // sprites: a clip value of 0 is fully visible, and FadedClip is the hidden end.
    const bool hide = m_Record->FurnitureType == 0;
    _rendererAlphaStartValue = hide ? 1.0f : 0.0f;
    _rendererAlphaEndValue = hide ? 0.0f : 1.0f;
    _meshClipStartValue = hide ? 0.0f : FadedClip;
    _meshClipEndValue = hide ? FadedClip : 0.0f;
    const std::vector<Platform::MeshRenderer*> meshes = Meshes(go, false);
    // Has to be read before SetClip overwrites it. One value, from the first mesh, stands for all
    // of them when the fade is reversed; the sprites' alpha below is handled the same way.
    if (!meshes.empty()) _meshClipSouValue = meshes.front()->GetMaterialFloat(ClipValue);
    _bkMeshRenderers = IdsOf(meshes);
    SetClip(_bkMeshRenderers, _meshClipStartValue);
    const std::vector<Platform::SpriteRenderer*> sprites = Sprites(go, false);
    if (!sprites.empty()) _rendererAlphaSouValue = sprites.front()->GetColor().a;
    for (Platform::SpriteRenderer* s : sprites)
    {
        _bkSpriteRenderers.push_back(s->Object()->Id());
        SetSpriteAlpha(s, _rendererAlphaStartValue);
    }
}

// Computes the fade from the absolute time, not from the previous frame, so each call gives the
// right look on its own. When hiding, a progress of 0.25 gives an alpha of 1 + (0 - 1) * 0.25 =
// 0.75.
void FurnitureFadeActionBehavior::UpdateTime(float time, float)
{
    if (m_Record == nullptr) return;
    const float p = Orvik::BehaviourMath::Progress(time, m_Record->Duration, false);
    const float a = _rendererAlphaStartValue + (_rendererAlphaEndValue - _rendererAlphaStartValue) * p;
    SetClip(_bkMeshRenderers, _meshClipStartValue + (_meshClipEndValue - _meshClipStartValue) * p);
    for (Platform::SceneObjectId id : _bkSpriteRenderers)
        if (Platform::SceneObject* o = Resolve(id))
            if (auto* s = o->GetComponent<Platform::SpriteRenderer>()) SetSpriteAlpha(s, a);
}

// Puts back the clip value and alpha that Trigger saved, not the start values of the fade, so a
// piece that was partly transparent before returns to that state.
void FurnitureFadeActionBehavior::ReverseTrigger()
{
    SetClip(_bkMeshRenderers, _meshClipSouValue);
    for (Platform::SceneObjectId id : _bkSpriteRenderers)
        if (Platform::SceneObject* o = Resolve(id))
            if (auto* s = o->GetComponent<Platform::SpriteRenderer>()) SetSpriteAlpha(s, _rendererAlphaSouValue);
}

// ==== types 36 and 37 ====
namespace
{
using Renderers = Orvik::AnimationCommonUtil::Renderers;

// Types 1 to 3 are births and 4 to 6 are deaths. Only type 2 uses the rotate node, and other
// numbers do nothing.
void Tween(int type, Platform::SceneObject* root, Platform::SceneObject* rotate, const Renderers& renderers)
{
    switch (type)
    {
    case 1:
        Orvik::AnimationCommonUtil::GameObjectBorn1(root, &renderers);
        break;
    case 2:
        Orvik::AnimationCommonUtil::GameObjectBorn2(root, rotate, &renderers);
        break;
    case 3:
        Orvik::AnimationCommonUtil::GameObjectBorn3(root, &renderers);
        break;
    case 4:
        Orvik::AnimationCommonUtil::GameObjectDie1(root, renderers);
        break;
    case 5:
        Orvik::AnimationCommonUtil::GameObjectDie2(root, renderers);
        break;
    case 6:
        Orvik::AnimationCommonUtil::GameObjectDie3(root, renderers);
        break;
    default:
        break;
    }
}

// The rotate node of the wobbling appearance: the whole look for the second map's
// furniture, each sprite by itself for the first map's.
Platform::SceneObject* CalcRotateNodeGo(int id, Platform::SceneObject* look)
{
    return DramaHelper::FurnitureInFirstMap(id) ? nullptr : look;
}
} // namespace

void FurnitureCommonAnimationActionBehavior::Init(BehaviorDataBase& data)
{
    m_Data = &data;
    // Two record types share this behaviour: the first animates the whole look, the second a list
    // of named pictures. Any other record leaves before loading is awaited, so m_Type is not set
    // from it.
    if (auto* a = dynamic_cast<FurnitureCommonAnimationActionData*>(&data))
    {
        m_FurnitureId = a->FurnitureId;
        m_Type = a->CommonAnimationType;
    }
    else if (auto* b = dynamic_cast<FurnitureCommonAnimation2ActionData*>(&data))
    {
        m_FurnitureId = b->FurnitureId;
        m_Type = b->CommonAnimationType;
    }
    else
        return;
    _curState = eDramaState::Initial;
    WhenComplete(m_FurnitureId, m_Alive, [this] { FurnitureInitial(); });
}

// Runs once loading is done. If the story has already triggered, skipped or sped up this
// behaviour, the animation is played now that the furniture's nodes can be found.
void FurnitureCommonAnimationActionBehavior::FurnitureInitial()
{
    if (_curState == eDramaState::Trigger || _curState == eDramaState::Jump || _curState == eDramaState::Speed)
        CommonAnimationPlay();
    _bInitial = true;
}

void FurnitureCommonAnimationActionBehavior::CommonAnimationPlay()
{
    const bool born = m_Type >= 1 && m_Type <= 3;
    const bool die = m_Type >= 4 && m_Type <= 6;
    if (!born && !die) return; // nothing, and the path grid stays as it is
    Platform::SceneObject* normal = Child(m_FurnitureId, "Normal");
    Platform::SceneObject* broken = Child(m_FurnitureId, "Break");
    Platform::SceneObject* look = born ? normal : broken;
    auto* named = dynamic_cast<FurnitureCommonAnimation2ActionData*>(m_Data);
    // The record without names swaps the looks: the opposite one is hidden and all sprites of the
    // other, inactive ones included, are animated together. The record with names animates only
    // its listed pictures and leaves the opposite look as it is.
    if (named == nullptr)
    {
        Hide(born ? broken : normal);
        const Renderers renderers = Sprites(look, true);
        if (look != nullptr && !renderers.empty())
            Tween(m_Type, look, CalcRotateNodeGo(m_FurnitureId, look), renderers);
    }
    else if (look != nullptr && named->SpriteRenderers)
    {
        const int type = m_Type;
        const int id = m_FurnitureId;
        const Platform::SceneObjectId lookId = look->Id();
        // Spreads the pictures out in time: with an interval of 0.2 three names start at 0, 0.2
        // and 0.4 seconds. A name without a picture is skipped before the delay grows, so it
        // leaves no gap, and a negative interval counts as 0, which starts them all at once.
        float delay = 0.0f;
        for (const std::string& name : *named->SpriteRenderers)
        {
            Platform::SceneObject* child = look->Find(name);
            auto* sprite = child != nullptr ? child->GetComponent<Platform::SpriteRenderer>() : nullptr;
            if (sprite == nullptr)
            {
                Platform::Log::Warning("FurnitureCommonAnimation2: furniture {0} has no picture \"{1}\"", id, name);
                continue;
            }
            const Platform::SceneObjectId childId = child->Id();
            auto run = [type, id, lookId, childId]
            {
                // A delayed start may come after the furniture was removed, so both the look and
                // the picture are looked up again before the tween.
                if (Resolve(lookId) == nullptr) return;
                Platform::SceneObject* c = Resolve(childId);
                auto* s = c != nullptr ? c->GetComponent<Platform::SpriteRenderer>() : nullptr;
                if (s != nullptr) Tween(type, c, CalcRotateNodeGo(id, c), Renderers{s});
            };
            if (delay <= 0.0f)
                run();
            else
                Orvik::TimerMgr::SetTimeout(run, delay);
            delay += std::max(0.0f, named->IntervalTime);
        }
    }
    // Set once for the whole furniture and without waiting for the tweens, so the grid already
    // matches the final look while the animation is running.
    Obstacle(m_FurnitureId, born ? FurnitureBorn : FurnitureDie, born);
}

void FurnitureCommonAnimationActionBehavior::Trigger()
{
    _bTrigger = true;
    _curState = eDramaState::Trigger;
    CommonAnimationPlay();
}

void FurnitureCommonAnimationActionBehavior::Jump()
{
    if (_bTrigger) return;
    _curState = eDramaState::Jump;
    CommonAnimationPlay();
}

void FurnitureCommonAnimationActionBehavior::SpeedUp()
{
    // Records the state without restarting the tweens, which keep their own speed.
    if (_bTrigger) _curState = eDramaState::Speed;
}

// ==== type 38 ====
void FurniturePngChangeActionBehavior::Init(BehaviorDataBase& data)
{
    RecordBehavior::Init(data);
    if (m_Record == nullptr) return;
    _curState = eDramaState::Initial;
    // The state was set to Initial just before because this may call FunctionInit at once, and
    // that must not start a change nobody has triggered.
    WhenComplete(m_Record->FurnitureId, m_Alive, [this] { FunctionInit(); });
}

bool FurniturePngChangeActionBehavior::IsValid() const
{
    // Checked before any side effect: a bad record must not equip a skin it cannot show.
    if (m_Record == nullptr) return false;
    if (m_Record->FurniturePngType == 1) return true;
    Platform::Log::Error("FurniturePngChangeActionBehavior.CommonAnimationPlay , FurniturePngType {0} is error!",
                         m_Record->FurniturePngType);
    return false;
}

// Hides the extra pieces that CommonAnimationPlay shows again when the change starts, then catches
// up with a request made during loading: a trigger goes through the skin choice, a skip or
// speed-up straight to the play.
void FurniturePngChangeActionBehavior::FunctionInit()
{
    const int id = m_Record->FurnitureId;
    Hide(Child(id, DramaDefine::StrBreakBk.data()));
    Hide(Child(id, "Break_Other"));
    if (_curState == eDramaState::Trigger)
        FunctionTrigger();
    else if (_curState == eDramaState::Jump || _curState == eDramaState::Speed)
        CommonAnimationPlay();
}

void FurniturePngChangeActionBehavior::Trigger()
{
    if (m_Record == nullptr) return;
    _curState = eDramaState::Trigger;
    if (Complete(m_Record->FurnitureId)) FunctionTrigger();
}

// Checking _bTrigger keeps the skin choice from opening again once Continue has played the change.
void FurniturePngChangeActionBehavior::FunctionTrigger()
{
    if (_bTrigger || !IsValid()) return;
    ChooseSkin(this, m_Record->FurnitureId, m_Alive, m_PausedForSkin);
}

void FurniturePngChangeActionBehavior::Jump()
{
    if (_bTrigger || m_Record == nullptr) return;
    _curState = eDramaState::Jump;
    CommonAnimationPlay();
}

void FurniturePngChangeActionBehavior::SpeedUp()
{
    if (!_bTrigger) return;
    _curState = eDramaState::Speed;
    CommonAnimationPlay();
}

void FurniturePngChangeActionBehavior::Preview(int, int idx, int)
{
    _skinId = idx;
    if (m_Record != nullptr) DramaHelper::PreViewSkin(m_Record->FurnitureId, idx);
}

// Called by the panel on confirming, or directly by ChooseSkin when there is no panel. _bTrigger
// is set here, at the moment the change really plays, so a Jump after it is ignored and a SpeedUp
// is accepted.
void FurniturePngChangeActionBehavior::Continue(int furnitureId, int idx, int skinId)
{
    if (m_Record == nullptr) return;
    DramaHelper::RePreviewSkin(m_Record->FurnitureId);
    DramaHelper::Instance().OpenDramaMainUI();
    if (skinId != -1) DramaHelper::SkinCheck(furnitureId, idx, skinId, false);
    _bTrigger = true;
    CommonAnimationPlay();
    if (m_PausedForSkin) DramaHelper::Instance().DramaContinue(); // as for the state change
    m_PausedForSkin = false;
}

// Swaps the broken look for the normal one in a single step, then animates the normal look if the
// record asks for a birth. The grid is marked as blocked even when there is no animation.
void FurniturePngChangeActionBehavior::CommonAnimationPlay()
{
    if (!IsValid()) return;
    const int id = m_Record->FurnitureId;
    Platform::SceneObject* normal = Child(id, "Normal");
    Show(normal);
    Show(Child(id, "Break_Other"));
    Hide(Child(id, "Break"));
    Show(Child(id, DramaDefine::StrBreakBk.data()));
    // As in SkinStep, the nodes are switched only if the chosen one exists, so an index without a
    // node leaves the present skin visible.
    if (normal != nullptr && _skinId != -1)
        if (Platform::SceneObject* node = normal->Find("Root/NodeRoot/Skin" + std::to_string(_skinId)))
        {
            for (int n = 1; n <= 3; ++n)
                if (Platform::SceneObject* other = normal->Find("Root/NodeRoot/Skin" + std::to_string(n)))
                    other->SetActive(false);
            node->SetActive(true);
        }
    const int anim = m_Record->FurnitureCommonAnimation;
    // Only the birth animations are accepted, since this behaviour always ends in the normal look;
    // any other number shows it without a tween. The sprites are gathered after the skin switch,
    // so only the visible skin is animated.
    if (anim >= 1 && anim <= 3 && normal != nullptr)
    {
        const Renderers renderers = Sprites(normal, false);
        if (!renderers.empty()) Tween(anim, normal, CalcRotateNodeGo(id, normal), renderers);
    }
    Obstacle(id, FurnitureBorn, true);
}

// ==== type 39 ====
void FurnitureCommonBornBehavior::Init(BehaviorDataBase& data)
{
    RecordBehavior::Init(data);
    if (m_Record == nullptr) return;
    _curState = eDramaState::Initial;
    WhenComplete(m_Record->FurnitureId, m_Alive, [this] { FurnitureInitial(); });
}

// Sets the flag that Trigger and Jump check, then plays if one of them came first. Until this has
// run they only record their state, so the reveal starts once and on a loaded object.
void FurnitureCommonBornBehavior::FurnitureInitial()
{
    _bFurnitureComplete = true;
    if (_curState == eDramaState::Trigger || _curState == eDramaState::Jump || _curState == eDramaState::Speed)
        CommonAnimationPlay();
}

// Reveals one picture of the normal look tile by tile: the picture is hidden, cut into Width x
// Height tiles under a temporary object, and shown again when the routine has uncovered the last
// of them. The reveal takes its speed from the record, even when the story is being skipped.
void FurnitureCommonBornBehavior::CommonAnimationPlay()
{
    if (m_Record == nullptr) return;
    Platform::Engine* engine = Eng();
    Platform::SceneObject* normal = Child(m_Record->FurnitureId, "Normal");
    Platform::SceneObject* picture =
        normal != nullptr && !m_Record->NodeName.empty() ? normal->FindDeep(m_Record->NodeName) : nullptr;
    auto* sprite = picture != nullptr ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr;
    // Everything the reveal needs is checked before the first visible change, so a wrong node name
    // leaves the furniture as it was. The parent is needed because the tiles are created beside
    // the picture.
    if (engine == nullptr || sprite == nullptr || picture->Parent() == nullptr) return;
    Show(normal);
    // A grid from a script is outside input: sizes outside 1..64 show the picture at once.
    if (m_Record->Width < 1 || m_Record->Height < 1 || m_Record->Width > 64 || m_Record->Height > 64)
    {
        Platform::Log::Error("FurnitureCommonBorn: grid {0} x {1} refused; the picture shows at once", m_Record->Width,
                             m_Record->Height);
        picture->SetActive(true);
        return;
    }
    // The whole picture has to be out of sight while the tiles stand in for it, or it would show
    // through before they are uncovered.
    picture->SetActive(false);
    Platform::SceneObject* grids = engine->CreateObject("Grids", picture->Parent());
    const Orvik::TileGrid grid =
        Orvik::AnimationCommonUtil::SplitSpriteRenderer(sprite, grids, m_Record->Width, m_Record->Height);
    const Platform::SceneObjectId pictureId = picture->Id();
    const Platform::SceneObjectId gridsId = grids->Id();
    // Passed to the routine as its final step. The picture comes back before the tiles are
    // destroyed, so there is no moment with neither on screen, and ids are used because either
    // object may be gone by then.
    auto done = [pictureId, gridsId]
    {
        Show(Resolve(pictureId));
        if (Platform::SceneObject* g = Resolve(gridsId)) g->GetEngine().Destroy(g);
    };
    std::unique_ptr<Orvik::IRoutine> routine;
    const float speed = m_Record->BornSpeed;
    // The direction names the corner from which the tiles are uncovered; each routine gets the
    // same grid, final step and speed.
    switch (m_Record->BornDir)
    {
    case 1:
        routine = Orvik::AnimationCommonUtil::BornLeftTop(grid, done, speed);
        break;
    case 2:
        routine = Orvik::AnimationCommonUtil::BornLeftButtom(grid, done, speed);
        break;
    case 3:
        routine = Orvik::AnimationCommonUtil::BornRightTop(grid, done, speed);
        break;
    case 4:
        routine = Orvik::AnimationCommonUtil::BornRightButtom(grid, done, speed);
        break;
    default:
        return; // no reveal: the picture stays behind its transparent tiles
    }
    _coroutine = Orvik::TimerMgr::Run(std::move(routine));
}

void FurnitureCommonBornBehavior::Trigger()
{
    _bTrigger = true;
    _curState = eDramaState::Trigger;
    if (_bFurnitureComplete) CommonAnimationPlay();
}

// Accepted only if no Trigger came before, since a second run would hide the picture again and
// build another set of tiles over the first.
void FurnitureCommonBornBehavior::Jump()
{
    if (_bTrigger) return;
    _curState = eDramaState::Jump;
    if (_bFurnitureComplete) CommonAnimationPlay();
}

// Only the state changes; a reveal already running keeps the speed it was started with.
void FurnitureCommonBornBehavior::SpeedUp()
{
    if (_bTrigger) _curState = eDramaState::Speed;
}

} // namespace Drama
