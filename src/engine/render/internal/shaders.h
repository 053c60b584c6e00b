#pragma once

// The drawing programs, GLSL ES 3.0.
namespace mv8k::engine::internal::shaders {

// Vertex shaders are given without their version line: the pipeline puts it and `skinning` in front. One program
// draws both skinned and rigid meshes, chosen by the `skinned` uniform, so that the driver compiles and keeps one
// program (and one set of its compiled states) where it kept two.
inline constexpr int maxBones = 32;

// Put in front of a vertex shader's body: the blend of its four bones for a skinned vertex.
inline constexpr const char* skinning = R"(
in vec4 boneIndices;
in vec4 boneWeights;
uniform bool skinned;
uniform mat4 bones[32];  // maxBones
mat4 Skin() {
    return bones[int(boneIndices.x)] * boneWeights.x + bones[int(boneIndices.y)] * boneWeights.y +
           bones[int(boneIndices.z)] * boneWeights.z + bones[int(boneIndices.w)] * boneWeights.w;
}
)";

// A surface program is compiled for one combination of these, so that it runs nothing that its surface
// lacks: LIT (else unlit), SHADOWED (receives the sun's shadow), TEXTURED, POINT_LIGHTS n (0 to 4) and
// FOG_MODE m (0 none, 1 linear, 2 exponential, 3 squared exponential).
//
// The material's own values (colour, emission, smoothness) are the vertex shader's uniforms, handed on unchanged
// as flat outputs: the software renderer keeps a copy of the fragment shader's uniforms, textures and fixed state
// in its frame for each draw where they change (about 62 KiB), and none where only the vertex shader's change, so
// consecutive surfaces of one program and texture share one. What the whole pass shares (the sun, ambient, fog,
// the shadow map) stays the fragment shader's.
inline constexpr const char* surfaceVertex = R"(
precision highp float;
in vec3 position;
in vec3 normal;
in vec2 uv;
in vec4 color;
uniform mat4 model;
uniform mat4 viewProjection;
uniform mat3 normalMatrix;
uniform vec4 baseColor;
uniform vec3 emission;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
flat out vec4 vBaseColor;
flat out vec3 vEmission;
#ifdef LIT
uniform float smoothness;
flat out float vSmoothness;
#endif
#ifdef TEXTURED
uniform vec4 uvTransform;
out vec2 vUv;
#endif
#ifdef SHADOWED
uniform mat4 shadowMatrix;
out vec4 vShadow;
#endif
void main() {
    vec4 world;
    if (skinned) {
        mat4 skin = Skin();
        world = skin * vec4(position, 1.0);
        vNormal = normalize(mat3(skin) * normal);
    } else {
        world = model * vec4(position, 1.0);
        vNormal = normalMatrix * normal;
    }
    vWorld = world.xyz;
    vColor = color;
    vBaseColor = baseColor;
    vEmission = emission;
#ifdef LIT
    vSmoothness = smoothness;
#endif
#ifdef TEXTURED
    vUv = uv * uvTransform.xy + uvTransform.zw;
#endif
#ifdef SHADOWED
    vShadow = shadowMatrix * world;
#endif
    gl_Position = viewProjection * world;
}
)";

inline constexpr const char* surfaceFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
flat in vec4 vBaseColor;
flat in vec3 vEmission;
out vec4 fragColor;
uniform vec3 cameraPosition;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D mainTexture;
#endif
#ifdef LIT
uniform vec3 sunDirection;
uniform vec3 sunColor;
uniform vec3 ambientSky;
uniform vec3 ambientEquator;
uniform vec3 ambientGround;
flat in float vSmoothness;
#endif
#ifdef SHADOWED
in vec4 vShadow;
uniform sampler2DShadow shadowMap;
uniform vec2 shadowExtent;  // the drawn part of the map, from its lower left corner
uniform float shadowStrength;
#endif
#if POINT_LIGHTS > 0
uniform vec4 pointPositions[POINT_LIGHTS];
uniform vec3 pointColors[POINT_LIGHTS];
#endif
#if FOG_MODE > 0
uniform vec3 fogColor;
uniform vec3 fogParams;
#endif
void main() {
    vec4 albedo = vBaseColor * vColor;
#ifdef TEXTURED
    albedo *= texture(mainTexture, vUv);
#endif
    vec3 rgb = albedo.rgb;
#ifdef LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 ambient = mix(ambientEquator, n.y >= 0.0 ? ambientSky : ambientGround, abs(n.y));
    float shadow = 1.0;
#ifdef SHADOWED
    vec3 s = vShadow.xyz / vShadow.w;
    if (all(greaterThan(s, vec3(0.0))) && all(lessThan(s, vec3(shadowExtent, 1.0))))
        shadow = mix(1.0, texture(shadowMap, s), shadowStrength);
#endif
    float diffuse = max(dot(n, sunDirection), 0.0);
    vec3 toEye = normalize(cameraPosition - vWorld);
    vec3 halfway = normalize(sunDirection + toEye);
    float highlight = pow(max(dot(n, halfway), 0.0), mix(8.0, 96.0, vSmoothness)) * vSmoothness * 0.6;
    vec3 light = ambient + sunColor * (diffuse + highlight * step(0.0, diffuse)) * shadow;
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 d = pointPositions[i].xyz - vWorld;
        float distance = length(d);
        float fade = clamp(1.0 - distance / pointPositions[i].w, 0.0, 1.0);
        light += pointColors[i] * max(dot(n, d / max(distance, 1e-4)), 0.0) * fade * fade;
    }
#endif
    rgb *= light;
#endif
    rgb += vEmission;
#if FOG_MODE > 0
    float distance = length(vWorld - cameraPosition);
#if FOG_MODE == 1
    float keep = clamp((fogParams.y - distance) / max(fogParams.y - fogParams.x, 1e-4), 0.0, 1.0);
#elif FOG_MODE == 2
    float keep = exp(-fogParams.z * distance);
#else
    float e = fogParams.z * distance;
    float keep = exp(-e * e);
#endif
    rgb = mix(fogColor, rgb, keep);
#endif
    fragColor = vec4(rgb, albedo.a);
}
)";

inline constexpr const char* depthVertex = R"(
precision highp float;
in vec3 position;
uniform mat4 model;
uniform mat4 viewProjection;
void main() {
    if (skinned)
        gl_Position = viewProjection * Skin() * vec4(position, 1.0);
    else
        gl_Position = viewProjection * model * vec4(position, 1.0);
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
