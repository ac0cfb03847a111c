/*
 * Runs a job's cancel handshake: prepare() lowers the flag before a run, stop() raises it and
 * waits.
 */
#include "cdatastage.h"

#include "cdatablocktreeitem.h"

CDataStage::CDataStage(QObject *parent)
    : QObject(parent)
{
}

CDataStage::~CDataStage()
{
    stop();
}

void CDataStage::cancel()
{
    m_cancelFlag.testAndSetOrdered(0, 1);
}

void CDataStage::prepare(CDataBlockTreeItem *root)
{
    m_cancelFlag.testAndSetOrdered(1, 0);
    m_total.fetchAndStoreOrdered(root ? root->childrenBlocksCount(true) : 0);
}

void CDataStage::stop()
{
    // Qualified, so a derived override of cancel() is skipped here.
    CDataStage::cancel();
    m_watcher.waitForFinished();
}
