/*
 * Defines the layout of the action message in both directions. Every message has the same seven
 * header fields, and a server reply may be followed by a tail whose shape depends on the action
 * number. TailOf maps the action to a tail, and Fields walks header and tail with a visitor that
 * either reads or writes, so one description serves both. Lists have their length in the header's
 * uData1, which is why it is filled in before the header is written. The Buff variants append
 * request data that Fields does not describe.
 */
#include "net/wire/FieldVisitor.h"
#include "net/wire/Messages.h"

namespace tarnvale {
namespace {

// What follows the header of a reply.
enum class Tail {
    None,
    Context,
    PlayerRecord,
    PlayerHeroes,
    PlayerBackpack,
    PlayerDungeonPack,
    Reward,
    Numbers,
    Heroes,
    RankEntry,
    ArenaTargets,
    ProfileIfFound,
    Profile,
    ArenaLeaders,
    GuildIfCreated,
    Guild,
    Text,
    GuildLog,
    GuildRanking,
    BattleLog,
    DungeonRun
};

// The single table that ties actions to reply layouts. Reading and writing both consult it, so
// moving an action to another group changes its wire format in both directions. An action not
// listed gets no tail, and its reply ends after the header.
Tail TailOf(uint32_t action) {
    switch (action) {
        case actionServerMessageTip:
        case actionServerMessageDlg:
        case actionServerMessageUrl: return Tail::Context;
        case actionRoleEnterMapI: return Tail::PlayerRecord;
        case actionRoleEnterMapII: return Tail::PlayerHeroes;
        case actionRoleEnterMapIII: return Tail::PlayerBackpack;
        case actionRoleEnterMapIV: return Tail::PlayerDungeonPack;
        case actionIAPGet:
        case actionIAPFirstRewardPack:
        case actionGetActiveCondPackReward:
        case actionShopBuy:
        case actionGetVipLevelReward:
        case actionGetPlayerLevelReward:
        case actionLoginRewardSign:
        case actionOnekeyExchange:
        case actionItemUnpack:
        case actionGM:
        case actionMolinSpinForWishItem:
        case actionMolinSpinGetReward:
        case actionMolinReset:
        case actionMolinMissionFinish:
        case actionRelicEquipmentReset:
        case actionGodEquipmentEmbedGem:
        case actionGodEquipmentUnEmbedGem:
        case actionChallengeFinish:
        case actionExpeditionGetChestReward:
        case actionPvpStepGetReward:
        case actionIdleGet:
        case actionBuyQuickIdle:
        case actionADReward:
        case actionShareReward:
        case actionGetMissionScoreRewardStep:
        case actionGetAchievementReward:
        case actionFundGetReward:
        case actionMainLineMissionReward:
        case actionNewActivityGetLoginDayReward:
        case actionNewActivityGetCastleMassReward:
        case actionNewActivityGetLordTrialStepReward:
        case actionNewActivityGetLordTrialReward:
        case actionMailGetItem:
        case actionGetCampaignLevelReward:
        case actionGetNewChapterReward:
        case actionSetRIRFlag:
        case actionGetRankRecorderReward:
        case actionCopymapFuncClear:
        case actionCopymapInstallRune:
        case actionCopymapRemainsChestSelect:
        case actionCopymapFinish:
        case actionCopymapSweepGetReward:
        case actionGetMonthLoginReward:
        case actionGetAccumulateLoginReward:
        case actionGetAccumulateSharedReward:
        case actionResetInborn:
        case actionHolidayCard:
        case actionMissionActivityGetReward:
        case actionDiceGo:
        case actionDiceLoopGetReward:
        case actionDiceBuy:
        case actionGuildImmolate:
        case actionGuildMining:
        case actionTournamentGetReward:
        case actionCampaignSupplyGetReward:
        case actionSpin1000Get:
        case actionGetWeekHeroFreeReward:
        case actionGetWeekRaceFreeReward:
        // Everything in this long group shares one layout, the item list followed by the money
        // changes. CarriesReward answers from the same group, so adding an action here changes its
        // answer as well.
        case actionMatrixSlotGameSpin: return Tail::Reward;
        case actionShopReflash:
        case actionMolinDecompose:
        case actionEquipmentStrengthen:
        case actionEquipmentDecompose:
        case actionReflashExpeditionTarget:
        case actionRankRecorderStepsInfo:
        case actionHotHeroInfo: return Tail::Numbers;
        case actionMolinSummon:
        case actionMolinSpin:
        case actionMolinSummonBySoulStone:
        case actionMolinRollback: return Tail::Heroes;
        case actionMolinSpinOqiBC:
        case actionGuildWApplyAccept:
        case actionGuildChallengeBoss:
        case actionGuildChallengeBossResult:
        case actionBCRankRecorder:
        case actionGuildTournamentUpdate:
        case actionGuildMiningBC: return Tail::RankEntry;
        case actionReflashPvpTargets: return Tail::ArenaTargets;
        case actionWRequestPlayerInfo: return Tail::ProfileIfFound;
        case actionPeakArenaRequestPvpTarget: return Tail::Profile;
        case actionPVPTopBC: return Tail::ArenaLeaders;
        case actionGuildCreate: return Tail::GuildIfCreated;
        case actionGuildWGetInfo:
        case actionGuildBossBC: return Tail::Guild;
        case actionGuildWSetNotify: return Tail::Text;
        case actionGuildBlog: return Tail::GuildLog;
        case actionGuildRankList: return Tail::GuildRanking;
        case actionBattleLog: return Tail::BattleLog;
        case actionCopymapEnter: return Tail::DungeonRun;
        default: return Tail::None;
    }
}

// Calls `use` with the name and the list that uData1 counts, if the tail begins with one.
template <class Use>
void WithCountedList(MSG_INFO_ACTION& message, Use use) {
    // Creates the player data on first use, because the lists of the three player tails live
    // inside it and the pointer may be null. It runs only for those tails, so other messages do
    // not gain an empty record.
    const auto player = [&]() -> _stPlayerData& {
        if (!message.stPlayerData) message.stPlayerData = std::make_shared<_stPlayerData>();
        return *message.stPlayerData;
    };
    // The callback gets the list by reference and with its own element type, so it has to be
    // generic. For a tail without a counted list it is not called, and uData1 keeps whatever
    // meaning the action gives it.
    switch (TailOf(message.usAction)) {
        case Tail::PlayerHeroes: return use("listMolin", player().listMolin);
        case Tail::PlayerBackpack: return use("listBackpack", player().listBackpack);
        case Tail::PlayerDungeonPack: return use("listAdventureBackpack", player().listAdventureBackpack);
        case Tail::Reward: return use("arrItemList", message.arrItemList);
        case Tail::Numbers: return use("listUInt", message.listUInt);
        case Tail::Heroes: return use("listMolin", message.listMolin);
        case Tail::GuildLog: return use("listGuildBlog", message.listGuildBlog);
        case Tail::GuildRanking: return use("listGuildRank", message.listGuildRank);
        case Tail::BattleLog: return use("listBattleLog", message.listBattleLog);
        default: return;
    }
}

void VisitArenaTargets(MSG_INFO_ACTION& message, FieldVisitor& visit) {
    // When reading, uData2 comes from the message, and the loop below would index past the end of
    // the array if it were larger. A count equal to the array's size is still accepted.
    if (message.uData2 > message.arrPVPTargets.size()) throw MalformedMessage("too many arena targets");
    // Only the first uData2 entries are on the wire: with a count of 2, entries 0 and 1 are
    // visited and the rest are left as they were.
    for (uint32_t i = 0; i < message.uData2; ++i) visit.Field("arrPVPTargets", message.arrPVPTargets[i]);
}

}  // namespace

void MSG_INFO_ACTION::Fields(FieldVisitor& visit, Sender sender) {
    const bool reply = sender == Sender::Server;
    // A written reply gets its count from the list itself, so the two cannot disagree: three items
    // set uData1 to 3, replacing any earlier value. This must happen before the header fields are
    // visited. When reading, the list is still empty here and the count comes from the message.
    if (reply && !visit.Reading()) {
        WithCountedList(*this, [&](const char*, auto& list) { uData1 = static_cast<uint32_t>(list.size()); });
    }
    FIELD(usAction);
    FIELD(idRole);
    FIELD(uData1);
    FIELD(uData2);
    FIELD(uData3);
    FIELD(uData4);
    FIELD(uData5);
    // A request consists of the header alone; extra request data is added by the Buff variants
    // below.
    if (!reply) return;

    // When reading, this works only after the header, since usAction selects the list and uData1
    // gives its length. Tails that consist of just a list are finished here and reach the default
    // case below.
    WithCountedList(*this, [&](const char* name, auto& list) { visit.List(name, list, uData1); });
    switch (TailOf(usAction)) {
        case Tail::Context: return UTF8_FIELD(szContext, kTextBytes);
        case Tail::Text: return UTF8_FIELD(szText, kTextBytes);
        case Tail::PlayerRecord: return FIELD(stPlayerData);
        // The items have already been visited above, so the money changes come second on the wire.
        case Tail::Reward: return FIELD(arrMoneyChangeVal);
        case Tail::RankEntry: return FIELD(stRoleBase);
        case Tail::ArenaTargets: return VisitArenaTargets(*this, visit);
        case Tail::ArenaLeaders: return FIELD(arrPvpBC);
        case Tail::Profile: return FIELD(stRoleInfo);
        case Tail::ProfileIfFound:
            // With uData1 at 0 the reply ends after the header, and a reader leaves stRoleInfo
            // untouched.
            if (uData1 != 0) FIELD(stRoleInfo);
            return;
        case Tail::Guild: return FIELD(stGuildInfo);
        case Tail::GuildIfCreated:
            // Here zero is the value that brings a tail: the guild follows only when uData2 is 0,
            // and any other value ends the message.
            if (uData2 == 0) FIELD(stGuildInfo);
            return;
        case Tail::DungeonRun: return FIELD(stCopymapInfo);
        default: return;
    }
}

bool MSG_INFO_ACTION::CarriesReward(uint32_t action) {
    return TailOf(action) == Tail::Reward;
}

ByteStreamBuff MSG_INFO_ACTION::Buff(const std::vector<uint32_t>& listData) {
    ByteStreamBuff buff = Buff();
    // The values follow without a count of their own, so the receiver has to know the number from
    // elsewhere: a list of 3 adds exactly 12 bytes.
    for (uint32_t value : listData) buff.Write_uInt(value);
    return buff;
}

ByteStreamBuff MSG_INFO_ACTION::Buff2(std::string_view text, uint32_t len) {
    ByteStreamBuff buff = Buff();
    // Takes up exactly len bytes, whatever the length of the text; longer text is cut and shorter
    // text is filled with zeros.
    buff.Write_UTF8String_FixLen(text, len);
    return buff;
}

ByteStreamBuff MSG_INFO_ACTION::Buff3(const _stGuildCreateInfo& info) {
    ByteStreamBuff buff = Buff();
    info.Buff(buff);
    return buff;
}

ByteStreamBuff MSG_INFO_ACTION::Buff4(const _stNameInfo& info) {
    ByteStreamBuff buff = Buff();
    info.Buff(buff);
    return buff;
}

}  // namespace tarnvale
