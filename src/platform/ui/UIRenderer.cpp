/*
 * Draws the object trees of canvases with OpenGL ES, batching triangles between changes of state.
 * Draw resets the GL state and visits each canvas; Visit walks objects parent first, passing down
 * group alpha and mask depth; DrawGraphic builds a mesh, transforms it on the CPU and appends it
 * to the shared batch. Use and TextureFor flush that batch before they change what it depends on,
 * so paint order is kept. Masks are counted in the stencil buffer: a mask raises the count under
 * its shape, its children draw where the count matches, and a second pass lowers it.
 */
#include "platform/ui/UIRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace platform::ui {
namespace {

// Positions arrive in target pixels from the bottom left; on a target 1920 wide, x = 960 becomes 0
// in clip space.
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTarget;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// Pictures are stored from their top row; uv runs from the bottom. Textures
// hold premultiplied colour, so that filtering does not darken soft edges.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uCoverage;
uniform float uAlphaClip;
out vec4 outColor;
void main() {
    vec4 texel = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    if (uCoverage) texel = vec4(texel.r);
    outColor = texel * vec4(vColor.rgb * vColor.a, vColor.a);
    if (outColor.a < uAlphaClip) discard;
}
)";

// Scales colour by alpha with rounding: 100 at alpha 50 gives (5000 + 127) / 255 = 20, where plain
// division would give 19. Alpha 255 leaves a colour unchanged. A tail shorter than four bytes is
// copied as it is.
std::vector<std::uint8_t> Premultiplied(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out(rgba);
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        const unsigned alpha = out[i + 3];
        for (size_t k = 0; k < 3; ++k) out[i + k] = static_cast<std::uint8_t>((out[i + k] * alpha + 127) / 255);
    }
    return out;
}

struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Throws with the driver's log when the source does not compile, deleting the shader first; on
// success the caller owns it.
GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("interface shader: ") + log);
    }
    return shader;
}

// What the stencil does for the next triangles.
enum class StencilMode { Test, Push, Pop };

// Compared as a whole by Use to decide whether the batch can go on; depth is the stencil count a
// pixel must have to be drawn.
struct StencilState {
    StencilMode mode = StencilMode::Test;
    int depth = 0;
    bool colorWrites = true;
    bool operator==(const StencilState&) const = default;
};

}  // namespace

struct UIRenderer::Impl {
    GLuint program = 0;
    GLint target = -1, coverage = -1, alphaClip = -1, sampler = -1;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLuint white = 0;
    struct Uploaded {
        GLuint texture;
        std::weak_ptr<const TextureSource> source;
    };
    // Keyed by TextureId, which is not handed out twice; the weak source lets Sweep notice when
    // nobody holds it any more.
    std::unordered_map<std::uint64_t, Uploaded> textures;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // The GL state as last set, so that Use can skip repeated calls; Draw resets this record each
    // frame.
    GLuint boundTexture = 0;
    bool boundCoverage = false;
    StencilState stencil;
    bool stencilAvailable = true;
    UIDrawStats stats;
    int framesSinceSweep = 0;
    UIMesh mesh;

    Impl();
    ~Impl();
    GLuint TextureFor(const std::shared_ptr<const TextureSource>& source);
    void Sweep();
    void Flush();
    void Use(GLuint texture, bool coverage, const StencilState& state);
    void ApplyStencil(const StencilState& state);
    void DrawGraphic(const Graphic& graphic, const glm::mat4& canvasToTarget, float alpha, const StencilState& state);
    void Visit(GameObject& object, const glm::mat4& canvasToTarget, float alpha, int maskDepth);
};

UIRenderer::Impl::Impl() {
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glDeleteProgram(program);
        throw std::runtime_error("interface shader: the program does not link");
    }
    target = glGetUniformLocation(program, "uTarget");
    coverage = glGetUniformLocation(program, "uCoverage");
    alphaClip = glGetUniformLocation(program, "uAlphaClip");
    sampler = glGetUniformLocation(program, "uTexture");

    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    // The vertex array records the attribute pointers and the index buffer binding, so it must be
    // bound before either is set.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);

    // One opaque white pixel lets graphics without a texture use the same shader: the texel leaves
    // their colour as it is.
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

UIRenderer::Impl::~Impl() {
    for (const auto& [id, uploaded] : textures) glDeleteTextures(1, &uploaded.texture);
    glDeleteTextures(1, &white);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
}

