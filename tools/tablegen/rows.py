# Column layouts of every data table, in row order (Id first is implicit).
# Types: i int, f float, b bool, s string, L item list, D id list.
# "-" marks a text column that the text form carries and the parse skips.
# Used by gen_rows.py to write src/config/datatable/DR*.h/.cpp.

TABLES = [
 ("Activity", "Activity_name s, Linksheet s, Switch i, Active_condition i, Order i, Type i, Start_time s, Activity_time i, Period i, Test_type s, Plat s"),
 ("Adinterstitialcd", "Level_low i, Level_high i, Cd i"),
 ("Axis", "PointX i, PointY i, Type i"),
 ("Basic", "Key s, Value s, Description s"),
 ("Buffaward", "Item D"),
 ("Chapter", "Chapter i, Split i, NameKey s, Reward L, RooConfig s, ImgNull s, ImgComplete s, ImgView s, MapName s, RoomName s"),
 ("Condition", "ConditionType i, Pperation i, Param s"),
 ("Conditionlist", "ConditionList D, LogicType i, Description s"),
 ("Drama", "TaskNum i, Chapter i, Texture s, StoryID i"),
 ("Entity", "-, AssetName s"),
 ("Eventendlesstreasure", "ChestOrder i, ChestType i, ChestShopId i, ActivityId i, ChestContent L"),
 ("Eventendlesstreasureassets", "ActivityID i, Title s, Background s, Layout i, Entrance s, Chest1 s, Chest2 s, Chest3 s, Slogan s"),
 ("Furnituregroup", "RoomType i, RoomEffectType i, PrefabName s, Born s, ResBornEffectName s, Death s, ResDieEffectName s, IsMaskLight i, MaskColor i, Tap i, Loop i"),
 ("Giftbox", "Shopid i, Name s, Order i, Abtest s, ConditionType i"),
 ("Giftreward", "Name s, Reward L, Active_condition i, Description s, Title s"),
 ("Goods", "IsOpen i, Item L, Coin i, Diamond i, Limit i, LifeLimit i, Channel s, Client s, Start s, End s, -, Type i"),
 ("Heads", "Head s, Name s, Description s, Unlock s"),
 ("Islandleague", "Round_start_time s, Round_end_time s"),
 ("Islandleaguereward", "Round_id i, Round_rank i, Round_reward L"),
 ("Islandpass", "Name s, Cycle_id i, Level i, Free_reward L, Vip_reward L, Active_condition i, Free_resid i, Vip_resid i, Com_reward i"),
 ("Item", "Name s, Type i, Bind i, Icon s, Title s, Description s, Storage i"),
 ("Labelname", "LabelName s"),
 ("Levelactivity", "Activity_name s, Title s, Picture s, Statement s, Uiname1 s, Uiname2 s, Layout i, Reward_statement s"),
 ("Levelactivityrewards", "Name s, Activity_id i, Level i, Reward L, Reward_type i, Item_type i, Active_condition i, Resourceid i"),
 ("Levellimit", "Name s, Level i"),
 ("Levellimita", "Name s, Level i"),
 ("Levellimitb", "Name s, Level i"),
 ("Levellimitc", "Name s, Level i"),
 ("Linkconfig", "Link s, Condition i, Timer i"),
 ("Loading", "BeginLevelId i, EndLevelId i, LoadingName s"),
 ("Loadingresgroup", "LoadingName s"),
 ("Loadingtips", "Key s, Chinese s, English s, Order i"),
 ("Localnotification", "Notification_title s, Notification_content s, Switch i, Active_condition i, Period i, Platform i, Date i, Time s, Content s"),
 ("Map", "ResName s, BornSpineName s, StaticSpineName s, EffectsName s, SkeletonNode s"),
 ("Mapskin", "ResSkinName s, FurnitureID i, Def i, GetType i"),
 ("Minigame", "Type s, ConditionId i, Icon s, Name s, Reward L, LevelId i, Test_type s"),
 ("Multilingual", "Muti_id i, Muti_type s, Muti_key s"),
 ("Music", "AssetContent s, AssetName s, Loop i, Volume f"),
 ("Names", "EnglishNames s"),
 ("Namestyle", "ItemId i, Type i, ColorStr s, ColorStr2 s, PicStr s, PrefabName s"),
 ("Packagelifefill", "ShopId i, DiscountTag i, Order i"),
 ("Photo", "PhotoName s, PhotoLang s, PhotoSpine s, TaskId i, PhotoOrder i"),
 ("Rewardvideo", "-, Count i, ClaimItem L, LevelCondition D, ServerItem i, Plat s"),
 ("Role", "ResName s, Lang s, Icon s, TaskSystemStatus i, TaskOrder i, TaskId i, ConditionId i, Scale f, MoveSpeed f, Type i, ActionArray D, RoleName s"),
 ("Roleaction", "ActionType i, ActionWeight i, ActionParam1 s, ActionParam2 s, ActionParam3 s, ActionParam4 s, ActionParam5 s, ActionParam6 s"),
 ("Rolereloading", "RoleId i, AnimationName s, ReloadingPrefabName s, BoneName s"),
 ("Roletaskinfo", "Job s, Profile s, TaskId i, TaskOrder i, Lang s, Icon s"),
 ("Roomunlock", "DefaultUnlock b, UnlockTaskId i"),
 ("Rotation", "RotationMin f, RotationMax f"),
 ("Sailingmatch", "Name s, Activity_id i, Period i, People i, Level i, Ranking i, Icon_name s, Skin_name s, Picresource s, Rewards L, Reward_type i, Description_language s, Title_language s, Match_tip_language s, Match_title_language s"),
 ("Scene", "-, AssetName s, BackgroundMusicId i"),
 ("Sensitivewordenglish", "English s"),
 ("Sign", "Rewards L, Name s"),
 ("Sound", "AssetContent s, AssetName s, Priority i, OriginalVolume f, Volume f, Type i"),
 ("Story", "ResID s, FurnitureDie D, FurnitureBorn D"),
 ("System", "ConditionID i"),
 ("Task", "ChapterID i, TaskType i, SplitTask i, TriggerTyep i, PreposeTaskList D, Item L, Name s, -, Icon s, StoryID i, Furniture i, ConditionId i"),
 ("Teambadges", "Res s"),
 ("Teamconfig", "Key s, Value s, Description s"),
 ("UIForm", "-, AssetName s, UIGroupName s, AllowMultiInstance b, PauseCoveredUIForm b"),
 ("UISound", "-, AssetName s, Priority i, Volume f"),
 ("Universalresource", "Picresource s, Spinesource s"),
 ("Weekleaderboardai", "Ai_initial s, Ai_change s, Ai_peak s"),
 ("Weekleaderboardrewards", "Name s, Activity_id i, Ranking i, Rewards L, Reward_type i"),
 ("Wheelreward", "Tag s, Index i, Type i, Tier1 s, IsDouble1 i, Weight1 i, Tier2 s, IsDouble2 i, Weight2 i, Tier3 s, IsDouble3 i, Weight3 i, AbandonReward L"),
 ("Wheelspin", "Tag s, SpinCount i, LevelNums s, VideoSpin i, LevelLimit i, VideoSpinCount i"),
]

