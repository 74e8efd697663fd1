// Fast approximate antialiasing of a finished picture. It finds the edge through a pixel by contrast, follows it both
// ways to the ends of the stair step, and blends across the edge by how near the closer end is.

const float LeastContrast = 0.04;
const float RelativeContrast = 0.125;
const int SearchSteps = 10;

vec4 At(vec2 uv) { return textureLod(_MainTex, uv, 0.0); }

// The picture lies on a clear ground, so coverage counts as brightness too.
float Luma(vec2 uv) { return dot(At(uv), vec4(0.24, 0.47, 0.09, 0.2)); }

// The pixels to the end of the step, and how the brightness changes there.
vec2 EndOfStep(vec2 from, vec2 along, float edgeLuma, float tolerance) {
    vec2 end = vec2(0.0);
    for (int i = 0; i < SearchSteps && abs(end.y) < tolerance; ++i) {
        end.x += i < 4 ? 1.0 : 2.0;
        end.y = Luma(from + along * end.x) - edgeLuma;
    }
    return end;
}

vec4 Shade() {
    vec2 pixel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec2 dx = vec2(pixel.x, 0.0), dy = vec2(0.0, pixel.y);
    float middle = Luma(v_uv);
    vec4 sides = vec4(Luma(v_uv - dx), Luma(v_uv + dx), Luma(v_uv - dy), Luma(v_uv + dy));
    float brightest = max(middle, max(max(sides.x, sides.y), max(sides.z, sides.w)));
    float contrast = brightest - min(middle, min(min(sides.x, sides.y), min(sides.z, sides.w)));
    if (contrast < max(LeastContrast, brightest * RelativeContrast)) return At(v_uv);

    vec4 corners = vec4(Luma(v_uv - dx - dy), Luma(v_uv + dx - dy), Luma(v_uv - dx + dy), Luma(v_uv + dx + dy));
    vec3 weights = vec3(1.0, 2.0, 1.0);
    vec3 left = vec3(corners.x, sides.x, corners.z), right = vec3(corners.y, sides.y, corners.w);
    vec3 below = vec3(corners.x, sides.z, corners.y), above = vec3(corners.z, sides.w, corners.w);
    bool level = dot(abs(below + above - 2.0 * vec3(sides.x, middle, sides.y)), weights) >=
                 dot(abs(left + right - 2.0 * vec3(sides.z, middle, sides.w)), weights);

    vec2 slopes = (level ? sides.zw : sides.xy) - middle;
    bool backward = abs(slopes.x) > abs(slopes.y);
    float slope = backward ? slopes.x : slopes.y;
    vec2 across = (level ? dy : dx) * (backward ? -1.0 : 1.0);
    vec2 along = level ? dx : dy;

    vec2 onEdge = v_uv + across * 0.5;
    vec2 one = EndOfStep(onEdge, along, middle + slope * 0.5, abs(slope) * 0.25);
    vec2 other = EndOfStep(onEdge, -along, middle + slope * 0.5, abs(slope) * 0.25);
    vec2 closer = one.x < other.x ? one : other;
    float stair = closer.y * slope > 0.0 ? 0.5 - closer.x / (one.x + other.x) : 0.0;

    // Details smaller than a pixel have no step to follow; they are blended by how much they stand out.
    float around = (2.0 * dot(sides, vec4(1.0)) + dot(corners, vec4(1.0))) / 12.0;
    float speck = smoothstep(0.0, 1.0, abs(around - middle) / contrast);
    return At(v_uv + across * max(stair, speck * speck * 0.75));
}
