/*
 * Ties GL objects to C++ lifetimes: constructors create them, and destructors delete them unless
 * their context has gone. The shader preludes, the attribute locations in GlGeometry and the
 * uniforms looked up by GlProgram describe one interface and have to change together. A GlTarget
 * is drawn between BeginDrawing and EndDrawing; when smooth, it draws into multisampled buffers,
 * and its texture is current only after EndDrawing.
 */
#include "engine/render/gl/GlObjects.h"

#include "engine/core/Errors.h"
#include "engine/render/Material.h"

#include <bit>

namespace engine
{
namespace
{

// OpenGL ES 3.0 promises at least this many for the formats used here.
constexpr int samplesWhenSmooth = 4;

// Fragment shaders in ES have no default precision for floats, so it is declared before the first
// one. KEY_LIGHT has a length of 1 (0.176 + 0.384 + 0.440), so its dot product with a unit normal
// needs no scaling.
constexpr std::string_view sharedPrelude = R"(
precision highp float;
const vec3 KEY_LIGHT = vec3(-0.42, 0.62, -0.663);
)";

constexpr std::string_view vertexPrelude = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec3 inNormal;
layout(location = 4) in vec4 inExtra;
uniform mat4 view, projection, bones[MAX_BONES];
uniform vec4 tint, _Color;
uniform vec3 ambient;
uniform float flipTexture, nominalHeight;
mat4 Bone() { return bones[int(inExtra.x)]; }
vec4 BaseColor() { return inColor * tint * _Color; }
vec2 TextureCoordinate(vec2 uv) { return vec2(uv.x, mix(uv.y, 1.0 - uv.y, flipTexture)); }
)";

constexpr std::string_view fragmentPrelude = "out vec4 result;\n";

void AttachStage(GLuint program, GLenum stage, const Shader& shader, std::string_view prelude, std::string_view body)
{
    // The version has to be the first line. The shader's defines come before the preludes, so they
    // apply to those as well.
    const std::string source = fmt::format("#version 300 es\n#define MAX_BONES {}\n{}{}{}{}", Mesh::maxBones,
                                           shader.defines, sharedPrelude, prelude, body);
    const char* text = source.c_str();
    const GLuint compiled = glCreateShader(stage);
    glShaderSource(compiled, 1, &text, nullptr);
    glCompileShader(compiled);
    GLint succeeded = GL_FALSE;
    glGetShaderiv(compiled, GL_COMPILE_STATUS, &succeeded);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(compiled, log.size(), nullptr, log.data());
    glAttachShader(program, compiled);
    // An attached shader is only marked here; GL frees it along with the program.
    glDeleteShader(compiled);
    if (!succeeded)
        throw NotSupportedError(fmt::format("Shader '{}' does not compile: {}", shader.name, log.data()));
}

GLuint Link(const Shader& shader)
{
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, shader, vertexPrelude, shader.vertexSource);
    AttachStage(program, GL_FRAGMENT_SHADER, shader, fragmentPrelude, shader.fragmentSource);
    glLinkProgram(program);
    GLint succeeded = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &succeeded);
    if (succeeded)
        return program;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw NotSupportedError(fmt::format("Shader '{}' does not link: {}", shader.name, log.data()));
}

void DescribeAttribute(GLuint location, int count, GLenum type, bool normalized, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

// Attaches to the framebuffer bound at the time, so the caller binds that first. Zero samples give
// ordinary storage.
GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int samples, int width, int height)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

GLuint BindNewFramebuffer()
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

// Counts the halvings down to one pixel: 100 by 60 gives 7 levels, 100, 50, 25, 12, 6, 3 and 1
// wide.
int LevelsOf(int width, int height)
{
    return std::bit_width(static_cast<unsigned>(std::max(width, height)));
}

// Applies to the texture bound at the time, and has to be repeated for a texture made anew, which
// starts with GL's defaults.
void SetSampling(bool repeat, bool mipmaps)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace

GlGeometry::GlGeometry()
{
    glGenVertexArrays(1, &layout);
    glGenBuffers(2, buffers.data());
    // The layout remembers the index buffer, and for each attribute the vertex buffer bound when
    // it is described, so both are bound first.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    // Normalised, so a byte of 255 arrives as 1.0. The bone bytes below are not: bone 3 arrives as
    // 3.0, which Bone() uses as an index.
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    DescribeAttribute(3, 3, GL_FLOAT, false, offsetof(Vertex, normal));
    DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, bone));
}

