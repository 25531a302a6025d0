/*
 * Keeps one drawable instance of a shared model and renders it through a shader effect or the
 * fixed-function stages. SetModel derives shader, buffers, materials and animator from the model;
 * Update advances the animator and Render draws each material's index range. The vertex pointer
 * leads either to the model's shared buffer or to a private copy owned here, so copying, swapping
 * and changing the model must keep pointer and owner in step.
 */
#include "graphics/model/model_controller_base.h"

#include <utility>

#include "graphics/graphics.h"
#include "graphics/model/morphing_animator.h"
#include "graphics/model/skeletal_animator.h"
#include "graphics/model/texture_animator.h"
#include "graphics/shader_effect.h"
#include "graphics/vertex_buffer.h"

using platform::StageState;

// The private vertex buffer is left out of the initializers because it has a single owner. The
// copied vertex pointer may thus still lead into the source's buffer until the body redirects it.
cModelControllerBase::cModelControllerBase(const cModelControllerBase& other)
    : m_model(other.m_model),
      m_shader(other.m_shader),
      m_vertices(other.m_vertices),
      m_indices(other.m_indices),
      m_materials(other.m_materials) {
    // An animator points back at its instance, so the copy needs a clone bound to itself.
    if (other.m_animator) m_animator = other.m_animator->Clone(this);
    if (other.m_privateVertices) {
        // Never the source's own buffer: that goes with the source.
        m_vertices = m_model.model ? &m_model.model->GetVertexBuffer() : nullptr;
        // The new buffer starts from the model's stored vertices, not from the source's current
        // ones.
        CreatePrivateVertices();
    }
}

cModelControllerBase& cModelControllerBase::operator=(const cModelControllerBase& other) {
    if (this == &other) return *this;
    // All copying happens in a temporary, so an exception while cloning leaves this instance
    // unchanged. After the swap the temporary destroys the old state.
    cModelControllerBase copy(other);
    swap(copy);
    return *this;
}

cModelControllerBase::~cModelControllerBase() = default;

// Swapping the owning pointers does not move the buffers they own, so the raw vertex pointers
// remain valid as long as they are exchanged too.
void cModelControllerBase::swap(cModelControllerBase& other) noexcept {
    std::swap(m_model, other.m_model);
    std::swap(m_shader, other.m_shader);
    std::swap(m_privateVertices, other.m_privateVertices);
    std::swap(m_vertices, other.m_vertices);
    std::swap(m_indices, other.m_indices);
    std::swap(m_materials, other.m_materials);
    std::swap(m_animator, other.m_animator);
    // The animators have changed sides but still name their former instances, so both are pointed
    // at their new owners.
    if (m_animator) m_animator->SetOwner(this);
    if (other.m_animator) other.m_animator->SetOwner(&other);
}

void cModelControllerBase::SetModel(const ModelHolder& holder) {
    m_model = holder;
    cModel* model = m_model.model;
    if (model && !model->shaderName.empty()) {
        m_shader.Set(model->shaderName);
    } else {
        // Without this, an instance that changes to a model with no shader would go on drawing
        // with the previous one.
        m_shader.Clear();
    }
    m_vertices = model ? &model->GetVertexBuffer() : nullptr;
    m_indices = model ? &model->GetIndexBuffer() : nullptr;
    m_materials.clear();
    if (model) {
        for (const ModelMaterial& material : model->materials) m_materials.emplace_back(material);
    }
    ChooseAnimator();
    // The order matters here. The vertex pointer already leads to the new model's buffer, so
    // freeing the old private one leaves nothing dangling. The reset must also precede
    // CreatePrivateVertices, which returns early while a private buffer exists and would keep the
    // old model's vertices.
    m_privateVertices.reset();
    if (m_animator && m_animator->NeedsOwnVertices()) CreatePrivateVertices();
}

// Picks at most one animator, in the order skeletal, morphing, texture. A model with both
// animation sets and morph channels therefore gets the skeletal one, and a model with none of the
// three kinds of data stays without animator.
void cModelControllerBase::ChooseAnimator() {
    m_animator.reset();
    const cModel* model = m_model.model;
    if (model == nullptr) return;
    if (!model->animationSets.empty()) {
        m_animator = std::make_unique<cSkeletalAnimator>(this, *model);
    } else if (!model->morphChannels.empty()) {
        m_animator = std::make_unique<cMorphingAnimator>(this, *model);
    } else if (model->textureAnimation.frameCount != 0) {
        m_animator = std::make_unique<cTextureAnimator>(this, model->textureAnimation);
    }
}

