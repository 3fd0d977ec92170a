#pragma once

// A small battlefield for the rules of units, skills and statuses. Table rows start blank and tests fill them in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "battle/IMolin.h"
#include "battle/MSkill.h"
#include "battle/MStatus.h"
#include "battle/Skill.h"
#include "battle/Status.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "data/tables/StatusDataConfig.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "model/IRole.h"

namespace tarnvale {

/// A unit whose attributes are `base` plus those of its statuses.
class TestUnit : public IMolin {
public:
    using IMolin::IMolin;

    uint32_t RecalaculateAttr(bool = false, uint32_t = 0, bool = false) override;
    SkillListInfo GetSkillListInfo() override { return slots; }
    uint32_t GetNormalSkillId() const override;

    void Set(_eRoleAttrType type, float value);
    MolinData& Row() const { return const_cast<MolinData&>(*_data); }

    RoleAttr base;
    SkillListInfo slots;
};

/// A side that notes what is asked of its energy and cards.
class TestSide : public IRole {
public:
    void AddEnergy(int32_t val) override { energy += val; }
    void ResetCardPoolAndGetMore(uint32_t uGetMore) override { extraCards = uGetMore; }
    void SetCardPoolSpeedAddon(float speed, float seconds, uint32_t cards) override {
        dealing = Vec3(speed, seconds, cards);
    }
    VirtualMolin* GetVirtualMolin() const override { return caster.get(); }
    void HoldCards(size_t count) { _listSkillCardInfo.resize(count); }

    int32_t energy = 0;
    uint32_t extraCards = 0;
    Vec3 dealing{0};
    std::shared_ptr<VirtualMolin> caster;
};

/// `hero` and `foe` stand face to face with 10000 HP, 1000 attack and 200 defence, so a plain blow deals 500.
/// `ally` and `bystander` wait far behind them. Nobody has a skill.
class Duel {
public:
    static constexpr uint32_t kFullHp = 10000;
    /// Heroes have the ids from this one on.
    static constexpr uint32_t kFirstHeroId = 100;

    Duel();
    ~Duel();

    TestUnit& AddUnit(TestSide& side, const Vec3& position, const std::string& model = "unit");
    StatusData& NewStatus(_eStatusType type, const std::array<double, 3>& params = {});
    /// One that fires when it is added and then every `params[1]` milliseconds.
    StatusData& NewPeriodic(_eStatusType type, const std::array<double, 3>& params);
    /// `hero` makes it.
    Status* Give(IMolin& unit, const StatusData& row);
    Status* Give(IMolin& unit, _eStatusType type, const std::array<double, 3>& params = {});
    /// A skill of one step that strikes the unit's target for 100 %. The unit's other skills are made anew.
    Skill& Teach(TestUnit& unit, _eMolinSkillType slot = eSkillTypeActive, _eSkillActiveConditionType when = eSACTUse);
    static SkillData& RowOf(const Skill& skill) { return const_cast<SkillData&>(*skill.GetData()); }
    static SkillStepData& StepOf(const Skill& skill) { return RowOf(skill)._listSkillStep.front(); }
    static uint32_t Lost(const IMolin& unit) { return kFullHp - unit.GetHp(); }

    /// Fixed steps of one unit's skills and statuses, without its behaviour.
    void Tick(IMolin& unit, int steps = 1);
    /// Whole frames in which only these units act.
    void Play(float seconds, const std::vector<IMolin*>& units = {});

    std::unique_ptr<Scene> scene;
    std::shared_ptr<TestSide> ours = std::make_shared<TestSide>();
    std::shared_ptr<TestSide> theirs = std::make_shared<TestSide>();

private:
    uint32_t _heroes = 0;
    uint32_t _skills = 0;
    uint32_t _statuses = 0;

public:
    TestUnit& hero;
    TestUnit& ally;
    TestUnit& foe;
    TestUnit& bystander;
};

class DuelTest : public testing::Test, public Duel {};

}  // namespace tarnvale
