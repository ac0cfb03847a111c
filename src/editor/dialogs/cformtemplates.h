#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class CDownloadManager;
class QGridLayout;
class QLabel;
class QPushButton;

namespace Ui {
class CFormTemplates;
}

// "Create new project": the templates shipped with the editor as picture
// tiles, and the makers' sample presentations, whose list and pictures are
// downloaded in the background.
//
// A template tile copies its package into the documents folder under a new
// numbered name (projectFile()); the empty project's tile answers
// blankProject(); the main window acts on it when the wizard closes
// (closed()). A sample tile opens the sample's page in the browser. While
// the samples load, and when they cannot, the Samples tab says so and why.
class CFormTemplates : public QDialog
{
    Q_OBJECT

public:
    static constexpr qint64 maxListBytes = 64 * 1024;
    static constexpr qint64 maxPictureBytes = 2 * 1024 * 1024;
    static constexpr qint64 maxPicturePixels = 4096 * 4096;
    static constexpr int tileSize = 180;

    explicit CFormTemplates(QWidget *parent = nullptr);
    ~CFormTemplates() override;

    static QString blankProject() { return QStringLiteral("_blank.qlp"); }
    // Where copies of templates go: the "Quillon Vurozire" folder in the
    // documents folder, or the documents folder itself.
    static QString targetFolder();
    // Replaces the documents folder (tests); empty restores it.
    static void setDocumentsFolder(const QString &folder);

    // Empty when nothing was chosen, blankProject() for the empty project,
    // otherwise the fresh copy of a template.
    QString projectFile() const { return m_projectFile; }
    QList<QPushButton *> templateButtons() const { return m_templateButtons; }
    QList<QPushButton *> sampleButtons() const { return m_sampleButtons; }

signals:
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onLinkTemplatesClicked();
    void onLinkSamplesClicked();
    void on_tab_tabBarClicked(int index);
    void onSamplesLoaded(const QString &filename, int size);
    void onSampleImageLoaded(const QString &filename, int size);

private:
    struct Line
    {
        QString title;
        QString picture;
        QString target;
    };
    static QList<Line> readList(const QString &fileName, qint64 maxBytes);
    static QString samplesAddress();
    // A tile with its caption at place n of grid.
    QPushButton *addTile(QGridLayout *grid, int n, const Line &line, const QString &iconFile);
    // Copies the template package name to a free numbered name; empty with
    // error set when it cannot.
    QString copyTemplate(const QString &name, QString *error) const;

    Ui::CFormTemplates *m_ui;
    QString m_projectFile;
    CDownloadManager *m_downloads;
    QList<QPushButton *> m_templateButtons;
    QList<QPushButton *> m_sampleButtons;
    // Shown while the samples load, and when they cannot.
    QLabel *m_samplesMessage = nullptr;
};
