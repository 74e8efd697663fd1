// Sixteen bars of frame rate, oldest at the left, which turn from green to red as they fall short of the line.
uniform mat4 _PerfGraph;      // the bars' heights from 0 to 1, column by column
uniform float _PerfGraphMax;  // the height of 60 frames a second

vec4 Shade() {
    float across = min(v_local.x, 0.999) * 16.0;
    float height = _PerfGraph[int(across) / 4][int(across) % 4];
    float bar = step(v_local.y, height) * step(fract(across), 0.8);
    float line = step(abs(v_local.y - _PerfGraphMax), fwidth(v_local.y));
    vec3 color = mix(vec3(0.9, 0.28, 0.3), vec3(0.37, 0.82, 0.35), smoothstep(0.5, 0.95, height / _PerfGraphMax));
    return Finish(mix(vec4(color, 1.0) * bar, vec4(1.0), line));
}
