/*
 * Drives small animated widgets from the frame clock: rolling numbers, scaling, picture sequences,
 * coin bursts, curved moves, cloud slides and page snapping. Most follow one pattern, in which a
 * start method stores the parameters, clears the elapsed time and puts the node in its first
 * state, and OnUpdate then adds Time::Delta() and works out the new state from the sum. An
 * animation ends through its own fields or its node, such as a duration set back to zero, a
 * cleared run flag or a node made inactive. Starting again before the end simply overwrites those
 * fields.
 */
#include "ui/framework/widgets/ValueWidgets.h"

#include <numeric>

#include "engine/base/Random.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/uiGameWnd.h"

namespace tarnvale {

namespace {

const LayoutComponent<uiColorSelecter> kColorSelecterTag("uiColorSelecter");
const LayoutComponent<uiValueTo> kValueToTag("uiValueTo");
const LayoutComponent<uiScaleTo> kScaleToTag("uiScaleTo");
const LayoutComponent<uiPicAnim> kPicAnimTag("uiPicAnim");
const LayoutComponent<uiCollectAnimation> kCollectTag("uiCollectAnimation");
const LayoutComponent<Bezier> kBezierTag("Bezier");
const LayoutComponent<uiCloud> kCloudTag("uiCloud");
const LayoutComponent<ScrollPage> kScrollPageTag("ScrollPage");

}  // namespace

void uiColorSelecter::Configure(const Element& element) {
    _arrColors = element.Colours("colors");
}

void uiColorSelecter::ChangeColor(int32_t idx) {
    Graphic* graphic = GetNode()->GetComponent<Graphic>();
    // An index outside the list leaves the present colour alone; std::ssize is signed, so a
    // negative index compares correctly.
    if (graphic && idx >= 0 && idx < std::ssize(_arrColors)) graphic->SetColor(_arrColors[idx]);
}

// Despite its name, _fDelay holds the time elapsed since the roll began, so clearing it restarts
// the roll.
void uiValueTo::Roll(int32_t from, int32_t to, float t) {
    _nFrom = from;
    _nTo = to;
    _fTime = t;
    _fDelay = 0;
}

// A form outside the enum draws nothing, which matters because SetFormatFlag takes any number.
void uiValueTo::Draw(int64_t value, uint32_t form) {
    if (form == kPrefixed) SetText(GetNode(), "", _pre + ToText(value));
    if (form == kFilled || form == kFilledFromLast) FormatFill(GetNode(), "", value);
    // The difference is widened to 64 bits before the subtraction, since two far apart int32_t
    // values would overflow.
    if (form == kFilledWithGain) FormatFill(GetNode(), "", value, int64_t{_nTo} - _nFrom);
}

void uiValueTo::ValueTo(const std::string& pre, int32_t from, int32_t to, float t) {
    _pre = pre;
    Roll(from, to, t);
    Draw(from, kPrefixed);
}

void uiValueTo::ValueToFromat2(int32_t from, int32_t to, float t) {
    Roll(from, to, t);
    // The assignment inside the call also stores the form, so the frames that follow draw in the
    // same way as this first one.
    Draw(from, _nFormatFlag = kFilledWithGain);
}

void uiValueTo::ValueToFromat3(int32_t from, int32_t to, float t) {
    Roll(_nTo, to, t);
    Draw(from, _nFormatFlag = kFilledFromLast);
}

void uiValueTo::ToValue(int32_t to, float t, bool) {
    Roll(_nTo, to, t);
    Draw(_nFrom, kPrefixed);
    _nFormatFlag = kFilled;
}

void uiValueTo::SetValue(int32_t v) {
    // A duration of zero fails the `_fDelay < _fTime` test in UpdateUIInfo, so the value is drawn
    // at once and nothing is divided by zero.
    Roll(v, v, 0);
    UpdateUIInfo();
}

void uiValueTo::UpdateUIInfo() {
    _fDelay += Time::Delta();
    const auto span = static_cast<float>(int64_t{_nTo} - _nFrom);
    // Rolling from 100 to 200 over 2 seconds, 0.5 seconds in, gives 100 + 0.25 * 100 = 125. Once
    // the time is up _nTo is drawn itself, so float rounding cannot leave the label beside its
    // target. This goes on every frame after the end, so text set on the label from elsewhere is
    // overwritten.
    Draw(_fDelay < _fTime ? _nFrom + Truncate<int64_t>(_fDelay / _fTime * span) : _nTo, _nFormatFlag);
}

void uiScaleTo::PlayAnim(float from, float to, float time) {
    _fFrom = from;
    _fTo = to;
    _fTime = time;
    _fElapseTime = 0;
    GetNode()->SetLocalScale(from);
}

void uiScaleTo::OnUpdate() {
    // A duration of zero means that nothing is playing.
    if (_fTime == 0) return;
    // Capping at _fTime makes the last step land exactly on it. The equality test below depends on
    // that, and the last scale is then exactly _fTo.
    _fElapseTime = std::min(_fElapseTime + Time::Delta(), _fTime);
    GetNode()->SetLocalScale(std::lerp(_fFrom, _fTo, _fElapseTime / _fTime));
    if (_fElapseTime == _fTime) _fTime = 0;
}

void uiPicAnim::Configure(const Element& element) {
    _fIntervalTime = element.Float("interval", _fIntervalTime);
    _arrIntervalTime = element.Floats("intervals");
    _fIntervalTotal = std::accumulate(_arrIntervalTime.begin(), _arrIntervalTime.end(), 0.0f);
    _bHideOnFinish = element.Bool("hide-on-finish", true);
    _fHideDealyTime = element.Float("hide-delay");
}

// The delay given here replaces the `hide-delay` of the layout, and the node is made active again
// because a finished run may have hidden it.
void uiPicAnim::PlaAnim(float fHideDelay) {
    _fHideDealyTime = fHideDelay;
    _fHidePassTime = _fElapseTime = 0;
    GetNode()->SetActive(true);
    ShowFrame(0);
}

// An index that matches no child hides them all, so OnUpdate caps it first.
void uiPicAnim::ShowFrame(int32_t frame) {
    for (int i = 0; i < GetNode()->ChildCount(); ++i) GetNode()->Child(i)->SetActive(i == frame);
}

// With one common interval and `hide-on-finish`, the result may run past the last child, and that
// is how OnUpdate learns of the end. Without it the sequence loops: with 5 children, an interval
// of 0.1 and 0.72 seconds elapsed, frame 7 becomes 7 % 5 = 2.
int32_t uiPicAnim::CurrentFrame() {
    if (_arrIntervalTime.empty()) {
        const int32_t frame = FloatToInt(_fElapseTime / _fIntervalTime);
        return _bHideOnFinish ? frame : frame % GetNode()->ChildCount();
    }
    // Subtracting the total instead of clearing the time carries the excess into the next round,
    // so the loop keeps its pace.
    if (_fElapseTime >= _fIntervalTotal) _fElapseTime -= _fIntervalTotal;
    float end = 0;
    for (int32_t frame = 0; frame < std::ssize(_arrIntervalTime); ++frame) {
        // `end` is the time at which each frame stops. With intervals 0.2, 0.5 and 0.3 and 0.6
        // seconds elapsed, the ends 0.2 and 0.7 give frame 1.
        if ((end += _arrIntervalTime[frame]) > _fElapseTime) return frame;
    }
    // Reached when a very long frame leaves more than a whole round after the one subtraction
    // above.
    return 0;
}

void uiPicAnim::OnUpdate() {
    const int frames = GetNode()->ChildCount();
    // CurrentFrame divides by the interval and takes a remainder by the child count, so neither
    // may be zero there.
    if (frames == 0 || (_arrIntervalTime.empty() && _fIntervalTime <= 0)) return;
    _fElapseTime += Time::Delta();
    const int32_t frame = CurrentFrame();
    ShowFrame(std::min(frame, frames - 1));
    // The hide delay is summed only after the sequence has run out, because && skips the addition
    // before that. Meanwhile the last picture stays up.
    if (frame >= frames && _bHideOnFinish && (_fHidePassTime += Time::Delta()) >= _fHideDealyTime)
        GetNode()->SetActive(false);
}

void uiCollectAnimation::Configure(const Element& element) {
    _fBombSpeed = element.Float("burst-speed", _fBombSpeed);
    _fCollectSpeed = element.Float("collect-speed", _fCollectSpeed);
}

// Must run once only, and before any coin has moved: it takes the burst pattern from the authored
// positions, as offsets from the first coin, and it multiplies the speeds in place, so a second
// run would scale them again.
void uiCollectAnimation::Initialize(const Sprite* icon) {
    const std::vector<Node*> coins = RequireAll(GetNode(), "image ({0})", GetNode()->ChildCount());
    for (Node* coin : coins) {
        if (icon) SetSprite(coin, "", icon);
        _listCoins.push_back({coin, Vec3(Vec2(coin->Position() - coins[0]->Position()), 0)});
    }
    // Coins move in world positions, so the speeds are brought to the node's world scale: at 1.5
    // on both axes, 500 becomes 750.
    const float scale = (GetNode()->WorldScale().x + GetNode()->WorldScale().y) / 2;
    _fBombSpeed *= scale;
    _fCollectSpeed *= scale;
}

void uiCollectAnimation::PlayEffect(const Vec3& start, const Vec3& target, uint32_t uOverlay, const Sprite* icon) {
    if (!std::exchange(_bInitialize, true)) Initialize(icon);
    _vecTarget = target;
    std::vector<Node*> flying;
    for (Coin& coin : _listCoins) {
        coin.node->SetPosition({start.x, start.y, 0});
        coin.node->SetActive(true);
        coin.burstTarget = coin.node->Position() + coin.offset;
        coin.burstFinished = false;
        flying.push_back(coin.node);
    }
    const auto count = static_cast<int32_t>(flying.size());
    Random& random = Random::Cosmetic();
    // Counts the coins to hide. Of 30 coins with uOverlay 20, 10 are hidden; asking for more than
    // there are gives a negative number in signed 64-bit arithmetic, and the loop does not run.
    // With 0, between a quarter and a half are hidden at random.
    for (int64_t spare = uOverlay ? int64_t{count} - uOverlay : random.Range(count / 4, count / 2); spare > 0;
         --spare) {
        const auto chosen = flying.begin() + random.Range(0, static_cast<int32_t>(flying.size()));
        (*chosen)->SetActive(false);
        // Removing the hidden coin from the list keeps it from being drawn twice, so the count
        // comes out exact.
        flying.erase(chosen);
    }
    GetNode()->SetActive(true);
    _bRun = true;
}

void uiCollectAnimation::OnUpdate() {
    if (!_bRun || _fBombSpeed == 0 || _fCollectSpeed == 0) return;
    // The flag is worked out anew each frame: any coin still active sets it again, and when none
    // does the whole node is hidden below.
    _bRun = false;
    for (Coin& coin : _listCoins) {
        if (!coin.node->IsActiveSelf()) continue;
        _bRun = true;
        const Vec3& goal = coin.burstFinished ? _vecTarget : coin.burstTarget;
        const Vec3 next = MoveTowards(coin.node->Position(), goal,
                                      (coin.burstFinished ? _fCollectSpeed : _fBombSpeed) * Time::Delta());
        coin.node->SetPosition(next);
        // Relies on MoveTowards landing exactly on the goal. The first arrival finds burstFinished
        // false, sets it and sends the coin on to _vecTarget; the second finds it true and hides
        // the coin.
        if (next == goal && std::exchange(coin.burstFinished, true)) coin.node->SetActive(false);
    }
    if (!_bRun) GetNode()->SetActive(false);
}

Vec3 Bezier::CreateBezierCurvePoint(const Vec3& begin, const Vec3& control, const Vec3& end, float t) {
    // The three weights add up to 1 for every t; at t = 0.5 they are 0.25, 0.5 and 0.25, so the
    // curve bends toward the control point without reaching it.
    return begin * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t);
}

