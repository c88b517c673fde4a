// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The catalogs as they are shipped: no entry unfinished, vanished or
// obsolete, every text of the code in each (the build's lupdate of the code
// gives the list), and every translation with the place markers (%1, %n)
// and the access key (&G) of its source, so that no number goes missing
// and no menu loses its key.
#include "platform/interfaces/AssetTable.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Key = std::tuple<QString, QString, QString>; // context, source, disambiguation

// An absent type attribute leaves type empty, which CatalogFaults takes as finished. The forms
// stay empty when a message has no translation element, or a plural one has no numerusform, and
// that counts as unfinished.
struct Entry {
    Key key;
    QString type; // "", "unfinished", "vanished", "obsolete"
    bool numerus = false;
    std::vector<QString> forms; // the translation, or each plural form
};

// The entries of a .ts text; false when it is no readable catalog.
bool ReadEntries(const QByteArray& ts, std::vector<Entry>& entries) {
    QXmlStreamReader in(ts);
    if (!in.readNextStartElement() || in.name() != QLatin1String("TS")) return false;
    // readNextStartElement returns false at the end tag of the enclosing element, so each nested
    // loop stops at its own closing tag. This holds only if every branch consumes its element
    // whole, by reading its text or skipping it; otherwise the loops would lose their level.
    while (in.readNextStartElement()) {
        if (in.name() != QLatin1String("context")) {
            in.skipCurrentElement();
            continue;
        }
        // Each key copies the context as read so far, so the name element has to come before the
        // messages.
        QString context;
        while (in.readNextStartElement()) {
            if (in.name() == QLatin1String("name")) {
                context = in.readElementText();
                continue;
            }
            if (in.name() != QLatin1String("message")) {
                in.skipCurrentElement();
                continue;
            }
            Entry e;
            // Read before the loop below moves the reader on to the child elements, whose
            // attributes would replace these.
            e.numerus = in.attributes().value("numerus") == QLatin1String("yes");
            QString source, comment;
            while (in.readNextStartElement()) {
                if (in.name() == QLatin1String("source")) {
                    source = in.readElementText();
                } else if (in.name() == QLatin1String("comment")) {
                    comment = in.readElementText();
                } else if (in.name() == QLatin1String("translation")) {
                    // The type has to be taken before readElementText, which leaves the reader on
                    // the end tag, where there are no attributes.
                    e.type = in.attributes().value("type").toString();
                    if (!e.numerus) {
                        e.forms.push_back(in.readElementText());
                        continue;
                    }
                    while (in.readNextStartElement()) {
                        if (in.name() == QLatin1String("numerusform"))
                            e.forms.push_back(in.readElementText());
                        else
                            in.skipCurrentElement();
                    }
                } else {
                    in.skipCurrentElement();
                }
            }
            // The key is put together only after all children are read, so source and comment may
            // come in either order. A message without a comment gets an empty third part, as the
            // keys in the test below have.
            e.key = {context, source, comment};
            entries.push_back(e);
        }
    }
    // Malformed XML ends the loops just as a closing tag does; only the error state tells the two
    // apart. Entries read before the error stay in the vector.
    return !in.hasError();
}

// The place markers of a text: %1 ... %99 and %n, with or without L.
std::multiset<QString> Markers(const QString& text) {
    // The L stands outside the captured group, so %1 and %L1 both yield "1" and a translation may
    // use either. A lone percent sign, as in "100%", is no marker.
    static const QRegularExpression marker("%L?(\\d{1,2}|n)");
    std::multiset<QString> found;
    // A multiset ignores order but counts repeats: "%2 von %1" matches "%1 of %2", while "%1 von
    // %1" gives {1, 1} against {1, 2} and does not.
    for (auto it = marker.globalMatch(text); it.hasNext();) found.insert(it.next().captured(1));
    return found;
}

// Whether a text has an access key: & before anything but a space or
// another & ("&&" is an ampersand).
bool HasAccessKey(const QString& text) {
    // The bound leaves out the last character, so a trailing & is never a key and text[i + 1]
    // stays in range.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            // Together with the loop's own step this passes both signs of the pair. In "R&&D" the
            // second & would otherwise be taken for the key of D.
            ++i;
            continue;
        }
        if (!text[i + 1].isSpace()) return true;
    }
    return false;
}

std::string Name(const Key& key) {
    const auto& [context, source, comment] = key;
    return (context + " \"" + source + "\"" + (comment.isEmpty() ? "" : " (" + comment + ")"))
        .toStdString();
}

