/*
 * Shows the guild's weekly boss, its skills and model, the latest hits on it and two ranking
 * layers, and starts a challenge. UpdateUIInfo is the centre: it picks the boss row, lets DrawBoss
 * build the boss and store it in _lastMolin, then redraws whichever layers are open and shows the
 * model. A challenge takes two steps: OnClickChallenge checks the conditions and sends the
 * request, and OnGuildChallengeBoss later opens the team selection. The boss row comes from the
 * week and the guild's boss level, and it can be null.
 */
#include "ui/social/guiGuildBoss.h"

#include <cstdio>

#include "battle/ModelInfo.h"
#include "core/base/ExchangeSort.h"
#include "data/tables/GuildConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "data/tables/RobotConfig.h"
#include "data/tables/SkillDataConfig.h"
#include "model/Molin.h"
#include "ui/framework/widgets/ButtonWidgets.h"
#include "ui/items/guiItemDesc.h"
#include "ui/social/SocialUi.h"

namespace tarnvale {

using namespace social;

namespace {

const WindowClass<guiGuildBoss> kWindow("layouts/social/GuildBoss");

// This must match both the id array in SkillInSlot and the number of skill buttons in the layout.
constexpr size_t kSkillSlots = 6;
constexpr size_t kDamageLines = 5;
constexpr uint32_t kBackdrop = 4;
constexpr Vec3 kBossPlace{0, -1, 6};
// In seconds of server time, so the guild ranking is requested at most once in ten minutes.
constexpr uint32_t kGuildRankInterval = 600;
constexpr int32_t kPreviewBossRanks = 3;

const GuildBossData* BossOfLevel(uint32_t level) {
    return Tables()->GetGuildConfig()->GetBossData(Kernel()->GetOpenWeeks(), level);
}

/// Null without a player or a guild, and once the week's last boss is dead.
const GuildBossData* BossToFight() {
    const _stGuildInfo* guild = Kernel()->GetGuildInfo();
    return LocalPlayer() && guild ? BossOfLevel(guild->ucBossLev) : nullptr;
}

uint32_t ChallengesLeft(const Player& player) {
    const uint32_t allowed = Tables()->GetGuildConfig()->uBossPerdayChallengeTimes;
    // The used count is capped at the allowance, or the unsigned difference would wrap: 3 allowed
    // and 5 used give 0.
    return allowed - std::min<uint32_t>(allowed, player.GetPlayerData()->arrActivityTodayTimes[eActivityTypeGuildBoss]);
}

const SkillData* SkillInSlot(const IMolin& boss, size_t slot) {
    const std::array<uint32_t, kSkillSlots> ids{boss.GetKOSkillId(),         boss.GetActiveSkillId(0, 1),
                                                boss.GetActiveSkillId(1, 1), boss.GetActiveSkillId(2, 1),
                                                boss.GetPassiveSkillId(0),   boss.GetPassiveSkillId(1)};
    // Slot 0 holds the KO skill, 1 to 3 the active ones and 4 and 5 the passive ones. at() throws
    // for a higher slot. A null result means that the slot has nothing to show.
    return Tables()->GetSkillConfig()->GetSkillData(ids.at(slot));
}

/// The share of the boss's health that is gone, in percent. A guild with more health left than the boss has in full
/// would wrap the difference round to billions of percent; it counts as nothing dealt.
float PercentDealt(const GuildBossData* boss, uint32_t healthLeft) {
    // A missing row counts as a finished boss. This is how a guild that has beaten the last level
    // reaches 100 percent in the ranking.
    if (!boss || boss->uBossHp == 0) return 100;
    // With 1000 health in full and 250 left, 750 are dealt, or 75 percent. With 1200 left the cap
    // gives 0.
    const uint32_t dealt = boss->uBossHp - std::min(healthLeft, boss->uBossHp);
    return static_cast<float>(dealt) / static_cast<float>(boss->uBossHp) * 100;
}

/// A float as a decimal number at its own precision, so that a share computed as 52.999996 reads 53.
std::string PercentText(float percent) {
    std::array<char, 32> text{};
    // Seven significant digits round off the noise of a float, and %g drops trailing zeros, so 50
    // reads "50%" without a decimal part.
    std::snprintf(text.data(), text.size(), "%.7g", static_cast<double>(percent));
    return Format("{0}%", std::string_view(text.data()));
}

}  // namespace

void guiGuildBoss::OnCreate() {
    OnClick("Image(Context)/Button(Back)", [this] { OnClickBack(); });
    OnClick("Image(Context)/Button(Back)/Button (Tip)", [this] { OnClickTip(); });

    _tfInfo = Require("Image(Context)/Image (Info)");
    _arrLog = RequireAll<Text>(_tfInfo, "Image (Log)/Text ({0})", kDamageLines);
    _arrSkillSlots = RequireAll<Button>(_tfInfo, "Image (skills)/Skill ({0})", kSkillSlots);
    for (size_t slot = 0; slot < kSkillSlots; ++slot)
        _arrSkillSlots[slot]->onClick.Add([this, slot] { OnClickSkillSlots(slot); });
    _btnChallenge = OnClick("Image(Context)/Image (Info)/Button(Challenge)", [this] { OnClickChallenge(); });
    OnClick("Image(Context)/Image (Info)/Button (Rank)", [this] { ShowBossDamageRank(); });
    OnClick("Image(Context)/Image (Info)/Button (Reward)", [this] { OnClickRewardPreview(); });
    OnClick("Image(Context)/Image (Info)/Button (GuildRank)", [this] { ShowGuildRank(); });

    // The layer behind the ranking is itself a button, so a click on it closes the ranking just as
    // the button inside does.
    _tfRankLayer = OnClick("Image(Context)/Image(Rank)", [this] { OnClickCloseBossRank(); })->GetNode();
    _lvsBossDamangeRank = _tfRankLayer->Require<RecyclingList>("Image (Info)/Image(List)/List");
    OnClick("Image(Context)/Image(Rank)/Image (Info)/Image(BG)/Button", [this] { OnClickCloseBossRank(); });

    _tfGuildRankLayer = OnClick("Image(Context)/Image(GuildRank)", [this] { OnClickCloseGuildRank(); })->GetNode();
    _arrGuildRankRow =
        RequireAll(_tfGuildRankLayer, "Image (Info)/Image(List)/uiGuildListCell ({0})", _GUILD_RANK_MAX_);
    OnClick("Image(Context)/Image(GuildRank)/Image (Info)/Image(BG)/Button", [this] { OnClickCloseGuildRank(); });
}

void guiGuildBoss::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    Gui()->Set3DUIParams(true, kBackdrop, true);
    UpdateUIInfo();
}

