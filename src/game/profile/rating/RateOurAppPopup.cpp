/*
 * Runs a two-step dialogue on one popup: a question first, then a response chosen by the answer.
 * SetupState is the switch between them; it removes the panel on show and has ShowQuestion or
 * ShowResponse build the next from a template, fill its texts and wire its buttons. The
 * animations, links and gifts come from RateOurAppSettings, the texts from localization keys built
 * on a prefix. Whichever way the player leaves, control ends in Exit, which depends on the context
 * that Show stored.
 */
#include "game/profile/rating/RateOurAppPopup.h"

#include "engine/widgets/text/Label.h"
#include "game/assets/AsyncAssetLoader.h"
#include "game/battle/results/PostBattleController.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/ui/UIUtils.h"
#include "game/ui/mentor/MentorUIAnimator.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/UIPrompt.h"

namespace glimmets
{

namespace
{
// Fills the parts that the question and the responses have in common. The prefix must end in an
// underscore, as the suffix is simply appended: "RATE_OUR_APP_PROMPT_" gives the key
// "RATE_OUR_APP_PROMPT_TITLE".
void Dress(const UIPrompt& prompt, const std::string& mentorAnimation, const std::string& textPrefix)
{
    prompt.Mentor->Play(mentorAnimation);
    prompt.TitleLabel->SetText(LocalizeUtils::GetString(textPrefix + "TITLE"));
    prompt.YesLabel->SetText(LocalizeUtils::GetString(textPrefix + "YES"));
    prompt.NoLabel->SetText(LocalizeUtils::GetString(textPrefix + "NO"));
}
} // namespace

REGISTER_DATABASE_ITEM(RateOurAppSettings, "Data/Database/XML/RateOurAppSettings.xml");
REGISTER_MENU(RateOurAppPopup, MenuBase, "UI/Results/RateOurAppPopup");

void RateOurAppSettings::ReadSettings()
{
    // Both responses use the same four keys behind their own prefix, so the positive link is read
    // from "PositiveResponseURL" and the negative one from "NegativeResponseURL".
    const auto read = [this](const std::string& prefix) {
        return Response{GetByKey<std::string>(prefix + "MentorAnimation"),
                        GetByKey<std::string>(prefix + "URL"),
                        {GetByKey<std::string>(prefix + "RewardType"), GetByKey<int>(prefix + "RewardCount")}};
    };
    PromptMentorAnimation = GetByKey<std::string>("PromptMentorAnimation");
    positive = read("PositiveResponse");
    negative = read("NegativeResponse");
}

void RateOurAppPopup::Describe(Type<RateOurAppPopup>& type)
{
    type.Field("RatingPromptTemplate", &RateOurAppPopup::RatingPromptTemplate);
    type.Field("ResponseTemplate", &RateOurAppPopup::ResponseTemplate);
    type.Field("currentState", &RateOurAppPopup::currentState);
}

void RateOurAppPopup::Show(const MenuContext& contextData)
{
    // Stored before any panel exists, because each button can lead to Exit, which reads it.
    context = contextData;
    SetupState(currentState);
}

void RateOurAppPopup::SetupState(State stateToLoad)
{
    // The old panel has to go before the handle is overwritten below, or it would stay on screen
    // with nothing referring to it. On the first call the handle is still empty.
    DestroyImmediate(panel);
    const auto& settings = Database::Instance().GetItem<RateOurAppSettings>();
    if (stateToLoad == State::ratingPrompt)
        ShowQuestion(settings);
    else if (stateToLoad == State::positiveResponse)
        ShowResponse(settings.positive, "RATE_OUR_APP_POSITIVE_RESPONSE_");
    else
        ShowResponse(settings.negative, "RATE_OUR_APP_NEGATIVE_RESPONSE_");
}

void RateOurAppPopup::ShowQuestion(const RateOurAppSettings& settings)
{
    panel = UIUtils::AddChild(*this, RatingPromptTemplate);
    UIPrompt& prompt = *panel->GetComponent<UIPrompt>();
    Dress(prompt, settings.PromptMentorAnimation, "RATE_OUR_APP_PROMPT_");
    // Both answers replace this panel with a response; only cancelling leaves from here, and then
    // no gift is granted.
    prompt.OnYes += {this, [this] { SetupState(State::positiveResponse); }};
    prompt.OnNo += {this, [this] { SetupState(State::negativeResponse); }};
    prompt.OnCancel += {this, &RateOurAppPopup::Exit};
}

// Grants the gift as soon as the response is shown, not when a button is pressed, so the player
// has it even after declining the link. Each call grants again, so it must run once per answer.
void RateOurAppPopup::ShowResponse(const RateOurAppSettings::Response& response, const std::string& textPrefix)
{
    panel = UIUtils::AddChild(*this, ResponseTemplate);
    UIGiftPrompt& prompt = *panel->GetComponent<UIGiftPrompt>();
    Dress(prompt, response.mentorAnimation, textPrefix);
    // Set for OpenURL, which takes no argument and is reached from the yes button wired next.
    url = response.url;
    prompt.OnYes += {this, &RateOurAppPopup::OpenURL};
    prompt.OnNo += {this, &RateOurAppPopup::Exit};
    prompt.OnCancel += {this, &RateOurAppPopup::Exit};

    const RewardPtr gift = RewardFactory::Create(response.reward, ERewardSource::RateOurApp);
    // The factory gives null for an id it cannot make. Require stops here in that case, before
    // anything is granted or the gift is read below.
    Require(gift, "gift").Grant();
    // A reward may have no picture; the loader then keeps what the template gave it.
    if (const OptionalText picture = gift->GetTexturePath())
        prompt.TextureLoader->SetAssetAsync(*picture);
    prompt.GiftQuantity->SetText(Format(LocalizeUtils::Locale(), "{0:N0}", response.reward.Amount));
    prompt.RequestLabel->SetText(LocalizeUtils::GetString(textPrefix + "REQUEST"));
    prompt.ComplimentLabel->SetText(LocalizeUtils::GetString(textPrefix + "COMPLIMENT", response.reward.Amount));
}

void RateOurAppPopup::OpenURL()
{
    UIUtils::OpenPage(url);
    // Yes on either response leads here, so the flag records that the link was opened and does not
    // tell which answer came before.
    Game::user()->SetHasRatedApp(true);
    Exit();
}

// The cast yields null for a context of another kind and for none at all, and the popup then
// closes itself through the menu manager.
void RateOurAppPopup::Exit()
{
    // The controller closes the screen that it has opened.
    if (const auto sequence = std::dynamic_pointer_cast<PostBattleController::ContextData>(context);
        sequence && sequence->Controller)
        sequence->Controller->GotoNextMenu();
    else
        MenuManager::Instance().Close(*this);
}

} // namespace glimmets
