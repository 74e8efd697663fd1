// Vertex-coloured scenery under one sun, with cool shade and haze in the distance.

uniform vec3 _SunDirection;  // toward the sun
uniform vec4 _SunColor;
uniform vec4 _ShadeColor;
uniform vec4 _FogColor;      // its alpha is the thickest that the fog gets
uniform vec2 _FogRange;      // the distances from the camera at which it begins and is thickest

vec4 Shade() {
    float sun = smoothstep(-0.35, 0.95, dot(normalize(v_normal), normalize(_SunDirection)));
    vec4 color = Finish(vec4(mix(_ShadeColor.rgb, _SunColor.rgb, sun), 1.0));
    float fog = smoothstep(_FogRange.x, _FogRange.y, v_clip.w) * _FogColor.a;
    return vec4(mix(color.rgb, _FogColor.rgb * color.a, fog), color.a);
}
