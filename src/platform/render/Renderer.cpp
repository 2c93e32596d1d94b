/*
 * Draws a world's frame with OpenGL ES: it gathers what is enabled, merges meshes into shared
 * buffers, then runs cameras and screen passes in order of depth. Still opaque meshes are merged
 * once and kept until something about them changes, small moving ones are merged every frame, and
 * large moving or see-through ones are drawn alone. The picture is built offscreen and resolved
 * into an output target, from which it is copied to the window or read back. The stages share the
 * lists and batches in Impl, so the order of calls in Render matters.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/render/BatchBuilder.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/EdgeFilter.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuBuffer.h"
#include "platform/render/GpuCache.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderPasses.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/StaticLayer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {
namespace {

// Meshes up to this size are merged every frame; bigger ones are drawn alone.
constexpr size_t kDynamicMergeVertexLimit = 2048;
// Frames between sweeps of the graphics copies of meshes that are gone.
constexpr int kCollectInterval = 120;
// Shadows lie this far above the floor: far enough to stay in front of it at
// every depth the restaurant is seen from, close enough not to float.
constexpr float kShadowLift = 0.012f;

// Lighting is worked out per vertex: the low-poly shapes shade alike either
// way, and it keeps the per-pixel work small on phones and software renderers.
// Wrapped diffuse light and a sky-to-ground ambient give the soft, bright
// shading of the style; a faint rim separates figures from the floor.
//
// The scene program comes in two builds from one source: the plain one, for
// everything painted in its vertex colours, passes one colour to the pixels and
// adds the emission per vertex (the same sum, as it is linear); the textured
// one (shadows, particles) also passes the texture coordinates and samples.
// A software rasteriser pays for every varying and every branch in every
// pixel, and nearly every pixel is plain.
const char* const kVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform vec4 u_color;
uniform int u_lit;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_cameraPosition;
#ifdef TEXTURED
layout(location = 2) in vec2 a_uv;
out vec2 v_uv;
#else
uniform vec3 u_emission;
#endif
out vec4 v_color;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec4 albedo = a_color * u_color;
    vec3 rgb = albedo.rgb;
    if (u_lit != 0) {
        vec3 n = normalize(u_normalMatrix * a_normal);
        float diffuse = max((dot(n, u_toLight) + 0.4) / 1.4, 0.0);
        vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
        float edge = 1.0 - max(dot(n, normalize(u_cameraPosition - world.xyz)), 0.0);
        rgb = albedo.rgb * (ambient + u_lightColor * diffuse) + (edge * edge * edge * 0.12) * u_lightColor;
    }
#ifdef TEXTURED
    v_uv = a_uv;
#else
    rgb += u_emission;
#endif
    v_color = vec4(rgb, albedo.a);
    gl_Position = u_viewProjection * world;
}
)";

// Emission is added after the texture sample, so a dark texture dims the vertex colour but not the
// glow. The plain build has already added it in the vertex shader.
const char* const kSceneFragmentShader = R"(
precision mediump float;
in vec4 v_color;
out vec4 o_color;
#ifdef TEXTURED
in vec2 v_uv;
uniform vec3 u_emission;
uniform sampler2D u_texture;
void main() {
    vec4 color = v_color * texture(u_texture, v_uv);
    o_color = vec4(color.rgb + u_emission, color.a);
}
#else
void main() { o_color = v_color; }
#endif
)";

// The id has to reach the target unshaded, so the uniform colour is written as it is. It is highp
// because the vertex shader declares u_color too, and OpenGL ES wants one precision for a uniform
// that both stages use.
const char* const kIdFragmentShader = R"(
precision highp float;
uniform vec4 u_color;
out vec4 o_color;
void main() { o_color = u_color; }
)";

// GLSL wants #version before everything else, so the shader bodies leave it out, and the define
// that picks the build goes between it and the body.
std::string Source(const char* body, bool textured) {
    return std::string("#version 300 es\n") + (textured ? "#define TEXTURED\n" : "") + body;
}

// Uniform locations, looked up once per program. Both builds ask for the same names although the
// plain one has no u_texture; in OpenGL a missing uniform has location -1, and setting that does
// nothing.
struct SceneUniforms {
    GLint viewProjection, model, normalMatrix, color, emission, texture, lit, toLight, lightColor, ambientSky,
        ambientGround, cameraPosition;

    explicit SceneUniforms(const GlProgram& p)
        : viewProjection(p.Uniform("u_viewProjection")), model(p.Uniform("u_model")),
          normalMatrix(p.Uniform("u_normalMatrix")), color(p.Uniform("u_color")), emission(p.Uniform("u_emission")),
          texture(p.Uniform("u_texture")), lit(p.Uniform("u_lit")), toLight(p.Uniform("u_toLight")),
          lightColor(p.Uniform("u_lightColor")), ambientSky(p.Uniform("u_ambientSky")),
          ambientGround(p.Uniform("u_ambientGround")), cameraPosition(p.Uniform("u_cameraPosition")) {}
};

// One build of the scene program and where its uniforms are.
struct SceneProgram {
    // Declared before the uniforms: members are initialised in this order, and locations can be
    // looked up only in a linked program.
    GlProgram program;
    SceneUniforms uniforms{program};

    explicit SceneProgram(bool textured)
        : program(Source(kVertexShader, textured).c_str(), Source(kSceneFragmentShader, textured).c_str()) {}
};

// What the merged static buffer was built from, one entry per renderer. A difference in any field
// means a new merge, so whatever gets baked into the vertices or decides the ranges must be here.
// The material is held by id alone: its colour and other properties are read when a range is
// drawn, so changing them needs no merge.
struct StaticEntry {
    MeshRenderer* renderer;
    std::uint64_t mesh;
    std::uint64_t meshVersion;
    std::uint64_t material;
    int layer;
    glm::mat4 model;
    glm::vec4 tint;

    bool operator==(const StaticEntry&) const = default;
};

// Sorting by this key puts equal materials side by side, and within a material equal layers, so
// that neighbours can share a draw. The layer takes the low five bits: material 3 on layer 2 gives
// 3 * 32 + 2 = 98.
std::uint64_t SortKey(const Material& material, int layer) {
    return (material.Id() << 5) | static_cast<std::uint64_t>(layer & 31);
}

// How far a renderer's mesh reaches across, in the world.
float WorldSize(const MeshRenderer& renderer) {
    // Measures the transformed diagonal between two opposite corners of the bounds. That is an
    // estimate, not a tight world box, which is enough for the sorting it serves.
    const glm::mat4& model = renderer.GetTransform().LocalToWorld();
    const glm::vec3 a(model * glm::vec4(renderer.GetMesh()->BoundsMin(), 1.0f));
    const glm::vec3 b(model * glm::vec4(renderer.GetMesh()->BoundsMax(), 1.0f));
    return glm::length(b - a);
}

// The inverse transpose keeps normals at right angles to their surface under uneven scale: a scale
// of (2, 1, 1) multiplies a normal's x by 0.5. The shader normalises the result, so its length
// does not matter.
glm::mat3 NormalMatrix(const glm::mat4& model) { return glm::transpose(glm::inverse(glm::mat3(model))); }

// The scene's light, from its first Light, or a soft one from above.
struct SceneLight {
    glm::vec3 toLight = glm::normalize(glm::vec3(0.35f, 0.85f, -0.4f));
    glm::vec3 color{0.85f};
    glm::vec3 sky{0.5f};
    glm::vec3 ground{0.32f};
};

// Takes direction, colour and ambient together from the light that was enabled first; further
// lights have no effect. The direction is negated because the shader wants the way towards the
// light.
SceneLight LightOf(World& world) {
    SceneLight light;
    for (Light* first : RenderRegistry<Light>::All(world)) {
        light = {-glm::normalize(first->Direction()), first->Color() * first->Intensity(), first->AmbientSky(),
                 first->AmbientGround()};
        break;
    }
    return light;
}

// FNV-1a over what a value's bytes hold.
template <typename T>
void Mix(std::uint64_t& hash, const T& value) {
    // Hashing raw bytes suits types without padding, whose unset bytes could differ between equal
    // values. SceneLight qualifies, being twelve floats in a row.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}

// Giving the material a texture makes ApplyMaterial pick the textured program, and being unlit
// keeps the shadow's colour the same under any light. One instance serves all the shadows of a
// renderer, so they differ by layer but not by material.
std::shared_ptr<Material> MakeShadowMaterial() {
    auto material = std::make_shared<Material>("BlobShadow");
    material->SetTexture(Texture::SoftDisc());
    material->SetBlend(BlendMode::Transparent);
    material->SetLit(false);
    return material;
}

}  // namespace

struct Renderer::Impl {
    World& world;
    RendererOptions options;
    World::HookId hook = 0;
    bool enabled = true;
    bool toWindow = false;
    int width = 0;
    int height = 0;
    int frames = 0;
    // Reset at the start of each drawn frame except for staticRebuilds, which keeps counting
    // because ViewOf uses it as the version of the static merge.
    RenderStats stats;

    SceneProgram plainProgram{false};
    SceneProgram texturedProgram{true};
    // The program last put in use by UseProgram; null means unknown and forces the next call to
    // bind one.
    const SceneProgram* currentProgram = nullptr;
    // Compiled when first asked for: only tests and tools draw object ids, and a compile is dear at start-up.
    std::unique_ptr<GlProgram> idProgram;
    GpuCache cache;
    // Multisampled, or sampled by the edge filter; unused without antialiasing.
    RenderTarget drawTarget;
    // Holds the finished picture in every antialiasing mode, with one sample per pixel, so window
    // output and ReadPixels both start from here.
    RenderTarget outputTarget;
    std::unique_ptr<EdgeFilter> edgeFilter;
    bool filtered = false;  // this frame's 3D picture has gone through the edge filter
    std::unique_ptr<StaticLayer> staticLayer;  // none when it does not pay
    bool drawnThisFrame = false;  // a camera or a screen pass has drawn into this frame
    RenderTarget idTarget;

    GpuBuffer staticBuffer{false};
    GpuBuffer frameBuffer{true};
    GpuBuffer particleBuffer{true};
    // Each batch describes the buffer of the same name: its ranges are offsets into that buffer's
    // indices, so the two must be refilled together.
    BatchBuilder staticBatch;
    BatchBuilder frameBatch;
    BatchBuilder particleBatch;
    // Index of the first shadow range in frameBatch. The ranges before it are solid and drawn
    // early; those from it on are blended and drawn after everything solid.
    size_t shadowRangesFrom = 0;
    std::shared_ptr<Material> shadowMaterial = MakeShadowMaterial();

    std::vector<StaticEntry> staticSignature;
    // This frame's candidate signature. It is a member, like the lists below, so that its memory
    // is used again from frame to frame.
    std::vector<StaticEntry> staticScratch;
    std::vector<MeshRenderer*> visible;
    std::vector<MeshRenderer*> merged;
    std::vector<MeshRenderer*> alone;
    std::vector<const Mesh*> chosen;  // the mesh drawn of each merged moving renderer, fine or coarse
    std::vector<MeshRenderer*> transparent;
    std::vector<std::pair<float, MeshRenderer*>> sorted;
    std::vector<Camera*> cameras;
    // These point into the world's own pass list, which may move its entries when one is added or
    // removed, so they hold only until that list next changes.
    std::vector<const RenderPasses::Entry*> passes;
    std::vector<ParticleSystem*> particles;
    std::vector<BlobShadow*> shadows;
    // Where the main camera stands and how many pixels a metre spans one metre
    // in front of it: what picks the coarse meshes of far things. None without a main camera.
    glm::vec3 detailEye{0.0f};
    float pixelsPerMetre = 0.0f;

    Impl(World& w, RendererOptions o) : world(w), options(o) {}

    // The answer changes within a frame: with the edge filter, drawing moves from drawTarget to
    // outputTarget once FilterEdges has run. Callers therefore ask again at each bind instead of
    // keeping the value.
    GLuint DrawFramebuffer() const {
        switch (options.antialiasing) {
            case Antialiasing::Multisample: return drawTarget.Framebuffer();
            case Antialiasing::EdgeFilter: return filtered ? outputTarget.Framebuffer() : drawTarget.Framebuffer();
            default: return outputTarget.Framebuffer();
        }
    }

    void Render();
    void Gather();
    void PrepareStatic();
    void PrepareFrame();
    void AppendShadow(const BlobShadow& shadow);
    template <typename AppendAll>
    bool MergeInto(GpuBuffer& buffer, BatchBuilder& batch, size_t vertexCount, size_t indexCount,
                   const AppendAll& appendAll);
    void TakeDetailView();
    const Mesh& MeshToDraw(const MeshRenderer& renderer) const;
    void DrawCamera(Camera& camera);
    bool Layered(const Camera& camera) const;
    StaticLayer::View ViewOf(const Camera& camera, const SceneLight& light) const;
    void SetCameraUniforms(const Camera& camera, const SceneLight& light);
    void BuildParticles(const Camera& camera);
    const SceneUniforms& UseProgram(const SceneProgram& program);
    const SceneUniforms& ApplyMaterial(const Material& material, const glm::vec4& tint);
    void DrawRanges(const GpuBuffer& buffer, const std::vector<DrawRange>& ranges, size_t from, size_t to,
                    const Camera& camera);
    void DrawAlone(MeshRenderer& renderer);
    void Count(GLsizei indices);
    void FilterEdges();
    void Resolve();
    ObjectIdImage RenderIds(Camera& camera);
};

// Refills the lists that the later stages read. They hold plain pointers to components, so both
// Render and RenderIds gather anew instead of using lists from an earlier frame, whose components
// may be gone.
void Renderer::Impl::Gather() {
    visible.clear();
    for (MeshRenderer* r : RenderRegistry<MeshRenderer>::All(world)) {
        // The code after this uses mesh and material without checking for null, so IsVisible has
        // to turn away renderers that lack either.
        if (r->IsVisible()) visible.push_back(r);
    }
    cameras.clear();
    const auto& all = RenderRegistry<Camera>::All(world);
    cameras.assign(all.begin(), all.end());
    // A stable sort leaves cameras of equal depth in the order they were enabled; otherwise their
    // order could vary and change which one ends up on top.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    passes.clear();
    for (const auto& pass : RenderPasses::All(world)) passes.push_back(&pass);
    std::stable_sort(passes.begin(), passes.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    particles.clear();
    for (ParticleSystem* p : RenderRegistry<ParticleSystem>::All(world)) {
        // Systems without living particles are left out, so that a frame with none skips building
        // and uploading the particle buffer altogether.
        if (!p->Particles().empty() && p->GetMaterial()) particles.push_back(p);
    }
}

// Merges the still, opaque meshes, but only when the new signature differs from the one the buffer
// was built from. In a scene where nothing static changes, the cost per frame is collecting and
// comparing the entries.
void Renderer::Impl::PrepareStatic() {
    staticScratch.clear();
    for (MeshRenderer* r : visible) {
        // See-through meshes are left out even when static, since their order depends on where
        // each camera stands. PrepareFrame puts them in its transparent list.
        if (!r->IsStatic() || r->IsTransparent()) continue;
        staticScratch.push_back({r, r->GetMesh()->Id(), r->GetMesh()->Version(), r->GetMaterial()->Id(),
                                 r->GetGameObject().Layer(), r->GetTransform().LocalToWorld(), r->Tint()});
    }
    if (staticScratch == staticSignature) return;
    staticSignature.swap(staticScratch);
    // Borrowed here as a work list for sorting; PrepareFrame clears it and fills it with the
    // moving meshes, so it must run afterwards.
    merged.clear();
    for (const StaticEntry& e : staticSignature) merged.push_back(e.renderer);
    // Within a draw, small things before big ones: the furniture stands on the
    // floor and before the walls, so drawn first it turns away the depth test's
    // share of the floor's and the walls' pixels before they are shaded.
    std::stable_sort(merged.begin(), merged.end(), [](MeshRenderer* a, MeshRenderer* b) {
        const std::uint64_t keyA = SortKey(*a->GetMaterial(), a->GetGameObject().Layer());
        const std::uint64_t keyB = SortKey(*b->GetMaterial(), b->GetGameObject().Layer());
        if (keyA != keyB) return keyA < keyB;
        return WorldSize(*a) < WorldSize(*b);
    });
    // The totals are counted first because MergeInto reserves the room before anything is
    // appended.
    size_t vertexCount = 0, indexCount = 0;
    for (MeshRenderer* r : merged) {
        vertexCount += r->GetMesh()->Vertices().size();
        indexCount += r->GetMesh()->Indices().size();
    }
    const bool kept = MergeInto(staticBuffer, staticBatch, vertexCount, indexCount, [&] {
        for (MeshRenderer* r : merged) {
            staticBatch.Begin(r->GetMaterial(), r->GetGameObject().Layer());
            staticBatch.Append(*r->GetMesh(), r->GetTransform().LocalToWorld(), r->Tint());
        }
    });
    if (!kept) staticSignature.clear();  // lost by the driver: merged again next frame
    // Counted even when the merge was lost, so that a picture kept by the static layer from before
    // no longer matches.
    ++stats.staticRebuilds;
}

// Works out how large a metre looks one metre ahead of the main camera: a picture 1080 pixels high
// with a 60 degree field of view gives 1080 / (2 * tan 30°), about 935. Without a main camera the
// value stays 0, and MeshToDraw then picks the fine mesh for everything.
void Renderer::Impl::TakeDetailView() {
    pixelsPerMetre = 0.0f;
    const Camera* main = Camera::Main();
    if (!main) return;
    detailEye = main->GetTransform().Position();
    const float halfAngle = glm::radians(main->EffectiveFieldOfView()) * 0.5f;
    pixelsPerMetre = static_cast<float>(main->PixelHeight()) / (2.0f * std::tan(halfAngle));
}

// The coarse mesh where the whole of the fine one would stand smaller on the
// main camera's picture than its mesh asks for: its bounding sphere's
// diameter over its distance, in pixels.
const Mesh& Renderer::Impl::MeshToDraw(const MeshRenderer& renderer) const {
    const Mesh& mesh = *renderer.GetMesh();
    const Mesh* coarse = mesh.Coarse();
    if (!coarse || pixelsPerMetre <= 0.0f) return mesh;
    const glm::mat4& model = renderer.GetTransform().LocalToWorld();
    const glm::vec3 center(model * glm::vec4(0.5f * (mesh.BoundsMin() + mesh.BoundsMax()), 1.0f));
    // The largest of the three axis scales is taken, so an unevenly stretched mesh is judged by
    // its longest reach and does not turn coarse too early.
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
    const float size = glm::length(mesh.BoundsMax() - mesh.BoundsMin()) * scale;
    const float distance = glm::length(center - detailEye);
    // An eye closer than one diameter gets the fine mesh, which also keeps a distance of 0 out of
    // the division below.
    if (distance <= size) return mesh;
    // For a diameter of 0.5 at distance 20 with 935 pixels per metre this is about 23 pixels, so a
    // mesh asking for coarse below 30 gets its coarse form.
    return size / distance * pixelsPerMetre < mesh.CoarseBelowPixels() ? *coarse : mesh;
}

// Sorts the visible meshes by how they will be drawn, then merges the small moving ones and the
// shadows into one buffer. This happens once per frame, before any camera draws, so each camera
// shows the same choice of fine and coarse meshes, made for the main one.
void Renderer::Impl::PrepareFrame() {
    TakeDetailView();
    merged.clear();
    alone.clear();
    transparent.clear();
    for (MeshRenderer* r : visible) {
        // Transparency is tested before stillness, so a static see-through mesh lands here;
        // PrepareStatic has skipped it, and otherwise nothing would draw it.
        if (r->IsTransparent()) transparent.push_back(r);
        else if (r->IsStatic()) continue;
        else if (r->GetMesh()->Vertices().size() <= kDynamicMergeVertexLimit) merged.push_back(r);
        else alone.push_back(r);
    }
    std::stable_sort(merged.begin(), merged.end(), [](MeshRenderer* a, MeshRenderer* b) {
        return SortKey(*a->GetMaterial(), a->GetGameObject().Layer()) <
               SortKey(*b->GetMaterial(), b->GetGameObject().Layer());
    });
    shadows.clear();
    const auto& blobs = RenderRegistry<BlobShadow>::All(world);
    shadows.assign(blobs.begin(), blobs.end());
    // All shadows use one material, so the layer is the only thing that can split them into
    // separate ranges.
    std::stable_sort(shadows.begin(), shadows.end(), [](BlobShadow* a, BlobShadow* b) {
        return a->GetGameObject().Layer() < b->GetGameObject().Layer();
    });
    chosen.clear();
    // A shadow is one quad: 4 corners and two triangles of 3 indices. Three shadows, for example,
    // reserve 12 vertices and 18 indices.
    size_t vertexCount = 4 * shadows.size(), indexCount = 6 * shadows.size();
    for (MeshRenderer* r : merged) {
        // Chosen after the sort, because chosen[i] belongs to merged[i], and stored so that the
        // mesh counted here is the very one appended below.
        chosen.push_back(&MeshToDraw(*r));
        vertexCount += chosen.back()->Vertices().size();
        indexCount += chosen.back()->Indices().size();
    }
    const bool kept = MergeInto(frameBuffer, frameBatch, vertexCount, indexCount, [&] {
        for (size_t i = 0; i < merged.size(); ++i) {
            frameBatch.Begin(merged[i]->GetMaterial(), merged[i]->GetGameObject().Layer());
            frameBatch.Append(*chosen[i], merged[i]->GetTransform().LocalToWorld(), merged[i]->Tint());
        }
        // Read after the last figure and before the first shadow; at any other moment DrawCamera
        // would split solid from blended ranges in the wrong place.
        shadowRangesFrom = frameBatch.Ranges().size();
        for (BlobShadow* s : shadows) AppendShadow(*s);
    });
    // Lost by the driver: this frame shows without its figures, the next is merged anew anyway.
    if (!kept) {
        frameBatch.Clear();
        shadowRangesFrom = 0;
    }
}

void Renderer::Impl::AppendShadow(const BlobShadow& shadow) {
    const glm::vec3 at = shadow.GetTransform().Position();
    const float height = std::max(0.0f, at.y - BlobShadow::kFloorHeight);
    const float fade = std::clamp(1.0f - height / 3.0f, 0.25f, 1.0f);
    const float r = shadow.Radius() * (0.6f + 0.4f * fade);
    const float y = BlobShadow::kFloorHeight + kShadowLift;
    const glm::vec3 corners[4] = {{at.x - r, y, at.z - r}, {at.x - r, y, at.z + r}, {at.x + r, y, at.z + r},
                                  {at.x + r, y, at.z - r}};
    frameBatch.Begin(shadowMaterial, shadow.GetGameObject().Layer());
    frameBatch.AppendQuad(corners, {0, 1, 0}, PackColor({0.24f, 0.14f, 0.09f, shadow.Opacity() * fade}));
}

// Merged straight into the graphics buffer where the driver can map it, so
// that the driver's copy is the only one; false when the driver lost it.
template <typename AppendAll>
bool Renderer::Impl::MergeInto(GpuBuffer& buffer, BatchBuilder& batch, size_t vertexCount, size_t indexCount,
                               const AppendAll& appendAll) {
    // The counts become the limits of the mapped memory, so they must cover whatever appendAll
    // writes. Without a mapping the batch collects into memory of its own and is uploaded
    // afterwards.
    const GpuBuffer::Room room = buffer.Map(vertexCount, indexCount);
    if (room) batch.Clear(room.vertices, vertexCount, room.indices, indexCount);
    else batch.Clear();
    appendAll();
    if (room) return buffer.Unmap();
    buffer.Upload(batch.Vertices(), batch.Indices());
    return true;
}

void Renderer::Impl::Count(GLsizei indices) {
    ++stats.drawCalls;
    stats.triangles += indices / 3;
}

// Skips the bind when the program is already in use. Code that binds a program in another way must
// be followed by a reset of currentProgram, as SetCameraUniforms does, or uniforms would go to the
// wrong one.
const SceneUniforms& Renderer::Impl::UseProgram(const SceneProgram& program) {
    if (currentProgram != &program) {
        program.program.Use();
        currentProgram = &program;
    }
    return program.uniforms;
}

// Sets the colours, texture, blending, depth writing and culling of a material afresh on each
// call, so a draw does not depend on what was drawn before it. It returns the uniforms of the
// program it chose, and the caller must set its matrices through those, as locations differ
// between programs.
const SceneUniforms& Renderer::Impl::ApplyMaterial(const Material& material, const glm::vec4& tint) {
    const SceneUniforms& scene = UseProgram(material.Texture() ? texturedProgram : plainProgram);
    glUniform4fv(scene.color, 1, glm::value_ptr(material.Color() * tint));
    glUniform3fv(scene.emission, 1, glm::value_ptr(material.Emission()));
    glUniform1i(scene.lit, material.Lit() ? 1 : 0);
    if (material.Texture()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, cache.TextureHandle(material.Texture()));
    }
    // An opaque material turns see-through when its own alpha times the tint's falls below 1:
    // alpha 1 with a tint of 0.5 is blended and writes no depth.
    const bool faded = material.Color().a * tint.a < 1.0f;
    if (material.Blend() == BlendMode::Additive) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else if (material.Blend() == BlendMode::Transparent || faded) {
        glEnable(GL_BLEND);
        // Alpha gets factors of its own so that the target's coverage survives: 0.5 drawn over an
        // opaque pixel gives 0.5 + 1 * 0.5 = 1, where the colour factors would leave 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    // See-through surfaces are tested against depth but do not write it, or a near one drawn first
    // would hide those behind it. The mask also governs glClear, so DrawCamera turns it on again
    // at the end.
    glDepthMask(material.IsTransparent() || faded ? GL_FALSE : GL_TRUE);
    if (material.DoubleSided()) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    return scene;
}

// Draws the ranges from `from` up to but not including `to`, skipping empty ones and layers the
// camera does not show. Layers can be skipped this way because merging keeps each range to a
// single layer.
void Renderer::Impl::DrawRanges(const GpuBuffer& buffer, const std::vector<DrawRange>& ranges, size_t from,
                                size_t to, const Camera& camera) {
    buffer.Bind();
    // Merged vertices are in world space already, so the model and normal matrices are identities.
    // In the same way the tint passed below is white, since Append was given each renderer's own.
    const glm::mat4 identity(1.0f);
    const glm::mat3 normal(1.0f);
    for (size_t i = from; i < to && i < ranges.size(); ++i) {
        const DrawRange& range = ranges[i];
        if (range.indexCount == 0 || !camera.DrawsLayer(range.layer)) continue;
        const SceneUniforms& scene = ApplyMaterial(*range.material, glm::vec4(1.0f));
        glUniformMatrix4fv(scene.model, 1, GL_FALSE, glm::value_ptr(identity));
        glUniformMatrix3fv(scene.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
        // With an index buffer bound, the last argument is an offset in bytes, and an index takes
        // 4: a range starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range.firstIndex) * 4u));
        Count(static_cast<GLsizei>(range.indexCount));
    }
}

// Draws one mesh from its own cached buffer, whose vertices are in the mesh's space and untinted.
// Transform and tint therefore go in as uniforms, which saves merging large meshes and lets
// see-through ones be drawn in any order.
void Renderer::Impl::DrawAlone(MeshRenderer& renderer) {
    const GpuBuffer& buffer = cache.MeshBuffer(renderer.GetMesh());
    const SceneUniforms& scene = ApplyMaterial(*renderer.GetMaterial(), renderer.Tint());
    const glm::mat4& model = renderer.GetTransform().LocalToWorld();
    glUniformMatrix4fv(scene.model, 1, GL_FALSE, glm::value_ptr(model));
    const glm::mat3 normal = NormalMatrix(model);
    glUniformMatrix3fv(scene.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    buffer.Bind();
    glDrawElements(GL_TRIANGLES, buffer.IndexCount(), GL_UNSIGNED_INT, nullptr);
    Count(buffer.IndexCount());
}

void Renderer::Impl::SetCameraUniforms(const Camera& camera, const SceneLight& light) {
    // A screen pass may have used any program since the last camera.
    currentProgram = nullptr;
    // Uniform values belong to a program, and materials switch between the two while a camera
    // draws, so both get the camera and light up front. Sampler unit 0 matches the unit
    // ApplyMaterial binds textures to.
    for (const SceneProgram* program : {&plainProgram, &texturedProgram}) {
        const SceneUniforms& scene = UseProgram(*program);
        glUniformMatrix4fv(scene.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
        glUniform3fv(scene.cameraPosition, 1, glm::value_ptr(camera.GetTransform().Position()));
        glUniform1i(scene.texture, 0);
        glUniform3fv(scene.toLight, 1, glm::value_ptr(light.toLight));
        glUniform3fv(scene.lightColor, 1, glm::value_ptr(light.color));
        glUniform3fv(scene.ambientSky, 1, glm::value_ptr(light.sky));
        glUniform3fv(scene.ambientGround, 1, glm::value_ptr(light.ground));
    }
}

// The main camera, drawing first over the whole frame and clearing it, keeps
// its view of the merge: copying it back then stands for the clear as well.
bool Renderer::Impl::Layered(const Camera& camera) const {
    // The tests rule out cases where copying a whole picture would go wrong: it would cover what
    // an earlier camera or pass has drawn, or reach beyond a smaller rectangle. Without static
    // ranges there is nothing worth keeping.
    return staticLayer && !drawnThisFrame && &camera == Camera::Main() && camera.Clear() == CameraClear::Color &&
           camera.Rect() == glm::vec4(0, 0, 1, 1) && !staticBatch.Ranges().empty();
}

// Gathers what the static picture depends on, for StaticLayer to tell whether its copy still
// holds. The rebuild count stands for geometry, transforms and tints; the hash covers the light
// and the material properties, which can change without a new merge.
StaticLayer::View Renderer::Impl::ViewOf(const Camera& camera, const SceneLight& light) const {
    StaticLayer::View view{camera.ViewProjection(), camera.GetTransform().Position(), camera.BackgroundColor(),
                           camera.CullingMask(), width, height, stats.staticRebuilds};
    std::uint64_t hash = 14695981039346656037ull;
    Mix(hash, light);
    for (const DrawRange& range : staticBatch.Ranges()) {
        const Material& m = *range.material;
        Mix(hash, m.Color());
        Mix(hash, m.Emission());
        // A texture is told apart by its address, so exchanging it is noticed but a change to the
        // contents of the same texture is not.
        Mix(hash, m.Texture().get());
        Mix(hash, m.Blend());
        Mix(hash, m.Lit());
        Mix(hash, m.DoubleSided());
    }
    view.appearance = hash;
    return view;
}

// Turns particles into quads facing this camera, so the batch has to be built again for each
// camera that draws them. It reuses one buffer, which must be drawn before the next camera
// overwrites it.
void Renderer::Impl::BuildParticles(const Camera& camera) {
    particleBatch.Clear();
    const glm::vec3 right = camera.GetTransform().Right();
    const glm::vec3 up = camera.GetTransform().Up();
    const glm::vec3 toCamera = -camera.GetTransform().Forward();
    for (ParticleSystem* system : particles) {
        if (!camera.DrawsLayer(system->GetGameObject().Layer())) continue;
        particleBatch.Begin(system->GetMaterial(), system->GetGameObject().Layer());
        for (const Particle& p : system->Particles()) {
            const float half = system->SizeOf(p) * 0.5f;
            // Right and up are turned by the spin within the picture plane: a spin of 0 gives
            // right and up themselves, a quarter turn gives up and minus right. Half the size goes
            // each way from the centre.
            const glm::vec3 r = (right * std::cos(p.spin) + up * std::sin(p.spin)) * half;
            const glm::vec3 u = (up * std::cos(p.spin) - right * std::sin(p.spin)) * half;
            const glm::vec3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u,
                                          p.position + r - u};
            particleBatch.AppendQuad(corners, toCamera, PackColor(system->ColorOf(p)));
        }
    }
    particleBuffer.Upload(particleBatch.Vertices(), particleBatch.Indices());
}

// Draws the scene for one camera: still things first, restored from the kept picture where
// possible, then moving solid ones, shadows, see-through meshes and particles. The blended groups
// come last because they write no depth, so solid things drawn after them would paint over them.
void Renderer::Impl::DrawCamera(Camera& camera) {
    ++stats.cameras;
    const glm::vec4 rect = camera.Rect();
    const int x = static_cast<int>(std::lround(rect.x * width)), y = static_cast<int>(std::lround(rect.y * height));
    const int w = camera.PixelWidth(), h = camera.PixelHeight();
    glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
    glViewport(x, y, w, h);
    const bool layered = Layered(camera);
    const SceneLight light = LightOf(world);
    const StaticLayer::View view = layered ? ViewOf(camera, light) : StaticLayer::View{};
    const bool restored = layered && staticLayer->Restore(view, DrawFramebuffer());
    if (restored) {
        // Bound again so that the draws below do not depend on which framebuffer Restore leaves
        // bound; the same is done after Keep.
        glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
        ++stats.staticLayerRestores;
    } else if (camera.Clear() != CameraClear::Nothing) {
        // glClear ignores the viewport but obeys the scissor, so this confines the clear to the
        // camera's rectangle and leaves the rest of the frame alone.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        // With the depth mask off, glClear would leave the old depth in place.
        glDepthMask(GL_TRUE);
        GLbitfield bits = GL_DEPTH_BUFFER_BIT;
        if (camera.Clear() == CameraClear::Color) {
            const glm::vec4& bg = camera.BackgroundColor();
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        glClear(bits);
        glDisable(GL_SCISSOR_TEST);
    }
    // Comes after the static layer is restored and sets both programs anew, so it does not matter
    // what the copying left in use.
    SetCameraUniforms(camera, light);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_POLYGON_OFFSET_FILL);

    if (!restored) DrawRanges(staticBuffer, staticBatch.Ranges(), 0, staticBatch.Ranges().size(), camera);
    if (layered && !restored) {
        // The copy is taken between the static and the moving draws; any later, and this frame's
        // figures would be baked into the kept picture.
        staticLayer->Keep(view, DrawFramebuffer());
        glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
    }
    DrawRanges(frameBuffer, frameBatch.Ranges(), 0, shadowRangesFrom, camera);
    for (MeshRenderer* r : alone) {
        if (camera.DrawsLayer(r->GetGameObject().Layer())) DrawAlone(*r);
    }

    // Shadows and see-through things after everything solid, without writing depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the shadows slightly towards the camera in depth, on top of their lift above the
    // floor, so that they do not flicker against it at a shallow view.
    glPolygonOffset(-1.0f, -2.0f);
    DrawRanges(frameBuffer, frameBatch.Ranges(), shadowRangesFrom, frameBatch.Ranges().size(), camera);
    glDisable(GL_POLYGON_OFFSET_FILL);

    const glm::vec3 eye = camera.GetTransform().Position();
    sorted.clear();
    for (MeshRenderer* r : transparent) {
        if (!camera.DrawsLayer(r->GetGameObject().Layer())) continue;
        const glm::vec3 center = 0.5f * (r->GetMesh()->BoundsMin() + r->GetMesh()->BoundsMax());
        const glm::vec3 world = r->GetTransform().TransformPoint(center);
        // Squared distance sorts the same way as distance and needs no square root: things 2 and 5
        // away get 4 and 25, and the 25 is drawn first. The centre stands for the whole mesh.
        sorted.emplace_back(glm::dot(world - eye, world - eye), r);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [distance, r] : sorted) DrawAlone(*r);

    // Particles come after the sorted meshes and are not sorted themselves, neither against those
    // meshes nor among each other.
    if (!particles.empty()) {
        BuildParticles(camera);
        DrawRanges(particleBuffer, particleBatch.Ranges(), 0, particleBatch.Ranges().size(), camera);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // With no vertex array bound, later buffer calls, such as those of a screen pass, cannot alter
    // one of the renderer's by accident.
    glBindVertexArray(0);
}

// The interface and what is drawn after it go straight into the output: its
// glyphs and panels are smooth already, and the filter would soften text.
void Renderer::Impl::FilterEdges() {
    // Runs at most once per frame, however often it is called, since a second pass would paint the
    // older picture over what has been drawn into the output since.
    if (options.antialiasing != Antialiasing::EdgeFilter || filtered) return;
    glBindFramebuffer(GL_FRAMEBUFFER, outputTarget.Framebuffer());
    edgeFilter->Apply(drawTarget.ColorTexture(), width, height);
    glDepthMask(GL_TRUE);
    // The depth of the 3D picture stays behind in drawTarget, so the output starts with empty
    // depth: a camera drawing later appears over the filtered picture and is not hidden by it.
    glClear(GL_DEPTH_BUFFER_BIT);
    filtered = true;
}

void Renderer::Impl::Resolve() {
    // For frames without a screen pass this is where the filter runs; otherwise the first pass has
    // triggered it already and the call does nothing.
    FilterEdges();
    if (options.antialiasing == Antialiasing::Multisample) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawTarget.Framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outputTarget.Framebuffer());
        // Copying from a multisampled framebuffer averages the samples of each pixel. OpenGL ES
        // requires both rectangles to match for that, so it cannot scale as well.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (toWindow) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, outputTarget.Framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws one frame. The order is fixed by what each step reads: targets before framebuffers are
// bound, Gather before both Prepare steps, and those before any camera draws. Nothing happens
// while disabled or without a size, and the stats then stay those of the last drawn frame.
void Renderer::Impl::Render() {
    if (!enabled || width <= 0 || height <= 0) return;
    const int rebuilds = stats.staticRebuilds;
    stats = {};
    stats.staticRebuilds = rebuilds;
    if (options.antialiasing == Antialiasing::Multisample) drawTarget.Ensure(width, height, options.samples);
    if (options.antialiasing == Antialiasing::EdgeFilter) drawTarget.Ensure(width, height, 0, true);
    outputTarget.Ensure(width, height, 0);
    filtered = false;
    drawnThisFrame = false;
    Gather();
    // Done before PrepareFrame, which reads the main camera's pixel height to choose between fine
    // and coarse meshes.
    for (Camera* camera : cameras) camera->SetTargetSize(width, height);
    PrepareStatic();
    PrepareFrame();
    stats.staticRanges = static_cast<int>(staticBatch.Ranges().size());
    stats.dynamicRanges = static_cast<int>(frameBatch.Ranges().size());

    glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // The whole frame is cleared once, so that parts no camera covers do not show the previous
    // one. After sorting, the front camera is the one with the lowest depth.
    const glm::vec4 bg = cameras.empty() ? glm::vec4(0, 0, 0, 1) : cameras.front()->BackgroundColor();
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    size_t c = 0, p = 0;
    while (c < cameras.size() || p < passes.size()) {
        // Merges two lists already sorted by depth, a camera going first on a tie. Cameras at 0
        // and 20 with a pass at 10 run as camera, pass, camera.
        if (p >= passes.size() || (c < cameras.size() && cameras[c]->Depth() <= passes[p]->depth)) {
            DrawCamera(*cameras[c++]);
            drawnThisFrame = true;
            continue;
        }
        FilterEdges();
        glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
        // The last camera may have narrowed the viewport to its own rectangle, while a pass is
        // promised the full frame.
        glViewport(0, 0, width, height);
        passes[p++]->run(PassTarget{width, height});
        drawnThisFrame = true;
    }
    Resolve();
    if (++frames % kCollectInterval == 0) cache.Collect();
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("[RENDER] OpenGL error " + std::to_string(error) + " in frame " + std::to_string(frames));
    }
}

// Draws each visible mesh in a flat colour that encodes its place in a list, then reads the pixels
// back into ids. Meshes are drawn singly and fine, without merging, shadows or particles.
// See-through ones write depth like the rest, so they count as what a pixel shows.
ObjectIdImage Renderer::Impl::RenderIds(Camera& camera) {
    // A single sample per pixel is essential: averaging samples along an edge would mix two ids
    // into a third that names some other object. Blending is turned off below for the same reason.
    idTarget.Ensure(width, height, 0);
    camera.SetTargetSize(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, idTarget.Framebuffer());
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::vec4 rect = camera.Rect();
    glViewport(static_cast<int>(std::lround(rect.x * width)), static_cast<int>(std::lround(rect.y * height)),
               camera.PixelWidth(), camera.PixelHeight());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    if (!idProgram) {
        idProgram = std::make_unique<GlProgram>(Source(kVertexShader, false).c_str(),
                                                Source(kIdFragmentShader, false).c_str());
    }
    // u_lit is never set here, and uniforms start at 0 in a linked program, so the vertex shader
    // skips the lighting and needs no light or normal matrix.
    idProgram->Use();
    glUniformMatrix4fv(idProgram->Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
    const GLint model = idProgram->Uniform("u_model");
    const GLint color = idProgram->Uniform("u_color");
    std::vector<Ref<GameObject>> objects;
    Gather();
    for (MeshRenderer* r : visible) {
        if (!camera.DrawsLayer(r->GetGameObject().Layer())) continue;
        objects.emplace_back(&r->GetGameObject());
        // The size after adding is the index plus one, which leaves 0 for the cleared background.
        const auto id = static_cast<std::uint32_t>(objects.size());
        // The id is spread over red, green and blue, eight bits each: 300 becomes red 44 and green
        // 1, since 44 + 1 * 256 = 300. This leaves room for 16777215 objects.
        glUniform4f(color, static_cast<float>(id & 0xFF) / 255.0f, static_cast<float>((id >> 8) & 0xFF) / 255.0f,
                    static_cast<float>((id >> 16) & 0xFF) / 255.0f, 1.0f);
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(r->GetTransform().LocalToWorld()));
        if (r->GetMaterial()->DoubleSided()) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        const GpuBuffer& buffer = cache.MeshBuffer(r->GetMesh());
        buffer.Bind();
        glDrawElements(GL_TRIANGLES, buffer.IndexCount(), GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<std::uint32_t> ids(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // OpenGL returns the bottom row first while the image counts from the top, so in a
            // picture 4 high, row 0 is read from row 3.
            const size_t from = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + x) * 4;
            ids[static_cast<size_t>(y) * static_cast<size_t>(width) + x] =
                pixels[from] | (pixels[from + 1] << 8) | (pixels[from + 2] << 16);
        }
    }
    return ObjectIdImage(width, height, std::move(ids), std::move(objects));
}

namespace {

// An explicit choice in the options wins, then the setting, then a default based on the graphics
// driver's name. An unknown setting is logged and treated as auto.
Antialiasing ChooseAntialiasing(Antialiasing asked, std::string_view rendererName) {
    if (asked != Antialiasing::Auto) return asked;
    if (const auto setting = Settings::Default().Get("antialiasing")) {
        if (const auto chosen = ParseAntialiasing(*setting)) asked = *chosen;
        else Log::Warning("[RENDER] antialiasing setting \"" + *setting + "\" is not auto, multisample, edge or none");
    }
    return asked == Antialiasing::Auto ? AntialiasingFor(rendererName) : asked;
}

bool KeepStaticLayer(StaticLayerUse asked, std::string_view rendererName) {
    if (asked == StaticLayerUse::Auto) {
        const auto setting = Settings::Default().Get("static_layer");
        // An unset value equals none of the words and passes silently; only a set but unknown one
        // is logged. Either way the choice stays Auto, which keeps the layer on software renderers
        // alone.
        if (setting == "on") asked = StaticLayerUse::On;
        else if (setting == "off") asked = StaticLayerUse::Off;
        else if (setting && *setting != "auto") {
            Log::Warning("[RENDER] static_layer setting \"" + *setting + "\" is not auto, on or off");
        }
    }
    return asked == StaticLayerUse::Auto ? IsSoftwareRenderer(rendererName) : asked == StaticLayerUse::On;
}

}  // namespace

// Needs a current OpenGL context from the start, as building Impl already compiles both scene
// programs. The mode and sample count are settled once here, and the rest of the code reads the
// results from Impl's options.
Renderer::Renderer(World& world, RendererOptions options) : impl_(std::make_unique<Impl>(world, options)) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string rendererName = name ? name : "";
    Antialiasing mode = ChooseAntialiasing(options.antialiasing, rendererName);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 samples where the driver allows 4 gives 4. If 1 or fewer remain, multisampling
    // has no effect and the mode falls back to None.
    int samples = std::clamp(options.samples, 0, static_cast<int>(maxSamples));
    if (mode == Antialiasing::Multisample && samples <= 1) mode = Antialiasing::None;
    if (mode != Antialiasing::Multisample) samples = 1;
    if (mode == Antialiasing::EdgeFilter) impl_->edgeFilter = std::make_unique<EdgeFilter>();
    // A multisampled framebuffer cannot be copied into.
    const bool layered = samples == 1 && KeepStaticLayer(options.staticLayer, rendererName);
    if (layered) impl_->staticLayer = std::make_unique<StaticLayer>();
    impl_->options.antialiasing = mode;
    impl_->options.samples = samples;
    Log::Info("[RENDER] " + rendererName + ": antialiasing " + std::string(AntialiasingName(mode)) + ", " +
              std::to_string(samples) + (samples == 1 ? " sample" : " samples") + " per pixel" +
              (layered ? ", the still static view kept" : ""));
    // The hook captures this object's address, so the renderer must stay where it is while the
    // hook is registered.
    impl_->hook = world.AddHook(FramePhase::Draw, [this] { impl_->Render(); });
}

// Unhooked before impl_ is destroyed, so the world cannot call into a dead renderer. The world has
// to outlive the renderer for this call.
Renderer::~Renderer() { impl_->world.RemoveHook(impl_->hook); }

// Just records the size; the next Render remakes the targets to fit. A size of 0 in either
// direction stops drawing until another is set.
void Renderer::SetWindowOutput(int width, int height) {
    impl_->toWindow = true;
    impl_->width = width;
    impl_->height = height;
}

void Renderer::SetOffscreenOutput(int width, int height) {
    impl_->toWindow = false;
    impl_->width = width;
    impl_->height = height;
}

int Renderer::Width() const { return impl_->width; }
int Renderer::Height() const { return impl_->height; }
void Renderer::SetEnabled(bool enabled) { impl_->enabled = enabled; }
bool Renderer::Enabled() const { return impl_->enabled; }
void Renderer::Render() { impl_->Render(); }
const RenderStats& Renderer::Stats() const { return impl_->stats; }
Antialiasing Renderer::AntialiasingMode() const { return impl_->options.antialiasing; }
int Renderer::Samples() const { return impl_->options.samples; }
bool Renderer::KeepsStaticLayer() const { return impl_->staticLayer != nullptr; }
ObjectIdImage Renderer::RenderObjectIds(Camera& camera) { return impl_->RenderIds(camera); }

// Returns the last finished frame from the output target, rows from the top, or an empty image if
// nothing has been rendered. The target takes on a new size only in Render, so draw a frame after
// a size change before reading.
Image Renderer::ReadPixels() const {
    const int w = impl_->width, h = impl_->height;
    if (w <= 0 || h <= 0 || impl_->outputTarget.Framebuffer() == 0) return {};
    std::vector<std::uint8_t> flipped(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->outputTarget.Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    std::vector<std::uint8_t> pixels(flipped.size());
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // Copies whole rows in reverse order, since OpenGL delivers the bottom one first.
        std::copy_n(flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(h - 1 - y) * row), row,
                    pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
    }
    // The picture is opaque whatever alpha the drawing left behind.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return Image(w, h, std::move(pixels));
}

}  // namespace platform
