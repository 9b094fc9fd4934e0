// Tells the developers of a crash through a chat webhook or by mail. A channel without an address sends nothing.
#pragma once

#include "game/devtools/crashes/IssueTracker.h"

namespace glimmets
{

namespace SlackUtils
{
Json BuildSlackMessage(const JIRAIssueURL& issue = {"Crash Info", "Stack Info"}, bool isSkippable = false);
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
