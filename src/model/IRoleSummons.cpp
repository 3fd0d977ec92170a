// The summoned units of a side and where they appear.

#include <cmath>
#include <numbers>

#include "battle/GameBattle.h"
#include "battle/PetMolin.h"
#include "core/base/GobalFun.h"
#include "engine/scene/Node.h"
#include "model/IRole.h"

namespace tarnvale {
namespace {

/// Values of a summon's status list that choose its place and name no status.
enum SpotMode : uint32_t { kMiddleOfField = 1, kBehindSide, kBehindSideToo };

constexpr float kSummonRadius = 0.6f * GameBattle::_sBlockWidth;
constexpr int kCircleSpots = 8;

bool IsSpotMode(uint32_t value) {
    return value >= kMiddleOfField && value <= kBehindSideToo;
}

// Gives 0 to 0.2, so the shift never goes towards the negative side of an axis.
float Jitter() {
    return static_cast<float>(GobalFun::GetRandom(0, 100)) / 500;
}

/// One spot in front of the summoner for a single summon, else a circle around it.
std::vector<Vec3> SpotsAround(IMolin& summoner, uint32_t amount) {
    const Vec3 center = summoner.GetPosition();
    if (amount == 1) {
        const Node* model = summoner.GetTransform();
        // Without a model the summoner is taken to face along the z axis.
        const Vec3 forward = model ? model->Forward() : Vec3(0, 0, 1);
        return {center + kSummonRadius * forward + Vec3{Jitter(), Jitter(), Jitter()}};
    }
    std::vector<Vec3> spots;
    for (int j = 0; j < kCircleSpots; ++j) {
        // Eight spots make steps of 45 degrees, all at the height of the summoner.
        const float angle = static_cast<float>(j) * 2 * std::numbers::pi_v<float> / kCircleSpots;
        spots.push_back(center + kSummonRadius * Vec3(std::cos(angle), 0, std::sin(angle)));
    }
    return spots;
}

Vec3 RandomSpot(const std::vector<Vec3>& spots) {
    return spots.empty() ? Vec3(0) : spots[GobalFun::GetRandom(0, static_cast<int32_t>(spots.size()))];
}

}  // namespace

// Only the first entry of listStatusAdd can choose the place, but place values are kept from
// becoming statuses wherever they stand in the list.
void IRole::SummonFrom(IMolin* m, uint32_t idSummon, uint32_t uAmount, uint32_t idFixAttr, uint32_t uLifeTime,
                       IMolin* mCopyFrom, const std::vector<uint32_t>& listStatusAdd) {
    const uint32_t mode = listStatusAdd.empty() ? 0 : listStatusAdd.front();
    std::vector<Vec3> spots;
    for (uint32_t i = 0; i < uAmount; ++i) {
        // The circle has eight spots and each is used up once. A ninth summon starts a new circle
        // at the summoner's current position.
        if (spots.empty()) spots = SpotsAround(*m, uAmount);
        const auto pet = std::make_shared<PetMolin>(this, m, mCopyFrom);
        if (!pet->Create(idSummon, idFixAttr, uLifeTime)) continue;
        // Ids count down and are cast to unsigned, so a counter of -1 gives 4294967295, far from
        // small ids counted upwards.
        pet->SetId(static_cast<uint32_t>(--_idSummonAutoId));
        pet->EnterFighting();
        pet->HideHealthBar();
        for (const uint32_t idStatus : listStatusAdd) {
            if (!IsSpotMode(idStatus)) pet->AddStatus(idStatus, pet.get(), pet->GetAttr());
        }

        if (!IsSpotMode(mode)) {
            // The growing index in a shrinking list spreads the units: the first four take spots
            // 0, 2, 4 and 6, a quarter turn apart, and the fifth takes spot 1.
            const auto spot = spots.begin() + i % spots.size();
            pet->SetPosition(*spot);
            spots.erase(spot);
        } else {
            pet->SetPosition(mode == kMiddleOfField ? GetBattleFieldCenterPosition()
                                                    : GetBattleFieldBacksidePosition());
        }
        // Summons join the same list as the heroes, so this must not run inside a loop over
        // _listCurrentTeam.
        _listCurrentTeam.push_back(pet);
    }
}

// Works on a copy of the team, and dead summons still in the team are included.
UnitList IRole::GetSummonList(const IMolin* m) const {
    UnitList summons = _listCurrentTeam;
    std::erase_if(summons, [m](const auto& member) {
        const auto* pet = dynamic_cast<const PetMolin*>(member.get());
        return !pet || pet->GetSummoner() != m;
    });
    return summons;
}

Vec3 IRole::GetBattleFieldCenterPosition() const {
    return RandomSpot(_listBattleFieldCenterPosition);
}

Vec3 IRole::GetBattleFieldBacksidePosition() const {
    return RandomSpot(_listBattleFieldBacksidePosition);
}

}  // namespace tarnvale
