uniform sampler2D uPicture;
uniform sampler2D uGlyphs;

in vec2 vUv;
in vec4 vColor;
// A picture: how grey it is, then 0. A letter: the field's value on its edge, then the edge's sharpness.
flat in vec2 vStyle;

out vec4 fragColor;

// Sprites have two pixels to a unit and look sharpest from their full-size level.
const float kMipmapBias = -0.75;
const vec3 kLuminance = vec3(0.3, 0.55, 0.15);
const vec3 kCoolGrey = vec3(0.86, 0.91, 1.0);

void main()
{
    vec4 texel = texture(uPicture, vUv, kMipmapBias);
    texel.rgb = mix(texel.rgb, dot(texel.rgb, kLuminance) * kCoolGrey, vStyle.x);
    if (vStyle.y > 0.0)
        texel = vec4(clamp((textureLod(uGlyphs, vUv, 0.0).r - vStyle.x) * vStyle.y + 0.5, 0.0, 1.0));
    fragColor = texel * vColor;
}
