// The chat tab: row heights by record kind, rows recycled over a long chat, and every
// player-written text (names, chat lines, team names) escaped before it reaches a rich label.

#include "team/ui/TeamChat.h"

#include "config/ErrorCodeDesc.h"
#include "config/datatable/DataRowRegistry.h"
#include "frame/asset/AssetCaches.h"
#include "localserver/ServerModel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RichText.h"
#include "platform/framework/DataTableComponent.h"
#include "player/UserInfoModel.h"
#include "player/widgets/IdentityWidgets.h"
#include "team/SensitiveFilter.h"
#include "team/TeamEvents.h"
#include "team/TeamModel.h"
#include "team/TeamText.h"
#include "team/ui/TeamChatRows.h"
#include "team/ui/TeamPlayerSources.h"
#include "team/ui/UIChatLoopScrollView.h"
#include "ui/UIFixture.h"
#include "ui/ViewHelp.h"
#include "ui/core/InputBind.h"
#include "ui/core/UINameTables.h"
#include "ui/list/UILoopScrollView.h"
#include "ui/widgets/ItemCommon.h"

#include <gtest/gtest.h>

namespace Orvik::GameMain::UGUI
{
namespace
{
// Tags nested around one word: read as markup it shows just BIG, while escaped it shows the tags
// as well. The tests tell the two apart by looking for size=80 in the shown text.
const std::string Markup = "<color=red><size=80>BIG</size></color>";

// No tag of the text is read as markup: what the label shows is what was written.
bool Inert(const std::string& rich)
{
    // StripTags takes out whatever it reads as a tag, so an unchanged string held none.
    return Platform::RichText::StripTags(rich) == rich;
}

::Message Chat(uint64_t id, int64_t uid, const std::string& name, const std::string& text)
{
    ::Message m;
    m.set_id(id);
    m.set_type(::CHAT);
    m.mutable_sender()->set_uid(uid);
    m.mutable_sender()->set_name(name);
    m.mutable_chat()->set_content(text);
    return m;
}

::Message Sys(uint64_t id, ::SysMessageType type, const std::string& name, const std::string& op = {})
{
    ::Message m;
    m.set_id(id);
    m.set_type(::SYS);
    m.mutable_sender()->set_name(name);
    m.mutable_sys()->set_type(type);
    // The operator entry is created even for an empty name, so a joined or left line carries one
    // as well.
    m.mutable_sys()->mutable_operator_()->set_name(op);
    return m;
}

::Message Life(uint64_t id, int64_t uid, uint32_t current)
{
    ::Message m;
    m.set_id(id);
    m.set_type(::LIFE);
    m.mutable_sender()->set_uid(uid);
    m.mutable_life()->set_current(current);
    // The maximum is fixed at 5, so a request with current 1 fills a fifth of its bar.
    m.mutable_life()->set_max(5);
    return m;
}

TEST(TeamChatRowsTest, RowAndBackgroundHeightsByKind)
{
    struct Case
    {
        ::MessageType type;
        float measured, slot, background;
    };
    // A chat row grows with its measured text: 30 gives a slot of 98.26 and a background of 90.26,
    // which leaves 8 between bubbles. The two cards stay at 125 whether 99 or 0 was measured, and
    // a kind the rows don't know takes no height at all, even with 40 measured.
    const Case cases[] = {
        {.type = ::CHAT, .measured = 30.0f, .slot = 30.0f + 68.259995f, .background = 30.0f + 60.26f},
        {.type = ::SYS, .measured = 26.0f, .slot = 44.0f, .background = 41.0f},
        {.type = ::LIFE, .measured = 99.0f, .slot = 125.0f, .background = 125.0f},
        {.type = ::APPLY, .measured = 0.0f, .slot = 125.0f, .background = 125.0f},
        {.type = static_cast<::MessageType>(9), .measured = 40.0f, .slot = 0.0f, .background = 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_FLOAT_EQ(TeamChatRows::SlotHeight(c.type, c.measured), c.slot);
        EXPECT_FLOAT_EQ(TeamChatRows::BackgroundHeight(c.type, c.measured), c.background);
    }
    EXPECT_EQ(TeamChatRows::SysDk(::KICKED), "Assets/GameMain/UI/UguiSprite/Team/Club_13.png");
    // A kind without a sentence gives an empty key rather than a wrong line.
    EXPECT_EQ(TeamChatRows::SysTextKey(::UNDO_MANAGE), "");
}

TEST(TeamChatRowsTest, SystemLinesShowOnlyTheNamesAndNeverTheirMarkup)
{
    struct Case
    {
        const char* name;
        std::string sentence;
        ::SysMessageType type;
        std::string sender, operatorName;
        std::string systemText;
    };
    const Case cases[] = {
        {.name = "joined",
         .sentence = "{0} joined the team",
         .type = ::ENTER,
         .sender = "Ann",
         .operatorName = "",
         .systemText = "Ann joined the team"},
        {.name = "kicked",
         .sentence = "{0} was kicked out by {1}!",
         .type = ::KICKED,
         .sender = "Bob",
         .operatorName = "Cy",
         .systemText = "Bob was kicked out by Cy!"},
        {.name = "markup in a name",
         .sentence = "{0} left the team",
         .type = ::LEAVE,
         .sender = Markup,
         .operatorName = "",
         .systemText = TeamText::EscapeRichText(Markup) + " left the team"},
        {.name = "markup in the operator's name",
         .sentence = "{0} out by {1}",
         .type = ::KICKED,
         .sender = "Dee",
         .operatorName = Markup,
         .systemText = "Dee out by " + TeamText::EscapeRichText(Markup)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One sentence yields two texts: the full line, and a name text in which the sentence's
        // own words are transparent. Both names must be escaped before the tags of the second text
        // are added, or a player's tags would mix with them.
        const TeamChatRows::SystemLine line =
            TeamChatRows::ComposeSystemLine(c.sentence, c.type, c.sender, c.operatorName);
        EXPECT_EQ(line.systemText, c.systemText);
        EXPECT_TRUE(Inert(line.systemText));
        // The name label's only tags are the transparent runs around the sentence's own words.
        const std::string shown = Platform::RichText::StripTags(line.nameText);
        // With the tags gone both texts must hold the same characters; otherwise the names of one
        // would not fall on their places in the other.
        EXPECT_EQ(shown, Platform::RichText::StripTags(line.systemText));
    }
}

TEST(TeamChatRowsTest, ALifeOrApplicationSentenceHasItsPlaceFilled)
{
    EXPECT_EQ(TeamChatRows::FillOne("{0}I need lives!", ""), "I need lives!");
    EXPECT_EQ(TeamChatRows::FillOne("{0}I want to join your team.", ""), "I want to join your team.");
    // Both places take the value, and what was put in is not scanned for places again, so a value
    // that itself reads {0} comes out as it went in.
    EXPECT_EQ(TeamChatRows::FillOne("{0} and {0}", "{0}"), "{0} and {0}") << "a value is never filled again";
    EXPECT_EQ(TeamChatRows::FillOne("no place", "x"), "no place");
}

// Fixture that runs the real tab from its prefab. Records are put into TeamModel's chat list, the
// tab is told by InitData or by an event, Frames lets loading and animation go on, and the result
// is read from the list's rows by index. The order matters throughout: the model changes first,
// the event follows.
class TeamChatTest : public Testing::UIFixture
{
protected:
    void SetUp() override
    {
        UIFixture::SetUp();
        RegisterTeamPanels();
        ::Testing::ReadPlayerIntoTeam();
        // The player's own uid. Records from 7 are the player's own lines, those from 8 or 200 are
        // a teammate's.
        UserInfoModel::Instance().Uid = 7;
        // The loop list gets its row templates through this hook. The lambda captures the
        // fixture's help, so TearDown takes it out again before the fixture goes.
        UILoopScrollView::SetTemplateLoader([this](int32_t name, std::function<void(Platform::SceneObject*)> done)
                                            { help.LoadPrefab(static_cast<UguiIPrefabName>(name), std::move(done)); });
        TeamModel::Instance().ClearChatData();
    }
    void TearDown() override
    {
        // A test that released the tab itself sets chat to null, so it isn't released a second
        // time. The tab goes before the pool, while the pool its parts were lent from still
        // exists.
        if (chat != nullptr) chat->Release();
        TeamChatPool::Instance().Release();
        UILoopScrollView::SetTemplateLoader(nullptr);
        TeamModel::DestroyInstance();
        UserInfoModel::DestroyInstance();
        UIFixture::TearDown();
    }
    // Loads the tab and hangs it under the test UI. The load may answer some frames later, so this
    // waits up to 30 frames; it returns null if nothing came, and callers assert on that.
    TeamChat* OpenChat()
    {
        help.LoadPrefab(UguiIPrefabName::TeamChat,
                        [this](Platform::SceneObject* tab)
                        {
                            if (tab == nullptr) return;
                            tab->SetParent(UI().Object(), false);
                            chat = tab->GetComponent<TeamChat>();
                        });
        for (int i = 0; i < 30 && chat == nullptr; ++i)
            Frames(1);
        return chat;
    }
    // Runs n frames of a sixtieth of a second, the rate the waits below count by: 12 frames are
    // 0.2 s, 60 are one second. The pump comes before the frame each time.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Pump();
            Engine().RunFrames(1);
        }
    }
    // The rows that exist now. GetObjByIndex gives null for a record that has no row, so the
    // result is usually shorter than the list on a long chat.
    std::vector<Platform::SceneObject*> Rows() const
    {
        std::vector<Platform::SceneObject*> rows;
        for (int i = 0; chat != nullptr && i < chat->List()->MaxCount(); ++i)
            if (Platform::SceneObject* row = chat->List()->GetObjByIndex(i)) rows.push_back(row);
        return rows;
    }
    // Every rich label under the object.
    static void Labels(Platform::SceneObject* root, std::vector<Platform::RichText*>& out)
    {
        // Walks inactive objects too and appends to the caller's vector; a test that cares about
        // visibility must check it itself.
        if (auto* r = root->GetComponent<Platform::RichText>()) out.push_back(r);
        for (Platform::SceneObject* child : root->Children())
            Labels(child, out);
    }

    // A chat of short lines, shown and settled.
    void ShowShortLines(int count)
    {
        auto& records = TeamModel::Instance().GetChatData();
        // The records go straight into the model without events, since the tab isn't open yet and
        // InitData reads the whole list.
        for (int i = 0; i < count; ++i)
            records.push_back(Chat(static_cast<uint64_t>(i + 1), 8, "Mate", "line " + std::to_string(i)));
        ASSERT_NE(OpenChat(), nullptr);
        chat->InitData(true);
        // A second is enough for the parts to load and for the rows to reach their normal state,
        // so later changes are seen on their own.
        Frames(60);
    }
    void Fire(Platform::EventArgsPtr e) { Root().Event().Fire(nullptr, std::move(e)); }
    // The model took record idx out of the list and tells the tab.
    void Remove(int idx)
    {
        auto& records = TeamModel::Instance().GetChatData();
        // The index is the record's place before the removal, and it is this old place that the
        // event carries. After the erase the same index names the next record.
        records.erase(records.begin() + idx);
        Fire(DeleteTeamChatEventArgs::Create(idx));
    }
    std::string State(int idx) const
    {
        // A missing row or a missing animator gives the text "no row", so a failed comparison
        // prints what happened instead of reading through null.
        Platform::SceneObject* row = chat->List()->GetObjByIndex(idx);
        auto* animator = row != nullptr ? row->GetComponent<Platform::Animator>() : nullptr;
        return animator != nullptr ? animator->CurrentState().name : std::string("no row");
    }
    float RowY(int idx) const
    {
        Platform::SceneObject* row = chat->List()->GetObjByIndex(idx);
        // Rows hang at zero or below, the top row at y 0, so 1 can't be mistaken for a row's
        // place.
        return row != nullptr ? row->GetComponent<Platform::RectTransform>()->AnchoredPosition().y : 1.0f;
    }
    // Signed, to compare with the list's int counts without a sign warning or wrap.
    int ModelCount() const { return static_cast<int>(TeamModel::Instance().GetChatData().size()); }

    ViewHelp help;
    TeamChat* chat = nullptr;
};

// Fills the rows twice while the first fill's parts are still loading. Both loads answer in the
// end, and the row must take one part and let the other go.
TEST_F(TeamChatTest, APartStillLoadingWhenItsRowIsFilledAgainNeverShowsTwice)
{
    auto& records = TeamModel::Instance().GetChatData();
    records.push_back(Chat(1, 200, "Bo", "hi all"));
    records.push_back(Sys(2, ::ENTER, "Bo"));
    ASSERT_NE(OpenChat(), nullptr);
    chat->InitData(true);
    // Stops at the first frame on which rows exist, before their parts have had time to arrive; a
    // fixed longer wait would miss that moment.
    for (int i = 0; i < 30 && Rows().empty(); ++i)
        Frames(1);
    ASSERT_EQ(Rows().size(), 2u);
    chat->InitData(false); // the tab shown again before the parts' templates arrived
    Frames(30);
    // Counts active parts of the given name in the containers under the row's Anim object.
    // Inactive ones are left out, as they aren't on the screen.
    const auto shownParts = [](Platform::SceneObject* row, const std::string& name)
    {
        int n = 0;
        for (Platform::SceneObject* container : row->FindDeep("Anim")->Children())
            for (Platform::SceneObject* part : container->Children())
                if (part->ActiveSelf() && part->Name() == name) ++n;
        return n;
    };
    Platform::SceneObject* line = chat->List()->GetObjByIndex(0);
    Platform::SceneObject* notice = chat->List()->GetObjByIndex(1);
    EXPECT_EQ(shownParts(line, "TeamChatOther"), 1);
    EXPECT_EQ(shownParts(line, "TeamChatHead"), 1);
    EXPECT_EQ(shownParts(notice, "TeamChatSystem"), 1);
    // The system line must not show chat parts either, which would come from an answer put into
    // the wrong row.
    EXPECT_EQ(shownParts(notice, "TeamChatOther") + shownParts(notice, "TeamChatHead"), 0);
    EXPECT_GE(TeamChatPool::Instance().IdleCount(UguiIPrefabName::TeamChatOther), 1u) << "the late part went idle";
}

TEST_F(TeamChatTest, ARowCopiedFromAFilledRowShowsOnlyItsOwnRecord)
{
    // With the parts' templates at hand (as the window preloads them) the first row is filled
    // before the second is copied from it.
    for (UguiIPrefabName name : {UguiIPrefabName::TeamChatItem, UguiIPrefabName::TeamChatHead,
                                 UguiIPrefabName::TeamChatOther, UguiIPrefabName::TeamChatSystem})
        GameObjectCacheManager::Instance().AddGameObject(*UIPrefabNameGen::GetPath(name), nullptr);
    // A chat line followed by a system line: if the second row is copied from the filled first
    // one, it starts with a chat part that its own record doesn't have.
    auto& records = TeamModel::Instance().GetChatData();
    records.push_back(Chat(1, 200, "Bo", "hi all"));
    records.push_back(Sys(2, ::ENTER, "Bo"));
    ASSERT_NE(OpenChat(), nullptr);
    chat->InitData(true);
    Frames(30);
    // The cache is a singleton and outlives the test. Emptied, it leaves the next test to load its
    // templates over several frames again.
    GameObjectCacheManager::Instance().Clear();
    std::vector<Platform::RichText*> labels;
    Labels(chat->Object(), labels);
    int lines = 0;
    // Counts by text over the whole tab, not by row, so a copy is found wherever it hangs. Hidden
    // labels and the one excluded by name don't count as a shown line; that name ends in a space,
    // which the comparison needs.
    for (Platform::RichText* label : labels)
        if (label->Object()->ActiveInHierarchy() && label->RichSource() == "hi all" &&
            label->Object()->Name() != "_SelfChatText ")
            ++lines;
    EXPECT_EQ(lines, 1) << "the chat line shows once, not again in the system line's row";
    Platform::SceneObject* notice = chat->List()->GetObjByIndex(1);
    ASSERT_NE(notice, nullptr);
    // The containers must be empty and not merely hidden: ChildCount counts inactive children as
    // well.
    EXPECT_EQ(notice->FindDeep("_Other")->ChildCount() + notice->FindDeep("_Head")->ChildCount(), 0u)
        << "the copies went away";
}

TEST_F(TeamChatTest, ANewRecordAppearsAndTheOthersStand)
{
    ShowShortLines(4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(State(i), "An_TeamChatltem_Normal") << i;
    TeamModel::Instance().GetChatData().push_back(Chat(9, 8, "Mate", "new"));
    // The record is already the last in the list when the event goes out, so the tab finds it at
    // index 4.
    Fire(TeamChatNewMessageEventArgs::Create(TeamModel::Instance().GetChatData().back()));
    Frames(2);
    EXPECT_EQ(State(4), "An_TeamChatltem_Appear");
    // The rows already there must not play their appear clip again when one is added.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(State(i), "An_TeamChatltem_Normal") << i;
    Platform::SceneObject* anim = chat->List()->GetObjByIndex(4)->FindDeep("Anim");
    // Looked at after two frames, while the clip has barely begun. A row put in at full height
    // would already have a scale of 1 here.
    EXPECT_LT(anim->LocalScale().y, 1.0f) << "the new row grows in";
    Frames(60);
    EXPECT_FLOAT_EQ(anim->LocalScale().y, 1.0f);
}

TEST_F(TeamChatTest, ARemovedRowClosesAndThenTheRowsBelowSlideUpOneAfterAnother)
{
    ShowShortLines(5);
    // Read before the removal, since afterwards index 1 belongs to the record below. This is the
    // distance the lower rows have to rise.
    const float h = chat->List()->GetItemHeight(1);
    Remove(1);
    Frames(2);
    EXPECT_EQ(State(1), "An_TeamChatltem_Close");
    // For the length of the clip the two counts differ on purpose: the model holds 4 records and
    // the list still keeps 5 heights, so the closing row has its place.
    EXPECT_EQ(chat->List()->HeightCount(), 5) << "the rows wait for the close";
    int frames = 0;
    // Ends when the height is dropped, with a limit of 120 frames so that a removal that never
    // finishes fails instead of hanging.
    while (chat->List()->HeightCount() != 4 && frames < 120)
    {
        Frames(1);
        ++frames;
    }
    // The clip's 0.25 s are 15 frames. Two ran before the loop, so at least 13 must be left.
    EXPECT_GE(frames, 13) << "the close clip runs first (0.25 s)";
    ASSERT_EQ(chat->List()->HeightCount(), ModelCount());
    // Places grow downwards, so they are negative y values. These are the final slots in the
    // shortened list; a row that has not moved yet sits h lower, exactly where it was before the
    // removal.
    const float slot1 = -chat->List()->GetIndexHeight(1), slot2 = -chat->List()->GetIndexHeight(2);
    EXPECT_NEAR(RowY(1), slot1 - h, 1e-3f) << "the next row starts where it was";
    EXPECT_NEAR(RowY(2), slot2 - h, 1e-3f);
    EXPECT_FLOAT_EQ(RowY(0), 0.0f) << "rows above stay";
    Frames(12); // 0.2 s: the first has started rising, the second waits 0.1 s more
    // Both sides are the distance risen so far. The row above must be ahead, which shows that the
    // slides are staggered and not started together.
    EXPECT_GT(RowY(1) - (slot1 - h), RowY(2) - (slot2 - h));
    Frames(60);
    EXPECT_NEAR(RowY(1), slot1, 1e-3f);
    EXPECT_NEAR(RowY(2), slot2, 1e-3f);
    // The row object that played the close clip is used again, so its animator has to be put back
    // to the normal state.
    EXPECT_EQ(State(1), "An_TeamChatltem_Normal") << "the recycled row stands again";
}

TEST_F(TeamChatTest, RowsScrolledAwayWhileSlidingUpEndAtTheirNewPlaces)
{
    ShowShortLines(40);
    UIChatLoopScrollView* list = chat->List();
    // A chat of 40 opens at its newest lines, so the first record with a row isn't index 0 and has
    // to be looked up.
    int first = -1;
    for (int i = 0; i < 40 && first == -1; ++i)
        if (list->GetObjByIndex(i) != nullptr) first = i;
    ASSERT_GE(first, 0);
    Remove(first + 1); // a row near the top of the view: every row below it slides up
    for (int i = 0; i < 120 && list->HeightCount() != 39; ++i)
        Frames(1);
    // The height is gone, so the close is over and the slide has just begun. The scrolling below
    // has to start now, before the rows come to rest.
    ASSERT_EQ(list->HeightCount(), 39);
    // While the rows still slide, the player scrolls up: they are placed for other records.
    auto* content = list->Object()->FindDeep("Content")->GetComponent<Platform::RectTransform>();
    for (int step = 0; step < 6; ++step)
    {
        // A smaller y moves towards the older lines. Six steps of 60 go 360 up in six frames, a
        // tenth of a second, so rows are handed to other records while their slide is still
        // running.
        content->SetAnchoredPosition({0, content->AnchoredPosition().y - 60.0f});
        list->UpdateCheck();
        Frames(1);
    }
    // Four seconds, long enough for a slide left over from the old record to pull its row to a
    // wrong place if it had not been stopped.
    Frames(240);
    int checked = 0;
    for (int i = 0; i < 39; ++i)
        if (Platform::SceneObject* row = list->GetObjByIndex(i))
        {
            EXPECT_NEAR(row->GetComponent<Platform::RectTransform>()->AnchoredPosition().y, -list->GetIndexHeight(i),
                        1e-3f)
                << i;
            ++checked;
        }
    // Without this the loop above would pass with no row in view.
    EXPECT_GT(checked, 3);
}

TEST_F(TeamChatTest, ARemovalStillClosingIsFinishedBeforeTheNextChange)
{
    ShowShortLines(6);
    Remove(1);
    Frames(2);
    ASSERT_EQ(State(1), "An_TeamChatltem_Close");
    // Counted in the list that has already lost the first record: this was index 3 of the six at
    // the start.
    Remove(2); // the next removal arrives while the first row closes
    Frames(2);
    // Six records less two leaves 4 in the model, and one closing row makes 5 heights. With 6
    // heights the first removal would still be waiting.
    EXPECT_EQ(chat->List()->HeightCount(), ModelCount() + 1) << "only the second still closes";
    // A record added during the second close must finish that close first, or the new height would
    // go in while an old one is still to be taken out.
    TeamModel::Instance().GetChatData().push_back(Chat(20, 8, "Mate", "late"));
    Fire(TeamChatNewMessageEventArgs::Create(TeamModel::Instance().GetChatData().back()));
    Frames(60);
    EXPECT_EQ(chat->List()->HeightCount(), ModelCount()) << "one height per record, none lost twice";
    EXPECT_EQ(chat->List()->MaxCount(), ModelCount());
    // Equal counts alone could hide a height dropped at the wrong index, so each height is
    // compared with that of its own record.
    for (int i = 0; i < ModelCount(); ++i)
        EXPECT_FLOAT_EQ(chat->List()->GetItemHeight(i),
                        chat->GetChatHeight(TeamModel::Instance().GetChatData()[static_cast<size_t>(i)], true));
}

TEST_F(TeamChatTest, ARowOutOfViewGoesAtOnceAndAClosedTabWaitsForNothing)
{
    ShowShortLines(40);
    ASSERT_EQ(chat->List()->GetObjByIndex(0), nullptr) << "the list shows the newest";
    // This record has no row on the screen, so there is nothing to animate and its height goes
    // within two frames.
    Remove(0);
    Frames(2);
    EXPECT_EQ(chat->List()->HeightCount(), 39);
    // The last but one of the 39 left, near the bottom of the view, so it has a row that can play
    // the clip.
    Remove(37);
    Frames(2);
    ASSERT_EQ(State(37), "An_TeamChatltem_Close");
    // Released in the middle of the close. The model is at 38 by then, but the waiting removal
    // must not run on a tab that has been let go, so the list stays at 39.
    chat->Release();
    Frames(60);
    EXPECT_EQ(chat->List()->HeightCount(), 39) << "a released tab finishes no removal";
    // Keeps TearDown from releasing the tab again.
    chat = nullptr;
}

TEST_F(TeamChatTest, RowsTakeTheHeightsOfTheirRecordsAndAreRecycled)
{
    auto& records = TeamModel::Instance().GetChatData();
    // One unbroken run of 400 letters, so the wrapping can't rely on spaces.
    const std::string longLine(400, 'w');
    for (uint64_t i = 0; i < 40; ++i)
    {
        switch (i % 4)
        {
        case 0:
            // Every eighth record is the player's own "hi" and the fourth after it a teammate's
            // long line. So index 0 is short and index 4 is long, the pair compared further down.
            records.push_back(Chat(i, i % 8 == 0 ? 7 : 8, "Mate", i % 8 == 0 ? "hi" : longLine));
            break;
        case 1:
            records.push_back(Sys(i, ::ENTER, "Mate"));
            break;
        case 2:
            records.push_back(Life(i, 8, 1));
            break;
        default:
            records.push_back(Chat(i, 8, "Mate", "short"));
        }
    }
    ASSERT_NE(OpenChat(), nullptr);
    chat->InitData(true);
    Frames(40);
    UIChatLoopScrollView* list = chat->List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->HeightCount(), 40);
    EXPECT_TRUE(list->IsSetUp());
    EXPECT_EQ(list->MaxCount(), 40);
    // Heights are kept for all 40 records, also for those without a row, since the place of a row
    // is the sum of the heights above it.
    for (int i = 0; i < 40; ++i)
        EXPECT_FLOAT_EQ(list->GetItemHeight(i), chat->GetChatHeight(records[static_cast<size_t>(i)], true)) << i;
    EXPECT_FLOAT_EQ(list->GetItemHeight(2), 125.0f) << "a life request";
    EXPECT_GT(list->GetItemHeight(4), list->GetItemHeight(0)) << "a long line wraps into a taller row";
    EXPECT_LT(Rows().size(), 40u) << "only rows in view exist";
    const size_t madeAtFirst = Rows().size();
    // Scroll from the newest back to the top: rows go back to the pool and come out again.
    auto* content = list->Object()->FindDeep("Content")->GetComponent<Platform::RectTransform>();
    // Goes from the bottom to the top in steps of 50, less than a life request's 125. No frames
    // run here, so UpdateCheck is called by hand after each move to hand the rows over.
    for (float y = list->ContentHeight(); y > 0; y -= 50)
    {
        content->SetAnchoredPosition({0, y});
        list->UpdateCheck();
    }
    content->SetAnchoredPosition({0, 0});
    list->UpdateCheck();
    // The top of the chat has rows of other heights than the bottom, so slightly more may be
    // needed there; two extra are allowed. Rows that were not taken back would pile up well beyond
    // that.
    EXPECT_LE(Rows().size(), madeAtFirst + 2);
    ASSERT_NE(list->GetObjByIndex(0), nullptr);
    // The second row starts where the first one ends, which ties the placing to the heights and
    // not to a fixed step.
    EXPECT_FLOAT_EQ(list->GetObjByIndex(1)->GetComponent<Platform::RectTransform>()->AnchoredPosition().y,
                    -list->GetItemHeight(0));
}

TEST_F(TeamChatTest, PlayerWrittenTextsNeverReachALabelAsMarkup)
{
    auto& records = TeamModel::Instance().GetChatData();
    // The same markup takes three ways to a label: a sender's name, a chat line and both names of
    // a system line. The team name below is a fourth.
    records.push_back(Chat(1, 8, Markup, Markup));
    records.push_back(Sys(2, ::KICKED, Markup, Markup));
    records.push_back(Chat(3, 7, "Me", "<b>mine</b>"));
    ::Team team;
    team.set_name(Markup);
    // Set before the tab opens, so that InitData already finds the team with its name.
    TeamModel::Instance().SetSelfTeamData(team);
    ASSERT_NE(OpenChat(), nullptr);
    chat->InitData(true);
    Frames(20);
    std::vector<Platform::RichText*> labels;
    Labels(chat->Object(), labels);
    int withMarkupText = 0;
    for (Platform::RichText* label : labels)
    {
        const std::string& source = label->RichSource();
        // Picks out the labels that hold one of the test's texts. The first half looks at the
        // shown text, because the system line's label has tags of its own in its source.
        if (Platform::RichText::StripTags(source).find("BIG") == std::string::npos &&
            source.find("mine") == std::string::npos)
            continue;
        ++withMarkupText;
        // Only the system line's own transparent runs are tags; a player's are shown as written.
        const std::string shown = Platform::RichText::StripTags(source);
        const bool big = shown.find("BIG") != std::string::npos;
        // If a label took the text as markup, stripping would remove size=80 or b>mine together
        // with the tags. Finding them in what is left shows that they are drawn as characters.
        EXPECT_NE(shown.find(big ? "size=80" : "b>mine"), std::string::npos)
            << source << " on " << label->Object()->Name();
    }
    // Guards against a loop that skipped every label and so checked nothing.
    EXPECT_GE(withMarkupText, 4) << "the team name, the two chat lines and the system line";
}
} // namespace

namespace
{
// The active part of that name in a row, or null when the row is null or shows no such part. Lets
// a test name the part without knowing which container it hangs in.
Platform::SceneObject* Part(Platform::SceneObject* row, const std::string& name)
{
    if (row == nullptr) return nullptr;
    for (Platform::SceneObject* container : row->FindDeep("Anim")->Children())
        for (Platform::SceneObject* part : container->Children())
            if (part->ActiveSelf() && part->Name() == name) return part;
    return nullptr;
}

float Fill(Platform::SceneObject* part)
{
    // The bar is an object scaled along x, so its scale is the filled share. A missing part or bar
    // gives -1, which no real share can equal.
    Platform::SceneObject* fill = part != nullptr ? part->FindDeep("GameObject") : nullptr;
    return fill != nullptr ? fill->LocalScale().x : -1.0f;
}
} // namespace

TEST_F(TeamChatTest, AGivenLifeCountsOnTheRequestGrantsTheRewardAndFillsTheBar)
{
    // The row classes have to be registered before a table is created by its class name.
    RegisterDataRowClasses();
    auto* table = Root().DataTable().CreateDataTable("Orvik.DRTeamconfig");
    ASSERT_NE(table, nullptr);
    std::string error;
    // One tab-separated row with the reward for giving a life. Its second number, 10, is the
    // amount the coin checks below expect.
    ASSERT_TRUE(Root().DataTable().ParseData(table, "Teamconfig.txt", "\t8\tteam_chat_lift_reward\t1001,10\t\n", error))
        << error;
    std::vector<std::string> tips;
    ErrorCodeDescPanels panels;
    panels.openCommonTips = [&tips](const std::string& key, const std::optional<TipInfo>&) { tips.push_back(key); };
    ErrorCodeDesc::Instance().SetPanels(std::move(panels));
    // The on-device user data is optional and starts empty here; it has to exist before coins can
    // be set on it and before the reward is added to it.
    LocalServer::ServerModel::Instance().ServerUserInfoValue.emplace();
    LocalServer::ServerModel::Instance().ServerUserInfoValue->Coin = 100;
    UserInfoModel::Instance().Coin = 100;
    ::Player self;
    self.set_uid(7);
    // Starts at 3 so that the count of 4 afterwards shows an increase and not a fixed value.
    self.set_helps(3);
    TeamModel::Instance().SetTeamMembers({self});

    ::Message request = Life(1, 8, 1);
    // The list takes a copy, so request and the stored record are separate messages from here on.
    // LifeGiven is called with the local one, and that is the one checked for the new count and
    // uid.
    TeamModel::Instance().GetChatData().push_back(request);
    ASSERT_NE(OpenChat(), nullptr);
    chat->InitData(true);
    Frames(30);
    Platform::SceneObject* part = Part(chat->List()->GetObjByIndex(0), "TeamChatOtherHelp");
    // The part's id, not its pointer, is what LifeGiven and HelpBtnClick receive, so an answer can
    // find out later whether the part still shows its record.
    ASSERT_NE(part, nullptr);
    EXPECT_FLOAT_EQ(Fill(part), 0.2f) << "the bar shows 1 of 5";
    auto* help = part->GetComponent<TeamChatOtherHelpPrefab>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->HelpBtn->Object()->ActiveSelf());
    EXPECT_FALSE(help->NoHelp->Object()->ActiveSelf());

