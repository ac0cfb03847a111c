#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The editor's file choosers, behind a seam that tests replace.
class CFileDialogSeam
{
public:
    // Open and Save choose one file, OpenFiles any number of existing ones.
    enum Mode { Open, Save, OpenFiles };
    // The chosen files; none when the chooser was cancelled.
    using Handler = std::function<QStringList(Mode mode, QWidget *parent, const QString &caption,
                                              const QString &start, const QString &filter)>;

    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &start,
                                   const QString &filter);
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &start,
                                   const QString &filter);
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &start,
                                        const QString &filter);
    // Replaces the real dialogs (tests); an empty handler restores them.
    static void setHandler(const Handler &handler);
};
