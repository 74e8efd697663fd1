// Glyphs from a distance field. The vertices say at which field values the face (v_style.z) and its outline
// (v_style.w) begin; both edges are smoothed over one screen pixel.

vec4 Shade() {
    float field = texture(_MainTex, v_uv).r;
    float pixel = max(length(vec2(dFdx(field), dFdy(field))), 0.004);
    vec2 cover = clamp((field - v_style.zw) / pixel + 0.5, 0.0, 1.0);
    vec4 outline = Premultiplied(v_fill) * max(cover.y - cover.x, 0.0);
    return GrayAndGlow((vec4(v_tint.rgb, 1.0) * cover.x + outline) * v_tint.a);
}
