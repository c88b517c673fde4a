// SPDX-FileCopyrightText: 2026 The Sparkfall developers
//
// SPDX-License-Identifier: MIT

// Sets an environment variable (or removes it, for a null value) while it
// lives, and puts back what was there before.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>

class EnvironmentOverride {
  public:
    EnvironmentOverride(std::string name, const char* value) : name_(std::move(name)) {
        if (const char* old = getenv(name_.c_str())) old_ = old, had_ = true;
        if (value)
            setenv(name_.c_str(), value, 1);
        else
            unsetenv(name_.c_str());
    }
    ~EnvironmentOverride() {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

  private:
    std::string name_, old_;
    bool had_ = false;
};
