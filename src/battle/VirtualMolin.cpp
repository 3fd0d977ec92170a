/*
 * Carries out what belongs to a whole side in battle and not to one of its fighters.
 * ReadyForFighting resets the shooter, applies the items that wait for the start of a fight and
 * attaches the skills' effects; Process then drives skills, statuses and shooter while the side is
 * fighting. Relics and runes are gathered afresh from the side on each query, filtered by
 * condition or kind, and aimed through GetRemainsRuneTargets. The shooter picks a target in
 * ShootNextEnemy, and the damage is worked out separately in OnMagicBallAttack.
 */
#include "battle/VirtualMolin.h"

#include <algorithm>

#include "battle/EffectOnAnimation.h"
#include "battle/FxManager.h"
#include "battle/MSkill.h"
#include "battle/MStatus.h"
#include "battle/SkillAttackCfg.h"
#include "core/app/GameApplication.h"
#include "core/base/GobalFun.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/GameDataConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "model/Item.h"
#include "model/Molin.h"
#include "model/Player.h"

namespace tarnvale {
namespace {

constexpr uint32_t kSkillItemSlots = 5;
constexpr int32_t kFrontRowSize = 2;
constexpr int32_t kTeamSize = 5;

// The shooter weakens against a stronger team, but never to less than a token shot.
constexpr float kPowerGapStep = 0.1f;
constexpr float kLeastWeakening = 1.1f;
constexpr float kMostWeakening = 10;
constexpr int32_t kTokenShotLeast = 90;
constexpr int32_t kTokenShotLimit = 100;

_eRemainsRuneLikeEffectTargetType TargetTypeOf(const ItemData& row) {
    return static_cast<_eRemainsRuneLikeEffectTargetType>(row._effectTarget);
}

// Leaves out empty slots and items without a row, which is why the code that walks these lists
// uses GetData() without a check.
void AppendWithRow(ItemList& items, Item* item) {
    if (item && item->GetData()) items.push_back(item->shared_from_this());
}

ItemList RelicsOf(const IRole* side) {
    ItemList relics;
    for (uint32_t i = 0, n = side ? side->GetRemainsAmount() : 0; i < n; ++i)
        AppendWithRow(relics, side->GetRemainsByIdx(i));
    return relics;
}

ItemList RunesOf(const IRole* side) {
    ItemList runes;
    for (uint32_t i = 0, n = side ? side->GetAdventureRuneAmount() : 0; i < n; ++i) {
        AppendWithRow(runes, side->GetAdventureRuneByIdx(i));
    }
    return runes;
}

ItemList RelicsAndRunesOf(const IRole* side) {
    ItemList items = RelicsOf(side);
    for (auto& rune : RunesOf(side)) items.push_back(std::move(rune));
    return items;
}

std::vector<IMolin*> MembersOf(const IRole* side) {
    std::vector<IMolin*> members;
    for (uint32_t i = 0; side && i < side->GetTeamMemberAmount(); ++i) members.push_back(side->GetTeamMemberByIdx(i));
    return members;
}

std::vector<IMolin*> MembersWearing(const IRole* side, _eEquipmentProfessionType equipment) {
    std::vector<IMolin*> members = MembersOf(side);
    // Reads the row of each member unchecked, so the side's team must hold no empty place here.
    std::erase_if(members, [=](const IMolin* m) { return m->GetData()->ucEquipmentProfessionType != equipment; });
    return members;
}

IMolin* HardestHitter(const IRole* side, const IMolin* asker) {
    return side ? side->GetTargetAttrHighest(asker, eRAAttack, true, false) : nullptr;
}

}  // namespace

VirtualMolin::VirtualMolin(IRole* owner) : IMolin(owner) {}

bool VirtualMolin::Create(uint32_t id) {
    // The base's answer is not passed on; creation counts as successful for any id.
    IMolin::Create(id);
    return true;
}

uint32_t VirtualMolin::RecalaculateAttr(bool, uint32_t, bool) {
    return 0;
}

std::vector<DataPairUint> VirtualMolin::GetSkillListInfo() {
    std::vector<DataPairUint> skills;
    if (!_owner) return skills;
    // Kept in the member as a side effect, so _idGodWeaponSkill is as fresh as the last call of
    // this method.
    _idGodWeaponSkill = _owner->GetGodEquipmentSkillId();
    if (_idGodWeaponSkill != 0) skills.push_back(DataPairUint::Alloc(_idGodWeaponSkill, eSkillTypeActive));

    ItemList items;
    for (uint32_t slot = 0; slot < kSkillItemSlots; ++slot) AppendWithRow(items, _owner->GetInstallSkillCard(slot));
    for (auto& relic : RelicsOf(_owner)) items.push_back(std::move(relic));
    for (const auto& item : items) {
        const ItemData& row = *item->GetData();
        // Cards and relics add a skill when their effect is of the skill kind. Runes are not
        // looked at here.
        if (row._effectType == eRRLEFSkill) skills.push_back(DataPairUint::Alloc(row._effectData0, eSkillTypeActive));
    }
    return skills;
}

void VirtualMolin::ReadyForFighting() {
    IMolin::ReadyForFighting();
    _indexShooterHelperTarget = 0;
    // With no time left, an enabled shooter fires in its first update of the fight. Enabling it
    // later, through EnableShooterHelper, starts with a full wait instead.
    _fShooterHelperLeaveTime = 0;
    RemainsRuneLikeActiveByCondition(eRRLECEnterFighting);
    AttachSkillEffects();
}

/// Which skills the caster has changes from fight to fight, so their effect descriptions are not part of its model.
void VirtualMolin::AttachSkillEffects() {
    Node* model = GetTransform();
    if (!model) return;
    for (EffectOnAnimation* description : model->GetComponentsInChildren<EffectOnAnimation>()) {
        // Clears the effects of the previous fight so that they do not pile up. The model's own
        // node is spared, since destroying it would take the model along.
        if (description->GetNode() != model) description->GetNode()->Destroy();
    }
    for (const DataPairUint& skill : GetSkillListInfo()) {
        // Skill 1203 looks for FX/VM_1203; a skill without such a template gets no effect.
        const Template* source = LoadTemplate(Format("FX/VM_{0}", skill.uKey1.GetVal()));
        if (source) Instantiate(source, model)->SetName("VMFX");
    }
}

void VirtualMolin::Process(float dt) {
    if (!_owner || !_owner->IsFightingStatus()) return;
    _skill->Process(dt);
    _status->Process(dt);
    UpdateShooter(dt);
}

// --- The shooter helper

void VirtualMolin::EnableShooterHelper(bool bEnable) {
    _bShooterHelperEnable = bEnable;
    _fShooterHelperLeaveTime = _fShooterHelperLoopTime;
}

void VirtualMolin::UpdateShooter(float dt) {
    IRole* enemy = GetEnemySide();
    // These checks come before the countdown, so the timer stands still while the helper is off or
    // has no enemy side.
    if (!_bShooterHelperEnable || !enemy || !GetTransform()) return;
    _fShooterHelperLeaveTime -= dt;
    if (_fShooterHelperLeaveTime > 0) return;
    ShootNextEnemy(*enemy);
    // Restarts from the full interval without carrying the overrun, so one update fires at most
    // one shot. It also restarts when no living enemy was found.
    _fShooterHelperLeaveTime = _fShooterHelperLoopTime;
}

void VirtualMolin::ShootNextEnemy(IRole& enemy) {
    const UnitList& team = enemy.GetTeamList();
    // Looks at each place at most once, so a team of dead units ends the search. An empty team
    // never enters the loop, which keeps the modulo from dividing by 0.
    for (size_t tries = 0; tries < team.size(); ++tries) {
        // The index runs on from shot to shot and the modulo turns it into a place. In a team of
        // 3, index 4 is place 1; if that unit is dead, index 5 tries place 2.
        IMolin* target = team[_indexShooterHelperTarget++ % team.size()].get();
        if (target->IsDead()) continue;
        SetRotation(Vec3(0));
        App()->GetFxManager()->ShootMagicBall(this, target, nullptr, SkillAttackCfg{target, eSkillTypeNormal, 0, 0});
        return;
    }
}

void VirtualMolin::OnMagicBallAttack(const SkillAttackCfg&, IMolin* tag) {
    // The target can die between the shot and the hit.
    if (!tag || tag->IsDead()) return;
    const Player* player = LocalPlayer();
    // A clear bit means that the day's super bow is still available, which selects the larger
    // share.
    const bool superBow = player && !(player->_playerdata->uMyFlag & GobalFun::GetBitsMask(ePerdaySuperBow));
    // The shares are doubles, and so is the shot until it is cut to whole hit points.
    double amount = tag->GetMaxHp() * (superBow ? _fShooterOneHPPercentSuperPerday : _fShooterOneHPPercent);

    const IRole* enemy = GetEnemySide();
    if (enemy && enemy->GetCurrentTeamPower() > _owner->GetCurrentTeamPower()) {
        const float ratio = static_cast<float>(enemy->GetCurrentTeamPower()) /
                            static_cast<float>(std::max(_owner->GetCurrentTeamPower(), 1u));
        // Each tenth of extra enemy power adds 1 to the divisor. Powers of 1500 against 1000 give
        // a ratio of 1.5 and divide the shot by about 5. At 1050 the result of 0.5 is raised to
        // 1.1, and from twice the power on it stays at 10.
        amount /= GobalFun::ClampF((ratio - 1) / kPowerGapStep, kLeastWeakening, kMostWeakening);
    }
    // Applies after the weakening, and to weak targets as well: 0.005 of 10000 HP is 50, which is
    // replaced by a roll between 90 and 100.
    if (amount < kTokenShotLimit) amount = GobalFun::GetRandom(kTokenShotLeast, kTokenShotLimit);
    tag->ShowDamageEffect(tag->AddHp(-FloatToInt(std::max(amount, 1.0)), this), eDamageEffectNormal);
}

// --- Relics and runes

uint32_t VirtualMolin::RemainsRuneLikeActiveByCondition(_eRemainsRuneLikeEffectCondition condition, IMolin* m) {
    uint32_t mask = 0;
    for (const auto& item : RelicsAndRunesOf(_owner)) {
        const ItemData& row = *item->GetData();
        if (row._effectCondition != static_cast<uint32_t>(condition)) continue;
        // Targets are found anew for each item, so a unit that died from an earlier item's effect
        // is no longer among them.
        const UnitList targets = GetRemainsRuneTargets(TargetTypeOf(row), m);
        switch (row._effectType) {
            case eRRLEFSkill:
                // The skill is cast without the targets found above. For a side that is not the
                // local one it is passed over.
                if (IsOnLocalSide()) _skill->UseSkill(row._effectData0, true);
                break;
            case eRRLEFStatus:
                GiveRuneStatus(*item, targets);
                Screens().Battle().OnRemainsEffect(item->GetID());
                break;
            case eRRLEFHPRecoveryPercent:
                // The row holds whole percents, so 30 becomes 0.3.
                HealExplorers(static_cast<float>(row._effectData0) / 100, targets);
                mask |= GobalFun::GetBitsMask(eRRLEFHPRecoveryPercent);
                break;
            case eRPLEFClearCardPoolLockTime:
                if (!IsOnLocalSide() || !GetEnemySide()) break;
                _owner->ClearSkillCardPoolAndCool(row._effectData0);
                Screens().Battle().OnRemainsEffect(item->GetID());
                break;
            default: break;  // The other kinds are read as sums, through GetRemainsRuneAddon.
        }
    }
    return mask;
}

void VirtualMolin::GiveRuneStatus(Item& item, const List& targets) {
    // A local item that was never strengthened still gives its status once; one strengthened three
    // times gives it three times. Other sides get one stack.
    const uint32_t stacks = IsOnLocalSide() ? std::max(_owner->GetRemainsRuneStrengthenTimes(&item), 1u) : 1;
    for (const auto& target : targets) {
        for (uint32_t i = 0; i < stacks; ++i) target->AddStatus(item.GetData()->_effectData0, this, GetAttr());
    }
}

void VirtualMolin::HealExplorers(float fraction, const List& targets) {
    for (const auto& target : targets) {
        // The stored adventure state is on Molin, so units of another class are skipped.
        auto* hero = dynamic_cast<Molin*>(target.get());
        if (!hero || hero->IsDead() || hero->_info->isAdventureDead()) continue;
        hero->AddHpPercent(fraction, this, true);
        // Must follow the heal, because it writes the new HP share back into the stored state.
        hero->_info->uHPMillionPercent = FloatToUInt(hero->GetHpPercent() * GameDataConfig::_fHPMillionPercent);
    }
}

IMolin::List VirtualMolin::GetRemainsRuneTargets(_eRemainsRuneLikeEffectTargetType type, IMolin* m) const {
    List living;
    for (IMolin* unit : NamedUnits(type, m)) {
        // NamedUnits may hand over null, for example when no unit came with the condition, so null
        // is sorted out here together with the dead.
        if (unit && !unit->IsDead()) living.push_back(unit->shared_from_this());
    }
    return living;
}

/// Dead units and empty places included.
std::vector<IMolin*> VirtualMolin::NamedUnits(_eRemainsRuneLikeEffectTargetType type, IMolin* m) const {
    switch (type) {
        case eRRLETTSelfTeamerAll: return MembersOf(_owner);
        case eRRLETTSelfEPInt: return MembersWearing(_owner, eEquipmentProfessionIntelligence);
        case eRRLETTSeflEPAgi: return MembersWearing(_owner, eEquipmentProfessionAgility);
        case eRRLETTSelfEPPower: return MembersWearing(_owner, eEquipmentProfessionPower);
        // Places 0 and 1 are the front row, 2 to 4 the back row; the end is exclusive.
        case eRRLETTSelfFrontStand: return OwnRow(0, kFrontRowSize, "eRRLETTSelfFrontStand");
        case eRRLETTSelfBackStand: return OwnRow(kFrontRowSize, kTeamSize, "eRRLETTSelfBackStand");
        case eRRLETTSelfMaxAttackVal: return {HardestHitter(_owner, this)};
        case eRRLETTEnemyMaxAttackVal: return {HardestHitter(GetEnemySide(), this)};
        case eRRLETTEnemyTeamerAll: return MembersOf(GetEnemySide());
        case eRRLETTConditionSelf: return {m};
        case eRRLETTEnemyFrontStand: return EnemyRow(0, kFrontRowSize, "eRRLETTEnemyFrontStand");
        case eRRLETTEnemyBackStand: return EnemyRow(kFrontRowSize, kTeamSize, "eRRLETTEnemyBackStand");
        default: return {};
    }
}

/// Only the local player has a saved formation to read the rows from.
std::vector<IMolin*> VirtualMolin::OwnRow(int32_t first, int32_t end, const char* name) const {
    std::vector<IMolin*> row;
    if (!IsOnLocalSide()) {
        Log::Info(name);
        return row;
    }
    const Player& player = *LocalPlayer();
    for (int32_t position = first; position < end; ++position) {
        // Goes by the formation saved for the current game mode, so the rows follow the player's
        // placement and not the order of the team list.
        row.push_back(player.GetMolin(player._playerdata->GetTeamSettting(player.getCurrentGameMode(), position)));
    }
    return row;
}

std::vector<IMolin*> VirtualMolin::EnemyRow(int32_t first, int32_t end, const char* name) const {
    std::vector<IMolin*> row;
    const IRole* enemy = GetEnemySide();
    if (!IsOnLocalSide() || !enemy) {
        Log::Info(name);
        return row;
    }
    // Enemy rows are read straight from the order of the team list.
    for (int32_t index = first; index < end; ++index) row.push_back(enemy->GetTeamMemberByIdx(index));
    return row;
}

std::vector<uint32_t> VirtualMolin::GetRemainsRuneLikeKeepStatusList(const IMolin* m) const {
    const auto isKeptOnUnit = [&](const ItemData& row) {
        return row._effectType == eRRLEFStatus && row._effectCondition == eRRLECKeep &&
               std::ranges::any_of(GetRemainsRuneTargets(TargetTypeOf(row), nullptr),
                                   [m](const auto& target) { return target->GetId() == m->GetId(); });
    };
    std::vector<uint32_t> statuses;
    for (const auto& relic : RelicsOf(_owner)) {
        const ItemData& row = *relic->GetData();
        if (!isKeptOnUnit(row)) continue;
        // Inserts as many copies as the relic has strengthenings, so with 0 it adds none.
        statuses.insert(statuses.end(), _owner->GetRemainsRuneStrengthenTimes(relic.get()), row._effectData0);
    }
    for (const auto& rune : RunesOf(_owner)) {
        const ItemData& row = *rune->GetData();
        if (!isKeptOnUnit(row)) continue;
        // A rune without a strengthening condition counts once by itself: with 2 strengthenings it
        // gives 3 copies. A rune that has a condition gives just the 2.
        const uint32_t stacks =
            (row._nStrengthenCondition == 0 ? 1 : 0) + _owner->GetRemainsRuneStrengthenTimes(rune.get());
        statuses.insert(statuses.end(), stacks, row._effectData0);
    }
    return statuses;
}

float VirtualMolin::GetRemainsRuneAddon(_eRemainsRuneLikeEffectFunction function) const {
    float sum = 0;
    // Adds up relics and runes alike, whatever their condition: values of 15 and 10 give 0.25.
    // Strengthenings do not enter the sum.
    for (const auto& item : RelicsAndRunesOf(_owner)) {
        if (item->GetData()->_effectType == static_cast<uint32_t>(function))
            sum += static_cast<float>(item->GetData()->_effectData0) / 100;
    }
    return sum;
}

}  // namespace tarnvale
