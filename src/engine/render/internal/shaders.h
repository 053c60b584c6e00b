#pragma once

// The drawing programs, GLSL ES 3.0.
namespace mv8k::engine::internal::shaders {

// Skinned variants are compiled with "#define SKINNED" after the version line. Vertex shaders that may be
// skinned are given without their version line: the pipeline puts it and `skinning` in front.
inline constexpr int maxBones = 32;

// Put in front of a vertex shader's body: the blend of its four bones for a skinned vertex.
inline constexpr const char* skinning = R"(
#ifdef SKINNED
in vec4 boneIndices;
in vec4 boneWeights;
uniform mat4 bones[32];
mat4 Skin() {
    return bones[int(boneIndices.x)] * boneWeights.x + bones[int(boneIndices.y)] * boneWeights.y +
           bones[int(boneIndices.z)] * boneWeights.z + bones[int(boneIndices.w)] * boneWeights.w;
}
#endif
)";

inline constexpr const char* surfaceVertex = R"(
precision highp float;
in vec3 position;
in vec3 normal;
in vec2 uv;
in vec4 color;
uniform mat4 model;
uniform mat4 viewProjection;
uniform mat3 normalMatrix;
uniform mat4 shadowMatrix;
uniform vec4 uvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
void main() {
#ifdef SKINNED
    mat4 skin = Skin();
    vec4 world = skin * vec4(position, 1.0);
    vNormal = normalize(mat3(skin) * normal);
#else
    vec4 world = model * vec4(position, 1.0);
    vNormal = normalMatrix * normal;
#endif
    vWorld = world.xyz;
    vUv = uv * uvTransform.xy + uvTransform.zw;
    vColor = color;
    vShadow = shadowMatrix * world;
    gl_Position = viewProjection * world;
}
)";

inline constexpr const char* surfaceFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
out vec4 fragColor;
uniform vec4 baseColor;
uniform sampler2D mainTexture;
uniform vec3 emission;
uniform int lit;
uniform vec3 sunDirection;
uniform vec3 sunColor;
uniform float shadowStrength;
uniform sampler2DShadow shadowMap;
uniform int receiveShadows;
uniform vec3 ambientSky;
uniform vec3 ambientEquator;
uniform vec3 ambientGround;
uniform int pointCount;
uniform vec4 pointPositions[4];
uniform vec3 pointColors[4];
uniform vec3 cameraPosition;
uniform float smoothness;
uniform int fogMode;
uniform vec3 fogColor;
uniform vec3 fogParams;
void main() {
    vec4 albedo = baseColor * texture(mainTexture, vUv) * vColor;
    vec3 rgb = albedo.rgb;
    if (lit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 ambient = n.y >= 0.0 ? mix(ambientEquator, ambientSky, n.y) : mix(ambientEquator, ambientGround, -n.y);
        float shadow = 1.0;
        if (receiveShadows == 1) {
            vec3 s = vShadow.xyz / vShadow.w;
            if (all(greaterThan(s, vec3(0.0))) && all(lessThan(s, vec3(1.0))))
                shadow = mix(1.0, texture(shadowMap, s), shadowStrength);
        }
        float diffuse = max(dot(n, sunDirection), 0.0);
        vec3 toEye = normalize(cameraPosition - vWorld);
        vec3 halfway = normalize(sunDirection + toEye);
        float highlight = pow(max(dot(n, halfway), 0.0), mix(8.0, 96.0, smoothness)) * smoothness * 0.6;
        vec3 light = ambient + sunColor * (diffuse + highlight * step(0.0, diffuse)) * shadow;
        for (int i = 0; i < 4; ++i) {
            if (i >= pointCount) break;
            vec3 d = pointPositions[i].xyz - vWorld;
            float distance = length(d);
            float fade = clamp(1.0 - distance / pointPositions[i].w, 0.0, 1.0);
            light += pointColors[i] * max(dot(n, d / max(distance, 1e-4)), 0.0) * fade * fade;
        }
        rgb *= light;
    }
    rgb += emission;
    if (fogMode > 0) {
        float distance = length(vWorld - cameraPosition);
        float keep;
        if (fogMode == 1) keep = clamp((fogParams.y - distance) / max(fogParams.y - fogParams.x, 1e-4), 0.0, 1.0);
        else if (fogMode == 2) keep = exp(-fogParams.z * distance);
        else { float e = fogParams.z * distance; keep = exp(-e * e); }
        rgb = mix(fogColor, rgb, keep);
    }
    fragColor = vec4(rgb, albedo.a);
}
)";

inline constexpr const char* depthVertex = R"(
precision highp float;
in vec3 position;
uniform mat4 model;
uniform mat4 viewProjection;
void main() {
#ifdef SKINNED
    gl_Position = viewProjection * Skin() * vec4(position, 1.0);
#else
    gl_Position = viewProjection * model * vec4(position, 1.0);
#endif
}
)";

inline constexpr const char* depthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// A full-screen triangle at the far plane; the view direction picks the gradient's colour.
inline constexpr const char* skyVertex = R"(#version 300 es
precision highp float;
uniform mat4 inverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearPoint = inverseViewProjection * vec4(corner, -1.0, 1.0);
    vec4 farPoint = inverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr const char* skyFragment = R"(#version 300 es
precision highp float;
in vec3 vDirection;
out vec4 fragColor;
uniform vec3 topColor;
uniform vec3 horizonColor;
uniform vec3 bottomColor;
void main() {
    float y = normalize(vDirection).y;
    vec3 rgb = y >= 0.0 ? mix(horizonColor, topColor, pow(y, 0.6)) : mix(horizonColor, bottomColor, pow(-y, 0.4));
    fragColor = vec4(rgb, 1.0);
}
)";

}  // namespace mv8k::engine::internal::shaders
