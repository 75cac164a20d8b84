#pragma once
// Puts the town's scene half in place: the furniture, wall and character entities in the map
// root's factory, what the entities and the characters' behaviour read of the map root, the
// camera and the path worker, the task condition, and the skin feature's enter and leave.
// Called once by the composition root, with what only the layers above the town can give.
// Every table it fills is on the seam check list; the tables filled on each entry into the
// town are checked there.

#include "platform/core/SeamAudit.h"
#include "town/npc/NpcWorld.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Orvik::Town
{
#define TOWN_SCENE_HOOKS(X)                                                                                            \
    /* A chat bubble over a townsperson, delivered later (the cutscene layer's bubble). */                             \
    X(chatBubble, void(std::function<void(std::unique_ptr<IChatBubble>)> onBubble))                                    \
    /* The player's skins as the device's server keeps them: (skin id, status), 1 equipped. */                         \
    X(skinList, std::vector<std::pair<int, int>>())                                                                    \
    /* Slides the town's main screen out (false) or back in (true). */                                                 \
    X(townHud, void(bool show))

struct TownSceneHooks
{
    SEAM_TABLE(TownSceneHooks, TOWN_SCENE_HOOKS)
};

void InstallTownScene(TownSceneHooks hooks);

// What the town's map camera draws of the layers in `mask`: not the character models' render
// layer, the hidden furniture layer, nor the layers the panel cameras draw.
uint32_t MapCameraCullingMask(uint32_t mask);
} // namespace Orvik::Town
