/*
 * Draws a running fight and handles the player's speed, auto and pause buttons. Show restores the
 * saved choices, empties the card slots and sets the title; after that the screen is kept current
 * by polling, with UpdateUIInfo reading the battle and the local player afresh on a fixed frame
 * interval and after a click on speed or auto. The speed and auto choices live in preferences
 * keyed by role id, which also remember whether the "new" badges are still due. The nodes are
 * bound once in OnCreate, and the drawing methods depend on them.
 */
#include "ui/battle/guiBattle.h"

#include "battle/VirtualMolin.h"
#include "data/tables/VipConfig.h"
#include "engine/host/Prefs.h"
#include "map/GameMapBlock.h"
#include "ui/battle/DuelHeads.h"
#include "ui/battle/FightUi.h"
#include "ui/framework/widgets/ButtonWidgets.h"

namespace tarnvale {
namespace {

const WindowClass<guiBattle> kWindow("layouts/battle/Battle");

// Preferences, each kept for every role.
constexpr const char* kAutoKey = "REZUVIVA_NOLVE_AUTOSKILL_{0}";
constexpr const char* kAutoTriedKey = "REZUVIVA_NOLVE_AUTOSKILL_PASS_{0}";
constexpr const char* kSpeedKey = "REZUVIVA_NOLVE_PLAYSPEED{0}";
// Holds the highest speed ever chosen, not the current one; the badge on the speed button depends
// on it.
constexpr const char* kTopSpeedKey = "REZUVIVA_NOLVE_PLAYSPEED_MAX_{0}";

constexpr const char* kSpeedButton = "Battle/Controls/Button (speed)";
constexpr const char* kAutoButton = "Battle/Controls/Button (auto)";
constexpr const char* kNotAutoButton = "Battle/Controls/Button (notauto)";
constexpr const char* kPauseButton = "Battle/Controls/Button (pasue)";

constexpr uint32_t kFramesPerRedraw = 10;
/// The battle test loop runs at least this fast, and keeps its speed.
constexpr uint32_t kTestSpeed = 100;
constexpr float kPauseDelay = 0.25f;
// The marks from 0 up double as node indices, kMonsterMarks is their count, and kNoMark matches no
// index.
enum MonsterMark { kNoMark = -1, kElite, kRare, kBoss, kMonsterMarks };

std::string KeyOf(const Player& player, const char* pattern) {
    return Format(pattern, player.GetRoleId());
}

uint32_t TopSpeed(const Player& player) {
    const VipData* vip = player.GetVipData();
    // Without a VIP row the top speed is 2; a row with _uFightingSpeed 1 raises it to 3.
    return (vip ? vip->_uFightingSpeed : 0) + 2;
}

bool HasTriedSpeed(const Player& player, uint32_t speed) {
    const std::string key = KeyOf(player, kTopSpeedKey);
    // The stored int is compared as 64 bits, so a large unsigned speed cannot turn negative. With
    // 2 stored, speed 2 counts as tried and 3 does not.
    return Prefs::HasKey(key) && Prefs::GetInt(key) >= int64_t{speed};
}

void RestoreChoices(Player& player) {
    // Only a stored 1 acts here; a stored 0 or a missing key leaves the player's auto state as it
    // is.
    if (Prefs::GetInt(KeyOf(player, kAutoKey)) == 1 && CheckSystemOpen(eSLockAuto)) player.SetAutoSkill(true);
    const std::string speed = KeyOf(player, kSpeedKey);
    if (Prefs::HasKey(speed) && CheckSystemOpen(eSLockBattleSpeed2) && App()->GetCurrentPlaySpeed() < kTestSpeed)
        App()->SetCurrentSpeed(Prefs::GetInt(speed));
}

Color HealthTint(float fraction) {
    // The limits belong to the milder colour: exactly 0.2 is already orange and exactly 0.5 is
    // white.
    if (fraction < 0.2f) return Color::FromBytes(207, 44, 7);
    return fraction < 0.5f ? Color::FromBytes(253, 157, 4) : Color::White();
}

MonsterMark MarkOf(const GameMapBlock* block) {
    // Outside a map block the null pointer is read as eBFTNone and ends in the default, without a
    // mark.
    switch (block ? block->_funcType : eBFTNone) {
        case eBFTMonsterElite:
        case eBFTMonsterEliteCheck: return kElite;
        case eBFTMonsterRare: return kRare;
        case eBFTMonsterBoss: return kBoss;
        default: return kNoMark;
    }
}

}  // namespace

void guiBattle::OnCreate() {
    _tfBattle = Require("Battle");
    for (uint32_t i = 0; i < kTeamSlots; ++i) {
        // The index is captured by value, as each handler outlives the loop. The returned buttons
        // are kept in slot order, so position i stands for team member i.
        _arrTeamer.push_back(
            OnClick(Format("Battle/Grid (Team)/uiMolinSlot118 ({0})", i), [this, i] { OnClickTeamer(i); }));
        _arrTagTeamer.push_back(
            OnClick(Format("Battle/Grid (TagTeam)/uiMolinSlot118 ({0})", i), [this, i] { OnClickTagTeamer(i); }));
    }
    OnClick(kSpeedButton, [this] { OnClickPlaySpeed(); });
    // Each button shows the present state and switches to the other: the one seen while auto is on
    // turns it off.
    OnClick(kAutoButton, [this] { OnClickAuto(false); });
    OnClick(kNotAutoButton, [this] { OnClickAuto(true); });
    OnClick(kPauseButton, [this] { OnClickPauseBattle(); });
    OnClick("Battle/Button (SameCard)", [this] { OnClickSameCardMode(); });
    OnClick("Battle/Button (OneBlood)", [this] { OnClickOneBloodMode(); });
    BindCards();
    BindCaster();
}

void guiBattle::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    Player* player = LocalPlayer();
    // The choices are restored before the base class shows the window, so the first redraw already
    // has the right speed and auto state.
    if (_bFirstShow && player) RestoreChoices(*player);
    uiGameWnd::Show(nData1, nData2, nData3);
    Audio()->Play(AudioBackground, "bg_007");
    // Slots may still hold cards from the last fight, so they are emptied even when there is no
    // player.
    ClearCards();
    if (!player) return;
    ShowRemains(*player);
    ShowTitle(*player);
    UpdateUIInfo();
    ShowBadges(*player);
}

