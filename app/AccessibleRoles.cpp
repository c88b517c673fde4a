// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

#include "app/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

struct ClassRole {
    const char* className;
    QAccessible::Role role;
};

// By the class names of their meta-objects. AboutWindow is a QDialog, and
// MainWindow a QMainWindow, which Qt already reports as a dialog and a
// window.
constexpr ClassRole Roles[] = {
    {"PictureBox", QAccessible::Graphic},     {"StartWindow", QAccessible::Window},
    {"OptionsWindow", QAccessible::Dialog},   {"HighScoresWindow", QAccessible::Dialog},
    {"HowToPlayWindow", QAccessible::Dialog}, {"NameEntryWindow", QAccessible::Dialog},
};

QAccessibleInterface* WithGameRole(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    for (const ClassRole& r : Roles)
        if (className == QLatin1String(r.className))
            return new QAccessibleWidget(static_cast<QWidget*>(object), r.role);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(WithGameRole);
        return true;
    }();
    (void)installed;
}
