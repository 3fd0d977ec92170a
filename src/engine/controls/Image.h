#pragma once

#include "engine/assets/Sprite.h"
#include "engine/controls/Widget.h"

namespace tarnvale {

/// A picture or, when authored with a colour and no picture, a plain rectangle. Otherwise no picture draws nothing.
class Image : public Graphic {
public:
    /// How a picture without a border meets a rectangle of another shape.
    enum class Fit { Contain, Cover, Stretch };
    /// Where a partly filled image starts from; `Radial` goes clockwise from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Radial };

    void Configure(const Element& element);

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    void SetSolid(bool solid) { _solid = solid; }
    void SetFit(Fit fit) { _fit = fit; }
    /// Gives the node the picture's own size.
    void SetNativeSize();

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// Above 0, the pointer lands only where the picture is at least this opaque.
    void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }

    void Paint(Painter& painter) override;
    bool Catches(Vec2 point) const override;

private:
    Rect PictureFrame() const;

    const Sprite* _sprite = nullptr;
    bool _solid = false;
    Fit _fit = Fit::Contain;
    FillFrom _fillFrom = FillFrom::Left;
    float _fillAmount = 1;
    float _alphaHitThreshold = 0;
};

}  // namespace tarnvale
