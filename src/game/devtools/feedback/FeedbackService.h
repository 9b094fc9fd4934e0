// Uploads what a player has to say, and the record of what they said before.
#pragma once

#include "game/net/transactions/GameServerTransaction.h"
#include "game/profile/ProfileData.h"

namespace glimmets
{

/// The server's answer to an upload, with the text that was sent.
struct SubmitFeedbackResponsePayload
{
    bool success = false;
    std::string message;
    std::string Feedback;
};

class FeedbackService : public Tracked
{
public:
    explicit FeedbackService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    /// Tells the player whether it arrived, unless they cancel.
    void SubmitFeedback(const std::string& feedback);

private:
    Handle<GlimmetServer> server;
};

struct FeedbackData
{
    static void Describe(Type<FeedbackData>& type);

    std::string Timestamp;
    std::string Feedback;
};

struct PlayerFeedbackConfigData
{
    static void Describe(Type<PlayerFeedbackConfigData>& type);

    std::vector<FeedbackData> feedbackData;
};

class FeedbackProfileData : public JsonProfileData<PlayerFeedbackConfigData>
{
public:
    static constexpr const char* DefaultName = "Instance";

private:
    PlayerFeedbackConfigData ConstructDefaultData() override { return {}; }
};

} // namespace glimmets
