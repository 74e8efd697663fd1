/*
 * Holds the GLSL that Shader::Compile puts before and after a content shader's source. Common
 * opens both stages, and VARYING, defined as out in one and in in the other, lets them share one
 * set of declarations. The content supplies Shade and, if it displaces vertices, Displace.
 */
#pragma once

#include <string_view>

/// The GLSL around every shader of the content. The input locations are those of VertexInput.
namespace engine::shader_stages {

// The leading line break is needed, as it ends the #define that Compile writes just before. The
// flat values are not blended across a triangle but come from one of its vertices, so all corners
// should carry the same fill and style.
inline constexpr std::string_view Common = R"(
precision highp float;
precision highp int;
uniform float u_time;
uniform float u_unscaledTime;
uniform vec2 u_screenSize;
uniform mat4 u_viewProjection;
VARYING vec2 v_uv;
VARYING vec4 v_tint;
flat VARYING vec4 v_fill;
flat VARYING vec4 v_style;
VARYING vec2 v_local;
VARYING vec3 v_world;
VARYING vec4 v_clip;
VARYING vec3 v_normal;
)";

inline constexpr std::string_view VertexHead = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_uv;
layout(location = 2) in vec4 a_tint;
layout(location = 3) in vec4 a_fill;
layout(location = 4) in vec4 a_style;
#ifdef MESH
layout(location = 6) in vec3 a_normal;
layout(location = 7) in vec4 a_color;
layout(location = 8) in vec4 a_channel1;
layout(location = 9) in vec4 a_channel2;
layout(location = 10) in vec4 a_channel3;
layout(location = 11) in vec4 a_channel4;
layout(location = 12) in vec4 a_channel5;
layout(location = 13) in vec4 a_channel6;
layout(location = 14) in vec4 a_channel7;
uniform mat4 u_toWorld;
uniform mat4 u_normalToWorld;
#else
layout(location = 5) in vec2 a_local;
#endif
)";

// Without MESH the positions are already in world space. Displace works on world positions and
// runs before the projection, so v_world and v_clip agree; the normal is not adjusted.
inline constexpr std::string_view VertexMain = R"(
void main() {
    v_uv = a_uv.xy;
    v_fill = a_fill;
    v_style = a_style;
#ifdef MESH
    v_world = (u_toWorld * vec4(a_position, 1.0)).xyz;
    v_normal = mat3(u_normalToWorld) * a_normal;
    v_tint = a_tint * a_color;
    v_local = a_uv.xy;
#else
    v_world = a_position;
    v_normal = vec3(0.0, 0.0, -1.0);
    v_tint = a_tint;
    v_local = a_local;
#endif
#ifdef DISPLACED
    v_world = Displace(v_world);
#endif
    v_clip = u_viewProjection * vec4(v_world, 1.0);
    gl_Position = v_clip;
}
)";

// Finish expects colours multiplied by alpha, hence the fill times color.a: a full white fill at
// alpha 0.5 gives 0.5, and clear texels stay clear. GrayAndGlow lowers alpha but not the colour,
// which under premultiplied blending shifts the result towards adding light.
inline constexpr std::string_view FragmentHead = R"(
uniform sampler2D _MainTex;
out vec4 o_color;

// The bias prefers the larger of two mip levels, which keeps outlines crisp.
vec4 MainTexel(vec2 uv) { return texture(_MainTex, uv, -0.6); }
vec2 ViewportPoint() { return v_clip.xy / v_clip.w * 0.5 + 0.5; }
vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

vec4 GrayAndGlow(vec4 color) {
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), v_style.x);
    color.a *= 1.0 - v_style.y;
    return color;
}

vec4 Finish(vec4 color) {
    color.rgb = mix(color.rgb * v_tint.rgb, v_fill.rgb * color.a, v_fill.a);
    return GrayAndGlow(color * v_tint.a);
}
)";

// The result of Shade is written as it is, so tint, fill and grey apply only if Shade calls
// Finish.
inline constexpr std::string_view FragmentMain = R"(
void main() { o_color = Shade(); }
)";

}  // namespace engine::shader_stages
