/*
 * Runs crash reporting against servers on the same machine: one HTTP stub answers for both the
 * issue tracker and the webhook, and a real mail server takes the mail. The fixture writes a
 * settings file, loads it and then opens the crash screen, in that order. A test queues replies,
 * shows a report, and steps frames until the screen or the server has what it waits for. Others
 * check link and mail texts, the single error alert and a start without settings.
 */
#include "engine/core/Strings.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Platform.h"
#include "game/devtools/crashes/CrashMessages.h"
#include "game/devtools/crashes/CrashReporter.h"
#include "game/devtools/crashes/SkippableCrashReportMenu.h"
#include "game/net/version/VersionSettings.h"
#include "game/ui/popups/SystemErrorPopup.h"
#include "support/Eventually.h"
#include "support/MenuTest.h"
#include "support/StubHttpServer.h"

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace glimmets
{
namespace
{

class CrashReports : public MenuTest
{
protected:
    /// The extra members are laid over the test's own settings.
    explicit CrashReports(const Json& extra = Json::Object{})
    {
        Json local = Json::Object{
            {"DirectJIRA",
             Json::Object{{"urlBase", web.Url() + "/rest/"}, {"username", "bot"}, {"password", "hunter2"}}},
            {"SlackPayload", Json::Object{{"SlackPayloadURL", web.Url() + "/hook"}, {"ExceedingCharacterCount", 40}}}};
        // An extra key replaces the whole entry of that name; nested objects are not merged.
        for (const auto& [key, value] : extra.AsObject())
            local[key] = value;
        Files::WriteText(Platform::DataFolder() / CrashReporterSettings::localFileName, local.Dump());
        CrashReporterSettings::Init();
        screen = Instantiate(Resources::Load<SceneObject>("UI/Crash/CrashReporter"))
                     ->GetComponentInChildren<SkippableCrashReportMenu>(Inactive::Include);
    }

    static bool Comes(const std::function<bool()>& condition)
    {
        return Eventually([&] {
            Step();
            return condition();
        });
    }

    StubHttpServer web;
    Handle<SkippableCrashReportMenu> screen;
};

TEST_F(CrashReports, ANewCrashIsFiledAndAFailureToFileStillLetsThePlayerGoOn)
{
    VersionSettings::SetMinimumVersion("0.0.0");
    for (const int status : {201, 500})
    {
        // Replies are served in the order queued: the first answers the search, which finds
        // nothing, the second the attempt to file.
        web.Reply(200, R"({"total": 0, "issues": []})");
        web.Reply(status, R"({"key": "GLM-7"})");
        screen->Show({{LogLevel::Error, "Two\nlines" + std::string(300, 'x'), "here"}, true});
        ASSERT_TRUE(Comes([] { return Shows("Continue"); }));
        EXPECT_TRUE(Shows(status == 201 ? "View GLM-7 in JIRA" : "Failed to create new issue"));
    }
    EXPECT_EQ(web.LastTarget(), "POST /rest/issue");
    EXPECT_NE(web.Requests().back().find("Basic Ym90Omh1bnRlcjI="), std::string::npos);
    // The newline becomes a space and the text is cut: 7 characters of prefix, 9 of "Two lines"
    // and 300 more make 316, of which 255 stay.
    const std::string summary = Json::Parse(web.LastBody()).At("fields").At("summary").AsString();
    EXPECT_TRUE(summary.starts_with("[Crash]Two lines") && summary.size() == 255) << summary;
}

TEST_F(CrashReports, ABlockedPlayerPostsToTheWebhookWithoutMarkup)
{
    web.Reply(503, "");
    web.Reply(200, "ok");
    screen->Show({{LogLevel::Exception, "<!channel>", ""}, false});
    ASSERT_TRUE(Comes([] { return Shows("I am blocked"); }));
    EXPECT_FALSE(Shows("Continue"));
    screen->Panel()->OnBlocked();
    ASSERT_TRUE(Comes([&] { return web.LastTarget() == "POST /hook"; }));
    // Escaped for markup first and form-encoded after: the opening bracket turns into an entity,
    // whose ampersand then becomes %26. Unescaped, the text would notify a whole Slack channel.
    EXPECT_NE(web.LastBody().find("%2A%26lt%3B%21channel%26gt%3B%2A"), std::string::npos) << web.LastBody();
}

TEST_F(CrashReports, LinksAndMailsKeepTheirShape)
{
    // Underscore, dot, brackets and apostrophe become spaces, so this text cannot close the quotes
    // around it. The space and the bracket before "it" leave two spaces, and those at the end are
    // trimmed.
    EXPECT_EQ(JIRA::JiraSearch::Build(LogLevel::Error, "viking_12.5 (it's)", "").Body().At("jql").AsString(),
              "project = 'Glimmets' AND issuetype = 'Bug' AND summary ~ 'Crash' AND summary ~ 'viking 12 5  it s' AND "
              "description ~ \"Message\" AND description ~ 'viking 12 5  it s' AND description ~ \"Stack\"");
    // The second line is too long and goes as a whole, leaving [...] in its place, while the first
    // stays intact.
    EXPECT_TRUE(
        (JIRAIssueURL{"", "first\n" + std::string(60, '<')}.Build().ends_with("description=first%0A%5B...%5D")));
    // "String" is dropped, the dot becomes a space, and each remaining word is a condition of its
    // own, joined with OR.
    EXPECT_TRUE(JIRASearchURL{"String a.b c"}.Build().ends_with(
        "(%20description%20~%20%22a%20b%22%20OR%20description%20~%20%22c%22%20)%20"));
    // Brackets are escaped before newlines turn into breaks; the other way round, the breaks would
    // be escaped too.
    EXPECT_NE(EmailUtils::BuildEmailBody("<script>\nhi", {}, {}).find("&lt;script&gt;<br>hi"), std::string::npos);
}

TEST_F(CrashReports, OnlyTheFirstErrorAlertsThePlayer)
{
    for (const char* text : {"ssl", "first", "second"})
        ExpectError(text);
    Log::Warning("mild");
    // This failure raises no alert and does not use up the one alert either, as "first" still gets
    // it.
    Log::Error("ssl RECEIVE failed");
    Step(2);
    EXPECT_FALSE(Alerts().Peek());
    Log::Error("first");
    Step(2);
    ASSERT_TRUE(Alerts().Peek().As<SystemErrorPopup>());
    // Closing the popup does not earn another: the second error is skipped.
    Alerts().Pop();
    Log::Error("second");
    Step(2);
    EXPECT_FALSE(Alerts().Peek());
    EXPECT_TRUE(CrashReporter::Instance().HasSkipped());
}

// A build that carries no settings for the reporter, or none that loads, starts all the same, with crash reports off.
class CrashSettingsResource : public EngineTest
{
};

TEST_F(CrashSettingsResource, AMissingResourceLeavesTheSettingsUnsetWithoutStoppingTheStart)
{
    Resources::UnmountAll();
    EXPECT_NO_THROW(CrashReporterSettings::Init());
    EXPECT_FALSE(CrashReporterSettings::Instance());
}

/// A real mail server on the loopback, which prints each message it takes.
class LoopbackMailServer
{
public:
    LoopbackMailServer() : port(FreePort())
    {
        // The shell prints its process number and `exec` then puts Python in its place under the
        // same number, so the signal in the destructor reaches the server itself. With -u, Python
        // does not hold lines back.
        const std::string command =
            fmt::format("echo $$; exec /usr/bin/python3 -u -m aiosmtpd -n -l 127.0.0.1:{} 2>&1", port);
        output = popen(command.c_str(), "r");
        // Unbuffered, so that waiting on the pipe sees every line that has not been read.
        if (output)
            setvbuf(output, nullptr, _IONBF, 0);
        if (!output || fscanf(output, "%d", &process) != 1)
            throw IoError("Cannot start the mail server");
        for (int attempt = 0; attempt < 100 && !Accepts(); ++attempt)
            usleep(100'000);
    }

    ~LoopbackMailServer()
    {
        // The signal comes before `pclose`, which waits for the server to end. Number 0 is kept
        // out because `kill` would take it as the whole process group of the test.
        if (process > 0)
            kill(process, SIGTERM);
        pclose(output);
    }

    int Port() const { return port; }

    /// Headers and body of the next message, or what came before the wait ran out.
    std::string NextMessage() const
    {
        std::string message;
        bool inside = false;
        // `Readable` stands first because `fgets` alone would block with no limit when no line
        // comes. A line longer than the buffer arrives in pieces, which are simply joined.
        for (std::array<char, 4096> line{}; Readable() && fgets(line.data(), int(line.size()), output);)
        {
            const std::string_view text = line.data();
            if (text.find("END MESSAGE") != text.npos)
                break;
            if (inside)
                message += text;
            inside = inside || text.find("MESSAGE FOLLOWS") != text.npos;
        }
        return message;
    }

private:
    static int FreePort()
    {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system pick a free port, `getsockname` tells which, and closing the
        // socket releases it for the mail server.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof(address);
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        close(listener);
        return ntohs(address.sin_port);
    }

    bool Accepts() const
    {
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(uint16_t(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)},
                            .sin_zero = {}};
        const bool connected = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        close(client);
        return connected;
    }

    bool Readable() const
    {
        // Waits up to ten seconds. A pipe whose other end has closed counts as readable too;
        // `fgets` then returns null and ends the loop.
        pollfd wanted{.fd = fileno(output), .events = POLLIN, .revents = 0};
        return poll(&wanted, 1, 10'000) > 0;
    }

    int port;
    FILE* output = nullptr;
    int process = 0;
};

struct WithMailServer
{
    LoopbackMailServer mail;
};

// The mail server is a base and not a member, since bases are built in order and before members:
// `mail.Port()` must be known when the constructor of `CrashReports` gets its settings.
class CrashChannels : protected WithMailServer, public CrashReports
{
protected:
    CrashChannels()
        : CrashReports(Json::Object{{"InternalSMTPName", "127.0.0.1"},
                                    {"InternalSMTPPort", mail.Port()},
                                    {"FromEmail", "crashes@glimmets.test"}})
    {
    }
};

std::string FormValue(std::string_view body, std::string_view field)
{
    const std::string prefix = std::string(field) + "=";
    EXPECT_TRUE(body.starts_with(prefix)) << body;
    std::string value;
    // An escape such as %2A at index 0 gives character 42, an asterisk; `exchange` moves the index
    // to 2 and the loop on to 3. A percent sign without two characters after it is copied as it
    // is.
    for (size_t i = prefix.size(); i < body.size(); ++i)
        if (body[i] == '%' && i + 2 < body.size())
            value += char(std::stoi(std::string(body.substr(std::exchange(i, i + 2) + 1, 2)), nullptr, 16));
        else
            value += body[i] == '+' ? ' ' : body[i];
    return value;
}

/// The mail's HTML, which travels in Base64.
std::string HtmlPartOf(const std::string& mail)
{
    const size_t part = mail.find("text/html");
    // The blank line ends the headers of the part. Without one, or without an HTML part, the
    // result is empty.
    const size_t start = mail.find("\n\n", part);
    if (part == mail.npos || start == mail.npos)
        return "";
    std::string encoded;
    // Base64 is wrapped over lines and has to be joined again; a line that starts with two dashes
    // is the boundary and ends the part.
    for (const std::string& line : Strings::Split(mail.substr(start + 2), '\n'))
    {
        if (line.starts_with("--"))
            break;
        encoded += Strings::Trim(line);
    }
    return Digest::FromBase64(encoded);
}

TEST_F(CrashChannels, AReportReachesTheTrackerTheWebhookAndTheMailServerWithNoSecretInTheLog)
{
    // Declared before the listener that writes to it, and so destroyed after it.
    std::vector<std::string> logged;
    const Log::Listener listener([&](LogLevel, const std::string& message) { logged.push_back(message); });
    VersionSettings::SetMinimumVersion("0.0.0");
    // One match, so nothing is filed and the button names the issue found.
    web.Reply(200, R"({"total": 1, "issues": [{"id": "10", "key": "GLM-3", "fields": {"description": ""}}]})");
    screen->Show({{LogLevel::Error, "viking_2.5 went <wrong>", "at Launch"}, true});
    ASSERT_TRUE(Comes([] { return Shows("View GLM-3 in JIRA"); }));
    EXPECT_TRUE(Shows("Continue"));
    const Json search = Json::Parse(web.LastBody());
    EXPECT_EQ(web.LastTarget(), "POST /rest/search");
    EXPECT_EQ(search.At("maxResults").AsInt(), 1);
    EXPECT_NE(search.At("jql").AsString().find("description ~ 'at Launch'"), std::string::npos);

    web.Reply(200, "ok");
    screen->Panel()->OnBlocked();
    ASSERT_TRUE(Comes([&] { return web.LastTarget() == "POST /hook"; }));
    const Json message = Json::Parse(FormValue(web.LastBody(), "payload"));
    EXPECT_EQ(message.At("username").AsString(), "Crash Reporter");
    EXPECT_EQ(message.At("channel").AsString(), "#crashes");
    EXPECT_EQ(message.At("text").AsString(), "*viking_2.5 went &lt;wrong&gt;*");
    ASSERT_EQ(message.At("attachments").Size(), 3u);
    EXPECT_EQ(message.At("attachments").At(0).At("color").AsString(), "warning");
    EXPECT_TRUE(message.At("attachments").At(0).At("fields").At(0).At("short").AsBool());
    EXPECT_TRUE(message.Dump().starts_with(R"({"username":)")) << message.Dump();

    // An address that would add a header of its own is not used as the sender.
    Preferences::SetString("TarnwickLogin.ID", "mallory@glimmets.test\r\nBcc: everyone@glimmets.test");
    EmailUtils::SendEmail("Seen <twice>\ntoday", {"went wrong"}, {"viking went wrong", "at Launch"},
                          "developers@glimmets.test");
    const std::string received = mail.NextMessage();
    EXPECT_NE(received.find("From: <crashes@glimmets.test>"), std::string::npos) << received;
    EXPECT_NE(received.find("To: developers@glimmets.test"), std::string::npos) << received;
    EXPECT_NE(received.find("Subject: =?UTF-8?B?" + Digest::ToBase64("Glimmets crash report")), std::string::npos)
        << received;
    EXPECT_NE(received.find("text/html"), std::string::npos) << received;
    EXPECT_EQ(received.find("everyone@"), std::string::npos) << received;
    EXPECT_NE(HtmlPartOf(received).find("Seen &lt;twice&gt;<br>today"), std::string::npos) << received;

    // The password could appear in two forms, as written and inside the Base64 of the Basic
    // header; what was logged during all three deliveries is searched for both.
    for (const std::string& line : logged)
        EXPECT_TRUE(line.find("hunter2") == line.npos && line.find("Ym90Omh1bnRlcjI") == line.npos) << line;
}

} // namespace
} // namespace glimmets