void Bezier::Configure(const Element& element) {
    if (element.Has("shown")) _tfBezier = GetNode()->Require(element.String("shown"));
}

void Bezier::Play(const Vec3& begin, const Vec3& control, const Vec3& end, float totalTime, bool removeEnd,
                  float delayVisible, bool b2D) {
    _posBegin = begin;
    _posControl = control;
    _posEnd = end;
    _fTotalTime = totalTime;
    _removeEnd = removeEnd;
    _fDelayVisible = delayVisible;
    _b2D = b2D;
    _fElapseTime = 0;
    MoveTo(begin);
    // With a delay the child stays hidden until OnUpdate has counted the delay down.
    if (_tfBezier) _tfBezier->SetActive(delayVisible == 0);
}

void Bezier::MoveTo(const Vec3& point) {
    _b2D ? GetNode()->SetAnchoredPosition(point) : GetNode()->SetPosition(point);
}

void Bezier::OnUpdate() {
    // Tested before the time advances, so the end point is set in one update and the node goes in
    // a later one.
    if (_fElapseTime > _fTotalTime && _removeEnd) return GetNode()->Destroy();
    if (_fDelayVisible > 0) {
        _fDelayVisible = std::max(_fDelayVisible - Time::Delta(), 0.0f);
        if (_tfBezier && _fDelayVisible == 0) _tfBezier->SetActive(true);
        // The move does not start during the delay, nor in the frame that ends it.
        return;
    }
    _fElapseTime += Time::Delta();
    // Comparing first gives t = 1 for a total time of zero, where the division would fail.
    const float t = _fElapseTime >= _fTotalTime ? 1 : Clamp01(_fElapseTime / _fTotalTime);
    MoveTo(CreateBezierCurvePoint(_posBegin, _posControl, _posEnd, t));
}

