/*
 * Checks which characters the chat filter masks, first with the word list as loaded and then with
 * a small list set by the test. In each case the masked text is as long as the input.
 */
#include "game/data/Database.h"
#include "game/social/chat/LanguageFilterDatabaseItem.h"
#include "support/DataTest.h"

namespace glimmets
{
namespace
{

using LanguageFilterTest = DataTest;

TEST_F(LanguageFilterTest, MasksWholeWordsWithTheirPunctuation)
{
    auto& filter = Database::Instance().GetItem<LanguageFilterDatabaseItem>();
    EXPECT_EQ(filter.Filter("damn it"), "**** it");
    // The French "ok" must stay readable in the English text below, and "Bad" must match in any
    // case.
    filter.RebuildGraphForSelectedLanguage(
        {{SystemLanguage::English, {"Bad", "badger"}}, {SystemLanguage::French, {"ok"}}});
    // The last case counts 1 + 500,000 + 2 masked characters, so the filter has to get through
    // very long runs of punctuation.
    const std::string dots(500'000, '.');
    const std::pair<std::string, std::string> cases[]{{"", ""},
                                                      {"BAD", "***"},
                                                      {"Bad!", "****"},
                                                      {"abad", "abad"},
                                                      {"badg", "badg"},
                                                      {"badger", "******"},
                                                      {"my bad, ok", "my **** ok"},
                                                      {"bad!!x", "****!x"},
                                                      {"bad.bad", "***.***"},
                                                      {"hi. bad", "hi.****"},
                                                      {"b.a.d", "*****"},
                                                      {". bad", "*****"},
                                                      {"é. x bad", "é. x ***"},
                                                      {dots + "x", dots + "x"},
                                                      {"b" + dots + "ad", std::string(500'003, '*')}};
    // Comparing inside EXPECT_TRUE keeps a failure from printing half a million characters.
    for (const auto& [text, masked] : cases)
        EXPECT_TRUE(filter.Filter(text) == masked) << text.substr(0, 20);
}

} // namespace
} // namespace glimmets
