#include world.glsl

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 instanceColor;

uniform vec4 material[10];
#define TINT material[0]
#define FACING_X material[1].rgb
#define FACING_Y material[2].rgb
#define FACING_Z material[3].rgb
#define RIM material[4]
#define FLASH material[5]
#define FOG_COLOR material[6].rgb
#define FOGGED material[6].a
#define LEAST_FOG material[7].x
#define GROUND_FOG_SLOPE material[7].y
#define GROUND_FOG_AT_ZERO material[7].z
#define BENDS material[8].x
#define UNLIT material[8].y
#define OPAQUE material[8].z
#define COVERS material[8].w
#define PICTURE_SCALE material[9].xy
#define PICTURE_OFFSET material[9].zw

out vec4 color;
out vec2 uv;

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    gl_Position = Project(world, BENDS);
    uv = position.xz * PICTURE_SCALE + 0.5 + PICTURE_OFFSET;

    vec3 normal = normalAndGlow.xyz;
    normal = normalize(vec3(dot(row0.xyz, normal), dot(row1.xyz, normal), dot(row2.xyz, normal)));
    vec4 surface = vertexColor * instanceColor * TINT;
    vec3 rgb = surface.rgb * (mat3(FACING_X, FACING_Y, FACING_Z) * (normal * normal));

    float sunlit = clamp(dot(normal, toSun.xyz) * 0.82 + 0.45, 0.0, 1.0);
    rgb *= mix(mix(shade.rgb, sun.rgb, sunlit), vec3(1.0), max(normalAndGlow.w, UNLIT));
    float grazing = 1.0 - abs(dot(normal, forward.xyz));
    rgb = mix(rgb, RIM.rgb, grazing * grazing * RIM.a);
    rgb = mix(rgb, FLASH.rgb, FLASH.a);

    // Lamps carry further through the fog than what they light.
    float fogged = FogAt(gl_Position.w) * FOGGED;
    fogged *= mix(1.0, fogged, normalAndGlow.w);
    float onGround = clamp(world.y * GROUND_FOG_SLOPE + GROUND_FOG_AT_ZERO, 0.0, 1.0);
    fogged = 1.0 - (1.0 - fogged) * (1.0 - LEAST_FOG) * (1.0 - onGround);

    // What is blended fades away in the fog, and leaves premultiplied.
    float alpha = surface.a * (1.0 - fogged);
    color = mix(vec4(rgb, COVERS) * alpha, vec4(mix(rgb, FOG_COLOR, fogged), 1.0), OPAQUE);
}
