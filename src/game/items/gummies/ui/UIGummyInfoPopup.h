// What one kind of gummy is for, and the way to selling it.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class UIButton;

class UIGummyInfoPopup : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        explicit Context(std::string gummyId) : gummyId(std::move(gummyId)) {}

        std::string gummyId;
    };

    static void Describe(Type<UIGummyInfoPopup>& type);

    void Show(const MenuContext& context) override;
    void OnGainFocus(const MenuContext& context) override;
    void OpenGummySellPopup();
    void ClosePopup();

private:
    Handle<Label> title;
    Handle<Transform> modelLocator;
    Handle<Label> gummyInfo;
    Handle<UIButton> gummySellButton;
};

/// Opens the start screen of a mission that drops the gummy.
class UIGummyInfoBattleSelectButton : public Component
{
public:
    static void Describe(Type<UIGummyInfoBattleSelectButton>& type);

    void SetLocked(bool isLocked);
    void OnClick();

private:
    std::string missionId;
};

} // namespace glimmets
