// Staggered rows of rank chevrons, in the image's colour, drifting by screen heights a second.
uniform float _SpeedX;
uniform float _SpeedY;
uniform float _StartTime;

const float Rows = 11.0;

vec4 Shade() {
    vec2 point = (ViewportPoint() - 0.5) * u_screenSize / u_screenSize.y;
    point = (point + vec2(_SpeedX, _SpeedY) * (u_unscaledTime - _StartTime)) * Rows;
    point.x += 0.5 * floor(point.y);
    vec2 cell = fract(point) - 0.5;

    float slant = cell.y + 0.6 * abs(cell.x) - 0.07;
    float outside = max(abs(abs(slant) - 0.11) - 0.065, abs(cell.x) - 0.24);
    return Finish(vec4(clamp(0.5 - outside * u_screenSize.y / Rows, 0.0, 1.0)));
}
