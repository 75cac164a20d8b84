#pragma once
// Board and level limits, the tile-extension map of the level file, rendering and
// sorting layers, and asset load priorities. Part of the Constant family (Constant.h).

#include "config/Constant.h"
#include "platform/engine/Render.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvik
{
namespace Constant
{

// Class of a tile's extension record in the level file; the names are the record classes.
enum class TileExtensionType : int32_t
{
    None = 0,
    TilePropertyExtBase,
    TilePropertyExtCage,
    TilePropertyExtProducer,
    TilePropertyExtProducerCustom,
    TilePropertyExtPortal,
    TilePropertyExtJam,
    TilePropertyExtFishPole,
    TilePropertyExtFishPoleOther,
    TilePropertyExtColorBox,
    TilePropertyExtCurtain,
    TilePropertyExtShovel,
    TilePropertyExButterflyLine,
    TilePropertyButterFlyLightBox,
    TilePropertyLuckyEgg,
    TilePropertyExtBlocker,
};

namespace Level
{
inline constexpr int32_t GroupRange = 100000;
inline constexpr int32_t MaxRow = 11;
inline constexpr int32_t MaxCol = 9;
inline constexpr int32_t MaxTile = 99;
inline constexpr float BoardOffsetX = -4.0f;
inline constexpr float BoardOffsetY = 5.0f;

// A tile type that is not in the map carries no extension record, except a blocker built from
// its level (GetTileExtensionType).
inline const OrderedMap<BoardTileType, TileExtensionType>& TileExtensionTypeMap()
{
    using T = BoardTileType;
    using E = TileExtensionType;
    static const OrderedMap<T, E> map = {
        {T::Base, E::TilePropertyExtBase},
        {T::Cage, E::TilePropertyExtCage},
        {T::Producer, E::TilePropertyExtProducer},
        {T::ProducerCustom, E::TilePropertyExtProducerCustom},
        {T::PortalEnter, E::TilePropertyExtPortal},
        {T::PortalExit, E::TilePropertyExtPortal},
        {T::Jam, E::TilePropertyExtJam},
        {T::FishPole, E::TilePropertyExtFishPole},
        {T::FishPoleOther, E::TilePropertyExtFishPoleOther},
        {T::ColorBox, E::TilePropertyExtColorBox},
        {T::Curtain, E::TilePropertyExtCurtain},
        {T::OtherCurtain, E::TilePropertyExtCurtain},
        {T::Shovel, E::TilePropertyExtShovel},
        {T::OtherShovel, E::TilePropertyExtShovel},
        {T::ButterflyBalloonLine, E::TilePropertyExButterflyLine},
        {T::ButterflyLightBox, E::TilePropertyButterFlyLightBox},
        {T::OtherButterflyLightBox, E::TilePropertyButterFlyLightBox},
        {T::LuckyEgg, E::TilePropertyLuckyEgg},
        {T::SurfBoard, E::TilePropertyExtBlocker},
        {T::Sand, E::TilePropertyExtBlocker},
        {T::Oven, E::TilePropertyExtBlocker},
        {T::DoubleConch, E::TilePropertyExtBlocker},
        {T::SandTown, E::TilePropertyExtBlocker},
        {T::Donut, E::TilePropertyExtBlocker},
        {T::Crab, E::TilePropertyExtBlocker},
        {T::CandleHolder, E::TilePropertyExtBlocker},
        {T::PlateMaker, E::TilePropertyExtBlocker},
        {T::Camera, E::TilePropertyExtBlocker},
        {T::Chain, E::TilePropertyExtBlocker},
    };
    return map;
}

inline TileExtensionType GetTileExtensionType(BoardTileType type)
{
    if (const TileExtensionType* ext = FindInOrderedMap(TileExtensionTypeMap(), type)) return *ext;
    // a blocker the factory builds from its tile's level (its row in BlockerKinds.h) carries it
    return BlockerBuildOfTile(type) == BlockerBuild::Own ? TileExtensionType::None
                                                         : TileExtensionType::TilePropertyExtBlocker;
}
} // namespace Level

// Rendering layers (0 to 31). The engine names "Default" and "UI"; "Window" and "Guide" are
// named here, at start-up, in the slots below, and every id is then looked up by name.
namespace Layer
{
inline constexpr std::string_view DefaultLayerName = "Default";
inline constexpr std::string_view UILayerName = "UI";
inline constexpr std::string_view WindowLayerName = "Window";
inline constexpr std::string_view GuideLayerName = "Guide";
inline constexpr int32_t WindowLayerSlot = 8;
inline constexpr int32_t GuideLayerSlot = 9;

// The engine's id of a layer name, naming the given slot first when the engine lacks it.
inline int32_t NameToLayer(std::string_view name, int32_t slot)
{
    int32_t id = Platform::Layers::NameToLayer(name);
    if (id < 0 && slot >= 0)
    {
        Platform::Layers::SetName(slot, std::string(name));
        id = slot;
    }
    return id;
}
inline const int32_t DefaultLayerId = NameToLayer(DefaultLayerName, 0);
inline const int32_t UILayerId = NameToLayer(UILayerName, 5);
inline const int32_t WindowLayerId = NameToLayer(WindowLayerName, WindowLayerSlot);
inline const int32_t GuideLayerId = NameToLayer(GuideLayerName, GuideLayerSlot);
} // namespace Layer

// Sorting-layer ids: the position of the layer in the engine's draw order, first to last
// (kept here as constants so they are ready before any other static set-up runs).
namespace SortingLayer
{
inline constexpr std::array<std::string_view, 14> LayerNames = {
    "Default", "TileBg", "Grass",  "GrassEffect", "Plate", "WaterFG", "Base",
    "Upper",   "Shadow", "Effect", "Foreground",  "Plane", "Tips",    "UIEffect",
};
// -1 for a name that is not a sorting layer.
inline constexpr int32_t NameToId(std::string_view name)
{
    for (size_t i = 0; i < LayerNames.size(); ++i)
        if (LayerNames[i] == name) return static_cast<int32_t>(i);
    return -1;
}
inline const int32_t Default = NameToId("Default");
inline const int32_t TileBg = NameToId("TileBg");
inline const int32_t Grass = NameToId("Grass");
inline const int32_t GrassEffect = NameToId("GrassEffect");
inline const int32_t Plate = NameToId("Plate");
inline const int32_t WaterFG = NameToId("WaterFG");
inline const int32_t Base = NameToId("Base");
inline const int32_t Upper = NameToId("Upper");
inline const int32_t Shadow = NameToId("Shadow");
inline const int32_t ItemMerge = NameToId("Effect"); // the field keeps its old name
inline const int32_t Foreground = NameToId("Foreground");
inline const int32_t Plane = NameToId("Plane");
inline const int32_t Tips = NameToId("Tips");
inline const int32_t UIEffect = NameToId("UIEffect");
} // namespace SortingLayer

// Load priorities handed to the resource loader with each asset kind.
namespace AssetPriority
{
inline constexpr int32_t ConfigAsset = 100;
inline constexpr int32_t DataTableAsset = 100;
inline constexpr int32_t DictionaryAsset = 100;
inline constexpr int32_t FontAsset = 50;
inline constexpr int32_t MusicAsset = 20;
inline constexpr int32_t SceneAsset = 0;
inline constexpr int32_t SoundAsset = 30;
inline constexpr int32_t UIFormAsset = 50;
inline constexpr int32_t UISoundAsset = 30;
inline constexpr int32_t MyAircraftAsset = 90;
inline constexpr int32_t AircraftAsset = 80;
inline constexpr int32_t ThrusterAsset = 30;
inline constexpr int32_t WeaponAsset = 30;
inline constexpr int32_t ArmorAsset = 30;
inline constexpr int32_t BulletAsset = 80;
inline constexpr int32_t AsteroiAsset = 80;
inline constexpr int32_t EffectAsset = 80;
} // namespace AssetPriority

} // namespace Constant
} // namespace Orvik
