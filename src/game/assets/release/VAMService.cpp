/*
 * Runs the asset check as a loop between server and device. Validate queues a transaction; a valid
 * release ends the loop with the caller's callback, and one that is not valid leads to Refresh,
 * which on success validates again and on failure opens a popup that retries it. Refusals are
 * counted across the rounds of one request. Two static helpers load an asset or a group and offer
 * a retry through the same popup.
 */
#include "game/assets/release/VAMService.h"

#include "game/assets/VAMAPI.h"
#include "game/assets/VAMAssetLoadGroup.h"
#include "game/assets/release/ValidateAssetsRecords.h"
#include "game/net/NetworkManager.h"
#include "game/net/transactions/GameServerTransaction.h"
#include "game/net/version/GameVersion.h"
#include "game/ui/popups/ConnectionErrorPopup.h"

namespace glimmets
{

namespace
{

// Its result is true for a valid release and false when the library must refresh. Failing to get a
// usable answer is neither, and ends as a failure of the transaction.
class ValidateAssetsTransaction : public TransactionBase<bool, Quarb::QuarbRequestException>
{
public:
    // `mayStartOver` counts a refusal and answers whether the check may begin again after it.
    ValidateAssetsTransaction(std::shared_ptr<Quarb::HTTPClient> httpClient, FinishedDelegate onFinished,
                              Delegate<bool()> mayStartOver)
        : TransactionBase("Game Server", NetworkConfig::BaseGameServerRequestWait,
                          NetworkConfig::MaxGameServerRequestTries, std::move(onFinished)),
          httpClient(std::move(httpClient)), mayStartOver(std::move(mayStartOver))
    {
    }

private:
    static constexpr const char* requestEndpoint = "vam/validate";

    int Request() override
    {
        const ValidateAssetsRequest request = VAMAPI::GetAssetCheckRequest(GameVersion().ToString());
        // Noted for each try, since OnRefused needs to know what this very request said about the
        // device.
        hasRelease = request.assetsVersion.has_value();
        httpClient->SendRequestPostJson(requestEndpoint, ToJson(request),
                                        {this, &ValidateAssetsTransaction::OnResponse});
        return RequestUnderWay;
    }

    void OnResponse(const std::optional<std::string>& text, std::exception_ptr exception)
    {
        // A reply can come after the transaction has ended, for instance by its time limit, and
        // must not change the outcome.
        if (HasEnded())
            return;
        if (exception)
            return HandleCommonException(exception);
        const std::optional<ValidateAssetsResponse> response = Read(text.value_or(""));
        if (!response)
            return HandleResponse(TransactionResult::Failure, IsRecoverable::No);
        if (!response->requestSucceeded)
            return OnRefused();
        // Applying the reply may take several frames.
        isTimeOutDisabled = true;
        VAMAPI::ProcessAssetCheckResponse(*response,
                                          {this, &ValidateAssetsTransaction::OnVAMProcessAssetCheckFinished});
    }

    // A refusal is applied to nothing and reads as a release that is not valid, so that the library refreshes and the
    // check begins again. A device with no release has nothing to refresh, and a server that keeps refusing would be
    // asked for ever: those end in the connection dialog, whose Retry asks again.
    void OnRefused()
    {
        // The order matters: without a release the refusal is not counted.
        if (hasRelease && mayStartOver())
            return Succeed(false);
        HandleResponse(TransactionResult::Failure, IsRecoverable::No);
    }

    static std::optional<ValidateAssetsResponse> Read(const std::string& text)
    {
        try
        {
            return FromJson<ValidateAssetsResponse>(Json::Parse(text));
        }
        catch (const Error&)
        {
            // A reply that does not parse becomes an empty result, which OnResponse reports as a
            // failure instead of letting the error escape.
            return std::nullopt;
        }
    }

    void OnVAMProcessAssetCheckFinished(bool valid) { Succeed(valid); }

    std::shared_ptr<Quarb::HTTPClient> httpClient;
    Delegate<bool()> mayStartOver;
    bool hasRelease = false;
};

} // namespace

VAMService::VAMService() : httpClient(std::make_shared<Quarb::HTTPClient>(NetworkConfig::GameServerUrl() + "/")) {}

VAMService::~VAMService() = default;

void VAMService::RequestAssetValidation(Callback onFinished)
{
    onValidationFinished = std::move(onFinished);
    // Reset here and not in Validate, which also runs after each successful refresh and would
    // start the count afresh.
    refusals = 0;
    Validate();
}

void VAMService::Update()
{
    httpClient->Update();
}

void VAMService::Validate()
{
    const Delegate<void(const bool&)> onFinished{this, &VAMService::OnValidationFinishedInternal};
    NetworkManager::AddTransaction(std::make_shared<ValidateAssetsTransaction>(
                                       httpClient, onFinished, Delegate<bool()>{this, &VAMService::CountRefusal}),
                                   {.triggersUI = true});
}

bool VAMService::CountRefusal()
{
    // With a limit of 3, the first and second refusals answer true and the third false.
    return ++refusals < NetworkConfig::MaxGameServerRequestTries;
}

void VAMService::Refresh()
{
    VAMAPI::BeginOnlineRefresh({this, &VAMService::OnRefreshFinishedInternal});
}

void VAMService::OnValidationFinishedInternal(const bool& isValid)
{
    if (isValid)
        onValidationFinished();
    else
        Refresh();
}

void VAMService::OnRefreshFinishedInternal(bool isSuccess)
{
    if (isSuccess)
        Validate();
    else
        ConnectionErrorPopup::Open({this, &VAMService::Refresh}, nullptr, true);
}

void VAMService::LoadAssetGroupWithDefaultUI(const std::shared_ptr<VAMAssetLoadGroup>& group, const Callback& onLoaded)
{
    // Retry resumes the group and does not start it anew, so onLoaded is handed over once, in
    // StartLoading.
    const Callback resume{group.get(), &VAMAssetLoadGroup::ResumeLoading};
    group->StartLoading(onLoaded, [resume] { ConnectionErrorPopup::Open(resume, nullptr, false); });
}

bool VAMService::LoadAssetWithDefaultUI(const std::string& assetId, const Delegate<void(const std::string&)>& onLoaded)
{
    // The callback copies onLoaded because it may run after this call has returned. A retry goes
    // through the whole method again and its return value is dropped, so the value returned here
    // speaks for the first try alone.
    return VAMAPI::LoadAsset(assetId, [onLoaded](const std::string& id, const std::string& error) {
        if (error.empty())
            onLoaded(id);
        else
            ConnectionErrorPopup::Open([id, onLoaded] { LoadAssetWithDefaultUI(id, onLoaded); }, nullptr, false);
    });
}

} // namespace glimmets
