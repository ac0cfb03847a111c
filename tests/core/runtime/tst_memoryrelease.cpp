#include "testmain.h"

#include "runtime/cmemoryrelease.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The resident memory of this process in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : -1;
}

} // namespace

class TestMemoryRelease : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef __GLIBC__
        QSKIP("the allocator is not the C library's");
#endif
        CMemoryRelease::prepareProcess();
    }

    // Once a large picture has been freed, a smaller one that is still
    // large is mapped on its own too, and goes back to the system when it
    // is freed: it does not settle in a heap.
    void largeBlocksStayMapped_data()
    {
        QTest::addColumn<int>("freedFirst");
        QTest::addColumn<int>("next");
        QTest::newRow("a full-screen picture, then a video frame") << 1920 * 1080 * 4 << 640 * 360 * 4;
        QTest::newRow("a photo, then a turn's picture of a small screen") << 1600 * 1200 * 4 << 1024 * 576 * 4;
        QTest::newRow("just over the mapping size") << 8 * 1024 * 1024 << int(CMemoryRelease::mappedFrom) + 4096;
    }

    void largeBlocksStayMapped()
    {
#ifdef __GLIBC__
        QFETCH(int, freedFirst);
        QFETCH(int, next);
        void *first = std::malloc(size_t(freedFirst));
        QVERIFY(first);
        std::memset(first, 1, size_t(freedFirst));
        std::free(first);
        const size_t mappedBefore = mallinfo2().hblkhd;
        void *block = std::malloc(size_t(next));
        QVERIFY(block);
        const size_t mappedWith = mallinfo2().hblkhd;
        std::free(block);
        QVERIFY2(mappedWith >= mappedBefore + size_t(next),
                 qPrintable(QStringLiteral("%1 bytes came from a heap").arg(next)));
        QCOMPARE(mallinfo2().hblkhd, mappedBefore);
#endif
    }

    // Memory freed in the middle of a heap, below a block still in use, is
    // handed back on the release's own thread.
    void freedPagesGoBack()
    {
        const int count = 3000;
        const size_t size = 32 * 1024;
        std::vector<void *> blocks;
        for (int i = 0; i < count; ++i) {
            blocks.push_back(std::malloc(size));
            QVERIFY(blocks.back());
            std::memset(blocks.back(), 1, size);
        }
        void *last = std::malloc(size);
        std::memset(last, 1, size);
        for (void *block : blocks)
            std::free(block);
        const qint64 held = residentBytes();
        QVERIFY(held > 0);
        CMemoryRelease::releaseFreed();
        const qint64 freed = qint64(count) * qint64(size);
        QTRY_VERIFY2(residentBytes() < held - freed * 3 / 4,
                     qPrintable(QStringLiteral("%1 MB of %2 MB freed stay resident")
                                    .arg((residentBytes() - (held - freed)) / 1048576)
                                    .arg(freed / 1048576)));
        std::free(last);
    }
};

QUILLON_TEST_GUILESS_MAIN(TestMemoryRelease)
#include "tst_memoryrelease.moc"
