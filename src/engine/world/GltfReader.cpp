/*
 * Reads a binary glTF file into a single mesh with a skeleton and clips, mirrored into the
 * engine's left-handed space. The raw chunks are checked first, then the library parses them, and
 * the reader walks the result in a fixed order: bones, skin, meshes, clips. Each stage uses what
 * the earlier ones stored, above all the table from nodes to bones. A problem in the file ends the
 * reading with an `AssetError` that names the model, so no half-read model gets out.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/world/Model.h"

namespace tarnvale {
namespace {

// glTF is right-handed; mirroring x makes it ours.
constexpr Vec3 kMirror{-1, 1, 1};
// In the order x, y, z, w. Mirroring x keeps a turn about the x axis and reverses turns about y
// and z.
constexpr Vec4 kMirrorRotation{1, -1, -1, 1};
constexpr float kGamma = 2.2f;

constexpr size_t kFileHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;
constexpr int kMaxNesting = 64;

// Finds the deepest nesting without recursion: `{"a":[1,{"b":2}]}` gives 3. Brackets inside
// strings do not count.
int NestingOf(std::string_view json) {
    int depth = 0;
    int deepest = 0;
    bool quoted = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') quoted = !quoted;
        // Skips the escaped character, so that `\"` does not end the string.
        if (quoted && c == '\\') ++i;
        if (quoted) continue;
        if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

// The right-hand mirror takes a point back to glTF's space and the left-hand one returns the
// result to ours; the mirror is its own inverse.
Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = glm::scale(Mat4(1), kMirror);
    return mirror * matrix * mirror;
}

// Entries that are absent keep the fallback, so a list of three leaves w as given; entries past
// the fourth are ignored.
Vec4 AsVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < std::min(4, static_cast<int>(numbers.size())); ++i)
        fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

std::array<uint8_t, 4> AsBytes(const Vec4& shares) {
    // Clamped first, since a share above 1 would not fit a byte; 0.5 becomes 128.
    const auto byte = [](float share) { return static_cast<uint8_t>(std::lround(Clamp01(share) * 255)); };
    return {byte(shares.x), byte(shares.y), byte(shares.z), byte(shares.w)};
}

template <class T>
float ReadComponent(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied because the bytes need not be aligned for `T`. A normalised byte of 255 reads as 1.
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

Model::Placement RestOf(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        const Mat4 matrix = Mirrored(Mat4(glm::make_mat4(node.matrix.data())));
        // The columns' lengths are the scale; dividing them out leaves the pure rotation that
        // `quat_cast` needs.
        const Vec3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
        return {matrix[3], glm::quat_cast(glm::scale(matrix, 1.0f / scale)), scale};
    }
    // glTF puts w last, while `Quat` takes it first.
    const Vec4 turn = AsVector(node.rotation, {0, 0, 0, 1}) * kMirrorRotation;
    // Scale is not mirrored, as the two sign changes along an axis cancel out.
    return {Vec3(AsVector(node.translation, Vec4(0))) * kMirror, Quat(turn.w, turn.x, turn.y, turn.z),
            AsVector(node.scale, Vec4(1))};
}

/// Turns a parsed file into one mesh with one skeleton, checking every index in it on the way.
class GltfReader {
public:
    GltfReader(std::string_view bytes, std::string_view name) : _name(name) {
        // Has to come before the parser sees the bytes.
        CheckChunks(bytes);
        tinygltf::TinyGLTF parser;
        // A model may not reach for other files, and its pictures come from the template's material.
        parser.SetFsCallbacks({});
        // Reports success without decoding, so embedded pictures do not make the file fail.
        parser.SetImageLoader([](auto...) { return true; }, nullptr);
        std::string error;
        std::string warning;
        if (!parser.LoadBinaryFromMemory(&_file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()))) {
            Fail(Trim(error));
        }
    }

    Model Read() {
        // -1 marks a node the scene does not reach.
        _boneOfNode.assign(_file.nodes.size(), -1);
        ReadBones();
        // Needs the bones, as joints refer to nodes. Only the first skin is read, and `ReadMesh`
        // refuses meshes that use another.
        if (!_file.skins.empty()) ReadSkin(_file.skins.front());
        const std::vector<Mat4> rest = _model.BoneMatrices(_model.Sample(nullptr, 0));
        for (size_t i = 0; i < _file.nodes.size(); ++i) {
            // A mesh on a node outside the scene is left out, not treated as an error.
            if (_file.nodes[i].mesh >= 0 && _boneOfNode[i] >= 0) ReadMesh(_file.nodes[i], rest[_boneOfNode[i]]);
        }
        for (const tinygltf::Animation& animation : _file.animations) ReadClip(animation);
        // Also guards the next line: an index is stored only if its vertex exists, so past this
        // point there is a vertex 0.
        if (_model.indices.empty()) Fail("it has no triangles");
        // Starts from a real vertex, since starting from zero would pull the origin into the box.
        _model.bounds = {_model.vertices[0].position, _model.vertices[0].position};
        for (const Model::Vertex& vertex : _model.vertices) {
            _model.bounds = {glm::min(_model.bounds.min, vertex.position),
                             glm::max(_model.bounds.max, vertex.position)};
        }
        // Empties the reader, so `Read` can run only once.
        return std::move(_model);
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const { throw AssetError(Format("{0}: {1}", _name, problem)); }

    /// The parser would read past a data chunk that is a little short, and recurses as deep as the text is nested.
    void CheckChunks(std::string_view bytes) const {
        if (!bytes.starts_with("glTF") || bytes.size() < kFileHeaderBytes) Fail("it is not binary glTF");
        bytes.remove_prefix(kFileHeaderBytes);
        // In binary glTF the first chunk is the JSON text.
        if (NestingOf(TakeChunk(bytes)) > kMaxNesting) Fail("its description is nested too deeply");
        // The data chunk may be absent; if it is there, only its length is checked.
        if (!bytes.empty()) TakeChunk(bytes);
    }

    // Cuts one chunk off the front of `rest` and returns its contents: a chunk of 100 bytes takes
    // 108 with its header.
    std::string_view TakeChunk(std::string_view& rest) const {
        uint32_t length = 0;
        // With too few bytes for a header the length stays 0, and the next line fails.
        if (rest.size() >= kChunkHeaderBytes) std::memcpy(&length, rest.data(), sizeof length);
        if (rest.size() < kChunkHeaderBytes + length) Fail("it is cut short");
        const std::string_view chunk = rest.substr(kChunkHeaderBytes, length);
        rest.remove_prefix(kChunkHeaderBytes + length);
        return chunk;
    }

    template <class T>
    const T& Pick(const std::vector<T>& list, int index, std::string_view what) const {
        // Also catches -1, which the library uses for a reference that is absent.
        if (index < 0 || static_cast<size_t>(index) >= list.size()) Fail(Format("there is no {0} {1}", what, index));
        return list[index];
    }

    int BoneOf(int node) const {
        const int bone = Pick(_boneOfNode, node, "node");
        if (bone < 0) Fail(Format("node {0} is outside the scene", node));
        return bone;
    }

    /// An accessor's elements as groups of four numbers: one group each, or four for a matrix.
    std::vector<Vec4> ReadAccessor(int index) const {
        const tinygltf::Accessor& accessor = Pick(_file.accessors, index, "accessor");
        // An accessor without a buffer view is refused here.
        const tinygltf::BufferView& view = Pick(_file.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& data = Pick(_file.buffers, view.buffer, "buffer").data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // The view's own stride, or the element's size when the data is packed.
        const int stride = accessor.ByteStride(view);
        const size_t start = view.byteOffset + accessor.byteOffset;
        // Each number is held against the buffer's size before the sum is looked at, so that huge
        // values cannot wrap it round. A count of 0 would wrap in `count - 1`. Three packed
        // positions of 12 bytes end at start + 2 * 12 + 12.
        if (stride <= 0 || accessor.count == 0 ||
            std::max({accessor.count, view.byteOffset, view.byteLength, accessor.byteOffset}) > data.size() ||
            start + (accessor.count - 1) * stride + width * size >
                std::min(view.byteOffset + view.byteLength, data.size())) {
            Fail(Format("accessor {0} does not fit its buffer", index));
        }
        const auto read = ReaderOf(accessor);
        // Rounds up: 3 numbers make one group and 16 make four.
        const size_t groups = (width + 3) / 4;
        std::vector<Vec4> values(accessor.count * groups, Vec4(0));
        for (size_t i = 0; i < accessor.count; ++i) {
            for (int k = 0; k < width; ++k) {
                const float value = read(&data[start + i * stride + k * size], accessor.normalized);
                // Stopped here because a NaN would spread into the bounds and the conversions to
                // integers.
                if (!std::isfinite(value)) Fail(Format("accessor {0} holds a number that is not finite", index));
                // Number 6 of a matrix goes to group 1, slot 2. glTF stores matrices by column, so
                // each group is a column. Slots without a number stay 0, as w does for a position.
                values[i * groups + k / 4][k % 4] = value;
            }
        }
        return values;
    }

    // Chosen once for an accessor, not for each number.
    auto ReaderOf(const tinygltf::Accessor& accessor) const -> float (*)(const unsigned char*, bool) {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadComponent<int8_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadComponent<uint8_t>;
            case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadComponent<int16_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadComponent<uint16_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadComponent<uint32_t>;
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadComponent<float>;
            default: Fail("an accessor has an unknown component type");
        }
    }

    /// Breadth first, so that parents come before their children.
    void ReadBones() {
        std::vector<std::pair<int, int>> queue;
        // A file that names no default scene has -1 there and gets scene 0.
        for (int root : Pick(_file.scenes, std::max(_file.defaultScene, 0), "scene").nodes)
            queue.emplace_back(root, -1);
        for (int bone = 0; bone < std::ssize(queue); ++bone) {
            // Copied, not referenced, because adding children below may move the queue's storage.
            const auto [index, parent] = queue[bone];
            const tinygltf::Node& node = Pick(_file.nodes, index, "node");
            // A node met a second time already has a bone. This also stops a cycle, which would
            // otherwise keep the queue growing without end.
            if (std::exchange(_boneOfNode[index], bone) >= 0) Fail(Format("node {0} has two parents", index));
            _model.bones.push_back({node.name, parent, RestOf(node)});
            for (int child : node.children) queue.emplace_back(child, bone);
        }
    }

    void ReadSkin(const tinygltf::Skin& skin) {
        if (skin.joints.size() > Model::kMaxJoints) Fail(Format("it has more than {0} joints", Model::kMaxJoints));
        const std::vector<Vec4> columns = ReadAccessor(skin.inverseBindMatrices);
        // Four columns make a matrix, so 20 joints need 80.
        if (columns.size() < skin.joints.size() * 4) Fail("its skin lacks bind matrices");
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            const Vec4* c = &columns[i * 4];
            // Joints keep the skin's order, because the vertices refer to them by their place in
            // this list and not by bone.
            _model.joints.push_back({BoneOf(skin.joints[i]), Mirrored(Mat4(c[0], c[1], c[2], c[3]))});
        }
    }

    void ReadMesh(const tinygltf::Node& node, const Mat4& placement) {
        // With a skin each mesh has to use skin 0; without one, -1 means none.
        if (node.skin != (_model.joints.empty() ? -1 : 0)) Fail("all its meshes must share one skin, or have none");
        for (const tinygltf::Primitive& primitive : Pick(_file.meshes, node.mesh, "mesh").primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("it has a primitive that is not made of triangles");
            // Taken before the vertices are added, as the primitive's indices count from its own
            // first vertex.
            const size_t first = _model.vertices.size();
            // The joints place a skinned mesh, so its node's placement is left out; applying it
            // too would move the mesh twice.
            ReadVertices(primitive, node.skin < 0 ? placement : Mat4(1));
            ReadTriangles(primitive, first);
        }
    }

    void ReadVertices(const tinygltf::Primitive& primitive, const Mat4& placement) {
        if (!primitive.attributes.contains("POSITION")) Fail("a primitive has no positions");
        const std::vector<Vec4> positions = ReadAccessor(primitive.attributes.at("POSITION"));
        // Gives one value for each position, either from the file or the fallback, so the loop
        // below can index them all alike.
        const auto attribute = [&](const std::string& name, const Vec4& fallback) {
            const auto found = primitive.attributes.find(name);
            auto values = found == primitive.attributes.end() ? std::vector(positions.size(), fallback)
                                                              : ReadAccessor(found->second);
            if (values.size() != positions.size()) Fail(Format("{0} and POSITION differ in length", name));
            return values;
        };
        const auto normals = attribute("NORMAL", Vec4(kUp, 0));
        const auto uvs = attribute("TEXCOORD_0", Vec4(0));
        const auto colors = attribute("COLOR_0", Vec4(1));
        const auto joints = attribute("JOINTS_0", Vec4(0));
        // Puts the full weight on one joint when the file gives none.
        const auto weights = attribute("WEIGHTS_0", {1, 0, 0, 0});
        const tinygltf::Material material =
            primitive.material < 0 ? tinygltf::Material() : Pick(_file.materials, primitive.material, "material");
        const Vec4 tint = AsVector(material.pbrMetallicRoughness.baseColorFactor, Vec4(1));
        const Vec4 glow = AsVector(material.emissiveFactor, Vec4(0));
        // Mirrors the vertex first and then places it, since `glm::scale` multiplies on the right.
        const Mat4 transform = glm::scale(placement, kMirror);

        for (size_t i = 0; i < positions.size(); ++i) {
            // A position needs w = 1 to be moved by the placement; a normal's w is 0, so it is
            // only turned and scaled.
            Model::Vertex vertex{transform * Vec4(Vec3(positions[i]), 1), Normalized(transform * normals[i]), uvs[i]};
            // Colour goes from linear to display values: 0.5 becomes about 0.73, stored as 186.
            // The fourth byte holds the strongest glow channel and not opacity.
            vertex.color =
                AsBytes({glm::pow(Vec3(colors[i] * tint), Vec3(1 / kGamma)), std::max({glow.r, glow.g, glow.b})});
            vertex.weights = AsBytes(weights[i]);
            for (int k = 0; k < 4 && !_model.joints.empty(); ++k) {
                // Checked before the number is narrowed to a byte, where 300 would turn into 44.
                Pick(_model.joints, FloatToInt(joints[i][k]), "joint");
                vertex.joints[k] = Truncate<uint8_t>(joints[i][k]);
            }
            _model.vertices.push_back(vertex);
        }
    }

    void ReadTriangles(const tinygltf::Primitive& primitive, size_t first) {
        const size_t count = _model.vertices.size() - first;
        const std::vector<Vec4> listed = primitive.indices < 0 ? std::vector<Vec4>() : ReadAccessor(primitive.indices);
        const size_t corners = listed.empty() ? count : listed.size();
        // Corners left over at the end are dropped: seven make two triangles.
        for (size_t triangle = 0; triangle + 2 < corners; triangle += 3) {
            // Backward, since mirroring turned the triangle over.
            for (size_t corner : {triangle + 2, triangle + 1, triangle}) {
                // Without an index list the vertices are used in the order they come.
                const size_t index = listed.empty() ? corner : FloatToUInt(listed[corner].x);
                if (index >= count) Fail(Format("there is no vertex {0}", index));
                // With `first` at 100, the corners 0, 1, 2 are stored as 102, 101, 100.
                _model.indices.push_back(static_cast<uint32_t>(first + index));
            }
        }
    }

    void ReadClip(const tinygltf::Animation& animation) {
        using Target = Model::Track::Target;
        Model::Clip& clip = _model.clips.emplace_back(Model::Clip{animation.name});
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // These drive morph targets, which the model does not keep.
            if (channel.target_path == "weights") continue;
            const tinygltf::AnimationSampler& sampler = Pick(animation.samplers, channel.sampler, "sampler");
            Model::Track track{BoneOf(channel.target_node)};
            track.target = channel.target_path == "rotation" ? Target::Rotation
                           : channel.target_path == "scale"  ? Target::Scale
                                                             : Target::Position;
            for (const Vec4& time : ReadAccessor(sampler.input)) track.times.push_back(time.x);
            track.values = ReadAccessor(sampler.output);
            // Cubic keys carry three values for each time, so they fail here.
            if (track.values.size() != track.times.size())
                Fail(Format("clip \"{0}\" needs one linear key for each time", clip.name));
            if (!std::ranges::is_sorted(track.times)) Fail(Format("clip \"{0}\" has keys out of order", clip.name));
            // Values need the same mirroring as the rest pose, or an animated bone would move to
            // the wrong side. Scale stays, as in `RestOf`.
            if (track.target != Target::Scale) {
                for (Vec4& value : track.values)
                    value *= track.target == Target::Rotation ? kMirrorRotation : Vec4(kMirror, 1);
            }
            // The times are sorted and an empty accessor has been refused, so the last one exists
            // and is the latest. The longest track sets the clip's length.
            clip.length = std::max(clip.length, track.times.back());
            clip.tracks.push_back(std::move(track));
        }
    }

    std::string _name;
    tinygltf::Model _file;
    Model _model;
    // Holds the bone for each node's index.
    std::vector<int> _boneOfNode;
};

}  // namespace

Model ParseModel(std::string_view bytes, std::string_view name) {
    try {
        return GltfReader(bytes, name).Read();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        throw AssetError(Format("{0}: {1}", name, error.what()));
    }
}

}  // namespace tarnvale