// Does nothing when a private buffer exists or no model is set, so repeated calls neither allocate
// again nor overwrite the vertices.
void cModelControllerBase::CreatePrivateVertices() {
    const cModel* model = m_model.model;
    if (m_privateVertices || model == nullptr) return;
    m_privateVertices = std::make_unique<cVertexBuffer>(model->vertexFormat);
    m_privateVertices->SetDynamic(true);
    m_privateVertices->SetVertices(model->vertexData.data(), model->GetVertexCount());
    // Drawing goes through this pointer, so redirecting it is what makes the instance use its own
    // copy.
    m_vertices = m_privateVertices.get();
}

void cModelControllerBase::Update(float dt) {
    if (m_animator) m_animator->Update(dt);
}

void cModelControllerBase::SetTextureOffset(float u, float v) {
    for (cMaterialController& material : m_materials) material.SetTextureOffset(u, v);
}

void cModelControllerBase::Render(const Color& color) {
    // The drawing helpers below use the device without testing it and rely on this check. The
    // index pointer needs no test of its own after SetModel, which sets or clears it together with
    // the vertex pointer.
    if (m_model.model == nullptr || m_vertices == nullptr || GraphicsDevice() == nullptr) return;
    m_vertices->Select();
    m_indices->Select();
    if (cShaderEffect* effect = m_shader.GetEffect()) {
        RenderWithEffect(*effect, color);
    } else {
        RenderFixedFunction(color);
    }
}

// Materials divide the index buffer, not the vertices, so each draw names the full vertex range. A
// start index of 30 with 4 triangles reads indices 30 to 41.
void cModelControllerBase::DrawMaterial(const cMaterialController& material) const {
    GraphicsDevice()->DrawIndexedPrimitive(platform::PrimitiveType::TriangleList, 0, 0,
                                           m_vertices->GetUsed(), material.startIndex,
                                           material.triangleCount);
}

void cModelControllerBase::RenderWithEffect(cShaderEffect& effect, const Color& color) {
    // The animator's parameters belong to the whole instance, so they are set once, ahead of the
    // material loop.
    if (m_animator) m_animator->ApplyToEffect(&effect);
    effect.SetColor(color);
    for (const cMaterialController& material : m_materials) {
        if (material.triangleCount == 0) continue;
        material.ApplyToEffect(&effect);
        // Triangles are counted once per material, however many passes the effect then draws.
        cGraphics::InstancePointer()->AddTriangles(int(material.triangleCount));
        while (effect.NextPass()) DrawMaterial(material);
    }
}

void cModelControllerBase::RenderFixedFunction(const Color& color) {
    platform::RenderDevice* device = GraphicsDevice();
    // The instance colour travels in the texture factor, and stage 0 multiplies the texture by it
    // in both colour and alpha: a texel of 0.5 with a factor of 0.5 gives 0.25. Where stage 0 has
    // no texture and reads white, the colour comes through unchanged.
    device->SetRenderState(platform::RenderState::TextureFactor, ColorToArgb(color));
    device->SetTextureStageState(0, StageState::ColorOp, platform::kTopModulate);
    device->SetTextureStageState(0, StageState::ColorArg1, platform::kTaTexture);
    device->SetTextureStageState(0, StageState::ColorArg2, platform::kTaTFactor);
    device->SetTextureStageState(0, StageState::AlphaOp, platform::kTopModulate);
    device->SetTextureStageState(0, StageState::AlphaArg1, platform::kTaTexture);
    device->SetTextureStageState(0, StageState::AlphaArg2, platform::kTaTFactor);
    for (const cMaterialController& material : m_materials) {
        // Empty materials are skipped before their textures are bound, so they cost no state
        // changes and issue no empty draw.
        if (material.triangleCount == 0) continue;
        material.ApplyStages();
        cGraphics::InstancePointer()->AddTriangles(int(material.triangleCount));
        DrawMaterial(material);
    }
}
