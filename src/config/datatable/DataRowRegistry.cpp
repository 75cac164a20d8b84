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

#include "platform/framework/DataTableComponent.h"

#include <memory>

namespace Orvik
{

void RegisterDataRowClasses()
{
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    ::Platform::DataTableComponent::RegisterDataRowType(DRActivity::TypeName, [] { return std::make_unique<DRActivity>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRAdinterstitialcd::TypeName, [] { return std::make_unique<DRAdinterstitialcd>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRAxis::TypeName, [] { return std::make_unique<DRAxis>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRBasic::TypeName, [] { return std::make_unique<DRBasic>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRBuffaward::TypeName, [] { return std::make_unique<DRBuffaward>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRChapter::TypeName, [] { return std::make_unique<DRChapter>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRCondition::TypeName, [] { return std::make_unique<DRCondition>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRConditionlist::TypeName, [] { return std::make_unique<DRConditionlist>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRDrama::TypeName, [] { return std::make_unique<DRDrama>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DREntity::TypeName, [] { return std::make_unique<DREntity>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DREventendlesstreasure::TypeName, [] { return std::make_unique<DREventendlesstreasure>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DREventendlesstreasureassets::TypeName, [] { return std::make_unique<DREventendlesstreasureassets>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRFurnituregroup::TypeName, [] { return std::make_unique<DRFurnituregroup>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRGiftbox::TypeName, [] { return std::make_unique<DRGiftbox>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRGiftreward::TypeName, [] { return std::make_unique<DRGiftreward>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRGoods::TypeName, [] { return std::make_unique<DRGoods>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRHeads::TypeName, [] { return std::make_unique<DRHeads>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRIslandleague::TypeName, [] { return std::make_unique<DRIslandleague>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRIslandleaguereward::TypeName, [] { return std::make_unique<DRIslandleaguereward>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRIslandpass::TypeName, [] { return std::make_unique<DRIslandpass>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRItem::TypeName, [] { return std::make_unique<DRItem>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLabelname::TypeName, [] { return std::make_unique<DRLabelname>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLevelactivity::TypeName, [] { return std::make_unique<DRLevelactivity>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLevelactivityrewards::TypeName, [] { return std::make_unique<DRLevelactivityrewards>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLevellimit::TypeName, [] { return std::make_unique<DRLevellimit>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLevellimita::TypeName, [] { return std::make_unique<DRLevellimita>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLevellimitb::TypeName, [] { return std::make_unique<DRLevellimitb>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLevellimitc::TypeName, [] { return std::make_unique<DRLevellimitc>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLinkconfig::TypeName, [] { return std::make_unique<DRLinkconfig>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLoading::TypeName, [] { return std::make_unique<DRLoading>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLoadingresgroup::TypeName, [] { return std::make_unique<DRLoadingresgroup>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLoadingtips::TypeName, [] { return std::make_unique<DRLoadingtips>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLocalnotification::TypeName, [] { return std::make_unique<DRLocalnotification>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRMap::TypeName, [] { return std::make_unique<DRMap>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRMapskin::TypeName, [] { return std::make_unique<DRMapskin>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRMinigame::TypeName, [] { return std::make_unique<DRMinigame>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRMultilingual::TypeName, [] { return std::make_unique<DRMultilingual>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRMusic::TypeName, [] { return std::make_unique<DRMusic>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRNames::TypeName, [] { return std::make_unique<DRNames>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRNamestyle::TypeName, [] { return std::make_unique<DRNamestyle>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRPackagelifefill::TypeName, [] { return std::make_unique<DRPackagelifefill>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRPhoto::TypeName, [] { return std::make_unique<DRPhoto>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRRewardvideo::TypeName, [] { return std::make_unique<DRRewardvideo>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRRole::TypeName, [] { return std::make_unique<DRRole>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRRoleaction::TypeName, [] { return std::make_unique<DRRoleaction>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRRolereloading::TypeName, [] { return std::make_unique<DRRolereloading>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRRoletaskinfo::TypeName, [] { return std::make_unique<DRRoletaskinfo>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRRoomunlock::TypeName, [] { return std::make_unique<DRRoomunlock>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRRotation::TypeName, [] { return std::make_unique<DRRotation>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRSailingmatch::TypeName, [] { return std::make_unique<DRSailingmatch>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRScene::TypeName, [] { return std::make_unique<DRScene>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRSensitivewordenglish::TypeName, [] { return std::make_unique<DRSensitivewordenglish>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRSign::TypeName, [] { return std::make_unique<DRSign>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRSound::TypeName, [] { return std::make_unique<DRSound>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRStory::TypeName, [] { return std::make_unique<DRStory>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRSystem::TypeName, [] { return std::make_unique<DRSystem>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRTask::TypeName, [] { return std::make_unique<DRTask>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRTeambadges::TypeName, [] { return std::make_unique<DRTeambadges>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRTeamconfig::TypeName, [] { return std::make_unique<DRTeamconfig>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRUIForm::TypeName, [] { return std::make_unique<DRUIForm>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRUISound::TypeName, [] { return std::make_unique<DRUISound>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRUniversalresource::TypeName, [] { return std::make_unique<DRUniversalresource>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRWeekleaderboardai::TypeName, [] { return std::make_unique<DRWeekleaderboardai>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRWeekleaderboardrewards::TypeName, [] { return std::make_unique<DRWeekleaderboardrewards>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRWheelreward::TypeName, [] { return std::make_unique<DRWheelreward>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRWheelspin::TypeName, [] { return std::make_unique<DRWheelspin>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLanguage::TypeName, [] { return std::make_unique<DRLanguage>(); });
    ::Platform::DataTableComponent::RegisterDataRowType(DRLanguage_Story::TypeName, [] { return std::make_unique<DRLanguage_Story>(); });
}

} // namespace Orvik
