// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "platform/Translate.h"

#include <QCoreApplication>
#include <vector>

namespace platform {

// The result is UTF-8, since that is what toStdString gives.
std::string Translate(const char* context, const char* english, const char* disambiguation) {
    return QCoreApplication::translate(context, english, disambiguation).toStdString();
}

std::string Fill(const std::string& text, std::initializer_list<std::string> values) {
    const std::vector<std::string> list(values);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A % at the very end, or before 0 or a letter, is plain text. A marker without a value
        // stays too: "%1 of %2" with the one value "3" gives "3 of %2".
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(text[i + 1] - '1');
            if (n < list.size()) {
                out += list[n];
                // With the loop's own step this passes both characters of the marker.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace platform
