#include "engine/render/internal/gl.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/internal/shaders.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/texture.h"

namespace mv8k::engine::internal {

namespace {
bool& Context() {
    static bool hasContext = false;
    return hasContext;
}

GLuint Compile(const char* name, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    std::string withDefines;
    if (const auto defines = std::string_view(name).find(':'); defines != std::string_view::npos) {
        // "name:A:B 2" compiles the source with "#define A" and "#define B 2" after its version line.
        const auto line = source.find('\n') + 1;
        withDefines = source.substr(0, line);
        std::string_view rest = std::string_view(name).substr(defines + 1);
        while (!rest.empty()) {
            const auto end = std::min(rest.find(':'), rest.size());
            withDefines += "#define " + std::string(rest.substr(0, end)) + "\n";
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        withDefines += source.substr(line);
        text = withDefines.c_str();
    }
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("Shader {0} does not compile: {1}", name, std::string(log));
    }
    return shader;
}

// The level below `pixels` (`channels` bytes a texel, `width` by `height`): each texel the mean of the 2x2 above
// it, the last row or column repeated where a side is odd.
std::vector<uint8_t> HalfLevel(const std::vector<uint8_t>& pixels, int width, int height, int channels) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<uint8_t> level(static_cast<std::size_t>(w) * h * channels);
    for (int y = 0; y < h; ++y) {
        const std::size_t row0 = static_cast<std::size_t>(std::min(2 * y, height - 1)) * width;
        const std::size_t row1 = static_cast<std::size_t>(std::min(2 * y + 1, height - 1)) * width;
        for (int x = 0; x < w; ++x) {
            const std::size_t x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            uint8_t* out = &level[(static_cast<std::size_t>(y) * w + x) * channels];
            for (int c = 0; c < channels; ++c) {
                const int sum = pixels[(row0 + x0) * channels + c] + pixels[(row0 + x1) * channels + c] +
                                pixels[(row1 + x0) * channels + c] + pixels[(row1 + x1) * channels + c];
                out[c] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return level;
}

// Every level of the chain. Made here rather than by the driver, which on a software renderer compiles and runs
// a shader for each new kind of texture: a tenth of a second at launch. A grey picture is kept in its two channels
// and read with its grey in red, green and blue.
void UploadLevels(const Texture& texture) {
    const bool grey = texture.format() == TextureFormat::GreyAlpha8;
    const GLint inside = grey ? GL_RG8 : GL_RGBA8;
    const GLenum given = grey ? GL_RG : GL_RGBA;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, grey ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, grey ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, grey ? GL_GREEN : GL_ALPHA);
    int width = texture.width(), height = texture.height();
    glTexImage2D(GL_TEXTURE_2D, 0, inside, width, height, 0, given, GL_UNSIGNED_BYTE, texture.pixels().data());
    std::vector<uint8_t> level;
    for (int index = 1; width > 0 && height > 0 && (width > 1 || height > 1); ++index) {
        level = HalfLevel(index == 1 ? texture.pixels() : level, width, height, texture.bytesPerPixel());
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, index, inside, width, height, 0, given, GL_UNSIGNED_BYTE, level.data());
    }
}
}  // namespace

bool HasContext() {
    return Context();
}
void SetHasContext(bool hasContext) {
    Context() = hasContext;
}

GpuMesh::~GpuMesh() {
    if (!HasContext()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

GpuTexture::~GpuTexture() {
    if (HasContext()) glDeleteTextures(1, &texture);
}

GLuint CompileProgram(const char* name, const std::string& vertex, const std::string& fragment) {
    const GLuint program = glCreateProgram();
    const GLuint v = Compile(name, GL_VERTEX_SHADER, vertex);
    const GLuint f = Compile(name, GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, v);
    glAttachShader(program, f);
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "normal");
    glBindAttribLocation(program, 2, "uv");
    glBindAttribLocation(program, 3, "color");
    glBindAttribLocation(program, 4, "boneIndices");
    glBindAttribLocation(program, 5, "boneWeights");
    glLinkProgram(program);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error("Shader {0} does not link: {1}", name, std::string(log));
    }
    return program;
}

GpuMesh& UploadMesh(const Mesh& mesh) {
    GpuMesh* gpu = mesh.gpu();
    if (gpu && gpu->version == mesh.version()) return *gpu;
    if (!gpu) {
        auto created = std::make_unique<GpuMesh>();
        glGenVertexArrays(1, &created->vertexArray);
        glGenBuffers(1, &created->vertexBuffer);
        glGenBuffers(1, &created->indexBuffer);
        gpu = created.get();
        mesh.SetGpu(std::move(created));
    }
    const bool skinned = mesh.isSkinned();
    const std::size_t floats = skinned ? 20 : 12;
    std::vector<float> data;
    data.reserve(mesh.vertices.size() * floats);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const glm::vec3 p = mesh.vertices[i];
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 t = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0);
        const glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a});
        if (!skinned) continue;
        const glm::ivec4 b =
            i < mesh.boneIndices.size() ? glm::clamp(mesh.boneIndices[i], 0, shaders::maxBones - 1) : glm::ivec4(0);
        const glm::vec4 w = i < mesh.boneWeights.size() ? mesh.boneWeights[i] : glm::vec4(1, 0, 0, 0);
        data.insert(data.end(), {static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.z),
                                 static_cast<float>(b.w), w.x, w.y, w.z, w.w});
    }
    glBindVertexArray(gpu->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // The attributes in the order CompileProgram binds them: position, normal, uv, colour, bones, weights.
    const auto stride = static_cast<GLsizei>(floats * sizeof(float));
    const int sizes[6] = {3, 3, 2, 4, 4, 4};
    std::size_t offset = 0;
    for (GLuint attribute = 0; attribute < (skinned ? 6u : 4u); ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[attribute]);
    }
    glBindVertexArray(0);
    gpu->version = mesh.version();
    gpu->indexCount = static_cast<GLsizei>(mesh.indices.size());
    return *gpu;
}

GLuint UploadTexture(const Texture& texture) {
    GpuTexture* gpu = texture.gpu();
    if (!gpu) {
        auto created = std::make_unique<GpuTexture>();
        glGenTextures(1, &created->texture);
        gpu = created.get();
        texture.SetGpu(std::move(created));
    }
    glBindTexture(GL_TEXTURE_2D, gpu->texture);
    if (gpu->version == texture.version()) return gpu->texture;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadLevels(texture);
    const bool point = texture.filter == TextureFilter::Point;
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpu->version = texture.version();
    return gpu->texture;
}

}  // namespace mv8k::engine::internal