    TeamChatItem::LifeGiven(request, part->Id());
    EXPECT_EQ(request.life().current(), 2u);
    ASSERT_EQ(request.life().uids_size(), 1);
    EXPECT_EQ(request.life().uids(0), 7);
    EXPECT_EQ(TeamModel::Instance().GetTeamMembers().front().helps(), 4u);
    EXPECT_EQ(UserInfoModel::Instance().Coin, 110) << "the team's reward for a given life";
    EXPECT_EQ(LocalServer::ServerModel::Instance().ServerUserInfoValue->Coin, 110) << "and the on-device copy";
    // The bar moves over several frames, from 0.2 to 0.4; read at once it would still be on its
    // way.
    Frames(20);
    EXPECT_NEAR(Fill(part), 0.4f, 1e-4f) << "the bar fills to 2 of 5";
    EXPECT_NE(part->GetComponentInChildren<ItemCommon>(), nullptr) << "the reward rises over the button";

    // An answer that comes after the row was lent to another record still pays, and leaves
    // that record's bar alone.
    ::Message other = Life(1, 8, 1);
    // Another id in the same row and of the same kind: the part stays the same object while its
    // record changes, the case that an id of the part alone would not catch.
    other.set_id(99);
    TeamModel::Instance().GetChatData()[0] = other;
    Fire(UpdateTeamChatEventArgs::Create(0));
    Frames(2);
    ::Message late = Life(1, 8, 3);
    // Message 1 with 3 lives would give 4 of 5, a bar of 0.8, if it reached the part now showing
    // message 99. The coins go from 110 to 120 all the same.
    TeamChatItem::LifeGiven(late, part->Id());
    EXPECT_EQ(UserInfoModel::Instance().Coin, 120);
    Frames(20);
    EXPECT_NEAR(Fill(part), 0.2f, 1e-4f) << "the other record keeps its own bar";

