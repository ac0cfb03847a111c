#pragma once

#include <QString>

#include <functional>

class QWidget;

// The editor's file choosers, behind a seam that tests replace.
class CFileDialogSeam
{
public:
    enum Mode { Open, Save };
    using Handler = std::function<QString(Mode mode, QWidget *parent, const QString &caption, const QString &start,
                                          const QString &filter)>;

    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &start,
                                   const QString &filter);
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &start,
                                   const QString &filter);
    // Replaces the real dialogs (tests); an empty handler restores them.
    static void setHandler(const Handler &handler);
};