// Uploads a source on its first use and finds it by id afterwards. It may flush and rebind, so it
// must run before the caller's vertices are added.
GLuint UIRenderer::Impl::TextureFor(const std::shared_ptr<const TextureSource>& source) {
    if (!source) return white;
    auto found = textures.find(source->TextureId());
    if (found != textures.end()) return found->second.texture;
    // The upload rebinds the texture unit, so what is batched for the bound texture goes first.
    Flush();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed; with GL's default of 4, a one-channel picture 5 pixels wide would
    // be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool single = source->Channels() == 1;
    if (single) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, source->PixelWidth(), source->PixelHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     source->Pixels().data());
    } else {
        const std::vector<std::uint8_t> pixels = Premultiplied(source->Pixels());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source->PixelWidth(), source->PixelHeight(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.data());
    }
    // There are no mipmaps, so the default minifying filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures.emplace(source->TextureId(), Uploaded{texture, source});
    // Only after the copy is made, since the source may drop its pixels here.
    source->Uploaded();
    // The upload left another texture bound than the record says; 0 is no texture's name, so the
    // next Use binds again.
    boundTexture = 0;
    return texture;
}

// Every two seconds of frames: the glyph atlases of sizes not drawn for ten
// seconds go first, so that their textures go with the pictures nobody holds.
void UIRenderer::Impl::Sweep() {
    constexpr int kAtlasIdleSweeps = 5;
    Font::ForgetIdleAtlases(kAtlasIdleSweeps);
    std::erase_if(textures, [](const auto& entry) {
        if (!entry.second.source.expired()) return false;
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
}

// Draws the batch under the state now set, so it must be called before that state changes.
// Clearing the vectors also restarts vertex numbering at zero.
void UIRenderer::Impl::Flush() {
    if (indices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    stats.drawCalls += 1;
    stats.triangles += static_cast<int>(indices.size() / 3);
    vertices.clear();
    indices.clear();
}

void UIRenderer::Impl::ApplyStencil(const StencilState& state) {
    // Set before the early return, so a hidden mask picture stays hidden without a stencil too.
    glColorMask(state.colorWrites, state.colorWrites, state.colorWrites, state.colorWrites);
    if (!stencilAvailable) return;
    switch (state.mode) {
        case StencilMode::Test:
            glStencilFunc(GL_EQUAL, state.depth, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case StencilMode::Push:
            // Only pixels inside the outer masks are raised, so nested masks clip to their
            // overlap: at depth 1, pixels go from 1 to 2.
            glStencilFunc(GL_EQUAL, state.depth, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            break;
        case StencilMode::Pop:
            // Here depth is the children's, so just the raised pixels go back down.
            glStencilFunc(GL_EQUAL, state.depth, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
            break;
    }
    // A mask's shape is its picture's opaque part.
    glUniform1f(alphaClip, state.mode == StencilMode::Test ? 0.0f : 0.01f);
}

void UIRenderer::Impl::Use(GLuint texture, bool coverage, const StencilState& state) {
    if (texture == boundTexture && coverage == boundCoverage && state == stencil) return;
    Flush();
    if (texture != boundTexture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        boundTexture = texture;
    }
    if (coverage != boundCoverage) {
        // The parameter hides the member of the same name, which is the uniform's location.
        glUniform1i(this->coverage, coverage ? 1 : 0);
        boundCoverage = coverage;
    }
    if (!(state == stencil)) {
        ApplyStencil(state);
        stencil = state;
    }
}

void UIRenderer::Impl::DrawGraphic(const Graphic& graphic, const glm::mat4& canvasToTarget, float alpha,
                                   const StencilState& state) {
    const glm::mat4 toTarget = canvasToTarget * graphic.GetRectTransform().LocalToCanvas();
    const glm::vec4 tint = graphic.Tint() * glm::vec4(1.0f, 1.0f, 1.0f, alpha);
    if (tint.a <= 0 && state.mode == StencilMode::Test) return;
    // The larger of the two axes' scales, so that text is rendered sharp enough for either.
    const float pixelsPerUnit = std::max(glm::length(glm::vec3(toTarget[0])), glm::length(glm::vec3(toTarget[1])));
    mesh.Clear();
    const auto texture = graphic.BuildMesh(mesh, pixelsPerUnit);
    if (mesh.Indices().empty()) return;
    Use(TextureFor(texture), texture && texture->Channels() == 1, state);
    // Taken after TextureFor and Use, either of which may flush and empty vertices; an earlier
    // value would point past the new vertices.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const UIVertex& v : mesh.Vertices()) {
        const glm::vec4 p = toTarget * glm::vec4(v.position, 0.0f, 1.0f);
        const glm::vec4 c = v.color * tint;
        vertices.push_back({p.x, p.y, v.uv.x, v.uv.y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    }
    for (std::uint32_t i : mesh.Indices()) indices.push_back(base + i);
}

// Paints an object before its children, and children in order, so later ones cover earlier ones.
// alpha and maskDepth are passed by value, so a change reaches only this object and its subtree.
// An inactive object hides its whole subtree.
void UIRenderer::Impl::Visit(GameObject& object, const glm::mat4& canvasToTarget, float alpha, int maskDepth) {
    if (!object.ActiveInHierarchy()) return;
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25, but a group that ignores its parents
        // starts over with its own 0.5.
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    }
    const Mask* mask = object.GetComponent<Mask>();
    Graphic* maskGraphic = nullptr;
    // A mask without an enabled graphic has no shape, so the children then keep the parent's
    // depth.
    if (mask && mask->Enabled()) {
        maskGraphic = object.GetComponent<Graphic>();
        if (maskGraphic && !maskGraphic->Enabled()) maskGraphic = nullptr;
    }
    for (const auto& c : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (!graphic || !graphic->Enabled()) continue;
        if (graphic == maskGraphic) {
            DrawGraphic(*graphic, canvasToTarget, alpha, {StencilMode::Push, maskDepth, mask->ShowMaskGraphic()});
        } else {
            DrawGraphic(*graphic, canvasToTarget, alpha, {StencilMode::Test, maskDepth, true});
        }
    }
    const int childDepth = maskGraphic ? maskDepth + 1 : maskDepth;
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.GetChild(i), canvasToTarget, alpha, childDepth);
    // After the children, the same shape lowers the count again, so siblings see the stencil as it
    // was; this pass writes no colour.
    if (maskGraphic) DrawGraphic(*maskGraphic, canvasToTarget, alpha, {StencilMode::Pop, childDepth, false});
}

UIRenderer::UIRenderer() : impl_(std::make_unique<Impl>()) {}
UIRenderer::~UIRenderer() = default;

const UIDrawStats& UIRenderer::Stats() const { return impl_->stats; }

void UIRenderer::Draw(const std::vector<Canvas*>& canvases, int width, int height) {
    Impl& d = *impl_;
    d.stats.drawCalls = 0;
    d.stats.triangles = 0;
    // The sweep deletes textures, so it runs before the record of the bound texture is reset and
    // used for this frame.
    if (++d.framesSinceSweep >= 120) {
        d.Sweep();
        d.framesSinceSweep = 0;
    }
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    // stencilAvailable still holds the last frame's answer, so the warning comes when the stencil
    // is first missed and not every frame.
    if (stencilBits == 0 && d.stencilAvailable) Log::Warning("The interface has no stencil buffer: masks do not clip");
    d.stencilAvailable = stencilBits > 0;

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (d.stencilAvailable) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glUseProgram(d.program);
    glUniform2f(d.target, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(d.sampler, 0);
    glUniform1i(d.coverage, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(d.vao);
    // Other drawing may have changed the GL state since the last frame, so the record starts from
    // known values; 0 makes the first Use bind.
    d.boundTexture = 0;
    d.boundCoverage = false;
    d.stencil = {};
    // Called directly, as Use would take this state for already set and skip it.
    d.ApplyStencil(d.stencil);

    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    for (Canvas* canvas : canvases) {
        const float scale = canvas->ScaleFactorOn(size);
        // The canvas origin lies at the target's centre: at 1920 by 1080 and scale 2, the point
        // (100, 50) lands on (960 + 200, 540 + 100) = (1160, 640).
        const glm::mat4 canvasToTarget = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(size * 0.5f, 0.0f)),
                                                    glm::vec3(scale, scale, 1.0f));
        d.Visit(canvas->GetGameObject(), canvasToTarget, 1.0f, 0);
    }
    d.Flush();
    glBindVertexArray(0);
    // The last state may be a mask pass with colour writes off, which would silence later drawing
    // and clearing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    d.stats.textures = static_cast<int>(d.textures.size());
}

}  // namespace platform::ui
