#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QVector>

// An icon of PNG files that decodes the program's own (resources) when it
// is first drawn or measured, not when it is made. Qt decodes every file handed to an icon at
// once; a window's forms hand it dozens of pictures for actions and buttons
// most of which are not on screen yet (menus, hidden tool bars), and the
// decoding held up the editor's first window. Every icon made from a PNG
// file goes through this engine (it is the program's icon engine for the
// "png" suffix); what it draws is what Qt's own engine draws.
class CLazyIconEngine : public QIconEngine
{
public:
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool read(QDataStream &in) override;
    bool write(QDataStream &out) const override;
    void virtual_hook(int id, void *data) override;

    // Whether the files were decoded (for tests).
    bool isDecoded() const { return m_decoded; }

private:
    struct File
    {
        QString name;
        QIcon::Mode mode;
        QIcon::State state;
    };

    // The icon of the decoded files, made on first need.
    const QIcon &icon() const;

    mutable QVector<File> m_files;
    mutable QIcon m_icon;
    mutable bool m_decoded = false;
};
