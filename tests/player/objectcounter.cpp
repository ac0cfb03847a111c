// Loaded into a program under test (LD_PRELOAD), counts the QObjects alive
// in it that were made on its main thread, through Qt's hooks for tools, and
// keeps the count in the first eight bytes of the file QUILLON_OBJECT_COUNT
// names, mapped into memory: the test reads it whenever it likes, without
// asking the program anything. The GUI thread makes every QML object and
// what the pages keep of their values; the objects of Qt's worker threads
// are left out, since how many of those threads run follows the load of the
// machine (the pool that scales pictures grows and shrinks with it).

#include <QtGlobal>

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>
#include <unordered_set>

class QObject;

// Qt's table of hooks for tools (qhooks_p.h): slot 3 is called by every
// QObject's constructor, slot 4 by its destructor.
extern quintptr Q_DECL_IMPORT qtHookData[];

namespace {

enum { AddQObject = 3, RemoveQObject = 4 };
using Hook = void (*)(QObject *);

std::atomic<qint64> *live = nullptr;
pthread_t mainThread;
std::mutex counted;
// The objects made on the main thread; one may be deleted on another.
std::unordered_set<QObject *> *objects = nullptr;
Hook previousAdd = nullptr;
Hook previousRemove = nullptr;

void added(QObject *object)
{
    if (pthread_equal(pthread_self(), mainThread)) {
        std::lock_guard<std::mutex> lock(counted);
        if (objects->insert(object).second)
            live->fetch_add(1, std::memory_order_relaxed);
    }
    if (previousAdd)
        previousAdd(object);
}

void removed(QObject *object)
{
    {
        std::lock_guard<std::mutex> lock(counted);
        if (objects->erase(object))
            live->fetch_sub(1, std::memory_order_relaxed);
    }
    if (previousRemove)
        previousRemove(object);
}

__attribute__((constructor)) void install()
{
    const char *path = std::getenv("QUILLON_OBJECT_COUNT");
    if (!path || !*path)
        return;
    const int fd = ::open(path, O_RDWR | O_CREAT, 0600);
    if (fd < 0)
        return;
    if (::ftruncate(fd, sizeof(qint64)) != 0) {
        ::close(fd);
        return;
    }
    void *mapped = ::mmap(nullptr, sizeof(qint64), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED)
        return;
    // The file starts at zero; a program this one starts inherits the
    // counter too (GStreamer's plugin scanner, the launcher's shell), so no
    // process sets the count, each only adds and takes away its own.
    live = static_cast<std::atomic<qint64> *>(mapped);
    // Never freed: objects are deleted until the very end of the program.
    objects = new std::unordered_set<QObject *>;
    mainThread = pthread_self();
    previousAdd = reinterpret_cast<Hook>(qtHookData[AddQObject]);
    previousRemove = reinterpret_cast<Hook>(qtHookData[RemoveQObject]);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&removed);
}

} // namespace
