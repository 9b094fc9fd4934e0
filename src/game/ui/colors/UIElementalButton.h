// A colour widget that also follows the state of the button on its object, with a short fade.
#pragma once

#include "game/ui/buttons/UIButton.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

class UIElementalButton : public UIColorWidgetBase, public TouchReceiver
{
public:
    enum class Status
    {
        Normal,
        Hover,
        Pressed,
        Disabled
    };
    /// One colour for each status, in that order.
    using ColorsByStatus = std::vector<Color>;

    static void Describe(Type<UIElementalButton>& type);

    void ShowColorType(const std::string& colorType) override { ShowColorType(colorType, timeUntilComplete); }
    /// With no time left, the fade is over.
    void ShowColorType(const std::string& colorType, float timeLeft);
    std::vector<std::string> GetAllColorTypes() const override;
    bool IsEnabled() const { return targetStatus != Status::Disabled; }
    void SetIsEnabled(bool value);

    void OnHover(bool isOver) override { FadeTo(isOver ? Status::Hover : Status::Normal); }
    void OnPress(bool isPressed) override;
    void OnClick() override;

    float tweenTime = 0.2f;
    OrderedMap<std::string, ColorsByStatus> colors;
    std::vector<Handle<Widget>> widgetsToModify;

private:
    void Awake() override;
    void Update() override;
    void FadeTo(Status status);

    std::string currentElement;
    Status currentStatus = Status::Normal;
    Status targetStatus = Status::Normal;
    float timeUntilComplete = 0;
};

} // namespace glimmets
