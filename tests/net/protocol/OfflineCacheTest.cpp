// Offline requests, the cache files, replay numbering and what each answer does to the cache.

#include "frame/util/LocalCacheUtility.h"
#include "net/protocol/ProtocolCodes.h"
#include "net/protocol/ProtocolTestRig.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

using namespace Orvik;
using namespace Orvik::Communication;
using Testing::LoopbackScript;
using Testing::ProtocolTestRig;

namespace
{
// The cache belongs to one player and lies in that player's folder. The default, 77, is the player
// whose data the rig saves.
std::filesystem::path CacheFile(const ProtocolTestRig& rig, int64_t player = 77)
{
    return rig.comm->PlayerDataDirectory(player) / CommunicationComponent::CacheFileName;
}
std::filesystem::path BackupFile(const ProtocolTestRig& rig, int64_t player = 77)
{
    return rig.comm->PlayerDataDirectory(player) / CommunicationComponent::CacheBackupFileName;
}
// Lies in the data folder itself, outside the players' folders. It holds the id of the player
// whose cache is waiting, so that the cache can be found before anyone has logged in.
std::filesystem::path CurrentFile(const ProtocolTestRig& rig)
{
    return rig.dataDir / CommunicationComponent::CurrentCacheFileName;
}

// n offline "useItems" answered locally and cached (no sync trigger).
void CacheUseItems(ProtocolTestRig& rig, int n)
{
    for (int i = 0; i < n; ++i)
    {
        UseItemsRequestBean request;
        // Ids 10, 11 and so on make each cached request different from the others.
        request.LevelId = 10 + i;
        ProtocolFacade::UseItems(request, nullptr, nullptr);
    }
    rig.Frame();
}

// Gives the numbers in the order of the batch. A sync batch ends with "syncEnd", which takes a
// number too, so n cached entries give n + 1 numbers.
std::vector<int> BodySequences(const ProtocolRequest& request)
{
    std::vector<int> numbers;
    for (const ProtocolRequestBody& body : *request.BodyList)
        numbers.push_back(body.Sequence);
    return numbers;
}

// Without a server address, the rig collects each post in rig.manual.posts, where it stays
// unanswered until the test answers or fails it by index. That lets a test choose the order of
// answers and look at the state while a batch is still out.
class OfflineCacheTest : public ::testing::Test
{
protected:
    Testing::LogCapture log;
    ProtocolTestRig rig;
    void SetUp() override
    {
        rig.InstallLocalServer();
        rig.comm->InitOfflineCache();
    }
};
} // namespace

TEST_F(OfflineCacheTest, OfflineEndLevelAnswersCachesThenSyncs)
{
    std::vector<std::string> order;
    EndLevelRequestBean request;
    request.LevelId = 5;
    ProtocolFacade::EndLevel(
        request,
        [&](const EndLevelResponseBean&)
        {
            order.push_back("success");
            EXPECT_TRUE(rig.comm->OfflineCache().empty()); // the caller hears first
        },
        nullptr);
    // Even a local answer never arrives inside the call that asked for it: the callback runs in
    // the next frame.
    EXPECT_TRUE(order.empty());
    rig.Frame();
    EXPECT_EQ(order, std::vector<std::string>{"success"});
    ASSERT_EQ(rig.comm->OfflineCache().size(), 1u);
    // 0 means not yet numbered. An entry gets its number when it is first put into a batch, not
    // when it is cached.
    EXPECT_EQ(rig.comm->OfflineCache()[0].sequence, 0);
    EXPECT_TRUE(std::filesystem::exists(CacheFile(rig)));
    EXPECT_TRUE(rig.comm->HasOfflineCacheRequests());
    // the trigger started a sync batch: the cached request, then "syncEnd"
    ASSERT_EQ(rig.manual.posts.size(), 1u);
    ProtocolRequest sent = rig.Sent(0);
    ASSERT_EQ(sent.BodyList->size(), 2u);
    EXPECT_EQ(sent.BodyList->at(0).Method, "endLevel");
    // The cast relies on the method name checked just above, which tells the type of the data.
    EXPECT_EQ(static_cast<const EndLevelRequestBean*>(sent.BodyList->at(0).Data.data.get())->LevelId, 5);
    EXPECT_EQ(sent.BodyList->at(1).Method, "syncEnd");
    // The answer to the batch clears the entry in memory, the player's cache file and the file
    // naming the player, all together. A name left behind would point to a cache that no longer
    // exists.
    rig.AnswerWith(0);
    EXPECT_TRUE(rig.comm->OfflineCache().empty());
    EXPECT_FALSE(std::filesystem::exists(CacheFile(rig)));
    EXPECT_FALSE(std::filesystem::exists(CurrentFile(rig)));
    EXPECT_FALSE(rig.comm->HasOfflineCacheRequests());
    EXPECT_TRUE(log.Contains("ProtocolSync success"));
}

