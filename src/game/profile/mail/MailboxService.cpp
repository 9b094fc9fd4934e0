/*
 * Talks to the game server about mail: one transaction fetches the messages, another redeems one
 * of them. Each has a response record that mirrors the server's answer and an AdaptResponse that
 * turns it into the payload the caller's delegate receives. Redeeming also applies the item
 * changes that the server reports. MailDTO's text methods choose between ready text and localized
 * text.
 */
#include "game/profile/mail/MailboxService.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/net/transactions/VirtualItemChangeResponse.h"

namespace glimmets
{

namespace
{

struct GetMailDataResponse : TransactionResponseBase
{
    static void Describe(Type<GetMailDataResponse>& type)
    {
        type.Field("error", &GetMailDataResponse::error);
        type.Field("mail", &GetMailDataResponse::mail);
    }

    std::optional<ErrorDTO> error;
    std::optional<std::vector<MailDTO>> mail;
};

class GetMailDataTransaction : public GameServerGetTransactionBase<GetMailDataResponse, GetMailDataResponsePayload>
{
public:
    using GameServerGetTransactionBase::GameServerGetTransactionBase;

private:
    std::string RequestEndpoint() const override { return "mailbox/getMail"; }
    GetMailDataResponsePayload AdaptResponse(const GetMailDataResponse& response) override
    {
        // The empty braces stand for the payload's base class; the server's "mail" becomes
        // MailDetails, and stays absent if the answer had none.
        return {{}, response.error, response.mail};
    }
};

struct CollectRewardResponse : TransactionResponseBase
{
    static void Describe(Type<CollectRewardResponse>& type)
    {
        type.Field("success", &CollectRewardResponse::success);
        type.Field("modifiedItems", &CollectRewardResponse::modifiedItems);
    }

    bool success = false;
    std::optional<std::vector<VirtualItemDTO>> modifiedItems;
};

class CollectRewardTransaction
    : public NumberedPostTransactionBase<CollectRewardRequest, CollectRewardResponse, MailboxService::Collected>
{
public:
    using NumberedPostTransactionBase::NumberedPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "mailbox/redeemMessage"; }

    MailboxService::Collected AdaptResponse(const CollectRewardResponse& response) override
    {
        // Changes are applied whenever the server sends them, whatever success says, and before
        // the payload is made, so the items are up to date by the time the caller gets its result.
        if (response.modifiedItems)
            ApplyServerChanges(*response.modifiedItems);
        // An answer from the server always gives a filled optional, even with success false. That
        // lets the caller tell a refusal from a cancelled request, which gives an empty one.
        return CollectRewardResponsePayload{{}, response.success};
    }
};

// Looks up the key's text in the player's language and fills in the arguments. Absent arguments
// count as an empty list.
std::string Localize(const OptionalText& key, const std::optional<std::vector<std::string>>& texts)
{
    std::vector<FormatArgument> arguments;
    if (texts)
        arguments.assign(texts->begin(), texts->end());
    return FormatList(LocalizeUtils::Locale(), LocalizeUtils::GetString(key.value_or("")), arguments);
}

} // namespace

void MailDTO::Describe(Type<MailDTO>& type)
{
    type.Field("messageID", &MailDTO::messageID);
    type.Field("icon", &MailDTO::icon);
    type.Field("headerText", &MailDTO::headerText);
    type.Field("headerTag", &MailDTO::headerTag);
    type.Field("messageText", &MailDTO::messageText);
    type.Field("messageTag", &MailDTO::messageTag);
    type.Field("messageArgs", &MailDTO::messageArgs);
    type.Field("rewards", &MailDTO::rewards);
}

std::string MailDTO::getHeaderText() const
{
    // What counts is whether the text is present, not whether it has characters: an empty
    // headerText still wins over headerTag.
    return headerText ? *headerText : Localize(headerTag, messageArgs);
}

std::string MailDTO::getBodyText() const
{
    // Body and header are filled from the same messageArgs, so the placeholders of both texts
    // refer to one shared list.
    return messageText ? *messageText : Localize(messageTag, messageArgs);
}

void CollectRewardRequest::Describe(Type<CollectRewardRequest>& type)
{
    type.Field("messageID", &CollectRewardRequest::messageID);
}

void MailboxService::GetMailData(Delegate<void(const GetMailDataResponsePayload&)> onFinished)
{
    // With canCancelOnFail the player can give up after a failure, so the callback must be ready
    // for a payload without mail.
    NetworkManager::AddTransaction(std::make_shared<GetMailDataTransaction>(server, std::move(onFinished)),
                                   {.triggersUI = true, .canCancelOnFail = true});
}

bool MailboxService::CollectReward(const CollectRewardRequest& request, Delegate<void(const Collected&)> onFinished)
{
    // The result must be passed on unchanged: MailboxMenu marks a message as in progress only on
    // true, since after false no callback would come to clear the mark.
    return NetworkManager::SaveThenAddTransaction(
        std::make_shared<CollectRewardTransaction>(server, request, std::move(onFinished)),
        {.triggersUI = true, .showConnectionWait = true, .canCancelOnFail = true});
}

} // namespace glimmets
