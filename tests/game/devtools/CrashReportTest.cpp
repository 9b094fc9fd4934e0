#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "game/devtools/crashes/CrashMessages.h"
#include "game/devtools/crashes/CrashReporter.h"
#include "game/devtools/crashes/SkippableCrashReportMenu.h"
#include "game/net/version/VersionSettings.h"
#include "game/ui/popups/SystemErrorPopup.h"
#include "support/Eventually.h"
#include "support/MenuTest.h"
#include "support/StubHttpServer.h"

namespace glimmets
{
namespace
{

class CrashReports : public MenuTest
{
protected:
    CrashReports()
    {
        const Json local = Json::Object{
            {"DirectJIRA",
             Json::Object{{"urlBase", web.Url() + "/rest/"}, {"username", "bot"}, {"password", "hunter2"}}},
            {"SlackPayload", Json::Object{{"SlackPayloadURL", web.Url() + "/hook"}, {"ExceedingCharacterCount", 40}}}};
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
        web.Reply(200, R"({"total": 0, "issues": []})");
        web.Reply(status, R"({"key": "GLM-7"})");
        screen->Show({{LogLevel::Error, "Two\nlines" + std::string(300, 'x'), "here"}, true});
        ASSERT_TRUE(Comes([] { return Shows("Continue"); }));
        EXPECT_TRUE(Shows(status == 201 ? "View GLM-7 in JIRA" : "Failed to create new issue"));
    }
    EXPECT_EQ(web.LastTarget(), "POST /rest/issue");
    EXPECT_NE(web.Requests().back().find("Basic Ym90Omh1bnRlcjI="), std::string::npos);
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
    screen->OnBlocked();
    ASSERT_TRUE(Comes([&] { return web.LastTarget() == "POST /hook"; }));
    EXPECT_NE(web.LastBody().find("%2A%26lt%3B%21channel%26gt%3B%2A"), std::string::npos) << web.LastBody();
}

TEST_F(CrashReports, LinksAndMailsKeepTheirShape)
{
    EXPECT_EQ(JIRA::JiraSearch(LogLevel::Error, "viking_12.5 (it's)", "").body.At("jql").AsString(),
              "project = 'Glimmets' AND issuetype = 'Bug' AND summary ~ 'Crash' AND summary ~ 'viking 12 5  it s' AND "
              "description ~ \"Message\" AND description ~ 'viking 12 5  it s' AND description ~ \"Stack\"");
    EXPECT_TRUE(
        (JIRAIssueURL{"", "first\n" + std::string(60, '<')}.Build().ends_with("description=first%0A%5B...%5D")));
    EXPECT_TRUE(JIRASearchURL{"String a.b c"}.Build().ends_with(
        "(%20description%20~%20%22a%20b%22%20OR%20description%20~%20%22c%22%20)%20"));
    EXPECT_NE(EmailUtils::BuildEmailBody("<script>\nhi", {}, {}).find("&lt;script&gt;<br>hi"), std::string::npos);
}

TEST_F(CrashReports, OnlyTheFirstErrorAlertsThePlayer)
{
    for (const char* text : {"ssl", "first", "second"})
        ExpectError(text);
    Log::Warning("mild");
    Log::Error("ssl RECEIVE failed");
    Step(2);
    EXPECT_FALSE(Alerts().Peek());
    Log::Error("first");
    Step(2);
    ASSERT_TRUE(Alerts().Peek().As<SystemErrorPopup>());
    Alerts().Pop();
    Log::Error("second");
    Step(2);
    EXPECT_FALSE(Alerts().Peek());
    EXPECT_TRUE(CrashReporter::Instance().HasSkipped());
}

} // namespace
} // namespace glimmets