TEST_F(OfflineCacheTest, ALocalRefusalIsNotCachedAndLogged)
{
    // Makes the local server refuse this method. The code goes to the failure callback, and a
    // refused request leaves nothing to replay.
    rig.localCodes["useItems"] = 3;
    std::vector<int> codes;
    ProtocolFacade::UseItems(UseItemsRequestBean{}, nullptr, [&](int code) { codes.push_back(code); });
    rig.Frame();
    EXPECT_EQ(codes, std::vector<int>{3});
    EXPECT_TRUE(rig.comm->OfflineCache().empty());
    EXPECT_TRUE(log.Contains("offline useItems failed: 3"));
    EXPECT_TRUE(rig.panels.empty());
}

TEST_F(OfflineCacheTest, ReplayNumbersFollowTheLoginSequence)
{
    CacheUseItems(rig, 3);
    // Sets the counter as a login would. The three entries take 41 to 43 and "syncEnd" takes 44,
    // where the counter then stands.
    rig.comm->CorrectSequence(40);
    rig.comm->SendSyncRequest(nullptr, nullptr);
    EXPECT_EQ(BodySequences(rig.Sent(0)), (std::vector<int>{41, 42, 43, 44}));
    EXPECT_EQ(rig.comm->Sequence(), 44);
    // the numbers are on disk before anything is sent
    auto file = nlohmann::json::parse(LocalCacheUtility::Load(CacheFile(rig).string()).value());
    EXPECT_EQ(file[0]["s"], 41);
    EXPECT_EQ(file[2]["s"], 43);
}

TEST_F(OfflineCacheTest, ANumberedEntryRaisesTheCounterFirst)
{
    CacheUseItems(rig, 2);
    // as if the first one was numbered 50 by an earlier replay
    nlohmann::json file = nlohmann::json::parse(LocalCacheUtility::Load(CacheFile(rig).string()).value());
    // Only the first entry gets a number; the second keeps 0. The reload below is needed because
    // the component still holds the entries as they were before this edit.
    file[0]["s"] = 50;
    LocalCacheUtility::Save(CacheFile(rig).string(), file.dump());
    rig.comm->InitOfflineCache();
    // The counter, at 40, is behind the stored 50. It has to be raised to 50 before numbers are
    // given out, so the second entry gets 51 and "syncEnd" 52. Otherwise the second entry would
    // get 41, lower than the entry sent in front of it.
    rig.comm->CorrectSequence(40);
    rig.comm->SendSyncRequest(nullptr, nullptr);
    EXPECT_EQ(BodySequences(rig.Sent(0)), (std::vector<int>{50, 51, 52}));
}

// Numbers past the wrap are negative: they stay with their requests, and the counter goes on
// after the newest of them in serial order.
TEST_F(OfflineCacheTest, NumbersPastTheWrapStayAndTheCounterGoesOnAfterThem)
{
    CacheUseItems(rig, 3);
    nlohmann::json file = nlohmann::json::parse(LocalCacheUtility::Load(CacheFile(rig).string()).value());
    file[0]["s"] = 2147483647;
    // The lowest int is written as a subtraction because 2147483648 doesn't fit an int, so the
    // plain literal would have a wider type.
    file[1]["s"] = -2147483647 - 1;
    LocalCacheUtility::Save(CacheFile(rig).string(), file.dump());
    rig.comm->InitOfflineCache();
    ASSERT_EQ(rig.comm->OfflineCache().size(), 3u);
    // A negative number is a real one and has to come through the reload unchanged; only 0 stands
    // for an entry without a number.
    EXPECT_EQ(rig.comm->OfflineCache()[1].sequence, -2147483647 - 1);
    // 47 below the highest int. In serial order the lowest int comes right after the highest, so
    // the second entry is the newest and the counter goes on from there: the third entry gets
    // -2147483647 and "syncEnd" -2147483646. Taking the plain maximum instead would give the third
    // entry the number the second already has.
    rig.comm->CorrectSequence(2147483600);
    rig.comm->SendSyncRequest(nullptr, nullptr);
    EXPECT_EQ(BodySequences(rig.Sent(0)), (std::vector<int>{2147483647, -2147483647 - 1, -2147483647, -2147483646}));
}

