/*
 * Folds the board's state into one 64-bit number by feeding integers to a running hash. Each cell
 * gives its enabled flag, piece kind, status and component presence, then the values of selected
 * components; the goals and remaining steps follow the last cell. The order of the Add calls is
 * part of the result, so reordering or inserting one changes the value of boards that did not
 * change.
 */
#include "match/model/BoardHash.h"

#include "match/model/BoardContext.h"

namespace Orvik::Match
{

namespace
{
class Fnv
{
public:
    // Takes eight bytes, lowest first, by shifting rather than reading memory, so byte order
    // doesn't matter. The value 1 goes in as 1 and then seven zeros, and each zero still
    // multiplies the hash.
    void Add(int64_t value)
    {
        uint64_t v = static_cast<uint64_t>(value);
        for (int i = 0; i < 8; ++i)
        {
            m_Hash ^= (v & 0xffu);
            m_Hash *= 1099511628211ull;
            v >>= 8;
        }
    }
    uint64_t Value() const { return m_Hash; }

private:
    uint64_t m_Hash = 14695981039346656037ull;
};

// A component at level 0 still adds its tag and a 0, unlike an absent one, which adds nothing.
template <class T> void AddLevel(Fnv& h, const EntityData& entity, int tag)
{
    if (const T* c = entity.GetComponent<T>())
    {
        h.Add(tag);
        h.Add(c->Level);
    }
}
} // namespace

uint64_t BoardHash(BoardContext& board)
{
    Fnv h;
    for (int i = 0; i < BoardContext::MaxTile; ++i)
    {
        const ItemData& item = *board.GetItem(i);
        const BoardData& floor = *board.GetBoard(i);
        h.Add(board.IsTileEnable(i) ? 1 : 0);
        h.Add(static_cast<int>(item.ItemType()));
        h.Add(static_cast<int>(item.GetStatus()));
        for (size_t slot = 0; slot < ComponentTypeCount; ++slot)
        {
            // Presence goes in for every slot before any value, so the optional values below,
            // several of them untagged, can't be mistaken for one another.
            h.Add(item.HasComponent(static_cast<ComponentType>(slot)) ? 1 : 0);
            h.Add(floor.HasComponent(static_cast<ComponentType>(slot)) ? 1 : 0);
        }
        if (const Color* c = item.GetComponent<Color>()) h.Add(static_cast<int>(c->Value));
        if (const Exploder* e = item.GetComponent<Exploder>()) h.Add(static_cast<int>(e->Value));
        AddLevel<Blocker>(h, item, 1);
        AddLevel<ColorBox>(h, item, 2);
        AddLevel<GroupBlocker>(h, item, 3);
        AddLevel<CollectBlocker>(h, item, 4);
        AddLevel<FishPole>(h, item, 5);
        if (const Jam* jam = item.GetComponent<Jam>())
            for (int jar : jam->tileExist)
                h.Add(jar);
        if (const Match::Level* l = item.GetComponent<Match::Level>()) h.Add(l->ItemLevel);
        if (const DCreateBlocker* d = item.GetComponent<DCreateBlocker>()) h.Add(d->ItemLevel);
        if (const ThreeMult3Blocker* t = item.GetComponent<ThreeMult3Blocker>())
        {
            h.Add(t->ItemLevel);
            h.Add(static_cast<int>(t->CurrentColor));
        }
        AddLevel<Sand>(h, floor, 6);
        AddLevel<Grass>(h, floor, 7);
        AddLevel<Louver>(h, floor, 8);
        AddLevel<MetalLouver>(h, floor, 9);
        AddLevel<CurtainBlocker>(h, floor, 10);
        if (const Chain* chain = floor.GetComponent<Chain>()) h.Add(chain->level);
    }
    // Goals are added in the order ForEach visits them, so that order affects the value too.
    board.GetTargets().ForEach(
        [&](const Constant::LevelTargetType& type, const int& count)
        {
            h.Add(static_cast<int>(type));
            h.Add(count);
        });
    h.Add(board.NumStep);
    return h.Value();
}

} // namespace Orvik::Match
