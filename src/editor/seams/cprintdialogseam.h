#pragma once

#include <functional>

class QPrinter;

// The print dialog, behind a seam that tests replace: a handler may set the
// printer up (a PDF file, say) and answers whether the user accepted.
class CPrintDialogSeam
{
public:
    using Handler = std::function<bool(QPrinter *printer)>;

    // Runs a modal print dialog without parent on the printer.
    static bool exec(QPrinter *printer);
    // Replaces the real dialog (tests); an empty handler restores it.
    static void setHandler(const Handler &handler);
};
