flat in vec3 vShaded;
flat in vec3 vSunlight;
out vec4 oColor;

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
in vec3 vShadowPoint;
flat in vec3 vShadowOffset;

float Lit()
{
    vec3 point = vShadowPoint + vShadowOffset;
#ifdef SOFT_SHADOWS
    // Two filtered taps half a texel to either side spread the edge over three texels.
    vec3 spread = vec3(0.5 * uShadowTexel, 0.0);
    return 0.5 * (texture(uShadowMap, point - spread) + texture(uShadowMap, point + spread));
#else
    return texture(uShadowMap, point);
#endif
}
#else
float Lit()
{
    return 1.0;
}
#endif

#ifdef FOG
uniform vec4 uFogColor;
uniform vec2 uFogRange;
in float vDepth;
#endif

#ifdef POINT_LIGHTS
// POINT_LIGHTS is how many there are. A loop of fixed length is unrolled, which software runs much faster.
uniform vec4 uLightPlaces[4]; // w is 1 / range squared
uniform vec4 uLightColors[4];
in vec3 vPosition;
flat in vec3 vNormal;
flat in vec3 vColor;
#endif

#ifdef SHADOW_ONLY
const vec4 kShadowColor = vec4(0.07, 0.1, 0.27, 1.0) * 0.3; // navy, premultiplied
in vec3 vClipPoint; // x, y and w
#endif

void main()
{
#ifdef SHADOW_ONLY
    // The shadow fades out before the edge of the picture can cut it off.
    vec2 margin = 0.5 - 0.5 * abs(vClipPoint.xy / vClipPoint.z);
    oColor = kShadowColor * (1.0 - Lit()) * smoothstep(0.0, 0.08, min(margin.x, margin.y));
#else
    vec3 color = vShaded + vSunlight * Lit();
#ifdef POINT_LIGHTS
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = uLightPlaces[i].xyz - vPosition;
        float squared = dot(toLight, toLight) + 0.01;
        float reach = max(1.0 - squared * uLightPlaces[i].w, 0.0);
        color += vColor * uLightColors[i].rgb * reach * reach * max(dot(vNormal, toLight) * inversesqrt(squared), 0.0);
    }
#endif
#ifdef FOG
    color = mix(color, uFogColor.rgb, smoothstep(uFogRange.x, uFogRange.y, vDepth));
#endif
    oColor = vec4(color, 1.0);
#endif
}
