/*
 * Maps template elements to the nodes and components they create. Each handler adds what its
 * element needs and passes the element to the component's Configure, where it has one. Controls
 * get an image to catch the pointer before the control itself is added, while containers get one
 * only on demand.
 */
#include "engine/controls/Canvas.h"
#include "engine/controls/Controls.h"
#include "engine/controls/LayoutGroup.h"

namespace tarnvale {

namespace {

template <class T>
void Add(Node& node, const Element& element) {
    // Reuses a component that is already there, so AddSurface configures the image it has just
    // added instead of a second one.
    T* component = node.GetOrAddComponent<T>();
    if constexpr (requires { component->Configure(element); }) component->Configure(element);
}

/// A control's node is an image that catches the pointer, whether or not it has a picture.
void AddSurface(Node& node, const Element& element) {
    // Set before Configure runs, so that the element's own attributes are applied after this
    // default.
    node.AddComponent<Image>()->SetCatchesPointer(true);
    Add<Image>(node, element);
}

/// A container has an image only when it is given a picture or a colour.
void AddBackdrop(Node& node, const Element& element) {
    // "hit" alone is enough too; such an image paints nothing without a picture or colour.
    if (element.Has("sprite") || element.Has("color") || element.Has("hit")) Add<Image>(node, element);
}

void RegisterLayoutGroup(std::string_view tag, LayoutGroup::Flow flow) {
    RegisterNodeElement(tag, [flow](Node& node, const Element& element) {
        node.AddComponent<LayoutGroup>(flow)->Configure(element);
        AddBackdrop(node, element);
    });
}

/// Lets a node of any kind be a control, catching the pointer with the graphic it has.
template <class T>
void AddToSurface(Node& node, const Element& element) {
    // A text, for instance, becomes clickable through its own graphic; an image is added only when
    // there is none.
    Graphic* graphic = node.GetComponent<Graphic>();
    (graphic ? graphic : node.AddComponent<Image>())->SetCatchesPointer(true);
    Add<T>(node, element);
}

}  // namespace

void RegisterControls() {
    RegisterNodeElement("canvas", Add<Canvas>);
    RegisterNodeElement("window", [](Node& node, const Element& element) {
        // Must come before the backdrop: Image::Configure gives a node its picture's size when
        // both anchors are equal, and these differ.
        node.SetAnchors(Vec2(0), Vec2(1));
        AddBackdrop(node, element);
    });
    RegisterNodeElement("image", Add<Image>);
    RegisterNodeElement("text", Add<Text>);
    RegisterNodeElement("button", [](Node& node, const Element& element) {
        AddSurface(node, element);
        Add<Button>(node, element);
    });
    RegisterNodeElement("toggle", AddSurface, Add<Toggle>);
    RegisterNodeElement("slider", AddSurface, Add<Slider>);
    RegisterNodeElement("joystick", AddSurface, Add<Joystick>);
    RegisterNodeElement("input", AddSurface, Add<InputField>);
    RegisterNodeElement("scroll", AddBackdrop, Add<ScrollView>);
    RegisterNodeElement("list", AddBackdrop, Add<RecyclingList>);
    RegisterLayoutGroup("row", LayoutGroup::Flow::Row);
    RegisterLayoutGroup("column", LayoutGroup::Flow::Column);
    RegisterLayoutGroup("grid", LayoutGroup::Flow::Grid);

    RegisterComponentElement("cell", [](Node& node, const Element& element) {
        if (element.Children().size() != 1) element.Fail("needs exactly one element");
        // The list gets a pointer into this element's children, not a copy. It is added here if
        // the node has none yet.
        node.GetOrAddComponent<RecyclingList>()->SetCellTemplate(&element.Children()[0]);
    });
    RegisterComponentElement("clickable", AddToSurface<Button>);
    RegisterComponentElement("pointer-area", AddToSurface<PointerArea>);
    RegisterComponent<CanvasGroup>("group");
    RegisterComponent<Mask>("mask");
    RegisterComponent<IgnoreLayout>("ignore-layout");
}

}  // namespace tarnvale
