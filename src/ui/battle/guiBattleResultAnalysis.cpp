/*
 * Records what each hero did in a fight and draws both sides as rows of bars. AddLastBattleData
 * copies heads, heroes and log values through Record, and UpdateUIInfo later draws from these
 * copies alone. Heads, heroes and the result belong to the last recorded fight, while the log
 * values add up until ClearLogData empties them.
 */
#include "ui/battle/guiBattleResultAnalysis.h"

#include "data/tables/MolinDataConfig.h"
#include "ui/battle/DuelHeads.h"
#include "ui/battle/FightUi.h"

namespace tarnvale {
namespace {

const WindowClass<guiBattleResultAnalysis> kWindow("layouts/battle/BattleResultAnalysis");

// These index kHalves, _sides and _arrLogData alike, so all three must keep this order.
enum : size_t { kOwnSide, kOpponentSide };
constexpr const char* kHalves[] = {"Image(Context)/Image (My)", "Image(Context)/Image (Target)"};

}  // namespace

void guiBattleResultAnalysis::OnCreate() {
    CloseOnClick("");
    CloseOnClick("Image(Context)/Image(BG)/Button");
}

void guiBattleResultAnalysis::Show(int32_t nData1, int32_t nData2, int32_t nData3) {
    uiGameWnd::Show(nData1, nData2, nData3);
    UpdateUIInfo();
}

void guiBattleResultAnalysis::AddLastBattleData(Player* me, IRole* target, bool bWin, float) {
    // If either side is missing, the earlier record stays whole instead of being half replaced.
    if (!me || !target) return;
    _bRecorded = true;
    _bWin = bWin;
    Record(kOwnSide, *me);
    Record(kOpponentSide, *target);
}

void guiBattleResultAnalysis::Record(size_t side, const IRole& role) {
    // The side is replaced, unlike the sums below, which grow.
    _sides[side] = {};
    // A role that is no player, or has no role info, leaves the head empty, and DrawSide then
    // hides it.
    const auto* player = dynamic_cast<const IPlayer*>(&role);
    if (const _stRoleInfo* info = player ? player->GetRoleInfo() : nullptr) {
        _sides[side].head = Head{FightingName(*info, Battle()->getCurrentActivityType()), info->GetFaceId(),
                                 info->GetFaceFrame(), player->GetLevel()};
    }
    for (uint32_t i = 0; i < kTeamSlots; ++i) {
        const auto* hero = dynamic_cast<const Molin*>(role.GetTeamMemberByIdx(i));
        if (!hero) continue;
        _sides[side].heroes[i] = Hero{hero->GetData()->id, hero->GetStepLev(), hero->GetLevel()};
        // Sums are kept by slot: 500 in one fight and 300 in the next read as 800.
        std::optional<Sums>& sums = _arrLogData[side][i];
        if (!sums) sums = Sums{};
        for (int32_t kind = 0; kind < eBattleLogMax; ++kind)
            (*sums)[kind] += hero->GetBattleLogValue(static_cast<_eBattleLogType>(kind));
    }
}

guiBattleResultAnalysis::Sums guiBattleResultAnalysis::Maxima() const {
    Sums maxima;
    // Starting at 1 keeps DrawSide from dividing by zero when nobody has a value of some kind.
    maxima.fill(1);
    // Both sides share one scale for each kind, so bars can be compared across them: with 300
    // against a highest value of 600, the bar is half full.
    for (const auto& side : _arrLogData) {
        for (const std::optional<Sums>& sums : side) {
            for (size_t kind = 0; sums && kind < maxima.size(); ++kind)
                maxima[kind] = std::max(maxima[kind], (*sums)[kind]);
        }
    }
    return maxima;
}

void guiBattleResultAnalysis::UpdateUIInfo() {
    for (const size_t side : {kOwnSide, kOpponentSide}) DrawSide(side, Maxima());
}

void guiBattleResultAnalysis::DrawSide(size_t side, const Sums& maxima) {
    const Node* half = Require(kHalves[side]);
    const std::optional<Head>& head = _sides[side].head;
    SetShown(half, "Head", head.has_value());
    if (head) {
        DrawRoleHead(half->Require("Head"), head->face, head->frame, head->name);
        FormatFill(half, "Head/Text(Figure)", head->level);
    }
    // A swept floor has a result but no fight, and so nothing recorded.
    const bool won = _bWin == (side == kOwnSide);
    // The two halves are opposites: a win marks the own side as winner and the opponent as loser,
    // a defeat the reverse.
    SetShown(half, "Image (win)", _bRecorded && won);
    SetShown(half, "Image (lose)", _bRecorded && !won);

    for (uint32_t i = 0; i < kTeamSlots; ++i) {
        Node* cell = half->Require(Format("Grid(teamer)/Cell ({0})", i));
        const std::optional<Hero>& hero = _sides[side].heroes[i];
        const std::optional<Sums>& sums = _arrLogData[side][i];
        // Both are needed: sums can outlive the hero of an earlier fight, and ClearLogData drops
        // the sums but leaves the heroes.
        SetShown(cell, hero && sums);
        if (!hero || !sums) continue;
        UpdateHeroSlot(cell->Require<Button>("uiMolinSlot"), hero->idData, hero->step, hero->level);
        for (size_t kind = 0; kind < maxima.size(); ++kind) {
            const Node* gauge = cell->Require(Format("Image ({0})", kind));
            SetText(gauge, kLabel, GobalFun::FormatKMT((*sums)[kind]));
            gauge->Require<Image>("Bar")->SetFillAmount(static_cast<float>((*sums)[kind]) /
                                                        static_cast<float>(maxima[kind]));
        }
    }
}

}  // namespace tarnvale
