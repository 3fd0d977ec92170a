// Shows one layout or 3D template in a window, or saves a picture of it, without starting the game.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

#include "Client.h"
#include "core/base/Settings.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/Controls.h"
#include "engine/host/Device.h"
#include "engine/host/Input.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

namespace tarnvale {
namespace {

// Entries given to each list of a bare layout, which has no data of its own to show.
constexpr int kSampleEntries = 60;

/// A 3D template is shown on a lit patch of ground under a sky, seen from the front.
constexpr std::string_view kStage = R"(<node name="Stage">
  <node name="Camera" position="0 1.6 5.2" rotation="10 180 0"><Camera fov="40"/></node>
  <node name="Sun" rotation="48 150 0"><Light color="#FFF4DD" shade="#8F97B8"/></node>
  <Environment zenith="#26304D" horizon="#6A7BA8" horizon-at="0.7" fog="12 40"/>
  <node name="Ground" scale="8 0.1 8" position="0 -0.05 0"><MeshRenderer model="cube" color="#5E8C4A"/></node>
  <node name="Sparks" position="0 0.1 0">
    <ParticleSystem picture="fx/pictures/spark" colors="#FFE98A00 #FFE98A #FFB02000" sizes="0.25 0.1" life="1.6"
                    count="24" loop="true" ring="1.2" area="0 0.1 0" orbit="90" glow="0.5"/>
  </node>
</node>)";

/// Plays the model's clips one after another, a click at a time, and says which one shows.
class ClipCycler final : public Component {
public:
    // The first animator's clips set the order, and every animator below this node is told to play
    // the same name, so the parts of a model stay together. Without an animator or clips a click
    // does nothing.
    void OnUpdate() override {
        if (!Input::WentUp()) return;
        const auto animators = GetNode()->GetComponentsInChildren<Animator>();
        if (animators.empty() || animators.front()->Clips().empty()) return;
        const auto& clips = animators.front()->Clips();
        // The counter just grows and the remainder wraps it: with 3 clips the picks are 0, 1, 2,
        // 0.
        const std::string& clip = clips[_next++ % clips.size()].name;
        for (Animator* animator : animators) animator->Play(clip);
        Log::Info("playing {0}", clip);
    }

private:
    size_t _next = 0;
};

// Stands in for the game's own cells and shows the entry's index. A cell without a "Label" stays
// as it was laid out.
class NumberedCell final : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override {
        if (Text* label = GetNode()->Find<Text>("Label")) label->SetText(ToText(idx));
    }
};

/// Gives the controls of a bare layout something to show and to do.
void Enliven(Node* root) {
    for (RecyclingList* list : root->GetComponentsInChildren<RecyclingList>()) {
        // The class is chosen before the count, so it is known by the time the list has entries to
        // show.
        list->SetCellClass<NumberedCell>();
        list->SetCount(kSampleEntries);
    }
    for (Button* button : root->GetComponentsInChildren<Button>()) {
        // The handler keeps plain pointers to the node and the root, so it must not run after the
        // shown tree is gone.
        button->onClick.Add([node = button->GetNode(), root] {
            Log::Info("clicked {0}", node->Path(root));
            for (const char* name : {"Image (select)", "new"}) {
                // Flips the node's own flag, not whether it is visible, so a mark under a hidden
                // parent still changes.
                if (Node* mark = node->Find(name)) mark->SetActive(!mark->IsActiveSelf());
            }
        });
    }
}

/// Backs the camera off until the whole of the shown thing is in view, whatever its size.
void FrameOnStage(Node* shown) {
    // Empty until a mesh with a model is found. Starting from a zero box instead would always draw
    // the origin into the view.
    std::optional<Bounds> all;
    for (MeshRenderer* mesh : shown->GetComponentsInChildren<MeshRenderer>()) {
        if (!mesh->GetModel()) continue;
        const Bounds bounds = mesh->GetModel()->bounds.Transformed(mesh->GetNode()->WorldMatrix());
        all = all ? Bounds{glm::min(all->min, bounds.min), glm::max(all->max, bounds.max)} : bounds;
    }
    Camera* camera = Camera::Main();
    if (!all || !camera) return;
    // At least 1, so a tiny or flat model doesn't bring the camera right up to it.
    const float reach = std::max({all->Size().x, all->Size().y, 1.0f});
    // Half the reach over the tangent of half the angle just fits the view; 1.4 leaves a margin,
    // and the depth is added because the distance is measured from the centre, behind the front
    // face. With a view of 40 degrees, reach 2 and depth 1 this gives 1 / 0.364 * 1.4 + 1, about
    // 4.85.
    const float distance = reach * 0.5f / std::tan(glm::radians(camera->fieldOfView * 0.5f)) * 1.4f + all->Size().z;
    const Vec3 centre = all->Center();
    camera->GetNode()->SetPosition(centre + Vec3(0, reach * 0.15f, distance));
    // The ground widens with the model, but its thickness stays as in the stage, so its top keeps
    // its height.
    if (Node* ground = Scene::Current().FindActive("Ground")) ground->SetLocalScale({reach * 6, 0.1f, reach * 6});
}

void Show(const std::string& path, const std::filesystem::path& shot) {
    const Settings& settings = CurrentSettings();
    // Assets and element types have to be ready before a template is loaded or built, and the
    // window is made before the renderer, so it is also destroyed after it.
    Assets::Open(settings.assets);
    RegisterElements();
    Window window(shot.empty() ? Window::Kind::Desktop : Window::Kind::Offscreen, path, settings.width,
                  settings.height);
    Scene scene;
    Renderer renderer;
    window.PollEvents();

    const Template* source = LoadTemplate(path);
    if (!source) throw AssetError(Format("there is no template \"{0}\"", path));
    Node* canvas = Node::Create("Canvas")->AddComponent<Canvas>()->GetNode();
    // A template whose root tag is "node" is a 3D one; anything else is a layout and goes under
    // the canvas.
    const bool world = source->Tag() == "node";
    // The stage comes first because `FrameOnStage` looks for its camera and its ground.
    if (world) Instantiate(ParseTemplate(kStage, "gallery stage"))->SetActive(true);
    Node* shown = Instantiate(source, world ? nullptr : canvas);
    shown->SetActive(true);
    if (world) {
        shown->AddComponent<ClipCycler>();
        FrameOnStage(shown);
    }
    Enliven(shown);
    // Comes before both ways out, so a saved picture isn't taken of a scene that has never run.
    scene.Run(1);
    if (!shot.empty()) return SavePng(renderer.Capture(), shot);

    // `Present` is the loop's step, so it follows each drawn frame, and a quit request is checked
    // before the next one starts.
    for (FrameTimer timer; !Device::IsQuitRequested(); window.Present()) {
        window.PollEvents();
        scene.Advance(timer.NextFrame());
        renderer.Draw();
    }
}

}  // namespace
}  // namespace tarnvale

// The try covers the whole body, so an error in the arguments or a missing template also ends as
// one line on stderr and status 1.
int main(int argc, char** argv) try {
    using namespace tarnvale;
    std::string path = "layouts/Gallery";
    std::filesystem::path shot;
    const CommandLine line = ParseCommandLine(argc, argv, "Shows a layout or a 3D template.",
                                              {{"template", "its path in the asset folder", &path},
                                               {"--shot", "write a PNG instead of opening a window", &shot}});
    // When the parser has set a status, the program ends with it and opens no window.
    if (line.exitStatus) return *line.exitStatus;
    Show(path, shot);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
