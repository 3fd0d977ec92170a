#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class Element;

/// Ends an effect after its time: back to the pool when it came from there, else for good.
///
///     <FxDestory time="1"/>
class FxDestory : public Component {
public:
    void Configure(const Element& element);
    void ResetTime() { _fTimePass = 0; }
    /// The template whose pool the effect belongs to; null for none.
    void SetOBPoolInstanceID(const Element* source) { _nOBPoolInstanceID = source; }
    const Element* GetOBPoolInstanceID() const { return _nOBPoolInstanceID; }

    void OnUpdate() override;

    float _timeDestory = 1;
    float _fTimePass = 0;
    const Element* _nOBPoolInstanceID = nullptr;
};

}  // namespace tarnvale
