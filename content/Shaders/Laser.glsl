// A white-hot beam with a rippling glow. It swells from a hairline as _LifeCycle goes from 0 to a half, and burns out by 1.
uniform float _LifeCycle;

vec4 Shade() {
    float strength = 1.0 - abs(2.0 * _LifeCycle - 1.0);
    float ripple = 0.9 + 0.1 * sin(v_local.x * 60.0 - u_time * 50.0);
    float across = abs(2.0 * v_local.y - 1.0) / max(strength * ripple, 0.06);
    float glow = 1.0 - smoothstep(0.55, 1.0, across);
    float core = 1.0 - smoothstep(0.25, 0.35, across);
    return mix(Finish(vec4(0.85 * glow)), vec4(1.0), core);
}
