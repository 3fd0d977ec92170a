#include "ui/framework/Nodes.h"

namespace tarnvale {
namespace {

/// Animates its node whenever that is shown: from the scale `from` and the displacement `offset` to where the layout
/// put it, in `seconds` after `delay`. With `spin`, in degrees a second, it also keeps turning.
class uiEntrance : public Component {
public:
    void Configure(const Element& element) {
        _from = element.Float("from", _from);
        _offset = element.Vector2("offset");
        _seconds = element.Float("seconds", _seconds);
        _delay = element.Float("delay");
        _spin = element.Float("spin");
        _home = GetNode()->AnchoredPosition();
    }
    void OnEnable() override {
        _age = 0;
        Pose();
    }
    void OnUpdate() override {
        const bool arriving = _age < _delay + _seconds;
        _age += Time::UnscaledDelta();
        if (arriving) Pose();
        if (_spin != 0) GetNode()->SetLocalEuler({0, 0, _spin * _age});
    }

private:
    void Pose() {
        const float done = Eased(Ease::OutBack, Clamp01((_age - _delay) / _seconds));
        GetNode()->SetLocalScale(glm::mix(_from, 1.0f, done));
        GetNode()->SetAnchoredPosition(_home + _offset * (1 - done));
    }

    float _from = 1;
    Vec2 _offset{0};
    float _seconds = 0.35f;
    float _delay = 0;
    float _spin = 0;
    Vec2 _home{0};
    float _age = 0;
};

const LayoutComponent<uiEntrance> kEntrance("uiEntrance");

}  // namespace
}  // namespace tarnvale
