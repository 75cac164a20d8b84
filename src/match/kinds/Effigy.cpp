// Effigy: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"

namespace Orvik::Match
{

using namespace KindParts;

// The aim rows split the levels without overlap: level 1 takes A9, and level 2 up to Top takes
// A12. The sprites, animation and particles listed here are the ones the look below refers to by
// name, so a renamed asset has to change in both entries.
const BlockerKindRules BlockerKinds::Effigy{.destroy = CK::DestroyEffigyCommand,
                                            .hit = HitWay::Own,
                                            .destroyMayBeReplaced = true,
                                            .nearMissUnits = BlockerUnit,
                                            .nearMissLevel = BlockerLevel,
                                            .planeTarget = BlockerAimed,
                                            .levelPart = LP::Blocker,
                                            .aim = {At(1, P::A9), From(2, P::A12)},
                                            .assets =
                                                Assets({"effigy_1", "effigy_2", "effigy_3"}, EffigyAnim(), {},
                                                       Fs({"Effect_diaoxiang_posui_01", "Effect_diaoxiang_posui_02"}))};

// There is no view class of its own here. Plain stores this look in the entry and sets a shared
// maker, which finds the entry again by item type and passes the look to BlockerLevelledView.
const BlockerKindView BlockerKindViews::Effigy = Plain({.sprite = "effigy_",
                                                        .order = 80,
                                                        .animator = "Effigy/EffigyAnim",
                                                        .tapState = "Ani_diaoxiang_dianji",
                                                        .crackEffect = AssetNames::F("Effect_diaoxiang_posui_01"),
                                                        .breakEffect = AssetNames::F("Effect_diaoxiang_posui_02"),
                                                        .tapSound = SoundId::EffigyHit,
                                                        .hitSound = SoundId::EffigyDestroy});

} // namespace Orvik::Match
