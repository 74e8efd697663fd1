// A picture as it is. With CUTOUT its see-through parts are left out altogether, which a stencil mask needs.
#pragma keywords CUTOUT

vec4 Shade() {
    vec4 texel = MainTexel(v_uv);
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
#endif
    return Finish(texel);
}
