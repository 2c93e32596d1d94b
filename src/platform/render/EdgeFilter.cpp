#include "platform/render/EdgeFilter.h"

namespace platform {
namespace {

// One triangle that covers the screen, made from the vertex index alone.
const char* const kVertexShader = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The thresholds keep flat paint, the floor's soft shading and the glow of
// lamps out of the filter: a step must be brighter than 1/20 absolute and a
// tenth of the brightest of the five, as the eye sees contrast.
const char* const kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D u_frame;
out vec4 o_color;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(u_frame, 0) - 1;
    vec3 m = texelFetch(u_frame, p, 0).rgb;
    vec3 n = texelFetch(u_frame, min(p + ivec2(0, 1), last), 0).rgb;
    vec3 s = texelFetch(u_frame, max(p - ivec2(0, 1), ivec2(0)), 0).rgb;
    vec3 e = texelFetch(u_frame, min(p + ivec2(1, 0), last), 0).rgb;
    vec3 w = texelFetch(u_frame, max(p - ivec2(1, 0), ivec2(0)), 0).rgb;
    float lm = Luma(m), ln = Luma(n), ls = Luma(s), le = Luma(e), lw = Luma(w);
    float lo = min(lm, min(min(ln, ls), min(le, lw)));
    float hi = max(lm, max(max(ln, ls), max(le, lw)));
    float range = hi - lo;
    float amount = smoothstep(0.0, 1.0, clamp(abs(0.25 * (ln + ls + le + lw) - lm) / max(range, 1e-4), 0.0, 1.0));
    amount *= step(max(0.05, hi * 0.1), range);
    // Blend across the edge: over a horizontal edge with the pixel above or
    // below, whichever differs more from this one; over a vertical one sideways.
    bool horizontal = abs(ln + ls - 2.0 * lm) >= abs(le + lw - 2.0 * lm);
    vec3 a = horizontal ? n : e;
    vec3 b = horizontal ? s : w;
    float toA = abs((horizontal ? ln : le) - lm);
    float toB = abs((horizontal ? ls : lw) - lm);
    o_color = vec4(mix(m, toA >= toB ? a : b, 0.5 * amount), 1.0);
}
)";

}  // namespace

EdgeFilter::EdgeFilter() : program_(kVertexShader, kFragmentShader), frame_(program_.Uniform("u_frame")) {}

void EdgeFilter::Apply(GLuint source, int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glUniform1i(frame_, 0);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace platform
