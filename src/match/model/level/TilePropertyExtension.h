/*
 * Holds the per-tile settings of a level as small tagged records. Every record derives from
 * TilePropertyExtension and passes its own tag to the base constructor, so code holding a base
 * pointer can call ExtensionAs to get the concrete record or null. The tag and the class have to
 * agree, because the cast relies on the tag alone; the macro ties both to one name.
 */
#pragma once
// Extension records of the level file's tile properties: plain data, one record class
// per group of tile types (which class a tile type carries is Constant::Level's
// TileExtensionTypeMap). The decoder lives above the board; the board set-up only reads.

#include "config/Constant.h"
#include "config/ConstantLevel.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Orvik
{

// Base of every extension; the kind tag replaces a runtime type test.
class TilePropertyExtension
{
public:
    // Explicit, so a bare kind value does not turn silently into an extension.
    explicit TilePropertyExtension(Constant::TileExtensionType kind) : m_Kind(kind) {}
    // Virtual so that a record can be destroyed through a base pointer.
    virtual ~TilePropertyExtension() = default;
    TilePropertyExtension(const TilePropertyExtension&) = default;
    TilePropertyExtension& operator=(const TilePropertyExtension&) = default;

    Constant::TileExtensionType Kind() const { return m_Kind; }

private:
    // Set at construction from the derived class's KindTag; there is no setter, since a tag that
    // differs from the real class would make the cast in ExtensionAs undefined.
    Constant::TileExtensionType m_Kind;
};

// Returns the extension as T when its kind matches T's, else null.
template <class T> const T* ExtensionAs(const TilePropertyExtension* extension)
{
    // Null passes through, so a tile property without an extension needs no check by the caller.
    // The match is exact: asking for TilePropertyExtCage on a TilePropertyExtBlocker record gives
    // null, although both hold just a Level.
    if (extension == nullptr || extension->Kind() != T::KindTag) return nullptr;
    return static_cast<const T*>(extension);
}

// Gives a record its KindTag and default constructor. The argument must be both the class's name
// and an enumerator of Constant::TileExtensionType, so a new record needs an enumerator of the
// same spelling or it does not compile. Use it in the public section, because ExtensionAs reads
// KindTag.
#define ORVIK_TILE_EXTENSION(Name)                                                                                     \
    static constexpr Constant::TileExtensionType KindTag = Constant::TileExtensionType::Name;                          \
    Name() : TilePropertyExtension(KindTag) {}

class TilePropertyExtBase final : public TilePropertyExtension
{
public:
    // Random stays in force as the colour unless the reader of the level sets another.
    ORVIK_TILE_EXTENSION(TilePropertyExtBase)
    Constant::BoardColorType Color = Constant::BoardColorType::Random;
};

class TilePropertyExtBlocker final : public TilePropertyExtension
{
public:
    ORVIK_TILE_EXTENSION(TilePropertyExtBlocker)
    int32_t Level = 0;
};

class TilePropertyExtCage final : public TilePropertyExtension
{
public:
    ORVIK_TILE_EXTENSION(TilePropertyExtCage)
    int32_t Level = 0;
};

class TilePropertyExtProducer final : public TilePropertyExtension
{
public:
    enum class ProducerType : int32_t
    {
        Base = 0,
        Pod = 1,
        Exploder = 2,
    };
    ORVIK_TILE_EXTENSION(TilePropertyExtProducer)
    ProducerType DataType = ProducerType::Base;
};

class TilePropertyExtProducerCustom final : public TilePropertyExtension
{
public:
    ORVIK_TILE_EXTENSION(TilePropertyExtProducerCustom)
    int32_t PresetIndex = 0;
    // Keeps a nil list apart from a list that is present but empty; the vector alone could not
    // show the difference.
    bool HasPresetIndexs = false; // nil in the file: use PresetIndex alone
    // Read this only when HasPresetIndexs is true.
    std::vector<int32_t> PresetIndexs;
};

class TilePropertyExtPortal final : public TilePropertyExtension
{
public:
    ORVIK_TILE_EXTENSION(TilePropertyExtPortal)
    int32_t PairIndex = 0;
};

class TilePropertyExtJam final : public TilePropertyExtension
{
public:
    // Color is a list here, whereas TilePropertyExtBase holds a single value under the same name.
    ORVIK_TILE_EXTENSION(TilePropertyExtJam)
    std::vector<Constant::BoardColorType> Color;
    std::vector<int32_t> tileExist; // a set in the file; kept in file order
};

class TilePropertyExtFishPole final : public TilePropertyExtension
{
public:
    ORVIK_TILE_EXTENSION(TilePropertyExtFishPole)
    int32_t Level = 0;
    // None until set, so a record left at its defaults names no direction.
    Constant::FishPoleDir Direction = Constant::FishPoleDir::None;
    int32_t FishPoleIndex = 0;
};

class TilePropertyExtFishPoleOther final : public TilePropertyExtension
{
public:
    ORVIK_TILE_EXTENSION(TilePropertyExtFishPoleOther)
    int32_t FishPoleIndex = 0;
    Constant::FishPoleDir Direction = Constant::FishPoleDir::None;
    int32_t Level = 0;
    bool IsEnd = false;
};

class TilePropertyExtColorBox final : public TilePropertyExtension
{
public:
    ORVIK_TILE_EXTENSION(TilePropertyExtColorBox)
    int32_t Level = 0;
    Constant::BoardColorType ColorType = Constant::BoardColorType::Random;
};

class TilePropertyExtCurtain final : public TilePropertyExtension
{
public:
    ORVIK_TILE_EXTENSION(TilePropertyExtCurtain)
    int32_t Level = 0;
    Constant::BoardColorType ColorType = Constant::BoardColorType::Random;
    int32_t Priority = 0;
    int32_t Row = 0;
    int32_t Col = 0;
    // The default 0 is itself a valid cell index, so an unset parent cannot be told from cell 0.
    int32_t ParentIndex = 0;
};

class TilePropertyExtShovel final : public TilePropertyExtension
{
public:
    ORVIK_TILE_EXTENSION(TilePropertyExtShovel)
    int32_t Level = 0;
    Constant::BoardColorType ColorType = Constant::BoardColorType::Random;
    int32_t Priority = 0;
    int32_t ParentIndex = 0;
    int32_t Face = 0;
};

class TilePropertyExButterflyLine final : public TilePropertyExtension
{
public:
    // The macro's constructor leaves the members to their own initialisers, so both halves of
    // IndexGroup start at 0.
    ORVIK_TILE_EXTENSION(TilePropertyExButterflyLine)
    std::pair<int32_t, int32_t> IndexGroup{0, 0};
    float Rotate = 0.0f;
    Constant::FishPoleDir Dir = Constant::FishPoleDir::None;
};

class TilePropertyButterFlyLightBox final : public TilePropertyExtension
{
public:
    ORVIK_TILE_EXTENSION(TilePropertyButterFlyLightBox)
    int32_t Level = 0;
    Constant::BoardColorType originColorType = Constant::BoardColorType::Random;
    std::vector<Constant::BoardColorType> useColorTypeList;
    int32_t parentIndex = 0;
};

class TilePropertyLuckyEgg final : public TilePropertyExtension
{
public:
    ORVIK_TILE_EXTENSION(TilePropertyLuckyEgg)
    int32_t Level = 0;
    std::vector<Constant::ExploderType> Inner;
    // Set this together with InnerWeight; filling the list alone still reads as nil.
    bool HasInnerWeight = false; // nil in the file: the egg's default weights apply
    std::vector<int32_t> InnerWeight;
};

#undef ORVIK_TILE_EXTENSION

} // namespace Orvik
