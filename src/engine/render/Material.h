#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine
{

class Json;

/// A shader with values for its properties. Values that the shader does not use are kept, so shaders can be swapped.
class Material : public Asset
{
public:
    explicit Material(const Shader& shader = Shader::Interface()) : shader(&shader) {}

    /// Takes "shader", "queue" and the properties, whose names begin with "_".
    void Read(const Json& source);
    std::unique_ptr<Material> Clone() const;

    const Shader& GetShader() const { return *shader; }
    void SetShader(const Shader& value) { shader = &value; }

    Handle<Texture> MainTexture() const { return mainTexture; }
    void SetMainTexture(Handle<Texture> texture) { mainTexture = texture; }

    /// The shader's queue unless it was set.
    int RenderQueue() const { return queue.value_or(shader->queue); }

    /// Whether the property was given a value. One that was not reads as its default: white for a colour, else 0.
    bool HasProperty(std::string_view name) const { return properties.contains(name); }
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    /// "_Color" tints whatever any shader draws.
    Color GetColor(std::string_view name = "_Color") const;
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetColor(Color value) { SetColor("_Color", value); }

    /// Slides a texture, which can only be "_MainTex", across the surface.
    void SetTextureOffset(std::string_view textureName, Vector2 offset);

    /// The value of a property that a material has not set.
    static Vector4 DefaultOf(std::string_view name);

private:
    const Shader* shader;
    Handle<Texture> mainTexture;
    std::optional<int> queue;
    std::map<std::string, Vector4, std::less<>> properties;
};

} // namespace engine
