/*
 * Registers the components and the data object with their fields, and runs the callback comparison
 * of Test. Setting runTest makes the next Update fill and call three collections of the same empty
 * callback, one after the other. Each Build method has to run before its Call method, which works
 * on whatever the last build left behind.
 */
#include "game/devtools/visual/TestComponents.h"

namespace glimmets
{

namespace
{
constexpr int callbackCount = 100;
} // namespace

REGISTER_TYPE(Test, Component);
REGISTER_TYPE(CaptureObjectWidget, Component);
REGISTER_TYPE(PauseOnEvent, Component);
REGISTER_TYPE(SerializableObjectTest);

void Test::Describe(Type<Test>& type)
{
    type.Field("runTest", &Test::runTest);
    type.Method("RunTest", &Test::RunTest);
}

void Test::Update()
{
    // The flag is cleared before the run begins, so one setting gives one run.
    if (std::exchange(runTest, false))
        RunTest();
}

void Test::RunTest()
{
    BuildList();
    CallList();
    BuildListMulticaster();
    CallListMulticaster();
    BuildDelegates();
    CallDelegates();
}

void Test::BuildList()
{
    actionList.assign(callbackCount, {this, &Test::DoNothing});
}

void Test::CallList()
{
    for (const Delegate<void()>& action : actionList)
        action();
}

void Test::BuildListMulticaster()
{
    // Starts from an empty list, so repeated runs still call 100 callbacks here.
    listMulticaster = {};
    for (int i = 0; i < callbackCount; ++i)
        listMulticaster.Add({this, &Test::DoNothing});
}

void Test::CallListMulticaster()
{
    listMulticaster.Invoke();
}

void Test::BuildDelegates()
{
    // Nothing is emptied first: a second run calls 200 callbacks, a third 300.
    for (int i = 0; i < callbackCount; ++i)
        actions += {this, &Test::DoNothing};
}

void Test::CallDelegates()
{
    actions();
}

void CaptureObjectWidget::Describe(Type<CaptureObjectWidget>& type)
{
    type.Field("capturePath", &CaptureObjectWidget::capturePath);
    type.Field("captureType", &CaptureObjectWidget::captureType);
}

void PauseOnEvent::Describe(Type<PauseOnEvent>& type)
{
    type.Field("PauseOnEnable", &PauseOnEvent::PauseOnEnable);
    type.Field("PauseOnDisable", &PauseOnEvent::PauseOnDisable);
    type.Field("PauseOnDestroy", &PauseOnEvent::PauseOnDestroy);
}

void SerializableObjectTest::Describe(Type<SerializableObjectTest>& type)
{
    type.Field("testInt", &SerializableObjectTest::testInt);
}

} // namespace glimmets
