#include "game/devtools/crashes/SkippableCrashReportMenu.h"

#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "game/devtools/crashes/CrashMessages.h"

namespace glimmets
{

namespace
{
constexpr float progressInterval = 0.3f;
constexpr std::array progressDots{".  ", ".. ", "..."};

} // namespace

REGISTER_TYPE(SkippableCrashReportMenu, Component);

void SkippableCrashReportMenu::Describe(Type<SkippableCrashReportMenu>& type)
{
    type.Field("callStackLabel", &SkippableCrashReportMenu::callStackLabel);
    type.Field("crashInfoLabel", &SkippableCrashReportMenu::crashInfoLabel);
    type.Field("clientVersion", &SkippableCrashReportMenu::clientVersion);
    type.Field("assetBundleVersion", &SkippableCrashReportMenu::assetBundleVersion);
    type.Field("serverVersion", &SkippableCrashReportMenu::serverVersion);
    type.Field("engineVersion", &SkippableCrashReportMenu::engineVersion);
    type.Field("userIdText", &SkippableCrashReportMenu::userIdText);
    type.Field("actionText", &SkippableCrashReportMenu::actionText);
    type.Field("viewJIRAText", &SkippableCrashReportMenu::viewJIRAText);
    type.Field("JIRAStatusText", &SkippableCrashReportMenu::JIRAStatusText);
    type.Field("IAmBlockedButton", &SkippableCrashReportMenu::IAmBlockedButton);
    type.Field("viewJIRAButton", &SkippableCrashReportMenu::viewJIRAButton);
    type.Field("continueButton", &SkippableCrashReportMenu::continueButton);
    type.Method("OnViewIssue", &SkippableCrashReportMenu::OnViewIssue);
    type.Method("OnBlocked", &SkippableCrashReportMenu::OnBlocked);
    type.Method("OnContinue", &SkippableCrashReportMenu::OnContinue);
}

void SkippableCrashReportMenu::Show(const CrashReportContextData& contextData)
{
    context = contextData;
    GetObject().SetActive(true);
    callStackLabel->SetText(context->callStack);
    crashInfoLabel->SetText(context->crashInfo);
    clientVersion->SetText("Client: " + CrashSettings().GetClientVersion());
    assetBundleVersion->SetText("Bundles: " + CrashSettings().GetAssetBundleVersion());
    serverVersion->SetText("Server: " + CrashSettings().GetServerVersion());
    engineVersion->SetText("Engine: " + Platform::VersionName());
    userIdText->SetText("Unknown");
    for (const auto& button : {IAmBlockedButton, viewJIRAButton, continueButton})
        button->SetActive(false);
    actionText->GetObject().SetActive(true);
    actionText->SetText(context->isSkippable ? CrashSettings().SkippableCrashMessage : CrashSettings().CrashMessage);
    CrashSettings().DirectJIRA.urlBase.empty() ? OnNoMatch() : Search();
}

std::string SkippableCrashReportMenu::Summary() const
{
    return CrashSettings().FilterSummary(context->crashInfo);
}

void SkippableCrashReportMenu::Search()
{
    ShowProgress("Searching for exisitng JIRA issue");
    JIRA::JiraSearch search = JIRA::JiraSearch::Build(Kind(), Summary(), context->callStack);
    search.SetOnFinished({this, [this](const JIRA::JiraSearchResult& result) {
                              result.total > 0 && !result.issues.empty() ? ShowIssue(result.issues.front().key)
                                                                         : OnNoMatch();
                          }});
    // A failed search finds nothing.
    search.SetOnError({this, [this](const std::string&, const std::string&) { OnNoMatch(); }});
    StartRoutine(search.StartRequest());
}

void SkippableCrashReportMenu::OnNoMatch()
{
    if (!CrashSettings().ShouldSkipJIRABugAutogeneration())
        return CreateIssue();
    JIRAStatusText->GetObject().SetActive(false);
    IAmBlockedButton->SetActive(true);
    TryOfferContinue();
}

void SkippableCrashReportMenu::CreateIssue()
{
    ShowProgress("Adding new JIRA issue");
    const auto onError = [this](const std::string& error, const std::string&) {
        Log::Warning("The issue tracker refused a new issue: " + error);
        JIRAStatusText->SetText("Failed to create new issue. Details in logs.");
        TryOfferContinue();
    };
    JIRA::JiraCreateIssue create = JIRA::JiraCreateIssue::Build(Kind(), Summary(), context->callStack);
    create.SetOnFinished({this, [this](const JIRA::JiraCreateIssueResult& result) { ShowIssue(result.key); }});
    create.SetOnError({this, onError});
    StartRoutine(create.StartRequest());
}

void SkippableCrashReportMenu::ShowProgress(const std::string& activity)
{
    const auto update = [this, activity] {
        JIRAStatusText->SetText(activity + progressDots[dotCount++ % progressDots.size()]);
    };
    CancelInvoke();
    dotCount = 0;
    JIRAStatusText->GetObject().SetActive(true);
    update();
    InvokeRepeating("UpdateProgress", progressInterval, progressInterval, update);
}

void SkippableCrashReportMenu::ShowIssue(const std::string& key)
{
    issueKey = key;
    viewJIRAText->SetText("View " + key + " in JIRA");
    viewJIRAButton->SetActive(true);
    JIRAStatusText->GetObject().SetActive(false);
    TryOfferContinue();
}

void SkippableCrashReportMenu::TryOfferContinue()
{
    CancelInvoke();
    actionText->GetObject().SetActive(!context->isSkippable);
    continueButton->SetActive(context->isSkippable);
}

void SkippableCrashReportMenu::OnViewIssue()
{
    Platform::OpenUrl(CrashSettings().JIRABugURL + Http::Escape(issueKey));
}

void SkippableCrashReportMenu::OnBlocked()
{
    const SlackPayloadData& chat = CrashSettings().SlackPayload;
    StartRoutine(SlackUtils::SendSlack({context->crashInfo, context->callStack}, context->isSkippable,
                                       chat.SlackChannelName, chat.SlackChannelID));
    IAmBlockedButton->SetActive(false);
}

} // namespace glimmets
