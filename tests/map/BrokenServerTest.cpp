// A server that sends frames the client cannot read, while the player walks a dungeon level.
#include <cmath>
#include <ctime>

#include "LevelFixture.h"
#include "engine/host/Http.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "net/transport/MessageCenter.h"
#include "support/ServerFrames.h"

namespace tarnvale {
namespace {

using Frames = std::vector<std::pair<eProtocalCommand, Bytes>>;

// One message of each command the server sends, every one cut short.
Frames CutShort() {
    Frames frames;
    for (const auto& message : ServerMessages()) frames.emplace_back(message->Command(), CutShort(*message));
    return frames;
}

// Draws off screen as the client would, so that what the frames left behind is laid out and painted too.
class BrokenServer : public LevelFixture {
protected:
    void Draw() {
        renderer.Draw();
        renderer.Finish();
    }

    /// Runs for a time, drawing every few steps.
    void RunDrawing(float seconds) {
        constexpr int kStepsPerFrame = 5;
        for (long step = 0, steps = std::lround(seconds / Time::kFixedStep); step < steps; ++step) {
            scene->Advance();
            if (step % kStepsPerFrame == 0) Draw();
        }
    }

    const Window window{Window::Kind::Offscreen, "test", 1280, 720};
    Renderer renderer;
};

TEST_F(BrokenServer, AStormOfBadFramesPassesInOneStepWhileTheWalkGoesOnAndTheLossReconnects) {
    EnterLevel({"6&1,2,2,2,2,2,2,2,2,2,2,2"});
    LocalPlayer()->SetMoveTarget(IGameMap::GetBlockPosition(Vec2(0, 11)));
    scene->Run(0.3f);
    ASSERT_TRUE(LocalPlayer()->IsMoving());

    const Frames kinds = CutShort();
    Frames storm;
    for (size_t i = 0; i < 2000; ++i) storm.push_back(kinds[i % kinds.size()]);
    storm.emplace_back(_MSG_ACTION, Action(actionSetWeekHeroId, 42).BuffFromServer().ToArray());
    server.SendAll(storm);
    server.HangUp();

    const Vec3 before = LocalPlayer()->GetPosition();
    const std::clock_t started = std::clock();
    scene->Advance();
    [[maybe_unused]] const std::clock_t took = std::clock() - started;
    EXPECT_EQ(MessageCenter::Instance()->Queued(), 0u);
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_LT(took * 1000 / CLOCKS_PER_SEC, 250) << "ms for the step";  // an optimised build takes about 70
#endif
    Log::Deliver();
    EXPECT_EQ(std::exchange(exceptions, {}).size(), 2000u);
    // Every trace differs from the one before it, so only the limit of the run holds the uploads back.
    EXPECT_EQ(Http::PendingCount(), 10u);
    EXPECT_EQ(Data().idWeekHero, 42u);
    EXPECT_NE(LocalPlayer()->GetPosition(), before);
    EXPECT_TRUE(screens.waiting);
    Draw();

    // The loss is the last thing queued, so the reconnect starts a second after the queue drained.
    RunDrawing(0.9f);
    EXPECT_FALSE(server.Accept());
    RunDrawing(0.2f);
    Greet();
    MSG_INFO_ROLELIST roles;
    roles._arrInfo = {std::make_shared<_stRoleSynch>()};
    Deliver(roles);
    EXPECT_EQ(server.Next<MSG_INFO_ROLE>().stRoleRegInfo.idRole, kRoleId);
    const Player* first = LocalPlayer();
    SendPlayerRecord();
    EXPECT_NE(LocalPlayer(), first);
    EXPECT_FALSE(screens.waiting);
    Draw();
}

}  // namespace
}  // namespace tarnvale
