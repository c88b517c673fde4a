// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The lower layers' texts: without a catalog a text comes back byte for
// byte, and its place markers are filled in one pass with the values as
// bytes, so that a path that is not UTF-8, or one holding "%2", is said as
// it is.
#include "platform/Translate.h"

#include <gtest/gtest.h>

namespace {

TEST(Fill, PutsEachValueInItsMarkerOnceAndAsBytes) {
    struct Case {
        const char* text;
        std::initializer_list<std::string> values;
        const char* filled;
    };
    const Case cases[] = {
        {"Score: %1", {"120"}, "Score: 120"},
        {"%2 before %1", {"x", "y"}, "y before x"},
        {"%1 %2 (%3).", {"a%2", "b", "%1"}, "a%2 b (%1)."}, // values are not read again
        {"100% of %1, 50%", {"v"}, "100% of v, 50%"},
        {"%3 has no value", {"a"}, "%3 has no value"},
        {"%1",
         {"/tmp/\xff\xfe"
          "score1.qvx"},
         "/tmp/\xff\xfe"
         "score1.qvx"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::Fill(c.text, c.values), c.filled) << c.text;
}

TEST(Translate, WithoutACatalogGivesTheEnglishTextByteForByte) {
    for (const char* english :
         {"Score: %1", "Caf\xc3\xa9 \xe2\x80\x94 %1", "Whew.  That was close."})
        EXPECT_EQ(platform::Translate("StatusBand", english), english);
}

} // namespace
