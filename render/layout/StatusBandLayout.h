// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Where the status band puts the time gauge, in back-buffer pixels. The
// drawing and the asset generator's contact sheet both read it from here.
#pragma once

#include <cstdint>

constexpr int32_t GaugeLeft = 20, GaugeRight = 492, GaugeTop = 521, GaugeBottom = 531;
