/*
 * Enters the row classes of the data tables in Platform::DataTableRegistry, with one Register call
 * per class. The class is passed as a template argument, so its definition has to be visible here,
 * which is what the long run of row headers provides. Including a header registers nothing by
 * itself; that happens when RegisterDataRowClasses runs. The includes and the calls follow the
 * same order, with the two language classes at the end, so the lists can be compared side by side.
 */
#include "config/datatable/DataRowRegistry.h"

#include "config/datatable/rows/DRActivity.h"
#include "config/datatable/rows/DRAdinterstitialcd.h"
#include "config/datatable/rows/DRAxis.h"
#include "config/datatable/rows/DRBasic.h"
#include "config/datatable/rows/DRBuffaward.h"
#include "config/datatable/rows/DRChapter.h"
#include "config/datatable/rows/DRCondition.h"
#include "config/datatable/rows/DRConditionlist.h"
#include "config/datatable/rows/DRDrama.h"
#include "config/datatable/rows/DREntity.h"
#include "config/datatable/rows/DREventendlesstreasure.h"
#include "config/datatable/rows/DREventendlesstreasureassets.h"
#include "config/datatable/rows/DRFurnituregroup.h"
#include "config/datatable/rows/DRGiftbox.h"
#include "config/datatable/rows/DRGiftreward.h"
#include "config/datatable/rows/DRGoods.h"
#include "config/datatable/rows/DRHeads.h"
#include "config/datatable/rows/DRIslandleague.h"
#include "config/datatable/rows/DRIslandleaguereward.h"
#include "config/datatable/rows/DRIslandpass.h"
#include "config/datatable/rows/DRItem.h"
#include "config/datatable/rows/DRLabelname.h"
#include "config/datatable/rows/DRLevelactivity.h"
#include "config/datatable/rows/DRLevelactivityrewards.h"
#include "config/datatable/rows/DRLevellimit.h"
#include "config/datatable/rows/DRLevellimita.h"
#include "config/datatable/rows/DRLevellimitb.h"
#include "config/datatable/rows/DRLevellimitc.h"
#include "config/datatable/rows/DRLinkconfig.h"
#include "config/datatable/rows/DRLoading.h"
#include "config/datatable/rows/DRLoadingresgroup.h"
#include "config/datatable/rows/DRLoadingtips.h"
#include "config/datatable/rows/DRLocalnotification.h"
#include "config/datatable/rows/DRMap.h"
#include "config/datatable/rows/DRMapskin.h"
#include "config/datatable/rows/DRMinigame.h"
#include "config/datatable/rows/DRMultilingual.h"
#include "config/datatable/rows/DRMusic.h"
#include "config/datatable/rows/DRNames.h"
#include "config/datatable/rows/DRNamestyle.h"
#include "config/datatable/rows/DRPackagelifefill.h"
#include "config/datatable/rows/DRPhoto.h"
#include "config/datatable/rows/DRRewardvideo.h"
#include "config/datatable/rows/DRRole.h"
#include "config/datatable/rows/DRRoleaction.h"
#include "config/datatable/rows/DRRolereloading.h"
#include "config/datatable/rows/DRRoletaskinfo.h"
#include "config/datatable/rows/DRRoomunlock.h"
#include "config/datatable/rows/DRRotation.h"
#include "config/datatable/rows/DRSailingmatch.h"
#include "config/datatable/rows/DRScene.h"
#include "config/datatable/rows/DRSensitivewordenglish.h"
#include "config/datatable/rows/DRSign.h"
#include "config/datatable/rows/DRSound.h"
#include "config/datatable/rows/DRStory.h"
#include "config/datatable/rows/DRSystem.h"
#include "config/datatable/rows/DRTask.h"
#include "config/datatable/rows/DRTeambadges.h"
#include "config/datatable/rows/DRTeamconfig.h"
#include "config/datatable/rows/DRUIForm.h"
#include "config/datatable/rows/DRUISound.h"
#include "config/datatable/rows/DRUniversalresource.h"
#include "config/datatable/rows/DRWeekleaderboardai.h"
#include "config/datatable/rows/DRWeekleaderboardrewards.h"
#include "config/datatable/rows/DRWheelreward.h"
#include "config/datatable/rows/DRWheelspin.h"
#include "config/datatable/rows/DRLanguage.h"
#include "config/datatable/rows/DRLanguage_Story.h"

#include "platform/framework/DataTableRegistry.h"

#include <memory>

