// The image's colour everywhere but in a soft circle. The radius is in screen heights, so that the circle is round.
uniform float _Radius;
uniform vec4 _Center;

vec4 Shade() {
    vec2 offset = (ViewportPoint() - _Center.xy) * vec2(u_screenSize.x / u_screenSize.y, 1.0);
    return Finish(vec4(smoothstep(_Radius - 0.012, _Radius, length(offset))));
}
