#pragma once

namespace engine
{

/// A way of drawing, found by name. The sources and the properties of each are in Shader.cpp.
struct Shader
{
    enum class Blend
    {
        Opaque,
        Alpha,
        Additive
    };

    /// Draws of one order go by queue, lowest first.
    enum Queue
    {
        Background = 1000,
        Geometry = 2000,
        Decal = 2500,
        Transparent = 3000,
        Overlay = 4000
    };

    /// Null for an unknown name.
    static const Shader* Find(std::string_view name);
    /// Throws KeyNotFoundError for an unknown name.
    static const Shader& Get(std::string_view name);
    static std::span<const Shader> All();
    /// "Unlit/Transparent Colored": texture times vertex colour, blended, with no regard for depth.
    static const Shader& Interface();

    const std::string& Name() const { return name; }

    std::string name;
    std::string_view vertexSource;
    std::string_view fragmentSource;
    /// Put before both sources.
    std::string_view defines{};
    Blend blend = Blend::Opaque;
    int queue = Geometry;
    /// An opaque shader that tests depth also writes it, and hides back faces.
    bool testsDepth = true;
};

} // namespace engine
