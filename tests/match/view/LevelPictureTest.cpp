// The skeleton-drawn pieces that take several hits show each level's own picture: laid on the
// board at their level's look, and after a hit at the look of the level it leaves.

#include "ViewTestSupport.h"
#include "match/model/ItemData.h"
#include "match/model/components/BlockerComponents.h"
#include "match/model/components/PieceComponents.h"
#include "match/view/ViewAssets.h"
#include "match/view/blockers/BlockerViews.h"
#include "platform/engine/Motion.h"
#include "platform/engine/Skeleton.h"

#include <functional>
#include <memory>
#include <string>

namespace Testing
{
namespace
{
using namespace Orvik::Match;
using Orvik::Constant::ItemType;

// Checks which picture a skeleton draws by posing it and reading the art of the parts that come
// out. Each test walks through levels or states, and for each one builds a board, shapes cell (0,
// 0) into the piece, makes a view on it and compares the picture, in places again after a hit and
// some frames. The view is released first, then TearDown and SetUp give the next round a fresh
// engine, so nothing carries over from one round to the next.
const std::string Sprites = "Assets/GameMain/MatchRuntime/Sprites/";
// Expected wherever a level draws the template art and not a file of its own. Which level that is
// depends on the piece: level 1 for the crab, level 3 for the wish bottle.
const std::string Template(Platform::TemplateArt);

class LevelPictureTest : public ViewTest
{
protected:
    // The picture the piece's skeleton draws now.
    static std::string Picture(const ViewController& piece)
    {
        auto* s = ViewAssets::SkeletonOf(piece.GetView());
        if (!s) return "no skeleton";
        std::vector<Platform::MotionPart> parts;
        s->Pose(parts);
        // Exactly one part with art is accepted. Otherwise a text comes back that matches no
        // expected path, so a failed comparison says what went wrong, and a part without art is
        // never dereferenced.
        return parts.size() == 1 && parts[0].art ? *parts[0].art : "not one picture";
    }
};

// One row of the table. The level is the one before the hit, and the piece's text picks the branch
// that builds it; a name that no branch tests for ends up as a wish bottle.
struct Case
{
    const char* piece;
    int level;
    std::string laid, afterAHit; // its pictures: laid, and once a hit has taken one level ("": none left)
};

TEST_F(LevelPictureTest, EachLevelShowsItsOwnPicture)
{
    // Within a piece the rows chain: the picture after a hit at one level is the one laid at the
    // level below. The crab at 2 turns to the template, which is how the crab at 1 is laid. When a
    // level's art changes, both entries change with it.
    const std::vector<Case> cases = {
        {"crab", 2, Sprites + "Crab/crab2.png", Template},
        {"crab", 1, Template, ""},
        {"baby elephant", 3, Sprites + "BabyElephant3.png", Sprites + "BabyElephant2.png"},
        {"baby elephant", 2, Sprites + "BabyElephant2.png", Sprites + "BabyElephant1.png"},
        {"baby elephant", 1, Sprites + "BabyElephant1.png", ""},
        {"pearl shell", 3, Sprites + "JewelCase/jewelcase3.png", Sprites + "JewelCase/jewelcase2.png"},
        {"pearl shell", 2, Sprites + "JewelCase/jewelcase2.png", Template},
        {"pearl shell", 1, Template, ""},
        {"wish bottle", 3, Template, Sprites + "WishBottle/wishbottle2.png"},
        {"wish bottle", 2, Sprites + "WishBottle/wishbottle2.png", Sprites + "WishBottle/wishbottle1.png"},
        {"wish bottle", 1, Sprites + "WishBottle/wishbottle1.png", ""},
        {"butterfly balloon", 3, Sprites + "Butterfly/balloon3.png", Sprites + "Butterfly/balloon2.png"},
        {"butterfly balloon", 2, Sprites + "Butterfly/balloon2.png", Template},
        {"butterfly balloon", 1, Template, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.piece) + " at level " + std::to_string(c.level));
        const std::string piece = c.piece;
        // shown owns the view through its base class, while hit keeps a plain pointer to the
        // concrete type. hit may therefore be called only until shown is reset.
        std::unique_ptr<ViewController> shown;
        std::function<void()> hit;
        if (piece == "crab" || piece == "baby elephant")
        {
            // These two come straight from the layout text, such as "crab2 R". The other pieces
            // are made by changing a plain piece's type and adding its level component.
            Build((piece == "crab" ? "crab" : "elephant") + std::to_string(c.level) + " R");
            ItemData& item = *fixture->Board().GetItem(0, 0);
            if (piece == "crab")
            {
                auto crab = std::make_unique<BlockerCrabView>(item, view->RootParent(), &fixture->Board());
                // The pointer is taken before the move; it stays valid because only the ownership
                // passes to shown.
                hit = [p = crab.get(), &c] { p->PlayDestroy(c.level, 1); };
                shown = std::move(crab);
            }
            else
            {
                auto elephant = std::make_unique<BlockerBabyElephantView>(item, view->RootParent(), &fixture->Board());
                // The elephant is given its old and new level, 3 and 2, where the other views take
                // the level and the number of hits, 3 and 1.
                hit = [p = elephant.get(), &c] { p->RefreshView(c.level, c.level - 1); };
                shown = std::move(elephant);
            }
        }
        else
        {
            Build("R Y");
            ItemData& item = *fixture->Board().GetItem(0, 0);
            if (piece == "pearl shell")
            {
                item.SetItemType(ItemType::JewelCase);
                // The level sits in a Level component here; the balloon and the bottle below keep
                // theirs in Blocker.
                item.AddComponent<Level>(c.level);
                auto shell = std::make_unique<BlockerJewelCaseView>(item, view->RootParent(), &fixture->Board());
                hit = [p = shell.get(), &c] { p->PlayDestroy(c.level, 1); };
                shown = std::move(shell);
            }
            else if (piece == "butterfly balloon")
            {
                item.SetItemType(ItemType::ButterflyBalloon);
                item.AddComponent<Blocker>(c.level);
                auto balloon = std::make_unique<BlockerButterflyView>(item, view->RootParent());
                hit = [p = balloon.get(), &c] { p->PlayDestroy(c.level, 1); };
                shown = std::move(balloon);
            }
            else
            {
                item.SetItemType(ItemType::WishBottle);
                item.AddComponent<Blocker>(c.level);
                auto bottle = std::make_unique<BlockerWishBottle>(item, view->RootParent());
                hit = [p = bottle.get(), &c] { p->PlayDestroy(c.level, 1); };
                shown = std::move(bottle);
            }
        }
        EXPECT_EQ(Picture(*shown), c.laid);
        // At level 1 a hit leaves no picture to compare, so it is not played.
        if (!c.afterAHit.empty())
        {
            hit();
            // into the hit's animation; the crab's change from dug in to out plays whole first
            Run(piece == "crab" ? 40 : 5);
            EXPECT_EQ(Picture(*shown), c.afterAHit);
        }
        // The view hangs on the board's root, so it goes before TearDown takes the board and
        // engine away.
        shown.reset();
        TearDown(); // a fresh engine for the next piece
        SetUp();
    }
}

// The candle holder of each level burns its own count of candles: the holder's picture drawn
// once, and a flame on each candle lit, eight less its hits left.
TEST_F(LevelPictureTest, EachCandleHolderLevelBurnsItsOwnCandles)
{
    const std::string flame = Sprites + "CandleHolder/flame.png";
    // The level is the number of hits left, so the range runs from 8, with no candle lit, down to
    // 1, with seven.
    for (int level = 1; level <= 8; ++level)
    {
        SCOPED_TRACE("candle holder at level " + std::to_string(level));
        Build("R Y");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(ItemType::CandleHolder);
        item.AddComponent<Blocker>(level);
        auto holder = std::make_unique<BlockerCandleHolderView>(item, view->RootParent());
        int holders = 0, flames = 0;
        std::vector<Platform::MotionPart> parts;
        std::vector<Platform::SkeletonAnimation*> skeletons;
        holder->GetView()->GetComponentsInChildren(skeletons, true);
        for (auto* s : skeletons)
        {
            s->Pose(parts);
            for (const Platform::MotionPart& part : parts)
            {
                // Each comparison adds 0 or 1, and a part without art adds nothing. The template
                // picture marks the holder itself and must come up once over all its skeletons.
                holders += part.art && *part.art == Template;
                // A flame part that is fully transparent counts as unlit, so it is the alpha and
                // not the mere presence of the part that decides.
                flames += part.art && *part.art == flame && part.color.a > 0.0f;
            }
        }
        EXPECT_EQ(holders, 1);
        // At level 3, for example, 8 - 3 = 5 flames are drawn. LitCount has to give the same
        // number, so the view's own count and its picture cannot drift apart.
        EXPECT_EQ(flames, 8 - level);
        EXPECT_EQ(holder->LitCount(), 8 - level);
        holder.reset();
        TearDown();
        SetUp();
    }
}

// The mail box shows its own pictures, not the ice box's: open while it takes hits, closed
// once the board switches it off, and closed when drawn after that.
TEST_F(LevelPictureTest, TheMailBoxShowsItsOwnOpenAndClosedPictures)
{
    const std::string open = Sprites + "mailBox.png", closed = Sprites + "mailBox_Stop.png";
    // The first pass draws a box that takes hits and switches it off later; the second draws one
    // whose data is already off, which must show closed without any animation having run.
    for (const bool switchedOff : {false, true})
    {
        SCOPED_TRACE(switchedOff ? "drawn switched off" : "drawn taking hits");
        Build("R Y");
        ItemData& item = *fixture->Board().GetItem(0, 0);
        item.SetItemType(ItemType::MailBox);
        item.AddComponent<Blocker>(1);
        // The component is given true while the box takes hits, the opposite of switchedOff.
        item.AddComponent<MailBox>(!switchedOff);
        auto shown = std::make_unique<BlockerMailBoxView>(item, view->RootParent());
        BlockerMailBoxView& box = *shown;
        if (switchedOff)
        {
            EXPECT_EQ(Picture(box), closed);
        }
        else
        {
            EXPECT_EQ(Picture(box), open);
            // Neither a tap nor a hit may change the picture: ten frames into each, the box is
            // still open.
            box.PlayClickAnim();
            Run(10);
            EXPECT_EQ(Picture(box), open);
            box.PlayDestroy(1, nullptr);
            Run(10);
            EXPECT_EQ(Picture(box), open);
            // The board's data is switched off first and the view told afterwards. The closed
            // picture is read a full second later, 60 frames on.
            item.GetComponent<MailBox>()->Enable = false;
            box.StopUseAnim();
            Run(60);
            EXPECT_EQ(Picture(box), closed);
        }
        // box refers to the view owned by shown and must not be used from here on.
        shown.reset();
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace Testing
