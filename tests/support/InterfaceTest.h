// An interface root on a 640 x 1068 screen, where a unit is a pixel, with short ways to build and touch widgets.
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/layout/Layout.h"
#include "support/EngineTest.h"

namespace engine
{

class InterfaceTest : public EngineTest
{
protected:
    InterfaceTest()
    {
        Screen::SetSize(640, 1068);
        root = Spawn<InterfaceRoot>();
    }
    ~InterfaceTest() override { Screen::SetSize(720, 1280); }

    /// Puts a packed template under the root and runs a frame.
    void Show(std::string_view packed)
    {
        Instantiate(Templates::Build(Json::Parse(packed)), root->GetTransform());
        Step();
    }

    template <class T>
    Handle<T> The(std::string_view name) const
    {
        return root->GetObject().FindDescendant(name)->GetComponent<T>();
    }
    Rect RectOf(std::string_view name) const { return Layout::RectIn(*The<Widget>(name), root->GetTransform()); }

    /// Points are in units from the middle of the screen.
    static void Drag(Vector2 from, Vector2 to, int frames = 10)
    {
        const Vector2 middle = Screen::Size() / 2;
        Input::PostPress(middle + from);
        Step();
        for (int frame = 1; frame <= frames; ++frame)
        {
            Input::PostMove(middle + Vector2::Lerp(from, to, float(frame) / float(frames)));
            Step();
        }
        Input::PostRelease(middle + to);
        Step();
    }
    static void Tap(Vector2 point) { Drag(point, point, 0); }

    Handle<InterfaceRoot> root;
};

} // namespace engine
