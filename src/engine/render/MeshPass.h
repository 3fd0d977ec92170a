#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/world/DrawList.h"

namespace tarnvale {

class Environment;

/// Draws meshes, lit and fogged for each vertex so that a software rasteriser has next to nothing to do for each
/// pixel. Unposed copies of one model go in one instanced call.
class MeshPass {
public:
    void DrawOpaque(const DrawList& list, const Environment* environment);
    /// Far ones first.
    void DrawBlended(const DrawList& list, const Environment* environment);

private:
    struct Buffers {
        /// Not held, so that the model cache can let it go; a model that took over its address is told apart.
        std::weak_ptr<const Model> model;
        uint32_t vertexArray = 0;
        std::vector<uint32_t> buffers;
    };
    using Batch = std::span<const DrawList::Mesh* const>;

    void DrawInOrder(Batch meshes, const DrawList& list, const Environment* environment);
    void DrawBatch(Batch batch, bool outline, const DrawList& list, const Environment* environment);
    uint32_t ProgramFor(const DrawList::Mesh& mesh, bool outline);
    uint32_t VertexArrayOf(const std::shared_ptr<const Model>& model);
    static void Free(Buffers& buffers);
    uint32_t TextureOf(const Sprite& sprite);

    std::map<std::string, uint32_t> _programs;
    std::unordered_map<const Model*, Buffers> _buffers;
    std::map<std::string, uint32_t> _textures;
    uint32_t _instances = 0;
    int _releases = 0;
};

}  // namespace tarnvale