void uiCloud::Configure(const Element& element) {
    if (!element.Has("move")) return;
    const std::vector<float> distances = element.Floats("move");
    if (distances.size() != _UI_CLOUD_IMG_AMOUNT) element.Fail("move: one distance for each cloud");
    for (size_t i = 0; i < _UI_CLOUD_IMG_AMOUNT; ++i) {
        if (distances[i] != std::trunc(distances[i])) element.Fail("move: whole numbers");
        _arrCloudMoveX[i] = FloatToInt(distances[i]);
    }
}

void uiCloud::OnCreate() {
    _arrCloud = RequireAll<Image>(GetNode(), "Image ({0})", _UI_CLOUD_IMG_AMOUNT);
    // The authored positions are the closed ones; Slide derives the open ones from them, so they
    // must be recorded before any slide.
    for (const Image* cloud : _arrCloud) _arrCloudInitializePosition.push_back(cloud->GetNode()->LocalPosition());
}

void uiCloud::Restart(bool active) {
    // Clearing both timers also drops the callbacks that OnUpdate would have made at their end.
    _fShowInDelay = _fShowOutDelay = 0;
    GetNode()->SetActive(active);
}

void uiCloud::Slide(bool inward, float seconds) {
    for (size_t i = 0; i < _arrCloud.size(); ++i) {
        Image* cloud = _arrCloud[i];
        Node* node = cloud->GetNode();
        const Vec3 closed = _arrCloudInitializePosition[i];
        // A cloud authored at x = 300 with a move of -2000 is open at x = -1700.
        const Vec3 open = closed + Vec3(static_cast<float>(_arrCloudMoveX[i]), 0, 0);
        // Without this, an earlier slide or fade would keep working on the same node and fight the
        // new one.
        Tween::KillAll(node);
        // An earlier slide outward may have faded the cloud away.
        cloud->SetMaterialAlpha(1);
        node->SetLocalPosition(inward ? open : closed);
        Tween::LocalMove(node, inward ? closed : open, seconds);
        if (!inward) Tween::Value(node, 1, 0, 1, [cloud](float alpha) { cloud->SetMaterialAlpha(alpha); });
    }
}

