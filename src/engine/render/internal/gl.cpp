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

// The levels below the first, each from the one above. Made here rather than by the driver, which on a software
// renderer compiles and runs a shader for each new kind of texture: a tenth of a second at launch. A grey picture
// is kept in its two channels and read with its grey in red, green and blue.
void UploadLevels(const std::vector<uint8_t>& pixels, int width, int height, int channels) {
    const GLint inside = channels == 2 ? GL_RG8 : GL_RGBA8;
    const GLenum given = channels == 2 ? GL_RG : GL_RGBA;
    std::vector<uint8_t> level;
    for (int index = 1; width > 0 && height > 0 && (width > 1 || height > 1); ++index) {
        level = HalfLevel(index == 1 ? pixels : level, width, height, channels);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, index, inside, width, height, 0, given, GL_UNSIGNED_BYTE, level.data());
    }
}

// The first level as the driver holds it, read through a framebuffer of its own; empty when it cannot be read.
std::vector<uint8_t> ReadFirstLevel(GLuint texture, int width, int height, int channels) {
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    std::vector<uint8_t> pixels;
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        // Two channels are read as they are kept where the driver offers that; otherwise as four, and packed.
        GLint format = GL_RGBA, type = GL_UNSIGNED_BYTE;
        glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
        glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
        const bool asKept = channels == 2 && format == GL_RG && type == GL_UNSIGNED_BYTE;
        const int read = asKept ? 2 : 4;
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * read);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, asKept ? GL_RG : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (read != channels) {
            for (std::size_t at = 0; at < pixels.size() / 4; ++at) {
                pixels[at * 2] = pixels[at * 4];
                pixels[at * 2 + 1] = pixels[at * 4 + 1];
            }
            pixels.resize(pixels.size() / 2);
        }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

void SetMinFilter(const Texture& texture, bool levels) {
    const bool point = texture.filter == TextureFilter::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point    ? GL_NEAREST
                    : levels ? GL_LINEAR_MIPMAP_LINEAR
                             : GL_LINEAR);
}

// The first level, and the others where they are wanted. The filter is set first: the driver keeps room for the
// whole chain when the filter reads levels.
void UploadAll(const Texture& texture, bool levels) {
    const bool grey = texture.format() == TextureFormat::GreyAlpha8;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, grey ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, grey ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, grey ? GL_GREEN : GL_ALPHA);
    SetMinFilter(texture, levels);
    glTexImage2D(GL_TEXTURE_2D, 0, grey ? GL_RG8 : GL_RGBA8, texture.width(), texture.height(), 0,
                 grey ? GL_RG : GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
    if (levels) UploadLevels(texture.pixels(), texture.width(), texture.height(), texture.bytesPerPixel());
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
    // The driver's compiler makes its tables of built-in functions, about 6 MiB, for a compile and keeps them
    // until told otherwise. Programs are compiled a few at a time (the interface's at the launch, a level's
    // surfaces on its first frame), so they are let go at once; each compile then takes 3 to 8 ms more.
    glReleaseShaderCompiler();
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

GLuint UploadTexture(const Texture& texture, bool levels) {
    GpuTexture* gpu = texture.gpu();
    if (!gpu) {
        auto created = std::make_unique<GpuTexture>();
        glGenTextures(1, &created->texture);
        gpu = created.get();
        texture.SetGpu(std::move(created));
    }
    glBindTexture(GL_TEXTURE_2D, gpu->texture);
    // A point-filtered picture reads no levels.
    levels = levels && texture.filter == TextureFilter::Bilinear;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (gpu->version == texture.version()) {
        if (!levels || gpu->levels) return gpu->texture;
        // Drawn smaller than its size for the first time: its levels are made now.
        const int channels = texture.bytesPerPixel();
        if (texture.hasPixels()) {
            UploadLevels(texture.pixels(), texture.width(), texture.height(), channels);
        } else {
            const auto first = ReadFirstLevel(gpu->texture, texture.width(), texture.height(), channels);
            if (first.empty()) {
                Log::Error("The levels of picture {0} could not be made", texture.name());
                gpu->levels = true;  // tried once; it is drawn from its first level
                return gpu->texture;
            }
            UploadLevels(first, texture.width(), texture.height(), channels);
        }
        SetMinFilter(texture, true);
        gpu->levels = true;
        return gpu->texture;
    }
    if (!texture.hasPixels()) return gpu->texture;
    gpu->levels = gpu->levels || levels;
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    UploadAll(texture, gpu->levels);
    gpu->version = texture.version();
    texture.ReleasePixels();
    return gpu->texture;
}

}  // namespace mv8k::engine::internal
