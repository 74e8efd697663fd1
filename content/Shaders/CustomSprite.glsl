// A sprite on a hand-made mesh that sways. The x and y of a vertex's bounds mask say how far it follows, along the
// object's own axes. With a random offset each object has its own phase.
#pragma keywords GLIMRA_RANDOM_OFFSET INSTANCED

#ifdef VERTEX_STAGE
uniform mat4 _OffsetTransform;
uniform vec4 _RandomOffset;
uniform float _Sway;       // in the object's units
uniform float _SwaySpeed;  // radians a second

vec3 Displace(vec3 world) {
#ifdef MESH
#if !defined(GLIMRA_RANDOM_OFFSET)
    vec2 phase = vec2(0.0);
#elif defined(INSTANCED)
    vec2 phase = _RandomOffset.xy;
#else
    vec2 phase = a_channel2.xy;
#endif
    vec2 sway = sin(u_time * _SwaySpeed + phase) * _Sway * a_channel1.xy;
    world += (_OffsetTransform * vec4(sway, 0.0, 0.0)).xyz;
#endif
    return world;
}
#else
vec4 Shade() { return Finish(MainTexel(v_uv)); }
#endif
