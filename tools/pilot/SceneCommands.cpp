// Commands that wait for, read and draw what is on the screen.
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/base/Strings.h"
#include "engine/controls/Controls.h"
#include "engine/render/Renderer.h"
#include "pilot/Commands.h"

namespace tarnvale {

namespace {

/// A label's or an input field's own text, else that of the first label inside the node.
std::optional<std::string> TextOf(Node* node) {
    // ActiveNodes lists the node itself before its descendants, so its own text wins over that of
    // a label inside it.
    for (const Node* inner : ActiveNodes(node)) {
        if (const auto* field = inner->GetComponent<InputField>()) return field->GetText();
        if (const auto* label = inner->GetComponent<Text>()) return label->PlainText();
    }
    return std::nullopt;
}

std::string RequireText(Pilot& pilot, const std::string& path) {
    // Showing waits up to kShortWait for the node. An empty text is accepted; only a node without
    // any label or field fails.
    const auto text = TextOf(pilot.Showing(path));
    if (!text) throw CommandFailure("\"{0}\" has no label", path);
    return *text;
}

float WaitArgument(const Arguments& arguments) {
    return arguments.size() > 1 ? NumberArgument(arguments[1]) : Pilot::kLongWait;
}

Json Wait(Pilot& pilot, const Arguments& arguments) {
    pilot.Showing(arguments[0], WaitArgument(arguments));
    return {};
}

Json Gone(Pilot& pilot, const Arguments& arguments) {
    // A node that was never there counts as gone, as does one with a hidden parent on the path.
    if (!pilot.RunUntil([&] { return !pilot.FindShowing(arguments[0]); }, WaitArgument(arguments))) {
        throw CommandFailure("\"{0}\" is still showing", arguments[0]);
    }
    return {};
}

Json Run(Pilot& pilot, const Arguments& arguments) {
    pilot.Run(NumberArgument(arguments[0]));
    return {};
}

Json ReadText(Pilot& pilot, const Arguments& arguments) {
    return Json().Set("text", RequireText(pilot, arguments[0]));
}

// Backs both expect, which wants the whole text, and contains, which wants a part: "Level 12"
// satisfies contains with "12" but not expect.
template <bool kWhole>
Json Expect(Pilot& pilot, const Arguments& arguments) {
    std::string text;
    const auto matches = [&] {
        // Kept outside the lambda so that the failure message can quote the last text read. A node
        // that does not show ends the command here with its own message.
        text = RequireText(pilot, arguments[0]);
        return kWhole ? text == arguments[1] : Contains(text, arguments[1]);
    };
    if (!pilot.RunUntil(matches, Pilot::kShortWait)) throw CommandFailure("\"{0}\" reads \"{1}\"", arguments[0], text);
    return Json().Set("text", text);
}

Json Describe(Pilot& pilot, const Node* node) {
    const Rect rect = node->WorldRect();
    // World coordinates count up from the bottom, while the answer gives left, top, width and
    // height from the top. On a screen 720 high, a node 80 by 40 with its lower left corner at
    // (100, 500) has its top at 540 and is reported as 100, 180, 80, 40.
    const glm::ivec4 box = glm::round(Vec4(rect.min.x, ScreenSize().y - rect.max.y, rect.Size()));
    // Only the node's own label is reported here, unlike TextOf, which also looks inside.
    const Text* label = node->GetComponent<Text>();
    return Json::Object{{"path", node->Path(pilot.Interface())},
                        {"rect", Json::Array{box.x, box.y, box.z, box.w}},
                        {"text", label ? label->PlainText() : ""},
                        {"tappable", IsTappable(node)}};
}

Json Tree(Pilot& pilot, const Arguments& arguments) {
    Json::Array nodes;
    // Without an argument the path is empty, which stands for the interface root; the root itself
    // is left out of the list.
    for (const Node* node : ActiveNodes(pilot.Showing(arguments.empty() ? "" : arguments[0]))) {
        if (node != pilot.Interface()) nodes.push_back(Describe(pilot, node));
    }
    return Json().Set("nodes", std::move(nodes));
}

Json Tappable(Pilot& pilot, const Arguments&) {
    Json::Array paths;
    for (const Node* node : ActiveNodes(pilot.Interface())) {
        if (IsTappable(node)) paths.emplace_back(node->Path(pilot.Interface()));
    }
    return Json().Set("paths", std::move(paths));
}

Json Shot(Pilot& pilot, const Arguments& arguments) {
    SavePng(pilot.Drawing().Capture(), arguments[0]);
    return Json().Set("file", arguments[0]);
}

double ResidentMegabytes() {
    size_t total = 0;
    size_t resident = 0;
    // The first two numbers are counted in pages, hence the page size below: 51200 pages of 4096
    // bytes are 200 megabytes. If the file cannot be read, both stay 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Counts the node itself and everything below it, hidden nodes included, unlike ActiveNodes.
size_t CountNodes(const Node* node) {
    size_t count = 1;
    for (const Node* child : node->Children()) count += CountNodes(child);
    return count;
}

Json Stats(Pilot& pilot, const Arguments&) {
    // Sorts a copy, because the pilot keeps its list in the order of the frames.
    std::vector<float> times = pilot.FrameTimes();
    std::ranges::sort(times);
    // The index is rounded down: of 10 frames the median is entry 4, p99 entry 8 and the maximum
    // entry 9. Seconds become milliseconds, and no frames give 0.
    const auto percentile = [&](size_t n) { return times.empty() ? 0 : times[(times.size() - 1) * n / 100] * 1000.0; };

    // The first drawing fills the atlas; the second is what a frame costs.
    Renderer& renderer = pilot.Drawing();
    renderer.Draw();
    // Finishing before the clock starts keeps the first drawing's work out of the measurement.
    renderer.Finish();
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    renderer.Draw();
    // Taken before Finish, so it covers only handing over the work; draw_ms is read after Finish
    // and includes this time.
    const double submitted = elapsed();
    renderer.Finish();
    return Json::Object{
        {"frames", Time::FrameCount()},
        {"frame_ms", Json::Object{{"median", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}}},
        {"submit_ms", submitted},
        {"draw_ms", elapsed()},
        {"draw_calls", renderer.DrawCalls()},
        {"nodes", CountNodes(Scene::Current().Root())},
        {"memory_mb", ResidentMegabytes()}};
}

// The numbers are the least and most arguments, which Execute checks before the call; the
// functions index their arguments relying on that.
constexpr Command kCommands[] = {
    {"wait", 1, 2, Wait},     {"gone", 1, 2, Gone},           {"run", 1, 1, Run},
    {"text", 1, 1, ReadText}, {"expect", 2, 2, Expect<true>}, {"contains", 2, 2, Expect<false>},
    {"tree", 0, 1, Tree},     {"tappable", 0, 0, Tappable},   {"shot", 1, 1, Shot},
    {"stats", 0, 0, Stats}};

void AppendActive(Node* node, std::vector<Node*>& nodes) {
    // A hidden node hides its whole subtree, so nothing below it is visited. Parents come before
    // their children, and siblings keep their order.
    if (!node->IsActiveSelf()) return;
    nodes.push_back(node);
    for (int i = 0; i < node->ChildCount(); ++i) AppendActive(node->Child(i), nodes);
}

}  // namespace

std::span<const Command> SceneCommands() {
    return kCommands;
}

std::vector<Node*> ActiveNodes(Node* root) {
    std::vector<Node*> nodes;
    AppendActive(root, nodes);
    return nodes;
}

}  // namespace tarnvale