namespace Orvik
{

// Call this before anything depends on finding these classes in the registry; nothing here runs it
// at load time. Since it is an ordinary call, its timing does not hang on the order in which
// static objects of different source files are initialized. A new row class needs two edits, its
// header above and its Register line below. Forgetting the header normally stops the build, but
// forgetting the Register line still compiles and leaves the class out of this list.
void RegisterDataRowClasses()
{
    // One flag for the whole process, false before the first call and kept between calls. It is a
    // plain bool without a lock, so the first call has to be finished before another thread makes
    // one; start-up on a single thread meets that.
    static bool s_Done = false;
    // Makes repeated calls harmless: if two start-up paths both call this, the first registers the
    // whole list and the second returns here. The flag records that the function has run, not what
    // the registry holds, so a further call does not add anything again.
    if (s_Done) return;
    // Set ahead of the list, so a call made from within a registration would return at once rather
    // than start the list over. The calls below run from top to bottom, and an exception out of
    // one would leave the later classes unregistered with the flag already set. The leading ::
    // makes the lookup of Platform start at the global namespace, so a namespace of that name
    // inside Orvik would not be picked instead.
    s_Done = true;
    ::Platform::DataTableRegistry::Register<DRActivity>();
    ::Platform::DataTableRegistry::Register<DRAdinterstitialcd>();
    ::Platform::DataTableRegistry::Register<DRAxis>();
    ::Platform::DataTableRegistry::Register<DRBasic>();
    ::Platform::DataTableRegistry::Register<DRBuffaward>();
    ::Platform::DataTableRegistry::Register<DRChapter>();
    ::Platform::DataTableRegistry::Register<DRCondition>();
    ::Platform::DataTableRegistry::Register<DRConditionlist>();
    ::Platform::DataTableRegistry::Register<DRDrama>();
    ::Platform::DataTableRegistry::Register<DREntity>();
    ::Platform::DataTableRegistry::Register<DREventendlesstreasure>();
    ::Platform::DataTableRegistry::Register<DREventendlesstreasureassets>();
    ::Platform::DataTableRegistry::Register<DRFurnituregroup>();
    ::Platform::DataTableRegistry::Register<DRGiftbox>();
    ::Platform::DataTableRegistry::Register<DRGiftreward>();
    ::Platform::DataTableRegistry::Register<DRGoods>();
    ::Platform::DataTableRegistry::Register<DRHeads>();
    ::Platform::DataTableRegistry::Register<DRIslandleague>();
    ::Platform::DataTableRegistry::Register<DRIslandleaguereward>();
    ::Platform::DataTableRegistry::Register<DRIslandpass>();
    ::Platform::DataTableRegistry::Register<DRItem>();
    ::Platform::DataTableRegistry::Register<DRLabelname>();
    ::Platform::DataTableRegistry::Register<DRLevelactivity>();
    ::Platform::DataTableRegistry::Register<DRLevelactivityrewards>();
    ::Platform::DataTableRegistry::Register<DRLevellimit>();
    ::Platform::DataTableRegistry::Register<DRLevellimita>();
    ::Platform::DataTableRegistry::Register<DRLevellimitb>();
    ::Platform::DataTableRegistry::Register<DRLevellimitc>();
    ::Platform::DataTableRegistry::Register<DRLinkconfig>();
    ::Platform::DataTableRegistry::Register<DRLoading>();
    ::Platform::DataTableRegistry::Register<DRLoadingresgroup>();
    ::Platform::DataTableRegistry::Register<DRLoadingtips>();
    ::Platform::DataTableRegistry::Register<DRLocalnotification>();
    ::Platform::DataTableRegistry::Register<DRMap>();
    ::Platform::DataTableRegistry::Register<DRMapskin>();
    ::Platform::DataTableRegistry::Register<DRMinigame>();
    ::Platform::DataTableRegistry::Register<DRMultilingual>();
    ::Platform::DataTableRegistry::Register<DRMusic>();
    ::Platform::DataTableRegistry::Register<DRNames>();
    ::Platform::DataTableRegistry::Register<DRNamestyle>();
    ::Platform::DataTableRegistry::Register<DRPackagelifefill>();
    ::Platform::DataTableRegistry::Register<DRPhoto>();
    ::Platform::DataTableRegistry::Register<DRRewardvideo>();
    ::Platform::DataTableRegistry::Register<DRRole>();
    ::Platform::DataTableRegistry::Register<DRRoleaction>();
    ::Platform::DataTableRegistry::Register<DRRolereloading>();
    ::Platform::DataTableRegistry::Register<DRRoletaskinfo>();
    ::Platform::DataTableRegistry::Register<DRRoomunlock>();
    ::Platform::DataTableRegistry::Register<DRRotation>();
    ::Platform::DataTableRegistry::Register<DRSailingmatch>();
    ::Platform::DataTableRegistry::Register<DRScene>();
    ::Platform::DataTableRegistry::Register<DRSensitivewordenglish>();
    ::Platform::DataTableRegistry::Register<DRSign>();
    ::Platform::DataTableRegistry::Register<DRSound>();
    ::Platform::DataTableRegistry::Register<DRStory>();
    ::Platform::DataTableRegistry::Register<DRSystem>();
    ::Platform::DataTableRegistry::Register<DRTask>();
    ::Platform::DataTableRegistry::Register<DRTeambadges>();
    ::Platform::DataTableRegistry::Register<DRTeamconfig>();
    ::Platform::DataTableRegistry::Register<DRUIForm>();
    ::Platform::DataTableRegistry::Register<DRUISound>();
    ::Platform::DataTableRegistry::Register<DRUniversalresource>();
    ::Platform::DataTableRegistry::Register<DRWeekleaderboardai>();
    ::Platform::DataTableRegistry::Register<DRWeekleaderboardrewards>();
    ::Platform::DataTableRegistry::Register<DRWheelreward>();
    ::Platform::DataTableRegistry::Register<DRWheelspin>();
    ::Platform::DataTableRegistry::Register<DRLanguage>();
    ::Platform::DataTableRegistry::Register<DRLanguage_Story>();
}

} // namespace Orvik
