#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace tarnvale {

class Element;

/// Makes a copy of a template at each of its node's children, `times` times in all.
///
///     <FXSpawn effect="FX/spike" times="3" interval="0.2"/>
class FXSpawn : public Component {
public:
    void Configure(const Element& element);
    /// Starts over; the pool calls it when it hands the effect out again.
    void Reset();
    void EffectOne();

    void OnCreate() override;

    std::string _fxSource;
    int32_t _nTimes = 0;
    float _fPerTimeSecond = 0;

private:
    std::vector<Handle<Node>> _listChild;
    int32_t _nOrgTimes = 0;
};

}  // namespace tarnvale
