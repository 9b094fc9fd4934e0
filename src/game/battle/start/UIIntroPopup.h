// Introduces actors one after another: name, description, element, role and class, beside an animated card.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
class SpriteWidget;
} // namespace engine

namespace glimmets
{

class Actor;
class ActorData;
class UIColorWidgetCollection;

// On the root of a card.
class UIIntroPopupGraphic : public Component
{
public:
    void Show() { GetObject().SetActive(true); }
};

class UIIntroPopup : public MenuBase
{
public:
    enum class EIntroPopupType
    {
        HERO,
        ENEMY,
        BOSS,
        OBSTACLE
    };

    struct UIIntroPopupContextData : MenuContextData
    {
        std::vector<Handle<Actor>> heroes;
        float duration = 1.5f;
        EIntroPopupType type = EIntroPopupType::HERO;
    };

    static void Describe(Type<UIIntroPopup>& type);

    // Shows nothing with a context of another kind.
    void Show(const MenuContext& contextData) override;
    // Goes on to the next actor, or closes after the last.
    void OnClose();
    void OnClick();

private:
    void ShowActor();
    const ActorData& Definition(const std::string& tag) const;
    void ShowTraits(const ActorData& definition);
    void ShowCard(const std::string& tag);

    Handle<Label> titleLabel;
    Handle<Label> introLabel;
    std::string introPopupGraphicPrefabPath;
    Handle<Transform> locatorGraphic;
    Handle<SpriteWidget> elementIcon;
    Handle<SpriteWidget> roleIcon;
    Handle<SpriteWidget> classIcon;
    Handle<Label> elementLabel;
    Handle<Label> roleLabel;
    Handle<Label> classLabel;
    Handle<UIColorWidgetCollection> colorByElement;

    std::shared_ptr<UIIntroPopupContextData> context;
    size_t heroNum = 0;
};

} // namespace glimmets
