// Plays the tutorial as an obedient newcomer does.
#include "core/app/GameApplication.h"
#include "engine/controls/Canvas.h"
#include "engine/world/Camera.h"
#include "map/IGameMap.h"
#include "model/Player.h"
#include "pilot/Commands.h"
#include "ui/framework/guiManager.h"
#include "ui/framework/tutorial/BlockCollideDestory.h"
#include "ui/framework/tutorial/GuideHighlightmask.h"
#include "ui/framework/tutorial/guiHelp.h"

namespace tarnvale {

namespace {

const std::string kFrame = "HELP/MASK/FRAME";
const std::string kTalk = "HELP/FullTalk/Talk";
const std::string kTalkHand = kTalk + "/Image (hand)";
const std::string kFightResult = "Window(BattleResult)";
const std::string kControlChoice = "Window(Nolve)/Image (selectmovetype)";
/// Seconds that a newcomer takes to read a step, and the longest that a fight may keep the next one waiting.
constexpr float kReadingTime = 0.7f;
constexpr float kLongestFight = 150;
constexpr int kMostTaps = 200;

const guiHelp& Tutorial() {
    return *Gui()->GetHelpWnd();
}

bool IsStepShowing(const Pilot& pilot) {
    return pilot.FindShowing(kFrame) || pilot.FindShowing(kTalkHand);
}

/// The nearest arrow on the dungeon's floor, which was laid first.
const Node* NextArrow() {
    const auto arrows = IGameMap::SceneRoot()->GetComponentsInChildren<BlockCollideDestory>();
    return arrows.empty() || !arrows.front()->IsRunning() ? nullptr : arrows.front()->GetNode();
}

/// After the chest of remains no arrow points on: a newcomer follows the road down towards the exit.
bool WalksOnUnguided() {
    return Tutorial().IsAt(eHMEFirstAdventure, eHelpCampaignLv1NextLevelTip) && LocalPlayer() && App()->GetGameMap() &&
           !LocalPlayer()->IsMoving();
}

void WalkDownTheRoad(Pilot& pilot) {
    constexpr int32_t kStride = 2;
    const Vec2 here = IGameMap::GetBlockIndex(LocalPlayer()->GetPosition());
    TapPoint(pilot, Camera::Main()->WorldToScreenPoint(IGameMap::GetBlockPosition(here - Vec2(0, kStride))));
    pilot.RunUntil([] { return !LocalPlayer()->IsMoving(); }, Pilot::kShortWait);
}

/// A step that should point at a control must find it, and on screen.
void CheckFocus(Pilot& pilot) {
    const auto* mask = Tutorial().GetNode()->Require<GuideHighlightmask>("MASK");
    const std::string& path = mask->GetFocusPath(Tutorial().GetCurrentHelpEvent(), Tutorial().GetCurrentStep());
    if (path.empty()) return;
    const auto shows = [mask] { return mask->focus && mask->focus->IsActiveInHierarchy(); };
    if (!pilot.FindShowing(kFrame) || !pilot.RunUntil(shows, Pilot::kShortWait))
        throw CommandFailure("the tutorial cannot point at \"{0}\"", path);
}

void TapStep(Pilot& pilot) {
    CheckFocus(pilot);
    Tap(pilot, pilot.FindShowing(kFrame) ? kFrame : kTalk);
}

/// Closes fight results, chooses to move by tapping, and walks along arrows until a step shows.
void ReachStep(Pilot& pilot) {
    for (int taps = 0; taps < kMostTaps; ++taps) {
        const auto canAct = [&] {
            return IsStepShowing(pilot) || pilot.FindShowing(kFightResult) || NextArrow() || WalksOnUnguided();
        };
        if (!pilot.RunUntil(canAct, kLongestFight)) break;
        pilot.Run(kReadingTime);
        if (IsStepShowing(pilot)) return;
        if (pilot.FindShowing(kFightResult)) {
            TapPoint(pilot, Vec2(ScreenSize().x / 2, ScreenSize().y / 20));
        } else if (pilot.FindShowing(kControlChoice)) {
            Tap(pilot, kControlChoice + "/Button (0)");
            Tap(pilot, kControlChoice + "/Button (select)");
        } else if (const Node* arrow = NextArrow(); arrow && Camera::Main()) {
            TapPoint(pilot, Camera::Main()->WorldToScreenPoint(arrow->Position()));
        } else if (WalksOnUnguided() && Camera::Main()) {
            WalkDownTheRoad(pilot);
        }
    }
    throw CommandFailure("the tutorial stalls before event {0}, step {1}", int32_t{Tutorial().GetCurrentHelpEvent()},
                         Tutorial().GetCurrentStep());
}

Json Follow(Pilot& pilot, const Arguments& arguments) {
    const auto number = [&](size_t i) { return FloatToUInt(NumberArgument(arguments[i])); };
    const auto event = arguments.empty() ? eHelpMainEventUnknow : static_cast<_eHelpMainEvent>(number(0));
    if (event >= eHMEMax) throw CommandFailure("there is no event {0}", arguments[0]);
    Json tapped = Json::Array{};
    for (int taps = 0; taps < kMostTaps; ++taps) {
        ReachStep(pilot);
        if (arguments.size() == 2 && Tutorial().IsAt(event, number(1))) return Json().Set("steps", std::move(tapped));
        const bool last = arguments.empty() || Tutorial().IsAt(event, _arrEventSteps[event] - 1);
        tapped.Append(Format("{0}.{1}", int32_t{Tutorial().GetCurrentHelpEvent()}, Tutorial().GetCurrentStep()));
        TapStep(pilot);
        if (last && arguments.size() < 2) return Json().Set("steps", std::move(tapped));
    }
    throw CommandFailure("the tutorial goes round in circles");
}

constexpr Command kCommands[] = {{"follow", 0, 2, Follow}};

}  // namespace

std::span<const Command> TutorialCommands() {
    return kCommands;
}

}  // namespace tarnvale
