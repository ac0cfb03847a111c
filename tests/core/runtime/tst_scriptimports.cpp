/*
 * Feeds short QML scripts to CScriptImports::check and compares its verdict with a table. A row
 * gives the script and the text that the check must hand back as refused; a null text means that
 * the script has to pass. A separate test reads the rewritten text of an allowed script, into
 * which a guard import has been put.
 */
#include "testmain.h"

#include "runtime/cscriptimports.h"

// The imports of an author's script as they are read before the engine
// sees them: only the allowed modules pass, and a header read any other
// way than plainly is refused rather than guessed at.
class TestScriptImports : public QObject
{
    Q_OBJECT

private slots:
    void imports_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("refused");

        QTest::newRow("Qt Quick") << QByteArray("import QtQuick 2.15\nItem {}\n") << QString();
        QTest::newRow("everything allowed")
            << QByteArray("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nimport QtQuick.Controls.Material 2.15\n"
                          "import QtQuick.Layouts 1.15\nimport QtGraphicalEffects 1.15\nimport QtQml.Models 2.15\n"
                          "import Quillon.Runtime 1.0\nItem {}\n")
            << QString();
        QTest::newRow("controls under a qualifier")
            << QByteArray("import QtQuick 2.15\nimport QtQuick.Controls 2.15 as C\nC.Button {}\n") << QString();
        // A hex escape runs on while hex digits follow, so the byte order mark has to be followed
        // by a character such as the slash.
        QTest::newRow("comments, a pragma and a byte order mark")
            << QByteArray("\xef\xbb\xbf// header\n/* more\n */ pragma Singleton\nimport QtQuick 2.15 // tail\nItem {}\n")
            << QString();

        QTest::newRow("web engine") << QByteArray("import QtQuick 2.15\nimport QtWebEngine 1.10\nItem {}\n")
                                    << "QtWebEngine 1.10";
        QTest::newRow("windows") << QByteArray("import QtQuick 2.15\nimport QtQuick.Window 2.15\nItem {}\n")
                                 << "QtQuick.Window 2.15";
        QTest::newRow("a second import on the line")
            << QByteArray("import QtQuick 2.15; import QtMultimedia 5.15\nItem {}\n") << "QtMultimedia 5.15";
        // The comment is gone from the expected text: the module name is read as if the comment
        // were not there.
        QTest::newRow("a comment inside the import")
            << QByteArray("import QtQuick 2.15\nimport /* x */ QtMultimedia 5.15\nItem {}\n") << "QtMultimedia 5.15";
        // The no-break space is not ASCII; indenting an import with it must not hide the import
        // from the check.
        QTest::newRow("after a no-break space")
            << QString::fromUtf8("import QtQuick 2.15\n\u00a0import QtWebEngine 1.10\nItem {}\n").toUtf8()
            << "QtWebEngine 1.10";
        // The quotes stay in the refused text, but the qualifier after the file name does not.
        QTest::newRow("a script file") << QByteArray("import QtQuick 2.15\nimport \"tools.js\" as Tools\nItem {}\n")
                                       << "\"tools.js\"";
        QTest::newRow("a remote folder")
            << QByteArray("import QtQuick 2.15\nimport 'http://example.com/lib'\nItem {}\n")
            << "'http://example.com/lib'";
        // Controls may take a qualifier, Qt Quick itself may not, and here the qualifier is part
        // of the refused text.
        QTest::newRow("Qt Quick under a qualifier") << QByteArray("import QtQuick 2.15 as Q\nQ.Item {}\n")
                                                    << "QtQuick 2.15 as Q";
        // The doubled backslash puts a literal escape into the script. The refused text starts at
        // that backslash, without the letters before it.
        QTest::newRow("an escape in the name")
            << QByteArray("import QtQuick 2.15\nimport Qt\\u0057ebEngine 1.10\nItem {}\n") << "\\u0057ebEngine 1.10";
        QTest::newRow("an import over two lines") << QByteArray("import QtQuick 2.15\nimport\nQtWebEngine 1.10\nItem {}\n")
                                                  << "";
        // The refused text runs from the opening of the comment and leaves out the final newline.
        QTest::newRow("a comment that never ends") << QByteArray("import QtQuick 2.15\n/* Item {}\n") << "/* Item {}";
        QTest::newRow("no root object") << QByteArray("import QtQuick 2.15\n") << "";
    }

    void imports()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, refused);
        // A null text means allowed. A text that is empty but not null still counts as a refusal,
        // so isEmpty would not do here.
        const bool allowed = refused.isNull();
        const CScriptImports::Result result = CScriptImports::check(script);
        QCOMPARE(result.allowed, allowed);
        if (!allowed)
            QCOMPARE(result.refused, refused);
    }

    // The guard module is imported last, on the line of the last import,
    // so the engine's line numbers stay the author's.
    void theGuardComesLastOnTheSameLine()
    {
        // The trailing comment fixes where the guard may go: behind it, the guard would be
        // commented out. The blank line must survive too.
        const CScriptImports::Result result =
            CScriptImports::check("import QtQuick 2.15\nimport Quillon.Runtime 1.0 // media\n\nItem {}\n");
        QVERIFY(result.allowed);
        QCOMPARE(result.text,
                 QByteArray("import QtQuick 2.15\nimport Quillon.Runtime 1.0; import Quillon.Script 1.0 // media\n\n"
                            "Item {}\n"));
    }
};

QUILLON_TEST_GUILESS_MAIN(TestScriptImports)
#include "tst_scriptimports.moc"
