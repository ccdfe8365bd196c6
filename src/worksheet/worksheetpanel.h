#pragma once

#include <QObject>

class FormBase;
class QListWidget;
class WorksheetModel;

// The worksheet panel of an exercise form: the list `Liste5` and the button
// panel `Bild3` with "Abbruch", the two print commands and "Kopieren", shown
// as the model says and wired to its commands. "Blatt" is the form's own
// button `Befehl14`.
class WorksheetPanel : public QObject
{
    Q_OBJECT

public:
    WorksheetPanel(FormBase &form, WorksheetModel *model);

private:
    void show();

    FormBase &m_form;
    WorksheetModel *m_model;
    QListWidget *m_list;
};