void guiBattle::ShowTitle(const Player& player) {
    const _eActivityType activity = Battle()->getCurrentActivityType();
    // The cast yields null for no target as well as for one that is no player, and either way the
    // plain title is used.
    const auto* rival = dynamic_cast<const IPlayer*>(Battle()->GetTarget());
    const bool duel = rival && IsDuel(activity);
    // A duel whose rival has no role info hides both titles: this one needs the info, and the
    // plain one is ruled out by the activity.
    SetShown(_tfBattle, "Image (VSTitle)", duel && rival->GetRoleInfo());
    SetShown(_tfBattle, "Image (Title)", !duel);
    if (duel) {
        const Node* heads = _tfBattle->Require("Image (VSTitle)/Image");
        SetShown(heads, "Image (Team)", IsPeakArena(activity));
        FormatFill(heads->Require("Image (Team)"), kLabel, PeakRound(activity));
        if (rival->GetRoleInfo()) DrawDuelHeads(heads, player.GetMaxTeamPower(), *rival->GetRoleInfo(), activity);
        return;
    }
    Node* level = _tfBattle->Require("Image (Title)/Image (Level)");
    const bool tower = IsKingTower(activity) || IsDoubleTower(activity);
    SetShown(level, tower || activity == eActivityTypeCampaign);
    if (tower) {
        // The stored step is the last one passed, and the title names the next: a step of 12 shows
        // 13.
        SetText(level, kLabel, GameTxt(eGTDLevelTitle, player._playerdata->arrActivityPassStep[activity] + 1));
    } else {
        // This also runs for activities that are neither tower nor campaign, but their label was
        // hidden above.
        FormatFill(level, kLabel, player.GetMaxMapLev() + 1);
    }
}

void guiBattle::ShowBadges(const Player& player) {
    // The badge stays until auto has been switched on once; switching it off does not count.
    SetShown(Require(kNotAutoButton), "new",
             !Prefs::HasKey(KeyOf(player, kAutoTriedKey)) && CheckSystemOpen(eSLockAuto));
    // The badge returns when the top speed grows: with 2 tried and a top speed of 3, it shows
    // again.
    SetShown(Require(kSpeedButton), "new",
             CheckSystemOpen(eSLockBattleSpeed2) && App()->GetFixPlaySpeed() == 0 &&
                 !HasTriedSpeed(player, TopSpeed(player)));
}