    // Once given, either button only tells, and nothing is asked of the server.
    auto held = std::make_shared<::Message>(request);
    TeamChatItem::HelpBtnClick(held, part->Id());
    EXPECT_EQ(tips, (std::vector<std::string>{"Team.Pop_13"}));
    EXPECT_EQ(UserInfoModel::Instance().Coin, 120);
    // The singleton outlives the test, so it gets a fresh value and the next test finds no user
    // data in it.
    LocalServer::ServerModel::Instance() = LocalServer::ServerModel();
    // The panel's lambda refers to the local tips, which is gone once this function returns.
    ErrorCodeDesc::Instance().SetPanels({});
}

TEST_F(TeamChatTest, EveryPartOfARowLiesWithinTheRow)
{
    auto& records = TeamModel::Instance().GetChatData();
    records.push_back(Chat(1, 8, "Bo", "hi all"));
    records.push_back(Chat(2, 7, "Me", "hello"));
    records.push_back(Sys(3, ::ENTER, "Bo"));
    records.push_back(Life(4, 8, 1));
    ASSERT_NE(OpenChat(), nullptr);
    chat->InitData(true);
    Frames(30);
    // No picture of a row sticks out of the list's sides either, where the list would cut it (the heads).
    const auto view = chat->List()->Object()->GetComponent<Platform::RectTransform>()->WorldCorners();
    // Smallest and largest are taken over all four corners, so the check doesn't depend on the
    // order in which they are listed.
    const float viewLeft = std::min({view[0].x, view[1].x, view[2].x, view[3].x});
    const float viewRight = std::max({view[0].x, view[1].x, view[2].x, view[3].x});
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        Platform::SceneObject* row = chat->List()->GetObjByIndex(i);
        ASSERT_NE(row, nullptr);
        const auto corners = row->GetComponent<Platform::RectTransform>()->WorldCorners();
        const float top = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        int parts = 0;
        for (Platform::SceneObject* container : row->FindDeep("Anim")->Children())
            for (Platform::SceneObject* part : container->Children())
            {
                if (!part->ActiveSelf()) continue;
                ++parts;
                // Only the direct children are held against the row's top here; pictures deeper
                // down are checked for the sides in the walk below.
                for (Platform::SceneObject* child : part->Children())
                    if (auto* rect = child->GetComponent<Platform::RectTransform>();
                        rect != nullptr && child->ActiveSelf())
                        for (const Platform::Vector3& c : rect->WorldCorners())
                            EXPECT_LE(c.y, top + 0.01f) << part->Name() << "/" << child->Name() << " above its row";
                // Every picture inside a part: a head's frame is larger than the head's own box.
                std::vector<Platform::SceneObject*> open{part};
                // Depth-first walk with an open list. An inactive node is dropped before its
                // children are added, so a hidden branch is left out as a whole.
                while (!open.empty())
                {
                    Platform::SceneObject* node = open.back();
                    open.pop_back();
                    if (!node->ActiveSelf()) continue;
                    if (auto* rect = node->GetComponent<Platform::RectTransform>();
                        rect != nullptr && node->GetComponent<Platform::SpriteRenderer>() != nullptr)
                        for (const Platform::Vector3& c : rect->WorldCorners())
                        {
                            EXPECT_GE(c.x, viewLeft - 0.01f)
                                << part->Name() << "/" << node->Name() << " cut on the left";
                            EXPECT_LE(c.x, viewRight + 0.01f)
                                << part->Name() << "/" << node->Name() << " cut on the right";
                        }
                    for (Platform::SceneObject* child : node->Children())
                        open.push_back(child);
                }
            }
        // A row without a shown part would pass the checks above unseen.
        EXPECT_GE(parts, 1);
    }
    // A row's bubble or card ends before the next row begins (the heads may reach over).
    for (int i = 0; i + 1 < 4; ++i)
    {
        SCOPED_TRACE(i);
        const auto next = chat->List()->GetObjByIndex(i + 1)->GetComponent<Platform::RectTransform>()->WorldCorners();
        // The upper edge of the next row. World y grows upwards, so a picture of this row must
        // stay at or above it; the last of the four has no next row and is left out by the loop's
        // bound.
        const float nextTop = std::max({next[0].y, next[1].y, next[2].y, next[3].y});
        for (Platform::SceneObject* container : chat->List()->GetObjByIndex(i)->FindDeep("Anim")->Children())
        {
            if (container->Name() == "_Head") continue;
            for (Platform::SceneObject* part : container->Children())
                for (Platform::SceneObject* child : part->Children())
                    if (child->ActiveSelf() && child->GetComponent<Platform::SpriteRenderer>() != nullptr)
                        for (const Platform::Vector3& c :
                             child->GetComponent<Platform::RectTransform>()->WorldCorners())
                            EXPECT_GE(c.y, nextTop - 0.01f)
                                << part->Name() << "/" << child->Name() << " into the next row";
        }
    }
}
} // namespace Orvik::GameMain::UGUI

