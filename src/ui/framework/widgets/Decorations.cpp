// Loops that layouts put on their nodes and that run by themselves. No code refers to them: each is added by its class
// name, with the attributes its Configure reads.
#include "core/base/GobalFun.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/guiManager.h"

namespace tarnvale {

namespace {

/// Base of the loops that fade their image apart from its colour.
class ImageLoop : public Component {
protected:
    Graphic* Picture() const { return GetNode()->Require<Graphic>(); }
    // Works on the material's alpha, so the colour a layout gave the image is left as it is. The
    // tween belongs to the node whose graphic it captures.
    Tween Fade(float from, float to, float seconds) const {
        return Tween::Value(GetNode(), from, to, seconds,
                            [picture = Picture()](float alpha) { picture->SetMaterialAlpha(alpha); });
    }
    Tween Loop() const { return Tween::Sequence(GetNode()).SetLoops(Tween::kForever); }
    static float RandomBetween(float low, float high) {
        // Moves in hundredths of the span: a draw of 50 between 0.5 and 1.5 gives 1.0.
        return low + static_cast<float>(GobalFun::GetRandom(0, 100)) / 100 * (high - low);
    }
};

/// Loads its picture only when it is first shown.
class uiDelayLoadImage : public Component {
public:
    void Configure(const Element& element) { _strPic = element.String("sprite"); }
    void OnCreate() override { SetSprite(GetNode(), "", guiManager::LoadIcon(_strPic)); }

private:
    std::string _strPic;
};

/// A ring that grows and fades.
class uiImageWaveFadeEffect : public ImageLoop {
public:
    void Configure(const Element& element) { _fScaleMax = element.Float("scale", _fScaleMax); }
    void OnStart() override {
        // Growing and fading run together for 0.75 s, then the ring rests unseen for 0.5 s, so a
        // round takes 1.25 s.
        Loop().Append(Tween::Scale(GetNode(), _fScaleMax, 0.75f)).Join(Fade(0.75f, 0, 0.75f)).Wait(0.5f);
    }

private:
    float _fScaleMax = 1.5f;
};

/// A flickering light.
class UIImageLightSimulator : public ImageLoop {
public:
    void Configure(const Element& element) {
        _fAlphaMin = element.Float("min", _fAlphaMin);
        _fAlphaMax = element.Float("max", _fAlphaMax);
    }
    void OnCreate() override {
        Picture()->SetMaterialAlpha(0);
        Schedule();
    }

private:
    void Schedule() {
        // Set for one call; ShowLight asks for the next, which keeps the flicker going.
        Invoke("ShowLight", RandomBetween(0.5f, 1.5f), [this] { ShowLight(); });
    }
    void ShowLight() {
        // Starts from the present alpha, so the light glides to its new strength without a jump.
        // The shortest wait between two calls is 0.5 s, the length of this fade, so fades follow
        // one another and do not pile up.
        Fade(Picture()->MaterialAlpha(), RandomBetween(_fAlphaMin, _fAlphaMax), 0.5f);
        Schedule();
    }

    float _fAlphaMin = 0.5f;
    float _fAlphaMax = 1;
};

/// A light that blinks at random times.
class UIImageRandomLight : public ImageLoop {
public:
    void Configure(const Element& element) {
        fMinSeconds = element.Float("min-seconds", fMinSeconds);
        fMaxSeconds = element.Float("max-seconds", fMaxSeconds);
        fTimeOutin = element.Float("fade", fTimeOutin);
    }
    void OnCreate() override {
        Picture()->SetMaterialAlpha(0);
        Schedule();
    }

private:
    void Schedule() {
        Invoke("ShowLight", RandomBetween(fMinSeconds, fMaxSeconds), [this] { ShowLight(); });
    }
    void ShowLight() {
        // One blink lasts twice the fade, 0.7 s by default, which fits into the shortest default
        // wait of 1 s. A layout that changes these should keep twice `fade` within `min-seconds`,
        // or a blink can start before the last has ended.
        Tween::Sequence(GetNode()).Append(Fade(0, 1, fTimeOutin)).Append(Fade(1, 0, fTimeOutin));
        Schedule();
    }

