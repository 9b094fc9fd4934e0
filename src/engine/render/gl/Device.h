#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlObjects.h"

namespace engine
{

class RenderTexture;

/// Carries out the cameras' draw lists in the current OpenGL context, and lives no longer than it.
class Device
{
public:
    Device();
    ~Device();

    /// Smoothing costs a software renderer too much to do it in every frame.
    bool SmoothsEveryFrame() const { return !isSoftware; }

    /// Draws all cameras into a target of the screen's size.
    const GlTarget& DrawScreen(bool smooth);
    const GlTarget& DrawToTexture(const Camera& camera);
    /// Draws all cameras into a part of the window, and bars round it.
    void DrawToWindow(Rect picture);
    /// A shader's program, linked on first use.
    const GlProgram& Program(const Shader& shader);

private:
    void DrawCamera(const Camera& camera);
    void DrawBatch(const DrawList::Batch& batch, const Matrix4& view, const Matrix4& projection);
    /// Answers whether its rows run from the top.
    bool BindTexture(const Texture* texture);

    bool isSoftware;
    DrawList list;
    GlGeometry looseTriangles;
    GlTexture white;
    std::unordered_map<const Shader*, GlProgram> programs;
    /// A plain one and a smooth one.
    std::array<std::optional<GlTarget>, 2> screens;
};

} // namespace engine
