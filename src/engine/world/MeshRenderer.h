#pragma once

#include <memory>
#include <string>

#include "engine/world/Material.h"
#include "engine/world/Model.h"
#include "engine/world/Visual.h"

namespace tarnvale {

/// Shows a model at its node, posed by the node's `Animator` if it has one. Particles, lines and bars are not
/// renderers.
///
///     <MeshRenderer model="models/Bram" color="#FFFFFF" blend="opaque" outline="0.03"/>
class MeshRenderer : public Visual {
public:
    void Configure(const Element& element);
    void Draw(DrawList& list) override;

    void SetModel(std::string_view path);
    void SetModel(std::shared_ptr<const Model> model) { _model = std::move(model); }
    /// Read on first use. Throws `AssetError` that once, and is null afterwards.
    const std::shared_ptr<const Model>& GetModel();

    /// Every renderer starts with a material of its own, so changing it affects nothing else.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

private:
    std::string _unreadPath;
    std::shared_ptr<const Model> _model;
    std::shared_ptr<Material> _material = std::make_shared<Material>();
};

/// Makes its node, a child of a model's, follow a bone whenever the model is drawn. It is for show: rules must not
/// depend on where it is.
///
///     <BoneLink bone="HandR"/>
class BoneLink : public Component {
public:
    void Configure(const Element& element);

    std::string bone;
};

}  // namespace tarnvale
