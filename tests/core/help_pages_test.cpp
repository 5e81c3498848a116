// SPDX-License-Identifier: GPL-3.0-or-later
// help_pages_test.cpp - the shipped help pages: the topics the program opens exist, tags balance,
// every link and anchor resolves, and nothing is loaded from outside the help folder.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Links in the pages are resolved straight against this folder, so the pages and everything they
// refer to are expected to sit in it, not relative to some other base.
const fs::path kHelpDir = fs::path(CW_DATA_DIR) / "help";

// The main page and the topic files the dialogs open by name.
const std::vector<std::string> kPages = {"index.htm", "AlarmPropertiesDialogBox.htm", "ListDialogBox.htm",
                                         "OptionsDialogBox.htm", "WeeksCounterDialogBox.htm"};

// What one ParsePage run collects. After a mismatched closing tag the parse stops, so ids and
// links then hold just what came before it; problems are in the order found and the test prints
// the first.
struct Page
{
    std::set<std::string> ids;
    std::vector<std::string> links; // href and src values
    std::vector<std::string> problems;
};

// A file that cannot be opened gives an empty string, not an error. The first test therefore
// asserts that the file exists, and the second fails on an empty page because it holds no link.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Lower(std::string s)
{
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 0x7F are where char is signed.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The name must stand at the start of the attribute text or after white space, so "id" does not
// match inside "data-id". Group 1 is the value, and it has to be in double quotes.
std::regex AttributePattern(const std::string& name)
{
    return std::regex("(?:^|\\s)" + name + "\\s*=\\s*\"([^\"]*)\"", std::regex::icase);
}

// A missing attribute and an empty one both come back as an empty string; ParsePage skips either.
std::string AttributeValue(const std::string& attributes, const std::regex& pattern)
{
    std::smatch m;
    return std::regex_search(attributes, m, pattern) ? m[1].str() : std::string();
}

// Walks the tags in order and keeps a stack of open elements. For "<p><b></p>" the stack is p, b
// when "</p>" arrives; the top is b, so the problem reads "</p> closes <b>". The text is taken by
// value because comments are cut out of it first, and it must not change during the loop, since
// the regex iterators point into it.
Page ParsePage(std::string html)
{
    static const std::set<std::string> kVoid = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                                "input", "link", "meta", "param", "source", "track", "wbr"};
    // Comments go first so that tags inside them do not count. The class [\s\S] is used because a
    // dot does not match line breaks here, and the lazy star stops at the nearest end mark.
    html = std::regex_replace(html, std::regex("<!--[\\s\\S]*?-->"), "");
    Page page;
    std::vector<std::string> open;
    // A slash or a letter must follow the bracket, so a "<!DOCTYPE html>" line is passed over.
    const std::regex tag("<(/?)([A-Za-z][A-Za-z0-9]*)([^>]*)>");
    const std::regex idAttribute = AttributePattern("id");
    const std::vector<std::regex> linkAttributes = {AttributePattern("href"), AttributePattern("src")};
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
        const bool closing = !(*it)[1].str().empty();
        const std::string name = Lower((*it)[2].str());
        const std::string attributes = (*it)[3].str();
        if (closing) {
            // The parse ends here because after one mismatch the stack no longer fits the text and
            // later tags would yield follow-on errors.
            if (open.empty() || open.back() != name) {
                page.problems.push_back("</" + name + "> closes <" + (open.empty() ? "" : open.back()) + ">");
                return page;
            }
            open.pop_back();
            continue;
        }
        if (name == "script" || name == "iframe" || name == "object") {
            page.problems.push_back("<" + name + "> in a help page");
        }
        if (const std::string id = AttributeValue(attributes, idAttribute); !id.empty()) {
            if (!page.ids.insert(id).second)
                page.problems.push_back("id \"" + id + "\" twice");
        }
        for (const std::regex& attribute : linkAttributes) {
            if (const std::string v = AttributeValue(attributes, attribute); !v.empty()) {
                page.links.push_back(v);
            }
        }
        // For "<br/>" the attribute text is "/", so the tag is not pushed; a plain "<br>" is kept
        // off the stack by kVoid.
        const bool selfClosing = !attributes.empty() && attributes.back() == '/';
        if (!selfClosing && !kVoid.count(name))
            open.push_back(name);
    }
    if (!open.empty())
        page.problems.push_back("<" + open.back() + "> never closed");
    return page;
}

TEST(HelpPages, AreWellFormedAndSelfContained)
{
    // All pages are parsed before a link is checked, since a page may link to an anchor in one
    // that comes later in the list.
    std::map<std::string, Page> pages;
    for (const std::string& name : kPages) {
        const fs::path path = kHelpDir / name;
        ASSERT_TRUE(fs::exists(path)) << "the program opens " << name;
        pages[name] = ParsePage(ReadFile(path));
        EXPECT_TRUE(pages[name].problems.empty())
            << name << ": " << (pages[name].problems.empty() ? "" : pages[name].problems.front());
    }

    const std::regex kScheme("^[A-Za-z][A-Za-z0-9+.-]*:");
    for (const auto& [name, page] : pages) {
        EXPECT_TRUE(page.ids.count("top")) << name << " has no top anchor";
        for (const std::string& link : page.links) {
            SCOPED_TRACE(name + " -> " + link);
            EXPECT_FALSE(std::regex_search(link, kScheme))
                << "help pages must not reach outside the help folder";
            EXPECT_EQ(link.find(".."), std::string::npos);
            // "#top" stays on the current page, "ListDialogBox.htm#top" splits into file and
            // anchor, and without a hash substr(0, npos) yields the whole link.
            const auto hash = link.find('#');
            const std::string file = hash == 0 ? name : link.substr(0, hash);
            ASSERT_TRUE(fs::exists(kHelpDir / file));
            if (hash == std::string::npos || hash + 1 == link.size())
                continue;
            const std::string anchor = link.substr(hash + 1);
            // Parsed pages have an id set to look the anchor up in; for other targets the check
            // ends with the file's existence.
            const auto target = pages.find(file);
            if (target != pages.end()) {
                EXPECT_TRUE(target->second.ids.count(anchor)) << "no anchor " << anchor;
            }
        }
    }
}

TEST(HelpPages, EveryPageLinksBackToTheMainPage)
{
    for (const std::string& name : kPages) {
        const Page page = ParsePage(ReadFile(kHelpDir / name));
        // rfind with position 0 is a prefix test, so "index.htm#top" counts as well. The main page
        // is held to the same rule and must link to itself.
        bool linksMain = false;
        for (const std::string& link : page.links)
            linksMain |= link.rfind("index.htm", 0) == 0;
        EXPECT_TRUE(linksMain) << name;
    }
}

} // namespace