    float fMinSeconds = 1;
    float fMaxSeconds = 4;
    float fTimeOutin = 0.35f;
};

/// Swings between two colours.
class uiColorEffect : public Component {
public:
    void Configure(const Element& element) {
        color1 = element.Colour("from");
        color2 = element.Colour("to");
        fSecondLoop = element.Float("seconds");
        // OnUpdate divides by this, so a 0 becomes one second.
        if (fSecondLoop == 0) fSecondLoop = 1;
    }
    void OnUpdate() override {
        // Runs from 0 to 2, and the second half is mirrored, so there and back takes twice
        // fSecondLoop. With 2 seconds, a clock of 3 gives 1.5 and a blend of 0.5, halfway back.
        // Effects with equal seconds swing in step, since they read the same clock.
        const float swing = std::fmod(Time::Now() / fSecondLoop, 2.0f);
        GetNode()->Require<Graphic>()->SetColor(Lerp(color1, color2, swing < 1 ? swing : 2 - swing));
    }

private:
    Color color1;
    Color color2;
    float fSecondLoop = 1;
};

// Fades its image from one alpha to the other and back without end, 0.75 s each way.
class uiImageFadeOutin : public ImageLoop {
public:
    void Configure(const Element& element) {
        _fFromAlpha = element.Float("from", _fFromAlpha);
        _fToAlpha = element.Float("to", _fToAlpha);
    }
    void OnCreate() override {
        Picture()->SetMaterialAlpha(_fFromAlpha);
        Loop().Append(Fade(_fFromAlpha, _fToAlpha, 0.75f)).Append(Fade(_fToAlpha, _fFromAlpha, 0.75f));
    }

private:
    float _fFromAlpha = 0;
    float _fToAlpha = 1;
};

/// A ring that closes in and vanishes.
class uiImageWaveScaleInEffect : public ImageLoop {
public:
    void Configure(const Element& element) {
        _fScaleFrom = element.Float("from", _fScaleFrom);
        _fScaleTo = element.Float("to", _fScaleTo);
    }
    void OnStart() override {
        GetNode()->SetLocalScale(_fScaleFrom);
        // The fade from 1 to 1 keeps the ring visible while it closes in, as the round before left
        // it at 0. It then vanishes within 0.01 s, so that the way back to the starting scale is
        // not seen. With the final wait a round takes 2.01 s.
        Loop()
            .Append(Tween::Scale(GetNode(), _fScaleTo, 0.75f))
            .Join(Fade(1, 1, 0.75f))
            .Append(Fade(1, 0, 0.01f))
            .Append(Tween::Scale(GetNode(), _fScaleFrom, 0.5f))
            .Wait(0.75f);
    }

private:
    float _fScaleFrom = 3;
    float _fScaleTo = 1;
};

/// Breathes, or with a delay twitches.
class EffectImageScaleLoop : public Component {
public:
    void Configure(const Element& element) {
        _fMinS = element.Float("scale", _fMinS);
        _fTimeLoop = element.Float("seconds", _fTimeLoop);
        _fDelay = element.Float("delay", _fDelay);
        _bOnlyY = element.Bool("only-y");
    }
    void OnStart() override {
        Node* node = GetNode();
        const Vec3 rest = node->LocalScale();
        const Tween cycle = Tween::Sequence(node).SetLoops(Tween::kForever, LoopType::PingPong);
        // With `only-y` the x and z scales keep the values the node had at the start.
        cycle.Append(Tween::Scale(node, _bOnlyY ? Vec3(rest.x, _fMinS, rest.z) : Vec3(_fMinS), _fTimeLoop));
        // Without a delay the cycle is one scaling that ping-pong plays forth and back, an even
        // breath. With one, the node jumps back in 0.01 s and rests before the cycle is played in
        // reverse, which gives the twitch.
        if (_fDelay != 0) cycle.Append(Tween::Scale(node, rest.x, 0.01f)).Wait(_fDelay);
    }

private:
    float _fMinS = 0.9f;
    float _fTimeLoop = 1;
    float _fDelay = 0.1f;
    bool _bOnlyY = false;
};

/// Turns clockwise.
class uiAutoRotation : public Component {
public:
    void Configure(const Element& element) { f360NeedSec = element.Float("seconds", f360NeedSec); }
    void OnUpdate() override {
        // The remainder is the time spent in the present turn: with 2 seconds, a clock of 2.5
        // leaves 0.5, which is -90 degrees. A value of 0 leaves the node unturned and avoids
        // dividing by zero.
        if (f360NeedSec != 0) GetNode()->SetEuler({0, 0, -360 * std::fmod(Time::Now(), f360NeedSec) / f360NeedSec});
    }

private:
    float f360NeedSec = 2;
};

/// Draws `triangles`, x and y of three points each in the node's own space, cut from an optional `sprite`.
class CanvasMesh : public Graphic {
public:
    void Configure(const Element& element) {
        Graphic::Configure(element);
        _sprite = element.Picture("sprite");
        const std::vector<float> numbers = element.Floats("triangles");
        // Takes the numbers in pairs; an odd one at the end is dropped. Three pairs in a row make
        // one triangle.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) mesh.emplace_back(numbers[i], numbers[i + 1]);
    }
    void Paint(Painter& painter) override { painter.DrawTriangles(_sprite, GetNode()->LocalRect(), mesh, MakeBrush()); }

private:
    const Sprite* _sprite = nullptr;
    std::vector<Vec2> mesh;
};

/// Draws `TheMesh`, one list of triangles for each material slot as `CanvasMesh` reads them, each with the material of
/// its slot: `<UI3DMesh><submesh triangles="..."/><material sprite="..." color="..."/></UI3DMesh>`. A part without a
/// material is not drawn.
class UI3DMesh : public Graphic {
public:
    struct MeshMaterial {
        const Sprite* sprite = nullptr;
        Color color = Color::White();
    };

