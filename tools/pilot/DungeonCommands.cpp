// Commands for dungeon runs, whose blocks are no nodes of the interface.
#include <algorithm>

#include "core/app/GameApplication.h"
#include "data/tables/GameDataConfig.h"
#include "engine/controls/Canvas.h"
#include "engine/world/Camera.h"
#include "map/GameMap.h"
#include "map/MapBlockInfo.h"
#include "map/screens/RunRules.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "net/session/Network.h"
#include "pilot/Commands.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {

namespace {

using Block = glm::ivec2;

constexpr int kMostTaps = 150;
/// How many blocks ahead to tap: near enough to be on the screen and clear of its buttons.
constexpr size_t kStride = 2;
constexpr float kLongestFight = 200;

Player& Explorer() {
    if (!LocalPlayer() || !App()->GetGameMap()) throw CommandFailure("no dungeon level is loaded");
    return *LocalPlayer();
}

Block AvatarBlock() {
    return IGameMap::GetBlockIndex(Explorer().GetPosition());
}

void TapBeside(Pilot& pilot) {
    pilot.Run(1.5f);
    TapPoint(pilot, {ScreenSize().x / 2, 30});
    pilot.Run(0.5f);
}

void Fight(Pilot& pilot) {
    Tap(pilot, "Window(SelectTeam)/Image(Context)/Image (Info)/Button(Go)");
    pilot.Showing("Window(Battle)/Battle/Controls", Pilot::kLongWait);
    if (const std::string manual = "Window(Battle)/Battle/Controls/Button (notauto)"; pilot.FindShowing(manual))
        Tap(pilot, manual);
    pilot.RunUntil([] { return !Gui()->IsWndShow(eUIBattleType) || Gui()->IsWndShow(eUIBattleResultType); },
                   kLongestFight);
}

/// Answers what a walk brings up by itself; false when nothing has come up.
bool AnswerInterruption(Pilot& pilot) {
    const std::string ok = "Window(Common)/CommonTip/Image(Context)/Image(Tips)/Grid (Buttons)/Button (Ok)";
    const std::string card = "Window(Common)/RemiansChest/Image(Context)/Image (op)/Image (0)";
    if (pilot.FindShowing("Window(Common)/CommonReward")) {
        TapBeside(pilot);
    } else if (pilot.FindShowing(card)) {
        Tap(pilot, card);
        Tap(pilot, card + "/Button (select)");
    } else if (pilot.FindShowing(ok)) {
        Tap(pilot, ok);
    } else if (Gui()->IsWndShow(eUIBattleResultType) || Gui()->IsWndShow(eUICommonType)) {
        TapBeside(pilot);
    } else if (Gui()->IsWndShow(eUISelectTeamType)) {
        Fight(pilot);
    } else {
        return false;
    }
    pilot.Run(1);
    return true;
}

/// The way to a block, which may itself be closed, through the areas that monsters guard if need be.
std::vector<Vec2> RouteTo(Block goal) {
    const GameMap& map = *App()->GetGameMap();
    BlockGrid<MyPathNode> grid = map._arrBlockOpenFlag;
    for (const MapBlockInfo* block : map.GetMapBlocks()) {
        if (block->IsWalkEanble()) grid[block->_xBlock][block->_yBlock].IsWall = false;
    }
    grid[goal.x][goal.y].IsWall = false;
    std::vector<Vec2> route = FindPath(grid, AvatarBlock(), goal);
    std::erase(route, Vec2(AvatarBlock()));
    if (route.empty()) throw CommandFailure("no way leads to block {0}, {1}", goal.x, goal.y);
    return route;
}

Json Walk(Pilot& pilot, const Arguments& arguments) {
    const Block goal(FloatToInt(NumberArgument(arguments[0])), FloatToInt(NumberArgument(arguments[1])));
    if (!IGameMap::IsInsideGrid(goal.x, goal.y)) throw CommandFailure("that block is off the grid");
    bool used = false;
    for (int tap = 0; tap < kMostTaps; ++tap) {
        if (AnswerInterruption(pilot)) continue;
        const bool asked = Gui()->IsWndShow(eUIMapBlockEventType) || Gui()->IsWndShow(eUIAdventureResultType);
        if (used || asked || AvatarBlock() == goal) return Json().Set("x", AvatarBlock().x).Set("y", AvatarBlock().y);

        const std::vector<Vec2> route = RouteTo(goal);
        const Block first = route.front();
        const bool open = App()->GetGameMap()->IsBlockOpen(first.x, first.y);
        const Vec2 next = route[open ? std::min(kStride, route.size()) - 1 : 0];
        used = route.size() == 1;
        TapPoint(pilot, Camera::Main()->WorldToScreenPoint(IGameMap::GetBlockPosition(next)));
        pilot.RunUntil([] { return !Explorer().IsMoving(); }, Pilot::kShortWait);
        // What a block gives comes a moment after it is used, and a gathering takes its time.
        pilot.Run(Block(next) == goal ? 2.5f : 0.3f);
    }
    throw CommandFailure("the walk is stuck at block {0}, {1}", AvatarBlock().x, AvatarBlock().y);
}

Json Wound(Pilot& pilot, const Arguments& arguments) {
    Player& player = Explorer();
    std::vector<Molin*> heroes = RunHeroes(player);
    std::ranges::stable_partition(heroes, [&](const Molin* hero) { return player.GetTeamMember(hero->GetId()); });
    if (arguments.size() > 1) heroes.resize(std::min<size_t>(heroes.size(), FloatToUInt(NumberArgument(arguments[1]))));
    const float share = NumberArgument(arguments[0]);
    for (Molin* hero : heroes) {
        hero->SetHpPercent(share);
        // As the game keeps it: the share of whole hit points that the report carries.
        hero->GetInfo()->uHPMillionPercent = FloatToUInt(hero->GetHpPercent() * GameDataConfig::_fHPMillionPercent);
    }
    Net()->Request_CopymapAction(&player, true, eCAMove);
    pilot.Step();
    return {};
}

constexpr Command kCommands[] = {{"walk", 2, 2, Walk}, {"wound", 1, 2, Wound}};

}  // namespace

std::span<const Command> DungeonCommands() {
    return kCommands;
}

}  // namespace tarnvale
