#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

// Small components that windows drive. Each is added in a layout by its class name; the attributes are named beside it.
namespace tarnvale {

class Image;
class Sprite;
class uiGameWnd;

/// Switches its label or image between fixed `colors`.
class uiColorSelecter : public Component {
public:
    void Configure(const Element& element);
    void ChangeColor(int32_t idx);
    const Color& GetColor(size_t idx) const { return _arrColors.at(idx); }

private:
    std::vector<Color> _arrColors;
};

/// Rolls its label from one number to another.
class uiValueTo : public Component {
public:
    /// What the label shows: a prefix and the value; its authored text filled with the value; with the difference too.
    enum Form : uint32_t { kPrefixed = 0, kFilled = 1, kFilledWithGain = 2, kFilledFromLast = 3 };

    void ValueTo(const std::string& pre, int32_t from, int32_t to, float t);
    void ValueToFromat2(int32_t from, int32_t to, float t);
    /// These two roll on from the previous target.
    void ValueToFromat3(int32_t from, int32_t to, float t);
    void ToValue(int32_t to, float t, bool bFormat = true);
    void SetValue(int32_t v);
    void SetFormatFlag(uint32_t flag) { _nFormatFlag = flag; }
    int32_t GetToValue() const { return _nTo; }

    void UpdateUIInfo();
    void OnUpdate() override { UpdateUIInfo(); }

private:
    void Roll(int32_t from, int32_t to, float t);
    void Draw(int64_t value, uint32_t form);

    std::string _pre;
    int32_t _nFrom = 0;
    int32_t _nTo = 0;
    float _fTime = 0;
    float _fDelay = 0;
    uint32_t _nFormatFlag = kPrefixed;
};

class uiScaleTo : public Component {
public:
    void PlayAnim(float from, float to, float time);
    void OnUpdate() override;

private:
    float _fElapseTime = 0;
    float _fTime = 0;
    float _fTo = 0;
    float _fFrom = 0;
};

/// Shows its children one after another. Attributes: `interval`, or `intervals` with one each; `hide-on-finish`,
/// `hide-delay`.
class uiPicAnim : public Component {
public:
    void Configure(const Element& element);
    /// Plays from the first frame.
    void PlaAnim(float fHideDelay);
    void OnUpdate() override;

private:
    int32_t CurrentFrame();
    void ShowFrame(int32_t frame);

    float _fIntervalTime = 0.1f;
    std::vector<float> _arrIntervalTime;
    float _fIntervalTotal = 0;
    bool _bHideOnFinish = true;
    float _fHideDealyTime = 0;
    float _fHidePassTime = 0;
    float _fElapseTime = 0;
};

/// Its children "image (n)" burst out of a point and then fly to a target. Attributes: `burst-speed`, `collect-speed`.
class uiCollectAnimation : public Component {
public:
    void Configure(const Element& element);
    /// Points are screen pixels. `uOverlay` coins fly, or with 0 a random number; a null icon keeps the authored one.
    void PlayEffect(const Vec3& start, const Vec3& target, uint32_t uOverlay, const Sprite* icon);
    void OnUpdate() override;

private:
    struct Coin {
        Node* node;
        Vec3 offset;
        Vec3 burstTarget;
        bool burstFinished;
    };

    void Initialize(const Sprite* icon);

    float _fBombSpeed = 500;
    float _fCollectSpeed = 1400;
    std::vector<Coin> _listCoins;
    Vec3 _vecTarget{0};
    bool _bRun = false;
    bool _bInitialize = false;
};

/// Moves its node along a quadratic curve. Attribute: `shown`, the path of a child that appears when the move starts.
class Bezier : public Component {
public:
    static Vec3 CreateBezierCurvePoint(const Vec3& begin, const Vec3& control, const Vec3& end, float t);

    void Configure(const Element& element);
    /// With `b2D` the points are anchored positions, else world positions.
    void Play(const Vec3& begin, const Vec3& control, const Vec3& end, float totalTime, bool removeEnd,
              float delayVisible, bool b2D);
    void OnUpdate() override;

private:
    void MoveTo(const Vec3& point);

    Node* _tfBezier = nullptr;
    float _fElapseTime = 0;
    float _fTotalTime = 0;
    Vec3 _posBegin{0};
    Vec3 _posEnd{0};
    Vec3 _posControl{0};
    bool _removeEnd = false;
    float _fDelayVisible = 0;
    bool _b2D = false;
};

/// A transition in which the clouds "Image (0)" to "Image (3)" slide together and apart.
class uiCloud : public Component {
public:
    static constexpr size_t _UI_CLOUD_IMG_AMOUNT = 4;

    /// The window to refresh when a slide ends.
    void SetCallback(uiGameWnd* window) { _uiCallback = window; }
    void Show() { Restart(true); }
    void Hide() { Restart(false); }
    bool isShowIn() const { return _fShowInDelay > 0; }
    void ShowIn();
    /// Waits for a running slide-in first.
    void ShowOut();

    /// "move": how far each cloud slides out, four whole numbers.
    void Configure(const Element& element);
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Restart(bool active);
    void ShowOutDelay();
    void Slide(bool inward, float seconds);

    std::vector<Image*> _arrCloud;
    std::vector<Vec3> _arrCloudInitializePosition;
    std::array<int32_t, _UI_CLOUD_IMG_AMOUNT> _arrCloudMoveX{-2000, -2000, 2000, 2000};
    uiGameWnd* _uiCallback = nullptr;
    float _fShowInDelay = 0;
    float _fShowOutDelay = 0;
};

/// Snaps a horizontal scroll view to whole pages, one for each active child of its content.
class ScrollPage : public Component {
public:
    int32_t GetCurrentPageIdx() const { return _nCurrentPageIdx; }
    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdatePages();
    /// `bias` is in pages, toward the later ones.
    void ChoosePage(float bias);

    class ScrollView* rect = nullptr;
    std::vector<float> pages;
    float smooting = 8;
    float targethorizontal = 0;
    bool isDrag = false;
    float startime = 0;
    float delay = 0.1f;
    int32_t _nCurrentPageIdx = 0;
};

}  // namespace tarnvale