# Row classes with both parses that stand in no table list.
EXTRA = [
 ("Language", "LanguageID s, Chinese s, English s"),
 ("Language_Story", "LanguageID s, Chinese s, English s"),
]

# Numbered column groups: table -> list of (stem, [numbers]).
GROUPS = {
 "Eventendlesstreasureassets": [("Chest", [1, 2, 3])],
 "Levelactivity": [("Uiname", [1, 2])],
 "Wheelreward": [("Tier", [1, 2, 3]), ("IsDouble", [1, 2, 3]), ("Weight", [1, 2, 3])],
 "Roleaction": [("ActionParam", [1, 2, 3, 4, 5, 6])],
 "Namestyle": [("ColorStr", [2])],
}

TABLE_LIST = ["Activity", "Adinterstitialcd", "Axis", "Basic", "Buffaward", "Chapter", "Condition", "Conditionlist", "Drama", "Entity", "Eventendlesstreasure", "Eventendlesstreasureassets", "Furnituregroup", "Giftbox", "Giftreward", "Goods", "Heads", "Islandleague", "Islandleaguereward", "Islandpass", "Item", "Labelname", "Levelactivity", "Levelactivityrewards", "Levellimit", "Levellimita", "Levellimitb", "Levellimitc", "Linkconfig", "Loading", "Loadingresgroup", "Loadingtips", "Localnotification", "Map", "Mapskin", "Minigame", "Multilingual", "Music", "Names", "Namestyle", "Packagelifefill", "Photo", "Rewardvideo", "Role", "Roleaction", "Rolereloading", "Roletaskinfo", "Roomunlock", "Rotation", "Sailingmatch", "Scene", "Sensitivewordenglish", "Sign", "Sound", "Story", "System", "Task", "Teambadges", "Teamconfig", "UIForm", "UISound", "Universalresource", "Weekleaderboardai", "Weekleaderboardrewards", "Wheelreward", "Wheelspin"]

assert len(TABLE_LIST) == 66
assert [t for t, _ in TABLES] == TABLE_LIST, set(TABLE_LIST) ^ set(t for t, _ in TABLES)


def columns(spec):
    out = []
    for part in spec.split(","):
        part = part.strip()
        if part == "-":
            out.append(("-", "-"))
        else:
            name, kind = part.split()
            out.append((name, kind))
    return out
