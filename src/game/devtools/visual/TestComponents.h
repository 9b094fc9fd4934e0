// Components that developers place in scenes to try things out: one compares three ways of calling many callbacks,
// and the others only carry settings for tools that read them.
#pragma once

#include "game/Prelude.h"
#include "game/foundation/collections/ListMulticaster.h"

namespace glimmets
{

/// Setting runTest calls one empty callback a hundred times through a list, a callback list and an event.
class Test : public Component
{
public:
    static void Describe(Type<Test>& type);

    void RunTest();
    void BuildList();
    void CallList();
    void BuildListMulticaster();
    void CallListMulticaster();
    /// Adds to what earlier runs added.
    void BuildDelegates();
    void CallDelegates();

    Event<> actions;
    std::vector<Delegate<void()>> actionList;
    ListMulticaster listMulticaster;
    bool runTest = false;

private:
    void Update() override;
    void DoNothing() {}
};

/// Where a picture of an object is to be written, and of what kind the object is.
class CaptureObjectWidget : public Component
{
public:
    enum class ECaptureType
    {
        Hero,
        Villain,
        Other
    };

    static void Describe(Type<CaptureObjectWidget>& type);

    std::string capturePath;
    ECaptureType captureType = ECaptureType::Hero;
};
ENUM_NAMES(CaptureObjectWidget::ECaptureType, Hero, Villain, Other)

/// When a debugger attached to the game should stop.
class PauseOnEvent : public Component
{
public:
    static void Describe(Type<PauseOnEvent>& type);

    bool PauseOnEnable = false;
    bool PauseOnDisable = false;
    bool PauseOnDestroy = false;
};

/// A stored data object with one number, for trying out how data objects are kept.
struct SerializableObjectTest
{
    static void Describe(Type<SerializableObjectTest>& type);

    int testInt = 0;
};

} // namespace glimmets
