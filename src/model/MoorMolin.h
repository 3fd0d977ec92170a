#pragma once

#include <cstdint>

#include "battle/IMolin.h"

namespace tarnvale {

/// A monster: a unit whose attributes come from one fixed row instead of level, stars and equipment.
class MoorMolin : public IMolin {
public:
    explicit MoorMolin(IRole* owner);

    using IMolin::Create;
    bool Create(uint32_t id, uint32_t idAttr);
    uint32_t RecalaculateAttr(bool bTip = false, uint32_t uIngoreFlag = 0, bool bFetters = false) override;

    const RoleAttr* _attrBorn = nullptr;
};

}  // namespace tarnvale
