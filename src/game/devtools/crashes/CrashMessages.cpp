/*
 * Builds crash notices from an issue's summary and description and sends them as a JSON payload to
 * a chat webhook or as an HTML mail. Both routes read their addresses from the crash reporter
 * settings, so these must be loaded first. Summary and description are escaped before they enter
 * the markup of either format. The chat route is a coroutine that waits for its request, while the
 * mail route blocks its caller.
 */
#include "game/devtools/crashes/CrashMessages.h"

#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/net/Smtp.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Platform.h"
#include "game/devtools/crashes/CrashReporterSettings.h"

namespace glimmets
{

namespace
{
// The ampersand must be replaced first, as the other two replacements add ampersands of their own,
// which would otherwise be escaped a second time.
std::string EscapeMarkup(std::string_view text)
{
    return Strings::Replace(Strings::Replace(Strings::Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

// Escapes before it adds the break tags; in the other order the tags themselves would be escaped
// and show up as text.
std::string HtmlWithBreaks(std::string_view text)
{
    return Strings::Replace(EscapeMarkup(text), "\n", "<br>");
}

SlackUtils::SlackMessage::Attachment Attachment(const char* fallback, const char* color,
                                                const std::vector<std::string>& values)
{
    SlackUtils::SlackMessage::Attachment attachment{.fallback = fallback, .color = color};
    for (const std::string& value : values)
        attachment.fields.push_back({value});
    return attachment;
}
} // namespace

void SlackUtils::SlackMessage::Attachment::Field::Describe(Type<Field>& type)
{
    type.Field("value", &Field::value);
    // The JSON key has to be short, which is a keyword in C++, so the member has another name.
    type.Field("short", &Field::isShort);
}

void SlackUtils::SlackMessage::Attachment::Describe(Type<Attachment>& type)
{
    type.Field("fallback", &Attachment::fallback);
    type.Field("color", &Attachment::color);
    type.Field("mrkdwn_in", &Attachment::mrkdwn_in);
    type.Field("fields", &Attachment::fields);
}

void SlackUtils::SlackMessage::Describe(Type<SlackMessage>& type)
{
    type.Field("username", &SlackMessage::username);
    type.Field("text", &SlackMessage::text);
    type.Field("channel", &SlackMessage::channel);
    type.Field("attachments", &SlackMessage::attachments);
}

SlackUtils::SlackMessage SlackUtils::BuildSlackMessage(const JIRAIssueURL& issue, bool isSkippable)
{
    const CrashReporterSettings& settings = CrashSettings();
    const std::string account = settings.GetAmbervaultID();
    // The angle brackets and the bar form a chat link, with the address before the bar and the
    // label after it, so this string must not go through EscapeMarkup.
    const std::string playerPage = fmt::format("<{}{}/{}/|View Player data>", settings.GetAmbervaultPortalURL(),
                                               account, settings.GetAmbervaultGameID());
    const std::string version =
        fmt::format("Game Version: c{} s{}", settings.GetClientVersion(), settings.GetServerVersion());
    // The texts that begin with ERROR are fallbacks for clients that cannot show attachments, not
    // signs that something failed here.
    std::vector<SlackMessage::Attachment> attachments{
        Attachment("ERROR: Unable to build error stack", isSkippable ? "warning" : "danger",
                   {EscapeMarkup(Strings::Trim(issue.Description))}),
        Attachment("ERROR: Unable to build ambervault attachments", "#000000",
                   {"Ambervault ID: " + account, playerPage}),
        Attachment("ERROR: Unable to determine device info", "#000000",
                   {DeviceInfo::Name(), DeviceInfo::Model(), version, DeviceInfo::OperatingSystem(),
                    settings.GetEnvironment()})};
    return {settings.SlackPayload.SlackBotName, "*" + EscapeMarkup(issue.Summary) + "*",
            settings.SlackPayload.SlackChannelName, std::move(attachments)};
}

// The parameters are values because a reference could dangle while the routine is suspended:
// channelID is read only after the wait.
Routine SlackUtils::SendSlack(JIRAIssueURL issue, bool isSkippable, std::string channel, std::string channelID)
{
    const SlackPayloadData chat = CrashSettings().SlackPayload;
    // Without a webhook address the routine ends here, so the channel is not opened either.
    if (chat.SlackPayloadURL.empty())
        co_return;
    SlackMessage message = BuildSlackMessage(issue, isSkippable);
    // Replaces the channel name that BuildSlackMessage took from the settings, even when the given
    // one is empty.
    message.channel = channel;
    const auto call = Http::Send({.url = chat.SlackPayloadURL,
                                  .method = "POST",
                                  .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                  .body = "payload=" + Http::Escape(ToJson(message).Dump())});
    co_await Until([call] { return call->IsDone(); });
    if (!channelID.empty())
        Platform::OpenUrl(chat.SlackAppURL + channelID);
}

std::string EmailUtils::BuildEmailBody(const std::string& notes, const JIRASearchURL& search, const JIRAIssueURL& issue)
{
    return fmt::format("<a href='{}'>Search For Issue</a><br><a href='{}'>Create Issue</a><br><br>{}<br><br>"
                       "<small><b>{}</b><br>{}</small><br><br><small><b>Did you receive this email in error? "
                       "<a href=\"mailto:{}?Subject=[CrashReporter][Help]%20Why%20did%20you%20email%20me?\" "
                       "target=\"_top\">Tell Us!</a></b></small>",
                       search.Build(), issue.Build(), HtmlWithBreaks(notes), HtmlWithBreaks(issue.Summary),
                       HtmlWithBreaks(issue.Description), CrashSettings().IfErrorEmail);
}

void EmailUtils::SendEmail(const std::string& notes, const JIRASearchURL& search, const JIRAIssueURL& issue,
                           const std::string& targetEmail)
{
    const CrashReporterSettings& settings = CrashSettings();
    if (settings.InternalSMTPName.empty())
        return;
    std::string sender = settings.GetPlayerEmail();
    // FromEmail steps in when the stored address is empty or holds a control character such as a
    // line break. The parameter is an unsigned char because iscntrl is undefined for the negative
    // values that a plain char may have.
    if (sender.empty() || std::ranges::any_of(sender, [](unsigned char c) { return std::iscntrl(c); }))
        sender = settings.FromEmail;
    // The body is built inside the try as well, so an exception from there is logged just like one
    // from the mail server.
    try
    {
        Smtp::Send(settings.InternalSMTPName, settings.InternalSMTPPort,
                   {sender, {targetEmail}, settings.Subject, BuildEmailBody(notes, search, issue), true});
    }
    catch (const std::exception& error)
    {
        Log::Error(error.what());
    }
}

} // namespace glimmets
