/*
 * Finds, files and changes crash issues in Jira along two routes. The request builders put
 * together a JSON body, which JiraRequest::Send posts with the account from the DirectJIRA
 * settings. The URL builders instead encode their data in a link, which is handed to the platform
 * to open. Search and creation depend on each other, as the query looks for words that creation
 * writes into titles and descriptions. A database table names the assignee for a tag at the start
 * of a log summary.
 */
#include "game/devtools/crashes/IssueTracker.h"

#include "engine/core/Strings.h"
#include "engine/io/Digest.h"
#include "engine/net/Http.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Platform.h"
#include "game/data/Database.h"
#include "game/devtools/crashes/CrashReporterSettings.h"

namespace glimmets
{

namespace
{
constexpr int longestSummary = 255;

// Puts one space in place of each listed character, so the length stays the same and the words on
// either side stay apart: with the dot listed, a.b becomes a b.
std::string BlankOut(std::string text, std::string_view characters)
{
    std::ranges::replace_if(text, [&](char c) { return characters.find(c) != characters.npos; }, ' ');
    return text;
}

std::string Machine()
{
    return DeviceInfo::Model() + " / " + DeviceInfo::OperatingSystem();
}

Json Member(const char* key, Json value)
{
    return Json::Object{{key, std::move(value)}};
}

Json ListOf(const std::vector<std::string>& texts)
{
    return Json::Array(texts.begin(), texts.end());
}

// Keeps the header even when the text is empty, so a search for the word Stack also finds issues
// filed without one. The text x under [Stack] gives the header, a line with x and an empty line.
std::string Section(const char* header, const std::string& text)
{
    return header + (text.empty() ? "" : text + "\n") + "\n";
}

/// Whole lines are dropped first, then characters.
std::string EscapeWithin(std::string text, size_t limit)
{
    // The limit is compared with the escaped length, since that is what ends up in the link.
    std::string escaped = Http::Escape(text);
    // Each pass shortens the text, so the loop ends, at the latest with the marker alone. Two
    // lines of 20 letters escape to 43 characters; at a limit of 40 the second line goes, and the
    // first with its escaped marker comes to 32.
    while (escaped.size() >= limit && !text.empty())
    {
        const size_t lineBreak = text.rfind('\n');
        // With no line break left, at least one character goes. A much longer line is cut to the
        // limit at once, as escaping never makes a text shorter.
        text.resize(lineBreak != text.npos ? lineBreak : std::min(text.size() - 1, limit));
        escaped = Http::Escape(text + "\n[...]");
    }
    return escaped;
}
} // namespace

void JIRA::JiraSearchResult::Issue::Fields::Describe(Type<Fields>& type)
{
    type.Field("description", &Fields::description);
}

void JIRA::JiraSearchResult::Issue::Describe(Type<Issue>& type)
{
    type.Field("id", &Issue::id);
    type.Field("key", &Issue::key);
    type.Field("fields", &Issue::fields);
}

void JIRA::JiraSearchResult::Describe(Type<JiraSearchResult>& type)
{
    type.Field("startAt", &JiraSearchResult::startAt);
    type.Field("maxResults", &JiraSearchResult::maxResults);
    type.Field("total", &JiraSearchResult::total);
    type.Field("issues", &JiraSearchResult::issues);
}

void JIRA::JiraCreateIssueResult::Describe(Type<JiraCreateIssueResult>& type)
{
    type.Field("key", &JiraCreateIssueResult::key);
}

Routine JIRA::JiraRequest::Send(std::string path, std::string body, Delegate<void(const std::string&)> onReply,
                                OnError onError)
{
    // Puts the request off to the next frame, so neither callback can run inside the call to Send.
    co_await NextFrame();
    const DirectJIRACommandData tracker = CrashSettings().DirectJIRA;
    const auto call = Http::Send(
        {.url = tracker.urlBase + path,
         .method = "POST",
         .headers = {{"Content-Type", "application/json"},
                     {"Authorization", "Basic " + Digest::ToBase64(tracker.username + ":" + tracker.password)}},
         .body = std::move(body)});
    co_await Until([call] { return call->IsDone(); });
    const HttpResponse& reply = call->Response();
    // A missing reply is checked first, as there is no status to name then. A status of 400 or
    // more goes to onError together with the body, and every lower one counts as success.
    if (reply.error || reply.status >= 400)
        co_return onError(reply.error ? "No reply" : fmt::format("HTTP {}", reply.status), reply.body);
    onReply(reply.body);
}

// The result is placed between quotes in a query, where a quote of its own would end the text
// early. Hero_12.5 becomes Hero 12 5.
std::string JIRA::JiraSearch::Sanitize(std::string text)
{
    return Strings::Trim(BlankOut(std::move(text), "!./\\':()`-_[]\""));
}

JIRA::JiraSearch JIRA::JiraSearch::Build(LogLevel kind, const std::string& summary, const std::string& stack,
                                         const std::optional<std::string>& /*steps*/)
{
    const DirectJIRACommandData& tracker = CrashSettings().DirectJIRA;
    const bool isCrash = kind >= LogLevel::Error;
    std::vector<std::string> clauses{"project = '" + tracker.projectByName + "'",
                                     isCrash ? "issuetype = '" + tracker.issueTypeByName + "'" : "issuetype = Feedback",
                                     isCrash ? "summary ~ 'Crash'" : "summary ~ 'Feedback'"};
    // The clause brings the opening quote and this lambda adds the closing one. An empty text adds
    // no clause, so a log without a stack is searched for by its summary alone.
    const auto mention = [&](const char* clause, const std::string& text) {
        if (!text.empty())
            clauses.push_back(clause + Sanitize(text) + "'");
    };
    mention("summary ~ '", summary);
    // Message and Stack are section headers that JiraCreateIssue writes, just as Crash and
    // Feedback above are its title prefixes. Change them in both places together, or issues
    // already filed are no longer found.
    clauses.emplace_back("description ~ \"Message\"");
    mention("description ~ '", summary);
    clauses.emplace_back("description ~ \"Stack\"");
    mention("description ~ '", stack);
    JiraSearch search;
    // The clauses are joined with AND, so an issue has to meet all of them, and at most one match
    // is asked for.
    search.body = Json::Object{{"jql", Strings::Join(" AND ", clauses)},
                               {"startAt", 0},
                               {"maxResults", 1},
                               {"fields", ListOf({"id", "key", "description"})}};
    return search;
}

JIRA::JiraCreateIssue JIRA::JiraCreateIssue::Build(LogLevel kind, const std::string& summary, const std::string& stack,
                                                   const std::optional<std::string>& steps)
{
    const CrashReporterSettings& settings = CrashSettings();
    const bool isCrash = kind >= LogLevel::Error;
    // The prefix is added before the cut and so counts towards the limit.
    const std::string title = Strings::Utf16Truncate((isCrash ? "[Crash]" : "[Feedback]") + summary, longestSummary);
    // Line breaks in the title become spaces one for one, so it does not grow again after the cut.
    // Missing steps leave the [Repro] header with nothing under it.
    const Json fields =
        Json::Object{{"project", Member("id", std::to_string(settings.DirectJIRA.projectID))},
                     {"summary", BlankOut(title, "\n")},
                     {"priority", Member("name", "1-High")},
                     {"description", Section("[Message]\n", summary) + Section("[Stack]\n", stack) +
                                         Section("[Repro]\n", steps.value_or(""))},
                     {"issuetype", Member("name", isCrash ? settings.DirectJIRA.issueTypeByName : "Feedback")},
                     {"assignee", Json()},
                     {"labels", ListOf(settings.GetLabels())},
                     {"customfield_10055", fmt::format(" c{} a{} s{}", settings.GetClientVersion(),
                                                       settings.GetAssetBundleVersion(), settings.GetServerVersion())},
                     {"customfield_10059", Json::Array{Member("value", "Prod")}},
                     {"customfield_10070", Json::Array{Member("value", "Google")}},
                     {"customfield_10022", Json()},
                     {"customfield_10054", Machine()},
                     {"customfield_10056", Member("value", "Crash")}};
    JiraCreateIssue create;
    create.body = Member("fields", fields);
    return create;
}

JIRA::JiraUpdateDescription::JiraUpdateDescription(std::string issueKey, const std::string& description)
    : issueKey(std::move(issueKey))
{
    body = Member("update", Member("fields", Member("description", description)));
}

std::string JIRA::JiraUpdateDescription::GetRequestString() const
{
    // The key is escaped so that a character such as a slash in it cannot change the path.
    return "issue/" + Http::Escape(issueKey) + "/editmeta";
}

JIRA::JiraUpdateIssueAssignee JIRA::JiraUpdateIssueAssignee::Build(std::string issueID, const std::string& assignee)
{
    JiraUpdateIssueAssignee update;
    update.issueID = std::move(issueID);
    update.body = Member("set", Member("assignee", Member("name", assignee)));
    return update;
}

std::string JIRA::JiraUpdateIssueAssignee::GetRequestString() const
{
    return "issue/" + Http::Escape(issueID);
}

std::string JIRAIssueURL::Build() const
{
    const CrashReporterSettings& settings = CrashSettings();
    // The configured address must end in such a way that pid= can follow directly. The length
    // limit applies to the escaped description alone; the summary goes in at full length.
    return fmt::format("{}pid={}&issuetype={}&summary={}&customfield_11507=11381&customfield_10056=10217"
                       "&customfield_12100=11842&customfield_11509={}&customfield_11506=11379&description={}",
                       settings.ConvenienceJIRA.CreateIssueURL, settings.DirectJIRA.projectID,
                       settings.ConvenienceJIRA.IssueTypeByID, Http::Escape(Summary), Http::Escape(Machine()),
                       EscapeWithin(Description, size_t(settings.SlackPayload.ExceedingCharacterCount)));
}

void JIRAIssueURL::Send() const
{
    Platform::OpenUrl(Build());
}

std::string JIRASearchURL::Build() const
{
    std::vector<std::string> pieces = Strings::Split(SearchText, ' ');
    // The cut comes before the pieces are cleaned, so a piece that turns out blank still uses up
    // one of the allowed terms.
    pieces.resize(std::min(pieces.size(), MaxSearchTermCount));
    std::vector<std::string> terms;
    for (const std::string& piece : pieces)
    {
        // A piece such as Hero.Attack: ends up as the quoted phrase "Hero Attack", which is one
        // term and not two.
        std::string term = BlankOut(piece, "!./:\\");
        // These are removed inside words too, so StringTable becomes Table. The double quote must
        // go because the term is itself put in double quotes.
        for (const char* noise : {"String", "Boolean", "\""})
            term = Strings::Replace(term, noise, "");
        if (!Strings::IsBlank(term))
            terms.push_back("description%20~%20%22" + Http::Escape(Strings::Trim(term)) + "%22");
    }
    const CrashReporterSettings& settings = CrashSettings();
    // The fixed parts are percent-encoded already, so only the inserted names are escaped;
    // escaping the whole would encode the percent signs again. The terms are joined with OR, so
    // one of them in a description is enough.
    return fmt::format("{}project%20%3D%20{}%20AND%20issuetype%20%3D%20{}%20AND%20%20(%20{}%20)%20",
                       settings.ConvenienceJIRA.SearchForIssueURL,
                       Http::Escape("'" + settings.DirectJIRA.projectByName + "'"),
                       Http::Escape(settings.ConvenienceJIRA.IssueTypeByName), Strings::Join("%20OR%20", terms));
}

void JIRASearchURL::Send() const
{
    Platform::OpenUrl(Build());
}

REGISTER_DATABASE_ITEM(TagToJIRAAssigneeDatabaseItem, "Data/Database/Json/TagToJIRAAssignee.json");

void TagAssignees::Pair::Describe(Type<Pair>& type)
{
    type.Field("tag", &Pair::tag);
    type.Field("assignee", &Pair::assignee);
}

void TagAssignees::Describe(Type<TagAssignees>& type)
{
    type.Field("pairs", &TagAssignees::pairs);
}

TagToJIRAAssigneeDatabaseItem::TagToJIRAAssigneeDatabaseItem() : JsonDatabaseItem(typeid(TagToJIRAAssigneeDatabaseItem))
{
    // A tag listed twice is refused even if both entries name the same assignee, as emplace fails
    // on the second one.
    for (const auto& [tag, assignee] : Dto().pairs)
        if (!assigneeByTag.emplace(tag, assignee).second)
            throw InvalidOperationError("The crash tag " + tag + " has two assignees");
}

std::optional<std::string> TagToJIRAAssigneeDatabaseItem::FindAssignee(std::string_view logSummary) const
{
    constexpr std::string_view prefix = "Exception:";
    // Trimming comes after the prefix is cut, so "Exception: Shop: no price" becomes "Shop: no
    // price" without a leading space.
    const std::string summary = Strings::Trim(logSummary.substr(logSummary.starts_with(prefix) ? prefix.size() : 0));
    // A space or colon must follow the tag, so Shop matches "Shop: no price" but not "Shopping
    // failed". If several tags match, the first one met in the loop wins.
    for (const auto& [tag, assignee] : assigneeByTag)
        if (summary.starts_with(tag + " ") || summary.starts_with(tag + ":"))
            return assignee;
    return std::nullopt;
}

} // namespace glimmets
