/*
 * Draws a node's model, loading it on first need. A draw first culls by bounds, then adds the mesh
 * to the list, and only then computes the pose and skin. Bone links are moved last from the same
 * bone matrices, so they stay where they were while the model is culled or has no usable pose.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/world/DrawList.h"

namespace tarnvale {
namespace {

/// A posed model may leave its rest bounds; this much of their size is allowed for on every side.
constexpr float kPoseMargin = 1;

void MoveBoneLinks(const Node& node, const Model& model, const std::vector<Mat4>& bones) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        const BoneLink* link = node.Child(i)->GetComponent<BoneLink>();
        const int bone = link ? model.FindBone(link->bone) : -1;
        if (bone < 0) continue;
        // Column 3 is the bone's origin, column 2 its forward axis and column 1 its up axis; the
        // bone's scale is not passed on.
        link->GetNode()->SetLocalPosition(bones[bone][3]);
        link->GetNode()->SetLocalRotation(LookRotation(bones[bone][2], bones[bone][1]));
    }
}

}  // namespace

void MeshRenderer::Configure(const Element& element) {
    SetModel(element.String("model"));
    if (!ModelExists(_unreadPath)) element.Fail(Format("there is no model \"{0}\"", _unreadPath));
    *_material = Material::Read(element);
}

void MeshRenderer::SetModel(std::string_view path) {
    _unreadPath = path;
    _model = nullptr;
}

const std::shared_ptr<const Model>& MeshRenderer::GetModel() {
    // The path is emptied before loading starts, so a load that throws is not tried again on every
    // draw.
    if (!_model && !_unreadPath.empty()) _model = LoadModel(std::exchange(_unreadPath, {}));
    return _model;
}

void MeshRenderer::Draw(DrawList& list) {
    if (!GetModel() || !_material) return;
    const Node& node = *GetNode();
    const Animator* animator = _model->joints.empty() ? nullptr : node.GetComponent<Animator>();
    // With an animator, a model reaching from 0 to 2 is tested as -2 to 4, so a limb stretched
    // beyond the rest bounds is not culled early.
    const Vec3 margin = _model->bounds.Size() * (animator ? kPoseMargin : 0);
    if (!list.Sees(Bounds{_model->bounds.min - margin, _model->bounds.max + margin}.Transformed(node.WorldMatrix())))
        return;

    DrawList::Mesh& mesh =
        list.meshes.emplace_back(DrawList::Mesh{_model, _material.get(), node.WorldMatrix(), node.Layer()});
    const Model::Pose pose = animator ? animator->CurrentPose() : Model::Pose();
    // The pose is indexed by bone, so one of another size cannot be used. The mesh is already
    // listed and is drawn without a skin.
    if (pose.size() != _model->bones.size() || pose.empty()) return;
    const std::vector<Mat4> bones = _model->BoneMatrices(pose);
    // Follows the order of the joints. The inverse bind takes a vertex into the bone's space, and
    // the bone's matrix brings it back posed.
    for (const Model::Joint& joint : _model->joints) mesh.skin.push_back(bones[joint.bone] * joint.inverseBind);
    MoveBoneLinks(node, *_model, bones);
}

void BoneLink::Configure(const Element& element) {
    bone = element.String("bone");
}

}  // namespace tarnvale
