#pragma once

#include <QUrl>

#include <functional>

// Every address the editor hands to the system's browser or mail program
// goes through here, so tests can see it without a browser opening.
class CUrlSeam
{
public:
    // Whether the address was handed on.
    using Handler = std::function<bool(const QUrl &url)>;

    // When the address is not handed on, a box names it.
    static bool open(const QUrl &url);
    // Replaces the system's handling (tests); an empty handler restores it.
    static void setHandler(const Handler &handler);
};
