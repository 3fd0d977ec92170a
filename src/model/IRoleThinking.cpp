// The card play of a side that plays by itself.

#include <algorithm>
#include <limits>

#include "battle/IMolin.h"
#include "battle/MSkill.h"
#include "battle/MStatus.h"
#include "battle/Skill.h"
#include "battle/Status.h"
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "model/IRole.h"

namespace tarnvale {
namespace {

// Used when the robot table has the cool time at 0, so 0 cannot mean "no pause".
constexpr float kDefaultAICoolTime = 0.25f;
/// A card that can never be cast is played first, which discards it.
constexpr float kDiscardWeight = std::numeric_limits<float>::max();
// Cards with one to three stars use columns 0 to 2 of the base weight table, so KO cards take the
// next one.
constexpr uint32_t kKOWeightColumn = 3;
constexpr uint32_t kTopStar = 3;
/// A weight fix names a place in the hand as this plus the index.
constexpr uint32_t kFixByHandIndex = 1000;

const RobotConfig& Weights() {
    return *Tables()->GetRobotConfig();
}

// The skill needs at least one step, because front() on an empty list is undefined.
const SkillStepData& FirstStep(const SkillData& skill) {
    return skill._listSkillStep.front();
}

// A card with two stars reads column 1. With uStar at 0 the subtraction wraps to a huge column,
// which the size check turns into weight 0, as it does for a function type that has no line in the
// table.
float BaseWeight(const SkillCardInfo& card, uint32_t funcType) {
    const auto& table = Weights()._arrAISkillBaseWidget;
    const uint32_t column = card.IsKOCard() ? kKOWeightColumn : card.uStar - 1;
    if (!card.skilldata || funcType >= table.size() || column >= table[funcType].size()) return 0;
    return static_cast<float>(table[funcType][column]);
}

// One number can name a card in four ways, and any match is enough: 0 fits every card, otherwise
// it may be the function type, the place in the hand or the main id of the first step. For
// example, 1002 fits the third card of the hand.
bool FixNamesCard(const _stAICardWidgetFixConditionData& fix, const SkillData& skill, uint32_t handIndex) {
    const uint32_t named = fix.uFixTypeData;
    return named == 0 || named == static_cast<uint32_t>(skill._funtype) || named == kFixByHandIndex + handIndex ||
           named == FirstStep(skill)._idMain;
}

/// The dead count too.
bool HasMemberBelow(const IRole* side, float hpFraction) {
    return side &&
           std::ranges::any_of(side->GetTeamList(), [=](const auto& m) { return m->GetHpPercent() < hpFraction; });
}

bool IsStrengthened(const std::shared_ptr<IMolin>& m) {
    return std::ranges::any_of(m->GetStatus()->_listStatus, [](const auto& status) {
        return status->_uActiveSkillFuncType == eSkillFuncStrengthen;
    });
}

}  // namespace

float IRole::GetAICoolTime() {
    const float configured = Weights()._fAIUseCardCommonCoolTime;
    return configured == 0 ? kDefaultAICoolTime : configured;
}

// Weighs the whole hand anew and plays at most one card. The search starts at 0 and compares
// strictly, so a card with weight 0 or less stays in the hand, and of equal weights the lowest
// index wins.
void IRole::Thinking() {
    if (Tables()->GetGameConfig()->IsCloseEnemyAutoSkill()) return;
    std::optional<uint32_t> choice;
    float heaviest = 0;
    for (uint32_t i = 0; i < _listSkillCardInfo.size(); ++i) {
        SkillCardInfo& card = *_listSkillCardInfo[i];
        card.fWidget = WeighCard(card, i);
        if (card.fWidget > heaviest) {
            heaviest = card.fWidget;
            choice = i;
        }
    }
    if (choice) OnThinkingUseCard(*choice);
    // Must come after the weighing, which reads these flags. It also runs when no card was played,
    // so the next call sees only what the enemy did in between.
    ClearEnemySkillRecord();
}

// Gives the discard weight when the hero is missing or dead or lacks the skill, 0 when the skill
// cannot be cast now or finds no target, and otherwise base weight plus race weight plus fixes.
float IRole::WeighCard(const SkillCardInfo& card, uint32_t handIndex) const {
    IMolin* hero = GetTeamMember(card.idMolin);
    const Skill* skill = hero && !hero->IsDead() ? hero->GetSkill()->GetSkill(card.idSkill) : nullptr;
    if (!skill) return kDiscardWeight;
    IMolin* baseTarget = nullptr;
    if (!skill->CanCast(true, true, true) || skill->GetSkillTarget(baseTarget, 0, true).empty()) return 0;

    const SkillData& row = *skill->GetData();
    float weight = BaseWeight(card, row._funtype) + RaceWeight(*hero);
    // Fixes add up, so several may apply to one card.
    for (const auto& fix : Weights()._listAICardWidgetConditonFix) {
        if (FixNamesCard(fix, row, handIndex) && IsWeightConditionMet(fix)) weight += fix.fFixValue;
    }
    return weight;
}

/// Favours the race whose gauge is filling or, before any is, the race with the most cards in the hand.
float IRole::RaceWeight(const IMolin& hero) const {
    const _eRaceType race = hero.GetData()->uRace;
    if (_eCurrentEnergyRace != eRaceUnknow) {
        return race == _eCurrentEnergyRace ? static_cast<float>(Weights()._nSameCardOrGodWidget) : 0;
    }
    // The card being weighed is counted too. With three cards of its race in the hand and a
    // configured weight of 2, it gets 6.
    const auto sameRace = std::ranges::count_if(_listSkillCardInfo, [&](const auto& card) {
        const IMolin* other = GetTeamMember(card->idMolin);
        return other && other->GetData()->uRace == race;
    });
    return static_cast<float>(sameRace * Weights()._nSameCardOrGodBeginWidget);
}

// The two conditions on function types read counters and so stay met once they have been met,
// while the KO and three-star flags hold only until the next clearing. A type without a case is
// never met.
bool IRole::IsWeightConditionMet(const _stAICardWidgetFixConditionData& fix) const {
    switch (fix.type) {
        case eAICWFCTEnemyUseStrengthenFuncSkillWhenCommonTime:
            return _arrEnemySkillFuncTypeUseRecord[eSkillFuncStrengthen] != 0;
        case eAICWFCTEnemyUseWeakenFuncSkillWhenCommonTime:
            return _arrEnemySkillFuncTypeUseRecord[eSkillFuncWeaken] != 0;
        case eAICWFCTEnemyUnitHpLow: return HasMemberBelow(GetAttackTarget(), fix.fConditionData);
        case eAICWFCTSelfUnitHpLow: return HasMemberBelow(this, fix.fConditionData);
        case eAICWFCTSelfUnitBy3StarsOrKOSkillDamageFuncSkillWhenCommonTime:
            return _bEnemyUseKOSkill || _bEnemyUseStars3Skill;
        case eAICWFCTEnemyGotKOSkillCardWhenLastCommonTime: return _bEnemyGotKOSkillCard;
        case eAICWFCTSelfUnitHasStatusByStrengthenFuncSkill:
            return std::ranges::any_of(_listCurrentTeam, IsStrengthened);
    }
    return false;
}

void IRole::OnThinkingUseCard(uint32_t index) {
    UseSkillCard(index, true, false);
}

// Collects what IsWeightConditionMet later reads. A KO skill whose first step has three stars sets
// both flags.
void IRole::OnEnemyUseSkill(const Skill* skill) {
    if (!skill) return;
    const SkillData& row = *skill->GetData();
    _listEnemySkillUseMainId.push_back(FirstStep(row)._idMain);
    const auto funcType = static_cast<uint32_t>(row._funtype);
    // The function type is used as an index, so a value outside the array is not counted.
    if (funcType < _arrEnemySkillFuncTypeUseRecord.size()) ++_arrEnemySkillFuncTypeUseRecord[funcType];
    if (FirstStep(row)._uStar == kTopStar) _bEnemyUseStars3Skill = true;
    if (skill->_molinskilltype == eSkillTypeKO) _bEnemyUseKOSkill = true;
}

/// The counters by function type stay: they count the whole fight.
void IRole::ClearEnemySkillRecord() {
    _listEnemySkillUseMainId.clear();
    _bEnemyUseStars3Skill = false;
    _bEnemyUseKOSkill = false;
    _bEnemyGotKOSkillCard = false;
}

}  // namespace tarnvale