// --- The redraw

void guiBattle::OnUpdate() {
    // The full redraw runs at intervals, while the card bar and the god weapon's charge are
    // refreshed on every update so that they move evenly.
    if (EveryNthFrame(kFramesPerRedraw)) UpdateUIInfo();
    if (const Player* player = LocalPlayer()) UpdateNextCardBar(*player);
    UpdateGodWeaponUIInfo();
}

void guiBattle::UpdateUIInfo() {
    const Player* player = LocalPlayer();
    // Callers need not check anything themselves: a redraw while the window is hidden or without a
    // player does nothing.
    if (!IsShowing() || !player) return;
    const IRole* opponent = Battle()->GetTarget();
    UpdateEnergy(*player);
    UpdateGodWeaponUIInfo();
    UpdateControls(*player);

    const std::string time = GobalFun::FormatLeaveTime(FloatToUInt(Battle()->GetLeaveBattleTime()), true);
    // Both clocks are written, since ShowTitle alone decides which title is visible.
    SetText(_tfBattle, "Image (Title)/Clock/Text(Time)", time);
    SetText(_tfBattle, "Image (VSTitle)/Clock/Text(Time)", time);

    UpdateTeams(*player, opponent);
    UpdateMonsterKind(*player);
    UpdateKillCounter(*player, opponent);
    // Both rows are updated before the results are joined. Calling the method inside the || would
    // skip the own row whenever the opponent has reserves.
    const bool theirs = UpdateReserve("Image (tag)", opponent);
    const bool ours = UpdateReserve("Image (my)", player);
    SetShown(_tfBattle, "Image (reverse)", theirs || ours);
}

void guiBattle::UpdateControls(const Player& player) {
    const bool pvp = Battle()->IsPvp();
    const bool guildBoss = Battle()->getCurrentActivityType() == eActivityTypeGuildBoss;
    // The pause button first appears at campaign level 10, one past the guided levels, and not
    // against players or the guild boss.
    SetShown(Require(kPauseButton), !pvp && !guildBoss && player.GetMaxMapLev() > kLastGuidedLevel);
    const VirtualMolin* caster = player.GetVirtualMolin();
    SetShown(_tfBattle, "Button (seepbow)", caster && caster->IsEnableShooterHelp());
    // At most one of the two auto buttons is shown, and neither in PvP.
    SetShown(Require(kAutoButton), !pvp && player.IsAutoSkill());
    SetShown(Require(kNotAutoButton), !pvp && !player.IsAutoSkill());
    SetText(Require(kSpeedButton), "Text(Speed)", Format("x{0}", App()->GetCurrentPlaySpeed(true)));

    const bool open = CheckSystemOpen(eSLockAuto);
    for (const char* path : {kSpeedButton, kAutoButton, kNotAutoButton})
        uiButtonDisable::Of(Require<Button>(path))->SetDisable(!open, open, true);
}

void guiBattle::UpdateTeams(const Player& player, const IRole* opponent) {
    // Draws one slot for either team. A null unit just hides its slot; a dead one stays visible
    // but grey.
    const auto draw = [this](Button* slot, IMolin* unit) {
        SetShown(slot, unit != nullptr);
        if (!unit) return;
        UpdateHeroSlot(slot, unit, false, unit->IsDead());
        SetGray(slot->GetNode(), unit->IsDead());
        slot->GetNode()->Require<Image>("Image (hp)/Fill")->SetFillAmount(unit->GetHpPercent());
    };
    for (uint32_t i = 0; i < kTeamSlots; ++i) {
        // A member that is not a Molin becomes null here, and its slot is hidden.
        auto* hero = dynamic_cast<Molin*>(player.GetTeamMemberByIdx(i));
        draw(_arrTeamer[i], hero);
        // Only the own team's health bars are tinted; the opponent's keep the colour of the
        // layout.
        if (hero)
            _arrTeamer[i]->GetNode()->Require<Image>("Image (hp)/Fill")->SetColor(HealthTint(hero->GetHpPercent()));
        draw(_arrTagTeamer[i], opponent ? opponent->GetTeamMemberByIdx(i) : nullptr);
    }
}

