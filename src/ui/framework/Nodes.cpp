/*
 * Carries out the shared helpers that write labels, collect numbered nodes, mark tabs, grey a
 * branch and fill lists.
 */
#include "ui/framework/Nodes.h"

namespace tarnvale {

void SetText(const Node* parent, std::string_view path, std::string_view text) {
    Text* label = parent->Require<Text>(path);
    // This has to come before SetText, which would otherwise replace the authored text before it
    // could be kept.
    languageSwitch::Of(label);
    label->SetText(text);
}

// The number counts up from `first`: "Cell ({0})" with a count of 3 from 1 gives Cell (1), Cell
// (2) and Cell (3), so an index in the result is the node's number less `first`.
std::vector<Node*> RequireAll(const Node* parent, std::string_view pattern, size_t count, int first) {
    std::vector<Node*> nodes;
    while (nodes.size() < count) nodes.push_back(parent->Require(Format(pattern, first++)));
    return nodes;
}

void SelectTab(std::span<Button* const> tabs, size_t selected, std::string_view mark) {
    // A selection beyond the last tab takes the mark off all of them.
    for (size_t i = 0; i < tabs.size(); ++i) SetShown(tabs[i]->GetNode(), mark, i == selected);
}

void SetGray(Node* node, bool gray) {
    node->GetOrAddComponent<CanvasGroup>()->SetGray(gray);
}

void FillList(RecyclingList* list, size_t count, bool fromTop) {
    list->SetCount(static_cast<int>(count));
    fromTop ? list->RefillCells() : list->RefreshCells();
}

}  // namespace tarnvale