void uiCloud::ShowIn() {
    Slide(true, 1);
    // Longer than the slide of 1 second, so the clouds rest closed for about half a second before
    // the window is refreshed. isShowIn() stays true for all of it.
    _fShowInDelay = 1.5f;
}

void uiCloud::ShowOut() {
    if (!isShowIn()) return ShowOutDelay();
    Invoke("ShowOutDelay", _fShowInDelay, [this] { ShowOutDelay(); });
}

void uiCloud::ShowOutDelay() {
    // The assignment sets the timer and the length of the slide to the same 2 seconds.
    Slide(false, _fShowOutDelay = 2);
}

void uiCloud::OnUpdate() {
    const float delta = Time::Delta();
    // Each timer ends about one frame before zero. With frames of 0.5 seconds, the 2 seconds run
    // 1.5, 1.0, 0.5 and end there, on the third frame.
    if (_fShowOutDelay > 0 && (_fShowOutDelay -= delta) <= delta) {
        _fShowOutDelay = 0;
        GetNode()->SetActive(false);
        if (_uiCallback) _uiCallback->UpdateUIInfo();
    }
    if (_fShowInDelay > 0 && (_fShowInDelay -= delta) < delta) {
        _fShowInDelay = 0;
        if (_uiCallback) _uiCallback->UpdateUIInfo();
    }
}

