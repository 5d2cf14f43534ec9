// One pass of a Gaussian blur along `texelStep` (one pixel of the source in texture
// coordinates, along one axis); two passes, across and down, make the round blur. Reaches 12
// pixels each way: three deviations of the widest blur drawn (sigma 4).
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 texelStep;
    float sigma;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 sum = texture(source, qt_TexCoord0);
    float total = 1.0;
    for (int i = 1; i <= 12; ++i) {
        float offset = float(i);
        float weight = exp(-offset * offset / (2.0 * sigma * sigma));
        sum += (texture(source, qt_TexCoord0 + texelStep * offset)
                + texture(source, qt_TexCoord0 - texelStep * offset)) * weight;
        total += 2.0 * weight;
    }
    fragColor = sum / total * qt_Opacity;
}