namespace Orvik::GameMain::UGUI
{
namespace
{
TEST_F(TeamChatTest, TheSendBoxTakesTypingAndEnterEndsTheEditIntoTheChat)
{
    ASSERT_NE(OpenChat(), nullptr);
    chat->InitData(true);
    chat->MessageBtnClick();
    // One frame after the click, so that the box is there before it is looked up.
    Frames(1);
    Platform::InputField* box = InputFieldOf(chat->InputIp);
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->CharacterLimit(), 0);
    std::vector<std::string> tips;
    ErrorCodeDescPanels panels;
    panels.openCommonTips = [&tips](const std::string& key, const std::optional<TipInfo>&) { tips.push_back(key); };
    ErrorCodeDesc::Instance().SetPanels(std::move(panels));
    // The typed text must hold this word after the backspace, so that the end of the edit meets
    // the filter.
    SensitiveFilter::AddSensitiveWord("badword");
    // The box takes typing while it has the focus, so it is activated before the script runs.
    box->ActivateInputField();
    // Typed as an input script types it: text pieces, a backspace and Enter.
    const int64_t f = Engine().Clock().FrameCount();
    std::string script;
    // "a badwordx" loses its last letter to the backspace, leaving "a badword", and Enter ends the
    // edit. "late" comes a frame later, when the box no longer has the focus, so it must not be
    // added.
    for (const auto& [at, event] :
         std::vector<std::pair<int64_t, std::string>>{{1, R"("type":"text","text":"a badwordx")"},
                                                      {2, R"("type":"key","key":"backspace")"},
                                                      {3, R"("type":"key","key":"enter")"},
                                                      {4, R"("type":"text","text":"late")"}})
        script += "{\"frame\":" + std::to_string(f + at) + "," + event + "}\n";
    auto source = std::make_unique<Platform::ScriptedInputSource>();
    // One event per line; fewer than 4 would mean that a line of the script was not understood.
    ASSERT_EQ(source->LoadText(script), 4);
    Engine().SetInputSource(std::move(source));
    // Five frames cover the four steps and leave one for the results.
    Frames(5);
    EXPECT_EQ(chat->InputText, "a badword");
    EXPECT_EQ(box->Text(), "a badword");
    EXPECT_FALSE(box->IsFocused());
    // The end of the edit reached the chat: the blocked line was refused and stays in the box.
    EXPECT_EQ(tips, (std::vector<std::string>{"Team.Pop_14"}));
    // The word list is static, so the added word would otherwise stay for the tests after this
    // one.
    SensitiveFilter::Reset();
    ErrorCodeDesc::Instance().SetPanels({});
}
} // namespace
} // namespace Orvik::GameMain::UGUI

