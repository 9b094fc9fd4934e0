// The game's load screen: a spinner over whatever is showing, and over a backdrop while somebody asks for one.
#pragma once

#include "game/ui/menus/LoadScreenBase.h"

namespace engine
{
class SpriteWidget;
} // namespace engine

namespace glimmets
{

class GlobalLoadScreen : public LoadScreenBase
{
public:
    static void Describe(Type<GlobalLoadScreen>& type);

    // These do not show the load screen itself.
    static void RequestBackbround(RequestList::Requester requester);
    static void UnrequestBackground(RequestList::Requester requester);

    // Calls back at once if the condition holds; otherwise the load screen stays up until after the callback.
    static void ExecuteWhenConditionReached(Delegate<bool()> condition, Callback onConditionReached);
    // The same, for the end of a routine. Floats that it yields are its progress.
    static void ExecuteWhenConditionReached(Routine prepareRoutine, Callback onConditionReached);
    // Calls the action when there is one.
    static void RunOptionalAction(const Callback& action);

protected:
    void Awake() override;
    void OnShow() override { GetObject().SetActive(true); }
    void OnHide() override { GetObject().SetActive(false); }

private:
    Handle<SceneObject> backgroundGroup;
    Handle<SpriteWidget> meter;
    RequestList backgroundRequesters;
};

} // namespace glimmets
