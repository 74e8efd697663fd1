// The part of a picture that a clock's hand has passed, starting from the top.
#pragma keywords OPEN_ARC

uniform float _Frac;  // the share that is shown
uniform float _Arc2;  // with OPEN_ARC, the degrees that are not

vec4 Shade() {
#ifdef OPEN_ARC
    float shown = 1.0 - _Arc2 / 360.0;
#else
    float shown = _Frac;
#endif
    vec2 offset = v_local - 0.5;
    float turn = fract(atan(offset.x, offset.y) / 6.2831853);
    return Finish(MainTexel(v_uv) * clamp((shown * 1.002 - turn) / 0.002, 0.0, 1.0));
}
