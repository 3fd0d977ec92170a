// The monkey: seeded random taps, to find what no journey thought of.
#include <map>

#include "core/app/GameApplication.h"
#include "engine/base/Strings.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/Controls.h"
#include "engine/host/Device.h"
#include "engine/render/Renderer.h"
#include "pilot/Commands.h"
#include "sandbox/Sandbox.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {

namespace {

constexpr float kLongestPause = 0.3f;
/// Half of these go to the least used control, so that every control of a screen has been tried several times by then.
constexpr int kMostTapsOnOneScreen = 600;

std::string ShowingWindows() {
    std::vector<std::string> types;
    for (int type = 0; type < eWndMax; ++type) {
        if (Gui()->IsWndShow(eUIGameWndType(type))) types.push_back(ToText(type));
    }
    return Join(types, " ");
}

class Monkey {
public:
    explicit Monkey(Pilot& pilot) : _pilot(pilot) {}

    Json Play(int taps, int tapsPerCut, int tapsPerFrame) {
        while (_taps < taps) {
            TapOnce();
            if (tapsPerFrame > 0 && _taps % tapsPerFrame == 0) Draw();
            RequireWayOut();
            if (tapsPerCut > 0 && _pilot.Dice().Range(0, tapsPerCut) == 0) Cut();
            if (Device::IsQuitRequested()) Restart();
        }
        EndInGame();
        return Json().Set("taps", _taps).Set("controls", _uses.size()).Set("cuts", _cuts).Set("restarts", _restarts);
    }

private:
    struct Aim {
        const Node* control;
        Vec2 point;
    };

    /// Any control that can be tapped now; `curious`, one of those that were tapped least. Each is tried at one random
    /// spot only, since hit tests on covered controls would otherwise take most of a run's time.
    std::optional<Aim> Choose(bool curious) {
        Random& dice = _pilot.Dice();
        std::multimap<std::pair<int, float>, const Node*> order;
        for (const Node* node : ActiveNodes(_pilot.Interface())) {
            if (std::ranges::any_of(node->GetComponents<PressTarget>(), &PressTarget::AcceptsClick))
                order.emplace(std::pair(curious ? UsesOf(node) : 0, dice.RangeF(0, 1)), node);
        }
        const Canvas* canvas = Canvas::Current();
        const Vec2 spot{dice.RangeF(0, 1), dice.RangeF(0, 1)};
        for (const auto& [rank, node] : order) {
            const Rect area = node->WorldRect().Intersection(canvas->SurroundingsOf(node).clip);
            const Vec2 point = glm::mix(area.min, area.max, spot);
            if (!area.IsEmpty() && canvas->PressTargetAt(point) == node) return Aim{node, point};
        }
        return std::nullopt;
    }

    int UsesOf(const Node* node) const {
        const auto found = _uses.find(node->Path(_pilot.Interface()));
        return found == _uses.end() ? 0 : found->second;
    }

    void TapOnce() {
        const bool curious = _pilot.Dice().Range(0, 2) == 0;
        std::optional<Aim> aim;
        if (!_pilot.RunUntil([&] { return (aim = Choose(curious)).has_value(); }))
            throw CommandFailure("nothing can be tapped after {0} taps, in windows {1}", _taps, ShowingWindows());
        const std::string path = aim->control->Path(_pilot.Interface());
        const size_t exceptions = _pilot.Exceptions().size();
        ++_taps;
        ++_uses[path];
        TapPoint(_pilot, aim->point);
        _pilot.Run(_pilot.Dice().RangeF(0, kLongestPause));
        _pilot.onScreenChanged.Fire();
        if (_pilot.Exceptions().size() > exceptions) Log::Error("that was after tap {0}, on \"{1}\"", _taps, path);
    }

    /// Lays out and draws everything showing, as a screenshot does, so that what the taps led to reaches the text
    /// layout and the painter too.
    void Draw() {
        const size_t exceptions = _pilot.Exceptions().size();
        Renderer& renderer = _pilot.Drawing();
        renderer.Draw();
        renderer.Finish();
        Log::Deliver();
        if (_pilot.Exceptions().size() > exceptions) Log::Error("that was in the frame drawn after tap {0}", _taps);
    }

    void RequireWayOut() {
        if (const std::string windows = ShowingWindows(); std::exchange(_windows, windows) != windows) _arrival = _taps;
        if (_taps - _arrival > kMostTapsOnOneScreen)
            throw CommandFailure("no way out of windows {0} since tap {1}", _windows, _arrival);
    }

    /// A paused game hears nothing from the server, so the monkey taps on until it runs again.
    void Unpause() {
        _pilot.Run(Pilot::kShortWait);
        for (int taps = 0; App()->isPauseGame(); ++taps) {
            if (taps == kMostTapsOnOneScreen) throw CommandFailure("the game stays paused in {0}", ShowingWindows());
            TapOnce();
            _pilot.Run(Pilot::kShortWait);
        }
    }

    /// The last tap may have left it in any corner of the sign-in panels, from where `signin` does not know the way.
    void EndInGame() {
        Unpause();
        if (LocalPlayer() && !Device::IsQuitRequested()) return;
        Restart();
        const Json answer = _pilot.Execute("signin");
        if (answer.Has("error")) throw CommandFailure("{0}", answer["error"].Text());
    }

    void Cut() {
        ++_cuts;
        _pilot.Server().DropConnections();
    }

    void Restart() {
        ++_restarts;
        Device::RequestQuit(false);
        _pilot.RestartClient();
    }

    Pilot& _pilot;
    /// How often each control was tapped, by path.
    std::map<std::string, int> _uses;
    /// The windows showing, and the tap that led to them.
    std::string _windows;
    int _arrival = 0;
    int _taps = 0;
    int _cuts = 0;
    int _restarts = 0;
};

Json PlayMonkey(Pilot& pilot, const Arguments& arguments) {
    const auto count = [&](size_t index) {
        return arguments.size() > index ? FloatToInt(NumberArgument(arguments[index])) : 0;
    };
    return Monkey(pilot).Play(count(0), count(1), count(2));
}

constexpr Command kCommands[] = {{"monkey", 1, 3, PlayMonkey}};

}  // namespace

std::span<const Command> MonkeyCommands() {
    return kCommands;
}

}  // namespace tarnvale
