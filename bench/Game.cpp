// The whole client, as the pilot runs it. Times are those of the client's own thread unless a counter says otherwise.
#include <benchmark/benchmark.h>

#include <ctime>

#include "battle/GameBattle.h"
#include "core/app/GameApplication.h"
#include "core/kernel/GameKernel.h"
#include "data/DataManager.h"
#include "data/tables/ItemDataConfig.h"
#include "data/tables/MolinDataConfig.h"
#include "engine/base/Strings.h"
#include "engine/host/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "model/Molin.h"
#include "model/Player.h"
#include "net/session/Network.h"
#include "net/transport/MessageCenter.h"
#include "net/wire/Messages.h"
#include "pilot/Commands.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {
namespace {

// Samples that each frame benchmark collects. After sorting, own_ms_median reads index 125 and
// own_ms_p99 index 247, from 250 * 99 / 100.
constexpr int kFrames = 250;
/// Five minutes; a fight that lasts longer has stalled.
constexpr int kLongestFightFrames = 15000;

// CPU time used by the calling thread alone, so sleeping, waiting for the driver and work on other
// threads do not count. Only the difference between two calls on the same thread means anything.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A pilot for benchmarks: a command that fails throws instead of answering, so a client stuck on
// the wrong window is not timed by mistake.
struct Session : Pilot {
    // The comma operator sets the log threshold before the base class is constructed, so it
    // already holds while the client starts.
    Session() : Pilot((Log::SetPrintThreshold(LogType::Error), PilotOptions{.veteran = true})) {}

    // Execute reports failure as an "error" entry in its answer; the whole answer becomes the text
    // of the exception.
    Json Do(const std::string& command) {
        const Json answer = Execute(command);
        if (answer.Has("error")) throw std::runtime_error(answer.Dump());
        return answer;
    }

    // Needs the world map within reach, which is why the loops below bring the navigation frame
    // back before they call this again. The closing wait returns once the first skill card exists,
    // so the battle window is up by then.
    void StartFight() {
        Do(R"x(tap "Window(World)/Image(Context)/Image (World)/Compmap (9)")x");
        Do(R"x(tap "Window(SelectTeam)/Image(Context)/Image (Info)/Button(Go)")x");
        Do(R"x(wait "Window(Battle)/Battle/SkillCards/SkillCard (1)")x");
    }

