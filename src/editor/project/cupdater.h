#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the makers' update service which version is the newest. The answer
// is the first 128 bytes of the reply's body, digits and dots; anything
// else, an error status, a failed or late reply, or an address off the
// makers' https host (redirects included) gives no signal.
class CUpdater : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxReplyBytes = 128;
    static constexpr int defaultTimeoutMs = 15000;

    explicit CUpdater(QObject *parent = nullptr);

    // Whether text names a version: groups of digits separated by dots.
    static bool isVersionText(const QString &text);
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

public slots:
    // Starts one request.
    void checkVersion();

signals:
    void updateInfoReceived(const QString &version);

protected slots:
    void updatesResponse(QNetworkReply *reply);

private:
    void whenReadyRead(QNetworkReply *reply);

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    bool m_cut = false;
    bool m_refused = false;
    int m_timeoutMs = defaultTimeoutMs;
};