// Every fault of one catalog, one line each. `code`: the entries the code
// holds now; every one must be in the catalog and the catalog hold no other.
std::vector<std::string> CatalogFaults(const QByteArray& ts, const std::set<Key>& code) {
    std::vector<Entry> entries;
    if (!ReadEntries(ts, entries)) return {"not a readable catalog"};
    std::vector<std::string> faults;
    std::set<Key> held;
    for (const Entry& e : entries) {
        const std::string name = Name(e.key);
        // Such an entry is not put into held, so if the code still has its text, the key is
        // reported as missing too.
        if (e.type == "vanished" || e.type == "obsolete") {
            faults.push_back(name + ": " + e.type.toStdString() + " (remove it)");
            continue;
        }
        // Recorded before the check for unfinished ones, so that an unfinished entry is not also
        // called missing.
        held.insert(e.key);
        if (!code.count(e.key)) faults.push_back(name + ": no longer in the code");
        // One empty plural form is enough to make the whole entry unfinished.
        const bool empty =
            e.forms.empty() || std::any_of(e.forms.begin(), e.forms.end(),
                                           [](const QString& f) { return f.isEmpty(); });
        if (e.type == "unfinished" || empty) {
            faults.push_back(name + ": unfinished");
            // Without this, an empty translation of "&Quit" would also be blamed for its lost
            // access key.
            continue;
        }
        const QString& source = std::get<1>(e.key);
        for (const QString& form : e.forms) {
            // Each plural form is held against the source by itself, so a form that leaves out %n
            // is a fault even when its sibling has it.
            if (Markers(form) != Markers(source))
                faults.push_back(name + ": the place markers differ in \"" + form.toStdString() +
                                 "\"");
            // Only the presence of a key is compared, not its letter: "&Beenden" is a fair match
            // for "&Quit".
            if (HasAccessKey(form) != HasAccessKey(source))
                faults.push_back(
                    name +
                    (HasAccessKey(source) ? ": no access key in \"" : ": an access key in \"") +
                    form.toStdString() + "\"");
        }
    }
    for (const Key& key : code)
        if (!held.count(key)) faults.push_back(Name(key) + ": missing (run update_translations)");
    return faults;
}

// A file that can't be opened gives the same empty array as an empty file; the callers assert on
// emptiness.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Entries count whatever their type, since only the keys matter here. EXPECT is used because
// ASSERT can't return from a function with a result.
std::set<Key> KeysOf(const QByteArray& ts) {
    std::vector<Entry> entries;
    EXPECT_TRUE(ReadEntries(ts, entries));
    std::set<Key> keys;
    for (const Entry& e : entries) keys.insert(e.key);
    return keys;
}

std::string Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& f : faults) text += "  " + f + "\n";
    return text;
}

TEST(CatalogCheck, FindsEachKindOfFaultAndPassesAFinishedEntry) {
    const QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context><name>Menu</name>
  <message><source>&amp;Game</source><translation>&amp;Spiel</translation></message>
  <message><source>Score: %1</source><translation>Punkte: %L1</translation></message>
  <message><source>R&amp;&amp;D</source><translation>F&amp;&amp;E</translation></message>
  <message><source>Pause</source><translation type="unfinished"></translation></message>
  <message><source>Old</source><translation type="vanished">Alt</translation></message>
  <message><source>Older</source><translation type="obsolete">Älter</translation></message>
  <message><source>Level: %1</source><translation>Stufe:</translation></message>
  <message><source>%1 of %2</source><translation>%1 von %1</translation></message>
  <message><source>&amp;Quit</source><translation>Beenden</translation></message>
  <message><source>Quit</source><translation>&amp;Beenden</translation></message>
  <message><source>Empty</source><translation></translation></message>
  <message><source>Gone</source><translation>Weg</translation></message>
  <message numerus="yes"><source>%n matches</source>
    <translation><numerusform>%n Zug</numerusform><numerusform>Züge</numerusform></translation>
  </message>
</context>
</TS>)";
    // "New" has no entry above, while "Old", "Older" and "Gone" are left out here, so each of
    // these four yields exactly one fault.
    std::set<Key> code;
    for (const char* source : {"&Game", "Score: %1", "R&&D", "Pause", "Level: %1", "%1 of %2",
                               "&Quit", "Quit", "Empty", "%n matches", "New"})
        code.insert({"Menu", source, ""});
    const std::vector<std::string> faults = CatalogFaults(ts, code);
    const std::string all = Lines(faults);
    for (const char* expected :
         {"Menu \"Pause\": unfinished", "Menu \"Old\": vanished", "Menu \"Older\": obsolete",
          "Menu \"Level: %1\": the place markers differ", "Menu \"%1 of %2\": the place markers",
          "Menu \"&Quit\": no access key", "Menu \"Quit\": an access key",
          "Menu \"Empty\": unfinished", "Menu \"Gone\": no longer in the code",
          "Menu \"%n matches\": the place markers differ in \"Züge\"", "Menu \"New\": missing"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " not in:\n" << all;
    // Of the 13 entries, ten have one fault each, and the missing "New" makes eleven.
    EXPECT_EQ(faults.size(), 11u) << all; // nothing said of the three finished entries
    EXPECT_EQ(CatalogFaults("<notats/>", code), std::vector<std::string>{"not a readable catalog"});
}

TEST(CatalogCheck, EveryShippedCatalogIsFinishedAndHoldsTheCodesTexts) {
    const QByteArray codeTexts = ReadAll(SPARKFALL_CODE_TEXTS);
    // With no texts from the code, every catalog entry would be reported as no longer in it, so
    // the test stops here.
    ASSERT_FALSE(codeTexts.isEmpty())
        << "no texts collected from the code: " << SPARKFALL_CODE_TEXTS;
    const std::set<Key> code = KeysOf(codeTexts);
    ASSERT_GT(code.size(), 100u) << "the collected texts are not the code's";
    for (const char* language : asset_table::PictureLanguages) {
        const QString path = QString(SPARKFALL_CATALOG_SOURCES) + "/sparkfall_" + language + ".ts";
        const QByteArray ts = ReadAll(path);
        // A missing catalog ends the test at once, whereas faults inside one are only noted, so
        // the remaining languages are still checked.
        ASSERT_FALSE(ts.isEmpty()) << "no catalog " << path.toStdString();
        const std::vector<std::string> faults = CatalogFaults(ts, code);
        EXPECT_TRUE(faults.empty())
            << "sparkfall_" << language << ".ts: " << faults.size() << " faults:\n"
            << Lines(faults);
    }
}

} // namespace
