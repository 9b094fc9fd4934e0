// A knob that acts when it is dragged all the way to its offset and let go.
#pragma once

#include "engine/widgets/Widget.h"
#include "engine/widgets/touch/TouchReceiver.h"
#include "game/Prelude.h"

namespace glimmets
{

class UIDragUnlock : public Component, public TouchReceiver
{
public:
    static void Describe(Type<UIDragUnlock>& type);

    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

    Event<> onDragUnlock;
    Event<> onDragUnlockFail;

private:
    void ClampOffset();
    bool IsInUnlockPosition() const { return clampedOffset.SqrMagnitude() == minUnlockOffset.SqrMagnitude(); }
    void Recolor() const;

    Handle<Transform> unlockIcon;
    Vector2 minUnlockOffset;
    bool useColorToMarkReady = true;
    Color notReadyMin{1, 1, 1, 1};
    Color notReadyMax{1, 1, 1, 1};
    Color ready{1, 1, 1, 1};
    std::vector<Handle<Widget>> widgetsToMark;

    Vector2 touchStart;
    Vector2 clampedOffset;
    Vector3 iconStart;
};

} // namespace glimmets
