/*
 * Each macro writes a test program's main(), whose exit code is the result of qExec. The test
 * object is created after the application, so its members may rely on one. QApplication is not
 * included here: a source that uses the first macro has to include it.
 */
#pragma once

#include <QStandardPaths>
#include <QtTest>

// Like QTEST_MAIN, with Qt's standard-paths test mode on before anything
// asks for a location, so tests never see the real home folder.
#define QUILLON_TEST_MAIN(TestObject)                                   \
    int main(int argc, char **argv)                                     \
    {                                                                   \
        QStandardPaths::setTestModeEnabled(true);                       \
        QApplication app(argc, argv);                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                        \
        TestObject tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                      \
        return QTest::qExec(&tc, argc, argv);                           \
    }

// The same for tests without widgets or windows: a QCoreApplication needs no display, and the 96
// dpi setting, which concerns only drawing, is left out.
#define QUILLON_TEST_GUILESS_MAIN(TestObject)                           \
    int main(int argc, char **argv)                                     \
    {                                                                   \
        QStandardPaths::setTestModeEnabled(true);                       \
        QCoreApplication app(argc, argv);                               \
        TestObject tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                      \
        return QTest::qExec(&tc, argc, argv);                           \
    }