    void Configure(const Element& element) {
        Graphic::Configure(element);
        for (const Element& child : element.Children()) {
            if (child.Tag() == "submesh") {
                const std::vector<float> numbers = child.Floats("triangles");
                // Added even when the list turns out empty, so that later parts keep their slot.
                // Parts and materials are matched by their order among their own kind, however the
                // two are mixed in the layout.
                auto& part = TheMesh.emplace_back();
                for (size_t i = 0; i + 1 < numbers.size(); i += 2) part.emplace_back(numbers[i], numbers[i + 1]);
            } else if (child.Tag() == "material") {
                Materials.push_back({child.Picture("sprite"), child.Colour("color")});
            } else {
                child.Fail("is neither a submesh nor a material");
            }
        }
    }
    // What the mesh and materials are when the node is enabled is what it draws.
    void OnEnable() override {
        // Paint reads these copies, so a change to TheMesh or Materials shows after the node is
        // next enabled.
        _mesh = TheMesh;
        _slots = Materials;
    }
    void Paint(Painter& painter) override {
        for (size_t slot = 0; slot < _mesh.size() && slot < _slots.size(); ++slot) {
            Brush brush = MakeBrush();
            // The slot's colour tints both ends of the brush made from the graphic's own settings,
            // and a fresh brush for each slot keeps one tint out of the next.
            brush.top = brush.top * _slots[slot].color;
            brush.bottom = brush.bottom * _slots[slot].color;
            painter.DrawTriangles(_slots[slot].sprite, GetNode()->LocalRect(), _mesh[slot], brush);
        }
    }

    std::vector<std::vector<Vec2>> TheMesh;
    std::vector<MeshMaterial> Materials;

private:
    std::vector<std::vector<Vec2>> _mesh;
    std::vector<MeshMaterial> _slots;
};

// The strings are the names that layouts use, so renaming a class must either leave its string
// alone or change those layouts too.
const LayoutComponent<uiDelayLoadImage> kDelayLoadTag("uiDelayLoadImage");
const LayoutComponent<uiImageWaveFadeEffect> kWaveFadeTag("uiImageWaveFadeEffect");
const LayoutComponent<UIImageLightSimulator> kLightSimulatorTag("UIImageLightSimulator");
const LayoutComponent<UIImageRandomLight> kRandomLightTag("UIImageRandomLight");
const LayoutComponent<uiColorEffect> kColorEffectTag("uiColorEffect");
const LayoutComponent<uiImageFadeOutin> kFadeOutinTag("uiImageFadeOutin");
const LayoutComponent<uiImageWaveScaleInEffect> kWaveScaleInTag("uiImageWaveScaleInEffect");
const LayoutComponent<EffectImageScaleLoop> kScaleLoopTag("EffectImageScaleLoop");
const LayoutComponent<uiAutoRotation> kAutoRotationTag("uiAutoRotation");
const LayoutComponent<CanvasMesh> kCanvasMeshTag("CanvasMesh");
const LayoutComponent<UI3DMesh> kUI3DMeshTag("UI3DMesh");

}  // namespace

}  // namespace tarnvale
