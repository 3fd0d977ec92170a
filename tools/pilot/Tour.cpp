/*
 * Takes a picture of each window state not yet in a folder and warns about faulty labels. Look
 * finds the front window, audits its labels and, if no file has the name that PictureName derives
 * from the window's name and shape, saves a capture. The folder itself is the record of what has
 * been seen, so a picture already in it is not taken again. Complaints are remembered only by the
 * Tour object.
 */
#include "pilot/Tour.h"

#include <array>
#include <cctype>

#include "engine/base/Strings.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/Controls.h"
#include "engine/render/Renderer.h"
#include "pilot/Commands.h"

namespace tarnvale {

namespace {

// Children of the window are level 1, so the shape reaches down to their grandchildren.
constexpr int kShapeDepth = 3;
constexpr float kPopInSeconds = 0.5f;
/// The layers of passing tips and flying rewards, which would cover what is to be seen.
constexpr std::array kTipLayers{"SCREENTXT", "ScreentTip"};

// Climbs to the ancestor directly below the interface root. The result is null for a null node,
// the root itself or a node outside it.
Node* WindowOf(Node* node, const Node* interface) {
    while (node && node->Parent() != interface) node = node->Parent();
    return node;
}

/// The window that catches the middle of the screen or, over a fight or a dungeon, the uppermost one.
Node* FrontWindow(const Pilot& pilot) {
    Node* front = WindowOf(Canvas::Current()->HitTest(ScreenSize() / 2.0f), pilot.Interface());
    // When "Touch" or nothing is hit, the loop below takes the last active child named as a
    // window; without one, the hit stands.
    if (front && front->Name() != "Touch") return front;
    for (Node* child : pilot.Interface()->Children())
        if (child->IsActiveSelf() && child->Name().starts_with("Window(")) front = child;
    return front;
}

Bitmap CaptureWithoutTips(Pilot& pilot) {
    // Scaling to zero hides the layers without deactivating them, and no frame runs before they
    // are back at scale 1.
    for (const char* layer : kTipLayers) pilot.Interface()->Require(layer)->SetLocalScale(0.0f);
    Bitmap picture = pilot.Drawing().Capture();
    for (const char* layer : kTipLayers) pilot.Interface()->Require(layer)->SetLocalScale(1.0f);
    return picture;
}

/// What tells one tab or dialog of a window from another: the upper levels of its tree, less the numbered siblings
/// that come and go with the data.
void AppendShape(const Node* node, int depth, std::set<std::string>& shape) {
    for (const Node* child : node->Children()) {
        if (!child->IsActiveSelf() || child->Name() == "new") continue;
        std::string name = node->Name() + "/" + child->Name();
        // Only the third level loses its digits, so "List/Item3" and "List/Item12" both become
        // "List/Item" and the length of a list does not matter.
        if (depth > 2) std::erase_if(name, [](unsigned char c) { return std::isdigit(c); });
        shape.insert(name);
        // A button's contents are left out, so a changed caption or icon inside it does not make a
        // new screen.
        if (depth < kShapeDepth && !child->GetComponent<Button>()) AppendShape(child, depth + 1, shape);
    }
}

std::string PictureName(const Node* window) {
    std::set<std::string> shape;
    AppendShape(window, 1, shape);
    // "Window(BattleResult)" becomes BattleResult, followed by the low 24 bits of the shape's hash
    // in hexadecimal. The set is sorted, so the order of siblings has no effect on the name.
    std::string name = ReplaceAll(window->Name(), "Window", "");
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
    return Format("{0}-{1:x6}.png", name,
                  std::hash<std::string>()(Join({shape.begin(), shape.end()}, "\n")) & 0xFFFFFF);
}

bool HasPlaceholder(std::string_view text) {
    const size_t brace = text.find('{');
    // Wants a digit after the brace and at least one character more: "{0}" counts, "{0" and "{x}"
    // do not.
    return brace != text.npos && brace + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[brace + 1]));
}

}  // namespace

Tour::Tour(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

void Tour::Look(Pilot& pilot) {
    const auto isNew = [&](const Node* window) {
        return window && !std::filesystem::exists(_folder / PictureName(window));
    };
    if (isNew(FrontWindow(pilot))) pilot.Run(kPopInSeconds);
    // Looked up again because the frames just run may have brought another window to the front or
    // changed its shape.
    Node* window = FrontWindow(pilot);
    if (window) Audit(pilot, window);
    if (isNew(window)) SavePng(CaptureWithoutTips(pilot), _folder / PictureName(window));
}

void Tour::Audit(const Pilot& pilot, Node* window) {
    for (const Node* node : ActiveNodes(window)) {
        const Text* label = node->GetComponent<Text>();
        // Labels that are disabled or fully transparent cannot be seen, so they are passed over.
        if (!label || !label->IsEnabled() || Canvas::Current()->SurroundingsOf(node).tint.a <= 0) continue;
        const char* fault = HasPlaceholder(label->GetText()) ? "shows a placeholder"
                            : label->Layout().truncated      ? "is cut short"
                                                             : nullptr;
        const std::string path = node->Path(pilot.Interface());
        // The path is stored only when there is a fault, and each path is reported once per tour.
        if (fault && _complaints.insert(path).second)
            Log::Warning("tour: \"{0}\" {1}: {2}", path, fault, label->PlainText());
    }
}

}  // namespace tarnvale
