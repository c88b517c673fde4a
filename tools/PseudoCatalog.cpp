// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "tools/PseudoCatalog.h"

#include "tools/PseudoLanguage.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace assets {

namespace {

// English has two plural forms (one, other): lrelease expects as many.
constexpr int PluralForms = 2;

struct Message {
    QString source, comment;
    bool numerus = false;
};

void WriteMessage(QXmlStreamWriter& out, const Message& m) {
    out.writeStartElement("message");
    if (m.numerus) out.writeAttribute("numerus", "yes");
    out.writeTextElement("source", m.source);
    // Qt looks a text up by its context, source and comment together, so two entries with the same
    // source stay apart only if the comment is carried over.
    if (!m.comment.isEmpty()) out.writeTextElement("comment", m.comment);
    const QString pseudo = PseudoText(m.source);
    if (m.numerus) {
        out.writeStartElement("translation");
        for (int i = 0; i < PluralForms; ++i) out.writeTextElement("numerusform", pseudo);
        out.writeEndElement();
    } else {
        out.writeTextElement("translation", pseudo);
    }
    out.writeEndElement();
}

// One <message>: its source, disambiguation and whether it has plurals.
Message ReadMessage(QXmlStreamReader& in) {
    Message m;
    // The attributes belong to the reader's current element, so they are read before the loop
    // moves on to the children.
    m.numerus = in.attributes().value("numerus") == QLatin1String("yes");
    // Each branch consumes its child to the end tag, so the loop stops at this message's own end
    // and the caller can go on with the next one.
    while (in.readNextStartElement()) {
        if (in.name() == QLatin1String("source"))
            m.source = in.readElementText();
        else if (in.name() == QLatin1String("comment"))
            m.comment = in.readElementText();
        else
            in.skipCurrentElement();
    }
    return m;
}

} // namespace

// Reads and writes in step, one context at a time, so only a single message is held at once.
// Elements other than names and messages, such as source locations, are left out of the result.
QByteArray PseudoCatalog(const QByteArray& source) {
    QXmlStreamReader in(source);
    QByteArray text;
    QXmlStreamWriter out(&text);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeDTD("<!DOCTYPE TS>");
    if (!in.readNextStartElement() || in.name() != QLatin1String("TS")) return {};
    out.writeStartElement("TS");
    out.writeAttribute("version", "2.1");
    out.writeAttribute("language", PseudoLanguageName);
    out.writeAttribute("sourcelanguage", "en");
    int messages = 0;
    while (in.readNextStartElement()) {
        if (in.name() != QLatin1String("context")) {
            in.skipCurrentElement();
            continue;
        }
        out.writeStartElement("context");
        while (in.readNextStartElement()) {
            if (in.name() == QLatin1String("name")) {
                out.writeTextElement("name", in.readElementText());
            } else if (in.name() == QLatin1String("message")) {
                WriteMessage(out, ReadMessage(in));
                ++messages;
            } else {
                in.skipCurrentElement();
            }
        }
        out.writeEndElement();
    }
    out.writeEndElement();
    out.writeEndDocument();
    // The loops end in the same way on broken XML as on a proper end tag, so only this check keeps
    // a cut-off catalog from being returned half done.
    if (in.hasError() || messages == 0) return {};
    return text;
}

} // namespace assets
