// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// The end of a board: the shake and the flight of the gems (their handlers
// are in GemMotion.h), and the path a gem flies.
#pragma once

// Horizontal and vertical displacement after t frames of a flight launched
// at angle a (radians) with speed v (pixels per frame); gravity 1.5.
float FlightX(float t, float a, float v);
float FlightY(float t, float a, float v);
