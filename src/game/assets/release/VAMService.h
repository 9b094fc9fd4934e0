// Asks the server whether the asset release on the device is the one to use, fetches the right one if it is not, and
// asks again. It also loads assets behind the connection-error popup.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class VAMAssetLoadGroup;

namespace Quarb
{
class HTTPClient;
} // namespace Quarb

class VAMService : public Tracked
{
public:
    VAMService();
    ~VAMService() override;

    void RequestAssetValidation(Callback onFinished);
    // Delivers the replies. Its owner calls it every frame while a validation runs.
    void Update();

    static void LoadAssetGroupWithDefaultUI(const std::shared_ptr<VAMAssetLoadGroup>& group, const Callback& onLoaded);
    static bool LoadAssetWithDefaultUI(const std::string& assetId, const Delegate<void(const std::string&)>& onLoaded);

private:
    void Validate();
    void Refresh();
    // Counts a refusal of the check, and answers whether the check may begin again.
    bool CountRefusal();
    void OnValidationFinishedInternal(const bool& isValid);
    void OnRefreshFinishedInternal(bool isSuccess);

    // Its own client, because this request goes without the session's headers.
    std::shared_ptr<Quarb::HTTPClient> httpClient;
    Callback onValidationFinished;
    // In the check under way.
    int refusals = 0;
};

} // namespace glimmets
