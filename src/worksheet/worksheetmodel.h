#pragma once

#include "devices.h"
#include "printcommand.h"
#include "services.h"
#include "sheetkind.h"

#include <QObject>
#include <QStringList>

#include <functional>

// The worksheet of one exercise form: the sheet list and where its list and
// button panel stand, and the commands of the panel. The sheet stays until
// "Abbruch", whatever happens to the form in between.
class WorksheetModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kShownLeft = 960;
    static constexpr int kHiddenLeft = 8040; // beyond the form's right edge

    // printLocked tells whether printing needs the teacher's password;
    // staircase whether the form shows its partial products as a staircase.
    WorksheetModel(const SheetKind &kind, Services services, Devices devices,
                   std::function<bool()> printLocked, std::function<bool()> staircase,
                   QObject *parent = nullptr);

    const SheetKind &kind() const { return m_kind; }
    const QStringList &lines() const { return m_lines; }
    int listLeft() const { return m_listLeft; }
    int panelLeft() const { return m_panelLeft; }

    // "Blatt": a fresh sheet, in view.
    void build();
    // "Abbruch": out of view, and the list is emptied.
    void close();
    void printTaskSheet();
    void printSolutionSheet();
    // "Kopieren": both sheets to the clipboard, with no lock and no question.
    void copy();

Q_SIGNALS:
    void changed();

private:
    const SheetKind &m_kind;
    Services m_services;
    Devices m_devices;
    PrintCommand m_print;
    std::function<bool()> m_staircase;
    QStringList m_lines;
    int m_listLeft = kHiddenLeft;
    int m_panelLeft = kHiddenLeft;
};
