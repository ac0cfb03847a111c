#include "testmain.h"

#include "controls/clazyiconengine.h"

#include <QBuffer>
#include <QDataStream>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

// Icons of PNG files decode the program's pictures when first drawn, and
// draw what Qt's own engine draws.
class TestLazyIcons : public QObject
{
    Q_OBJECT

    // Two pictures of the editor's resources, told apart by their pixels.
    const QString m_off = QStringLiteral(":/resources/editor/align/align_bottom.png");
    const QString m_on = QStringLiteral(":/resources/editor/align/align_bottom_a.png");

    // The icon Qt's own engine makes of the same pictures.
    QIcon reference() const
    {
        QIcon icon;
        icon.addPixmap(QPixmap(m_off), QIcon::Normal, QIcon::Off);
        icon.addPixmap(QPixmap(m_on), QIcon::Normal, QIcon::On);
        return icon;
    }

    static QImage drawn(const QIcon &icon, QIcon::Mode mode, QIcon::State state)
    {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, image.rect(), Qt::AlignCenter, mode, state);
        return image;
    }

private slots:
    void picturesOfTheProgramWaitUntilDrawn()
    {
        // The file goes to the engine before the icon holds it: QIcon
        // replaces an engine that holds nothing when a file is added
        // through the icon, and engine would point at a deleted object.
        auto *engine = new CLazyIconEngine;
        engine->addFile(m_off, QSize(), QIcon::Normal, QIcon::Off);
        QIcon icon(engine);
        QVERIFY(!icon.isNull());
        QVERIFY(!engine->isDecoded());
        QVERIFY(!drawn(icon, QIcon::Normal, QIcon::Off).isNull());
        QVERIFY(engine->isDecoded());
    }

    void everyPngIconGoesThroughIt()
    {
        // The engine's name leads an icon's stream.
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << QIcon(m_off);
        }
        QDataStream in(bytes);
        QString key;
        in >> key;
        QCOMPARE(key, CLazyIconEngine().key());
    }

    void drawsWhatQtDraws_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("state");
        QTest::newRow("normal, off") << int(QIcon::Normal) << int(QIcon::Off);
        QTest::newRow("normal, on") << int(QIcon::Normal) << int(QIcon::On);
        QTest::newRow("disabled, off") << int(QIcon::Disabled) << int(QIcon::Off);
        QTest::newRow("selected, on") << int(QIcon::Selected) << int(QIcon::On);
    }

    void drawsWhatQtDraws()
    {
        QFETCH(int, mode);
        QFETCH(int, state);
        QIcon icon;
        icon.addFile(m_off, QSize(), QIcon::Normal, QIcon::Off);
        icon.addFile(m_on, QSize(), QIcon::Normal, QIcon::On);
        const QIcon qt = reference();
        QCOMPARE(drawn(icon, QIcon::Mode(mode), QIcon::State(state)), drawn(qt, QIcon::Mode(mode), QIcon::State(state)));
        QCOMPARE(icon.availableSizes(QIcon::Mode(mode), QIcon::State(state)),
                 qt.availableSizes(QIcon::Mode(mode), QIcon::State(state)));
        QCOMPARE(icon.actualSize(QSize(16, 16), QIcon::Mode(mode), QIcon::State(state)),
                 qt.actualSize(QSize(16, 16), QIcon::Mode(mode), QIcon::State(state)));
        QCOMPARE(icon.pixmap(QSize(20, 20), QIcon::Mode(mode), QIcon::State(state)).toImage(),
                 qt.pixmap(QSize(20, 20), QIcon::Mode(mode), QIcon::State(state)).toImage());
    }

    void filesOnDiskAreReadAtOnce()
    {
        // A file on disk may be gone by the time the icon is drawn.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        QVERIFY(QPixmap(m_off).save(path));
        QIcon icon(path);
        QVERIFY(QFile::remove(path));
        QVERIFY(!icon.isNull());
        QCOMPARE(drawn(icon, QIcon::Normal, QIcon::Off), drawn(QIcon(QPixmap(m_off)), QIcon::Normal, QIcon::Off));
    }

    void missingFilesMakeANullIcon()
    {
        QVERIFY(QIcon(QStringLiteral(":/no/such/picture.png")).isNull());
        QVERIFY(QIcon(QStringLiteral("/no/such/picture.png")).isNull());
    }

    void streamsBackAsItDraws()
    {
        QIcon icon;
        icon.addFile(m_off, QSize(), QIcon::Normal, QIcon::Off);
        icon.addFile(m_on, QSize(), QIcon::Normal, QIcon::On);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << icon;
        }
        QIcon back;
        QDataStream in(bytes);
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        for (QIcon::State state : {QIcon::Off, QIcon::On})
            QCOMPARE(drawn(back, QIcon::Normal, state), drawn(reference(), QIcon::Normal, state));
    }
};

QUILLON_TEST_MAIN(TestLazyIcons)
#include "tst_lazyicons.moc"
