// Poison mist over the ground that hurts. The distances are those of BattleRoyaleManager: change the two together.
#pragma keywords DAMAGE_ZONES_1 DAMAGE_ZONES_2 DAMAGE_ZONES_3 DAMAGE_ZONES_4 DAMAGE_ZONES_5 DAMAGE_ZONES_6 DAMAGE_ZONES_7 DAMAGE_ZONES_8 DAMAGE_ZONE_ONLY DAMAGE_ZONE_ARENA_ONLY DAMAGE_ZONE_LINES_ONLY

uniform vec4 _Color;
uniform vec4 _EdgeColor;
uniform float _unionSmoothing;
uniform float _boxRounding;
uniform int _zonesCount;
uniform float _zoneTypes[8];  // 0 circle, 1 box, 2 line
uniform vec4 _zoneData[8];    // a point, then the radius, half size or direction
uniform float _arenaWeight;
uniform vec4 _arena;  // centre and half size

// The usual counts are constants, so that their loop unrolls.
#if defined(DAMAGE_ZONES_1)
#define COUNT 1
#elif defined(DAMAGE_ZONES_2)
#define COUNT 2
#elif defined(DAMAGE_ZONES_3)
#define COUNT 3
#elif defined(DAMAGE_ZONES_4)
#define COUNT 4
#else
#define COUNT _zonesCount
#endif

float ToBox(vec2 point, vec2 halfSize, float rounding) {
    vec2 beyond = abs(point) - (halfSize - rounding);
    return min(max(beyond.x, beyond.y), 0.0) + length(max(beyond, 0.0)) - rounding;
}

float ToLine(vec2 point, vec2 start, vec2 direction) {
    return (point.y - start.y) * direction.x - direction.y * (point.x - start.x);
}

// Only the pivot's distance from the line matters, and the arena's deepest corner decides that.
float ToPushedLine(vec2 point, vec4 line) {
    float deepest = ToLine(_arena.xy, line.xy, line.zw) + dot(abs(line.wz), _arena.zw);
    return ToLine(point, line.xy, line.zw) - max(deepest, 0.0) * _arenaWeight;
}

float ToZone(vec2 point, int index) {
    vec4 zone = _zoneData[index];
#ifndef DAMAGE_ZONE_LINES_ONLY
    vec2 fromCentre = point - mix(zone.xy, _arena.xy, _arenaWeight);
    if (_zoneTypes[index] < 0.5) return length(fromCentre) - zone.z;
    if (_zoneTypes[index] < 1.5) return ToBox(fromCentre, zone.zw, _boxRounding);
#endif
    return ToPushedLine(point, zone);
}

float ToZones(vec2 point) {
    float total = ToZone(point, 0);
    for (int i = 1; i < COUNT; ++i) {
        float next = ToZone(point, i);
        float share = clamp(0.5 - (next - total) * 0.5 / _unionSmoothing, 0.0, 1.0);
        total = mix(next, total, share) + share * _unionSmoothing * (1.0 - share);
    }
    return total;
}

float ToArena(vec2 point) {
    float rounding = mix(min(_arena.z, _arena.w), _boxRounding, _arenaWeight * _arenaWeight * _arenaWeight);
    return ToBox(point - _arena.xy, _arena.zw, rounding);
}

vec4 Shade() {
    vec2 point = v_world.xy;
#if defined(DAMAGE_ZONE_ONLY)
    float depth = ToZones(point);
#elif defined(DAMAGE_ZONE_ARENA_ONLY)
    float depth = ToArena(point);
#else
    float depth = mix(ToZones(point), ToArena(point), _arenaWeight);
#endif
    if (depth < -0.03) discard;

    float swirl = sin(point.x * 1.1 + sin(point.y * 0.9 + u_time) * 1.4) + sin(point.y * 1.3 - u_time * 0.8);
    vec4 mist = Premultiplied(_Color) * (1.0 + 0.14 * smoothstep(0.45, 0.55, swirl));
    float glow = 0.55 * (1.0 - smoothstep(0.0, 0.9 + 0.15 * swirl, depth));
    float rim = 1.0 - smoothstep(0.08, 0.11, depth);
    return Finish(mix(mist, Premultiplied(_EdgeColor), max(glow, rim)) * smoothstep(-0.03, 0.0, depth));
}
