/*
 * Numbers the tutorial's events and the steps within each, and derives a text number from the two.
 * An event's number serves as index into _arrEventSteps, whose entry is the closing Max value of
 * that event's own step enum, and so its step count. The mask checks the layout's lessons against
 * these counts, and the help window uses them to see when an event is over. Step numbers start at
 * 0 in each enum, so a step means something only together with its event.
 */
#pragma once

#include <array>
#include <cstdint>

// The tutorial's events and their steps. An event's number is its bit in the player's learn mask.
namespace tarnvale {

// The order is fixed by what hangs on it: a new event put in the middle would shift the bits
// already recorded in learn masks, the text numbers and the places in _arrEventSteps. The mask is
// a uint32_t, so numbers up to 31 fit; the highest event here is 22.
enum _eHelpMainEvent : int32_t {
    eHelpMainEventUnknow,
    eHMELevel1,
    eHMEFirstSpin,
    eHMELevel2,
    eHMELevel3,
    eHMEUpgrade,
    eHMELevel4,
    eHMESecondSpin,
    eHMELevel5,
    eHMELevel6,
    eHMELevel7,
    eHMELevel8,
    eHMELevel9,
    eHMETenSpin,
    eHMEDeadLearn,
    eHMEFirstAdventure,
    eHMEHelpFuncTower,
    eHMEHelpFuncShop,
    eHMEHelpFuncActivity,
    eHMEHelpFuncHeroMission,
    eHMEHelpFuncPVP,
    eHMEHelpFuncGuildOpen,
    eHMEHelpFuncExpedition,
    eHMEMax
};

// When eHelpLevel1Start is shown as talk, guiHelp ignores taps for three seconds instead of a
// tenth of one.
enum _eHMELevel1 : uint32_t {
    eHelpLevel1Start,
    eHelpLevel1ClickCampaign,
    eHelpLevel1SetTeamer1,
    eHelpLevel1SetTeamer2,
    eHelpLevel1Challenge,
    eHelpLevel1CardPoolTip,
    eHelpLevel1UseSkillCard,
    eHelpLevel1Max
};
enum _eHMEFirstSpin : uint32_t {
    eHelpFirstSpinStart,
    eHelpFirstSpinClickPort,
    eHelpFirstSpinNow,
    eHelpFirstSpinTip,
    eHelpFirstSpinClickBack,
    eHelpFirstSpinMax
};
enum _eHMELevel2 : uint32_t {
    eHelpLevel2Start,
    eHelpLevel2SetTeamer3,
    eHelpLevel2Challenge,
    eHelpLevel2SkillTip1,
    eHelpLevel2SkillEnergyTip1,
    eHelpLevel2SkillCastTip1,
    eHelpLevel2SkillCastTip2,
    eHelpLevel2SkillCastTip3,
    eHelpLevel2SkillKOSkillTip,
    eHelpLevel2Max
};
// While eHelpLevel3AdjustPosition shows, guiHelp also switches on the children of its focus, and
// off again when a tap ends it.
enum _eHMELevel3 : uint32_t { eHelpLevel3Start, eHelpLevel3AdjustPosition, eHelpLevel3Challenge, eHelpLevel3Max };
// Only eHelpUpgradeClickHero has its focus looked up in the hero list before its layout path.
enum _eHMEUpgrade : uint32_t {
    eHelpUpgradeStart,
    eHelpUpgradeCollect,
    eHelpUpgradeClickHeroList,
    eHelpUpgradeClickHero,
    eHelpUpgradeClickUpgrade1,
    eHelpUpgradeClickUpgrade2,
    eHelpUpgradeClickUpgrade3,
    eHelpUpgradeClickUpgrade4,
    eHelpUpgradeClickUpgrade5,
    eHelpUpgradeOnekeyEquip,
    eHelpUpgradeStrengthenFullTip,
    eHelpUpgradeMax
};
enum _eHMELevel4 : uint32_t { eHelpLevel4Start, eHelpLevel4Challenge, eHelpLevel4Max };
// The steps carry the same numbers as in _eHMEFirstSpin, so a bare 2 may be either enum's spin
// step; code that serves both needs the event too.
enum _eHMESecondSpin : uint32_t {
    eHelpSecondSpinStart,
    eHelpSecondSpinClickPort,
    eHelpSecondSpinNow,
    eHelpSecondSpinTip,
    eHelpSecondSpinClickBack,
    eHelpSecondSpinMax
};
// eHelpLevelSetTeamer4 is step 1 of this event, although its name lacks the level's number.
enum _eHMELevel5 : uint32_t { eHelpLevel5Start, eHelpLevelSetTeamer4, eHelpLevel5Challenge, eHelpLevel5Max };
enum _eHMELevel6 : uint32_t {
    eHelpLevel6Start,
    eHelpLevel6FirstChallenge,
    eHelpLevel6Help,
    eHelpLevel6HelpClick,
    eHelpLevel6Select,
    eHelpLevel6Challenge,
    eHelpLevel6Max
};
enum _eHMELevel7 : uint32_t { eHelpLevel7Start, eHelpLevel7Challenge, eHelpLevel7Max };
enum _eHMELevel8 : uint32_t { eHelpLevel8Start, eHelpLevel8Challenge, eHelpLevel8Max };
enum _eHMELevel9 : uint32_t { eHelpLevel9Start, eHelpLevel9SpeedBow, eHelpLevel9Challenge, eHelpLevel9Max };
enum _eHMETenSpin : uint32_t {
    eHelpTenSpinStart,
    eHelpTenSpinClick,
    eHelpTenSpinClickBack,
    eHelpTenSpinClickCampaign,
    eHelpTenSpinSetTeamer5,
    eHelpTenSpinChallenge,
    eHelpTenSpinMax
};
// No start step here: step 0 is already eHelpDeadLearnClickUpgrade.
enum _eHMEDeadLearn : uint32_t { eHelpDeadLearnClickUpgrade, eHelpDeadLearnLearnTip, eHelpDeadLearnMax };
// The order of the lines counts, not the names: the Lv2 steps, 6 to 11, stand between those of
// Lv1. With 15 steps this is the longest event.
enum _eHMEFirstAdventure : uint32_t {
    eHelpAbyssLandBegin,
    eHelpAbyssLandEnter,
    eHelpCampaignLv1Start,
    eHelpCampaignLv1ClickMove,
    eHelpCampaignLv1SomeThingTip,
    eHelpCampaignLv1MoneyLearn,
    eHelpCampaignLv2TraderTip,
    eHelpCampaignLv2TraderTip2,
    eHelpCampaignLv2FoundMonster,
    eHelpCampaignLv2StartBattle,
    eHelpCampaignLv2RemainsChestTip,
    eHelpCampaignLv2RemainsSelect,
    eHelpCampaignLv1NextLevelTip,
    eHelpCampaignLv1NextLevelLearn,
    eHelpCampaignLv1Go,
    eHelpFirstAdventureMax
};
// This event and those below have one step each, so a single finished tap records them as learnt.
enum _eHMEFuncTower : uint32_t { eHelpFuncTowerClick, eHelpFuncTowerMax };
enum _eHMEFuncShop : uint32_t { eHelpFuncShopClick, eHelpFuncShopMax };
enum _eHMEFuncActivity : uint32_t { eHelpFuncActivityClick, eHelpFuncActivityMax };
enum _eHMEFuncHeroMission : uint32_t { eHelpFuncHeroMissionClick, eHelpFuncHeroMissionMax };
enum _eHMEFuncPvp : uint32_t { eHelpFuncPvpClick, eHelpFuncPvpMax };
enum _eHMEGuildOpen : uint32_t { eHelpFuncGuildOpenClick, eHelpFuncGuildOpenMax };
enum _eHMEExpedition : uint32_t { eHelpFuncExpeditionClick, eHelpFuncExpeditionMax };

/// The number of steps of each event.
inline constexpr std::array<uint32_t, eHMEMax> _arrEventSteps{0,
                                                              eHelpLevel1Max,
                                                              eHelpFirstSpinMax,
                                                              eHelpLevel2Max,
                                                              eHelpLevel3Max,
                                                              eHelpUpgradeMax,
                                                              eHelpLevel4Max,
                                                              eHelpSecondSpinMax,
                                                              eHelpLevel5Max,
                                                              eHelpLevel6Max,
                                                              eHelpLevel7Max,
                                                              eHelpLevel8Max,
                                                              eHelpLevel9Max,
                                                              eHelpTenSpinMax,
                                                              eHelpDeadLearnMax,
                                                              eHelpFirstAdventureMax,
                                                              eHelpFuncTowerMax,
                                                              eHelpFuncShopMax,
                                                              eHelpFuncActivityMax,
                                                              eHelpFuncHeroMissionMax,
                                                              eHelpFuncPvpMax,
                                                              eHelpFuncGuildOpenMax,
                                                              eHelpFuncExpeditionMax};

/// The game text that a step shows. The same number names its voice clip.
constexpr uint32_t HelpTextId(_eHelpMainEvent event, uint32_t step) {
    constexpr uint32_t kFirstText = 5950;
    // An event may have at most 50 steps, or its numbers would run into those of the next.
    constexpr uint32_t kTextsPerEvent = 50;
    // eHMEUpgrade is 5, so its step 3 gets 5950 + 250 + 3 = 6203.
    return kFirstText + kTextsPerEvent * static_cast<uint32_t>(event) + step;
}

}  // namespace tarnvale
