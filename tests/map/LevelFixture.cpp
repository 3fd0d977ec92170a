/*
 * Puts a client with sample tables and a team of heroes on a dungeon level, with the test in the
 * server's place. Block words gather in `run`, SendRun delivers a copy of it as the answer to
 * entering, and the scene is then stepped until the map has loaded or given up. EnterLevel breaks
 * into that loading to build the test's own rows instead of a layout from the assets. What the
 * client sends back is read from the queue by Reported.
 */
#include "LevelFixture.h"

#include <algorithm>

#include "battle/BattleComponents.h"
#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "engine/world/WorldElements.h"
#include "map/MapProps.h"
#include "support/Tables.h"

namespace tarnvale {

SampleGame::SampleGame() {
    RegisterWorldElements();
    RegisterBattleComponents();
    RegisterMapComponents();
    LoadSampleTables();
}

LevelFixture::LevelFixture() {
    for (uint32_t id = 1; id <= kTeamSlots; ++id) {
        auto hero = record.listMolin.emplace_back(_stMolinInfo::NewInfo());
        hero->id = id;
        hero->idMolin = static_cast<uint16_t>(1000 + id);
        hero->usLevel = 20;
        hero->ucBornStep = hero->ucStepLev = 2;
        hero->setAdventureTeamer(true);
        // Hero ids count from 1 and team positions from 0, so hero 1 takes position 0.
        record.SetTeamSetting(eActivityTypeAbyssLand, id - 1, id, 0);
    }
    run.ucActivity = eActivityTypeAbyssLand;
    run.uLevel = 1;
    run.arrCopymapSceneId.fill(1);
    EnterGame();
    App()->SetMoveOperatorType(0, false);
}

void LevelFixture::TearDownTestSuite() {
    DataManager::ReleaseInstance();
}

// Takes the first word that is still zero, so blocks fill the record in the order of the calls. A
// used trap, function 36, at (0,3) becomes 0x01240003: used, function, x and y, one byte each.
// Monsters carry their team in the upper half of the extension word. Call it before entering, or
// the client does not get the word.
void LevelFixture::Track(_eBFuncType func, int32_t x, int32_t y, uint32_t extension, bool used) {
    const auto index = std::ranges::find(run.arrCopymapBlockData, 0u) - run.arrCopymapBlockData.begin();
    run.arrCopymapBlockData[index] = static_cast<uint32_t>(used << 24 | func << 16 | x << 8 | y);
    run.arrCopymapExtendData[index][0] = IsMonsterFunc(func) ? extension << 16 : extension;
}

void LevelFixture::SendRun() {
    MSG_INFO_ACTION reply = Action(actionCopymapEnter, 0, {0, 1, 1});
    reply.stCopymapInfo = std::make_shared<_stCopymapInfo>(run);
    Deliver(reply);
}

void LevelFixture::FinishLoading() {
    // A level that fails to load takes its map away, which ends the loop as well; the limit of 200
    // steps keeps a stuck load from hanging the test.
    for (int frame = 0; frame < 200 && App()->GetGameMap() && !Map().IsLoadingFinish(); ++frame) scene->Advance();
    scene->Advance();
}

void LevelFixture::EnterRun() {
    SendRun();
    FinishLoading();
}

void LevelFixture::EnterLevel(const Lines& rows) {
    SendRun();
    while (!Map().getSceneConfig()) scene->Advance();
    std::string text;
    // Stands in for the layout's first column, so that the first cell of a row lands on y 0.
    for (const std::string& row : rows) text += "-," + row + "\r\n";
    SceneBuilder builder;
    builder.SetGameMap(&Map());
    builder.BuildGameScene(*Map().getSceneConfig(), CsvReader::FromBytes("test", text, false));
    // Hands the map what the builder made and moves it past the step that would build the run's
    // own layout.
    Map()._mapBlocks = IGameMap::SceneRoot()->Find("map");
    ++Map()._loadingStep;
    FinishLoading();
}

void LevelFixture::WalkTo(int32_t x, int32_t y, float seconds) {
    LocalPlayer()->SetMoveTarget(IGameMap::GetBlockPosition(Vec2(x, y)));
    scene->Run(seconds);
}

LevelFixture::Lines LevelFixture::Reported() {
    Lines blocks;
    while (const std::optional<sSocketData> frame = server.NextFrame()) {
        // Frames of other kinds are dropped, so a test that wants one must read it before calling
        // this.
        if (frame->_protocallType != _MSG_COPYMAP) continue;
        MSG_INFO_COPYMAP_ACTION report;
        report.DebuffFromClient(frame->_data);
        if (report.usAction == eCABlockClear) blocks.push_back(Format("{0},{1}", report.xBlock, report.yBlock));
    }
    return blocks;
}

}  // namespace tarnvale
