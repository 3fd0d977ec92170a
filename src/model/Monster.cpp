#include "model/Monster.h"

#include <utility>

#include "model/MoorMolin.h"
#include "net/wire/PlayerRecords.h"

namespace tarnvale {

Monster::Monster(std::shared_ptr<_stRoleInfo> data) : _data(std::move(data)) {
    Initialize();
}

bool Monster::Initialize() {
    _listCurrentTeam.clear();
    for (const auto& entry : _data->arrPVPTeamInfo) {
        if (entry->id == 0) continue;
        auto monster = std::make_shared<MoorMolin>(this);
        // A monster's entry carries the id of its attribute row in place of experience.
        const bool created = monster->Create(entry->idMolin, entry->uExp);
        monster->SetId(entry->id);
        if (created) _listCurrentTeam.push_back(std::move(monster));
    }
    CalaculateTeamAttr(false);
    return true;
}

std::string Monster::GetName() const {
    return _data->szName;
}

}  // namespace tarnvale
