<?xml version="1.0" encoding="UTF-8"?>
<!-- The diary map's paper: its texture tinted by the model's colour, warmed towards sepia. -->
<effect>
  <technique name="main">
    <pass>
      <vertex>#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec2 a_tc0;
uniform mat4 g_WorldViewProj;
uniform mat4 g_TextureOffset0;
out vec2 v_tc;
void main() {
    gl_Position = g_WorldViewProj * vec4(a_position, 1.0);
    v_tc = (g_TextureOffset0 * vec4(a_tc0, 1.0, 0.0)).xy;
}
</vertex>
      <fragment>#version 330 core
in vec2 v_tc;
uniform sampler2D g_Texture0;
uniform vec4 g_Color;  // alpha, red, green, blue
out vec4 o_color;
void main() {
    vec4 paper = texture(g_Texture0, v_tc);
    float grey = dot(paper.rgb, vec3(0.299, 0.587, 0.114));
    vec3 sepia = vec3(grey * 1.07, grey * 0.94, grey * 0.74);
    o_color = vec4(mix(paper.rgb, sepia, 0.6) * g_Color.yzw, paper.a * g_Color.x);
}
</fragment>
    </pass>
  </technique>
</effect>