// A file cut off in the middle of an entry, with no good copy beside it, keeps the whole entries
// before the cut: the original is kept aside, and the entries go on to the server.
TEST_F(OfflineCacheTest, ACacheCutOffKeepsTheWholeEntriesBeforeItsTail)
{
    CacheUseItems(rig, 3);
    const std::string whole = LocalCacheUtility::Load(CacheFile(rig).string()).value();
    const nlohmann::json entries = nlohmann::json::parse(whole);
    // cut inside the third entry
    const std::string cut = whole.substr(0, whole.find("},{", whole.find("},{") + 1) + 9);
    // The inner search finds the border between the first and second entries, and the outer one,
    // starting a character later, the border between the second and third. Adding 9 keeps the
    // three characters of that border and six more, so the text stops inside the third entry.
    LocalCacheUtility::Save(CacheFile(rig).string(), cut);
    // With the copy still there, the reload would bring all three entries back and never need to
    // save what is left of the cut file.
    std::filesystem::remove(BackupFile(rig));
    Testing::LogCapture logs;
    rig.comm->InitOfflineCache();
    ASSERT_EQ(rig.comm->OfflineCache().size(), 2u);
    // The last entry kept is compared with the original text, to show that the cut damaged nothing
    // in front of it.
    EXPECT_EQ(nlohmann::json(rig.comm->OfflineCache()[1].requestRaw.value()), entries[1]["r"]);
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "a broken tail after 2 whole entries"));
    bool aside = false;
    // The search from position 0 only accepts names that begin with this prefix. What follows the
    // prefix is left open, so the file is recognised by its contents.
    for (const auto& entry : std::filesystem::directory_iterator(CacheFile(rig).parent_path()))
        if (entry.path().filename().string().rfind("CommunicationCache.dat.bad-", 0) == 0)
            aside = LocalCacheUtility::Load(entry.path().string()).value_or("") == cut;
    EXPECT_TRUE(aside);
    // The cache file itself is written again as a valid array of the two entries, so the next load
    // has no damage to deal with.
    EXPECT_EQ(nlohmann::json::parse(LocalCacheUtility::Load(CacheFile(rig).string()).value()).size(), 2u);
    // Only entries that are complete inside an opened array count. A comma with nothing after it
    // costs no entry, and neither does an extra bracket after the end, but a whole object outside
    // an array gives none.
    const struct
    {
        const char* text;
        size_t entries;
    } cases[] = {
        {"[", 0},
        {"[{\"m\":\"useItems\"},{\"m\":\"use", 1},
        {"[{\"m\":\"useItems\"},{\"m\":\"useItems\"},", 2},
        {"[{\"m\":\"useItems\"}]]", 1},
        {"{\"m\":\"useItems\"},", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        CommunicationComponent::CacheFileFault fault;
        EXPECT_EQ(CommunicationComponent::ParseCacheText(c.text, 1, fault).size(), c.entries);
    }
}

