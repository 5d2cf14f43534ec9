// Draws the source clipped to a box with circular corners, antialiased along the edge. The source
// lands on `sourceRect` of the box (fractions of its width and height): the whole box for a layer,
// the painted part for a picture that fits or covers it; outside that rectangle nothing is drawn.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 boxSize;
    float radius;
    vec4 sourceRect;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 halfSize = boxSize * 0.5;
    vec2 fromCentre = abs(qt_TexCoord0 * boxSize - halfSize) - (halfSize - vec2(radius));
    float distance = length(max(fromCentre, 0.0)) + min(max(fromCentre.x, fromCentre.y), 0.0) - radius;
    float coverage = clamp(0.5 - distance, 0.0, 1.0);

    vec2 uv = (qt_TexCoord0 - sourceRect.xy) / sourceRect.zw;
    vec2 within = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    fragColor = texture(source, uv) * (coverage * within.x * within.y * qt_Opacity);
}
