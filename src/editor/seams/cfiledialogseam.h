#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The editor's file choosers, behind a seam that tests replace.
//
// A chooser given no start opens where the author last chose a file, and
// before the first choice in the documents folder (the home folder when
// there is none); a bare file name is proposed there. The handler of a
// test sees the start so resolved.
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
    // Where a chooser without a start opens.
    static QString startFolder();
    // The start a chooser is given for start.
    static QString startPath(const QString &start);
    // Replaces the real dialogs (tests); an empty handler restores them.
    static void setHandler(const Handler &handler);
};
