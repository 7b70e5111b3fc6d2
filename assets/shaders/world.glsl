// What all the shaders of the 3D view share. It mirrors Viewpoint, which culls by the same bend.
layout(std140) uniform View {
    mat4 viewProjection;
    vec4 bend;  // xy: metres per square metre ahead of z
    vec4 drop;  // y: metres per square metre ahead of z
    vec4 fog;   // x: start, y: 1 / length
    vec4 forward;
    vec4 toSun;
    vec4 sun;
    vec4 shade;
};

vec4 Project(vec3 world, float bends) {
    vec2 ahead = max(world.zz - vec2(bend.z, drop.z), 0.0);
    ahead *= ahead * bends;
    world.xy += bend.xy * ahead.x;
    world.y -= drop.y * ahead.y;
    return viewProjection * vec4(world, 1.0);
}

float FogAt(float depth) {
    return clamp((depth - fog.x) * fog.y, 0.0, 1.0);
}
