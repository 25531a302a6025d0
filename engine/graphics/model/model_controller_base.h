// One use of a shared model: its materials with their own textures and texture offset, its own
// animator and, while the animator rewrites vertices, its own dynamic copy of the vertices. It
// draws with the device's current world matrix, answers ray hit tests on its triangles and
// advances its animator.
#pragma once

#include <memory>
#include <vector>

#include "graphics/math/color.h"
#include "graphics/math/ray.h"
#include "graphics/model/animator.h"
#include "graphics/model/material_controller.h"
#include "graphics/model/model_holder.h"
#include "graphics/model/shader_holder.h"

class cVertexBuffer;
class cIndexBuffer;

class cModelControllerBase {
public:
    cModelControllerBase() = default;
    explicit cModelControllerBase(const ModelHolder& holder) { SetModel(holder); }
    cModelControllerBase(const cModelControllerBase& other);
    // Copy and swap: the target gives up everything it had, its private vertices included.
    cModelControllerBase& operator=(const cModelControllerBase& other);
    virtual ~cModelControllerBase();

    // Replaces the model, effect, materials, animator and private vertices together.
    void SetModel(const ModelHolder& holder);
    void Update(float dt);
    // The caller has set the world matrix.
    void Render(const Color& color);
    void SetTextureOffset(float u, float v);
    // Whether the ray meets a triangle in front of its origin.
    bool HitTest(const Ray& ray) const;
    // The nearest triangle along the ray's line; `point` lies that far along the normalised
    // direction (100000 when nothing is hit).
    bool Intersect(const Ray& ray, Vec3& point) const;
    // A dynamic copy of the model's vertices becomes the buffer in use (once).
    void CreatePrivateVertices();

    cModel* GetModel() const { return m_model.model; }
    const ModelHolder& GetModelHolder() const { return m_model; }
    cAnimator* GetAnimator() const { return m_animator.get(); }
    std::vector<cMaterialController>& GetMaterials() { return m_materials; }
    cVertexBuffer* GetPrivateVertices() const { return m_privateVertices.get(); }
    cVertexBuffer* GetVerticesInUse() const { return m_vertices; }
    bool HasEffect() const { return m_shader.HasEffect(); }

    void swap(cModelControllerBase& other) noexcept;

private:
    void ChooseAnimator();
    void RenderWithEffect(cShaderEffect& effect, const Color& color);
    void RenderFixedFunction(const Color& color);
    // One indexed draw of the material's triangles.
    void DrawMaterial(const cMaterialController& material) const;
    // Vertex positions for the hit tests: the private copy when there is one, else the model's.
    template <class F>
    bool WithPositions(F&& test) const;

    ModelHolder m_model;
    cShaderHolder m_shader;
    std::unique_ptr<cVertexBuffer> m_privateVertices;
    cVertexBuffer* m_vertices = nullptr;
    cIndexBuffer* m_indices = nullptr;
    std::vector<cMaterialController> m_materials;
    std::unique_ptr<cAnimator> m_animator;
};
