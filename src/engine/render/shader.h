#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu_handle.h"
#include "engine/render/property_block.h"

namespace engine {

class Material;

/// Where the vertex stage finds its inputs. A mesh's further channels follow the first.
enum class VertexInput : unsigned { Position, Uv, Tint, Fill, Style, Local, Normal, MeshColor, Channel1 };

/// A GLSL file of the content that defines `vec4 Shade()`; docs/rendering.md lists what it may use. Each combination of
/// its keywords is compiled when it is first drawn with.
class Shader final {
public:
    Shader(std::string name, std::string source);
    static std::shared_ptr<Shader> LoadFromKey(std::string_view key);

    /// Switches a keyword for all materials.
    static void SetGlobalKeyword(std::string_view keyword, bool enabled);
    static bool HasGlobalKeyword(std::string_view keyword);

    /// Makes the variant for `material` current. Each uniform takes its value from the first block that has it, and is
    /// zero (a sampler: white) if none does; "_MainTex" falls back to `mainTexture`. Gives false, after one logged
    /// error, for a variant that does not compile.
    bool Use(const Material& material, bool forMesh, std::initializer_list<const PropertyBlock*> blocks,
             const Texture* mainTexture);

private:
    struct Uniform {
        PropertyId Id;
        int Location;
        unsigned Type;
        int Count;
    };
    struct Variant {
        std::uint32_t Keywords = 0;  // one bit for each of _keywords
        bool ForMesh = false;
        GpuHandle Program;
        bool Linked = false;
        std::vector<Uniform> Uniforms;
    };

    Variant& VariantFor(const Material& material, bool forMesh);
    void Compile(Variant& variant) const;
    static void Set(const Uniform& uniform, const PropertyBlock::Value* value);

    std::string _name;
    std::string _source;
    std::vector<std::string> _keywords;
    std::vector<Variant> _variants;
};

}  // namespace engine
