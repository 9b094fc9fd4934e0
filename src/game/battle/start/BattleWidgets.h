// Small pieces for the screens round a battle.
#pragma once

#include "game/Prelude.h"
#include "game/ui/help/TipsDatabaseItem.h"

namespace engine
{
class Label;
class TextureWidget;
} // namespace engine

namespace glimmets
{

class UIButton;

// A play button that shows what the battle costs.
class UIBattlePlayButton : public Component
{
public:
    static void Describe(Type<UIBattlePlayButton>& type);

    void SetStamina(int cost);
    void SetIsEnabled(bool value);

private:
    Handle<Label> staminaLabel;
};

// Shows another tip each time that it comes into view.
class UIBattleTip : public Component
{
public:
    static void Describe(Type<UIBattleTip>& type);

private:
    void OnEnable() override;

    Handle<Label> tipLabel;
    std::shared_ptr<const TipsDatabaseItem::TipLibrary> tipLibrary;
};

// A picture of a mission, with or without a way back.
class UIBattleTransition : public Component
{
public:
    static void Describe(Type<UIBattleTransition>& type);

    void SetData(const std::string& textureName, bool showBackButton);

private:
    Handle<TextureWidget> screenshot;
    Handle<SceneObject> backButton;
};

} // namespace glimmets
