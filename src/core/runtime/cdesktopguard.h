#pragma once

#include <QObject>
#include <QUrl>

// Keeps the files of this computer from the desktop: a script's
// Qt.openUrlExternally (or anything else of the programs) that hands a
// "file:" address to the desktop is refused and said in the author's log,
// for such a file may be a program or a launcher that the desktop would
// start. Web addresses still open in the browser. Installed once per
// process, with the first engine guard.
class CDesktopGuard : public QObject
{
    Q_OBJECT

public:
    static void install();

public slots:
    void refuse(const QUrl &url);

private:
    using QObject::QObject;
};