namespace Orvik::GameMain::UGUI
{
namespace
{
TEST_F(TeamChatTest, LongLinesStayInsideTheirBubbleAndTheScreen)
{
    std::string sentence;
    // 30 times nine characters, 270 in all, with spaces to break at. The runs of 300 letters below
    // have none, so both ways of wrapping are covered, on the player's own side and on a
    // teammate's.
    for (int i = 0; i < 30; ++i)
        sentence += "sentence ";
    auto& records = TeamModel::Instance().GetChatData();
    records.push_back(Chat(1, 8, "Bo", sentence));
    records.push_back(Chat(2, 7, "Me", std::string(300, 'w')));
    records.push_back(Chat(3, 8, "Bo", std::string(300, 'm')));
    records.push_back(Chat(4, 7, "Me", sentence));
    ASSERT_NE(OpenChat(), nullptr);
    chat->InitData(true);
    Frames(30);
    int checked = 0;
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        Platform::SceneObject* row = chat->List()->GetObjByIndex(i);
        if (row == nullptr) continue; // scrolled out of view
        ++checked;
        Platform::SceneObject* text = nullptr;
        Platform::SceneObject* bubble = nullptr;
        for (Platform::SceneObject* container : row->FindDeep("Anim")->Children())
            for (Platform::SceneObject* part : container->Children())
                if (part->ActiveSelf())
                {
                    // The name in the prefab ends with a space, and the lookup needs it.
                    if (Platform::SceneObject* t = part->FindDeep("_ChatText ")) text = t;
                    if (Platform::SceneObject* b = part->FindDeep("_ChatDk")) bubble = b;
                }
        ASSERT_NE(text, nullptr);
        ASSERT_NE(bubble, nullptr);
        auto* label = text->GetComponent<Platform::RichText>();
        ASSERT_NE(label, nullptr);
        // The box grows down from the layout's top and keeps the layout's pivot: the text is
        // drawn about its box's pivot position, so a moved pivot would draw it above the bubble.
        auto* textRect = text->GetComponent<Platform::RectTransform>();
        EXPECT_FLOAT_EQ(textRect->Pivot().y, 0.5f);
        // With the pivot in the middle, the top edge is y plus half the height. A box 100 high
        // must sit at y -90 to keep its top at -40, so the y has to move whenever the height
        // changes.
        EXPECT_NEAR(textRect->AnchoredPosition().y + textRect->SizeDelta().y * 0.5f, -40.0f, 0.01f);
        // the lines as they were last laid out, as they are drawn
        const Platform::Vector3 low = text->TransformPoint({label->BoundsMin().x, label->BoundsMin().y, 0.0f});
        const Platform::Vector3 high = text->TransformPoint({label->BoundsMax().x, label->BoundsMax().y, 0.0f});
        const auto box = bubble->GetComponent<Platform::RectTransform>()->WorldCorners();
        const float left = std::min({box[0].x, box[1].x, box[2].x, box[3].x});
        const float right = std::max({box[0].x, box[1].x, box[2].x, box[3].x});
        const float bottom = std::min({box[0].y, box[1].y, box[2].y, box[3].y});
        const float top = std::max({box[0].y, box[1].y, box[2].y, box[3].y});
        EXPECT_GE(low.x, left - 0.5f);
        EXPECT_LE(high.x, right + 0.5f);
        EXPECT_GE(low.y, bottom - 0.5f);
        EXPECT_LE(high.y, top + 0.5f);
    }
    // Four tall rows need not fit in the view together, so two are enough; none at all would leave
    // the loop without a check.
    EXPECT_GE(checked, 2);
}
} // namespace
} // namespace Orvik::GameMain::UGUI
