#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/controls/Widget.h"
#include "ui/framework/tutorial/HelpEvents.h"

namespace tarnvale {

class Image;

/// Darkens the screen but for a hole over one control, frames the hole and puts a text box beside it. Its layout
/// element lists what each step of the tutorial points at.
class GuideHighlightmask : public Widget {
public:
    void Configure(const Element& element);

    /// The path that the layout gives a step, below the interface root; empty for a step that only talks.
    const std::string& GetFocusPath(_eHelpMainEvent event, uint32_t step) const;
    /// Null when the step only talks, or its control has not been made yet. A control whose window is closed still
    /// counts: the hole stands where it would be, and the frame over the hole can be tapped.
    Node* GetFocusTransform(_eHelpMainEvent event, uint32_t step) const;
    void SetFocus(Node* node) { focus = node; }
    /// True lets touches inside the hole through.
    void SetRaycastEnable(bool enable) { _bRaycastEnable = enable; }

    void Show();
    void Hide();
    /// Follows the focus if it has moved or changed size.
    void DoUpdate();
    bool IsRaycastLocationValid(Vec2 screenPoint) const;

    void OnLateUpdate() override { DoUpdate(); }
    void Paint(Painter& painter) override;
    bool Catches(Vec2 point) const override;

    Handle<Node> focus;
    /// The text boxes: left of the hole, above it and right of it.
    Image* _imgBottom = nullptr;
    Image* _imgTop = nullptr;
    Image* _imgRBottom = nullptr;
    Image* _imgFocus = nullptr;
    std::vector<Node*> _arrClickEffect;
    /// The hole, in the mask's own space.
    Vec2 center{0};
    Vec2 size{100};
    Color _color{0, 0, 0, 0.75f};
    /// The texts that the guide says in person, and those that have a voice clip.
    std::vector<uint32_t> _arrAvater1TxtId;
    std::vector<uint32_t> _arrTalkIds;

private:
    struct Mesh {
        std::array<Vec2, 16> vertices;
        std::array<uint8_t, 24> indices;
    };

    void ReadLesson(const Element& lesson);
    void LayOut();
    void PlaceBox(const Image* box, Vec2 position) const;
    Mesh OnPopulateMesh() const;

    std::array<std::vector<std::string>, eHMEMax> _arrFocusPaths;
    /// The focus as it was last laid out, measured in the mask's space so that a parent's move counts too.
    Vec2 _lastAnchoredPosition{-1};
    Vec2 _lastSizeDelta{-1};
    bool _bRaycastEnable = false;
};

}  // namespace tarnvale
