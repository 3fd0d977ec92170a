#include "ui/framework/Nodes.h"

namespace tarnvale {
namespace {

/// Repeats a movement every `seconds` to catch the eye: its node travels by `move`, grows by `grow` and, with `fade`,
/// fades out. With `back` it returns the way it came.
class uiGesture : public Component {
public:
    void Configure(const Element& element) {
        _move = element.Vector2("move");
        _grow = element.Float("grow");
        _seconds = element.Float("seconds", _seconds);
        _fades = element.Bool("fade");
        _returns = element.Bool("back");
        _home = GetNode()->AnchoredPosition();
    }
    void OnEnable() override { _age = 0; }
    void OnUpdate() override {
        _age += Time::UnscaledDelta();
        const float phase = std::fmod(_age / _seconds, 1.0f);
        const float done = Eased(Ease::InOutSine, _returns ? 1 - std::abs(2 * phase - 1) : phase);
        GetNode()->SetAnchoredPosition(_home + _move * done);
        GetNode()->SetLocalScale(1 + _grow * done);
        if (_fades) GetNode()->Require<Image>()->SetAlpha(1 - done);
    }

private:
    Vec2 _move{0};
    float _grow = 0;
    float _seconds = 1;
    bool _fades = false;
    bool _returns = false;
    Vec2 _home{0};
    float _age = 0;
};

const LayoutComponent<uiGesture> kGesture("uiGesture");

}  // namespace
}  // namespace tarnvale
