// One frame of a strip, stretched over the whole sprite. The renderer's alpha is a phase, not an opacity.
uniform vec4 _SpriteTexInfo;
uniform float _TotalFrames;
uniform float _Frame;

vec4 Shade() {
    float frame = floor(mod(_Frame + v_tint.a * _TotalFrames, _TotalFrames));
    vec4 texel = MainTexel(vec2(_SpriteTexInfo.x + (v_uv.x + frame * _SpriteTexInfo.z) / _TotalFrames, v_uv.y));
    return GrayAndGlow(vec4(texel.rgb * v_tint.rgb, texel.a));
}