void ScrollPage::OnStart() {
    rect = GetNode()->Require<ScrollView>();
    startime = Time::Now();
    rect->onBeginDrag.Add([this](const PointerEvent&) { isDrag = true; });
    // A drag to the right brings back earlier pages, hence the negative bias; half a page of bias
    // lets a short drag turn the page.
    rect->onEndDrag.Add(
        [this](const PointerEvent& event) { ChoosePage(event.position.x > event.pressPosition.x ? -0.5f : 0.5f); });
}

void ScrollPage::OnUpdate() {
    if (!rect || Time::Now() < startime + delay) return;
    UpdatePages();
    if (isDrag || pages.empty()) return;
    Vec2 position = rect->NormalizedPosition();
    // Covers a share of the remaining way each frame, 0.2 of it for a frame of 0.025 seconds at 8.
    // The clamp on that share stops a long frame from overshooting.
    position.x = Clamp01(std::lerp(position.x, targethorizontal, Clamp01(Time::Delta() * smooting)));
    rect->SetNormalizedPosition(position);
}

void ScrollPage::UpdatePages() {
    const size_t count = std::ranges::count_if(rect->Content()->Children(), &Node::IsActiveSelf);
    // Choosing a page again every frame would end a drag in progress, so nothing happens while the
    // count stays the same.
    if (count == pages.size()) return;
    if (count != 0) pages.assign(count, 0);
    // Pages are spread evenly over 0 to 1: five of them stand at 0, 0.25, 0.5, 0.75 and 1.
    // Starting from 1 also avoids dividing by zero when there is a single page.
    for (size_t i = 1; i < count; ++i) pages[i] = static_cast<float>(i) / static_cast<float>(count - 1);
    ChoosePage(0);
}

void ScrollPage::ChoosePage(float bias) {
    isDrag = false;
    _nCurrentPageIdx = 0;
    const float position = rect->NormalizedPosition().x;
    float nearest = std::abs(position);
    for (int32_t i = 1; i < std::ssize(pages); ++i) {
        // pages[1] equals the distance between neighbours, which turns the bias from pages into
        // scroll units. With five pages, position 0.3 and bias 0.5, the aim is 0.425, so page 2 at
        // 0.5 wins over page 1 at 0.25.
        const float distance = std::abs(pages[i] - position - bias * pages[1]);
        if (distance >= nearest) continue;
        nearest = distance;
        _nCurrentPageIdx = i;
    }
    targethorizontal = pages.empty() ? 0 : pages[_nCurrentPageIdx];
}

}  // namespace tarnvale
