/*
 * Shows a crash on screen and settles what the player may do about it.
 * SkippableCrashReportMenu::Show fills in the labels and hands the crash to the status panel,
 * whose OnEnable asks the tracker for a known issue. The reply goes to TryStopSearching, which
 * shows the first match, files a new issue, or offers the blocked button. These outcomes end in
 * TryOfferContinue, which lets the player go on only when the crash can be skipped. The panel's
 * context must be set before it is enabled, since both the search and the filing read it.
 */
#include "game/devtools/crashes/SkippableCrashReportMenu.h"

#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "game/devtools/crashes/CrashMessages.h"

namespace glimmets
{

namespace
{
constexpr float progressInterval = 0.3f;
// Spaces pad the shorter texts, so the three of a set have the same number of characters.
constexpr std::array<const char*, 3> searchTexts{"Searching for exisitng JIRA issue.  ",
                                                 "Searching for exisitng JIRA issue.. ",
                                                 "Searching for exisitng JIRA issue..."};
constexpr std::array<const char*, 3> createTexts{"Adding new JIRA issue.  ", "Adding new JIRA issue.. ",
                                                 "Adding new JIRA issue..."};
} // namespace

REGISTER_TYPE(SkippableCrashReportMenu, Component);
REGISTER_TYPE(SkippableCrashReportStatusPanel, Component);
REGISTER_TYPE(SkippableCrashReportFeedbackPanel, Component);

void SkippableCrashReportMenu::Describe(Type<SkippableCrashReportMenu>& type)
{
    type.Field("callStackLabel", &SkippableCrashReportMenu::callStackLabel);
    type.Field("crashInfoLabel", &SkippableCrashReportMenu::crashInfoLabel);
    type.Field("clientVersion", &SkippableCrashReportMenu::clientVersion);
    type.Field("assetBundleVersion", &SkippableCrashReportMenu::assetBundleVersion);
    type.Field("serverVersion", &SkippableCrashReportMenu::serverVersion);
    type.Field("engineVersion", &SkippableCrashReportMenu::engineVersion);
    type.Field("userIdText", &SkippableCrashReportMenu::userIdText);
    type.Field("isDebug", &SkippableCrashReportMenu::isDebug);
    type.Field("panel", &SkippableCrashReportMenu::panel);
}

void SkippableCrashReportMenu::Show(const CrashReportContextData& contextData)
{
    const CrashReporterSettings& settings = CrashSettings();
    crashReportContextData = contextData;
    GetObject().SetActive(true);
    callStackLabel->SetText(contextData.callStack);
    crashInfoLabel->SetText(contextData.crashInfo);
    clientVersion->SetText("Client: " + settings.GetClientVersion());
    assetBundleVersion->SetText("Bundles: " + settings.GetAssetBundleVersion());
    serverVersion->SetText("Server: " + settings.GetServerVersion());
    engineVersion->SetText("Engine: " + Platform::VersionName());
    userIdText->SetText("Unknown");
    isDebug->SetActive(false);
    // The links are filled by field order: crashInfo becomes Summary, callStack becomes
    // Description, and crashInfo alone becomes SearchText. Swapping the two strings in
    // JIRAIssueURL would still compile, but exchange the texts.
    panel->Show(contextData, {contextData.crashInfo, contextData.callStack}, {contextData.crashInfo});
}

void SkippableCrashReportStatusPanel::Describe(Type<SkippableCrashReportStatusPanel>& type)
{
    type.Field("IAmBlockedButton", &SkippableCrashReportStatusPanel::IAmBlockedButton);
    type.Field("ViewJIRAButton", &SkippableCrashReportStatusPanel::ViewJIRAButton);
    type.Field("ContinueButton", &SkippableCrashReportStatusPanel::ContinueButton);
    type.Field("SkipText", &SkippableCrashReportStatusPanel::SkipText);
    type.Field("HardCrashText", &SkippableCrashReportStatusPanel::HardCrashText);
    type.Field("ViewJIRAText", &SkippableCrashReportStatusPanel::ViewJIRAText);
    type.Field("JIRAStatusText", &SkippableCrashReportStatusPanel::JIRAStatusText);
    type.Field("canvas", &SkippableCrashReportStatusPanel::canvas);
    // OnEnable and CreateNewIssue repeat these two by the same strings, so a rename has to reach
    // those calls too.
    type.Method("UpdateSearchText", &SkippableCrashReportStatusPanel::UpdateSearchText);
    type.Method("UpdateCreateText", &SkippableCrashReportStatusPanel::UpdateCreateText);
    type.Method("OnViewIssue", &SkippableCrashReportStatusPanel::OnViewIssue);
    type.Method("OnBlocked", &SkippableCrashReportStatusPanel::OnBlocked);
    type.Method("OnContinue", &SkippableCrashReportStatusPanel::OnContinue);
}

void SkippableCrashReportStatusPanel::Show(const CrashReportContextData& contextData, const JIRAIssueURL& issueLink,
                                           const JIRASearchURL& searchLink)
{
    // The search starts as the panel is enabled, and reads what it is given here.
    GetObject().SetActive(false);
    context = contextData;
    issue = issueLink;
    search = searchLink;
    for (const auto& button : {IAmBlockedButton, ViewJIRAButton, ContinueButton})
        button->SetActive(false);
    SetActionText();
    // The object was switched off above, so this is a change of state even for a panel already
    // open, and OnEnable runs again for a second crash.
    GetObject().SetActive(true);
}

void SkippableCrashReportStatusPanel::SetActionText()
{
    SkipText->SetText(CrashSettings().SkippableCrashMessage);
    HardCrashText->SetText(CrashSettings().CrashMessage);
    SkipText->GetObject().SetActive(context->isSkippable);
    HardCrashText->GetObject().SetActive(!context->isSkippable);
}

void SkippableCrashReportStatusPanel::OnEnable()
{
    // Enabled before the first Show, the panel has no crash to look up.
    if (!context)
        return;
    searches.clear();
    // A timer left from an earlier enable would advance dotCount alongside the new one.
    CancelInvoke();
    // Without a tracker to ask there is nothing to find and nowhere to file.
    if (CrashSettings().DirectJIRA.urlBase.empty())
    {
        JIRAStatusText->GetObject().SetActive(false);
        OfferBlocked();
        return TryOfferContinue();
    }
    const auto running = std::make_shared<SkippableCrashReportStatusSearch>(
        JIRA::JiraSearch::Build(Kind(), CrashSettings().FilterSummary(context->crashInfo), context->callStack));
    // The search holds these callbacks, so they must not hold the search: the panel's list does.
    const auto finish = [this, weak = std::weak_ptr(running)](std::optional<JIRA::JiraSearchResult::Issue> match) {
        // Once OnEnable has cleared the list for another crash, the old search is gone and the
        // lock fails, so a late reply cannot be taken for the new crash's answer.
        const auto search = weak.lock();
        if (!search)
            return;
        search->MatchingIssue = std::move(match);
        search->IsFinished = true;
        TryStopSearching();
    };
    running->search.SetOnFinished(
        {this, [finish](const JIRA::JiraSearchResult& result) {
             // The count and the list are separate fields of the reply, so both are checked: a
             // total of 3 with an empty list still means no match, and front() is never called on
             // an empty vector.
             finish(result.total > 0 && !result.issues.empty() ? std::optional(result.issues.front()) : std::nullopt);
         }});
    // A failed search found nothing.
    running->search.SetOnError({this, [finish](const std::string&, const std::string&) { finish(std::nullopt); }});
    searches.push_back(running);
    StartRoutine(running->search.StartRequest());
    JIRAStatusText->GetObject().SetActive(true);
    dotCount = 0;
    UpdateSearchText();
    InvokeRepeating("UpdateSearchText", progressInterval, progressInterval);
}

void SkippableCrashReportStatusPanel::UpdateProgressText(const std::array<const char*, 3>& texts)
{
    // Starting from 0, the calls show texts 0, 1 and 2 and leave dotCount at 3. The fourth call
    // wraps to 0 here, before at() could throw.
    if (dotCount >= 3)
        dotCount = 0;
    JIRAStatusText->SetText(texts.at(size_t(dotCount)));
    ++dotCount;
}

void SkippableCrashReportStatusPanel::UpdateSearchText()
{
    UpdateProgressText(searchTexts);
}

void SkippableCrashReportStatusPanel::UpdateCreateText()
{
    UpdateProgressText(createTexts);
}

void SkippableCrashReportStatusPanel::TryStopSearching()
{
    // Each finished search calls in, and only the one that completes the set gets past this check.
    if (std::ranges::any_of(searches, [](const auto& each) { return !each->IsFinished; }))
        return;
    CancelInvoke("UpdateSearchText");
    JIRAStatusText->GetObject().SetActive(false);
    // The first match in list order wins, whichever reply came first.
    for (const auto& each : searches)
        if (each->MatchingIssue)
        {
            ShowIssue(each->MatchingIssue->key);
            return TryOfferContinue();
        }
    // With automatic filing switched off, the player is offered the blocked button in place of a
    // new issue.
    if (!CrashSettings().ShouldSkipJIRABugAutogeneration())
        return CreateNewIssue();
    OfferBlocked();
    TryOfferContinue();
}

void SkippableCrashReportStatusPanel::CreateNewIssue()
{
    // Built from the same kind, filtered summary and stack as the search that has just found
    // nothing.
    JIRA::JiraCreateIssue create =
        JIRA::JiraCreateIssue::Build(Kind(), CrashSettings().FilterSummary(context->crashInfo), context->callStack);
    create.SetOnError({this, [this](const std::string& error, const std::string&) {
                           Log::Warning("The issue tracker refused a new issue: " + error);
                           // The timer has to stop before the failure text is set, or its next
                           // tick, at most 0.3 seconds away, would write the progress text over
                           // it.
                           CancelInvoke("UpdateCreateText");
                           JIRAStatusText->GetObject().SetActive(true);
                           JIRAStatusText->SetText("Failed to create new issue. Details in logs.");
                           // A crash that can be skipped must not hold the game up for want of an issue.
                           TryOfferContinue();
                       }});
    create.SetOnFinished({this, [this](const JIRA::JiraCreateIssueResult& result) {
                              ShowIssue(result.key);
                              TryOfferContinue();
                              CancelInvoke("UpdateCreateText");
                          }});
    // StartRequest copies the callbacks and the dumped body into the routine, so the local request
    // may go out of scope while the reply is pending.
    StartRoutine(create.StartRequest());
    JIRAStatusText->GetObject().SetActive(true);
    dotCount = 0;
    UpdateCreateText();
    InvokeRepeating("UpdateCreateText", progressInterval, progressInterval);
}

void SkippableCrashReportStatusPanel::ShowIssue(const std::string& key)
{
    issueKey = key;
    ViewJIRAText->SetText("View " + key + " in JIRA");
    ViewJIRAButton->SetActive(true);
    JIRAStatusText->GetObject().SetActive(false);
}

void SkippableCrashReportStatusPanel::OfferBlocked()
{
    IAmBlockedButton->SetActive(true);
}

void SkippableCrashReportStatusPanel::TryOfferContinue()
{
    // For a crash that cannot be skipped this is the final state: the hard crash message stays up
    // and Continue never appears. Otherwise the button takes the place of both messages.
    SetActionText();
    if (!context->isSkippable)
        return;
    SkipText->GetObject().SetActive(false);
    HardCrashText->GetObject().SetActive(false);
    ContinueButton->SetActive(true);
}

void SkippableCrashReportStatusPanel::OnViewIssue()
{
    Platform::OpenUrl(CrashSettings().JIRABugURL + Http::Escape(issueKey));
}

void SkippableCrashReportStatusPanel::OnBlocked()
{
    const SlackPayloadData& chat = CrashSettings().SlackPayload;
    // This button is offered only when no issue was found or filed, so the message carries the
    // link for filling in a new one, not an issue key. Hiding the button afterwards keeps a second
    // press from sending it twice.
    StartRoutine(SlackUtils::SendSlack(issue, context->isSkippable, chat.SlackChannelName, chat.SlackChannelID));
    IAmBlockedButton->SetActive(false);
}

void SkippableCrashReportStatusPanel::OnContinue()
{
    canvas->SetActive(false);
}

} // namespace glimmets