void guiGuildBoss::Hide(int32_t nData1) {
    uiGameWnd::Hide(nData1);
    // The model view and the 3D backdrop that Show set up are both undone here, so the two methods
    // must stay a pair.
    DestoryModelView();
    Gui()->Set3DUIParams(false, 0, true);
}

void guiGuildBoss::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    const _stGuildInfo* guild = Kernel()->GetGuildInfo();
    if (!IsShowing() || !player || !guild) return;
    FormatFill(_tfInfo, "Image (todaytime)/TextMeshPro Text(reflashtime)",
               GobalFun::FormatLeaveTime(Kernel()->GetWeekEndLeaveTime(), false));

    const uint32_t levels = Tables()->GetGuildConfig()->uBossMaxLevel;
    // Boss levels run from 0 to uBossMaxLevel - 1. With 10 levels, a guild at level 10 has beaten
    // them all, so the row of level 9 is shown and the challenge button is disabled below.
    const GuildBossData* row = BossToFight() ? BossToFight() : BossOfLevel(levels - 1);
    if (!row) return;
    FormatFill(_btnChallenge->GetNode(), "TextMeshPro Text (time)", ChallengesLeft(*player));
    uiButtonDisable::Of(_btnChallenge)->SetDisable(guild->ucBossLev == levels);
    DrawDamageLines();
    DrawBoss(*guild, *row);
    // DrawBoss leaves _lastMolin null when it cannot build the boss. ShowModelView dereferences
    // it, so the update has to stop here.
    if (!_lastMolin) return;
    if (_tfRankLayer->IsActiveSelf()) UpdateBossDamangeRankUIInfo();
    if (_tfGuildRankLayer->IsActiveSelf()) UpdateGuildRankUIInfo();
    ShowModelView();
}

void guiGuildBoss::DrawDamageLines() {
    std::vector<const _stGuildBlog*> hits;
    for (const auto& line : Kernel()->_listGuildBlog) {
        if (line->uOption == eGOPBossMakeDamage) hits.push_back(line.get());
    }
    // Starts at the fifth hit from the end. With 8 hits the labels show 3 to 7; with 2 they show 0
    // and 1, and the other three are blanked so that no old text remains.
    size_t next = hits.size() - std::min(hits.size(), kDamageLines);
    for (Text* label : _arrLog) {
        label->SetText(
            next < hits.size() ? GameTxt(eGTDGuildBossBC, Literal(hits[next]->szOptionName), hits[next]->uData) : "");
        ++next;
    }
}

