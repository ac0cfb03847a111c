#include "testmain.h"

#include "editorfixture.h"

#include "seams/cfiledialogseam.h"
#include "io/cmailsenderfile.h"
#include "io/cpackage.h"
#include "cvariables.h"
#include "inspectors/cmailsendersettings.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

// The mail sender's side of the scramble: the key character a position
// was moved by is taken off again, and the escapes of blanks and tildes
// are undone, their digits checked.
QString decode(const QString &encoded, const QByteArray &key)
{
    if (!encoded.startsWith(QLatin1Char('2')))
        return QStringLiteral("<no 2>");
    const int n = encoded.size() - 1;
    QByteArray escaped;
    for (int i = 0; i < n; ++i) {
        int c = encoded.at(i + 1).unicode() - key.at((n + i) % key.size()) + 32;
        if (c < 33)
            c += 94;
        escaped.append(char(c));
    }
    QByteArray plain;
    for (int i = 0; i < escaped.size(); ++i) {
        if (escaped.at(i) != '~') {
            plain.append(escaped.at(i));
            continue;
        }
        const char digit = i + 1 < escaped.size() ? escaped.at(i + 1) : '\0';
        if (digit == char('0' + (i + 1) % 4))
            plain.append(' ');
        else if (digit == char('5' + (i + 1) % 4))
            plain.append('~');
        else
            return QStringLiteral("<bad escape>");
        ++i;
    }
    return QString::fromLatin1(plain);
}

QStringList logLines;
QtMessageHandler previousHandler = nullptr;
void keepLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    logLines.append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// The mail sender's settings of the project and the exit password over the
// real main window: the file, its scramble and modes, the windows that share
// it, and what travels with the project.
class TestMailSenderSettings : public QObject
{
    Q_OBJECT

    EditorFixture m_fixture;
    QTemporaryDir m_dir;
    QStringList m_boxes;
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    QString m_chosenFile;
    // Every secret the test types or makes, which no log line may hold.
    QStringList m_secrets;

    CEditor *editor() const { return m_fixture.editor; }
    CMagazine *magazine() const { return m_fixture.magazine(); }
    QString file() const { return CMailSenderSettings::filePath(); }
    QVariant stored(const char *key) const { return QSettings(file(), QSettings::IniFormat).value(QLatin1String(key)); }

