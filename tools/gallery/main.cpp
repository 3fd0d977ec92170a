// Shows one layout or 3D template in a window, or saves a picture of it, without starting the game.
#include <iostream>

#include "Client.h"
#include "core/base/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/Controls.h"
#include "engine/host/Device.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"

namespace tarnvale {
namespace {

constexpr int kSampleEntries = 60;

class NumberedCell final : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override {
        if (Text* label = GetNode()->Find<Text>("Label")) label->SetText(ToText(idx));
    }
};

/// Gives the controls of a bare layout something to show and to do.
void Enliven(Node* root) {
    for (RecyclingList* list : root->GetComponentsInChildren<RecyclingList>()) {
        list->SetCellClass<NumberedCell>();
        list->SetCount(kSampleEntries);
    }
    for (Button* button : root->GetComponentsInChildren<Button>()) {
        button->onClick.Add([node = button->GetNode(), root] {
            Log::Info("clicked {0}", node->Path(root));
            for (const char* name : {"Image (select)", "new"}) {
                if (Node* mark = node->Find(name)) mark->SetActive(!mark->IsActiveSelf());
            }
        });
    }
}

void Show(const std::string& path, const std::filesystem::path& shot) {
    const Settings& settings = CurrentSettings();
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
    Node* shown = Instantiate(source, source->Tag() == "node" ? nullptr : canvas);
    shown->SetActive(true);
    Enliven(shown);
    scene.Run(1);
    if (!shot.empty()) return SavePng(renderer.Capture(), shot);

    for (FrameTimer timer; !Device::IsQuitRequested(); window.Present()) {
        window.PollEvents();
        scene.Advance(timer.NextFrame());
        renderer.Draw();
    }
}

}  // namespace
}  // namespace tarnvale

int main(int argc, char** argv) try {
    using namespace tarnvale;
    std::string path = "layouts/Gallery";
    std::filesystem::path shot;
    const CommandLine line = ParseCommandLine(argc, argv, "Shows a layout or a 3D template.",
                                              {{"template", "its path in the asset folder", &path},
                                               {"--shot", "write a PNG instead of opening a window", &shot}});
    if (line.exitStatus) return *line.exitStatus;
    Show(path, shot);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
