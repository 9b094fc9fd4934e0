/*
 * Sets the text keys of the labels on Awake, then hides the continue prompt and shows it again
 * after promptDelay.
 */
#include "game/ui/tutorial/SceneFirstCoin.h"

namespace glimmets
{

REGISTER_TYPE(SceneFirstCoin, Component);

void SceneFirstCoin::Describe(Type<SceneFirstCoin>& type)
{
    // Any label may be missing from the scene, hence the checks before each use.
    type.OptionalField("_titleLabel", &SceneFirstCoin::titleLabel);
    type.OptionalField("_textLabel", &SceneFirstCoin::textLabel);
    type.OptionalField("_continueLabel", &SceneFirstCoin::continueLabel);
}

void SceneFirstCoin::Awake()
{
    for (const auto& [label, key] : {std::pair{titleLabel, "TUTORIAL_FIRST_COIN_TITLE"},
                                     {textLabel, "TUTORIAL_FIRST_COIN_TEXT"},
                                     {continueLabel, "TUTORIAL_FIRST_COIN_TAP_PROMPT"}})
        if (label)
            label->SetKey(key);
    if (!continueLabel)
        return;
    continueLabel->GetObject().SetActive(false);
    // The label is checked again when the delay ends, since it may have gone meanwhile.
    Invoke("ShowContinue", promptDelay, {this, [this] {
                                             if (continueLabel)
                                                 continueLabel->GetObject().SetActive(true);
                                         }});
}

} // namespace glimmets
