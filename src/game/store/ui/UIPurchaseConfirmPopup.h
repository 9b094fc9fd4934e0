/*
 * Declares the confirmation popup and the context through which an opener hands it the item, the
 * starting state and the callbacks, and in which the popup keeps its current state.
 */
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/store/PurchaseOffer.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

/// Asks before game currency is spent, and follows any purchase to its end.
class UIPurchaseConfirmPopup : public MenuBase
{
public:
    // The order is fixed by the Faces table in the source file, which is indexed by these values.
    // Insert or move a state only together with its entry there.
    enum class State
    {
        Confirming,
        Waiting,
        Succeeded,
        Failed,
        Cancelled,
        Unfinished
    };

    struct PurchasePopupContext : MenuContextData
    {
        // The opener picks the first state: Confirming to ask, or Waiting when the decision has
        // already been made. The callbacks and the price are set afterwards, before the popup is
        // pushed.
        PurchasePopupContext(const PurchaseOffer::Item& item, State state)
            : itemIdBeingBought(item.Id), amountBeingBought(item.Quantity), state(state)
        {
        }

        std::string itemIdBeingBought;
        int amountBeingBought;
        /// What a purchase in game currency costs, shown while it is being confirmed.
        std::optional<PurchaseOffer::Item> price;
        // Changed by the popup as the purchase goes on. Its value at closing decides what onClosed
        // receives.
        State state;
        Callback onConfirmed;
        Delegate<void(bool succeeded)> onClosed;
    };

    static void Describe(Type<UIPurchaseConfirmPopup>& type);

    void Show(const MenuContext& contextData) override;
    void OnNavigationBack() override;
    void PurchaseCompleted(PurchaseOffer::EResult result);
    void OnYesClicked();
    void OnNoClicked() { Dismiss(); }
    void OnOkClicked();
    void Dismiss();

private:
    void DisplayState();

    Handle<Label> title, content, amount, price, okButtonLabel;
    Handle<SceneObject> okButton, yesButton, noButton, spinner;
    std::shared_ptr<PurchasePopupContext> context;
    std::string amountText;
    std::string priceText;
};

} // namespace glimmets
