/*
 * Holds compile-time constants only, so nothing here runs or keeps state. Nested namespaces
 * separate the stored keys from the names used for tracking, and the same member name may stand in
 * several groups with a different text in each. Some texts are complete, some are templates with
 * numbered placeholders, and others are prefixes to which the caller appends the rest. Since the
 * constants are inline, each is a single object across all source files that include the header.
 * The member name is free to change along with its users, but the text is not.
 */
#pragma once
// Fixed texts many features share: setting keys and key prefixes (stored on players'
// devices), tracking event and property names (sent to the analytics services). They
// must match exactly. Part of the Constant family (Constant.h).

#include <cstdint>

namespace Orvik
{
namespace Constant
{
// Setting keys; {0}, {1}, {2} are filled in by the user of the key.
namespace Setting
{
// The constants are plain C strings, so == between two of them compares addresses; compare the
// characters instead, for example through std::string_view.
inline constexpr const char* Language = "Setting.Language";
// The two templates can yield keys that also have constants of their own: filling {0} with "Music"
// gives Setting.MusicMuted, the same text as MusicMuted below, and "UISound" gives
// Setting.UISoundMuted. Both routes then name one stored value, so a change to either spelling
// must be made in both places.
inline constexpr const char* SoundGroupMuted = "Setting.{0}Muted";
inline constexpr const char* SoundGroupVolume = "Setting.{0}Volume";
inline constexpr const char* MusicMuted = "Setting.MusicMuted";
inline constexpr const char* MusicVolume = "Setting.MusicVolume";
inline constexpr const char* SoundMuted = "Setting.SoundMuted";
inline constexpr const char* SoundVolume = "Setting.SoundVolume";
inline constexpr const char* UISoundMuted = "Setting.UISoundMuted";
inline constexpr const char* UISoundVolume = "Setting.UISoundVolume";
inline constexpr const char* NotificationVolume = "Setting.NotificationVolume";
inline constexpr const char* CG = "Setting.CG";
inline constexpr const char* UserInitOnline = "Setting.UserInitOnline";
// From here on the texts lack the "Setting." start, and the member name does not always reveal the
// text: clientGroupKey stands for clientGroupVersion. Search for the text as well as the member
// when tracing a stored value.
inline constexpr const char* clientGroupKey = "clientGroupVersion";
inline constexpr const char* clientAbTestVersionKey = "clientAbTestVersion";
inline constexpr const char* regionKey = "regionVersion";
// Differs from clientGroupKey's text by more than the missing "client": the capital G becomes
// small, so neither key can be built from the other by plain joining.
inline constexpr const char* groupKey = "groupVersion";
inline constexpr const char* abTestVersionKey = "abTestVersion";
inline constexpr const char* GuideTrigger = "GuideTrigger";
inline constexpr const char* CrabCacheKey = "WinBuff_CrabNumber";
inline constexpr const char* TaskPoint = "TaskPoint";
inline constexpr const char* SoundTest = "SoundTest";
// In this run some texts drop the "str" and "Key" of the member name, as ServerUserInfo does,
// while others keep them, as strServerHeadInfoKey does. Making them uniform would change the keys,
// and values already stored under the former texts would no longer be found.
inline constexpr const char* strServerUserInfoKey = "ServerUserInfo";
inline constexpr const char* strServerBaseInfoKey = "ServerBaseInfo";
inline constexpr const char* strServerItemInfoKey = "ServerItemInfo";
inline constexpr const char* strServerTaskInfoKey = "ServerTaskInfo";
inline constexpr const char* strServerHeadInfoKey = "strServerHeadInfoKey";
inline constexpr const char* strServerMiniGameInfoKey = "strServerMiniGameInfoKey";
inline constexpr const char* strServerSkinInfoKey = "strServerSkinInfoKey";
inline constexpr const char* strSignKey = "strSign";
inline constexpr const char* strServerUserActionInfoKey = "ServerUserActionInfo";
inline constexpr const char* strMasterChefDay = "strMasterChefDay";
inline constexpr const char* strMasterChefHour = "strMasterChefHour";
// The placeholder gives each filled-in value a key of its own: 12 yields MatchPassCycleOpen_12.
// The two Finished keys below have no placeholder, so each names a single entry that a later write
// replaces.
inline constexpr const char* MatchPassCycleOpen = "MatchPassCycleOpen_{0}";
inline constexpr const char* MatchPassCycleFinished = "MatchPassCycleFinished";
inline constexpr const char* MatchPassCycleShowFinished = "MatchPassCycleShowFinished";
inline constexpr const char* MatchPassLastCollected = "MatchPassLastCollected";
inline constexpr const char* BuyMatchPassVipTime = "BuyMatchPassVipTime";
inline constexpr const char* OneHourMatchStart = "OneHourMatchStart";
inline constexpr const char* SailingMatchCycleOpen = "SailingMatchCycleOpen_{0}";
inline constexpr const char* SailingMatchBeforeRankData = "SailingMatchBeforeRankData";
// The underscores between the placeholders keep different triples apart: 1, 23, 4 gives
// SailingMatchShowTip_1_23_4 and 12, 3, 4 gives SailingMatchShowTip_12_3_4, where plain joining
// would give 1234 for both. All three must be filled in the same order when writing and when
// reading.
inline constexpr const char* SailingMatchShowTip = "SailingMatchShowTip_{0}_{1}_{2}";
inline constexpr const char* ABTest = "ABTest";
inline constexpr const char* EnergyBag = "strEnergyBagKey";

// Key prefixes; the members starting with Old are those of earlier versions (migrated).
namespace Prefix
{
// The run of underscores is part of the stored text and must keep its exact length. This prefix
// ends without a separator, so an appended 7 follows "Rule" directly, while the newer prefix below
// gives MasterChef_Rule_7.
inline constexpr const char* OldMasterChefRule = "MasterChef______________Rule";
inline constexpr const char* MasterChefRule = "MasterChef_Rule_";
// This text itself begins with "Active_", the newer prefix below, so a starts-with test for the
// newer one also accepts old keys. Code that has to tell them apart must test for the longer old
// prefix first.
inline constexpr const char* OldActiveSetting = "Active______________";
inline constexpr const char* ActiveSetting = "Active_";
// Here the old text ends with the newer prefix instead of beginning with it: a starts-with test
// separates the two, but a search anywhere in the key would find ContinuousBoxes_ in both.
inline constexpr const char* OldContinuousBoxes = "-------------ContinuousBoxes_";
inline constexpr const char* ContinuousBoxes = "ContinuousBoxes_";
// The closing underscore keeps this prefix from matching its neighbours: TurnPlateFinish_3 does
// not start with TurnPlate_, though it does start with TurnPlate.
inline constexpr const char* TurnPlate = "TurnPlate_";
inline constexpr const char* TurnPlateFinishCount = "TurnPlateFinish_";
inline constexpr const char* TurnPlateFirst = "TurnPlateFirst_";
// This text and the next two have no closing underscore, so anything appended joins the last word
// directly.
inline constexpr const char* TurnPlateGetPayReward = "TurnPlateGetPayReward";
inline constexpr const char* TurnPlatePlayAnimInTown = "TurnPlatePlayAnimInTown";
inline constexpr const char* TurnPlateByVideo = "TurnPlateByVideo";
inline constexpr const char* LevelTime = "PassLevelTime_";
// Has no separator and a small first letter: appending 3 gives head3.
inline constexpr const char* Head = "head";
} // namespace Prefix
} // namespace Setting

namespace BuriedPoint
{
// The id is text, not a number, so code that needs an integer has to convert it.
inline constexpr const char* GameID = "286";
inline constexpr const char* Setting = "g_setting";
inline constexpr const char* Shop = "g_shop";
inline constexpr const char* Life = "g_life";
inline constexpr const char* LevelLoading = "g_loading_game";
// Has the same text as FurnitureChangedPoint::TraceGet, so events sent under either constant carry
// one name and cannot be told apart by it.
inline constexpr const char* Town = "g_trace_get";
inline constexpr const char* GetItem = "g_item_get";
inline constexpr const char* UseItem = "g_item_use";
inline constexpr const char* GetCoin = "g_coin_get";
inline constexpr const char* UseCoin = "g_coin_use";
inline constexpr const char* TaskAccept = "g_task_accept";
inline constexpr const char* TaskComplete = "g_task_complete";
inline constexpr const char* TaskClick = "g_task_click";
inline constexpr const char* LevelStart = "g_level_start";
inline constexpr const char* LevelEnd = "g_level_end";
inline constexpr const char* EnterGuide = "g_tutorial_start";
inline constexpr const char* EndGuide = "g_tutorial_end";
inline constexpr const char* ExitGuide = "g_tutorial_quit";
inline constexpr const char* TalkStart = "g_talk_start";
inline constexpr const char* TalkEnd = "g_talk_end";
inline constexpr const char* PlotEnd = "g_plot_end";
inline constexpr const char* Questionnaire = "g_questionnaire";
inline constexpr const char* CG = "g_cg_play";
// The two SDK names lack the "g_" start of the other event names and differ in case after the
// underscore: small l in login, capital R in Register. Copy them as they stand.
inline constexpr const char* SDKLogin = "SDK_login";
inline constexpr const char* SDKRegister = "SDK_Register";
inline constexpr const char* Sign = "g_sign";
// These three are integer codes among text constants, so they cannot be passed where an event name
// is expected.
inline constexpr int32_t ServerNetRegister = 1;
inline constexpr int32_t ServerNetLogin = 2;
inline constexpr int32_t ServerNetInit = 3;
inline constexpr const char* UpdateResourcesCheck = "g_update_check";
// This text is also the beginning of g_update_check and g_update_ui, so filtering by prefix would
// catch all three; compare the whole name.
inline constexpr const char* UpdateResourcesUpdate = "g_update";
inline constexpr const char* UpdateResourcesUI = "g_update_ui";
inline constexpr const char* LoadingResourceLoad = "g_resource_load";
inline constexpr const char* LoadingNetwork = "g_network";
inline constexpr const char* LoadingNetworkConstant = "g_net_constant";
inline constexpr const char* LoadingShopNetworkConstant = "g_shop_net_constant";
inline constexpr const char* LoadingClickPlay = "g_click_play";
inline constexpr const char* GLevelactivityOpen = "g_levelactivity_open";
inline constexpr const char* GLevelactivityReward = "g_levelactivity_reward";
inline constexpr const char* GLevelactivityTarget = "g_levelactivity_target";
// Keeps capitals inside the text, as g_userTag and g_miniGame below do, so converting event names
// to lower case would produce different names.
inline constexpr const char* GEventEndlessTreasure = "g_event_EndlessTreasure";
inline constexpr const char* GeneralSetting = "g_general_setting";
inline constexpr const char* LevelSetting = "g_level_setting";
inline constexpr const char* FacebookSignIn = "g_fb_sign_in";
inline constexpr const char* FacebookSignOut = "g_fb_sign_out";
inline constexpr const char* FacebookError = "g_fb_error";
inline constexpr const char* LeaderBoardTarget = "g_leaderboard_target";
inline constexpr const char* LeaderBoardReward = "g_leaderboard_reward";
// Also the beginning of the target, reward and catch names around it, so it has to be matched as a
// whole.
inline constexpr const char* LeaderBoard = "g_leaderboard";
inline constexpr const char* LeaderBoardCatch = "g_leaderboard_catch";
inline constexpr const char* UserTag = "g_userTag";
inline constexpr const char* UserBuy = "g_userBuy";
inline constexpr const char* ABTest = "g_abtest";
inline constexpr const char* PassWindow = "g_pass_window";
inline constexpr const char* PassUI = "g_pass_ui";
inline constexpr const char* PassReward = "g_pass_reward";
inline constexpr const char* PassLevelUp = "g_pass_level_up";
inline constexpr const char* PassPayWindow = "g_pass_pay_window";
inline constexpr const char* PassPayBtn = "g_pass_pay_btn";
inline constexpr const char* PassPayResult = "g_pass_pay_result";
inline constexpr const char* PassBank = "g_pass_bank";
inline constexpr const char* GMiniGame = "g_miniGame";
inline constexpr const char* GMail = "g_mail";
inline constexpr const char* GWheel = "g_wheel";
inline constexpr const char* GOneHourMatch = "g_onehourMatch";
inline constexpr const char* GTeam = "g_team";
inline constexpr const char* GSailingMatch = "g_sailingMatch";
inline constexpr const char* GIslandLeague = "g_islandleague";
inline constexpr const char* GFreeLife = "g_freeLife";
} // namespace BuriedPoint

namespace FurnitureChangedPoint
{
inline constexpr const char* TrackId = "g_trace_id";
inline constexpr const char* TraceOpenType = "g_trace_open_type";
inline constexpr const char* TraceSkinId = "g_trace_skin_id";
inline constexpr const char* TraceCloseType = "g_trace_close_type";
// Breaks the "g_trace_" pattern of its neighbours, so the texts of this group cannot be derived
// from a common prefix.
inline constexpr const char* TraceSelectTime = "g_skin_select_time";
inline constexpr const char* TraceOpen = "g_trace_open";
inline constexpr const char* TraceCancel = "g_trace_cancel";
inline constexpr const char* TraceGet = "g_trace_get";
} // namespace FurnitureChangedPoint

namespace AppsFlyerPoint
{
// The names in this group use small letters, digits and underscores without a "g_" start, so an
// action found in both groups has two texts: Shop is "shop" here and "g_shop" in BuriedPoint.
// Qualify such members with their group, because using-directives for both groups would make a
// bare Shop ambiguous.
inline constexpr const char* CustomLoss = "custom_loss";
inline constexpr const char* CustomMoneyChange = "custom_money_change";
inline constexpr const char* CustomMoneyCheck = "custom_money_check";
inline constexpr const char* CustomActive = "custom_active";
inline constexpr const char* CustomTimeSpent = "custom_time_spent";
inline constexpr const char* LaunchGameNewFirstTime = "launchgame_new_firsttime";
inline constexpr const char* LoadingGameState = "loading_game_state";
inline constexpr const char* LoadingGameStep1 = "loading_game_step1";
inline constexpr const char* LoadingGameStep2 = "loading_game_step2";
inline constexpr const char* LoadingGameStep3 = "loading_game_step3";
// Level names exist for chosen levels only: 1 to 5, 10, 20, each level from 25 to 40, and then
// wider steps. A name built from the level number needs a check against this list: 26 gives
// level_26_complete, which is defined, while 6 gives level_6_complete, which is not.
inline constexpr const char* Level1Complete = "level_1_complete";
inline constexpr const char* Level2Complete = "level_2_complete";
inline constexpr const char* Level3Complete = "level_3_complete";
inline constexpr const char* Level4Complete = "level_4_complete";
inline constexpr const char* Level5Complete = "level_5_complete";
inline constexpr const char* Level10Complete = "level_10_complete";
inline constexpr const char* Level20Complete = "level_20_complete";
inline constexpr const char* Level25Complete = "level_25_complete";
inline constexpr const char* Level26Complete = "level_26_complete";
inline constexpr const char* Level27Complete = "level_27_complete";
inline constexpr const char* Level28Complete = "level_28_complete";
inline constexpr const char* Level29Complete = "level_29_complete";
inline constexpr const char* Level30Complete = "level_30_complete";
inline constexpr const char* Level31Complete = "level_31_complete";
inline constexpr const char* Level32Complete = "level_32_complete";
inline constexpr const char* Level33Complete = "level_33_complete";
inline constexpr const char* Level34Complete = "level_34_complete";
inline constexpr const char* Level35Complete = "level_35_complete";
inline constexpr const char* Level36Complete = "level_36_complete";
inline constexpr const char* Level37Complete = "level_37_complete";
inline constexpr const char* Level38Complete = "level_38_complete";
inline constexpr const char* Level39Complete = "level_39_complete";
inline constexpr const char* Level40Complete = "level_40_complete";
// From 50 to 200 the levels rise by 25, then by 50 up to 300 and by 100 up to 700.
inline constexpr const char* Level50Complete = "level_50_complete";
inline constexpr const char* Level75Complete = "level_75_complete";
inline constexpr const char* Level100Complete = "level_100_complete";
inline constexpr const char* Level125Complete = "level_125_complete";
inline constexpr const char* Level150Complete = "level_150_complete";
inline constexpr const char* Level175Complete = "level_175_complete";
inline constexpr const char* Level200Complete = "level_200_complete";
inline constexpr const char* Level250Complete = "level_250_complete";
inline constexpr const char* Level300Complete = "level_300_complete";
inline constexpr const char* Level400Complete = "level_400_complete";
inline constexpr const char* Level500Complete = "level_500_complete";
inline constexpr const char* Level600Complete = "level_600_complete";
inline constexpr const char* Level700Complete = "level_700_complete";
inline constexpr const char* CoinUseLives = "coin_use_lives";
inline constexpr const char* CoinUseItem = "coin_use_item";
inline constexpr const char* Coin_Use_5Steps = "coin_use_5steps";
inline constexpr const char* CoinBuy = "coin_buy";
inline constexpr const char* BuyNormalPack = "buy_normalpack";
inline constexpr const char* BuyFlashPack = "buy_flashpack";
inline constexpr const char* BuyLimitPack = "buy_limitpack";
inline constexpr const char* Shop = "shop";
inline constexpr const char* Sign = "sign";
inline constexpr const char* TeamLivesRequest = "team_livesrequest";
inline constexpr const char* TeamMessage = "team_message";
inline constexpr const char* TaskAccept = "task_accept";
inline constexpr const char* TaskComplete = "task_complete";
// The unit in the text changes at one hour: thirty minutes is time_spent_30mins, but sixty is
// time_spent_1h. A name formatted from a minute count alone would miss the hourly ones.
inline constexpr const char* TimeSpent5M = "time_spent_5mins";
inline constexpr const char* TimeSpent15M = "time_spent_15mins";
inline constexpr const char* TimeSpent30M = "time_spent_30mins";
inline constexpr const char* TimeSpent1H = "time_spent_1h";
inline constexpr const char* TimeSpent2H = "time_spent_2h";
inline constexpr const char* TimeSpent3H = "time_spent_3h";
inline constexpr const char* BuyPass = "buy_pass";
inline constexpr const char* Pass = "pass";
// Pass levels put the number last, pass_level_5, unlike level_5_complete above, so the two series
// need separate formats. Only 1, 5, 10, 20 and 30 are defined.
inline constexpr const char* PassLevel1 = "pass_level_1";
inline constexpr const char* PassLevel5 = "pass_level_5";
inline constexpr const char* PassLevel10 = "pass_level_10";
inline constexpr const char* PassLevel20 = "pass_level_20";
inline constexpr const char* PassLevel30 = "pass_level_30";
inline constexpr const char* PassRewardGet = "pass_reward_get";
inline constexpr const char* PassBonusGet = "pass_bonus_get";
inline constexpr const char* Chapter1Complete = "chapter_1_complete";
inline constexpr const char* BuyFirsttimepack = "buy_firsttimepack";
// Written in small letters throughout, unlike g_event_EndlessTreasure in BuriedPoint; neither
// spelling can stand in for the other.
inline constexpr const char* BuyEndlesstreasure = "buy_endlesstreasure";
inline constexpr const char* BuyLifefill = "buy_lifefill";
// A separate name from Sign above, whose text is "sign"; events sent under the two are counted
// apart.
inline constexpr const char* DailySignin = "daily_signin";
} // namespace AppsFlyerPoint
} // namespace Constant
} // namespace Orvik
