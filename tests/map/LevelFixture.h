#pragma once

#include "map/GameMap.h"
#include "map/GameMapBlock.h"
#include "support/GameFixture.h"

namespace tarnvale {

/// Loads the sample game before the client starts.
struct SampleGame {
    SampleGame();
};

/// A player with five heroes on a dungeon level, which a test writes out as a layout, and no server but the test.
class LevelFixture : private SampleGame, public GameFixture, public TouchScreen {
protected:
    using Lines = std::vector<std::string>;
    /// One of the first level's monster teams.
    static constexpr uint32_t kPack = 21011;

    LevelFixture();
    /// A whole client that starts later in this process must load the tables itself.
    static void TearDownTestSuite();

    /// Gives the block a word in `run`.
    void Track(_eBFuncType func, int32_t x, int32_t y, uint32_t extension = 0, bool used = false);
    /// Has the client enter `run`, and returns when loading has ended one way or the other.
    void EnterRun();
    /// The same with these rows, which lack the layout's first column, in place of the run's layout.
    void EnterLevel(const Lines& rows);

    /// Taps a block and lets the avatar arrive.
    void WalkTo(int32_t x, int32_t y, float seconds = 2);
    /// The blocks reported as used since the last call, as "x,y".
    Lines Reported();

    static GameMap& Map() { return *App()->GetGameMap(); }
    static GameMapBlock& Block(int32_t x, int32_t y) { return *Map().GetGameMapBlock(x, y); }
    static Vec2 Where() { return IGameMap::GetBlockIndex(LocalPlayer()->GetPosition()); }

    Vec2 GetLastJoyStickDirection() override { return pad; }
    void ResetControlPad() override { pad = Vec2(0); }

    _stCopymapInfo run;
    Vec2 pad{0};

private:
    void SendRun();
    void FinishLoading();
};

}  // namespace tarnvale
