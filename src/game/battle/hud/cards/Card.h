// The tile that stands for one hero or enemy on a screen. Tapping it tells more.
#pragma once

#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/battle/hud/cards/CardData.h"

namespace glimmets
{

class ActionableBadge;
class ActorPortraitBase;
class UIColorWidgetCollection;
class UIStarRating;

class Card : public Component
{
public:
    static void Describe(Type<Card>& type);

    void Show(const CardData& data, bool inputAllowed);
    void OnShowInfoPopup();

private:
    void ShowPortrait() const;

    Handle<Label> levelLabel;
    Handle<Label> nameLabel;
    Handle<ActorPortraitBase> actorPortrait;
    Handle<UIColorWidgetCollection> colorCollection;
    Handle<UIStarRating> starRating;
    Handle<SpriteWidget> roleIcon;
    Handle<ActionableBadge> actionableBadge;
    std::optional<CardData> cardData;
    bool allowInput = true;
};

} // namespace glimmets
