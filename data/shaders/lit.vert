// Faces are flat, so ambient and sun light are worked out here and only the shadow is left for each pixel.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat3x4 aWorldRows;
layout(location = 6) in vec4 aTint;
layout(location = 7) in vec4 aFlash;

uniform mat4 uViewProjection;
uniform float uHandedness;
uniform vec3 uGroundAmbient;
uniform vec3 uSkyAmbient;
uniform vec3 uSunLight;
uniform vec3 uToSun;

flat out vec3 vShaded;
flat out vec3 vSunlight;

#ifdef SHADOWS
const float kNormalOffset = 0.65;
uniform mat4 uWorldToShadow;
out vec3 vShadowPoint;
flat out vec3 vShadowOffset;
#endif

#ifdef FOG
out float vDepth;
#endif

#ifdef POINT_LIGHTS
out vec3 vPosition;
flat out vec3 vNormal;
flat out vec3 vColor;
#endif

#ifdef SHADOW_ONLY
out vec3 vClipPoint;
#endif

void main()
{
    vec4 position = vec4(vec4(aPosition, 1.0) * aWorldRows, 1.0);
    gl_Position = uViewProjection * position;

    // The cofactors keep normals square to their faces under uneven scale.
    vec3 x = aWorldRows[0].xyz, y = aWorldRows[1].xyz, z = aWorldRows[2].xyz;
    vec3 normal = normalize(aNormal * mat3(cross(y, z), cross(z, x), cross(x, y))) * uHandedness;

    vec3 color = aColor.rgb * aTint.rgb * (1.0 - aFlash.a);
    vShaded = color * mix(uGroundAmbient, uSkyAmbient, 0.5 + 0.5 * normal.y) + aFlash.rgb * aFlash.a;
    vSunlight = color * uSunLight * max(dot(normal, uToSun), 0.0);

#ifdef SHADOWS
    vShadowPoint = (uWorldToShadow * position).xyz;
    vShadowOffset = mat3(uWorldToShadow) * normal * kNormalOffset;
#endif
#ifdef SHADOW_ONLY
    vClipPoint = gl_Position.xyw;
#endif
#ifdef FOG
    vDepth = gl_Position.w;
#endif
#ifdef POINT_LIGHTS
    vPosition = position.xyz;
    vNormal = normal;
    vColor = color;
#endif
}