// Each damage of the cache file (emptied, cut, overwritten in the middle, zeroed, removed) brings
// back the copy of its last save, whole, with one line; with the copy damaged too, the whole
// entries before the damage are kept. Either way the entries go on to the server.
TEST(OfflineCacheDamageTest, ADamagedCacheFileComesBackFromItsLastGoodCopy)
{
    // Puts other bytes over at most 24 characters from the middle on, and keeps the length. With
    // whole set, every character is replaced instead, again at the same length, so the file has
    // its old size but no readable content.
    const auto overwrite = [](std::string text, char with, bool whole)
    {
        const size_t start = whole ? 0 : text.size() / 2;
        for (size_t i = start; i < text.size() && i < start + 24; ++i)
            text[i] = with;
        if (whole) text.assign(text.size(), with);
        return text;
    };
    struct Case
    {
        const char* name;
        // Works on the text the case has just saved, since that text is only known once the
        // entries have been cached.
        std::function<std::optional<std::string>(const std::string&)> damage; // none: removed
        size_t keptWithoutCopy;                                               // whole entries before the damage
    };
    // The counts refer to three saved entries. Losing the last 20 characters breaks only the
    // third, so two are left; damage from the middle on breaks the second, so only the first is
    // left.
    const Case cases[] = {
        {.name = "emptied", .damage = [](const std::string&) { return std::string(); }, .keptWithoutCopy = 0},
        {.name = "cut",
         .damage = [](const std::string& t) { return t.substr(0, t.size() - 20); },
         .keptWithoutCopy = 2},
        {.name = "overwritten in the middle",
         .damage = [&](const std::string& t) { return overwrite(t, '\x01', false); },
         .keptWithoutCopy = 1},
        {.name = "zeroed",
         .damage = [&](const std::string& t) { return overwrite(t, '\0', true); },
         .keptWithoutCopy = 0},
        {.name = "removed",
         .damage = [](const std::string&) { return std::optional<std::string>(); },
         .keptWithoutCopy = 0},
    };
    // Every kind of damage runs twice. With a good copy all three entries must return whatever the
    // damage was; only the second run falls back to the count in the table.
    for (const Case& c : cases)
        for (const bool copyDamaged : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (copyDamaged ? ", the copy damaged too" : ""));
            // A new log and rig for every run: the checks below look for a line being absent as
            // well as present, so lines from an earlier run would spoil them.
            Testing::LogCapture logs;
            ProtocolTestRig r;
            r.InstallLocalServer();
            r.comm->InitOfflineCache();
            CacheUseItems(r, 3);
            const std::string whole = LocalCacheUtility::Load(CacheFile(r).string()).value();
            // The copy has to equal the file right after a save. If it lagged behind, a recovery
            // would lose the newest entries.
            ASSERT_EQ(LocalCacheUtility::Load(BackupFile(r).string()), whole);
            const std::optional<std::string> damaged = c.damage(whole);
            if (damaged)
                LocalCacheUtility::Save(CacheFile(r).string(), *damaged);
            else
                std::filesystem::remove(CacheFile(r));
            // Ten characters don't hold even one whole entry, so the copy can offer nothing and
            // the damaged file is all there is to read.
            if (copyDamaged) LocalCacheUtility::Save(BackupFile(r).string(), whole.substr(0, 10));
            r.comm->InitOfflineCache();
            EXPECT_EQ(r.comm->OfflineCache().size(), copyDamaged ? c.keptWithoutCopy : 3u);
            EXPECT_EQ(logs.Contains(Platform::LogLevel::Error, "is back from its last good copy"), !copyDamaged);
            if (!copyDamaged)
                EXPECT_EQ(LocalCacheUtility::Load(CacheFile(r).string()), whole) << "the file is whole again";
        }
}

// The copy goes with its file once every entry is answered, so answered entries never come back.
TEST_F(OfflineCacheTest, TheCopyGoesWithItsFile)
{
    CacheUseItems(rig, 2);
    ASSERT_TRUE(std::filesystem::exists(BackupFile(rig)));
    // Entries are deleted by localId. Their sequence can't serve for that here, as both entries
    // still have 0.
    std::set<uint64_t> all;
    for (const OfflineCacheProtocol& entry : rig.comm->OfflineCache())
        all.insert(entry.localId);
    rig.comm->DeleteOfflineCache(all);
    EXPECT_FALSE(std::filesystem::exists(CacheFile(rig)));
    EXPECT_FALSE(std::filesystem::exists(BackupFile(rig)));
    // A reload takes a missing cache file as damage and turns to the copy, so a copy left behind
    // would bring the answered entries back.
    rig.comm->InitOfflineCache();
    EXPECT_TRUE(rig.comm->OfflineCache().empty());
}

