#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tarnvale {

/// A kind of component whose running instances can be found without walking the scene.
template <class Kind>
class Listed : public Component {
public:
    ~Listed() override { Leave(); }

    /// In no particular order.
    static const std::vector<Kind*>& Running() { return List(); }

    void OnEnable() override {
        _index = List().size();
        List().push_back(static_cast<Kind*>(this));
    }
    void OnDisable() override { Leave(); }

private:
    static constexpr size_t kAbsent = static_cast<size_t>(-1);

    static std::vector<Kind*>& List() {
        static std::vector<Kind*> list;
        return list;
    }
    void Leave() {
        if (_index == kAbsent) return;
        if (_index + 1 < List().size()) {
            List()[_index] = List().back();
            static_cast<Listed*>(List()[_index])->_index = _index;
        }
        List().pop_back();
        _index = kAbsent;
    }

    size_t _index = kAbsent;
};

}  // namespace tarnvale
