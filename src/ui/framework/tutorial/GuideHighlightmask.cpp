/*
 * Draws a dark sheet with a rectangular hole over a focused control, and places a frame and three
 * text boxes by that hole. Configure first reads the lessons, which give each step its focus path
 * and text number; GetFocusTransform later turns a path into a node. Once SetFocus has stored that
 * node, Show lays everything out, and DoUpdate repeats this when the focus has moved or changed
 * size. Painting and touch tests both work from the geometry that LayOut leaves behind.
 */
#include "ui/framework/tutorial/GuideHighlightmask.h"

#include "engine/base/Strings.h"
#include "ui/framework/Nodes.h"
#include "ui/framework/guiManager.h"
#include "ui/heroes/guiHeroList.h"

namespace tarnvale {
namespace {

const LayoutComponent<GuideHighlightmask> kComponent("GuideHighlightmask");

constexpr size_t kClickEffects = 1;
constexpr float kFrameGrowth = 0.5f;
constexpr Vec2 kLeftBoxOffset{-160, 50};
constexpr Vec2 kRightBoxOffset{140, 80};
constexpr float kBoxGap = 10;
/// A box beneath the hole leaves room for the pointing hand.
constexpr float kHandRoom = 56;

// Compares squared lengths, so two points count as the same when they lie less than 0.00001 apart.
bool IsSame(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

/// A final "#2" is the third child showing and "#-1" the last, for nodes that change places.
Node* FindFocus(const Node* root, std::string_view path) {
    const size_t mark = path.rfind("/#");
    if (mark == path.npos) return root->Find(path);
    const Node* parent = root->Find(path.substr(0, mark));
    if (!parent) return nullptr;
    std::vector<Node*> showing = parent->Children();
    std::erase_if(showing, [](const Node* child) { return !child->IsActiveSelf(); });
    int64_t index = ParseNumber<int>(path.substr(mark + 2)).value_or(0);
    // With four children showing, -1 becomes 3, the last, and -5 becomes -1, which the range test
    // turns into null. Text that is no number has already become 0, the first.
    if (index < 0) index += std::ssize(showing);
    return index >= 0 && index < std::ssize(showing) ? showing[index] : nullptr;
}

}  // namespace

void GuideHighlightmask::Configure(const Element& element) {
    const Node* node = GetNode();
    _imgBottom = node->Require<Image>("Image (left)");
    _imgTop = node->Require<Image>("Image (top)");
    _imgRBottom = node->Require<Image>("Image (right)");
    _imgFocus = node->Require<Image>("FRAME");
    _arrClickEffect = RequireAll(node, "FRAME/Effect ({0})", kClickEffects);
    _color = element.Colour("color", _color);
    for (const Element& lesson : element.Children()) ReadLesson(lesson);
}

void GuideHighlightmask::ReadLesson(const Element& lesson) {
    const auto event = static_cast<_eHelpMainEvent>(lesson.Int("event"));
    if (event <= eHelpMainEventUnknow || event >= eHMEMax) lesson.Fail("names no event");
    if (lesson.Children().size() != _arrEventSteps[event])
        lesson.Fail(Format("needs {0} steps", _arrEventSteps[event]));
    for (const Element& step : lesson.Children()) {
        // The list's length before the push is the number of the step being read: the first step
        // of eHMELevel1 gets 5950 + 50 * 1 + 0 = 6000.
        const uint32_t id = HelpTextId(event, static_cast<uint32_t>(_arrFocusPaths[event].size()));
        _arrFocusPaths[event].push_back(step.String("focus"));
        if (step.Bool("guide", true)) _arrAvater1TxtId.push_back(id);
        if (step.Bool("voiced", true)) _arrTalkIds.push_back(id);
    }
}

const std::string& GuideHighlightmask::GetFocusPath(_eHelpMainEvent event, uint32_t step) const {
    static const std::string kNone;
    const bool exists = event >= 0 && event < eHMEMax && step < _arrFocusPaths[event].size();
    return exists ? _arrFocusPaths[event][step] : kNone;
}

Node* GuideHighlightmask::GetFocusTransform(_eHelpMainEvent event, uint32_t step) const {
    Node* node = nullptr;
    // This hero's slot is asked of the list window; if that gives none, the layout's path is
    // tried.
    if (event == eHMEUpgrade && step == eHelpUpgradeClickHero) node = Gui()->GetHeroListWnd()->GetHelpHeroSlot();
    if (const std::string& path = GetFocusPath(event, step); !node && !path.empty())
        node = FindFocus(Gui()->GetNode(), path);
    return node;
}

void GuideHighlightmask::Show() {
    GetNode()->SetActive(true);
    if (!focus) return;
    // A window shown in this frame has not arranged its rows and lists yet.
    RebuildLayout(Gui()->GetNode());
    LayOut();
}

void GuideHighlightmask::Hide() {
    GetNode()->SetActive(false);
}

void GuideHighlightmask::DoUpdate() {
    if (!focus) return;
    const Rect bounds = focus->BoundsIn(GetNode());
    if (!IsSame(bounds.Center(), _lastAnchoredPosition) || !IsSame(bounds.Size(), _lastSizeDelta)) LayOut();
}

void GuideHighlightmask::LayOut() {
    const Rect bounds = focus->BoundsIn(GetNode());
    // Remembering what was measured here keeps DoUpdate idle until the focus changes again. Both
    // callers have checked that there is a focus.
    center = _lastAnchoredPosition = bounds.Center();
    size = _lastSizeDelta = bounds.Size();
    _imgFocus->GetNode()->SetAnchoredPosition(center);
    _imgFocus->GetNode()->SetSizeDelta(size + kFrameGrowth);
    PlaceBox(_imgBottom, center + Vec2(-size.x / 2, 0) + kLeftBoxOffset);
    PlaceBox(_imgTop, center + Vec2(0, size.y / 2 + _imgTop->GetNode()->Size().y + kBoxGap));
    PlaceBox(_imgRBottom, center + Vec2(size.x, 0) + kRightBoxOffset);
}

/// A box that would leave the screen is pushed back in, and goes beneath the hole if it would then cover it.
void GuideHighlightmask::PlaceBox(const Image* box, Vec2 position) const {
    Node* node = box->GetNode();
    const Rect screen = GetNode()->LocalRect();
    const Rect extent = node->LocalRect();
    const auto onScreen = [&](Vec2 wanted) {
        // The box's extent counts from its position: with the screen's edge at 960 and a box
        // reaching 200 to the right, x may be 960 - 200 - 10 = 750 at most. The lower limit is
        // applied last, so it wins for a box too large for the screen.
        return glm::max(glm::min(wanted, screen.max - extent.max - kBoxGap), screen.min - extent.min + kBoxGap);
    };
    position = onScreen(position);

    const Rect hole{center - size / 2.0f, center + size / 2.0f};
    // With the hole's bottom at 100 and a box reaching 40 up from its position, y becomes 100 - 56
    // - 40 = 4, which puts the box's top at 44.
    if (!hole.Intersection({position + extent.min, position + extent.max}).IsEmpty())
        position = onScreen({center.x - extent.Center().x, hole.min.y - kHandRoom - extent.max.y});
    node->SetAnchoredPosition(position);
}

/// A band below the hole, the pieces left and right of it, and a band above it.
GuideHighlightmask::Mesh GuideHighlightmask::OnPopulateMesh() const {
    // Each rectangle has four vertices of its own and two triangles, so the second uses indices 4,
    // 5, 6 and 6, 7, 4. No triangle covers the hole, which thus stays undimmed.
    const auto [low, high] = GetNode()->LocalRect();
    const Vec2 holeLow = center - size / 2.0f;
    const Vec2 holeHigh = center + size / 2.0f;
    // clang-format off
    return {{Vec2{high.x, low.y},      low,                 {low.x, holeLow.y},  {high.x, holeLow.y},
             holeLow,                  {low.x, holeLow.y},  {low.x, holeHigh.y}, {holeLow.x, holeHigh.y},
             {high.x, holeLow.y},      {holeHigh.x, holeLow.y}, holeHigh,        {high.x, holeHigh.y},
             {high.x, holeHigh.y},     {low.x, holeHigh.y}, {low.x, high.y},     high},
            {0, 1, 2, 2, 3, 0,  4, 5, 6, 6, 7, 4,  8, 9, 10, 10, 11, 8,  12, 13, 14, 14, 15, 12}};
    // clang-format on
}

void GuideHighlightmask::Paint(Painter& painter) {
    const Mesh mesh = OnPopulateMesh();
    std::array<Vec2, std::tuple_size_v<decltype(mesh.indices)>> corners;
    std::ranges::transform(mesh.indices, corners.begin(), [&](uint8_t index) { return mesh.vertices[index]; });
    painter.DrawTriangles(nullptr, GetNode()->LocalRect(), corners, {_color});
}

// True means that the mask takes the touch. Only a point inside the frame, with the raycast
// enabled, is let through.
bool GuideHighlightmask::IsRaycastLocationValid(Vec2 screenPoint) const {
    return !_bRaycastEnable || !_imgFocus->GetNode()->WorldRect().Contains(screenPoint);
}

bool GuideHighlightmask::Catches(Vec2 point) const {
    return GetNode()->LocalRect().Contains(point) && IsRaycastLocationValid(GetNode()->TransformPoint({point, 0}));
}

}  // namespace tarnvale
