// The OpenGL objects behind meshes, textures and shaders. Only the render folder includes this.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

namespace engine
{

class Material;
class Texture;

/// Assets may outlive the context that their objects were made in, and with it those objects.
class GlObject : public DeviceCopy
{
public:
    GlObject() = default;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    /// Called when a context goes.
    static void AbandonAll() { ++currentContext; }
    bool IsAlive() const { return context == currentContext; }

private:
    static inline int currentContext = 0;
    int context = currentContext;
};

class GlGeometry : public GlObject
{
public:
    GlGeometry();
    ~GlGeometry() override;

    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    void Draw(std::size_t firstIndex, std::size_t count) const;

private:
    GLuint layout = 0;
    std::array<GLuint, 2> buffers{};
};

class GlTexture : public GlObject
{
public:
    GlTexture();
    ~GlTexture() override;

    void Upload(const Image& image, bool repeat, bool mipmaps);
    void Bind() const { glBindTexture(GL_TEXTURE_2D, texture); }

protected:
    GLuint texture = 0;

private:
    struct Shape
    {
        int width = 0, height = 0, levels = 0;
        bool operator==(const Shape&) const = default;
    };
    Shape stored;
};

/// A texture with a depth buffer, to be drawn into.
class GlTarget : public GlTexture
{
public:
    GlTarget(int width, int height, bool smooth);
    ~GlTarget() override;

    int Width() const { return width; }
    int Height() const { return height; }

    void BeginDrawing() const;
    /// Brings the texture up to date, and makes it what is read from.
    void EndDrawing() const;
    Image Read() const;

private:
    int width;
    int height;
    bool smooth;
    GLuint framebuffer = 0;
    GLuint smoothFramebuffer = 0;
    GLuint smoothColor = 0;
    GLuint depth = 0;
};

class GlProgram : public GlObject
{
public:
    explicit GlProgram(const Shader& shader);
    ~GlProgram() override;

    void Use() const { glUseProgram(program); }
    /// Without a material, every property takes its default.
    void SetProperties(const Material* material) const;

    GLint view, projection, bones, tint, ambient, flipTexture, nominalHeight;

private:
    GLuint program;
    std::vector<std::pair<std::string, GLint>> properties;
};

} // namespace engine
