// Changes how a whole model is drawn, for flashes and special looks. Only the renderers' own copies of their
// materials change, never the shared ones.
#pragma once

#include "engine/render/Renderer.h"
#include "game/Prelude.h"

namespace engine
{
struct Shader;
} // namespace engine

namespace glimmets
{

class ActorMaterial
{
public:
    ActorMaterial() = default;
    explicit ActorMaterial(const std::vector<Handle<Renderer>>& renderers);

    void SetShader(std::string_view shaderName);
    void SetMaterialColor(std::string_view colorPropertyName, Color color);
    void SetMaterialFloat(std::string_view floatPropertyName, float value);
    void RestoreDefaultShader();
    // The present shaders become the ones to restore.
    void UpdateOriginalShaders();
    void Shutdown() { parts.clear(); }

private:
    struct Part
    {
        Handle<Renderer> renderer;
        // Null for a renderer without a material, which is left alone.
        const Shader* originalShader = nullptr;
    };

    void ForEachMaterial(const std::function<void(Material&, const Shader& original)>& change);

    std::vector<Part> parts;
};

} // namespace glimmets
