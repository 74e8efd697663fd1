/*
 * Compiles a content shader into variants and feeds them their uniforms. Use asks VariantFor for
 * the one that matches the switched-on keywords, which compiles it on first need, and then walks
 * the uniforms that Compile found active in the program. Values are pulled by uniform, so a
 * property the shader lacks costs nothing and causes no error. Variants are kept, failed ones
 * included.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <set>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/material.h"
#include "engine/render/shader_stages.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::string_view KeywordsPragma = "#pragma keywords";
// Variant::Keywords has one bit for each keyword, and 32 bits in all.
constexpr std::size_t MostKeywords = 32;

struct GlobalKeywords {
    std::set<std::string, std::less<>> Enabled;
};

std::vector<std::string> DeclaredKeywords(const std::string& source) {
    std::vector<std::string> keywords;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(KeywordsPragma)) continue;
        std::istringstream words(line.substr(KeywordsPragma.size()));
        for (std::string word; words >> word;) keywords.push_back(word);
    }
    return keywords;
}

/// Gives the compiler's complaints, if it failed.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> complaints{};
    if (!compiled) glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here and goes away with the program.
    glDeleteShader(shader);
    return complaints.data();
}

/// The numbers of a value, one after the other.
std::span<const float> FloatsOf(const PropertyBlock::Value* value) {
    // Each span points into the value itself and lives no longer than it. Null matches no type and
    // ends up as the empty span.
    if (const auto* one = std::get_if<float>(value)) return {one, 1};
    if (const auto* vector = std::get_if<Vector4>(value)) return {&vector->x, 4};
    if (const auto* matrix = std::get_if<Matrix4>(value)) return {&(*matrix)[0].x, 16};
    if (const auto* floats = std::get_if<std::vector<float>>(value)) return *floats;
    if (const auto* vectors = std::get_if<std::vector<Vector4>>(value); vectors && !vectors->empty()) {
        return {&vectors->front().x, vectors->size() * 4};
    }
    return {};
}

// Earlier blocks win, and null blocks are skipped. A value counts as found even if its type does
// not suit the uniform.
const PropertyBlock::Value* FirstValue(std::initializer_list<const PropertyBlock*> blocks, PropertyId id) {
    for (const PropertyBlock* block : blocks) {
        if (const PropertyBlock::Value* value = block ? block->Find(id) : nullptr) return value;
    }
    return nullptr;
}

}  // namespace

// The keywords are read from the member, not from the moved parameter, so _source must stay
// declared before _keywords.
Shader::Shader(std::string name, std::string source)
    : _name(std::move(name)), _source(std::move(source)), _keywords(DeclaredKeywords(_source)) {
    if (_keywords.size() > MostKeywords) throw DataError(fmt::format("{}: more than {} keywords", _name, MostKeywords));
}

void Shader::SetGlobalKeyword(std::string_view keyword, bool enabled) {
    if (enabled) {
        Service<GlobalKeywords>().Enabled.emplace(keyword);
    } else {
        // Unlike contains, erase takes a string_view as a key only from C++23 on, hence the copy.
        Service<GlobalKeywords>().Enabled.erase(std::string(keyword));
    }
}

bool Shader::HasGlobalKeyword(std::string_view keyword) {
    return Service<GlobalKeywords>().Enabled.contains(keyword);
}

std::shared_ptr<Shader> Shader::LoadFromKey(std::string_view key) {
    return std::make_shared<Shader>(fmt::format("{}.glsl", key), Assets::ReadText(key, ".glsl"));
}

bool Shader::Use(const Material& material, bool forMesh, std::initializer_list<const PropertyBlock*> blocks,
                 const Texture* mainTexture) {
    static const PropertyId mainTextureId("_MainTex");
    const Variant& variant = VariantFor(material, forMesh);
    if (!variant.Linked) return false;

    glUseProgram(variant.Program.Name());
    int unit = 0;
    // The engine's own uniforms, such as u_time, are in this list too, so one of the blocks must
    // carry them or they are zero.
    for (const Uniform& uniform : variant.Uniforms) {
        const PropertyBlock::Value* value = FirstValue(blocks, uniform.Id);
        if (uniform.Type != GL_SAMPLER_2D) {
            Set(uniform, value);
            continue;
        }
        const auto* given = std::get_if<std::shared_ptr<Texture>>(value);
        // The fallback applies only when no texture value was given. A property set to a null
        // texture is drawn white, even for "_MainTex".
        const Texture* texture = given ? given->get() : uniform.Id == mainTextureId ? mainTexture : nullptr;
        (texture ? *texture : *Texture::White()).Bind(unit);
        glUniform1i(uniform.Location, unit++);
    }
    return true;
}

void Shader::Set(const Uniform& uniform, const PropertyBlock::Value* value) {
    // Kept between calls to save an allocation for each uniform.
    static std::vector<float> numbers;
    const std::span<const float> given = FloatsOf(value);
    numbers.assign(given.begin(), given.end());
    // Sixteen floats for each element is enough for the largest type, a matrix, so GL never reads
    // past the end. What the value does not supply becomes zero: a single float given to an array
    // of 4 sets the first element and clears the rest.
    numbers.resize(std::size_t{16} * uniform.Count);
    switch (uniform.Type) {
        case GL_FLOAT:
            return glUniform1fv(uniform.Location, uniform.Count, numbers.data());
        case GL_FLOAT_VEC2:
            return glUniform2fv(uniform.Location, uniform.Count, numbers.data());
        case GL_FLOAT_VEC3:
            return glUniform3fv(uniform.Location, uniform.Count, numbers.data());
        case GL_FLOAT_VEC4:
            return glUniform4fv(uniform.Location, uniform.Count, numbers.data());
        case GL_FLOAT_MAT4:
            return glUniformMatrix4fv(uniform.Location, uniform.Count, GL_FALSE, numbers.data());
        default:
            // Integers are stored as floats and rounded here. Only the first element is set.
            return glUniform1i(uniform.Location, RoundToInt(numbers.front()));
    }
}

// The reference leads into _variants and holds only until another variant is added.
Shader::Variant& Shader::VariantFor(const Material& material, bool forMesh) {
    std::uint32_t keywords = 0;
    for (std::size_t bit = 0; bit < _keywords.size(); ++bit) {
        // With the keywords GLOW and RIM and only RIM switched on, the mask is 2. It does not
        // matter whether the material or the global set switched it on.
        if (material.HasKeyword(_keywords[bit]) || HasGlobalKeyword(_keywords[bit])) keywords |= 1u << bit;
    }
    const auto known = std::ranges::find_if(
        _variants, [&](const Variant& variant) { return variant.Keywords == keywords && variant.ForMesh == forMesh; });
    Variant& variant = known != _variants.end() ? *known : _variants.emplace_back(Variant{keywords, forMesh});
    // This tests whether a program was created, not whether it linked. A broken variant is
    // therefore neither compiled nor reported again.
    if (!variant.Program) Compile(variant);
    return variant;
}

void Shader::Compile(Variant& variant) const {
    namespace stages = shader_stages;
    // A source that mentions VERTEX_STAGE takes part in the vertex stage too and must define
    // Displace there, which VertexMain then calls.
    const bool displaced = _source.find("VERTEX_STAGE") != std::string::npos;
    // GLSL wants the version before everything else.
    std::string head = "#version 300 es\n";
    if (variant.ForMesh) head += "#define MESH\n";
    if (displaced) head += "#define DISPLACED\n";
    for (std::size_t bit = 0; bit < _keywords.size(); ++bit) {
        if (variant.Keywords >> bit & 1u) head += fmt::format("#define {}\n", _keywords[bit]);
    }

    variant.Program = GpuHandle(GpuHandle::Kind::Program);
    const GLuint program = variant.Program.Name();
    // The #line directive restarts the count just before the content's source, so complaints name
    // lines of its own file. The line break that ends the VARYING definition is the first
    // character of Common.
    std::string complaints =
        Attach(program, GL_VERTEX_SHADER,
               fmt::format("{}#define VERTEX_STAGE\n#define VARYING out{}{}#line 1\n{}{}", head, stages::Common,
                           stages::VertexHead, displaced ? _source : "", stages::VertexMain));
    complaints += Attach(program, GL_FRAGMENT_SHADER,
                         fmt::format("{}#define VARYING in{}{}#line 1\n{}{}", head, stages::Common,
                                     stages::FragmentHead, _source, stages::FragmentMain));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    variant.Linked = linked != GL_FALSE;
    std::array<char, 1024> text{};
    if (!variant.Linked) {
        glGetProgramInfoLog(program, text.size(), nullptr, text.data());
        // A failed stage also fails the link, so its own complaints say more than the link log.
        LogError("{} does not compile: {}", _name, complaints.empty() ? text.data() : complaints);
        return;
    }

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    variant.Uniforms.clear();
    for (GLint index = 0; index < count; ++index) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, text.size(), nullptr, &size, &type, text.data());
        const std::string_view name = text.data();
        // GL reports an array by its first element. "u_points[0]" with size 8 is stored under
        // "u_points" with count 8, so blocks can use the plain name, while the location is asked
        // for with the full one.
        variant.Uniforms.push_back(
            {name.substr(0, name.find('[')), glGetUniformLocation(program, text.data()), type, size});
    }
}

}  // namespace engine
