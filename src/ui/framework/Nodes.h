#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/languageSwitch.h"
#include "engine/controls/Controls.h"

// Short ways to say what every window says. A path that is missing is an error.
namespace tarnvale {

/// The name that the label of a button, a counter or a bar goes by.
inline constexpr std::string_view kLabel = "TextMeshPro Text";

inline void SetShown(Node* node, bool shown) {
    node->SetActive(shown);
}
inline void SetShown(const Component* control, bool shown) {
    control->GetNode()->SetActive(shown);
}
inline void SetShown(const Node* parent, std::string_view path, bool shown) {
    parent->Require(path)->SetActive(shown);
}
inline bool IsShown(const Component* control) {
    return control->GetNode()->IsActiveSelf();
}

/// Writes a label, keeping its authored text available to `FormatFill`.
void SetText(const Node* parent, std::string_view path, std::string_view text);
/// Fills the placeholders of a label's authored text.
template <class... Args>
void FormatFill(const Node* parent, std::string_view path, const Args&... args) {
    FormatFill(parent->Require<Text>(path), args...);
}
inline void SetSprite(const Node* parent, std::string_view path, const Sprite* sprite) {
    parent->Require<Image>(path)->SetSprite(sprite);
}

/// The nodes at a numbered path, "Tabs/Button ({0})", from `first` on.
std::vector<Node*> RequireAll(const Node* parent, std::string_view pattern, size_t count, int first = 0);
template <class T>
std::vector<T*> RequireAll(const Node* parent, std::string_view pattern, size_t count, int first = 0) {
    std::vector<T*> components;
    for (const Node* node : RequireAll(parent, pattern, count, first)) components.push_back(node->Require<T>());
    return components;
}

/// Shows the child `mark` of the selected tab only.
void SelectTab(std::span<Button* const> tabs, size_t selected, std::string_view mark = "Image (select)");
/// Greys a node with all below it, without making it any less clickable.
void SetGray(Node* node, bool gray);
/// Sets a list's length and draws it, from the top or where it stands.
void FillList(RecyclingList* list, size_t count, bool fromTop);
/// True once in every `frames` rendered frames.
inline bool EveryNthFrame(uint32_t frames) {
    return Time::FrameCount() % frames == 0;
}

/// A constant of this type in a source file lets layouts write `<TAG/>` for a `T`.
template <class T>
struct LayoutComponent {
    explicit LayoutComponent(std::string_view tag) { RegisterComponent<T>(tag); }
};

}  // namespace tarnvale
