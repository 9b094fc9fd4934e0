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

RunState<Handle<SceneObject>> memoryReadOut;
RunState<Handle<UIDebugMessage>> banner;
} // namespace

REGISTER_TYPE(UIDebugFramerate, Component);
REGISTER_TYPE(UIDebugHeapSize, Component);
REGISTER_TYPE(UIDebugMessage, Component);

void UIDebugFramerate::OnClick()
{
    useAverageFramerate = !useAverageFramerate;
    frameHistory.clear();
}

int UIDebugFramerate::Average(float frameTime)
{
    frameHistory.push_back(frameTime);
    const auto total = [this] { return std::accumulate(frameHistory.begin(), frameHistory.end(), 0.0f); };
    while (frameHistory.size() > 1 && total() > averagePeriod)
        frameHistory.pop_front();
    return int(float(frameHistory.size()) / total());
}

void UIDebugFramerate::Update()
{
    const float frameTime = Time::DeltaTime();
    const int rate = frameTime <= 0 ? 0 : useAverageFramerate ? Average(frameTime) : int(1 / frameTime);
    const Color tint = rate >= 40 ? Color::white : rate >= 20 ? Color{1, 0.92f, 0.02f, 1} : Color{1, 0, 0, 1};
    const auto label = GetComponent<Label>();
    label->SetText(std::to_string(rate));
    label->SetColor(frameTime > 0 ? tint : Color{0.5f, 0.5f, 0.5f, 1});
}

void UIDebugHeapSize::TryToggleShowing()
{
    if (!*memoryReadOut)
        return;
    const bool shows = Preferences::GetInt(showMemoryKey) == 0;
    Preferences::SetInt(showMemoryKey, shows);
    (*memoryReadOut)->SetActive(shows);
}

std::string UIDebugHeapSize::SizeText(int64_t bytes)
{
    return bytes > mb   ? fmt::format("{} MB", bytes / mb)
           : bytes > kb ? fmt::format("{} KB", bytes / kb)
                        : fmt::format("{} B", bytes);
}

void UIDebugHeapSize::Awake()
{
    *memoryReadOut = GetObject();
    GetObject().SetActive(Preferences::GetInt(showMemoryKey) != 0);
}

void UIDebugHeapSize::Update()
{
    if (Time::Realtime() <= timeToRebuild)
        return;
    timeToRebuild = Time::Realtime() + 0.5;
    GetComponent<Label>()->SetText(
        Format("~Size: {0} / {1:N0} MB", SizeText(DeviceInfo::UsedMemory()), DeviceInfo::SystemMemoryMegabytes()));
}

void UIDebugMessage::OnEnable()
{
    *banner = this;
}

void UIDebugMessage::ShowMessage(const std::string& message)
{
    const Handle<UIDebugMessage> shown = *banner;
    if (!shown)
        return;
    shown->CancelInvoke();
    shown->GetComponent<Label>()->SetText(message);
    AlphaTween::Begin(shown->GetObject(), 0.25f, 1);
    shown->Invoke("Hide", duration, [shown] { AlphaTween::Begin(shown->GetObject(), 0.5f, 0); });
}

} // namespace glimmets