GlGeometry::~GlGeometry()
{
    // In a newer context the same numbers may name other objects, which deleting would destroy.
    if (!IsAlive())
        return;
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(2, buffers.data());
}

void GlGeometry::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage)
{
    // Brings the index buffer with it, but not the vertex buffer, which is therefore bound by
    // hand.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void GlGeometry::Draw(std::size_t firstIndex, std::size_t count) const
{
    // GL wants the start in bytes: index 6 lies at byte 24.
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

GlTexture::GlTexture()
{
    glGenTextures(1, &texture);
}

GlTexture::~GlTexture()
{
    if (IsAlive())
        glDeleteTextures(1, &texture);
}

void GlTexture::Upload(const Image& image, bool repeat, bool mipmaps)
{
    // Storage of a fixed size and number of levels is what keeps the driver from guessing a mip chain that nothing
    // samples. Such storage cannot change, so a new shape takes a new texture.
    const Shape shape{image.Width(), image.Height(), mipmaps ? LevelsOf(image.Width(), image.Height()) : 1};
    // No levels means that the texture from the constructor has no storage yet and can still take
    // it.
    if (shape != stored && stored.levels > 0)
    {
        glDeleteTextures(1, &texture);
        glGenTextures(1, &texture);
    }
    Bind();
    if (shape != stored)
    {
        glTexStorage2D(GL_TEXTURE_2D, shape.levels, GL_RGBA8, shape.width, shape.height);
        stored = shape;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.Pixels().data());
    SetSampling(repeat, mipmaps);
    // The upload fills level 0 alone, so the smaller ones are derived again each time.
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

GlTarget::GlTarget(int width, int height, bool smooth) : width(width), height(height), smooth(smooth)
{
    // A target can be made in the middle of a camera's drawing, when a batch first shows its
    // texture, so the framebuffer in use is put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // Gives the texture the storage that it needs before it can be attached.
    Upload(Image(width, height), false, false);
    framebuffer = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const int samples = smooth ? samplesWhenSmooth : 0;
    if (smooth)
    {
        smoothFramebuffer = BindNewFramebuffer();
        smoothColor = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    }
    // Goes to the framebuffer bound last, which is the smooth one if there is one: depth has to
    // sit where drawing happens, with as many samples as the colour.
    depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

GlTarget::~GlTarget()
{
    if (!IsAlive())
        return;
    // GL ignores the zeros that a plain target has here. The texture itself is left to the base
    // class.
    glDeleteFramebuffers(2, std::array{framebuffer, smoothFramebuffer}.data());
    glDeleteRenderbuffers(2, std::array{smoothColor, depth}.data());
}

void GlTarget::BeginDrawing() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, smooth ? smoothFramebuffer : framebuffer);
    glViewport(0, 0, width, height);
}

void GlTarget::EndDrawing() const
{
    if (smooth)
    {
        // Copying from a multisampled buffer to a plain one merges the samples, and needs both to
        // be the same size.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, smoothFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // DrawToWindow copies from this binding, and the samples must not stay bound in its place.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
}

Image GlTarget::Read() const
{
    Image image(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // GL delivers the bottom row first, so the rows are flipped afterwards.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    image.FlipRows();
    return image;
}

GlProgram::GlProgram(const Shader& shader) : program(Link(shader))
{
    const auto find = [this](const char* name) { return glGetUniformLocation(program, name); };
    // A uniform that the program does not use gives -1, which glUniform ignores, so a shader may
    // leave out any of these.
    view = find("view");
    projection = find("projection");
    bones = find("bones");
    tint = find("tint");
    ambient = find("ambient");
    flipTexture = find("flipTexture");
    nominalHeight = find("nominalHeight");

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index)
    {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        // An underscore marks a material's property: _Color is kept, tint is not. SetProperties
        // sends four floats, so such a uniform has to be a vec4.
        if (name[0] == '_')
            properties.emplace_back(name.data(), find(name.data()));
    }
}

GlProgram::~GlProgram()
{
    if (IsAlive())
        glDeleteProgram(program);
}

void GlProgram::SetProperties(const Material* material) const
{
    // The values go to the program in use, so Use has to come first.
    for (const auto& [name, location] : properties)
    {
        const Vector4 value = material ? material->GetVector(name) : Material::DefaultOf(name);
        glUniform4f(location, value.x, value.y, value.z, value.w);
    }
}

} // namespace engine