    // As the user does it: the field's text replaced, then Return.
    static void type(QWidget *field, const QString &text)
    {
        if (auto *line = qobject_cast<QLineEdit *>(field))
            line->selectAll();
        else
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClicks(field, QString(c));
                continue;
            }
            // Test's key table knows ASCII only.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
            QCoreApplication::sendEvent(field, &release);
        }
        QTest::keyClick(field, Qt::Key_Return);
    }

    void waitIdle() const
    {
        QVERIFY(QTest::qWaitFor([this] { return !editor()->isBusy() && !editor()->isResetInProgress(); }, 20000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        previousHandler = qInstallMessageHandler(keepLog);
        QVERIFY(m_fixture.start());
        QVERIFY(m_fixture.freshProject());
        CModalSeam::setHandler([this](const CModalSeam::Box &box, QWidget *, bool *) {
            m_boxes.append(box.text + QLatin1Char('|') + box.informativeText);
            return m_answer;
        });
        CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &,
                                           const QString &) { return QStringList{m_chosenFile}; });
        m_secrets << QString::fromLatin1(CMailSenderFile::scrambleKey());
    }

    void cleanupTestCase()
    {
        CFileDialogSeam::setHandler({});
        m_fixture.stop();
        qInstallMessageHandler(previousHandler);
        // No password, scramble of one or key ever reaches the log.
        for (const QString &line : qAsConst(logLines)) {
            for (const QString &secret : qAsConst(m_secrets))
                QVERIFY2(secret.size() < 3 || !line.contains(secret), qPrintable(line));
        }
    }

    void scramble_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("encoded");
        // Worked out by hand from the mail sender's format and our key.
        QTest::newRow("a blank") << "a b" << "2sqE\\";
        QTest::newRow("letters") << "secret" << "2(_g:mz";
        QTest::newRow("tildes and a blank") << "~ ~" << "230$Y(<";
        QTest::newRow("ten zeros") << "0000000000" << "286AH\"|H4|S";
        QTest::newRow("empty") << "" << "2";
    }

    void scramble()
    {
        QFETCH(QString, password);
        QFETCH(QString, encoded);
        const QByteArray key = CMailSenderFile::defaultScrambleKey();
        const QString result = CMailSenderSettings::encodeMailSenderPassword(password, key);
        QCOMPARE(result, encoded);
        QCOMPARE(decode(result, key), password);
        for (const QChar c : result)
            QVERIFY(c.unicode() >= 32 && c.unicode() <= 126);
    }

    // Every printable password comes back; blanks and tildes each take one
    // character more.
    void scrambleRoundTrips()
    {
        const QByteArray key = CMailSenderFile::defaultScrambleKey();
        QString all;
        for (ushort c = 32; c <= 126; ++c)
            all.append(QChar(c));
        for (const QString &password : {all, QStringLiteral("  ~~ "), QStringLiteral("~"), QStringLiteral(" ")}) {
            const QString encoded = CMailSenderSettings::encodeMailSenderPassword(password, key);
            QCOMPARE(decode(encoded, key), password);
            QCOMPARE(encoded.size(), 1 + password.size() + password.count(QLatin1Char(' ')) + password.count(QLatin1Char('~')));
        }
        QVERIFY(CMailSenderSettings::isStorablePassword(all));
        QVERIFY(!CMailSenderSettings::isStorablePassword(QString::fromUtf8("\xc3\xa9")));
        QVERIFY(!CMailSenderSettings::isStorablePassword(QStringLiteral("tab\there")));
    }

    // A project without a file shows the defaults; the first edit writes
    // every key, owner-only, and so does the next.
    void firstEditWritesEveryKey()
    {
        QFile::remove(file());
        QCOMPARE(QFileInfo::exists(file()), false);
        CInspector *email = m_fixture.window(IInspector::Email);
        QMetaObject::invokeMethod(CMailSenderSettings::of(editor(), nullptr), "load");
        QCOMPARE(child<QSpinBox>(email, "spinBoxPort")->value(), 465);
        QCOMPARE(child<QLineEdit>(email, "lineEditSenderSubject")->text(), QStringLiteral("Your Photo!"));
        QVERIFY(child<QLineEdit>(email, "lineEditPassword")->text().isEmpty());
        QVERIFY(!QFileInfo::exists(file()));

        type(child<QLineEdit>(email, "lineEditSMTP"), QStringLiteral("smtp.example.org"));
        QCOMPARE(QFile(file()).permissions(), ownerOnly);
        QSettings settings(file(), QSettings::IniFormat);
        QCOMPARE(settings.value("Server/Address").toString(), QStringLiteral("smtp.example.org"));
        QCOMPARE(settings.value("Server/Port").toInt(), 465);
        QCOMPARE(settings.value("Server/ConnectionType").toString(), QStringLiteral("SSL"));
        QCOMPARE(settings.value("AuthInfo/Mail").toString(), QStringLiteral("user@example.com"));
        QVERIFY(!settings.contains("AuthInfo/EncodedPassword"));
        QCOMPARE(settings.value("Files/ContentsDirectory").toString(), CAppPaths::sendmailPath());
        QCOMPARE(settings.value("Files/FilesFilter").toStringList(), QStringList({"*.jpg", "*.jpeg", "*.png", "*.pdf"}));
        QCOMPARE(settings.value("Files/ScanInterval").toString(), QStringLiteral("60000"));
        QCOMPARE(settings.value("Sender/Mail").toString(), QStringLiteral("user@example.com"));
        QCOMPARE(settings.value("Sender/Name").toString(), QStringLiteral("Photo booth"));
        QCOMPARE(settings.value("Message/Subject").toString(), QStringLiteral("Your Photo!"));
        QCOMPARE(settings.value("Message/Text").toString(), QString());
        QCOMPARE(settings.value("Logging/Filename").toString(), QStringLiteral("QuillonMailer.log"));
        QCOMPARE(settings.value("Logging/Overwrite").toString(), QStringLiteral("false"));
        QCOMPARE(settings.value("Logging/Components").toString(), QStringLiteral("63"));

        type(child<QSpinBox>(email, "spinBoxPort"), QStringLiteral("2525"));
        QCOMPARE(stored("Server/Port").toInt(), 2525);
        QCOMPARE(QFile(file()).permissions(), ownerOnly);
        QVERIFY(editor()->isProjectModified());

        QTest::keyClicks(child<QPlainTextEdit>(email, "plainTextMessageBody"), QStringLiteral("Hi"));
        QCOMPARE(stored("Message/Text").toString(), QStringLiteral("Hi"));
    }

    void mailPassword()
    {
        CInspector *email = m_fixture.window(IInspector::Email);
        auto *password = child<QLineEdit>(email, "lineEditPassword");
        const QByteArray key = CMailSenderFile::scrambleKey();
        m_secrets << QStringLiteral("p4ss word") << CMailSenderSettings::encodeMailSenderPassword("p4ss word", key);
        type(password, QStringLiteral("p4ss word"));
        QCOMPARE(decode(stored("AuthInfo/EncodedPassword").toString(), key), QStringLiteral("p4ss word"));
        // The field shows the placeholder, never the password.
        QCOMPARE(password->text(), QString(10, QLatin1Char('0')));
        QVERIFY(!password->isModified());
        // Masked, also while the field keeps the focus after Return.
        email->show();
        email->activateWindow();
        password->setFocus();
        QVERIFY(QTest::qWaitFor([password] { return password->hasFocus(); }, 2000));
        type(password, QStringLiteral("p4ss word"));
        QVERIFY(password->hasFocus());
        QVERIFY(password->displayText() != password->text());

        // Finishing another field leaves the password alone.
        type(child<QLineEdit>(email, "lineEditSenderName"), QStringLiteral("Booth 2"));
        QCOMPARE(decode(stored("AuthInfo/EncodedPassword").toString(), key), QStringLiteral("p4ss word"));
        // Nor does a Return in the password field without a change.
        QTest::keyClick(password, Qt::Key_Return);
        QCOMPARE(decode(stored("AuthInfo/EncodedPassword").toString(), key), QStringLiteral("p4ss word"));

        // Ten zeros are a password like any other.
        type(password, QString(10, QLatin1Char('0')));
        QCOMPARE(decode(stored("AuthInfo/EncodedPassword").toString(), key), QString(10, QLatin1Char('0')));

        // What the mail sender cannot take is refused, and the stored one
        // stays.
        m_boxes.clear();
        type(password, QString::fromUtf8("caf\xc3\xa9"));
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("not changed")));
        QCOMPARE(decode(stored("AuthInfo/EncodedPassword").toString(), key), QString(10, QLatin1Char('0')));
        QCOMPARE(password->text(), QString(10, QLatin1Char('0')));

        // An emptied field stores the empty password.
        type(password, QString());
        QCOMPARE(stored("AuthInfo/EncodedPassword").toString(), QStringLiteral("2"));
        QVERIFY(password->text().isEmpty());
    }

    // A window closed (the editor quit) while a mail field has the focus
    // and an edit: the edit is saved while the window is still whole.
    void closingWhileAFieldIsEdited()
    {
        CInspector *window = CInspectorFactory::createInspector(editor(), IInspector::Email);
        window->show();
        window->activateWindow();
        auto *name = child<QLineEdit>(window, "lineEditSenderName");
        name->setFocus();
        QVERIFY(QTest::qWaitFor([name] { return name->hasFocus(); }, 2000));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Closing booth"));

        QObject *const raw = window;
        QStringList saves;
        QObject watch;
        connect(CMailSenderSettings::of(editor(), nullptr), &CMailSenderSettings::changed, &watch, [&] {
            saves << (qobject_cast<CInspector *>(raw) ? QStringLiteral("whole") : QStringLiteral("half destroyed"));
        });
        delete window;
        QCOMPARE(saves, QStringList{QStringLiteral("whole")});
        QCOMPARE(stored("Sender/Name").toString(), QStringLiteral("Closing booth"));
    }

    // Every window shows the one state; a window made later edits it
    // without touching the exit password.
    void windowsShareOneState()
    {
        CInspector *email = m_fixture.window(IInspector::Email);
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        magazine()->setApplicationPassword(QStringLiteral("exit now"));
        m_secrets << QStringLiteral("exit now");
        const QString hash = magazine()->applicationPasswordHash();
        CInspector *later = CInspectorFactory::createInspector(editor(), IInspector::Presentation);
        QCOMPARE(child<QLineEdit>(later, "lineEditSMTP")->text(), child<QLineEdit>(email, "lineEditSMTP")->text());
        type(child<QLineEdit>(later, "lineEditSMTP"), QStringLiteral("mail.example.net"));
        QCOMPARE(magazine()->applicationPasswordHash(), hash);
        QCOMPARE(child<QLineEdit>(email, "lineEditSMTP")->text(), QStringLiteral("mail.example.net"));
        QCOMPARE(child<QLineEdit>(all, "lineEditSMTP")->text(), QStringLiteral("mail.example.net"));
        // What another window is typing stays there.
        auto *name = child<QLineEdit>(all, "lineEditSenderName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("half typed"));
        type(child<QLineEdit>(email, "lineEditSenderSubject"), QStringLiteral("Here you are"));
        QCOMPARE(name->text(), QStringLiteral("half typed"));
        QCOMPARE(child<QLineEdit>(all, "lineEditSenderSubject")->text(), QStringLiteral("Here you are"));
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(stored("Sender/Name").toString(), QStringLiteral("half typed"));
        delete later;
    }

    void exitPassword()
    {
        // A saved project, so that only what follows makes it modified.
        m_chosenFile = m_dir.filePath(QStringLiteral("Exit.qlp"));
        QVERIFY(editor()->saveAsMagazine());
        waitIdle();
        QVERIFY(!editor()->isProjectModified());
        CInspector *presentation = m_fixture.window(IInspector::Presentation);
        CInspector *all = m_fixture.window(IInspector::AllInOne);
        auto *field = child<QLineEdit>(presentation, "lineEditPasswordClose");
        QCOMPARE(field->text(), QString(10, QLatin1Char('0')));
        type(field, QString());
        QVERIFY(magazine()->applicationPasswordHash().isEmpty());
        QVERIFY(field->text().isEmpty());
        QVERIFY(editor()->isProjectModified());
        QVERIFY(editor()->saveMagazine());
        waitIdle();
        QVERIFY(!editor()->isProjectModified());

        m_secrets << QStringLiteral("let me out");
        type(field, QStringLiteral("let me out"));
        QVERIFY(magazine()->checkApplicationPassword(QStringLiteral("let me out")));
        // A placeholder stands for it, here and in every window; the hash is
        // never shown.
        QCOMPARE(field->text(), QString(10, QLatin1Char('0')));
        QCOMPARE(child<QLineEdit>(all, "lineEditPasswordClose")->text(), QString(10, QLatin1Char('0')));
        QVERIFY(editor()->isProjectModified());

        // Unchanged: nothing is set.
        const QString hash = magazine()->applicationPasswordHash();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(magazine()->applicationPasswordHash(), hash);
        // The change is not in the history: closing asks all the same.
        type(field, QStringLiteral("let me out"));
        m_boxes.clear();
        m_answer = QMessageBox::Cancel;
        editor()->close();
        m_answer = QMessageBox::Ok;
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("save")));
    }

    // What the file holds travels with the package: saved, a new project
    // shows the defaults, the package opened again brings it back.
    void travelsWithThePackage()
    {
        CInspector *email = m_fixture.window(IInspector::Email);
        type(child<QLineEdit>(email, "lineEditSMTP"), QStringLiteral("smtp.travel.example"));
        type(child<QLineEdit>(email, "lineEditPassword"), QStringLiteral("travel pass"));
        m_secrets << QStringLiteral("travel pass");
        m_chosenFile = m_dir.filePath(QStringLiteral("Kiosk.qlp"));
        QVERIFY(editor()->saveAsMagazine());
        waitIdle();
        QVERIFY(!editor()->isProjectModified());
        // The package holds the scrambled password: it is the owner's alone,
        // like the file itself.
        QCOMPARE(QFile(m_chosenFile).permissions(), ownerOnly);

        m_answer = QMessageBox::Discard;
        editor()->newMagazine();
        waitIdle();
        m_answer = QMessageBox::Ok;
        QVERIFY(!QFileInfo::exists(file()));
        QCOMPARE(child<QLineEdit>(email, "lineEditSMTP")->text(), QStringLiteral("smtp.example.com"));
        QVERIFY(child<QLineEdit>(email, "lineEditPassword")->text().isEmpty());
        QVERIFY(child<QLineEdit>(email, "lineEditPasswordClose")->text().isEmpty());

        editor()->openMagazine(m_chosenFile);
        waitIdle();
        QTRY_COMPARE(child<QLineEdit>(email, "lineEditSMTP")->text(), QStringLiteral("smtp.travel.example"));
        QCOMPARE(child<QLineEdit>(email, "lineEditPassword")->text(), QString(10, QLatin1Char('0')));
        QVERIFY(magazine()->checkApplicationPassword(QStringLiteral("let me out")));
        // Unpacked, the file is the owner's alone again.
        QCOMPARE(QFile(file()).permissions(), ownerOnly);

        // Opening, and a window made after, write nothing.
        QByteArray packaged;
        QString error;
        QCOMPARE(CPackage::readEntry(m_chosenFile, CVariables::mailConfigFilename(), CMailSenderFile::maxPackagedSize,
                                     &packaged, &error),
                 CPackage::EntryRead);
        const QDateTime written = QFileInfo(file()).lastModified();
        delete CInspectorFactory::createInspector(editor(), IInspector::Email);
        QFile opened(file());
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(opened.readAll(), packaged);
        QCOMPARE(QFileInfo(file()).lastModified(), written);
    }

    // A file that is no settings file, a port that is no number.
    void badFiles()
    {
        CMailSenderSettings *settings = CMailSenderSettings::of(editor(), nullptr);
        {
            QFile broken(file());
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write("[Server]\nPort=many\nAddress=smtp.odd.example\n");
        }
        settings->load();
        QCOMPARE(settings->values().port, 465);
        QCOMPARE(settings->values().address, QStringLiteral("smtp.odd.example"));
        {
            QFile broken(file());
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write("[Server]\nPort=70000\n");
        }
        settings->load();
        CInspector *email = m_fixture.window(IInspector::Email);
        QCOMPARE(child<QSpinBox>(email, "spinBoxPort")->value(), 65535);
        QCOMPARE(stored("Server/Port").toInt(), 70000);
    }

    // A file that cannot be written is said once; the fields keep what
    // was typed, and the next good write goes through.
    void failedWriteIsSaidOnce()
    {
        CInspector *email = m_fixture.window(IInspector::Email);
        QFile::remove(file());
        QVERIFY(QDir().mkpath(file()));
        m_boxes.clear();
        auto *smtp = child<QLineEdit>(email, "lineEditSMTP");
        type(smtp, QStringLiteral("smtp.first.example"));
        type(child<QLineEdit>(email, "lineEditSenderName"), QStringLiteral("Second"));
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QLatin1String("could not be saved")));
        QCOMPARE(smtp->text(), QStringLiteral("smtp.first.example"));
        QVERIFY(QDir(file()).removeRecursively());
        QTest::keyClick(smtp, Qt::Key_Return);
        QCOMPARE(stored("Server/Address").toString(), QStringLiteral("smtp.first.example"));
        QCOMPARE(m_boxes.size(), 1);
    }
};

QUILLON_TEST_MAIN(TestMailSenderSettings)
#include "tst_mailsendersettings.moc"
