// The player's mail, which the game server keeps and whose rewards it grants.
#pragma once

#include "game/Texts.h"
#include "game/net/transactions/BasicRecords.h"
#include "game/profile/rewards/RewardSpecs.h"

namespace glimmets
{

class GlimmetServer;

struct MailDTO
{
    static void Describe(Type<MailDTO>& type);

    // The plain text if there is one, else that of the key with the arguments filled in.
    std::string getHeaderText() const;
    std::string getBodyText() const;

    int messageID = 0;
    OptionalText icon, headerText, headerTag, messageText, messageTag;
    std::optional<std::vector<std::string>> messageArgs;
    std::optional<std::vector<RewardedDTO>> rewards;
};

struct GetMailDataResponsePayload : TransactionResponsePayloadBase
{
    std::optional<ErrorDTO> error;
    /// Absent also when the player cancelled the request.
    std::optional<std::vector<MailDTO>> MailDetails;
};

struct CollectRewardRequest : TransactionRequestBase
{
    static void Describe(Type<CollectRewardRequest>& type);

    int messageID = 0;
};

struct CollectRewardResponsePayload : TransactionResponsePayloadBase
{
    bool success = false;
};

class MailboxService : public Tracked
{
public:
    /// Absent when the player cancelled the request.
    using Collected = std::optional<CollectRewardResponsePayload>;

    explicit MailboxService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    void GetMailData(Delegate<void(const GetMailDataResponsePayload&)> onFinished);
    /// Answers false, and never calls back, when the network hub cannot take the request now.
    bool CollectReward(const CollectRewardRequest& request, Delegate<void(const Collected&)> onFinished);

private:
    Handle<GlimmetServer> server;
};

} // namespace glimmets
