// A slanted glint that crosses the picture every few seconds. _BlinkWidth is one over its width in world units.
uniform float _BlinkWidth;

vec4 Shade() {
    vec4 texel = MainTexel(v_uv);
    float sweep = mod(v_world.x + 0.5 * v_world.y - 6.0 * u_unscaledTime, 18.0) - 9.0;
    texel.rgb = mix(texel.rgb, vec3(texel.a), 0.7 * clamp(1.0 - 2.0 * abs(sweep) * _BlinkWidth, 0.0, 1.0));
    return Finish(texel);
}
