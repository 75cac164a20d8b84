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

void RegisterDataRowClasses()
{
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    ::Platform::DataTableRegistry::Register(DRActivity::TypeName, [] { return std::make_unique<DRActivity>(); });
    ::Platform::DataTableRegistry::Register(DRAdinterstitialcd::TypeName, [] { return std::make_unique<DRAdinterstitialcd>(); });
    ::Platform::DataTableRegistry::Register(DRAxis::TypeName, [] { return std::make_unique<DRAxis>(); });
    ::Platform::DataTableRegistry::Register(DRBasic::TypeName, [] { return std::make_unique<DRBasic>(); });
    ::Platform::DataTableRegistry::Register(DRBuffaward::TypeName, [] { return std::make_unique<DRBuffaward>(); });
    ::Platform::DataTableRegistry::Register(DRChapter::TypeName, [] { return std::make_unique<DRChapter>(); });
    ::Platform::DataTableRegistry::Register(DRCondition::TypeName, [] { return std::make_unique<DRCondition>(); });
    ::Platform::DataTableRegistry::Register(DRConditionlist::TypeName, [] { return std::make_unique<DRConditionlist>(); });
    ::Platform::DataTableRegistry::Register(DRDrama::TypeName, [] { return std::make_unique<DRDrama>(); });
    ::Platform::DataTableRegistry::Register(DREntity::TypeName, [] { return std::make_unique<DREntity>(); });
    ::Platform::DataTableRegistry::Register(DREventendlesstreasure::TypeName, [] { return std::make_unique<DREventendlesstreasure>(); });
    ::Platform::DataTableRegistry::Register(DREventendlesstreasureassets::TypeName, [] { return std::make_unique<DREventendlesstreasureassets>(); });
    ::Platform::DataTableRegistry::Register(DRFurnituregroup::TypeName, [] { return std::make_unique<DRFurnituregroup>(); });
    ::Platform::DataTableRegistry::Register(DRGiftbox::TypeName, [] { return std::make_unique<DRGiftbox>(); });
    ::Platform::DataTableRegistry::Register(DRGiftreward::TypeName, [] { return std::make_unique<DRGiftreward>(); });
    ::Platform::DataTableRegistry::Register(DRGoods::TypeName, [] { return std::make_unique<DRGoods>(); });
    ::Platform::DataTableRegistry::Register(DRHeads::TypeName, [] { return std::make_unique<DRHeads>(); });
    ::Platform::DataTableRegistry::Register(DRIslandleague::TypeName, [] { return std::make_unique<DRIslandleague>(); });
    ::Platform::DataTableRegistry::Register(DRIslandleaguereward::TypeName, [] { return std::make_unique<DRIslandleaguereward>(); });
    ::Platform::DataTableRegistry::Register(DRIslandpass::TypeName, [] { return std::make_unique<DRIslandpass>(); });
    ::Platform::DataTableRegistry::Register(DRItem::TypeName, [] { return std::make_unique<DRItem>(); });
    ::Platform::DataTableRegistry::Register(DRLabelname::TypeName, [] { return std::make_unique<DRLabelname>(); });
    ::Platform::DataTableRegistry::Register(DRLevelactivity::TypeName, [] { return std::make_unique<DRLevelactivity>(); });
    ::Platform::DataTableRegistry::Register(DRLevelactivityrewards::TypeName, [] { return std::make_unique<DRLevelactivityrewards>(); });
    ::Platform::DataTableRegistry::Register(DRLevellimit::TypeName, [] { return std::make_unique<DRLevellimit>(); });
    ::Platform::DataTableRegistry::Register(DRLevellimita::TypeName, [] { return std::make_unique<DRLevellimita>(); });
    ::Platform::DataTableRegistry::Register(DRLevellimitb::TypeName, [] { return std::make_unique<DRLevellimitb>(); });
    ::Platform::DataTableRegistry::Register(DRLevellimitc::TypeName, [] { return std::make_unique<DRLevellimitc>(); });
    ::Platform::DataTableRegistry::Register(DRLinkconfig::TypeName, [] { return std::make_unique<DRLinkconfig>(); });
    ::Platform::DataTableRegistry::Register(DRLoading::TypeName, [] { return std::make_unique<DRLoading>(); });
    ::Platform::DataTableRegistry::Register(DRLoadingresgroup::TypeName, [] { return std::make_unique<DRLoadingresgroup>(); });
    ::Platform::DataTableRegistry::Register(DRLoadingtips::TypeName, [] { return std::make_unique<DRLoadingtips>(); });
    ::Platform::DataTableRegistry::Register(DRLocalnotification::TypeName, [] { return std::make_unique<DRLocalnotification>(); });
    ::Platform::DataTableRegistry::Register(DRMap::TypeName, [] { return std::make_unique<DRMap>(); });
    ::Platform::DataTableRegistry::Register(DRMapskin::TypeName, [] { return std::make_unique<DRMapskin>(); });
    ::Platform::DataTableRegistry::Register(DRMinigame::TypeName, [] { return std::make_unique<DRMinigame>(); });
    ::Platform::DataTableRegistry::Register(DRMultilingual::TypeName, [] { return std::make_unique<DRMultilingual>(); });
    ::Platform::DataTableRegistry::Register(DRMusic::TypeName, [] { return std::make_unique<DRMusic>(); });
    ::Platform::DataTableRegistry::Register(DRNames::TypeName, [] { return std::make_unique<DRNames>(); });
    ::Platform::DataTableRegistry::Register(DRNamestyle::TypeName, [] { return std::make_unique<DRNamestyle>(); });
    ::Platform::DataTableRegistry::Register(DRPackagelifefill::TypeName, [] { return std::make_unique<DRPackagelifefill>(); });
    ::Platform::DataTableRegistry::Register(DRPhoto::TypeName, [] { return std::make_unique<DRPhoto>(); });
    ::Platform::DataTableRegistry::Register(DRRewardvideo::TypeName, [] { return std::make_unique<DRRewardvideo>(); });
    ::Platform::DataTableRegistry::Register(DRRole::TypeName, [] { return std::make_unique<DRRole>(); });
    ::Platform::DataTableRegistry::Register(DRRoleaction::TypeName, [] { return std::make_unique<DRRoleaction>(); });
    ::Platform::DataTableRegistry::Register(DRRolereloading::TypeName, [] { return std::make_unique<DRRolereloading>(); });
    ::Platform::DataTableRegistry::Register(DRRoletaskinfo::TypeName, [] { return std::make_unique<DRRoletaskinfo>(); });
    ::Platform::DataTableRegistry::Register(DRRoomunlock::TypeName, [] { return std::make_unique<DRRoomunlock>(); });
    ::Platform::DataTableRegistry::Register(DRRotation::TypeName, [] { return std::make_unique<DRRotation>(); });
    ::Platform::DataTableRegistry::Register(DRSailingmatch::TypeName, [] { return std::make_unique<DRSailingmatch>(); });
    ::Platform::DataTableRegistry::Register(DRScene::TypeName, [] { return std::make_unique<DRScene>(); });
    ::Platform::DataTableRegistry::Register(DRSensitivewordenglish::TypeName, [] { return std::make_unique<DRSensitivewordenglish>(); });
    ::Platform::DataTableRegistry::Register(DRSign::TypeName, [] { return std::make_unique<DRSign>(); });
    ::Platform::DataTableRegistry::Register(DRSound::TypeName, [] { return std::make_unique<DRSound>(); });
    ::Platform::DataTableRegistry::Register(DRStory::TypeName, [] { return std::make_unique<DRStory>(); });
    ::Platform::DataTableRegistry::Register(DRSystem::TypeName, [] { return std::make_unique<DRSystem>(); });
    ::Platform::DataTableRegistry::Register(DRTask::TypeName, [] { return std::make_unique<DRTask>(); });
    ::Platform::DataTableRegistry::Register(DRTeambadges::TypeName, [] { return std::make_unique<DRTeambadges>(); });
    ::Platform::DataTableRegistry::Register(DRTeamconfig::TypeName, [] { return std::make_unique<DRTeamconfig>(); });
    ::Platform::DataTableRegistry::Register(DRUIForm::TypeName, [] { return std::make_unique<DRUIForm>(); });
    ::Platform::DataTableRegistry::Register(DRUISound::TypeName, [] { return std::make_unique<DRUISound>(); });
    ::Platform::DataTableRegistry::Register(DRUniversalresource::TypeName, [] { return std::make_unique<DRUniversalresource>(); });
    ::Platform::DataTableRegistry::Register(DRWeekleaderboardai::TypeName, [] { return std::make_unique<DRWeekleaderboardai>(); });
    ::Platform::DataTableRegistry::Register(DRWeekleaderboardrewards::TypeName, [] { return std::make_unique<DRWeekleaderboardrewards>(); });
    ::Platform::DataTableRegistry::Register(DRWheelreward::TypeName, [] { return std::make_unique<DRWheelreward>(); });
    ::Platform::DataTableRegistry::Register(DRWheelspin::TypeName, [] { return std::make_unique<DRWheelspin>(); });
    ::Platform::DataTableRegistry::Register(DRLanguage::TypeName, [] { return std::make_unique<DRLanguage>(); });
    ::Platform::DataTableRegistry::Register(DRLanguage_Story::TypeName, [] { return std::make_unique<DRLanguage_Story>(); });
}

} // namespace Orvik
