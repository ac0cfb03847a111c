/*
 * Plays table answers through the usual QNetworkReply signals. createRequest() records the request
 * and returns a FakeReply, which looks up its address a moment later in serve() and ends in
 * finish(). The table, the request list and the count of ended replies are static, so they outlive
 * any manager and reset() has to run between tests that must not see each other's entries.
 */
#pragma once

#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

// A network that answers from a table, without a connection: each address
// gets a body and a status, a redirect, an error, or no answer at all (it
// then ends with the request's transfer timeout, as Qt's own replies do).
// Addresses it does not know answer 404. (No Q_OBJECT: the classes add no
// signals, and the header is not among the tests' sources for moc.)
struct FakeAnswer
{
    // serve() looks at silent first, then at redirect; body, status and error count only when
    // neither is set.
    QByteArray body;
    int status = 200;
    QUrl redirect;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    bool silent = false;
};

class FakeReply : public QNetworkReply
{

public:
    using Lookup = std::function<FakeAnswer(const QUrl &)>;

    // Keeps the lookup and not an answer, so that the table is read when the reply is served and
    // again for each redirect.
    FakeReply(const QNetworkRequest &request, const Lookup &lookup, QObject *parent)
        : QNetworkReply(parent), m_lookup(lookup)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        connect(this, &QNetworkReply::redirectAllowed, this, [this] { m_allowed = true; });
        // The delay lets the caller connect to the reply before any signal is sent. With this
        // object as context, the timer does nothing once the reply is deleted.
        QTimer::singleShot(5, this, [this] { serve(m_lookup(url())); });
    }

    qint64 bytesAvailable() const override { return m_body.size() - m_offset + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }
    void abort() override
    {
        if (m_done)
            return;
        finish(QNetworkReply::OperationCanceledError);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, qint64(m_body.size()) - m_offset);
        // 0 means that data may still come, -1 that the reply has ended and all of it has been
        // read.
        if (count <= 0)
            return m_done ? -1 : 0;
        memcpy(data, m_body.constData() + m_offset, size_t(count));
        m_offset += count;
        return count;
    }

private:
    void serve(const FakeAnswer &answer)
    {
        if (m_done)
            return;
        if (answer.silent) {
            const int timeout = request().transferTimeout();
            // Without a timeout the reply stays open until abort() is called.
            if (timeout > 0)
                QTimer::singleShot(timeout, this, [this] { finish(QNetworkReply::OperationCanceledError); });
            return;
        }
        if (answer.redirect.isValid()) {
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 302);
            // Cleared so that leave given for one redirect does not cover the next. It is read
            // right after the signal, so redirectAllowed has to be emitted from within a slot of
            // redirected.
            m_allowed = false;
            // A slot may delete or abort the reply during the signal, so both are checked before a
            // member is used again.
            QPointer<FakeReply> self(this);
            emit redirected(answer.redirect);
            if (!self || m_done)
                return;
            if (!m_allowed) {
                finish(QNetworkReply::InsecureRedirectError);
                return;
            }
            setUrl(answer.redirect);
            serve(m_lookup(answer.redirect));
            return;
        }
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, answer.status);
        m_body = answer.body;
        emit metaDataChanged();
        if (!m_body.isEmpty()) {
            emit downloadProgress(m_body.size(), m_body.size());
            emit readyRead();
        }
        // A slot of readyRead may have called abort(); going on would send finished a second time.
        if (m_done)
            return;
        // An error set in the table wins over the status. Without one, any status from 400 up, 500
        // as well as 404, gives the same error.
        const auto error = answer.error != QNetworkReply::NoError ? answer.error
                           : answer.status >= 400                   ? QNetworkReply::ContentNotFoundError
                                                                    : QNetworkReply::NoError;
        finish(error);
    }

    void finish(QNetworkReply::NetworkError error)
    {
        // Set before the signals, so that abort() called from a slot returns at once.
        m_done = true;
        if (error != QNetworkReply::NoError) {
            setError(error, QStringLiteral("fake network error %1").arg(int(error)));
            emit errorOccurred(error);
        }
        setFinished(true);
        emit finished();
        // Counted after the signal, so directly connected slots have already run when the number
        // rises.
        ++finishedCount();
    }

public:
    // Replies that have ended, of every manager.
    static int &finishedCount()
    {
        static int count = 0;
        return count;
    }

private:

    Lookup m_lookup;
    QByteArray m_body;
    qint64 m_offset = 0;
    bool m_done = false;
    bool m_allowed = false;
};

class FakeNetwork : public QNetworkAccessManager
{

public:
    using QNetworkAccessManager::QNetworkAccessManager;

    // Shared by every manager a test makes.
    static QHash<QString, FakeAnswer> &answers()
    {
        static QHash<QString, FakeAnswer> table;
        return table;
    }
    static QList<QNetworkRequest> &requests()
    {
        static QList<QNetworkRequest> list;
        return list;
    }
    static void reset()
    {
        answers().clear();
        requests().clear();
        FakeReply::finishedCount() = 0;
    }

protected:
    QNetworkReply *createRequest(Operation, const QNetworkRequest &request, QIODevice *) override
    {
        // Redirects add no entry, because the reply follows them itself.
        requests().append(request);
        // The manager itself announces the reply's end (finished).
        return new FakeReply(request, &FakeNetwork::lookup, this);
    }

private:
    static FakeAnswer lookup(const QUrl &url)
    {
        // Keys have to be spelled just as toString() gives the address, query included, or the
        // answer is 404.
        const QString key = url.toString();
        if (answers().contains(key))
            return answers().value(key);
        FakeAnswer missing;
        missing.status = 404;
        return missing;
    }
};
