#pragma once

#include <cstdint>
#include <string>

#include <GLES3/gl3.h>

namespace mv8k::engine {
class Mesh;
class Texture;
}  // namespace mv8k::engine

namespace mv8k::engine::internal {

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    uint64_t version = 0;
    GLsizei indexCount = 0;

    GpuMesh() = default;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();
};

struct GpuTexture {
    GLuint texture = 0;
    uint64_t version = 0;
    bool levels = false;  // whether its mipmap levels are there

    GpuTexture() = default;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();
};

// True while a drawing context exists: GPU objects are freed only then.
bool HasContext();
void SetHasContext(bool hasContext);

// A name "name:A:B 2" compiles both sources with "#define A" and "#define B 2" after their version lines.
GLuint CompileProgram(const char* name, const std::string& vertex, const std::string& fragment);

// The mesh's drawing-side copy, made or refreshed when its streams changed: interleaved position, normal, uv
// and colour, 12 floats a vertex; skinned meshes add bone indices and weights (8 more).
GpuMesh& UploadMesh(const Mesh& mesh);

// The texture's drawing-side copy, made or refreshed when its pixels changed; bound to GL_TEXTURE_2D. `levels`:
// whether it may be drawn smaller than its size, where its mipmap levels are read. They are made on the first call
// that asks for them, from our pixels or, once those are let go, from the driver's.
GLuint UploadTexture(const Texture& texture, bool levels = true);

}  // namespace mv8k::engine::internal
