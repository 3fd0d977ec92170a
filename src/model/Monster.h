#pragma once

#include <memory>
#include <string>

#include "model/IRole.h"

namespace tarnvale {

struct _stRoleInfo;

/// A side of monsters, named by the five arena entries of a role record without a level.
class Monster final : public IRole {
public:
    explicit Monster(std::shared_ptr<_stRoleInfo> data);

    bool Initialize() override;
    std::string GetName() const override;
    _stRoleInfo* GetData() const { return _data.get(); }

    std::shared_ptr<_stRoleInfo> _data;
};

}  // namespace tarnvale
