#include "cmemoryrelease.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// One thread for the whole run, made on the first release: walking every
// heap takes milliseconds that the GUI thread, drawing a video or a page
// turn, has not got to spare.
class Releaser
{
public:
    static Releaser &instance()
    {
        static Releaser releaser;
        return releaser;
    }

    void request()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requested = true;
        }
        m_wake.notify_one();
    }

    ~Releaser()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ending = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    Releaser()
        : m_thread([this] { run(); })
    {
    }

    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_requested || m_ending; });
            if (m_ending)
                return;
            m_requested = false;
            lock.unlock();
            CMemoryRelease::releaseFreedNow();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_ending = false;
    std::thread m_thread;
};

} // namespace

void CMemoryRelease::prepareProcess()
{
#ifdef __GLIBC__
    // Setting the mapping size also holds the trimming size where it is.
    for (const char *variable : {"MALLOC_MMAP_THRESHOLD_", "MALLOC_TOP_PAD_", "MALLOC_TRIM_THRESHOLD_"}) {
        if (qEnvironmentVariableIsSet(variable))
            return;
    }
    if (qEnvironmentVariable("GLIBC_TUNABLES").contains(QLatin1String("glibc.malloc.")))
        return;
    mallopt(M_MMAP_THRESHOLD, int(mappedFrom));
#endif
}

void CMemoryRelease::releaseFreed()
{
    Releaser::instance().request();
}

void CMemoryRelease::releaseFreedNow()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
