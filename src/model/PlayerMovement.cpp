// The player's avatar on the dungeon map: steered with the pad, or walking a path to a tapped block.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/app/GameApplication.h"
#include "core/base/AudioManager.h"
#include "core/base/ExchangeSort.h"
#include "core/screens/Screens.h"
#include "data/GameText.h"
#include "data/GameTextIds.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "map/GameMap.h"
#include "map/GameMapBlock.h"
#include "map/RunModes.h"
#include "model/Player.h"
#include "model/PlayerBookkeeping.h"
#include "net/session/Network.h"

namespace tarnvale {

using namespace bookkeeping;

namespace {

// A long frame counts as at most 0.05 seconds, so a stall of 0.2 seconds moves the avatar a
// quarter of that time's distance instead of throwing it across blocks.
constexpr float kMaxStepSeconds = 0.05f;
/// The share of the way towards the pad's direction that the avatar turns in one step.
constexpr float kTurnRate = 0.2f;
/// World units a second along the edge of a closed block.
constexpr float kSlideSpeed = 2.0f;
// Closer than a tenth of a block counts as nearly there, which is when WalkPath notifies the touch
// screen.
constexpr float kArrivalDistance = SceneBuilder::sBlockWidth / 10;
// A longer route is dropped whole, not cut to this length.
constexpr size_t kMaxPathSteps = 14;
constexpr Color kRefusalColor{1, 0, 0, 1};

/// A block index in whole numbers.
using Cell = glm::ivec2;

GameMap* Map() {
    return App()->GetGameMap();
}
Cell CellAt(const Vec3& position) {
    const Vec2 index = IGameMap::GetBlockIndex(position);
    return {FloatToInt(index.x), FloatToInt(index.y)};
}
Vec3 Centre(Cell cell) {
    return IGameMap::GetBlockPosition(cell);
}
// Needs a loaded map; unlike BlockAt, it does not test for one.
bool IsOpen(Cell cell) {
    return Map()->IsBlockOpen(cell.x, cell.y);
}
GameMapBlock* BlockAt(Cell cell) {
    return Map() ? Map()->GetGameMapBlock(cell.x, cell.y) : nullptr;
}
bool IsPadControl() {
    return App()->GetMoveOperatorType() != kTapControl;
}

// A vector too short to have a clear direction becomes zero, which avoids dividing by almost
// nothing and lets a released pad produce no movement.
Vec3 UnitOrZero(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

/// The angle in degrees between two directions, seen from above.
float GroundAngle(const Vec3& a, const Vec3& b) {
    const Vec2 flatA(a.x, a.z);
    const Vec2 flatB(b.x, b.z);
    const float lengths = glm::length(flatA) * glm::length(flatB);
    // A zero direction has no angle and gives 0. SlideDirection then sees two equal angles and
    // does not slide.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, where acos gives NaN, so it is clamped first.
    return glm::degrees(std::acos(std::clamp(glm::dot(flatA, flatB) / lengths, -1.0f, 1.0f)));
}

/// The camera looks along the grid's diagonal, so the pad is turned by -135 degrees.
Vec3 PadToWorld(Vec2 pad) {
    constexpr float kHalfRoot = std::numbers::sqrt2_v<float> / 2;
    // Pushing the pad to (0, 1) gives about (-0.71, 0, -0.71), and (1, 0) gives about (-0.71, 0,
    // 0.71). The length is kept.
    return {-(pad.x + pad.y) * kHalfRoot, 0, (pad.x - pad.y) * kHalfRoot};
}

void Face(Node& avatar, const Vec3& point) {
    // The point is taken at the avatar's own height so that it turns without tilting.
    avatar.LookAt({point.x, avatar.Position().y, point.z});
}

/// A diagonal step must not squeeze between two closed blocks.
bool CanStep(Cell from, Cell to) {
    // From (2, 2) to (3, 3), the target must be open and so must at least one of (2, 3) and (3,
    // 2). Straight steps need only the target.
    return IsOpen(to) && (to.x == from.x || to.y == from.y || IsOpen({from.x, to.y}) || IsOpen({to.x, from.y}));
}

/// The way along the nearest edge of `block` that is closest to `direction`; zero when pushing straight at it.
Vec3 SlideDirection(const Vec3& position, const Vec3& direction, Cell block) {
    constexpr float kHalf = SceneBuilder::sBlockWidth / 2;
    const Vec3 centre = Centre(block);
    std::array corners{centre + Vec3(kHalf, 0, kHalf), centre + Vec3(kHalf, 0, -kHalf), centre + Vec3(-kHalf, 0, kHalf),
                       centre + Vec3(-kHalf, 0, -kHalf)};
    ExchangeSort(corners,
                 [&](const Vec3& a, const Vec3& b) { return glm::distance(a, position) > glm::distance(b, position); });
    // The first two corners after the sort serve as the ends of the nearest edge, and its middle
    // separates the two ways along it.
    const Vec3 middle = (corners[0] + corners[1]) * 0.5f;
    const Vec3 oneWay = UnitOrZero(corners[0] - middle);
    const Vec3 otherWay = UnitOrZero(corners[1] - middle);
    const float oneAngle = GroundAngle(direction, oneWay);
    const float otherAngle = GroundAngle(direction, otherWay);
    if (oneAngle == otherAngle) return Vec3(0);
    // With angles of 30 and 150 degrees the way at 30 wins, so the avatar slides towards the side
    // the pad leans to.
    return oneAngle < otherAngle ? oneWay : otherWay;
}

// The old block is left before the new one is entered. Either may be missing, in which case its
// call is skipped.
void CrossBlocks(Player& player, Cell from, Cell to) {
    if (GameMapBlock* left = BlockAt(from)) left->OnLeave(&player);
    if (GameMapBlock* entered = BlockAt(to)) entered->OnEnter(&player, true);
}

// Running is requested on each step while the pad is pushed, but idle only once on release,
// because the exchange clears the flag. IsMoving reads the same flag under pad control.
void AnimatePadWalk(Player& player, bool pushing) {
    if (pushing) {
        Screens().Nolve().HideMoveOperationTip();
        player._bLastAnimRuning = true;
        player.PlayAnim(eMolinAnimRun);
    } else if (std::exchange(player._bLastAnimRuning, false)) {
        player.PlayAnim(eMolinAnimIdle);
    }
}

void SteerByPad(Player& player, Node& avatar, float stepLength, float seconds) {
    const Vec3 direction = PadToWorld(Screens().Touch().GetLastJoyStickDirection());
    // The facing closes a fifth of the gap each step, so it lags behind the movement, which
    // follows the pad at once. With the pad released the blend still points the current way.
    avatar.SetForward(avatar.Forward() + (direction - avatar.Forward()) * kTurnRate);

    const Vec3 position = avatar.Position();
    // The direction is reduced to unit length, so a slight tilt of the pad moves as fast as a full
    // one.
    const Vec3 wanted = position + stepLength * UnitOrZero(direction);
    const Cell from = CellAt(position);
    const Cell to = CellAt(wanted);
    if (CanStep(from, to)) {
        avatar.SetPosition(wanted);
        // Remembers the open block as the place MovetoLastSafePoint goes back to.
        player._preSafeBlockIdx = to;
    } else {
        // Sliding has its own fixed speed and ignores the adventure speed bonus: a step of 0.05
        // seconds covers 0.1 units. If the slide would end in a closed block too, the avatar stays
        // where it is.
        const Vec3 slid = position + seconds * kSlideSpeed * SlideDirection(position, direction, to);
        if (IsOpen(CellAt(slid))) avatar.SetPosition(slid);
    }
    // Pushing against a closed block enters it too: that is how the pad opens chests and attacks monsters.
    if (to != from) CrossBlocks(player, from, to);
    // UpdateMove does not steer during a cooldown, so a positive value here was set during this
    // very step. The animation chosen then must not be replaced by running or idle.
    if (player._fMoveCoolTime <= 0) AnimatePadWalk(player, direction != Vec3(0));
}

// A block is unsafe if it holds a monster or if the block that owns its area does.
bool IsSafe(const GameMapBlock& block) {
    const GameMapBlock* owner = block.GetFuncMainBlock();
    return !block.IsMonsterBlock() && !(owner && owner->IsMonsterBlock());
}

// Walks one step of the current leg, then deals with the blocks crossed, then starts the next leg.
// Later checks depend on what entering a block changed.
void WalkPath(Player& player, Node& avatar, float stepLength) {
    const Vec3 start = avatar.Position();
    const Vec3 target = player._moveStepTragetPoint;
    const float distance = glm::distance(start, target);
    // Standing exactly on the target is not arriving, so a resting avatar does not ask for the
    // next leg on each frame.
    const bool arrives = distance > 0 && stepLength >= distance;
    if (distance > 0) {
        // Only the last step stops on its target; the others overshoot, which keeps the speed even.
        const bool stops = arrives && player._arrNextPathsList.empty();
        // With 0.1 left and a step of 0.15, a leg in mid-route ends 0.05 past its target, while
        // the last leg ends on it.
        avatar.SetPosition(stops ? target : start + stepLength * UnitOrZero(target - start));
        if (avatar.Position() == target) player.PlayAnim(eMolinAnimIdle);
    }
    const Vec3 reached = avatar.Position();
    if (!player._bNeedTestNextBlock && glm::distance(reached, target) < kArrivalDistance) {
        // The flag limits the notice to once a leg; OnNextPathActive clears it for the next one.
        player._bNeedTestNextBlock = true;
        Screens().Touch().OnThinkControlPad();
    }
    if (const Cell to = CellAt(reached); to != CellAt(start)) {
        CrossBlocks(player, CellAt(start), to);
        const GameMapBlock* entered = BlockAt(to);
        if (!entered) Log::Info("nowB==null!");
        // An unsafe block leaves the earlier safe point in place.
        if (entered && IsSafe(*entered)) player._preSafeBlockIdx = to;
    }
    // Tested after CrossBlocks, so a fight that starts on entering a block ends the walk in the
    // same step. Moving the target to the present position makes IsMoving report false.
    if (player.IsFightingStatus()) {
        player._moveStepTragetPoint = reached;
        player._arrNextPathsList.clear();
    } else if (arrives) {
        player.OnNextPathActive();
    }
}

/// A path that may end on a closed block and never leads through the level's exit.
std::vector<Vec2> FindRoute(GameMap& map, Cell from, Cell to) {
    // The search reads the map's open flags, so they are changed for its duration and set back
    // before returning. If the exit is itself the target, it stays open.
    const bool wasOpen = map.IsBlockOpen(to.x, to.y);
    const Cell exit = map.GetEnterBlockIDX();
    map.SetBlockOpenFlag(to.x, to.y, true);
    if (exit != to) map.SetBlockOpenFlag(exit.x, exit.y, false);
    std::vector<Vec2> route = map.findPath(from, to);
    map.SetBlockOpenFlag(to.x, to.y, wasOpen);
    if (exit != to) map.SetBlockOpenFlag(exit.x, exit.y, true);
    return route;
}

void MarkRoute(GameMap& map, const std::vector<Vec2>& route) {
    // Starts at 1 because each effect joins an entry to the one before it; a route of one entry
    // gets only the target effect.
    for (size_t i = 1; i < route.size(); ++i) map.AddPathEffect(Centre(route[i - 1]), Centre(route[i]));
    if (!route.empty()) map.AddPathTargetEffect(Centre(route.back()));
}

// Passing null releases the area. Listed cells without a block are skipped.
void SetAreaOwner(const GameMapBlock& block, GameMapBlock* owner) {
    for (const Vec2& cell : block.GetEffectBlockList()) {
        if (GameMapBlock* member = BlockAt(cell)) member->SetFuncMainBlock(owner);
    }
}

/// Whether a walk may start; tells the player why not.
bool CheckCanWalk(Player& player) {
    // The checks run in order and the first that fails decides the message, so a player with
    // several obstacles sees one reason.
    ManagerScreen& manager = Screens().Manager();
    if (IsBattleRunning() && manager.IsWndShow(eUIBattleType)) {
        manager.ShowTips(GameTxt(eCDTFightingStatus), kRefusalColor, true);
        return false;
    }
    if (player.isAdventureTeamerAllDead()) {
        manager.ShowWnd(eUIAdventureResultType, eResultAllDead);
        return false;
    }
    // This refusal is silent, unlike the others.
    if (player.IsFightingStatus()) return false;
    // A full backpack prevents walking, not just picking things up.
    if (player.GetBackPackage()->GetEmptySlotAmount() == 0) {
        manager.ShowTips(GameTxt(eGTDExploreBackpackFull), kRefusalColor, true);
        return false;
    }
    return true;
}

Vec3 ArrivalPoint(Player& player, const GameMap& map) {
    const uint32_t x = player._playerdata->xCopymapBlockPosition;
    const uint32_t y = player._playerdata->yCopymapBlockPosition;
    // The initial value in either coordinate means no position is recorded yet, so the arrival
    // effect plays at the spawn point.
    if (x == Player::_COPYMAP_SCENE_INIT_XY_ || y == Player::_COPYMAP_SCENE_INIT_XY_) {
        player.PlayFX("FX/nextlevelenter");
        return map.GetPlayerSpawnPoint();
    }
    const Cell recorded(x, y);
    // A recorded block that is now a dead lock would trap the player, so the spawn point is used
    // instead.
    return map.IsBlockDeadLock(recorded.x, recorded.y) ? map.GetPlayerSpawnPoint() : Centre(recorded);
}

void CoolDown(float& seconds, float elapsed) {
    seconds = std::max(0.0f, seconds - elapsed);
}

}  // namespace

// The base class is processed even when movement is held back by a battle, a loading map or a dead
// team.
void Player::Process(float deltaTime) {
    IPlayer::Process(deltaTime);
    if (!IsBattleRunning() && Map() && Map()->IsLoadingFinish() && !isAdventureTeamerAllDead()) UpdateMove(deltaTime);
}

void Player::UpdateMove(float deltaTime) {
    Node* avatar = GetTransform();
    // A running cooldown stops both kinds of control; FixedUpdate counts it down.
    if (!avatar || !Map() || _bSingStatus || _fMoveCoolTime > 0) return;
    const float seconds = std::min(deltaTime, kMaxStepSeconds);
    // The addon is a fraction: 0.2 makes a step 1.2 times as long.
    const float stepLength = SceneBuilder::sMoveSpeed * seconds * (1 + GetAdventureMoveSpeedAddon());
    const Cell cell = CellAt(avatar->Position());
    // Written before the step, so the record is the block where the step began. ArrivalPoint reads
    // it when a map is entered.
    _playerdata->xCopymapBlockPosition = static_cast<uint32_t>(cell.x);
    _playerdata->yCopymapBlockPosition = static_cast<uint32_t>(cell.y);
    if (IsPadControl()) {
        SteerByPad(*this, *avatar, stepLength, seconds);
    } else {
        WalkPath(*this, *avatar, stepLength);
    }
}

void Player::FixedUpdate() {
    const float elapsed = Time::kFixedStep;
    CoolDown(_fCannotSetMoveTarget, elapsed);
    CoolDown(_fMoveCoolTime, elapsed);
    // The list is swapped for an empty one first, so events put back below don't disturb the loop.
    // With a fixed step of 0.02, a delay of 0.05 falls to 0.03, then 0.01, and is sent on the
    // third pass.
    for (Vec4 event : std::exchange(_listBlockDelayEvent, {})) {
        if (event.w <= elapsed) {
            Net()->Request_CopymapAction(this, true, FloatToUInt(event.x), 0, 0, 0, 0, 0, FloatToUInt(event.y),
                                         FloatToUInt(event.z));
        } else {
            event.w -= elapsed;
            _listBlockDelayEvent.push_back(event);
        }
    }
}

void Player::AddMapBlockDelayPostEvent(uint32_t uEvent, uint32_t xBlock, uint32_t yBlock, float fTime) {
    // The event and block indices travel as floats beside the delay, which keeps whole numbers
    // exact only up to 16777216.
    _listBlockDelayEvent.emplace_back(uEvent, xBlock, yBlock, fTime);
}

void Player::SetMoveTarget(Vec3 pos, bool bActiveNext, float fCoolTime) {
    if (_fCannotSetMoveTarget > 0) return;
    // Set before the remaining checks, so a refused tap also blocks further taps for this time.
    _fCannotSetMoveTarget = fCoolTime;
    Node* avatar = GetTransform();
    GameMap* map = Map();
    if (!avatar || !map || !CheckCanWalk(*this)) return;
    // Only the queued legs are dropped. If a check below returns early, the leg under way is still
    // walked to its end.
    _arrNextPathsList.clear();
    map->ClearAllPathEffect();

    const Cell from = CellAt(avatar->Position());
    const Cell to = CellAt(pos);
    if (from == to || !IGameMap::IsInsideGrid(from.x, from.y)) return;
    GameMapBlock* target = BlockAt(to);
    // A block that cannot be walked on is still a valid target if it has a function, since it is
    // used from beside it.
    if (!target || (!target->IsWalkEanble() && target->_funcType == eBFTNone)) return;

    // The target's danger area is released for the search and given back right after it, so both
    // calls must stay around FindRoute.
    if (target->IsMNBlock()) target->ResetDangerAreaList(nullptr);
    std::vector<Vec2> route = FindRoute(*map, from, to);
    if (target->IsMNBlock()) target->ResetDangerAreaList(target);
    // A route of 15 entries leaves the list empty, and OnNextPathActive then just goes idle.
    if (route.size() <= kMaxPathSteps) _arrNextPathsList = std::move(route);

    // `bActiveNext` decides only whether the route is drawn; the walk starts either way.
    if (bActiveNext) MarkRoute(*map, _arrNextPathsList);
    Face(*avatar, _moveStepTragetPoint);
    OnNextPathActive();
}

// Only answers whether a route exists: it starts no walk or cooldown and ignores kMaxPathSteps, so
// SetMoveTarget may still refuse a point accepted here.
bool Player::TryMoveTarget(Vec3 pos) {
    if (!GetTransform() || !Map()) return false;
    const Cell from = CellAt(GetPosition());
    const Cell to = CellAt(pos);
    if (!IGameMap::IsInsideGrid(from.x, from.y)) return false;
    if (from == to) return true;
    GameMapBlock* target = BlockAt(to);
    if (!target) return false;

    // The area is freed before the search and must be claimed again after it, whether or not a
    // route is found.
    if (target->IsMNBlock()) SetAreaOwner(*target, nullptr);
    const bool reachable = !FindRoute(*Map(), from, to).empty();
    if (target->IsMNBlock()) SetAreaOwner(*target, target);
    return reachable;
}

// Starts the leg to the first queued block. SetMoveTarget calls it for the first leg and WalkPath
// for each one after that.
void Player::OnNextPathActive() {
    Node* avatar = GetTransform();
    if (!avatar || _arrNextPathsList.empty()) {
        PlayAnim(eMolinAnimIdle);
        return;
    }
    const Cell next = _arrNextPathsList.front();
    Face(*avatar, Centre(next));
    // A closed target, such as a chest, is used from the block beside it.
    if (GameMapBlock* block = BlockAt(next); _arrNextPathsList.size() == 1 && block && !block->IsOpen()) {
        // The walk is ended before the block is entered, so that anything OnEnter starts is not
        // wiped out by the stop.
        StopMove();
        block->OnEnter(this, false);
        return;
    }
    _moveStepStartPoint = avatar->Position();
    _moveStepTragetPoint = Centre(next);
    // The entry leaves the queue when its leg starts, so an empty queue during a walk means the
    // last leg, which WalkPath relies on to stop on the target.
    _arrNextPathsList.erase(_arrNextPathsList.begin());
    _bNeedTestNextBlock = false;
    PlayAnim(eMolinAnimRun);
}

void Player::StopMove() {
    _arrNextPathsList.clear();
    // With the target at the present position there is no distance left, so WalkPath stands still.
    _moveStepTragetPoint = GetPosition();
    PlayAnim(eMolinAnimIdle);
}

void Player::ForceStopMove() {
    // Passes the present cooldown back in, which leaves it unchanged.
    ForceStopMove2(_fMoveCoolTime, true);
}

void Player::ForceStopMove2(float fCoolTime, bool bResetPad) {
    StopMove();
    // Replaces the cooldown, so a shorter time cuts a longer one short.
    _fMoveCoolTime = fCoolTime;
    if (bResetPad) Screens().Touch().ResetControlPad();
}

bool Player::IsMoving() {
    if (IsPadControl()) return _bLastAnimRuning;
    const Vec3 rest = _moveStepTragetPoint - GetPosition();
    // Compares squared lengths: 1e-10 stands for a distance of 1e-5, which absorbs rounding.
    return glm::dot(rest, rest) >= 1e-10f;
}

void Player::MovetoLastSafePoint() {
    if (!App()->IsInAdventure()) return;
    // The walk target moves along with the avatar; otherwise tap control would walk it back
    // towards the old one.
    _moveStepTragetPoint = Centre(_preSafeBlockIdx);
    SetPosition(_moveStepTragetPoint);
    PlayAnim(eMolinAnimIdle);
}

uint32_t Player::GetPreSafeBlockX() const {
    return FloatToUInt(_preSafeBlockIdx.x);
}

uint32_t Player::GetPreSafeBlockY() const {
    return FloatToUInt(_preSafeBlockIdx.y);
}

// Jumps without crossing blocks: the landing block gets OnReachBlock, but no OnLeave or OnEnter is
// called here. It also becomes the safe point.
void Player::TransportTo(Vec3 pos) {
    GameMap* map = Map();
    if (!map) return;
    const Cell cell = CellAt(pos);
    SetPosition(pos);
    _arrNextPathsList.clear();
    map->ClearAllPathEffect();
    map->OnReachBlock(cell.x, cell.y);
    _moveStepTragetPoint = pos;
    _preSafeBlockIdx = cell;
    if (!isAdventureTeamerAllDead()) PlayAnim(eMolinAnimIdle);
    SaveAdventureTeamHP(true);
}

void Player::TransportNearEnter() {
    // Plays only the effect and the sound; the avatar is not moved here.
    if (!App()->IsInAdventure() || !GetTransform()) return;
    PlayFX("FX/TransportNear");
    Audio()->Play(AudioEffect, "chuansong");
}

void Player::EnterGamemap() {
    GameMap* map = Map();
    if (!map) return;
    SetAdventureTeamHP();
    RebuildAvatar(*this);
    // Legs left from another map would point at the wrong blocks.
    _arrNextPathsList.clear();

    // Start and target are the same point, so the avatar arrives standing still.
    _moveStepStartPoint = _moveStepTragetPoint = ArrivalPoint(*this, *map);
    SetPosition(_moveStepStartPoint);
    const Cell cell = CellAt(_moveStepStartPoint);
    _preSafeBlockIdx = cell;
    PlayAnim(eMolinAnimIdle);
    map->OnReachBlock(cell.x, cell.y);

    // A dead team gets the result window and is not offered the rune choice. The death animation
    // replaces the idle one started above.
    if (isAdventureTeamerAllDead()) {
        PlayAnim(eMolinAnimDeath);
        Screens().Manager().ShowWnd(eUIAdventureResultType, eResultAllDead);
    } else if (map->GetCopymapInfo()->arrCurrentCopymapRuneSelect[0] != 0) {
        ShowRuneChoice(*this);
    }
    if (Node* model = _objModel.Get()) model->SetActive(App()->IsInAdventure());
}

void Player::LeaveGamemap() {
    // Clears the safe point with the same initial value that ArrivalPoint treats as no position.
    _preSafeBlockIdx = Vec2(_COPYMAP_SCENE_INIT_XY_);
}

void Player::PlayFX(const std::string& fx) {
    Node* avatar = GetTransform();
    const Template* effect = avatar ? LoadTemplate(fx) : nullptr;
    // The effect is a child of the avatar at its origin, so it follows the avatar. A missing
    // avatar or template means no effect.
    if (effect) Instantiate(effect, avatar)->SetLocalPosition(Vec3(0));
}

}  // namespace tarnvale