    /// Gives the client's own record 500 heroes and a full bag, and shows the hero list.
    void ShowCrowd() {
        Player& player = *LocalPlayer();
        // A copy, because the loop appends to the list it draws from. The modulo below cycles
        // through the original heroes only, and needs at least one of them.
        const auto known = player._listMolin;
        for (uint32_t i = 0; player._listMolin.size() < 500; ++i) {
            const auto info = _stMolinInfo::NewInfo();
            info->id = 10000 + i;
            info->idMolin = known[i % known.size()]->GetInfo()->idMolin;
            // Steps run from 1 to 9. Levels run from 1 to 40 and, as 7 and 40 share no factor, 40
            // heroes in a row get 40 different levels: i = 6 gives 42 % 40 + 1 = 3.
            info->ucBornStep = info->ucStepLev = 1 + i % 9;
            info->usLevel = 1 + i * 7 % 40;
            player._listMolin.emplace_back(std::make_shared<Molin>(&player))->Create(info);
        }
        // The amount is tested only between passes over the item table, so the bag can end up with
        // more than 500 items.
        while (player.GetBackPackage()->GetItemAmount() < 500) {
            for (const ItemData& item : Tables()->GetItemConfig()->_listData) {
                if (item.isEquipment()) player.GetBackPackage()->AddItem(item._id, 1, true);
            }
        }
        Do(R"x(tap "Window(NavFrame)/Image(Context)/Image (Bottom)/Image (Menu)/Button (1)")x");
    }
};

/// The client draws from its start, and some work is done while a scene loads only when it does. With "rasterise:0"
/// Mesa's driver discards the drawing, which leaves logic and submission.
void StartDrawing(const benchmark::State& state, Session& session) {
    // Must come before Drawing(), since Mesa reads its environment when the driver starts. The
    // last argument overwrites the value that an earlier benchmark in this process has set.
    setenv("GALLIUM_NOOP", state.range(0) ? "0" : "1", 1);
    session.Drawing();
}

/// Runs and draws frames; `StartDrawing` must have been called.
void MeasureFrames(
    benchmark::State& state, Session& session, const std::function<void()>& act = [] {}) {
    Renderer& renderer = session.Drawing();
    // Ten frames go unmeasured, so that work done only on the first draws stays out of the
    // samples.
    for (int warmUp = 0; warmUp < 10; ++warmUp) session.Step(), renderer.Draw();
    std::vector<double> own;
    int drawCalls = 0;
    for (auto _ : state) {
        // Runs before the clock is read, so the cost of posting input is not part of the frame's
        // own time.
        act();
        const double start = ThreadMilliseconds();
        Scene::Current().Advance();
        renderer.Draw();
        own.push_back(ThreadMilliseconds() - start);
        // Comes after the sample is taken: waiting for the drawing to complete counts towards fps
        // but not towards own_ms.
        renderer.Finish();
        drawCalls = std::max(drawCalls, renderer.DrawCalls());
    }
    std::ranges::sort(own);
    state.counters["own_ms_median"] = own[own.size() / 2];
    state.counters["own_ms_p99"] = own[own.size() * 99 / 100];
    // A rate is divided by the elapsed time, which is wall time here because BothWays asks for
    // UseRealTime: 250 frames in 5 seconds read as 50.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(own.size()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = drawCalls;
}

void FightFrames(benchmark::State& state) {
    Session session;
    StartDrawing(state, session);
    session.Do("signin");
    session.StartFight();
    MeasureFrames(state, session);
}

void DungeonFrames(benchmark::State& state) {
    Session session;
    StartDrawing(state, session);
    session.Do("signin");
    // The team is marked before the request to enter, so that the dungeon is entered with these
    // heroes.
    for (const auto& hero : LocalPlayer()->GetAdventureList(1, 15, true)) hero->GetInfo()->setAdventureTeamer(true);
    Net()->Request_CopymapAction(LocalPlayer(), true, eCAEnter, eActivityTypeForbiddenLand);
    // The map appears some frames after the request, and loading goes on after that, so both
    // conditions have to hold before frames are measured.
    session.RunUntil([] { return App()->GetGameMap() && App()->IsLoadingFinish(); });
    session.Run(2);
    MeasureFrames(state, session);
}

void HeroListFrames(benchmark::State& state) {
    Session session;
    StartDrawing(state, session);
    session.Do("signin");
    session.ShowCrowd();
    // Puts the pointer in the middle of the screen, over the list, so that the wheel events below
    // have something to scroll. One comes before each sample, which keeps the list moving
    // throughout.
    Input::Post({InputEvent::Type::PointerMove, ScreenSize() / 2.0f});
    MeasureFrames(state, session, [] { Input::Post({InputEvent::Type::Wheel, {0, -0.2f}}); });
}

void ReplyWithACrowd(benchmark::State& state, eUIGameWndType window) {
    Session session;
    session.Do("signin");
    session.ShowCrowd();
    // ShowCrowd leaves the hero list open, so only the other windows have to be brought up in its
    // place.
    if (window != eUIHeroListType) {
        Gui()->HideWnd(eUINavFrame);
        Gui()->ShowWnd(window);
    }
    MSG_INFO_ACTION reply;
    reply.usAction = actionNexDayHour5;
    const Bytes body = reply.BuffFromServer().ToArray();
    for (auto _ : state) {
        // The reply goes straight into the message queue, without socket or cipher, so an
        // iteration costs the handling, the window's refresh and the rest of one frame.
        MessageCenter::Instance()->Enqueue({_MSG_ACTION, body});
        Scene::Current().Advance();
    }
}

/// Shows every window in turn over the home frame and draws it: the most draw calls that one of them needs.
void WindowDrawCalls(benchmark::State& state) {
    Session session;
    session.Do("signin");
    Renderer& renderer = session.Drawing();
    int most = 0;
    std::string worst;
    for (auto _ : state) {
        for (int type = 1; type < eWndMax; ++type) {
            if (!Gui()->GetWnd(static_cast<eUIGameWndType>(type))) continue;
            Gui()->HideAllWnd();
            // Each window starts from the same home frame, so its count does not include windows
            // opened earlier in the loop.
            Gui()->ShowWnd(eUINavFrame, 3);
            session.Do(Format("open {0}", type));
            renderer.Draw();
            renderer.Finish();
            if (renderer.DrawCalls() > most) {
                most = renderer.DrawCalls();
                worst = Gui()->GetWnd(static_cast<eUIGameWndType>(type))->GetNode()->Name();
            }
        }
    }
    state.counters["most_draw_calls"] = most;
    state.SetLabel(worst);
}

/// Whole fights, start to knock-out, as fast as the client's own thread runs them.
void FightWithoutADisplay(benchmark::State& state) {
    Session session;
    session.Do("signin");
    double fought = 0;
    for (auto _ : state) {
        // Walking through the menus to the fight, and later from the result back home, is kept off
        // the clock; only the fight's own frames are timed.
        state.PauseTiming();
        session.StartFight();
        state.ResumeTiming();
        for (int frame = 0; frame < kLongestFightFrames && App()->GetGameBattle()->IsBattle(); ++frame) {
            Scene::Current().Advance();
            fought += Time::kFixedStep;
        }
        state.PauseTiming();
        session.Do(R"x(wait "Window(BattleResult)")x");
        Gui()->HideAllWnd();
        Gui()->ShowWnd(eUINavFrame, 3);
        state.ResumeTiming();
    }
    state.counters["fight_seconds"] = fought / static_cast<double>(state.iterations());
    // Simulated seconds per second of timed CPU: 300 seconds fought in 3 seconds read as 100.
    state.counters["times_real_time"] = benchmark::Counter(fought, benchmark::Counter::kIsRate);
}

/// The simulated clock skips the logo's wait, so this is the work that start-up adds to it.
void StartToLogin(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        // The first start happens in Session's constructor and is not timed; each iteration
        // measures a restart.
        session.RestartClient();
        session.Do(R"x(wait "Window(Login)")x");
    }
}