void guiGuildBoss::DrawBoss(const _stGuildInfo& guild, const GuildBossData& row) {
    // Cleared first, so that an early return does not leave the previous boss for the model view
    // and the skill clicks.
    _lastMolin = nullptr;
    const std::shared_ptr<_stRoleInfo> robot = Tables()->GetRobotConfig()->GetRobotData(row.idBoss);
    if (!robot) return;
    _bossSide = std::make_shared<IPlayer>();
    // The robot's role data is built into a whole side, of which only the first team member is
    // used as the boss.
    _bossSide->Create(robot);
    if (_bossSide->GetTeamMemberAmount() == 0) return;

    FormatFill(_tfInfo, "Image (Level)/TextMeshPro Text", row.uLevel);
    FormatFill(_tfInfo, "Image (Hp)/TextMeshPro Text (val)", guild.uBossHP, row.uBossHp);
    // The bar takes a share from 0 to 1: 250 of 1000 health fills 0.25. A row with no health gives
    // an empty bar and avoids a division by zero.
    const float left =
        row.uBossHp == 0 ? 0 : static_cast<float>(guild.uBossHP.GetVal()) / static_cast<float>(row.uBossHp);
    _tfInfo->Require<Image>("Image (Hp)/Bar")->SetFillAmount(left);

    _lastMolin = _bossSide->GetTeamMemberByIdx(0);
    const MolinData& kind = *_lastMolin->GetData();
    SetText(_tfInfo, "TextMeshPro Text (Name)", kind.getName());
    SetSprite(_tfInfo, "Button (race)", guiManager::GetRaceImg(kind.uRace));
    SetSprite(_tfInfo, "Button (profession)", guiManager::GetProfessionImg(kind.ucEquipmentProfessionType));
    for (size_t slot = 0; slot < kSkillSlots; ++slot) {
        const SkillData* skill = SkillInSlot(*_lastMolin, slot);
        // Slots are shown or hidden on each redraw, because the next boss may have fewer skills
        // than the last.
        SetShown(_arrSkillSlots[slot], skill != nullptr);
        if (skill) UpdateSkillSlot(_arrSkillSlots[slot], skill, false, skill->GetSkillLevel());
    }
}

void guiGuildBoss::ShowModelView() {
    const MolinData& kind = *_lastMolin->GetData();
    // The idle line is played only when the view reports true, and the model it comes from is read
    // after that.
    if (!_objModelView.Show(kind.szTemplate, {.place = kBossPlace, .scale = kind.fUIScale})) return;
    const ModelInfo* info = _objModelView.Model()->GetComponent<ModelInfo>();
    if (info && !info->_arrIdleTalk.empty()) Audio()->Play(AudioTalk, info->_arrIdleTalk.front());
}

bool guiGuildBoss::IsRedPointLogic(uint32_t) {
    return CheckSystemOpen(eSLockGuildBoss) && ChallengesLeft(*LocalPlayer()) > 0;
}

void guiGuildBoss::OnClickBack() {
    OnClickClose();
    Gui()->ShowWnd(eUIGuildLobbyType);
}

void guiGuildBoss::OnClickTip() {
    ShowTextDialog(eGuildBossTip);
}

void guiGuildBoss::OnClickRewardPreview() {
    Gui()->ShowWnd(eUIRewardPreviewType, kPreviewBossRanks);
}

void guiGuildBoss::OnClickSkillSlots(size_t index) {
    const SkillData* skill = _lastMolin ? SkillInSlot(*_lastMolin, index) : nullptr;
    if (!skill) return;
    // The description window is opened before it is filled with the skill.
    Gui()->ShowWnd(eUIItemDescType);
    Gui()->GetItemDescWnd()->ShowSkillInfo(&*_lastMolin, _lastMolin->GetData(), skill);
}

void guiGuildBoss::OnClickChallenge() {
    const GuildBossData* row = BossToFight();
    if (!row) return;
    // A row implies a player and a guild, since BossToFight checks both, so neither is tested
    // again in this method.
    const _stGuildInfo& guild = *Kernel()->GetGuildInfo();
    // While another member's challenge runs, the request is held back; the finishing second itself
    // still counts as taken.
    if (Kernel()->GetServerTime() <= guild.uBossChallengerFinishTime)
        return Inform(GameTxt(eGTDGuildBossOtherChallenge));
    // A fight that could run past the end of the week is not started.
    if (Kernel()->GetWeekEndLeaveTime() <= _GUILD_BOSS_CHALLENGE_OVERTIME_)
        return Inform(GameTxt(eGTDGuildBossTimeWillOver));
    if (guild.ucLevel < row->uGuildLevelUnlockLimit)
        return Inform(GameTxt(eGTDGuildBossLevelUnlockTip, row->uGuildLevelUnlockLimit));
    if (ChallengesLeft(*LocalPlayer()) == 0) return Warn(GameTxt(eGTDTodayTimeEmtpy));
    Net()->Request_Action(actionGuildChallengeBoss);
}

void guiGuildBoss::OnGuildChallengeBoss() {
    const GuildBossData* row = BossToFight();
    if (!row) return;
    if (std::shared_ptr<_stRoleInfo> robot = Tables()->GetRobotConfig()->GetRobotData(row->idBoss)) {
        // The target is stored before the team selection opens, and the boss's current and full
        // health go along as window arguments.
        LocalPlayer()->SetUITempTargetInfo(std::move(robot));
        const uint32_t health = Kernel()->GetGuildInfo()->uBossHP;
        Gui()->ShowWnd(eUISelectTeamType, eActivityTypeGuildBoss, static_cast<int32_t>(health),
                       static_cast<int32_t>(row->uBossHp));
        OnClickClose();
    }
    // The local count goes up at once, so ChallengesLeft drops without waiting for new player
    // data. This happens even if the robot was not found.
    ++LocalPlayer()->GetPlayerData()->arrActivityTodayTimes[eActivityTypeGuildBoss];
}

void guiGuildBoss::ShowBossDamageRank() {
    SetShown(_tfRankLayer, true);
    UpdateBossDamangeRankUIInfo();
}

void guiGuildBoss::UpdateBossDamangeRankUIInfo() {
    const _stGuildInfo* guild = Kernel()->GetGuildInfo();
    if (!guild) return;
    // The sort works on a copy, so the guild's own member list keeps its order. The highest damage
    // score comes first.
    _listGuildBossDamageRankFilter = guild->listGuildMember;
    ExchangeSort(_listGuildBossDamageRankFilter, [](const auto& earlier, const auto& later) {
        return earlier->GetGuildBossDamageScore() < later->GetGuildBossDamageScore();
    });
    FillList(_lvsBossDamangeRank, _listGuildBossDamageRankFilter.size(), true);
}

const _stRankPlayerBase* guiGuildBoss::GetGuildMemberByBossScoreSort(size_t index) const {
    // Cells ask by their place in the sorted copy, so the answer follows the last call of
    // UpdateBossDamangeRankUIInfo.
    return index < _listGuildBossDamageRankFilter.size() ? _listGuildBossDamageRankFilter[index].get() : nullptr;
}

void guiGuildBoss::OnClickCloseBossRank() {
    SetShown(_tfRankLayer, false);
}

void guiGuildBoss::ShowGuildRank() {
    SetShown(_tfGuildRankLayer, true);
    // After a request at second 1000 the next goes out from 1600 on. Until an answer arrives, the
    // layer is drawn from the ranking that the kernel already holds.
    if (const uint32_t now = Kernel()->GetServerTime(); now >= _uLastRequestGuildRankTime + kGuildRankInterval) {
        _uLastRequestGuildRankTime = now;
        Net()->Request_Action(actionGuildRankList, eGRTGuildBossRank);
    }
    UpdateGuildRankUIInfo();
}

void guiGuildBoss::UpdateGuildRankUIInfo() {
    const auto& guilds = Kernel()->GetGuildRankList(eGRTGuildBossRank);
    for (size_t place = 0; place < _GUILD_RANK_MAX_; ++place) {
        Node* row = _arrGuildRankRow[place];
        // The layout has a fixed number of rows, so those beyond the ranking's length are hidden
        // instead of removed.
        SetShown(row, place < guilds.size());
        if (place >= guilds.size()) continue;
        const _stGuildInfo& guild = *guilds[place];
        // The level is capped for display. At the cap no boss row is left, so PercentDealt
        // receives null and the guild reads 100 percent.
        const uint32_t level = std::min<uint32_t>(guild.ucBossLev, Tables()->GetGuildConfig()->uBossMaxLevel);
        SetSprite(row, "icon", guiManager::GetGuildIcon(guild.ucIcon));
        SetText(row, "Text(Name)", Literal(guild.szName));
        SetText(row, "TextMeshPro Text (level)", ToText(level));
        SetText(row, "TextMeshPro Text (power)", PercentText(PercentDealt(BossOfLevel(level), guild.uBossHP)));
    }
}

void guiGuildBoss::OnClickCloseGuildRank() {
    SetShown(_tfGuildRankLayer, false);
}

}  // namespace tarnvale
