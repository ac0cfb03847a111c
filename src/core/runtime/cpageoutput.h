#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class CPage;
class QImage;

// What the audience takes away of a presentation: the shown page by mail,
// as a job the mail sender picks up from its folder (CAppPaths::sendmailPath),
// or on the default printer. Published to QML as runtime.output.
class CPageOutput : public QObject
{
    Q_OBJECT

public:
    explicit CPageOutput(QObject *parent = nullptr);

    // Whether text is exactly one mail address: a local part, "@" and a
    // domain, with no name, list, blank or control character around it.
    Q_INVOKABLE static bool isSingleAddress(const QString &text);

    // Queues page for address: the page's attachment when it has one, else
    // picture (an image) as a JPEG, and then the job naming it. Nothing
    // reaches the mail folder for an address that is not exactly one
    // address. False, with a notice, when nothing was queued.
    Q_INVOKABLE bool share(QObject *page, const QString &address, const QVariant &picture);
    // picture fitted on a sheet of the default printer. False, with a
    // notice, without a printer.
    Q_INVOKABLE bool print(const QVariant &picture);
    Q_INVOKABLE bool hasPrinter() const;

    // The job files waiting in the mail folder end with this.
    static const char *const jobSuffix;

signals:
    // A text for the audience: why sending or printing did not happen.
    void notice(const QString &text);

private:
    bool fail(const QString &text);
    QString writeAttachment(CPage *page, const QString &folder, const QString &stem, const QImage &picture);

    int m_counter = 0;
};
