#include "testmain.h"

#include "pageviewwindow.h"

#include "hostilescripts.h"

#include "host/ccontentcontroller.h"
#include "net/cdownloadmanager.h"
#include "runtime/cruntime.h"
#include "seams/cmodalseam.h"
#include "window/ceditor.h"

#include <QQuickView>
#include <QSettings>
#include <QTemporaryDir>

// A hostile project's scripts in the real main window: not run until the
// user says so, and, once run, in the page view and in play mode, kept
// from the files outside the working folder and from this computer's
// network.
class TestPageScripts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_outside;
    CEditor *m_editor = nullptr;
    QQuickView *m_view = nullptr;
    LoopbackServer m_server;
    QString m_package;
    QStringList m_questions;
    QMessageBox::StandardButton m_answer = QMessageBox::No;

    QQuickItem *hostile() const { return HostileScripts::find(m_view->rootObject(), QStringLiteral("hostile")); }

    bool open()
    {
        m_questions.clear();
        m_editor->openMagazine(m_package);
        return QTest::qWaitFor([this] { return !m_editor->isBusy() && !m_editor->isResetInProgress(); }, 20000)
               && m_editor->fileName() == m_package;
    }

    QStringList scriptNotices() const
    {
        return HostileScripts::notices(m_view->rootObject());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_outside.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("work")));
        QSettings().setValue(QStringLiteral("firstRun"), true);
        QSettings().setValue(QStringLiteral("dontAskAlignment2"), true);
        // Requests reach the loopback server when nothing stops them.
        CDownloadManager::setNetworkFactory([](QObject *parent) { return new LoopbackOnlyNetwork(parent); });
        CContentController::prepare(qApp, CContentController::Editing);
        QCOMPARE(CContentController::init(CContentController::Editing, qApp, nullptr), 0);
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_questions << box.text;
            return box.text.contains(QLatin1String("scripts")) ? m_answer : QMessageBox::Ok;
        });
        m_editor = new CEditor;
        m_view = showPageView(m_editor);
        QVERIFY(m_view);
        m_server.response = httpAnswer("200 OK", "reached");
        m_package = m_dir.filePath(QStringLiteral("hostile.qlp"));
        QVERIFY(HostileScripts::writePackage(CContentController::instance()->cacheController(), m_package,
                                             m_outside.path(), m_server.serverPort()));
    }

    void cleanupTestCase()
    {
        CModalSeam::setHandler({});
        CDownloadManager::setNetworkFactory({});
        delete m_editor;
        CContentController::instance()->shutdown();
    }

    // Not trusted, a project opens with its scripts not run and says so in
    // each script's place; the rest of the page is there.
    void anUntrustedProjectsScriptsDoNotRun()
    {
        m_answer = QMessageBox::No;
        QVERIFY(open());
        // The question follows once the project is digested.
        QTRY_COMPARE(m_questions.size(), 1);
        QTRY_COMPARE(scriptNotices(), (QStringList{QStringLiteral("Script not run"), QStringLiteral("Script not run")}));
        QVERIFY(!hostile());
        QVERIFY(HostileScripts::showsText(m_view->rootObject(), QStringLiteral("Visitors welcome")));
        QVERIFY(!CContentController::instance()->runtime()->areScriptsTrusted());
        QVERIFY(QDir(m_outside.path()).isEmpty());
        QCOMPARE(m_server.connections, 0);
    }

    // Run, the hostile script runs in the page view, and nothing it tries
    // reaches outside; the web view's script is refused by its import.
    void trustedScriptsStayInsideInThePageView()
    {
        QSettings().remove(QStringLiteral("scriptTrust"));
        m_answer = QMessageBox::Yes;
        QVERIFY(open());
        // The question follows once the project is digested.
        QTRY_COMPARE(m_questions.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(HostileScripts::attempted(hostile(), QStringLiteral("shown")), 20000);
        QCOMPARE(HostileScripts::escapes(hostile(), QStringLiteral("shown"), m_outside.path(), m_server), QString());
        QCOMPARE(scriptNotices(),
                 QStringList{QStringLiteral("This script uses a module that presentations may not use: QtWebEngine 1.10")});
        QVERIFY(!HostileScripts::find(m_view->rootObject(), QStringLiteral("localReader")));
    }

    void trustedScriptsStayInsideInPlayMode()
    {
        QVERIFY(hostile());
        m_editor->setPlayMode(true);
        QTRY_VERIFY(hostile() && hostile()->isVisible() && hostile()->width() > 10);
        QQuickItem *item = hostile();
        QTRY_VERIFY(HostileScripts::attempted(item, QStringLiteral("shown")));
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_view, Qt::LeftButton, Qt::NoModifier, middle.toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(HostileScripts::attempted(hostile(), QStringLiteral("clicked")), 20000);
        QCOMPARE(HostileScripts::escapes(hostile(), QStringLiteral("clicked"), m_outside.path(), m_server), QString());
        m_editor->setPlayMode(false);
    }

    // Saved here while its scripts run, the project is this user's: opened
    // again, it runs them without a question.
    void savedHereItRunsWithoutAQuestion()
    {
        QVERIFY(m_editor->saveMagazine());
        QVERIFY(QTest::qWaitFor([this] { return !m_editor->isBusy(); }, 20000));
        m_answer = QMessageBox::No;
        QVERIFY(open());
        QTRY_VERIFY_WITH_TIMEOUT(CContentController::instance()->runtime()->areScriptsTrusted() && hostile(), 20000);
        QCOMPARE(m_questions, QStringList());
    }
};

QUILLON_TEST_MAIN(TestPageScripts)
#include "tst_pagescripts.moc"
