// Asks whether the player likes the game. Either answer earns a gift, and the offer of a link.
#pragma once

#include "game/data/BasicSettingsDatabaseItem.h"
#include "game/profile/rewards/RewardBase.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class UIGiftPrompt;
class UIPrompt;

class RateOurAppSettings : public BasicSettingsDatabaseItem
{
public:
    // What follows one of the two answers: the mentor's animation, the page offered and the gift.
    struct Response
    {
        std::string mentorAnimation;
        std::string url;
        RewardedItem reward;
    };

    std::string PromptMentorAnimation;
    Response positive, negative;

private:
    void ReadSettings() override;
};

class RateOurAppPopup : public MenuBase
{
public:
    // SetupState treats whatever is neither of the first two as the negative response, so a new
    // state needs a branch there and a name in ENUM_NAMES below.
    enum class State
    {
        ratingPrompt,
        positiveResponse,
        negativeResponse
    };

    static void Describe(Type<RateOurAppPopup>& type);

    void Show(const MenuContext& context) override;
    void OnNavigationBack() override { Exit(); }
    float GetSecondsUntilTokenClean() const override { return -1; }
    // Replaces the panel on show. Entering a response state also grants its gift.
    void SetupState(State stateToLoad);
    void OpenURL();
    void Exit();

private:
    void ShowQuestion(const RateOurAppSettings& settings);
    void ShowResponse(const RateOurAppSettings::Response& response, const std::string& textPrefix);

    Handle<SceneObject> RatingPromptTemplate, ResponseTemplate;
    // The prompt now on show, made from one of the templates above; SetupState destroys it before
    // making the next.
    Handle<SceneObject> panel;
    State currentState = State::ratingPrompt;
    // Filled by ShowResponse. The question has no button that opens it.
    std::string url;
    // Its runtime type decides in Exit who closes the popup.
    MenuContext context;
};

ENUM_NAMES(RateOurAppPopup::State, ratingPrompt, positiveResponse, negativeResponse)

} // namespace glimmets
