/*
 * Runs a table of paths through three sets of rules and compares each verdict, then checks the
 * wording of the reasons. The same path can be fine under one set and refused under another, so
 * each row carries three expected answers.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/RelativePath.h"

namespace {

using engine::RelativePathRules;

struct Case {
    std::string path;
    bool strict;      // the default rules
    bool dataFolder;  // "." and empty parts, backslash separators
    bool segment;     // one URL segment
};

TEST(RelativePathTest, EachRuleSetRefusesWhatLeavesItsRoot) {
    // The empty path passes only as a segment, and "a/b.txt" passes everywhere but there. A
    // backslash counts as a separator under dot_parts, so "a\b" passes while "a\..\b" climbs and
    // is refused.
    const Case cases[] = {
        {"a/b.txt", true, true, false},
        {"save.json", true, true, true},
        {"", false, false, true},
        {"./save.json", false, true, false},
        {"a//b", false, true, false},
        {"a/", false, true, false},
        {".", false, true, false},
        {"..", false, false, false},
        {"a/../../b", false, false, false},
        {"a\\..\\b", false, false, false},
        {"a\\b", false, true, false},
        {"/etc/hostname", false, false, false},
        {"\\share", false, false, false},
        {"C:/x", false, false, false},
        {"a..b", true, true, false},
        {"my farm", true, true, true},
        {std::string("a\0b", 3), false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::is_safe_relative_path(c.path), c.strict) << '"' << c.path << '"';
        EXPECT_EQ(engine::is_safe_relative_path(c.path, {.dot_parts = true}), c.dataFolder) << '"' << c.path << '"';
        EXPECT_EQ(engine::is_safe_relative_path(c.path, {.one_segment = true}), c.segment) << '"' << c.path << '"';
    }
}

TEST(RelativePathTest, TheFaultSaysWhy) {
    // A path without a fault gives nullopt; value_or turns that into an empty text, which then
    // fails the comparison.
    EXPECT_EQ(engine::relative_path_fault("a/../b").value_or(""), "it leaves its folder");
    EXPECT_EQ(engine::relative_path_fault("/a").value_or(""), "it is absolute");
    EXPECT_EQ(engine::relative_path_fault("").value_or(""), "it is empty");
    EXPECT_FALSE(engine::relative_path_fault("a/b"));
}

}  // namespace