void MemoryOverFightsAndReconnects(benchmark::State& state) {
    Session session;
    session.Do("signin");
    const auto round = [&] {
        for (int fight = 0; fight < 5; ++fight) {
            session.StartFight();
            session.Run(3);
            session.Drawing().Draw();
            // Losing on purpose keeps the campaign from running out of levels.
            for (const auto& hero : std::vector(LocalPlayer()->GetTeamList())) hero->LoseAllHp();
            session.Do(R"x(wait "Window(BattleResult)")x");
            Gui()->HideWnd(eUIBattleResultType);
            Gui()->HideAllWnd();
            Gui()->ShowWnd(eUINavFrame, 3);
        }
        session.Do("mirror");
        return *session.Do("stats")["memory_mb"].Real();
    };
    // One round of five fights runs before the timed loop, hence the count of rounds starts at 1.
    state.counters["mb_after_5"] = round();
    // Caches fill in the first rounds; after them the figure should stay put.
    int rounds = 1;
    for (auto _ : state) {
        const double megabytes = round();
        // The fifth round ends after 5 * 5 = 25 fights. The counter below is overwritten by each
        // round, so its last value is the one reported.
        if (++rounds == 5) state.counters["mb_after_25"] = megabytes;
        state.counters["mb_after_100"] = megabytes;
    }
}

void BothWays(benchmark::internal::Benchmark* frames) {
    frames->ArgName("rasterise")->Arg(0)->Arg(1)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FightFrames)->Apply(BothWays);
BENCHMARK(DungeonFrames)->Apply(BothWays);
BENCHMARK(HeroListFrames)->Apply(BothWays);
BENCHMARK_CAPTURE(ReplyWithACrowd, list, eUIHeroListType)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplyWithACrowd, awakening, eUIHeroAwakenType)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplyWithACrowd, reset, eUIHeroFireResetType)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplyWithACrowd, storage, eUIStoreType)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(FightWithoutADisplay)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowDrawCalls)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartToLogin)->Iterations(3)->Unit(benchmark::kMillisecond);
// The 19 iterations and the round before them make 20 rounds, or 100 fights. The name mb_after_100
// is right only for this count.
BENCHMARK(MemoryOverFightsAndReconnects)->Iterations(19)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnvale
