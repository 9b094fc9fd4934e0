// Ways to show a line of text for a while: sliding up, popping in, or with dots that count up behind it.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"

namespace glimmets
{

class UIInfoPanel : public Component
{
public:
    using Text = std::optional<std::string>;

    static void Describe(Type<UIInfoPanel>& type);

    void SlideIn(const Text& message, const Text& title, bool ignoreTimeScale);
    void SlideOut(bool now);
    void ShowThenHide(const Text& message, const Text& title, float showTime);
    const std::string& LabelText() const { return infoLabel->Text(); }
    void SetLabelText(std::string text) { infoLabel->SetText(std::move(text)); }

private:
    void Start() override { SlideOut(true); }
    /// Where it was placed, which is where it shows.
    Vector3 InitialPosition();
    Routine ShowForAWhile(Text message, Text title, float showTime);

    Handle<Label> titleLabel;
    Handle<Label> infoLabel;
    float showSpeed = 0.4f;
    std::optional<Vector3> initialPosition;
};

/// Active only while a message shows: it hides itself as soon as it is made.
class UIGameMessage : public Component
{
public:
    static void Describe(Type<UIGameMessage>& type);

    /// With a negative duration it stays.
    void ShowMessage(const std::string& message, float duration, bool shouldLocalize);
    void Hide() { GetObject().SetActive(false); }
    void DisableTween();

private:
    void Awake() override { GetObject().SetActive(false); }
    void Start() override;
    Handle<Label> FindLabel() const { return GetComponentInChildren<Label>(Inactive::Include); }

    float scaleSpeed = 1;
    float alphaSpeed = 0.5f;
};

class UIDottedText : public Component
{
public:
    static void Describe(Type<UIDottedText>& type);

    Handle<Label> label;
    float delayBetweenDots = 0.5f;
    std::string textKey;
    std::string text;

private:
    void Start() override;
    void Update() override;

    float dotCounter = 0;
};

} // namespace glimmets
