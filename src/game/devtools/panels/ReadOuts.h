// The frame rate, the memory in use, and a banner for short messages. Each writes to the label on its object.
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
    static constexpr float averagePeriod = 0.5f;

    void OnClick() override;
    int Average(float frameTime);

private:
    void OnEnable() override { frameHistory.clear(); }
    void Update() override;

    bool useAverageFramerate = true;
    std::deque<float> frameHistory;
};

class UIDebugHeapSize : public Component
{
public:
    static void TryToggleShowing();
    static std::string SizeText(int64_t bytes);

private:
    void Awake() override;
    void Update() override;

    double timeToRebuild = 0;
};

class UIDebugMessage : public Component
{
public:
    /// Nothing without a banner.
    static void ShowMessage(const std::string& message);

private:
    static constexpr float duration = 2;

    void Awake() override { GetComponent<Label>()->SetAlpha(0); }
    void OnEnable() override;
};

} // namespace glimmets
