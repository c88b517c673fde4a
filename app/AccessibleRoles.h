// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The roles screen readers announce for the game's own widgets: the board
// is a picture (its name and description read the game), the side windows
// are windows and dialogs. Qt's default for a plain widget is a client area,
// which the desktop's accessibility bus reports as a filler, announced as
// nothing at all.
#pragma once

// Installs the roles, once; every widget asked about afterwards gets them.
void InstallAccessibleRoles();
