// Tells the developers of a crash through a chat webhook or by mail. A channel without an address sends nothing.
#pragma once

#include "game/devtools/crashes/IssueTracker.h"

namespace glimmets
{

namespace SlackUtils
{
/// Written as JSON with its members in this order.
struct SlackMessage
{
    struct Attachment
    {
        struct Field
        {
            static void Describe(Type<Field>& type);

            std::string value;
            bool isShort = true;
        };

        static void Describe(Type<Attachment>& type);

        std::string fallback;
        std::string color;
        std::vector<std::string> mrkdwn_in{"text", "pretext", "fields"};
        std::vector<Field> fields;
    };

    static void Describe(Type<SlackMessage>& type);

    std::string username;
    std::string text;
    std::string channel;
    std::vector<Attachment> attachments;
};

SlackMessage BuildSlackMessage(const JIRAIssueURL& issue = {"Crash Info", "Stack Info"}, bool isSkippable = false);
/// Afterwards, whatever the outcome, opens the channel of that id if there is one.
Routine SendSlack(JIRAIssueURL issue, bool isSkippable, std::string channel, std::string channelID);
} // namespace SlackUtils

namespace EmailUtils
{
std::string BuildEmailBody(const std::string& notes, const JIRASearchURL& search, const JIRAIssueURL& issue);
/// Waits for the mail server. A failure is logged.
void SendEmail(const std::string& notes, const JIRASearchURL& search, const JIRAIssueURL& issue,
               const std::string& targetEmail);
} // namespace EmailUtils

} // namespace glimmets
