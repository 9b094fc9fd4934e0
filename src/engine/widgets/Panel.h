// A layer of the interface: it orders, fades and optionally clips everything below it.
#pragma once

#include "engine/scene/Component.h"

namespace engine
{

class Panel : public Component
{
public:
    static void Describe(Type<Panel>& type);

    /// The clipped area in the panel's own space.
    Rect ClipRect() const;

    /// Added to the depth of the panels above. It outranks any widget's depth.
    int depth = 0;
    float alpha = 1;
    bool clips = false;
    Vector2 clipCenter;
    Vector2 clipSize;
    /// Keeps the clip as large as the nearest widget above.
    bool clipFollowsParent = true;
    /// Off, nothing below it takes touches: they go to what lies behind, as if its touch areas were disabled.
    bool takesTouches = true;
    /// On while the layer is on its way in. Until it first shows, a touch on any of its touch areas reaches the layer
    /// itself and none of its controls: nor does it reach what the layer is about to cover.
    bool comingIn = false;
    /// On while the layer is on its way out. While it still shows, a touch on any of its touch areas reaches the layer
    /// itself and none of its controls, nor what lies behind; once it has faded away, touches go past it.
    bool goingOut = false;
};

} // namespace engine
