// The image's colour with two holes, each the alpha of a texture centred on a point of the screen.
uniform sampler2D _MaskTex;
uniform sampler2D _MaskTex2;
uniform vec2 _MaskPosition;
uniform vec2 _MaskPosition2;
uniform vec2 _MaskSize;
uniform vec2 _MaskSize2;

float Hole(sampler2D shape, vec2 position, vec2 size) {
    vec2 offset = (ViewportPoint() - position) / max(size, 1e-6);
    return texture(shape, offset + 0.5).a * step(max(abs(offset.x), abs(offset.y)), 0.5);
}

vec4 Shade() {
    return Finish(vec4(1.0 - max(Hole(_MaskTex, _MaskPosition, _MaskSize), Hole(_MaskTex2, _MaskPosition2, _MaskSize2))));
}
