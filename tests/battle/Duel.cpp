/*
 * Builds the small battle that the tests run in: assets, tables, scene, two sides and four units.
 * XML templates are written to a temporary folder and table rows are loaded blank. Tests then
 * claim rows one after another through counters, fill them in and give them to units, which are
 * tied to those rows by id. TestUnit replaces the attribute calculation with a base plus statuses,
 * which keeps the expected numbers simple. Time moves only through Tick, for one unit, or Play,
 * for the whole scene.
 */
#include "battle/Duel.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "battle/BattleComponents.h"
#include "battle/VirtualMolin.h"
#include "core/app/GameApplication.h"
#include "data/DataManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/world/WorldElements.h"
#include "support/Tables.h"

namespace tarnvale {

namespace {

// Also the limit for one duel, since at() throws when a thirteenth skill or status is claimed. The
// constructor uses four of the hero rows.
constexpr uint32_t kBlankRows = 12;

// Keyed by the path below the asset folder, without its ending. The health bar needs a raw string
// delimiter of its own because its node names hold a closing bracket followed by a quote, which
// would end a plain one.
const std::map<std::string, std::string> kTemplates = {
    {"unit", R"(<node><ModelInfo/><BoxCollider center="0 1 0" size="2"/><MeshRenderer model="cube"/></node>)"},
    {"archer", R"(<node><ModelInfo/><MagicBallConfig effect="FX/spark" hitEffect="FX/spark" speed="10"/></node>)"},
    {"mage", R"(<node><ModelInfo/>
        <EffectOnAnimation skill="active" step="100">
          <projectile effect="FX/wave" life="2" speed="10" collide="true"/>
        </EffectOnAnimation>
        <EffectOnAnimation skill="ko" skillId="3" step="0" status="true" onTarget="true" effect="FX/spark"/>
      </node>)"},
    {"FX/spark", "<node/>"},
    {"FX/brief", R"(<node><FxDestory time="0.5"/></node>)"},
    {"FX/streak", "<node><TrailRenderer/></node>"},
    {"FX/wave", R"(<node><BoxCollider size="1"/></node>)"},
    {"FX/soul", "<node><FxObj/></node>"},
    {"HealthBar", R"xml(<node>
        <node name="HpBar"><WorldImage/></node><node name="HpOld"><WorldImage/></node>
        <repeat count="6">
          <node name="Buff ({i})" active="false"><WorldImage/><node name="BuffEffect ({i})"><WorldImage/></node></node>
        </repeat>
        <HealthBar/>
      </node>)xml"},
};

/// The templates above, as an asset folder that lasts as long as the program.
struct AssetFolder {
    // The folder has to exist first: a file stream creates no directories and would fail silently.
    AssetFolder() {
        std::filesystem::create_directories(path / "FX");
        for (const auto& [name, xml] : kTemplates) std::ofstream(path / (name + ".xml")) << xml;
        std::ofstream(path / "icon.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";
    }
    ~AssetFolder() { std::filesystem::remove_all(path); }

    // The process id keeps test programs that run side by side from overwriting or removing each
    // other's folder.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / Format("duel-{0}", getpid());
};

// Ids of skills and statuses start at 1, which leaves 0 free to mean none, as GetNormalSkillId
// uses it.
void LoadBlankTables() {
    TableText heroes(21), skills(32), statuses(32);
    for (uint32_t i = 0; i < kBlankRows; ++i) {
        heroes.Row({{1, Duel::kFirstHeroId + i}, {9, 1000}, {17, "unit"}, {18, 1}});
        skills.Row({{1, i + 1}, {3, i + 1}, {6, 1}, {8, 9}, {9, 1}, {13, "0;0;0;0"}, {15, 1}, {16, 10000}, {26, 2}});
        statuses.Row({{1, i + 1}, {4, ""}, {5, ""}, {6, ""}, {7, ""}});
    }
    TableText growth(26);
    for (int row = 0; row < 5; ++row) growth.Row({{1, 1}, {13, 1}});
    LoadTables({{"m_role", heroes}, {"m_roleplus", growth}, {"m_skill", skills}, {"m_status", statuses}});
}

// Runs before any unit is made. The asset folder is written at the first duel and shared by the
// later ones, while the tables and the random seed are set anew each time, so a result does not
// depend on the tests that ran before.
std::unique_ptr<Scene> MakeScene() {
    static const AssetFolder assets;
    Assets::Open(assets.path);
    RegisterWorldElements();
    RegisterBattleComponents();
    Random::Rules().Seed(1);
    auto scene = std::make_unique<Scene>();
    LoadBlankTables();
    App()->ShowGameScene(eGSTBattle);
    return scene;
}

}  // namespace

// Ignores its arguments and builds the total from `base` each time, so an ended status drops out
// and repeated calls do not pile up.
uint32_t TestUnit::RecalaculateAttr(bool, uint32_t, bool) {
    RoleAttr total = base;
    for (const auto& status : _status->_listStatus) total.Equip(status->GetRoleAttr());
    *_attr = total;
    _bAttrNeedCalculate = false;
    return 0;
}

uint32_t TestUnit::GetNormalSkillId() const {
    for (const DataPairUint& slot : slots) {
        if (slot.uKey2 == eSkillTypeNormal) return slot.uKey1;
    }
    return 0;
}

// Goes through `base`, since a value written straight into the attributes would be lost at the
// next recalculation.
void TestUnit::Set(_eRoleAttrType type, float value) {
    base.SetVal(type, value);
    RecalaculateAttr();
}

// The class declares the four units after the sides and counters, so those are ready when AddUnit
// runs here. The order gives the ids 100 to 103.
Duel::Duel()
    : scene(MakeScene()),
      hero(AddUnit(*ours, {0, 0, 0})),
      ally(AddUnit(*ours, {-30, 0, 0})),
      foe(AddUnit(*theirs, {2.5f, 0, 0})),
      bystander(AddUnit(*theirs, {30, 0, 0})) {
    ours->SetAttackTarget(theirs.get());
    theirs->SetAttackTarget(ours.get());
    ours->_bFightingStatus = theirs->_bFightingStatus = true;
    hero.SetAttackTarget(&foe);
}

Duel::~Duel() = default;

// The side's team list keeps the unit alive, so the returned reference is good until the unit
// leaves that list.
TestUnit& Duel::AddUnit(TestSide& side, const Vec3& position, const std::string& model) {
    const auto unit = std::make_shared<TestUnit>(&side);
    const uint32_t id = kFirstHeroId + _heroes++;
    unit->Create(id);
    unit->SetId(id);
    // The row is edited after Create and before EnterFighting, so that the model's name is in
    // place when the unit takes the field.
    unit->Row().szTemplate = model;
    unit->Row().uRace = eRaceHuman;
    unit->Set(eRAHP, kFullHp);
    unit->Set(eRAAttack, 1000);
    unit->Set(eRADefence, 200);
    // Has to follow the setting of eRAHP, as it takes a share of that maximum.
    unit->SetHpPercent(1);
    side.GetTeamList().push_back(unit);
    unit->EnterFighting();
    unit->SetPosition(position);
    return *unit;
}

// Parameters left out are zero, so {0.5f} means {0.5, 0, 0}.
StatusData& Duel::NewStatus(_eStatusType type, const std::array<double, 3>& params) {
    auto& row = const_cast<StatusData&>(Tables()->GetStatusConfig()->_listData.at(_statuses++));
    row._uType = type;
    std::ranges::copy(params, row._arrTriggerParams.begin());
    return row;
}

StatusData& Duel::NewPeriodic(_eStatusType type, const std::array<double, 3>& params) {
    StatusData& row = NewStatus(type, params);
    row._eTriggerType = eStatusTriggerTimeContinue;
    return row;
}

Status* Duel::Give(IMolin& unit, const StatusData& row) {
    return unit.GetStatus()->AddStatus(row._id, &hero, hero.GetAttr(), eSkillPhysic, eSkillFuncUnknow, true);
}

Status* Duel::Give(IMolin& unit, _eStatusType type, const std::array<double, 3>& params) {
    return Give(unit, NewStatus(type, params));
}

// Condition and slot are in place before Reset makes the unit's skills again. Do not keep a Skill
// reference from an earlier Teach on the same unit.
Skill& Duel::Teach(TestUnit& unit, _eMolinSkillType slot, _eSkillActiveConditionType when) {
    auto& row = const_cast<SkillData&>(Tables()->GetSkillConfig()->_listData.at(_skills++));
    row._uActiveCondition = when;
    unit.slots.push_back(DataPairUint::Alloc(row._id, slot));
    unit.GetSkill()->Reset();
    return *unit.GetSkill()->GetSkill(row._id);
}

// The scene stands still meanwhile, so projectiles and effects do not move.
void Duel::Tick(IMolin& unit, int steps) {
    for (int i = 0; i < steps; ++i) {
        unit.GetSkill()->Process(Time::kFixedStep);
        unit.GetStatus()->Process(Time::kFixedStep);
    }
}

void Duel::Play(float seconds, const std::vector<IMolin*>& units) {
    // Rounded to the nearest count, because a quotient such as 0.6f over the step can fall just
    // short of a whole number and would lose a step.
    for (long step = std::lround(seconds / Time::kFixedStep); step > 0; --step) {
        for (IMolin* unit : units) unit->Process(Time::kFixedStep);
        scene->Advance();
    }
}

}  // namespace tarnvale
