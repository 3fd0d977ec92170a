/*
 * Carries out what a block does when the avatar steps on it, acts on it from beside it or leaves
 * it. Control runs from OnEnter up the chain of owners to OnFunctionClear and then RunFunction,
 * which picks the handler. Some handlers finish at once and report to the server; others start a
 * window, a gathering bar or a fight and are finished later by ClearFuncBlock, OnSingCallback or
 * OnKillMonster. The block's clear state and the open flag in the map's grid are kept apart, so
 * code that frees a block has to update both, as ClearBlock does.
 */
#include "map/GameMapBlock.h"

#include <algorithm>

#include "battle/effects/DissolveEffect.h"
#include "core/app/GameApplication.h"
#include "core/base/AudioManager.h"
#include "core/base/GobalFun.h"
#include "core/screens/Screens.h"
#include "data/DataManager.h"
#include "data/GameText.h"
#include "data/tables/MapLevelConfig.h"
#include "data/tables/RobotConfig.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "map/GameMap.h"
#include "map/MapProps.h"
#include "map/RunModes.h"
#include "model/Player.h"
#include "net/session/Network.h"
#include "net/wire/Protocol.h"

namespace tarnvale {
namespace {

// Added to a transport's function value, this gives the target at the same place in the target
// range: eBFTTransportBegin + 2 leads to eBFTTransportTragetBegin + 2. Both ranges therefore have
// to keep the same order.
constexpr int32_t kTransportTargetOffset = eBFTTransportTragetBegin - eBFTTransportBegin;
// The sides of squares around a block.
constexpr int32_t kHiddenAreaHintSquare = 5;
// Reaches 12 blocks each way from the centre.
constexpr int32_t kLeaveEventSquare = 25;
/// Monsters that stand side by side on open blocks can own each other, so a chain of owners may never end.
constexpr int32_t kLongestOwnerChain = 16;

constexpr float kPadStopSeconds = 0.5f;
constexpr float kOpeningSeconds = 0.5f;
// The box starts to break this long after the avatar's blow begins.
constexpr float kBreakBlowSeconds = 0.1f;
// The sprung trap stays in view this long before ClearBlock removes it.
constexpr float kTrapSeconds = 1;
constexpr float kHerbDissolveDelay = 1;

void PlaySound(const std::string& name) {
    Audio()->Play(AudioEffect, name);
}

void EnableAnimators(const Node& node, bool enabled) {
    for (Animator* animator : node.GetComponentsInChildren<Animator>()) animator->SetEnabled(enabled);
}

// Leave events belong here because they act through OnFunctionActiveLeave, and transport targets
// because they just receive the avatar. Without this test they would fall through to the error log
// in RunFunction.
bool DoesNothing(_eBFuncType func) {
    return func == eBFTNone || func == eBFTSpawn || func == eBFTHiddenArea || func == eBFLeaveBlockEvent ||
           func == eBFTFixBuildOpen || func == eBFTFixBuildClose ||
           (func >= eBFTTransportTragetBegin && func <= eBFTTransportTragetEnd);
}

}  // namespace

// The cast is unchecked, so a GameMapBlock must belong to a GameMap and to no other kind of
// IGameMap.
GameMap* GameMapBlock::GetGameMap() const {
    return static_cast<GameMap*>(_gameMap);
}

// The result can be null for a cell without a block, so callers test it.
GameMapBlock* GameMapBlock::BlockAt(Vec2 cell) const {
    return GetGameMap()->GetGameMapBlock(FloatToInt(cell.x), FloatToInt(cell.y));
}

void GameMapBlock::SetOpenInGrid(bool open) const {
    GetGameMap()->SetBlockOpenFlag(_xBlock, _yBlock, open);
}

// Follows at most 16 links, and the block reached then answers, even in a ring of owners. A floor
// block in a monster's area thus gives the monster's answer instead of its own.
bool GameMapBlock::IsOpen(bool bIncludeOwner) const {
    const GameMapBlock* block = this;
    for (int32_t i = 0; bIncludeOwner && block->_blockOwner && i < kLongestOwnerChain; ++i) block = block->_blockOwner;
    return block->IsWalkEanble();
}

void GameMapBlock::OnEnter(Player* player, bool bRealEnter) {
    if (bRealEnter) {
        // A decal marks the spot where a monster was cleared, and such a block skips the fall
        // effect.
        if (!_clearBlockDecal) EnterFallEffect();
        ShowWhatIsNear();
    }
    GameMapBlock* block = this;
    GetGameMap()->OnReachBlock(_xBlock, _yBlock);
    // The fog lifts around each owner passed on the way, so a monster becomes visible when the
    // avatar enters its area.
    for (int32_t i = 0; block->_blockOwner && i < kLongestOwnerChain; ++i) {
        block = block->_blockOwner;
        GetGameMap()->OnReachBlock(block->_xBlock, block->_yBlock);
    }
    // The last owner reached acts in place of the block stepped on, which is how entering a danger
    // area starts the fight with its monster.
    block->OnFunctionClear(player);
}

void GameMapBlock::ShowWhatIsNear() const {
    const Vec2 cell(_xBlock, _yBlock);
    IPlayer* monster = nullptr;
    for (const Vec2& side : {Vec2(-1, 0), Vec2(0, -1), Vec2(0, 1), Vec2(1, 0)}) {
        const GameMapBlock* block = BlockAt(cell + side);
        // The neighbour's direct owner is asked, so a monster is announced from beside its area.
        // The first one found in the order of the list wins; an owner without a monster does not
        // end the search.
        if (!monster && block && block->_blockOwner) monster = block->_blockOwner->GetMonster();
    }
    if (monster) {
        Screens().Nolve().ShowNearTarget(monster);
    } else {
        Screens().Nolve().HideNearTarget();
    }
    Screens().Nolve().ShowNearHiddenAreaTip(
        std::ranges::any_of(GetNearBlock(cell, kHiddenAreaHintSquare), [&](Vec2 near) {
            const GameMapBlock* block = BlockAt(near);
            return block && block->_funcType == eBFTHiddenArea && !block->IsClear();
        }));
}

void GameMapBlock::OnFunctionClear(Player* player) {
    // One free slot is enough. With none, the avatar is sent back before any function runs, even
    // on plain floor.
    if (player->GetBackPackage()->GetEmptySlotAmount() == 0) {
        player->MovetoLastSafePoint();
        Screens().Manager().ShowWnd(eUICommonType);
        Screens().Common().ShowCommonInfo(eCDTTextDesc, 0, 0, GameTxt(eGTDExploreBackpackFull));
        return;
    }
    if (!GetGameMap()->GetLevelConfig()) return;
    // Has to come before RunFunction, which may open or clear the block and so make the obstacle
    // test fail.
    StopPadAtObstacle(player);
    // A trader that is cooling down ignores the visit altogether.
    if (_funcType == eBFTTrader && !IsClear() && GetGameMap()->IsTraderCoolTime()) return;
    RunFunction(player);
    // Runs after the function, so a label turns grey in the same visit that used the function up.
    UpdateNpcTxtStatus();
}

// A held pad would otherwise push into the block again in every step.
void GameMapBlock::StopPadAtObstacle(Player* player) const {
    if (GetGameMap()->IsBlockOpen(_xBlock, _yBlock) || _blockOwner || IsClear()) return;
    const bool stops = IsMonsterBlock() || _funcType == eBFTLockDoor || _funcType == eBFTBreakBox ||
                       _funcType == eBFTGatherHerbs || _funcType == eBFTGatherMine;
    if (stops && App()->GetMoveOperatorType() == kPadControl) player->ForceStopMove2(kPadStopSeconds, IsMonsterBlock());
}

// The groups are sorted out first: functions without effect, then monsters, then transports by
// their range. The switch deals with what remains.
void GameMapBlock::RunFunction(Player* player) {
    if (DoesNothing(_funcType)) return;
    if (IsMonsterBlock()) return ChallengeMonster(player);
    if (_funcType >= eBFTTransportBegin && _funcType <= eBFTTransportEnd)
        return GetGameMap()->TransportTo(static_cast<_eBFuncType>(_funcType + kTransportTargetOffset), false);

    switch (_funcType) {
        case eBFTNextLevel: return ReachExit(player);
        case eBFTLockDoor: return TryDoor(player);
        case eBFTOpenHiddenArea:
        case eBFTCoin: DoFunctionClearTypeI(_funcType); return ReportCleared(player);
        case eBFTChestNormal:
        case eBFTChestMiddle:
        case eBFTChestLarge:
        case eBFTBreakBox:
        case eBFTAcolyte:
            if (IsClear()) return;
            // The block counts as used from here on, so another visit during the opening delay
            // does not queue a second event.
            DoFunctionClearTypeII(player);
            // The loot arrives once the lid is up.
            player->AddMapBlockDelayPostEvent(eCABlockClear, _xBlock, _yBlock, kOpeningSeconds);
            return Screens().Nolve().UpdateMiniMapView();
        case eBFTTrap: return SpringTrap(player);
        case eBFTTrader:
            if (IsClear()) return;
            PlayAnim("open");
            return OpenEventWindow(player);
        case eBFTGatherHerbs:
        case eBFTGatherMine: return BeginGathering();
        case eBFTDeveloperLetter:
        case eBFTCamp:
        case eBFTShrine:
        case eBFTKingMine:
        case eBFTNPC1:
        case eBFTNPC2:
            if (IsClear()) return;
            // Nothing is cleared or reported here. The window reports the outcome, and
            // ClearFuncBlock uses the block up.
            OpenEventWindow(player);
            return Screens().Nolve().UpdateMiniMapView();
        case eBFTMysteryBlock: return Log::Error("eBFTMysteryBlock");
        default: return Log::Error("OnFunctionActive unknow game map block func type {0}", NameOf(_funcType));
    }
}

void GameMapBlock::ReportCleared(Player* player) const {
    // OnSingCallback passes on whatever LocalPlayer returns, so the player may be null; the
    // minimap is refreshed all the same.
    if (player) Net()->Request_CopymapAction(player, true, eCABlockClear, 0, 0, 0, 0, 0, _xBlock, _yBlock);
    Screens().Nolve().UpdateMiniMapView();
}

void GameMapBlock::OpenEventWindow(Player* player) const {
    player->ForceStopMove();
    Screens().Manager().ShowWnd(eUIMapBlockEventType, _funcType, _xBlock, _yBlock);
}

void GameMapBlock::ReachExit(Player* player) {
    if (IsClear()) return;
    PlayAnim("open");
    const _stCopymapInfo& run = *GetGameMap()->GetCopymapInfo();
    const MapLevelConfig& levels = *Tables()->GetMapLevelConfig();
    const MapLevelData* current = levels.GetMapLevelData(run.getCurrentCopymapType(), run.uLevel);
    const MapLevelData* next = levels.GetMapLevelData(run.getCurrentCopymapType(), run.uLevel + 1);
    // The run goes on when the next level has a row with the same uStageLevel as the current one,
    // or when the current row is missing. If levels 4 and 5 share a stage, leaving 4 opens the
    // event window; if 5 has no row or another stage, the stage is finished.
    if (next && (!current || current->uStageLevel == next->uStageLevel)) return OpenEventWindow(player);
    player->ForceStopMove();
    Screens().Manager().ShowWnd(eUIAdventureResultType, eResultStageFinished, _xBlock, _yBlock);
}

void GameMapBlock::TryDoor(Player* player) {
    // Asks the run record and not the block's own flag.
    if (GetGameMap()->IsBlockClear(_xBlock, _yBlock)) return;
    if (!GetGameMap()->IsFuncClear(eBFTMonsterKey))
        return Screens().Manager().ShowTips(GameTxt(eGTDKeyMonsterTip), Color::Red(), true, eCDTUnknow);
    PlayAnim("open");
    // The door's object stays, standing open. ClearBlock would destroy it, so the grid flag is set
    // directly.
    SetOpenInGrid(true);
    Clear(true);
    PlaySound("opendoor");
    ReportCleared(player);
}

void GameMapBlock::SpringTrap(Player* player) {
    if (IsClear()) return;
    // Set before the animation, because ClearBlock runs a second later and stepping on the trap
    // again in between must not hurt twice.
    _bClearFlag = true;
    if (Node* object = GetFuncObject()) {
        EnableAnimators(*object, true);
        object->SetActive(false);
        object->SetActive(true);
        PlayAnim("open");
        Invoke("StopTrapAnimation", kTrapSeconds, [this] { StopTrapAnimation(); });
    } else {
        ClearBlock();
    }

    // The shoes spare the team its HP loss, but the animation, sound and warning below still
    // follow.
    if (!player->isAdventureTrapProtectedShoes()) {
        player->AddHpPercent(-Tables()->GetMapLevelConfig()->fTrapDamagePercent, nullptr, true);
        player->SaveAdventureTeamHP(true);
    }
    // Read after the damage is applied, so that a trap that kills the last member shows the death
    // animation and ends the run.
    const bool allDead = player->isAdventureTeamerAllDead();
    player->PlayAnim(allDead ? eMolinAnimDeath : eMolinAnimDamage);
    PlaySound("trap");
    Screens().Nolve().ShowHPWarning(kHpWarningSeconds);
    if (allDead) Screens().Manager().ShowWnd(eUIAdventureResultType, eResultAllDead);
    ReportCleared(player);
}

void GameMapBlock::StopTrapAnimation() {
    // The object may have gone during the delay; the block is cleared either way.
    if (const Node* object = GetFuncObject()) EnableAnimators(*object, false);
    ClearBlock();
}

void GameMapBlock::BeginGathering() {
    if (IsClear()) return;
    // The herb gets its dissolve effect once. If gathering starts again on the same block, the
    // _deadEffect test keeps a second one from being added.
    if (Node* object = GetFuncObject(); object && _funcType == eBFTGatherHerbs && !_deadEffect) {
        _deadEffect = object->AddComponent<DissolveEffect>();
        _deadEffect->_dissolveMaterial = App()->GetDeadEffectMaterial();
        _deadEffect->ShowEffectDelay(kHerbDissolveDelay);
    }
    Screens().Nolve().ShowSingGameMapBlock(this);
}

void GameMapBlock::ChallengeMonster(Player* player) {
    std::shared_ptr<_stRoleInfo> team = Tables()->GetRobotConfig()->GetRobotData(_idMonster);
    // A second fight cannot begin while the player still has a battle block set.
    if (!team || player->GetBattleGameBlock()) return;
    player->SetUITempTargetInfo(std::move(team));
    // Remembers which block is being fought over. The block itself stays uncleared until
    // OnKillMonster.
    player->SetBattleGameBlock(this);
    Screens().Manager().HideWnd(eUINolveType);
    Screens().Manager().ShowWnd(eUISelectTeamType, GetGameMap()->GetCopymapInfo()->ucActivity);
}

void GameMapBlock::OnKillMonster() {
    if (Player* player = LocalPlayer())
        Net()->Request_CopymapAction(player, true, eCABlockClear, 0, 0, 0, 0, 0, _xBlock, _yBlock);
    ClearBlock();
}

void GameMapBlock::OnSingCallback() {
    // A herb leaves plain floor, while an ore's object stays in its opened state.
    if (_funcType == eBFTGatherHerbs) {
        DoFunctionClearTypeI(_funcType);
    } else {
        DoFunctionClearTypeII(LocalPlayer());
    }
    ReportCleared(LocalPlayer());
}

void GameMapBlock::ClearFuncBlock() {
    if (_funcType == eBFTDeveloperLetter) {
        DoFunctionClearTypeI(_funcType);
    } else {
        PlayAnim("open");
        // Has to precede UpdateNpcTxtStatus, which greys the label of a cleared block and ignores
        // others.
        Clear(false);
        UpdateNpcTxtStatus();
    }
    Screens().Nolve().UpdateMiniMapView();
}

void GameMapBlock::DoFunctionClearTypeI(_eBFuncType type) {
    ClearBlock();
    // Tests the argument and not _funcType, so the choice does not depend on what clearing leaves
    // in the block.
    if (type != eBFTOpenHiddenArea) return;
    OpenHiddenArea();
    PlaySound("foundhiddenarea");
}

void GameMapBlock::DoFunctionClearTypeII(Player* player) {
    if (IsClear()) return;
    Clear(false);
    if (_funcType == eBFTBreakBox) {
        if (player) player->PlayAnim(eMolinAnimBreak);
        // The player may be null here; the box then breaks without a blow.
        return Invoke("PlayBreakThingAnim", kBreakBlowSeconds, [this] { PlayBreakThingAnim(); });
    }
    PlayAnim("open");
    if (_funcType >= eBFTChestNormal && _funcType <= eBFTChestLarge) PlaySound("openchest");
}

void GameMapBlock::PlayBreakThingAnim() {
    const Node* object = GetFuncObject();
    if (const auto* sound = object ? object->GetComponent<audioCfg>() : nullptr) PlaySound(sound->_audioName);
    const int32_t roll = GobalFun::GetRandom(0, 100);
    // Splits the rolls into rough thirds: 0 to 32 plays "open", 33 to 65 "open2" and the rest
    // "open3". A roll of 50 gives "open2".
    PlayAnim(roll <= 32 ? "open" : roll <= 65 ? "open2" : "open3");
}

void GameMapBlock::PlayAnim(std::string_view name) {
    // Names without "open" in them are ignored, as is an object that has no BlockClearEffect.
    const Node* object = Contains(name, "open") ? GetFuncObject() : nullptr;
    if (auto* effect = object ? object->GetComponent<BlockClearEffect>() : nullptr) effect->Clear(name);
}

// The delay holds back the function object and the tip of a block without a monster. The grid
// opens at once, and a monster's tip goes at once too.
void GameMapBlock::ClearBlock(float fDelay) {
    if (IsMonsterBlock()) {
        ClearMonster();
    } else {
        DestoryTopTip(fDelay);
    }
    SetOpenInGrid(true);
    if (IsMNBlock()) {
        // Frees the blocks of the danger area; each then works out its own open flag again without
        // the owner.
        ResetDangerAreaList(nullptr);
        SetDangerColor(false);
    }
    Clear(true);

    if (_deadEffect) _deadEffect->Destory();
    // Without a template, showing the block again cannot bring the object back.
    _prefabMapViewFuncObject = nullptr;
    if (Node* object = GetFuncObject()) fDelay > 0 ? object->DestroyAfter(fDelay) : object->Destroy();
}

// Leaves the function object standing; ClearBlock destroys it afterwards.
void GameMapBlock::ClearMonster() {
    ReleaseMonster();
    DestoryTopTip();
    CreateMonsterClearDecal();
}

void GameMapBlock::OnFunctionActiveLeave(Player* player, _eBFuncType type) {
    // A converted block no longer passes this test, which is what ends the recursion below.
    if (_funcType != eBFLeaveBlockEvent || IsClear() || type == eBFLeaveBlockEvent) return;
    // Leaving on foot passes eBFTNone and makes a trap. Neighbours receive the resulting function,
    // so they turn into the same thing.
    _funcType = type == eBFTNone ? eBFTTrap : type;
    // Keeps ResetDangerAreaList from claiming the blocks around a monster that appears this way.
    _bEventSpawn = true;
    // A trap must be walked on to work; any other function closes its cell.
    SetOpenInGrid(_funcType == eBFTTrap);
    // Chooses the template that Show needs to create the object.
    PreloadResouces(false);
    Show(true);
    // Each converted block searches its own square, so the change can travel further than 12
    // blocks: an event 10 away converts others up to 22 away.
    for (const Vec2& cell : GetNearBlock(Vec2(_xBlock, _yBlock), kLeaveEventSquare)) {
        if (GameMapBlock* block = BlockAt(cell)) block->OnFunctionActiveLeave(player, _funcType);
    }
}

}  // namespace tarnvale
