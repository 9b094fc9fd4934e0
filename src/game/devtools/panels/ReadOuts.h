// The frame rate, the memory in use, and a banner for short messages.
#pragma once

#include "engine/widgets/text/Label.h"
#include "engine/widgets/touch/TouchReceiver.h"
#include "game/Prelude.h"

#include <deque>

namespace glimmets
{

/// A click switches between this frame's rate and a running average.
class UIDebugFramerate : public Component, public TouchReceiver
{
public:
    static void Describe(Type<UIDebugFramerate>& type);

    void OnClick() override;
    /// Over the last `averagePeriod` seconds, and never fewer than the newest frame.
    int Average(float frameTime);
    static Color RateColor(int rate);

private:
    void OnEnable() override;
    void Update() override;

    Handle<Label> framerateLabel;
    bool useAverageFramerate = true;
    float averagePeriod = 0.5f;
    float averageTotal = 0;
    std::deque<float> _frameHistory;
};

class UIDebugHeapSize : public Component
{
public:
    static void Describe(Type<UIDebugHeapSize>& type);

    /// Shows or hides the read-out, for this run and the next ones.
    static void TryToggleShowing();
    /// Shows it when the player last chose to.
    static void TryShow();
    static std::string SizeText(int64_t bytes);

private:
    void Awake() override;
    void Update() override;

    Handle<Label> SizeLabel;
    int64_t oldMem = 0;
    std::string oldString;
    double timeToRebuild = 0;
};

class UIDebugMessage : public Component
{
public:
    static void Describe(Type<UIDebugMessage>& type);

    /// Nothing without a banner.
    static void ShowMessage(const std::string& message);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Hide();

    float duration = 2;
    Handle<Label> _message;
};

} // namespace glimmets
