/*
 * Holds the fixed list of table base names and hands out one shared, read-only copy of it. A row
 * class takes its entry's name with a DR prefix, as "Activity" and DRActivity show.
 */
#include "config/datatable/TableConfig.h"

namespace Orvik
{

const std::vector<std::string>& TableConfig::TableList()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. C++11 runs this initialisation once even if several threads arrive together.
    static const std::vector<std::string> s_TableList = {
        "Activity", "Adinterstitialcd", "Axis", "Basic", "Buffaward", "Chapter",
        "Condition", "Conditionlist", "Drama", "Entity", "Eventendlesstreasure", "Eventendlesstreasureassets",
        "Furnituregroup", "Giftbox", "Giftreward", "Goods", "Heads", "Islandleague",
        "Islandleaguereward", "Islandpass", "Item", "Labelname", "Levelactivity", "Levelactivityrewards",
        "Levellimit", "Levellimita", "Levellimitb", "Levellimitc", "Linkconfig", "Loading",
        "Loadingresgroup", "Loadingtips", "Localnotification", "Map", "Mapskin", "Minigame",
        "Multilingual", "Music", "Names", "Namestyle", "Packagelifefill", "Photo",
        "Rewardvideo", "Role", "Roleaction", "Rolereloading", "Roletaskinfo", "Roomunlock",
        "Rotation", "Sailingmatch", "Scene", "Sensitivewordenglish", "Sign", "Sound",
        "Story", "System", "Task", "Teambadges", "Teamconfig", "UIForm",
        "UISound", "Universalresource", "Weekleaderboardai", "Weekleaderboardrewards", "Wheelreward", "Wheelspin",
    };
    return s_TableList;
}

} // namespace Orvik
