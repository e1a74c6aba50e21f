/*
 * Checks IsWebLink, which accepts only http and https links with a host in any letter case, and
 * refuses spaces, control characters or a leading blank. It also checks ReadUrlFileLink, which
 * takes the text of the first child of the first element in Texts/Url.xml. A missing or unusable
 * file is reported to the debug sink once per start.
 */
#include <gtest/gtest.h>

#include "app/shell/UrlLink.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"
#include "platform/PathResolver.h"
#include "support/TestSupport.h"

TEST(UrlLink, OnlyHttpAndHttpsLinksAreOpened) {
    struct Case {
        const char* text;
        bool web;
    } cases[] = {
        {"http://example.org/", true},      {"https://example.org/games?id=1", true},
        {"HTTPS://EXAMPLE.ORG", true},      {"https://", false},
        {"file:///etc/passwd", false},      {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},          {"ftp://example.org", false},
        {"https://example.org/a b", false}, {"https://example.org/\n--x", false},
        {"", false},                        {" https://example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWebLink(c.text), c.web) << c.text;
}

TEST(UrlLink, TheLinkIsTheFirstChildOfTheFirstElement) {
    TestSupport::TempDir dir;
    TestSupport::ContentRootScope root(dir.Path());
    Platform::DebugCapture debug;
    std::string link;
    EXPECT_FALSE(ReadUrlFileLink(link));
    EXPECT_EQ(debug.Count("Url.xml"), 1);

    dir.Write("Texts/Url.xml", "<Links><Site>\n  https://example.org/more\n</Site><Other>x</Other></Links>");
    // The path cache is cleared so the file written after the failed read is looked up afresh.
    Platform::ClearPathCache();
    EXPECT_TRUE(ReadUrlFileLink(link));
    // The newline and spaces around the element's text are dropped.
    EXPECT_EQ(link, "https://example.org/more");

    // Named once a start, however often it is read.
    dir.Write("Texts/Url.xml", "<Links/>");
    EXPECT_FALSE(ReadUrlFileLink(link));
    EXPECT_EQ(debug.Count("Url.xml"), 1);
    Platform::ResetContentReports();
    EXPECT_FALSE(ReadUrlFileLink(link));
    EXPECT_EQ(debug.Count("Url.xml"), 2);
}
