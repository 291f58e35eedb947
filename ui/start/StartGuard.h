#pragma once

#include <QString>

// Watches the application object's construction, where the toolkit connects to the window system. Where
// it can reach none, the toolkit would print its own English lines and abort; while a guard lives, the
// program ends instead with `line` alone on standard error and exit status 1. What the toolkit prints
// meanwhile is held back (on Unix) and printed when the guard ends, so that a failed start prints that
// one line only and a good one loses nothing.
class StartGuard {
public:
    explicit StartGuard(const QString& line);
    ~StartGuard();
    StartGuard(const StartGuard&) = delete;
    StartGuard& operator=(const StartGuard&) = delete;
};
