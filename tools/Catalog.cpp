// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/Catalog.h"

#include <QFile>
#include <QXmlStreamReader>
#include <stdexcept>

namespace assets {

namespace {

// One <message>: its source and, where it is finished, its translation.
struct Message {
    QString source, translation;
    bool finished = false;
};

// Expects the reader on the message's start tag and leaves it on the matching end tag: each branch
// consumes its child whole, which the loop in Read relies on to reach the next sibling.
Message ReadMessage(QXmlStreamReader& xml) {
    Message m;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            m.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Unfinished, obsolete and vanished entries carry a type; a
            // finished one has none.
            m.finished = !xml.attributes().hasAttribute("type");
            // A plural message nests its forms in child elements. Without this flag the reader
            // would raise an error on them, and Read would reject the whole catalog.
            m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            xml.skipCurrentElement();
        }
    }
    // An empty translation counts as unfinished, so Text falls back to the source instead of
    // returning a blank.
    m.finished = m.finished && !m.translation.isEmpty();
    return m;
}

} // namespace

Catalog Catalog::Read(const std::string& path) {
    Catalog catalog;
    QFile file(QString::fromStdString(path));
    if (!file.exists()) return catalog;
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path);
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != u"TS")
        throw std::runtime_error(path + " is no Qt Linguist catalog");
    while (xml.readNextStartElement()) {
        if (xml.name() != u"context") {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                const Message m = ReadMessage(xml);
                // The context's name has to come before its messages, since it is part of the key.
                // If a context repeats a source, the last finished entry wins.
                if (m.finished) catalog.finished_[{context, m.source}] = m.translation;
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // Malformed XML also makes readNextStartElement return false, so the loops above simply end
    // early; without this check a truncated catalog would pass as a complete one.
    if (xml.hasError())
        throw std::runtime_error(path + ":" + std::to_string(xml.lineNumber()) + ": " +
                                 xml.errorString().toStdString());
    return catalog;
}

QString Catalog::Text(const char* context, const char* source) const {
    const auto it = finished_.find({QString::fromUtf8(context), QString::fromUtf8(source)});
    return it == finished_.end() ? QString::fromUtf8(source) : it->second;
}

} // namespace assets
