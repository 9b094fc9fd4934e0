/*
 * Three independent read-outs, each a component writing to a label: the frame rate, the memory in
 * use, and a short message that fades. ShowMessage, TryShow and TryToggleShowing are static and
 * reach their component through the handles go and instance, which the components set themselves
 * on waking or being enabled; while the handle is empty they do nothing.
 */
#include "game/devtools/panels/ReadOuts.h"

#include "engine/core/Format.h"
#include "engine/io/Preferences.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/widgets/tween/Tweens.h"

#include <numeric>

namespace glimmets
{

namespace
{
constexpr const char* showMemoryKey = "Debug_ShowMemory";
constexpr int64_t kb = 1024;
constexpr int64_t mb = kb * 1024;

RunState<Handle<SceneObject>> go;
RunState<Handle<UIDebugMessage>> instance;
} // namespace

REGISTER_TYPE(UIDebugFramerate, Component);
REGISTER_TYPE(UIDebugHeapSize, Component);
REGISTER_TYPE(UIDebugMessage, Component);

void UIDebugFramerate::Describe(Type<UIDebugFramerate>& type)
{
    type.Field("framerateLabel", &UIDebugFramerate::framerateLabel);
    type.OptionalField("useAverageFramerate", &UIDebugFramerate::useAverageFramerate);
    type.OptionalField("averagePeriod", &UIDebugFramerate::averagePeriod);
}

void UIDebugFramerate::OnEnable()
{
    averageTotal = 0;
    _frameHistory.clear();
}

void UIDebugFramerate::OnClick()
{
    useAverageFramerate = !useAverageFramerate;
    if (useAverageFramerate)
        OnEnable();
}

// Frames leave the history from its old end. With a period of 0.5, three frames of 0.25 sum to
// 0.75, the oldest is dropped, and the remaining 0.5 over two frames gives a rate of 4.
int UIDebugFramerate::Average(float frameTime)
{
    _frameHistory.push_back(frameTime);
    averageTotal += frameTime;
    // A single frame longer than the whole period is still the best measure there is.
    while (_frameHistory.size() > 1 && averageTotal > averagePeriod)
    {
        _frameHistory.pop_front();
        // Summed afresh, as taking away would leave rounding behind.
        averageTotal = std::accumulate(_frameHistory.begin(), _frameHistory.end(), 0.0f);
    }
    return int(1 / (averageTotal / float(_frameHistory.size())));
}

Color UIDebugFramerate::RateColor(int rate)
{
    return rate >= 40 ? Color::white : rate >= 20 ? Color{1, 0.92f, 0.016f, 1} : Color{1, 0, 0, 1};
}

void UIDebugFramerate::Update()
{
    if (Time::TimeScale() == 0)
    {
        framerateLabel->SetText("0");
        framerateLabel->SetColor({0.5f, 0.5f, 0.5f, 1});
        return;
    }
    const float frameTime = Time::DeltaTime();
    // A frame time of 0 would divide by zero below, so the label keeps its last value.
    if (frameTime <= 0)
        return;
    const int rate = useAverageFramerate ? Average(frameTime) : int(1 / frameTime);
    framerateLabel->SetText(std::to_string(rate));
    framerateLabel->SetColor(RateColor(rate));
}

void UIDebugHeapSize::Describe(Type<UIDebugHeapSize>& type)
{
    type.Field("SizeLabel", &UIDebugHeapSize::SizeLabel);
}

void UIDebugHeapSize::TryToggleShowing()
{
    if (!*go)
        return;
    // The new state comes from the stored preference, not from whether the object is active: a
    // stored 0 means hidden, so the toggle shows it.
    const bool shows = Preferences::GetInt(showMemoryKey) == 0;
    Preferences::SetInt(showMemoryKey, shows ? 1 : 0);
    (*go)->SetActive(shows);
}

void UIDebugHeapSize::TryShow()
{
    if (*go)
        (*go)->SetActive(Preferences::GetInt(showMemoryKey) != 0);
}

// Both limits are strict and the division drops the remainder: 1536 bytes read "1 KB", while
// exactly 1024 read "1024 B".
std::string UIDebugHeapSize::SizeText(int64_t bytes)
{
    return bytes > mb   ? fmt::format("{} MB", bytes / mb)
           : bytes > kb ? fmt::format("{} KB", bytes / kb)
                        : fmt::format("{} B", bytes);
}

void UIDebugHeapSize::Awake()
{
    *go = GetObject();
    TryShow();
}

void UIDebugHeapSize::Update()
{
    if (Time::Realtime() > timeToRebuild)
    {
        oldMem = DeviceInfo::UsedMemory();
        timeToRebuild = Time::Realtime() + 0.5;
        oldString = SizeText(oldMem);
    }
    SizeLabel->SetText(Format("~Size: {0} / {1:N0} MB", oldString, DeviceInfo::SystemMemoryMegabytes()));
}

void UIDebugMessage::Describe(Type<UIDebugMessage>& type)
{
    type.OptionalField("duration", &UIDebugMessage::duration);
}

void UIDebugMessage::Awake()
{
    _message = GetComponent<Label>();
    _message->SetAlpha(0);
}

void UIDebugMessage::OnEnable()
{
    *instance = this;
}

void UIDebugMessage::OnDestroy()
{
    // A newer banner may have taken over instance; destroying the older one must not clear it.
    if (*instance == Handle<UIDebugMessage>(this))
        *instance = {};
    CancelInvoke("Hide");
}

void UIDebugMessage::ShowMessage(const std::string& message)
{
    const Handle<UIDebugMessage> shown = *instance;
    if (!shown)
        return;
    // Otherwise the timer of the message before would hide this one early: with a duration of 2, a
    // second message at 1.5 seconds would start to fade after half a second.
    shown->CancelInvoke("Hide");
    shown->_message->SetText(message);
    AlphaTween::Begin(shown->GetObject(), 0.25f, 1);
    shown->Invoke("Hide", shown->duration, {shown.Get(), &UIDebugMessage::Hide});
}

void UIDebugMessage::Hide()
{
    AlphaTween::Begin(GetObject(), 0.5f, 0);
}

} // namespace glimmets
