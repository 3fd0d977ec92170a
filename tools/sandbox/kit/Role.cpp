/*
 * Holds the state of one player and the rules for changing it. Prices and gains pass through Pay
 * and Grant, which refuse what the role cannot afford; a refusal halfway leaves earlier changes in
 * place here and counts on the request being undone as a whole. Settle brings derived fields up to
 * date after changes to heroes, items or experience. Save and Load mirror each other field by
 * field, so a change to one needs the same change in the other.
 */
#include "sandbox/kit/Role.h"

#include "engine/host/Encoding.h"
#include "sandbox/kit/Kit.h"

namespace tarnvale::sandbox {
namespace {

constexpr uint32_t kHomeSlots = 500;
constexpr size_t kResonanceHeroes = 5;

// The count comes first because Load reads it before it hands the list to its Debuff method.
template <class T>
void SaveList(ByteStreamBuff& out, const RecordList<T>& list) {
    out.Write_uInt(static_cast<uint32_t>(list.size()));
    for (const auto& record : list) record->BuffWhole(out);
}

}  // namespace

MSG_INFO_ACTION Action(eActionFlag code, const Words& words) {
    MSG_INFO_ACTION message;
    message.usAction = static_cast<uint16_t>(code);
    message.idRole = words.role;
    message.uData1 = words.d1;
    message.uData2 = words.d2;
    message.uData3 = words.d3;
    message.uData4 = words.d4;
    message.uData5 = words.d5;
    return message;
}

Role::Role(World& world, uint32_t id, std::string account)
    : world(world), tables(world.tables), account(std::move(account)) {
    data.idRole = id;
}

// A missing key gives a shared null value and, unlike an assignment through the map, does not
// create the key.
const Json& Role::State(const std::string& key) const {
    static const Json none;
    const auto found = _state.find(key);
    return found == _state.end() ? none : found->second;
}

bool Role::IsOnline() const {
    return world.SessionOf(Id()) != nullptr;
}

// With no session the message is dropped, not kept for the next login.
void Role::Send(MSG_INFO& message) const {
    if (Session* session = world.SessionOf(Id())) world.Post(*session, message);
}

void Role::Tell(const std::string& text) const {
    MSG_INFO_ACTION tip = Action(actionServerMessageTip);
    tip.szContext = text;
    Send(tip);
}

uint32_t Role::Money(uint32_t kind) const {
    return At(data.arrMoney, kind);
}

// Clamps instead of refusing: 100 with a change of -150 becomes 0. Callers for whom that matters
// check first, as Grant does.
void Role::AddMoney(uint32_t kind, int64_t change) {
    At(data.arrMoney, kind) = static_cast<uint32_t>(std::clamp<int64_t>(Money(kind) + change, 0, UINT32_MAX));
}

// Ids below kMoneyKinds are money and the rest are items. Both branches check before they take
// anything.
void Role::Pay(uint32_t idData, uint32_t amount) {
    if (idData >= kMoneyKinds) return Bag().Take(idData, amount);
    Require(Money(idData) >= amount, "not enough money");
    data.arrMoney[idData] -= amount;
}

MSG_INFO_ACTION Role::Grant(eActionFlag code, const Words& words, const Reward& reward) {
    // A wrong code is a mistake in the handler and not in the request, hence logic_error and not a
    // Refusal.
    if (!MSG_INFO_ACTION::CarriesReward(code)) throw std::logic_error(Format("reply {0} carries no reward", code));
    MSG_INFO_ACTION reply = Action(code, words);
    reply.arrMoneyChangeVal = reward.money;
    reply.arrMoneyChangeVal[0] = static_cast<int32_t>(data.uUUID);
    for (uint32_t kind = 1; kind < kMoneyKinds; ++kind) {
        // Summed in 64 bits, since a large balance would not fit an int32_t. The test lets a
        // negative change act as a price and keeps AddMoney from clamping it to 0.
        Require(int64_t{Money(kind)} + reward.money[kind] >= 0, "not enough money");
        AddMoney(kind, reward.money[kind]);
    }
    for (_stItemInfo item : reward.items) {
        const ItemData& row = Found(tables.GetItemConfig()->GetItemData(item.idData), "unknown item");
        // Needed before Add, because the stacks it opens take over this id. The loop variable is a
        // copy, so the reward itself stays without ids.
        item.idItem = NextItemId();
        Bag().Add(item);
        // The reply carries the full amount of the record, not what was left after topping up,
        // because the client does the same stacking itself.
        reply.arrItemList.push_back(item.Clone());
        if (row.isRelicEquipment()) CountAchievement(eATRelicEquipmentCollect);
        if (row.IsRemainsItem()) GrowRemains(eRRSCTGetRemains, 1);
    }
    return reply;
}

// A view of the live list, made anew at each call: changes through it reach the role directly.
Backpack Role::HomeBag() {
    return {data.listBackpack, kHomeSlots, *tables.GetItemConfig()};
}

Backpack Role::DungeonBag() {
    return {data.listAdventureBackpack, tables.GetGameConfig()->_uDefaultBackpackSize + Vip()._uBackpackSlotsAddon,
            *tables.GetItemConfig()};
}

_stMolinInfo* Role::FindHero(uint32_t id) const {
    const auto found = std::ranges::find(data.listMolin, id, &_stMolinInfo::id);
    return found == data.listMolin.end() ? nullptr : found->get();
}

_stMolinInfo& Role::Hero(uint32_t id) const {
    return Found(FindHero(id), "no such hero");
}

// Does not add the hero to the role; AddHero does. The counter only goes up and is saved with the
// role, so the id of a removed hero does not come back.
std::shared_ptr<_stMolinInfo> Role::MakeHero(uint32_t kind, uint32_t step) {
    Require(tables.GetMolinConfig()->GetData(kind), "unknown kind of hero");
    auto hero = _stMolinInfo::NewInfo();
    hero->id = ++_lastHeroId;
    hero->idMolin = static_cast<uint16_t>(kind);
    hero->usLevel = 1;
    // A step of 0 becomes 1, which HeroLevel relies on when it subtracts 1 to get an index.
    hero->ucBornStep = hero->ucStepLev = static_cast<uint8_t>(std::max(step, 1u));
    hero->uHPMillionPercent = hero->uExpiditionHPMillionPercent = kFullHealth;
    return hero;
}

std::shared_ptr<_stMolinInfo> Role::AddHero(uint32_t kind, uint32_t step) {
    return data.listMolin.emplace_back(MakeHero(kind, step));
}

void Role::RemoveHero(uint32_t id) {
    Require(std::erase_if(data.listMolin, [id](const auto& hero) { return hero->id == id; }) > 0, "no such hero");
    // An id of 0 is an empty place. The defence teams hold copies of heroes and are cleared by
    // Settle instead.
    for (auto& team : data.arrTeamSetting) std::ranges::replace(team, id, 0u);
}

// Only heroes in the resonance list are lifted, and no further than their step allows: with a
// resonance of 120 and a cap of 100, a hero of level 1 counts as 100 and one of level 130 keeps
// 130. Steps beyond the list use its last cap.
uint32_t Role::HeroLevel(const _stMolinInfo& hero) const {
    if (std::ranges::count(data.arrSoulResonanceId, hero.id) == 0) return hero.usLevel;
    const uint32_t cap = AtOrLast(tables.GetMolinConfig()->_listMolinStepMaxLevel, hero.ucStepLev - 1);
    return std::max<uint32_t>(hero.usLevel, std::min<uint32_t>(data.usSoulResonanceLevel, cap));
}

// The fifth highest level counts: levels 60, 50, 40, 30, 20 and 10 give 20. With fewer than five
// heroes it is 1. Uses the heroes' own levels, so resonance cannot raise itself.
void Role::UpdateResonance() {
    std::vector<uint16_t> levels;
    for (const auto& hero : data.listMolin) levels.push_back(hero->usLevel);
    std::ranges::sort(levels, std::greater());
    data.usSoulResonanceLevel = levels.size() < kResonanceHeroes ? 1 : levels[kResonanceHeroes - 1];
}

uint32_t Role::HeroSlots() const {
    return tables.GetGameConfig()->_uMolinDefaultSlots + Vip()._uHeroPackageSize + data.usMolinSlotExtendSize;
}

// A level without a row gives a default one, so callers need no null check.
const VipData& Role::Vip() const {
    static const VipData none;
    const VipData* row = tables.GetVipConfig()->GetVipData(data.ucVipLevel);
    return row ? *row : none;
}

bool Role::IsOpen(_eSystemLockType function) const {
    const auto& needs = tables.GetGameConfig()->arrLock_Condition.at(function);
    return data.uLevel >= needs[GameDataConfig::kLockPlayerLevel] &&
           data.uCampaignLevel >= needs[GameDataConfig::kLockMapLevel] &&
           data.ucVipLevel >= needs[GameDataConfig::kLockVipLevel];
}

// Empties the hero list of the copy; the role keeps its own.
std::shared_ptr<_stRoleInfo> Role::Profile() const {
    auto profile = std::make_shared<_stRoleInfo>(data);
    profile->listMolin.clear();
    return profile;
}

std::shared_ptr<_stRankPlayerBase> Role::RankEntry() const {
    auto entry = data.GetRankBaseInfo();
    entry->ucVipLevel = data.ucVipLevel;
    entry->uPvpMaxScore = data.uPVPScoreMax;
    entry->idServer = kServerId;
    return entry;
}

void Role::LevelUp() {
    const GameDataConfig& game = *tables.GetGameConfig();
    // The level is also the index into the price list, so it must stay below the list's size even
    // if the table allows a higher level.
    const size_t highest = std::min<size_t>(game._uPlayerMaxLevel, game._listPlayerExp.size());
    while (data.uLevel < highest && Money(eMoneyExp) >= game._listPlayerExp[data.uLevel]) {
        // Pays the price of the old level, then steps up. At level 5 with 1000 experience and
        // prices of 300, 500 and 400, the role ends at level 7 with 200 left, and the client gets
        // a message for each level.
        Pay(eMoneyExp, game._listPlayerExp[data.uLevel++]);
        RaiseAchievement(eATPlayerLevel, data.uLevel);
        SetTrials({eLTMTPlayerLevelReach0}, data.uLevel);
        Send(actionLevelUpgrade, {.role = Id(), .d1 = data.uLevel, .d2 = Money(eMoneyExp)});
    }
}

void Role::Settle() {
    LevelUp();
    // A defence team shows its heroes as they are now.
    const auto refresh = [this](auto& team) {
        for (const auto& defender : team) {
            // An empty place stays as it is. A hero who has left the role is replaced by a blank
            // record, which empties the place.
            if (defender->id == 0) continue;
            const _stMolinInfo* hero = FindHero(defender->id);
            *defender = hero ? *hero : _stMolinInfo();
        }
    };
    refresh(data.arrPVPTeamInfo);
    for (auto& team : data.arrPeakArenaTeamInfo) refresh(team);
    // The amounts are stored beside the lists, so they are right only after a Settle that follows
    // the last change.
    data.usMolinAmount = static_cast<uint16_t>(data.listMolin.size());
    data.usBackpackItemAmount = static_cast<uint16_t>(data.listBackpack.size());
    data.usAdventureBackpackItemAmount = static_cast<uint16_t>(data.listAdventureBackpack.size());
}

// The order of the writes is the format: the role's record, heroes, home items, dungeon items, the
// hero counter, then the named state as JSON text.
Bytes Role::Save() const {
    ByteStreamBuff out;
    data.BuffWhole(out);
    SaveList(out, data.listMolin);
    SaveList(out, data.listBackpack);
    SaveList(out, data.listAdventureBackpack);
    out.Write_uInt(_lastHeroId);
    out.Write_UTF8String(Json(Json::Object(_state.begin(), _state.end())).Dump());
    return out.ToArray();
}

void Role::Load(const Bytes& saved) {
    ByteStreamBuff in(saved);
    // Starts from a blank record, so nothing from before the load survives in fields that the
    // stream does not set.
    data = {};
    data.Debuff(in);
    data.Debuff_II(in, in.Read_uInt());
    data.Debuff_III(in, in.Read_uInt());
    data.Debuff_IV(in, in.Read_uInt());
    _lastHeroId = in.Read_uInt();
    // Throws when the text does not parse, so a damaged save is not taken for an empty state.
    const Json state = Json::Parse(in.Read_UTF8String()).value();
    _state = {state.Members().begin(), state.Members().end()};
}

bool HasBit(uint32_t mask, uint32_t bit) {
    // Shifting a 32-bit value by 32 or more is undefined in C++. SetBit and ClaimBit get the same
    // check through this function.
    Require(bit < 32, "no such bit");
    return (mask >> bit) & 1;
}

void SetBit(uint32_t& mask, uint32_t bit, bool on) {
    // The xor flips the bit, so it may run only when the bit differs from the wanted value.
    if (HasBit(mask, bit) != on) mask ^= 1u << bit;
}

void ClaimBit(uint32_t& mask, uint32_t bit) {
    Require(!HasBit(mask, bit), "already claimed");
    SetBit(mask, bit);
}

Json Pack(const WireRecord& record) {
    ByteStreamBuff out;
    record.BuffWhole(out);
    return Encoding::ToBase64(std::string(out.ToArray().begin(), out.ToArray().end()));
}

// The caller must pass a record of the type that was packed, since the text does not name it. Text
// that is not base64 makes value() throw.
void Unpack(const Json& packed, WireRecord& record) {
    const std::string bytes = Encoding::FromBase64(packed.Text()).value();
    ByteStreamBuff in(Bytes(bytes.begin(), bytes.end()));
    record.Debuff(in);
}

}  // namespace tarnvale::sandbox