TEST_F(OfflineCacheTest, WhatEachSyncAnswerDoesToTheCache)
{
    // What counts is whether the server dealt with an entry, not whether the sync succeeded.
    // Entries stay when the batch as a whole failed or their own answer is absent; they go when
    // their body was answered, even with a refusal.
    struct Case
    {
        const char* name;
        std::function<void(ProtocolTestRig&)> answer;
        size_t left;
        int code; // -1: success
    } cases[] = {
        {.name = "success", .answer = [](ProtocolTestRig& r) { r.AnswerWith(0); }, .left = 0, .code = -1},
        {.name = "transport failure", .answer = [](ProtocolTestRig& r) { r.FailPost(0); }, .left = 2, .code = 0},
        {.name = "head code 100",
         .answer = [](ProtocolTestRig& r) { r.AnswerWith(0, LoopbackScript{.headErrorCode = 100}); },
         .left = 2,
         .code = 100},
        {.name = "head code 11001",
         .answer = [](ProtocolTestRig& r) { r.AnswerWith(0, LoopbackScript{.headErrorCode = 11001}); },
         .left = 2,
         .code = 11001},
        {.name = "syncEnd 11001",
         .answer =
             [](ProtocolTestRig& r) {
                 // With 11001 on "syncEnd" the whole batch counts as not processed: both entries
                 // stay although their own bodies were answered without an error.
                 r.AnswerWith(0, LoopbackScript{.bodyCodes = {{"syncEnd", 11001}}});
             },
         .left = 2,
         .code = 11001},
        {.name = "syncEnd 5",
         .answer =
             [](ProtocolTestRig& r) {
                 // Another code in the same place still fails the sync for its caller, but the
                 // entries were answered and are removed. So the failure callback alone doesn't
                 // tell whether anything is left.
                 r.AnswerWith(0, LoopbackScript{.bodyCodes = {{"syncEnd", 5}}});
             },
         .left = 0,
         .code = 5},
        {.name = "one body refused",
         .answer =
             [](ProtocolTestRig& r) {
                 // The refusal applies to both "useItems" bodies. A refused entry is finished, as
                 // sending it again would repeat a request already answered, and "syncEnd" itself
                 // is good, so the sync succeeds.
                 r.AnswerWith(0, LoopbackScript{.bodyCodes = {{"useItems", 9}}});
             },
         .left = 0,
         .code = -1},
        {.name = "bodies missing",
         .answer = [](ProtocolTestRig& r) { r.AnswerWith(0, LoopbackScript{.dropBodiesAfter = 1}); },
         .left = 1,
         .code = 0},
        {.name = "undecodable", .answer = [](ProtocolTestRig& r) { r.AnswerRaw(0, "\x92\xc1"); }, .left = 2, .code = 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Testing::LogCapture quiet;
        ProtocolTestRig r;
        r.InstallLocalServer();
        r.comm->InitOfflineCache();
        CacheUseItems(r, 2);
        int result = -2;
        r.comm->SendSyncRequest([&] { result = -1; }, [&](int code) { result = code; });
        // The batch is already posted and waiting as number 0. Answering or failing it runs the
        // callbacks before this returns, so the result can be checked at once.
        c.answer(r);
        EXPECT_EQ(result, c.code);
        EXPECT_EQ(r.comm->OfflineCache().size(), c.left);
        EXPECT_TRUE(r.panels.empty()); // replays and "syncEnd" never open the panel
        // The running mark has to be cleared after every outcome: while it is set, later syncs
        // only wait for their turn.
        EXPECT_FALSE(r.comm->IsSyncRunning());
        // what stayed is on disk and replays again
        ProtocolTestRig again;
        again.comm->InitOfflineCache();
        EXPECT_EQ(again.comm->OfflineCache().size(), 0u); // another data folder
    }
}

TEST_F(OfflineCacheTest, OnlineInitKeepsTheCacheOnEveryUnprocessedAnswer)
{
    // Here 0 stands for a failed post, since that is the code the caller gets when no answer
    // arrives; the others are sent as codes in the head.
    for (int code : {0, 100, 11001})
    {
        SCOPED_TRACE(code);
        Testing::LogCapture quiet;
        ProtocolTestRig r;
        r.InstallLocalServer();
        r.comm->InitOfflineCache();
        CacheUseItems(r, 2);
        int got = -1;
        ProtocolFacade::Init(InitRequestBean{}, nullptr, [&](int c) { got = c; });
        ASSERT_EQ(r.Sent(0).BodyList->size(), 3u); // the replay goes in front of "init"
        if (code == 0)
            r.FailPost(0);
        else
            r.AnswerWith(0, LoopbackScript{.headErrorCode = code});
        // The failure concerns both parts of the batch: "init" reports the code to its caller, and
        // the two replayed entries stay for the next attempt.
        EXPECT_EQ(got, code);
        EXPECT_EQ(r.comm->OfflineCache().size(), 2u);
    }
}

TEST_F(OfflineCacheTest, ARequestCachedDuringASyncWaitsForItsAnswerAndIsNotSentTwice)
{
    CacheUseItems(rig, 1);
    // Post 0 is now out with the first entry and "syncEnd", and stays unanswered while the next
    // lines run.
    rig.comm->SendSyncRequest(nullptr, nullptr);
    CacheUseItems(rig, 1); // while the batch is out; both entries are numbered 0
    ProtocolFacade::Init(InitRequestBean{}, nullptr, nullptr);
    ASSERT_EQ(rig.manual.posts.size(), 2u);
    // A second batch could reach the server first: the new entry waits for the first's answer.
    EXPECT_EQ(rig.Sent(1).BodyList->size(), 1u);
    // The answers come in reverse order: "init" is answered while the older sync is still open.
    // The sync that follows it may not start yet.
    rig.AnswerWith(1);
    EXPECT_EQ(rig.manual.posts.size(), 2u); // its sync waits for the running one
    // Removes only the entry that was in this batch. The one cached since then stays, and the sync
    // that was waiting starts and takes it along as post 2.
    rig.AnswerWith(0);
    ASSERT_EQ(rig.comm->OfflineCache().size(), 1u);
    ASSERT_EQ(rig.manual.posts.size(), 3u);
    EXPECT_EQ(rig.Sent(2).BodyList->size(), 2u); // the entry and the sync's end
    rig.AnswerWith(2);
    EXPECT_TRUE(rig.comm->OfflineCache().empty());
}

TEST_F(OfflineCacheTest, OneSyncAtATime)
{
    CacheUseItems(rig, 1);
    int first = 0, second = 0;
    rig.comm->SendSyncRequest([&] { ++first; }, nullptr);
    // While one sync runs, a second call posts nothing and returns 0. Its callbacks are kept and
    // run after its own batch, not with the answer to the first.
    EXPECT_EQ(rig.comm->SendSyncRequest([&] { ++second; }, nullptr), 0);
    EXPECT_EQ(rig.manual.posts.size(), 1u);
    rig.AnswerWith(0);
    EXPECT_EQ(first, 1);
    ASSERT_EQ(rig.manual.posts.size(), 2u); // the waiting one starts now, with what is left
    // The first sync emptied the cache, so this batch holds "syncEnd" alone. It is still sent,
    // because the second caller is waiting for an answer.
    EXPECT_EQ(rig.Sent(1).BodyList->size(), 1u);
    rig.AnswerWith(1);
    EXPECT_EQ(second, 1);
}

TEST_F(OfflineCacheTest, BadCacheFilesAreMovedAsideAndGoodEntriesKept)
{
    // A file is moved aside as soon as something in it can't be used, even if other entries are
    // good: the unknown method costs its own entry, and the one after it is kept. Absent keys are
    // no damage, so that file stays in place.
    struct Case
    {
        const char* name;
        std::string text;
        size_t entries;
        bool movedAside;
    } cases[] = {
        {.name = "empty", .text = "", .entries = 0, .movedAside = true},
        {.name = "not JSON", .text = "{[", .entries = 0, .movedAside = true},
        {.name = "not an array", .text = "{\"t\":1}", .entries = 0, .movedAside = true},
        {.name = "missing keys", .text = "[{\"m\":\"useItems\"}]", .entries = 1, .movedAside = false},
        {.name = "unknown method",
         .text = "[{\"m\":\"noSuch\",\"r\":\"kA==\"},{\"m\":\"useItems\",\"r\":\"kA==\"}]",
         .entries = 1,
         .movedAside = true},
        {.name = "undecodable record",
         .text = "[{\"m\":\"useItems\",\"r\":\"wQ==\"}]",
         .entries = 0,
         .movedAside = true},
        {.name = "not Base64", .text = "[{\"m\":\"useItems\",\"r\":\"@@\"}]", .entries = 0, .movedAside = true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Testing::LogCapture quiet;
        ProtocolTestRig r;
        // Nothing has been saved by this rig yet, so the player's folder has to be made before a
        // file can be put into it.
        std::filesystem::create_directories(CacheFile(r).parent_path());
        LocalCacheUtility::Save(CacheFile(r).string(), c.text);
        r.comm->InitOfflineCache();
        EXPECT_EQ(r.comm->OfflineCache().size(), c.entries);
        bool aside = false;
        for (const auto& entry : std::filesystem::directory_iterator(CacheFile(r).parent_path()))
            aside |= entry.path().filename().string().rfind("CommunicationCache.dat.bad-", 0) == 0;
        EXPECT_EQ(aside, c.movedAside);
        // The error line is only required when a file is moved aside, so that no original
        // disappears from its place without a trace in the log.
        if (c.movedAside) EXPECT_TRUE(quiet.Contains(Platform::LogLevel::Error, "CommunicationCache:"));
    }
}

TEST_F(OfflineCacheTest, MissingKeysReadAsDefaults)
{
    Testing::LogCapture quiet;
    ProtocolTestRig r;
    std::filesystem::create_directories(CacheFile(r).parent_path());
    LocalCacheUtility::Save(CacheFile(r).string(), "[{\"m\":\"useItems\"}]");
    r.comm->InitOfflineCache();
    ASSERT_EQ(r.comm->OfflineCache().size(), 1u);
    EXPECT_GT(r.comm->OfflineCache()[0].requestTime, 0); // absent time becomes now
    // An absent request is kept as none, distinct from an empty text, and doesn't make the entry
    // invalid.
    EXPECT_FALSE(r.comm->OfflineCache()[0].requestRaw);
    EXPECT_EQ(r.comm->OfflineCache()[0].sequence, 0);
}

TEST_F(OfflineCacheTest, ThePlayerIdIsOnlyAPositive64BitInteger)
{
    // Player 77 really has a cache on disk, so each false below comes from the text of the pointer
    // file and not from a missing cache.
    CacheUseItems(rig, 1);
    // Only a whole JSON number above 0 that fits a signed 64-bit integer is taken:
    // 18446744073709551615 is past the limit of 9223372036854775807, and "77" in quotes is text,
    // not a number. A valid id isn't enough either, as the cache of that player must exist.
    struct Case
    {
        const char* text;
        bool has;
    } cases[] = {
        {.text = "{\"PlayerId\":77}", .has = true},
        {.text = "{\"PlayerId\":\"77\"}", .has = false},
        {.text = "{\"PlayerId\":0}", .has = false},
        {.text = "{\"PlayerId\":-77}", .has = false},
        {.text = "{\"PlayerId\":77.5}", .has = false},
        {.text = "{\"PlayerId\":\"../77\"}", .has = false},
        {.text = "{\"PlayerId\":18446744073709551615}", .has = false},
        {.text = "[77]", .has = false},
        {.text = "", .has = false},
        {.text = "{\"PlayerId\":78}", .has = false}, // another player, whose folder has no cache
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The file is read again at each question: changing it changes the answer with no reload
        // of the component.
        LocalCacheUtility::Save(CurrentFile(rig).string(), c.text);
        EXPECT_EQ(rig.comm->HasOfflineCacheRequests(), c.has);
    }
}

TEST_F(OfflineCacheTest, EmptyingTheCacheKeepsAnotherPlayersPointer)
{
    CacheUseItems(rig, 1);
    rig.comm->SendSyncRequest(nullptr, nullptr);
    // Written while the batch of player 77 is still out. When its answer empties that player's
    // cache, the pointer may only be deleted if it still names 77; otherwise the waiting cache of
    // player 78 would no longer be found.
    LocalCacheUtility::Save(CurrentFile(rig).string(), "{\"PlayerId\":78}"); // another player saved since
    rig.AnswerWith(0);
    EXPECT_TRUE(rig.comm->OfflineCache().empty());
    EXPECT_TRUE(std::filesystem::exists(CurrentFile(rig)));
}
