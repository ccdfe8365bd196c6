#pragma once

#include "controltable.h"

#include <QObject>

#include <span>

class FormBase;
class QListWidget;
class WorksheetModel;

// The worksheet panel of an exercise form: the list `Liste5` and the button
// panel `Bild3` with "Abbruch", the two print commands and "Kopieren", shown
// as the model says and wired to its commands. "Blatt" is the form's own
// button `Befehl14` in its top row.
class WorksheetPanel : public QObject
{
    Q_OBJECT

public:
    // The panel's rows of an exercise form's control table, the same on
    // every form; the form builds them over everything else.
    static std::span<const ControlSpec> controlRows();

    WorksheetPanel(FormBase &form, WorksheetModel *model);

private:
    void show();

    FormBase &m_form;
    WorksheetModel *m_model;
    QListWidget *m_list;
};