void guiBattle::UpdateMonsterKind(const Player& player) {
    const MonsterMark mark = MarkOf(player.GetBattleGameBlock());
    Node* marks = _tfBattle->Require("Image (tagtype)");
    SetShown(marks, mark != kNoMark);
    // With kNoMark at -1 no index matches, so all marks are switched off.
    for (int i = 0; i < kMonsterMarks; ++i) SetShown(marks, Format("Image ({0})", i), i == mark);
}

void guiBattle::UpdateKillCounter(const Player& player, const IRole* opponent) {
    const auto rule = RobotRule::Of(opponent);
    Node* counter = _tfBattle->Require("Image (kills)");
    SetShown(counter, rule && rule->kind == RobotRule::kWaves);
    Node* label = counter->Require(kLabel);
    const std::string text = Format("x{0}", player.GetEnemyDeadAmount());
    // The label's own text serves as memory of the last count, so the pop below plays only when
    // the number changes and not on each redraw.
    if (!counter->IsActiveSelf() || label->Require<Text>()->GetText() == text) return;
    label->Require<Text>()->SetText(text);
    // A reset to zero at the start of a fight updates the text without the pop.
    if (player.GetEnemyDeadAmount() == 0) return;
    // A second kill within the half second of the pop would otherwise leave two animations working
    // on the same scale.
    Tween::KillAll(label);
    Tween::Sequence(label).Append(Tween::Scale(label, 1.5f, 0.15f)).Wait(0.2f).Append(Tween::Scale(label, 1, 0.15f));
}

/// Answers whether the side has anyone in reserve.
bool guiBattle::UpdateReserve(std::string_view half, const IRole* side) {
    Node* row = _tfBattle->Require("Image (reverse)")->Require(half);
    const uint32_t waiting = side ? side->GetReverseHeroAmount() : 0;
    SetShown(row, waiting > 0);
    // Without reserves the loop is skipped, as the whole row is hidden. Reserves beyond kTeamSlots
    // are counted but get no slot.
    for (uint32_t i = 0; waiting > 0 && i < kTeamSlots; ++i) {
        Button* slot = row->Require<Button>(Format("uiMolinSlot118 ({0})", i));
        SetShown(slot, i < waiting);
        if (i < waiting) UpdateHeroSlot(slot, side->GetReverseHeroByIndex(i));
    }
    return waiting > 0;
}

// --- Controls

void guiBattle::OnClickPlaySpeed() {
    const Player* player = LocalPlayer();
    if (!CheckSystemOpen(eSLockBattleSpeed2, true) || !player) return;
    App()->PlaySpeedUp(TopSpeed(*player));
    // The speed is read back, because PlaySpeedUp decides which one follows within the top speed.
    const uint32_t speed = App()->GetCurrentPlaySpeed();
    // The record only rises: with 3 stored, going back to speed 1 counts as tried and leaves the 3
    // in place.
    if (!HasTriedSpeed(*player, speed)) {
        SetShown(Require(kSpeedButton), "new", false);
        Prefs::SetInt(KeyOf(*player, kTopSpeedKey), static_cast<int32_t>(speed));
    }
    // Unlike the record above, this is the current speed, which RestoreChoices applies on the
    // first show.
    Prefs::SetInt(KeyOf(*player, kSpeedKey), static_cast<int32_t>(speed));
    Prefs::Save();
    UpdateUIInfo();
}

void guiBattle::OnClickAuto(bool bAuto) {
    Player* player = LocalPlayer();
    if (!CheckSystemOpen(eSLockAuto, true) || !player) return;
    player->SetAutoSkill(bAuto);
    if (bAuto) {
        // Only switching auto on marks it as tried and removes the badge for good.
        SetShown(Require(kNotAutoButton), "new", false);
        Prefs::SetInt(KeyOf(*player, kAutoTriedKey), 1);
    }
    Prefs::SetInt(KeyOf(*player, kAutoKey), bAuto ? 1 : 0);
    Prefs::Save();
    UpdateUIInfo();
}

void guiBattle::OnClickPauseBattle() {
    // The button is hidden in PvP, but the handler refuses as well, so no other caller can pause
    // such a fight.
    if (Battle()->IsPvp()) return;
    App()->PauseGame(kPauseDelay);
    Gui()->ShowWnd(eUICommonType, eCDTExitBattle);
}

void guiBattle::OnClickSameCardMode() {
    if (Player* player = LocalPlayer()) player->SetFixLastCard();
}

}  // namespace tarnvale
