/*
 * Shows the running debug panels in one ImGui window at the top left of the screen. Draw collects
 * the shown panels, starts ImGui the first time there are some, passes on the pointer and lets the
 * panels add their widgets in turn. Submit then copies the resulting vertices and indices into two
 * streamed buffers and draws them over the picture.
 */
#include "engine/render/DebugOverlay.h"

#include <imgui.h>

#include <cstddef>
#include <vector>

#include "engine/base/Log.h"
#include "engine/host/Input.h"
#include "engine/render/DebugPanel.h"
#include "engine/render/Gl.h"

namespace tarnvale {
namespace {

// ImGui's y runs downwards and GL's upwards, hence the flip: the point (0, 0) first becomes (-1,
// -1) and then (-1, 1), the top left.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 fontUv;
out vec4 tint;
void main() {
    fontUv = uv;
    tint = color;
    gl_Position = vec4((position / screen * 2.0 - 1.0) * vec2(1, -1), 0, 1);
})";

// Only the font texture's alpha matters. The result is premultiplied, as the blend function in
// Submit expects.
constexpr const char* kFragmentShader = R"(
uniform sampler2D font;
in vec2 fontUv;
in vec4 tint;
out vec4 result;
void main() { result = vec4(tint.rgb, 1) * tint.a * texture(font, fontUv).a; })";

// Made anew for each frame, so the numbering of buttons starts over. A button keeps its identity
// between frames as long as the same number of buttons comes before it.
class ImGuiWidgets final : public DebugGui {
public:
    void Label(const std::string& text, const Color& color) override {
        // The "%s" keeps percent signs in the text from being read as format codes.
        ImGui::TextColored({color.r, color.g, color.b, color.a}, "%s", text.c_str());
    }
    bool Button(const std::string& text) override {
        ImGui::PushID(++_buttons);  // equal labels must stay different buttons
        const bool clicked = ImGui::Button(text.c_str());
        ImGui::PopID();
        return clicked;
    }
    void SameRow() override { ImGui::SameLine(); }

private:
    int _buttons = 0;
};

}  // namespace

DebugOverlay::~DebugOverlay() {
    if (_context) ImGui::DestroyContext(_context);
}

void DebugOverlay::Start() {
    _context = ImGui::CreateContext();
    // Without a file name ImGui does not save window settings to disk.
    ImGui::GetIO().IniFilename = nullptr;
    Bitmap glyphs;
    unsigned char* pixels = nullptr;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &glyphs.width, &glyphs.height);
    glyphs.pixels.assign(pixels, pixels + glyphs.width * glyphs.height * 4);
    _font = Gl::CreateTexture(glyphs);
    _program = Gl::BuildProgram(kVertexShader, kFragmentShader);

    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(2, _buffers);
    // The vertex array has to be bound first: it records the index buffer and the attribute
    // layout, which Submit then gets back with one bind.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    Gl::Attribute(0, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, pos));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, uv));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(ImDrawVert), offsetof(ImDrawVert, col));
}

void DebugOverlay::Draw(Vec2 screenSize) {
    std::vector<Handle<DebugPanel>> panels;
    for (DebugPanel* panel : DebugPanel::Running()) {
        if (panel->IsShown()) panels.emplace_back(panel);
    }
    if (panels.empty()) return;
    if (!_context) Start();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {screenSize.x, screenSize.y};
    // The pointer's y counts from the bottom: on a screen 600 high, 590 becomes 10.
    io.MousePos = {Input::PointerPosition().x, screenSize.y - Input::PointerPosition().y};
    io.MouseDown[0] = Input::IsHeld() || Input::WentDown();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::Begin("debug", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
    ImGuiWidgets widgets;
    for (DebugPanel* panel : panels) {
        // The handle is tested at the panel's own turn, as an earlier panel may have ended this
        // one. The guard lets End and Render follow even when a panel throws.
        if (panel) Log::Guarded([&] { panel->OnGUI(widgets); });
    }
    ImGui::End();
    ImGui::Render();
    Submit(*ImGui::GetDrawData(), screenSize);
}

// The one window fits its content and uses only the font's texture, so each list is a single unclipped draw.
void DebugOverlay::Submit(const ImDrawData& data, Vec2 screenSize) const {
    for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glUniform2f(glGetUniformLocation(_program, "screen"), screenSize.x, screenSize.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _font);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        glBufferData(GL_ARRAY_BUFFER, list->VtxBuffer.size_in_bytes(), list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list->IdxBuffer.size_in_bytes(), list->IdxBuffer.Data, GL_STREAM_DRAW);
        // ImGui can be built with 16-bit or 32-bit indices.
        glDrawElements(GL_TRIANGLES, list->IdxBuffer.Size, sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                       nullptr);
        ++Gl::DrawCalls();
    }
    glBindVertexArray(0);
}

}  // namespace tarnvale
