#pragma once

#include <QObject>

class CEditorDataProcessor;
class CMagazine;
class CSelection;
class QWidget;

namespace Ui {
class CEditor;
}

// The main window's front of the import pipeline: the drop area and "Select
// file", which take files for the current page while the editor is not busy
// and say why not otherwise; the import's progress dialog; the page the
// pipeline adds to and the size it makes images at, which follow the
// selection and the magazine; the video conversion choice; and the import
// index of the working folder, loaded once the event loop runs.
//
// One of the main window's collaborators: the window owns it and forwards
// its slots; it is handed the window, its form, the pipeline, the selection
// and the magazine.
class CImportFront : public QObject
{
    Q_OBJECT

public:
    CImportFront(QWidget *window, Ui::CEditor *form, CEditorDataProcessor *processor, CSelection *selection,
                 CMagazine *magazine, QObject *parent = nullptr);

    void updateDropArea(bool busy);
    // The pipeline adds to the current page, and the drop area follows it.
    void whenCurrentPageChanged(bool busy);
    // Images are made at the magazine's larger side.
    void followMagazineSize();
    // The choice of "actionConvert", kept in the settings.
    void setVideoCompatibility();

private:
    Ui::CEditor *m_ui;
    CEditorDataProcessor *m_processor;
    CSelection *m_selection;
    CMagazine *m_magazine;
};
