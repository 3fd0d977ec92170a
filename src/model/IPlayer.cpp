/*
 * Builds a side from a role's record and keeps the model that walks for it. Creation stores the
 * record, makes the control unit and the heroes, sums what talents and god equipment give, and
 * then selects the arena team. Levels, gems and teams are read from the record, while the sums are
 * stored results that must be reset when it changes. The model hangs under a root node, and
 * position and rotation act on that root.
 */
#include "model/IPlayer.h"

#include <algorithm>
#include <functional>
#include <set>
#include <span>
#include <utility>

#include "battle/AnimCallback.h"
#include "battle/MSkill.h"
#include "battle/Skill.h"
#include "battle/VirtualMolin.h"
#include "core/app/GameApplication.h"
#include "core/kernel/GameKernel.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/tables/GodEquipmentConfig.h"
#include "data/tables/InbornConfig.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "model/CommonDefine.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "net/wire/PlayerRecords.h"

namespace tarnvale {
namespace {

constexpr const char* kAvatarName = "player";

/// The rows of the talents that the role has learnt, in slot order.
std::vector<const InbornData*> LearntTalents(const _stRoleInfo& role) {
    std::vector<const InbornData*> rows;
    for (uint32_t slot = 0; slot < role.arrInbornLevel.size(); ++slot) {
        const uint32_t level = role.arrInbornLevel[slot];
        // Level 0 means not learnt, and a level without a table row is passed over. Attributes and
        // statuses both use this list, so they cover the same talents.
        if (level == 0) continue;
        if (const InbornData* row = Tables()->GetInbornConfig()->GetData(slot, level)) rows.push_back(row);
    }
    return rows;
}

/// The bond tier of a team in which the gods count as `wildcard`.
uint32_t BondTier(const UnitList& team, _eRaceType wildcard) {
    std::array<uint32_t, eRaceMax> counts{};
    for (const auto& m : team) {
        // Empty places and pets count towards no race.
        if (!m || m->IsPetMolin()) continue;
        const auto race = static_cast<size_t>(m->GetData()->uRace == eRaceGod ? wildcard : m->GetData()->uRace);
        if (race < counts.size()) ++counts[race];
    }
    // Only the sizes of the largest groups matter from here on, not which races they are. Three of
    // one race with two of another give tier 2, and three with two single others give tier 1.
    std::ranges::sort(counts, std::greater());
    if (counts[0] >= 5) return 4;
    if (counts[0] == 4) return 3;
    if (counts[0] == 3) return counts[1] >= 2 ? 2 : 1;
    return 0;
}

/// The heroes that defend the role in an activity. The three peak arena teams rotate with the season.
std::span<const std::shared_ptr<_stMolinInfo>> DefenceTeam(const _stRoleInfo& role, _eActivityType activity) {
    // The result is a view into the record, so it must not outlive it. Activities without a
    // defence team give an empty one.
    if (activity == eActivityTypePVP) return role.arrPVPTeamInfo;
    if (activity < eActivityTypePeakPVPI || activity > eActivityTypePeakPVPIII) return {};
    // The offset is the place among the peak arena activities, whose enum values must be
    // consecutive. With key 7 and the second of them, 8 % 3 selects team 2.
    const uint32_t turn = Kernel()->GetPeakPVPTimeKey() + (activity - eActivityTypePeakPVPI);
    return role.arrPeakArenaTeamInfo[turn % role.arrPeakArenaTeamInfo.size()];
}

}  // namespace

// The side is made at the first request and belongs to the record. `ReflashPlayer` replaces it, so
// a pointer kept from here does not survive that call.
IPlayer* _stRoleInfo::GetPlayer() {
    if (!_player) ReflashPlayer();
    return _player.get();
}

void _stRoleInfo::ReflashPlayer() {
    // Cleared before the copy, so that the copied record does not carry the old side along.
    _player.reset();
    // The side gets a copy: sharing the record that owns it would keep both alive for ever.
    auto record = std::make_shared<_stRoleInfo>(*this);
    _player = std::make_shared<IPlayer>();
    _player->Create(std::move(record));
}

IPlayer::IPlayer() = default;

IPlayer::~IPlayer() {
    // Heroes and the control unit were made with a plain pointer to this side but are held by
    // shared pointers, so another holder may outlive it.
    for (const auto& hero : _listMolin) Disown(hero.get());
    Disown(_vmControl.get());
}

bool IPlayer::Create(std::shared_ptr<_stRoleInfo> info) {
    // Must come first, since `IsRobot` and `GetRoleId` read the record.
    _stPlayerBase = std::move(info);
    const _stRobotTeamFix* fix = IsRobot() ? Tables()->GetRobotConfig()->GetRobotTeamFixData(GetRoleId()) : nullptr;
    // A copy, because the table moves its rows when a robot is cloned.
    if (fix) _robotFix = std::make_unique<_stRobotTeamFix>(*fix);
    return Initialize();
}

bool IPlayer::Initialize() {
    _vmControl = std::make_shared<VirtualMolin>(this);
    _vmControl->Create(MolinDataConfig::_idVirtualMolin);
    for (const auto& record : _stPlayerBase->listMolin) {
        auto hero = std::make_shared<Molin>(this);
        // A record whose hero cannot be created is left out, so this list can be shorter than the
        // one in the record.
        if (hero->Create(record)) _listMolin.push_back(std::move(hero));
    }
    ResetInbornAttr();
    ResetGodEquipmentAttr();
    // Comes last because the team is looked up in `_listMolin`, which has to be filled by then.
    SetGameActivity(eActivityTypePVP, 0);
    return true;
}

void IPlayer::Destory() {
    IRole::Destory();
    for (const auto& hero : _listMolin) hero->Destory();
    _listMolin.clear();
}

void IPlayer::LeaveFighting() {
    IRole::LeaveFighting();
    for (const auto& hero : _listMolin) hero->LeaveFighting();
}

void IPlayer::Thinking() {
    IRole::Thinking();
    if (!_vmControl) return;
    // A missing weapon gives skill id 0. The weapon fires on any tick in which its skill exists
    // and has cooled down.
    const uint32_t idSkill = GetGodEquipmentSkillOfType(getCurrentInstallGodWeaponType());
    const Skill* skill = _vmControl->GetSkill()->GetSkill(idSkill);
    if (!skill || skill->IsInCoolTime()) return;
    // The local player's weapon goes through the battle screen's own handler, while other sides
    // use the skill directly.
    if (this == LocalPlayer()) {
        Screens().Battle().OnClickGodWeapon();
    } else {
        _vmControl->GetSkill()->UseSkill(idSkill, true);
    }
}

void IPlayer::SetGameActivity(_eActivityType activity, uint32_t /*uExtData*/) {
    _currentActivity = activity;
    ClearBattleSetting();
    for (const auto& entry : DefenceTeam(*_stPlayerBase, activity)) {
        Molin* hero = GetMolin(entry->id);
        // An id of 0 or one without a hero here is dropped, so the team may be smaller than the
        // stored one.
        if (!hero) continue;
        hero->SetHpPercent(1);
        _listCurrentTeam.push_back(hero->shared_from_this());
    }
    // Also reached when the activity has no defence team, in which case nobody was added above.
    CalaculateTeamAttr(false);
}

// --- The record

std::string IPlayer::GetName() const {
    return _stPlayerBase->szName;
}

void IPlayer::SetName(const std::string& name) {
    // Changes this side's own record. For a side made by `ReflashPlayer` that is a copy, so the
    // original keeps its name.
    _stPlayerBase->szName = name;
}

std::string IPlayer::GetPFKey() const {
    return _stPlayerBase->szSNSKey;
}

void IPlayer::SetPFKey(const std::string& key) {
    _stPlayerBase->szSNSKey = key;
}

uint32_t IPlayer::GetLevel() const {
    return _stPlayerBase->uLevel;
}

uint32_t IPlayer::GetRoleId() const {
    return _stPlayerBase->idRole;
}

bool IPlayer::IsRobot() const {
    return _stPlayerBase->IsRobot();
}

// --- What the role gives its heroes

void IPlayer::ResetInbornAttr() {
    // Starting from nothing makes the method repeatable; otherwise each call would add the talents
    // again.
    _attrInborn.Clear();
    for (const InbornData* talent : LearntTalents(*_stPlayerBase)) _attrInborn.Equip(talent->GetAttr());
}

std::vector<uint32_t> IPlayer::GetInbornStatusList() const {
    std::vector<uint32_t> statuses;
    for (const InbornData* talent : LearntTalents(*_stPlayerBase)) {
        if (talent->idInStatus != 0) statuses.push_back(talent->idInStatus);
    }
    return statuses;
}

void IPlayer::ResetGodEquipmentAttr() {
    for (uint32_t type = eGodEquipmentSlot0; type < eGodEquipmentSlotMax; ++type) {
        RoleAttr& attr = _attrGodEquipment[type];
        attr.Clear();
        const uint32_t level = _stPlayerBase->arrGodEquipmentLevel[type];
        // At level 0 the gems of the piece give nothing either. At higher levels they count even
        // if the level has no table row.
        if (level == 0) continue;
        if (const auto* row = Tables()->GetGodEquipmentConfig()->GetData(type, level)) attr.Equip(row->pAttr);
        for (const uint32_t idGem : _stPlayerBase->arrGodEquipmentGem[type]) {
            const ItemData* gem = idGem != 0 ? Tables()->GetItemConfig()->GetItemData(idGem) : nullptr;
            if (gem) attr.Equip(gem->GetBaseAttr());
        }
    }
}

// Adds the whole attributes of each piece once per matching blessing, so a hero blessed twice by
// the same piece gets them twice. An unblessed hero gets an empty sum, not an empty optional.
std::optional<RoleAttr> IPlayer::GetGodEquipmentAttr(uint32_t idM) const {
    RoleAttr sum;
    for (uint32_t type = eGodEquipmentSlot0; type < eGodEquipmentSlotMax; ++type) {
        for (const uint32_t blessed : _stPlayerBase->arrGodEquipmentBlessing[type]) {
            if (blessed == idM) sum.Equip(&_attrGodEquipment[type]);
        }
    }
    return sum;
}

// Returns 0 for an unknown type, a piece at level 0 or a missing row, so callers can treat 0 as no
// skill.
uint32_t IPlayer::GetGodEquipmentSkillOfType(uint32_t type) const {
    const auto& levels = _stPlayerBase->arrGodEquipmentLevel;
    if (type >= levels.size() || levels[type] == 0) return 0;
    const auto* row = Tables()->GetGodEquipmentConfig()->GetData(type, levels[type]);
    return row ? row->idSkill : 0;
}

uint32_t IPlayer::GetGodEquipmentSkillId() const {
    return GetGodEquipmentSkillOfType(_stPlayerBase->ucGodEquqiupmentPvpInstall);
}

uint32_t IPlayer::getCurrentInstallGodWeaponType() const {
    return _stPlayerBase->ucGodEquqiupmentPvpInstall;
}

bool IPlayer::IsInSoulResonance(uint32_t idM) const {
    return std::ranges::count(_stPlayerBase->arrSoulResonanceId, idM) != 0;
}

uint32_t IPlayer::GetSoulResonanceLevel() const {
    return _stPlayerBase->usSoulResonanceLevel;
}

std::vector<uint32_t> IPlayer::GetFettersInfo_in(const UnitList& listTeam, uint32_t& idxFetters) const {
    // All gods of a team join one race at a time, and the best of the three outcomes counts. Three
    // humans, a beast and a god give 4 and 1 with the god as human, tier 3, but 3 and 2 with it as
    // beast, tier 2; the result is 3.
    idxFetters =
        std::max({BondTier(listTeam, eRaceHuman), BondTier(listTeam, eRaceBeast), BondTier(listTeam, eRaceShadow)});
    std::vector<uint32_t> statuses;
    // A tier whose entry is 0 adds no status. The tier runs from 0 to 4, so the table needs five
    // entries.
    if (const uint32_t bond = Tables()->GetMolinConfig()->_arrMolinRaceFetters[idxFetters]) statuses.push_back(bond);
    if (_robotFix && _robotFix->idBornStatus != 0) statuses.push_back(_robotFix->idBornStatus);
    return statuses;
}

// --- Owned heroes

Molin* IPlayer::GetMolin(uint32_t id) const {
    const auto found = std::ranges::find_if(_listMolin, [id](const auto& hero) { return hero->_info->id == id; });
    // An id of 0 stands for nobody, so it gives null whatever the list holds.
    return id != 0 && found != _listMolin.end() ? found->get() : nullptr;
}

Molin* IPlayer::GetMolinByMolinDataId(uint32_t id) const {
    const auto found = std::ranges::find_if(_listMolin, [id](const auto& hero) { return hero->GetData()->id == id; });
    return found != _listMolin.end() ? found->get() : nullptr;
}

Molin* IPlayer::GetMolinByIdx(uint32_t idx) const {
    return idx < _listMolin.size() ? _listMolin[idx].get() : nullptr;
}

uint32_t IPlayer::GetMolinTypeAmount() const {
    // The set drops repeated kinds: heroes with data ids 5, 5 and 9 count as 2.
    std::set<uint32_t> kinds;
    for (const auto& hero : _listMolin) kinds.insert(hero->GetData()->id);
    return static_cast<uint32_t>(kinds.size());
}

uint32_t IPlayer::GetMolinAmountByLevelCondition(uint32_t uLev) const {
    return static_cast<uint32_t>(
        std::ranges::count_if(_listMolin, [uLev](const auto& hero) { return hero->GetLevel() >= uLev; }));
}

void IPlayer::DeleteMolin(uint32_t id) {
    const auto found = std::ranges::find_if(_listMolin, [id](const auto& hero) { return hero->GetId() == id; });
    if (found != _listMolin.end()) _listMolin.erase(found);
    CalaculateTeamAttr(false);
}

// --- The avatar

void IPlayer::CreateModel(Node* root) {
    // The old model goes first, so a failed load below leaves the side without a model.
    DestoryAvater();
    const Molin* explorer = GetExploreAvater();
    const MolinData* row = explorer ? explorer->GetData() : nullptr;
    const Template* source = LoadTemplate(row ? row->szTemplate : CommonDefine::kAvatarModel);
    // A hero's template that fails to load is replaced by the standard model, though the hero's
    // scale and sound volume still apply.
    if (!source) {
        Log::Info("CreateModel?");
        source = LoadTemplate(CommonDefine::kAvatarModel);
    }
    if (!source || !root) return;

    // `DestoryAvater` removes only the model this side remembers, so any other left under the root
    // is found by its name.
    if (Node* leftOver = root->Find(kAvatarName)) leftOver->Destroy();
    Node* model = Instantiate(source, root);
    model->SetLayerRecursively(LayerByName(kPlayerLayer));
    model->SetName(kAvatarName);
    model->SetLocalPosition(Vec3(0));
    model->SetLocalScale(row ? row->fModelScale : 1.0f);
    _objModel = model;
    _animCallback = model->AddComponent<AnimCallback>();
    if (row) _animCallback->SetRunAudioVolume(row->fRunAudioWidget);
    // Needs both pointers set above, as `PlayAnim` does nothing without them.
    PlayAnim(eMolinAnimIdle, false);
}

void IPlayer::DestoryAvater() {
    if (_objModel) _objModel->Destroy();
    _objModel = nullptr;
    // The component sits on the destroyed model, so this pointer must be cleared along with it.
    _animCallback = nullptr;
}

void IPlayer::PlayAnim(_eMolinAnim anim, bool bForce) {
    if (_objModel && _animCallback) _animCallback->PlayAnim(anim, 1, bForce);
}

Node* IPlayer::GetTransform() const {
    // The parent is the root given to `CreateModel`. The model itself stays at local zero, so
    // moving the root moves the avatar.
    return _objModel ? _objModel->Parent() : nullptr;
}

void IPlayer::SetPosition(const Vec3& pos) {
    if (Node* node = GetTransform()) node->SetPosition(pos);
}

Vec3 IPlayer::GetPosition() const {
    const Node* node = GetTransform();
    // Without a model the origin is returned, which a caller cannot tell from a real position
    // there.
    return node ? node->Position() : Vec3(0);
}

void IPlayer::SetRotation(const Vec3& euler) {
    if (Node* node = GetTransform()) node->SetEuler(euler);
}

}  // namespace tarnvale
