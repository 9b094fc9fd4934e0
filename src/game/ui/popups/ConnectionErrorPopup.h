// The one alert for network failures. It never closes without an answer, since requests wait for one.
#pragma once

#include "game/ui/menus/SystemAlerts.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

// The texts of the connection-error dialog that say what went wrong, by their keys.
struct ConnectionErrorWording
{
    std::string headerKey = "CONNECTION_HEADER";
    std::string exclaimKey = "CONNECTION_EXCLAIM";
    std::string infoKey = "CONNECTION_INFO";
};

class ConnectionErrorPopup : public AlertBase
{
public:
    using OnCancelDelegate = Callback;
    using OnRetryDelegate = Callback;

    using Wording = ConnectionErrorWording;

    struct ConnectionErrorPopupContext : MenuContextData
    {
        // During start-up the only other choice is to leave the game.
        bool isDuringInitialization = false;
        // Empty when the failure may not be cancelled.
        OnCancelDelegate onCancel;
        OnRetryDelegate onRetry;
        Wording wording;
    };

    static void Describe(Type<ConnectionErrorPopup>& type);
    // Pushes one on the system alerts.
    static void Open(OnRetryDelegate onRetry, OnCancelDelegate onCancel = {}, bool isDuringInitialization = false,
                     Wording wording = {});

    void Show(const MenuContext& context) override;
    // Cancels where that is offered.
    void OnNavigationBack() override;

    void OnRetryClicked();
    void OnCancelClicked();

private:
    void CloseWith(Callback answer);

    Handle<Label> headerLabel;
    Handle<Label> exclaimLabel;
    Handle<Label> infoLabel;
    Handle<Label> retyButtonLabel;
    Handle<Label> centeredRetryButtonLabel;
    Handle<Label> cancelButtonLabel;
    Handle<SceneObject> retryButton;
    Handle<SceneObject> cancelButton;
    Handle<SceneObject> centeredRetryButton;
    std::shared_ptr<ConnectionErrorPopupContext> context;
};

} // namespace glimmets
